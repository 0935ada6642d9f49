/*
 * Applies the stored state and pose in one step and marks itself over, also when it has no entity.
 */
#include "Activity/StateActivity.h"

namespace Dax {

bool CStateActivity::DoActivity(float dt) {
    (void)dt;
    if (m_pEntity) {
        m_pEntity->SetState(m_eState);
        m_pEntity->SetActionID(m_eAction, false);
    }
    SetActivityStatus(EActivity_Over);
    return true;
}

}  // namespace Dax

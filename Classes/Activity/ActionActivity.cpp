/*
 * Starts an entity's action and state together, then checks each frame whether that same action
 * has played out, which ends the activity and returns the entity to standing.
 */
#include "Activity/ActionActivity.h"

namespace Dax {

bool CActionActivity::InitActivity() {
    if (!m_pEntity) return CancelActivity();
    m_pEntity->SetActionID(m_eAction, false);
    m_pEntity->SetState(m_eState);
    return CActivity::InitActivity();
}

bool CActionActivity::DoActivity(float dt) {
    (void)dt;
    if (!m_pEntity) return CancelActivity();
    if (m_pEntity->GetActionID() == m_eAction && m_pEntity->AnimationPlayEnd()) {
        CancelActivity();
        m_pEntity->SetState(EStateType_Stand);
        m_pEntity->SetActionID(EActionID_Stand, false);
    }
    return true;
}

}  // namespace Dax

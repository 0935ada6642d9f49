#include "Activity/OpenNpcTaskBox.h"

namespace Dax {

OpenNpcTaskBox::Opener& OpenNpcTaskBox::Slot() {
    static Opener opener;
    return opener;
}

bool OpenNpcTaskBox::DoActivity(float dt) {
    (void)dt;
    if (Slot()) Slot()(m_nTemplateId, m_nTaskId, m_llNpcId);
    return ActivityOver();
}

}  // namespace Dax

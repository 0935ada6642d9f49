#include "Activity/RoleMoveTo.h"

#include "Eneity/Role/Role.h"

namespace Dax {

CRoleMoveTo::CRoleMoveTo(float x, float y) : CMoveTo(CRole::GetInstance(), x, y) {}

bool CRoleMoveTo::InitActivity() {
    if (m_pMover && !m_bLocked) {
        m_pMover->AddReferMove();
        m_bLocked = true;
    }
    return CMoveTo::InitActivity();
}

bool CRoleMoveTo::ActivityOver() {
    // Lowered once, however often the queue asks the action to end.
    if (m_pMover && m_bLocked) {
        m_pMover->LessenReferMove();
        m_bLocked = false;
    }
    return CMoveTo::ActivityOver();
}

}  // namespace Dax

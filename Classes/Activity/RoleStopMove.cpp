#include "Activity/RoleStopMove.h"

#include "Eneity/Role/Role.h"

namespace Dax {

CRoleStopMove::CRoleStopMove(float x, float y) : m_fX(x), m_fY(y) {
    if (CRole* hero = CRole::GetInstance()) {
        hero->AddReferMove();
        hero->AddReferJump();
    }
}

CRoleStopMove::~CRoleStopMove() {
    if (CRole* hero = CRole::GetInstance()) {
        hero->LessenReferMove();
        hero->LessenReferJump();
    }
}

bool CRoleStopMove::DoActivity(float dt) {
    (void)dt;
    if (CRole* hero = CRole::GetInstance()) {
        hero->GetPathWay().ClearPathWay();
        // A negative pixel from the server would wrap the tile: keep it at 0.
        const int tx = m_fX > 0.f ? static_cast<int>(m_fX / 25.0) : 0;
        const int ty = m_fY > 0.f ? static_cast<int>(m_fY / 25.0) : 0;
        hero->SetTile(static_cast<unsigned short>(tx), static_cast<unsigned short>(ty), true);
        hero->SetPixel(m_fX, m_fY);
    }
    return ActivityOver();
}

}  // namespace Dax

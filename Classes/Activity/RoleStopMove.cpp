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
        // A stop pixel off the map puts the hero on the nearest map tile, not off the grid.
        const PathSeek::Position tile = CMover::NearestMapTile(static_cast<int>(m_fX), static_cast<int>(m_fY));
        hero->SetTile(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), true);
        hero->SetPixel(m_fX, m_fY);
    }
    return ActivityOver();
}

}  // namespace Dax

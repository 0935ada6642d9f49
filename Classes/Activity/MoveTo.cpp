#include "Activity/MoveTo.h"

#include "Eneity/Mover.h"
#include "SDK/core/CLoging.h"
#include "World/GameMap.h"

namespace Dax {

bool CMoveTo::DoActivity(float dt) {
    (void)dt;
    if (m_pMover) {
        m_pMover->GetPathWay().ClearPathWay();
        m_pMover->SetPixel(m_fX, m_fY);
        unsigned short tx = 0, ty = 0;
        GameMap* map = GameMap::GetInstance();
        // Off the map the pixel is kept and the tile left as it was.
        if (map && map->ConvertPixelToTile(m_fX, m_fY, tx, ty) == 0)
            m_pMover->SetTile(tx, ty, true);
        else
            ReportNoFileInfo("转换像素坐标[%.2f,%.2f]到地块坐标失败", m_fX, m_fY);
    }
    return ActivityOver();
}

}  // namespace Dax

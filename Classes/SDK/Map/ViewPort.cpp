#include "SDK/Map/ViewPort.h"

#include "Utility/Utility.h"

namespace Dax {

namespace {

float ClampOrigin(float p, float v, float m) {
    if (p - v / 2 < 0) return 0.f;
    if (p + v / 2 > m) return m - v;
    return p - v / 2;
}

}  // namespace

CViewPort* CViewPort::GetInstance() {
    static CViewPort s_viewPort;
    return &s_viewPort;
}

void CViewPort::SetViewSize(GameSize size) {
    m_viewSize = size;
    m_halfShowSize = GameSize(PixelToPhysical((size.width + 128.f) / 2.f), PixelToPhysical((size.height + 128.f) / 2.f));
}

void CViewPort::SetMapSize(GameSize size) { m_mapSize = size; }

GamePoint CViewPort::Move(GamePoint centre) {
    m_origin.x = ClampOrigin(centre.x, m_viewSize.width, m_mapSize.width);
    m_origin.y = ClampOrigin(centre.y, m_viewSize.height, m_mapSize.height);
    m_centre.x = PixelToPhysical(m_origin.x + m_viewSize.width / 2);
    m_centre.y = PixelToPhysical(m_origin.y + m_viewSize.height / 2);
    return m_origin;
}

}  // namespace Dax

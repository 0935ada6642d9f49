#include "Logic/Tips/RingTips.h"

namespace Dax {

CRingTips::CRingTips() = default;
CRingTips::~CRingTips() { CloseTips(); }

bool CRingTips::ShowTips(CItem* item, const engine::Vec2& point, int from) {
    (void)item;
    (void)point;
    (void)from;
    return false;
}

void CRingTips::CloseTips() { m_window.Close(); }

bool CRingTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

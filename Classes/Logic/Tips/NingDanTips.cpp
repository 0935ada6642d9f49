#include "Logic/Tips/NingDanTips.h"

namespace Dax {

CNingDanTips::CNingDanTips() {}

CNingDanTips::~CNingDanTips() { CloseTips(); }

bool CNingDanTips::ShowTips(CItem*, int, const engine::Vec2&, int) { return false; }

void CNingDanTips::CloseTips() { m_window.Close(); }

bool CNingDanTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

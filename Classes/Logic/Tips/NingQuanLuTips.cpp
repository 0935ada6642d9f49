#include "Logic/Tips/NingQuanLuTips.h"

namespace Dax {

CNingQuanLuTips::CNingQuanLuTips() = default;
CNingQuanLuTips::~CNingQuanLuTips() { CloseTips(); }

bool CNingQuanLuTips::ShowTips(CItem* item, int from, const engine::Vec2& point, int value) {
    (void)item;
    (void)from;
    (void)point;
    (void)value;
    return false;
}

void CNingQuanLuTips::CloseTips() { m_window.Close(); }

bool CNingQuanLuTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

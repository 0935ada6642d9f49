#include "Logic/Tips/ShenQiTips.h"

namespace Dax {

CShenQiTips::CShenQiTips() = default;
CShenQiTips::~CShenQiTips() { CloseTips(); }

bool CShenQiTips::ShowTips() {
    return false;
}

void CShenQiTips::CloseTips() { m_window.Close(); }

bool CShenQiTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

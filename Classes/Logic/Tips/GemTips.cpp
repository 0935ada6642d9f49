#include "Logic/Tips/GemTips.h"

namespace Dax {

CGemTitleTips::CGemTitleTips() {}

CGemTitleTips::~CGemTitleTips() { CloseTips(); }

bool CGemTitleTips::ShowTips(int) { return false; }

void CGemTitleTips::CloseTips() { m_window.Close(); }

bool CGemTitleTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CGemTips::CGemTips() {}

CGemTips::~CGemTips() { CloseTips(); }

bool CGemTips::ShowTips(int) { return false; }

void CGemTips::CloseTips() { m_window.Close(); }

bool CGemTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

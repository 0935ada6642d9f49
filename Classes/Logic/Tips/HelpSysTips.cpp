#include "Logic/Tips/HelpSysTips.h"

namespace Dax {

CHelpSysTips::CHelpSysTips() {}

CHelpSysTips::~CHelpSysTips() { CloseTips(); }

bool CHelpSysTips::ShowTips(int, const engine::Vec2&) { return false; }

void CHelpSysTips::CloseTips() { m_window.Close(); }

bool CHelpSysTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

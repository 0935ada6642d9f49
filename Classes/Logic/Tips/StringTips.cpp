#include "Logic/Tips/StringTips.h"

namespace Dax {

CStringTips::CStringTips() = default;
CStringTips::~CStringTips() { CloseTips(); }

bool CStringTips::ShowTips(const std::string& text) {
    (void)text;
    return false;
}

void CStringTips::CloseTips() { m_window.Close(); }

bool CStringTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

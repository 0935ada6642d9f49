#include "Logic/Tips/YuXiTips.h"

namespace Dax {

CYuXiTips::CYuXiTips() = default;
CYuXiTips::~CYuXiTips() { CloseTips(); }

bool CYuXiTips::ShowTips(const std::string& holder) {
    (void)holder;
    return false;
}

void CYuXiTips::CloseTips() { m_window.Close(); }

bool CYuXiTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

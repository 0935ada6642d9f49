#include "Logic/Tips/DuanGuTips.h"

namespace Dax {

CDuanGuTips::CDuanGuTips() {}

CDuanGuTips::~CDuanGuTips() { CloseTips(); }

bool CDuanGuTips::ShowTips() { return false; }

void CDuanGuTips::CloseTips() { m_window.Close(); }

bool CDuanGuTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

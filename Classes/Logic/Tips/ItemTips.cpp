#include "Logic/Tips/ItemTips.h"

namespace Dax {

CItemTips::CItemTips() {}

CItemTips::~CItemTips() { CloseTips(); }

bool CItemTips::ShowTips(CItem*, int, const engine::Vec2&, int) { return false; }

void CItemTips::CloseTips() { m_window.Close(); }

bool CItemTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

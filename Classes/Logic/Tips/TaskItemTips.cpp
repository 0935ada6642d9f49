#include "Logic/Tips/TaskItemTips.h"

namespace Dax {

CTaskItemTips::CTaskItemTips() = default;
CTaskItemTips::~CTaskItemTips() { CloseTips(); }

bool CTaskItemTips::ShowTips(CItem* item, const ItemInfo& info, const engine::Vec2& point) {
    (void)item;
    (void)info;
    (void)point;
    return false;
}

void CTaskItemTips::CloseTips() { m_window.Close(); }

bool CTaskItemTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

#include "Logic/Tips/EquipTips.h"

namespace Dax {

CEquipTips::CEquipTips() {}

CEquipTips::~CEquipTips() { CloseTips(); }

bool CEquipTips::ShowTips(CEquipment*, int, const engine::Vec2&, int) { return false; }

void CEquipTips::CloseTips() { m_window.Close(); }

bool CEquipTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

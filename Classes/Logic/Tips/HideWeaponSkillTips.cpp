#include "Logic/Tips/HideWeaponSkillTips.h"

namespace Dax {

CHideWeaponSkillTips::CHideWeaponSkillTips() {}

CHideWeaponSkillTips::~CHideWeaponSkillTips() { CloseTips(); }

bool CHideWeaponSkillTips::ShowTips(int, int, const engine::Vec2&) { return false; }

void CHideWeaponSkillTips::CloseTips() { m_window.Close(); }

bool CHideWeaponSkillTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

#include "Logic/Tips/HorseSkillTips.h"

namespace Dax {

CHorseSkillTips::CHorseSkillTips() {}

CHorseSkillTips::~CHorseSkillTips() { CloseTips(); }

bool CHorseSkillTips::ShowTips(int) { return false; }

void CHorseSkillTips::CloseTips() { m_window.Close(); }

bool CHorseSkillTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

#include "Logic/Tips/AmuletSkillTips.h"

namespace Dax {

CAmuletSkillTips::CAmuletSkillTips() {}

CAmuletSkillTips::~CAmuletSkillTips() { CloseTips(); }

bool CAmuletSkillTips::ShowTips(int, int, const engine::Vec2&) { return false; }

void CAmuletSkillTips::CloseTips() { m_window.Close(); }

bool CAmuletSkillTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

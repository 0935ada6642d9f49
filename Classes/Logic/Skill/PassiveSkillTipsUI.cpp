#include "Logic/Skill/PassiveSkillTipsUI.h"

namespace Dax {

CPassiveSkillTipsUI::CPassiveSkillTipsUI() = default;
CPassiveSkillTipsUI::~CPassiveSkillTipsUI() { CloseTips(); }

bool CPassiveSkillTipsUI::Init(const std::string& key) {
    (void)key;
    return false;
}

void CPassiveSkillTipsUI::CloseTips() { m_window.Close(); }

bool CPassiveSkillTipsUI::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

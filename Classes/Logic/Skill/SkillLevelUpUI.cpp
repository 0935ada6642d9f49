#include "Logic/Skill/SkillLevelUpUI.h"

namespace Dax {

CSkillLevelUpUI::CSkillLevelUpUI() = default;
CSkillLevelUpUI::~CSkillLevelUpUI() { CloseTips(); }

bool CSkillLevelUpUI::ShowTips(const SkillData& level) {
    (void)level;
    return false;
}

void CSkillLevelUpUI::OnUpdate(float dt) {
    (void)dt;
}

void CSkillLevelUpUI::CloseTips() { m_window.Close(); }

bool CSkillLevelUpUI::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

#include "Logic/Skill/ActiveSkillTipsUI.h"

namespace Dax {

CActiveSkillTipsUI::CActiveSkillTipsUI() = default;
CActiveSkillTipsUI::~CActiveSkillTipsUI() { CloseTips(); }

bool CActiveSkillTipsUI::Init(const std::string& key) {
    (void)key;
    return false;
}

void CActiveSkillTipsUI::CloseTips() { m_window.Close(); }

bool CActiveSkillTipsUI::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

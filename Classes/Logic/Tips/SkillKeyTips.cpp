#include "Logic/Tips/SkillKeyTips.h"

namespace Dax {

CActiveSkillTipsNoUI::CActiveSkillTipsNoUI() {}

CActiveSkillTipsNoUI::~CActiveSkillTipsNoUI() { CloseTips(); }

bool CActiveSkillTipsNoUI::Init(const std::string&) { return false; }

void CActiveSkillTipsNoUI::CloseTips() { m_window.Close(); }

bool CActiveSkillTipsNoUI::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CHorseWeaGroupSkillTipsUI::CHorseWeaGroupSkillTipsUI() {}

CHorseWeaGroupSkillTipsUI::~CHorseWeaGroupSkillTipsUI() { CloseTips(); }

bool CHorseWeaGroupSkillTipsUI::Init(const std::string&) { return false; }

void CHorseWeaGroupSkillTipsUI::CloseTips() { m_window.Close(); }

bool CHorseWeaGroupSkillTipsUI::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CHorseWeaPassSkillTips::CHorseWeaPassSkillTips() {}

CHorseWeaPassSkillTips::~CHorseWeaPassSkillTips() { CloseTips(); }

bool CHorseWeaPassSkillTips::Init(const std::string&) { return false; }

void CHorseWeaPassSkillTips::CloseTips() { m_window.Close(); }

bool CHorseWeaPassSkillTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

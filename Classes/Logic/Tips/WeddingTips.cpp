#include "Logic/Tips/WeddingTips.h"

namespace Dax {

CWeddingBuffTips::CWeddingBuffTips() = default;
CWeddingBuffTips::~CWeddingBuffTips() { CloseTips(); }

bool CWeddingBuffTips::ShowTips(const SBuffData& buff, const engine::Vec2& point) {
    (void)buff;
    (void)point;
    return false;
}

void CWeddingBuffTips::CloseTips() { m_window.Close(); }

bool CWeddingBuffTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CWeddingSkillTips::CWeddingSkillTips() = default;
CWeddingSkillTips::~CWeddingSkillTips() { CloseTips(); }

bool CWeddingSkillTips::ShowTips(const std::string& key, const engine::Vec2& point) {
    (void)key;
    (void)point;
    return false;
}

void CWeddingSkillTips::CloseTips() { m_window.Close(); }

bool CWeddingSkillTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CWeddingHisActSkill::CWeddingHisActSkill() = default;
CWeddingHisActSkill::~CWeddingHisActSkill() { CloseTips(); }

bool CWeddingHisActSkill::Init(const std::string& key) {
    (void)key;
    return false;
}

void CWeddingHisActSkill::CloseTips() { m_window.Close(); }

bool CWeddingHisActSkill::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

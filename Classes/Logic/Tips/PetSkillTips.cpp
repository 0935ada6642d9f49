#include "Logic/Tips/PetSkillTips.h"

namespace Dax {

CPetSkillTips::CPetSkillTips() = default;
CPetSkillTips::~CPetSkillTips() { CloseTips(); }

bool CPetSkillTips::ShowTips(int skillId, const engine::Vec2& point) {
    (void)skillId;
    (void)point;
    return false;
}

void CPetSkillTips::CloseTips() { m_window.Close(); }

bool CPetSkillTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax

/*
 * Turns a skill id into the name of its picture and puts that picture on an icon.
 */
#include "Logic/Skill/SkillIconSet.h"

#include "SDK/core/CLog.h"
#include "SDK/gui/CIcon.h"

namespace Dax {

void CSkillIconSet::GetImagePath(int skillId, std::string& out) {
    // A negative id leaves out as the caller passed it; 25005 gives "skill_60_25005.png".
    if (skillId < 0) return;
    out = "skill_60_" + std::to_string(skillId) + ".png";
}

void CSkillIconSet::SetSkillIcon(int skillId, CIcon* icon) {
    if (!icon) {
        Sarnik::CLog::Log("CSkillIconSet.log", "SetSkillIcon without an icon, skill %d", skillId);
        return;
    }
    // Zero stands for no skill, so the picture is hidden and no name is built.
    if (skillId == 0) {
        icon->SetForeImageVisible(false);
        return;
    }
    std::string image;
    GetImagePath(skillId, image);
    icon->setVisible(true);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeImage(image);
    icon->SetForeImageVisible(true);
    icon->setKey(skillId);
}

}  // namespace Dax

#pragma once
// A skill's picture on an icon: the frame "skill_60_<id>.png" of the skill-icon sheet,
// with the icon's key holding the skill id (0: the icon shows no skill).

#include <string>

namespace Dax {

class CIcon;

class CSkillIconSet {
public:
    // out = "skill_60_<id>.png"; a negative id leaves out as it was.
    static void GetImagePath(int skillId, std::string& out);
    // Null icon: a log line only. Id 0 hides the picture and keeps the key.
    static void SetSkillIcon(int skillId, CIcon* icon);
};

}  // namespace Dax

// The dragon-origin star maps of the heart-method page.
#include "Logic/Skill/SkillUI.h"

namespace Dax {

void CSkillUI::_OpenStarMapTipsUI(const void*, unsigned int) {}

} // namespace Dax

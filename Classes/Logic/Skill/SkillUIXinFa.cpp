// The heart-method page of the skill book.
#include "Logic/Skill/SkillUI.h"

namespace Dax {

void CSkillUI::LoadXinFaForm() {}
bool CSkillUI::InitXinFaForm() { return false; }
void CSkillUI::DestroyXinFaForm() {}
bool CSkillUI::IsMasteryOfLYWuXue() { return false; }
void CSkillUI::_UpdateNeedText(unsigned char, unsigned char) {}
void CSkillUI::_RefreshLongYuanPage(const CUpdateLongYuanPanel&) {}
bool CSkillUI::_UpdateXinFaFrame(float) { return true; }

} // namespace Dax

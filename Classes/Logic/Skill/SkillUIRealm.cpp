// The martial realm page of the skill book.
#include "Logic/Skill/SkillUI.h"

namespace Dax {

bool CSkillUI::InitRealmForm() { return false; }
void CSkillUI::UpdateBreakRealmPanel(CBreakRealmEvt&) {}
void CSkillUI::UpdateStrongRealmPanel(CStrongRealmEvt&) {}

} // namespace Dax

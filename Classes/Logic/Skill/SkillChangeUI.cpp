#include "Logic/Skill/SkillChangeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSkillChangeUI::CSkillChangeUI()
{
    PanelJournal("CSkillChangeUI::CSkillChangeUI");
}

CSkillChangeUI::~CSkillChangeUI() {}

int CSkillChangeUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CSkillChangeUI::MessageProc");
    return 1;
}

} // namespace Dax

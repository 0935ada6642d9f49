#include "Logic/ProtectLection/SkillBookUseUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

int CSkillBookUseUI::ConverSkilIDToBookID(int skillId)
{
    // Three runs of skills, each taught by a run of consecutive books.
    if (skillId >= 10001 && skillId <= 10003) return skillId - 732;
    if (skillId >= 10010 && skillId <= 10016) return skillId - 738;
    if (skillId >= 10023 && skillId <= 10029) return skillId - 744;
    return 0;
}

CSkillBookUseUI::CSkillBookUseUI()
{
    PanelJournal("CSkillBookUseUI::CSkillBookUseUI");
}

CSkillBookUseUI::~CSkillBookUseUI()
{
    RemoveForm();
}

int CSkillBookUseUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CSkillBookUseUI::MessageProc");
    return 1;
}

void CSkillBookUseUI::OpenUI()
{
    PanelJournal("CSkillBookUseUI::OpenUI");
}

void CSkillBookUseUI::CloseUI()
{
    PanelJournal("CSkillBookUseUI::CloseUI");
    RemoveForm();
}

} // namespace Dax

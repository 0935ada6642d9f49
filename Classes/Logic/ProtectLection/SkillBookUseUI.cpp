#include "Logic/ProtectLection/SkillBookUseUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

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

#include "Logic/Team/AddTeamMemberUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CAddTeamMemberUI::CAddTeamMemberUI() {}

CAddTeamMemberUI::~CAddTeamMemberUI() {}

void CAddTeamMemberUI::OpenUI()
{
    PanelJournal("CAddTeamMemberUI::OpenUI");
}

void CAddTeamMemberUI::CloseUI()
{
    PanelJournal("CAddTeamMemberUI::CloseUI");
}

int CAddTeamMemberUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CAddTeamMemberUI::MessageProc");
    return 1;
}

} // namespace Dax

#include "Logic/Team/TeamMainUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTeamMainUI::CTeamMainUI() {}

CTeamMainUI::~CTeamMainUI() {}

void CTeamMainUI::Init()
{
    PanelJournal("CTeamMainUI::Init");
}

int CTeamMainUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CTeamMainUI::MessageProc");
    return 1;
}

} // namespace Dax

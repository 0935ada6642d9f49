#include "Logic/activity_zones/RaceIslandLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRaceIslandLogic::CRaceIslandLogic() {}

CRaceIslandLogic::~CRaceIslandLogic()
{
    RemoveForm();
}

void CRaceIslandLogic::Update(float dt)
{
    (void)dt;
    PanelJournal("CRaceIslandLogic::Update");
}

int CRaceIslandLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CRaceIslandLogic::MessageProc");
    return 1;
}

void CRaceIslandLogic::OpenUI()
{
    PanelJournal("CRaceIslandLogic::OpenUI");
}

void CRaceIslandLogic::CloseUI()
{
    PanelJournal("CRaceIslandLogic::CloseUI");
    RemoveForm();
}

} // namespace Dax

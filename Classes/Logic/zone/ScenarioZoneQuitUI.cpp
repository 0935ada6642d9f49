#include "Logic/zone/ScenarioZoneQuitUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CScenarioZoneQuitUI::CScenarioZoneQuitUI() {}

CScenarioZoneQuitUI::~CScenarioZoneQuitUI() {}

void CScenarioZoneQuitUI::Init()
{
    PanelJournal("CScenarioZoneQuitUI::Init");
}

void CScenarioZoneQuitUI::Destroy()
{
    PanelJournal("CScenarioZoneQuitUI::Destroy");
}

} // namespace Dax

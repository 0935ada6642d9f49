#include "Logic/zone/ScenarioZoneQuitBox.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CScenarioZoneQuitBox::CScenarioZoneQuitBox() {}

CScenarioZoneQuitBox::~CScenarioZoneQuitBox() {}

void CScenarioZoneQuitBox::Init()
{
    PanelJournal("CScenarioZoneQuitBox::Init");
}

void CScenarioZoneQuitBox::Destroy()
{
    PanelJournal("CScenarioZoneQuitBox::Destroy");
}

} // namespace Dax

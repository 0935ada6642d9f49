#include "Logic/zone/ScenarioZoneMonsterUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CScenarioZoneMonsterUI::CScenarioZoneMonsterUI() {}

CScenarioZoneMonsterUI::~CScenarioZoneMonsterUI() {}

void CScenarioZoneMonsterUI::Init(int value)
{
    (void)value;
    PanelJournal("CScenarioZoneMonsterUI::Init");
}

void CScenarioZoneMonsterUI::Destroy()
{
    PanelJournal("CScenarioZoneMonsterUI::Destroy");
}

void CScenarioZoneMonsterUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CScenarioZoneMonsterUI::Update");
}

} // namespace Dax

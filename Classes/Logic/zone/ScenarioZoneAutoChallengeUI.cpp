#include "Logic/zone/ScenarioZoneAutoChallengeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CScenarioZoneAutoChallengeUI::CScenarioZoneAutoChallengeUI() {}

CScenarioZoneAutoChallengeUI::~CScenarioZoneAutoChallengeUI() {}

void CScenarioZoneAutoChallengeUI::Init(int value)
{
    (void)value;
    PanelJournal("CScenarioZoneAutoChallengeUI::Init");
}

void CScenarioZoneAutoChallengeUI::Destroy()
{
    PanelJournal("CScenarioZoneAutoChallengeUI::Destroy");
}

void CScenarioZoneAutoChallengeUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CScenarioZoneAutoChallengeUI::Update");
}

} // namespace Dax

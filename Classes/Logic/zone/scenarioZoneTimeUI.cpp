#include "Logic/zone/scenarioZoneTimeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CscenarioZoneTimeUI::CscenarioZoneTimeUI() {}

CscenarioZoneTimeUI::~CscenarioZoneTimeUI() {}

void CscenarioZoneTimeUI::Init(int zoneId)
{
    (void)zoneId;
    PanelJournal("CscenarioZoneTimeUI::Init");
    m_fTotalTime = 0.0f;
}

void CscenarioZoneTimeUI::Destroy()
{
    PanelJournal("CscenarioZoneTimeUI::Destroy");
}

float CscenarioZoneTimeUI::GetTotalTime() const
{
    return m_fTotalTime;
}

void CscenarioZoneTimeUI::Update(float dt)
{
    PanelJournal("CscenarioZoneTimeUI::Update");
    m_fTotalTime += dt;
}

} // namespace Dax

#include "Logic/zone/ScenarioZoneUINew.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CScenarioZoneUINew::CScenarioZoneUINew() {}

CScenarioZoneUINew::~CScenarioZoneUINew() {}

bool CScenarioZoneUINew::CreateUI()
{
    return PanelJournal("CScenarioZoneUINew::CreateUI");
}

} // namespace Dax

#include "Logic/zone/ZoneAutoReward.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CZoneAutoReward::CZoneAutoReward() {}

CZoneAutoReward::~CZoneAutoReward() {}

void CZoneAutoReward::Init(int value)
{
    (void)value;
    PanelJournal("CZoneAutoReward::Init");
}

void CZoneAutoReward::Destroy()
{
    PanelJournal("CZoneAutoReward::Destroy");
}

} // namespace Dax

#include "Logic/activity_zones/ZoneActivityInfo.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CZoneActivityInfo::CZoneActivityInfo() {}

CZoneActivityInfo::~CZoneActivityInfo() {}

bool CZoneActivityInfo::OpenUI()
{
    return PanelJournal("CZoneActivityInfo::OpenUI");
}

void CZoneActivityInfo::CloseUI()
{
    PanelJournal("CZoneActivityInfo::CloseUI");
}

int CZoneActivityInfo::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CZoneActivityInfo::MsgProc");
    return 1;
}

void CZoneActivityInfo::Update(float dt)
{
    (void)dt;
    PanelJournal("CZoneActivityInfo::Update");
}

} // namespace Dax

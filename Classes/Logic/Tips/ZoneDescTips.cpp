#include "Logic/Tips/ZoneDescTips.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CZoneDescTips::CZoneDescTips()
{
    PanelJournal("CZoneDescTips::CZoneDescTips");
}

CZoneDescTips::~CZoneDescTips() {}

int CZoneDescTips::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CZoneDescTips::MessageProc");
    return 1;
}

} // namespace Dax

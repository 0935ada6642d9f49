#include "Logic/zone/FloodZoneUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFloodZoneUI::CFloodZoneUI() {}

CFloodZoneUI::~CFloodZoneUI() {}

void CFloodZoneUI::Init()
{
    PanelJournal("CFloodZoneUI::Init");
}

void CFloodZoneUI::Destroy()
{
    PanelJournal("CFloodZoneUI::Destroy");
}

} // namespace Dax

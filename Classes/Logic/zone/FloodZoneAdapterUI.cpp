#include "Logic/zone/FloodZoneAdapterUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFloodZoneAdapterUI::CFloodZoneAdapterUI() {}

CFloodZoneAdapterUI::~CFloodZoneAdapterUI() {}

void CFloodZoneAdapterUI::Init()
{
    PanelJournal("CFloodZoneAdapterUI::Init");
}

void CFloodZoneAdapterUI::Destroy()
{
    PanelJournal("CFloodZoneAdapterUI::Destroy");
}

void CFloodZoneAdapterUI::Add()
{
    PanelJournal("CFloodZoneAdapterUI::Add");
}

} // namespace Dax

#include "Logic/StarArray/LegendWeaponUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CLegendWeaponUI::CLegendWeaponUI() {}

CLegendWeaponUI::~CLegendWeaponUI() {}

bool CLegendWeaponUI::Init()
{
    return PanelJournal("CLegendWeaponUI::Init");
}

int CLegendWeaponUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CLegendWeaponUI::MessageProc");
    return 1;
}

void CLegendWeaponUI::Update(float)
{
    PanelJournal("CLegendWeaponUI::Update");
}

} // namespace Dax

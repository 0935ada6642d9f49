#include "Logic/HiddenWeapon/HiddenWeaponIco.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHiddenWeaponIco::CHiddenWeaponIco() {}

CHiddenWeaponIco::~CHiddenWeaponIco() {}

void CHiddenWeaponIco::Init()
{
    PanelJournal("CHiddenWeaponIco::Init");
}

void CHiddenWeaponIco::Destroy()
{
    PanelJournal("CHiddenWeaponIco::Destroy");
}

} // namespace Dax

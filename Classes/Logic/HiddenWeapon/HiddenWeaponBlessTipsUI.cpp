#include "Logic/HiddenWeapon/HiddenWeaponBlessTipsUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHiddenWeaponBlessTipsUI::CHiddenWeaponBlessTipsUI() {}

CHiddenWeaponBlessTipsUI::~CHiddenWeaponBlessTipsUI() {}

bool CHiddenWeaponBlessTipsUI::CreateUI()
{
    return PanelJournal("CHiddenWeaponBlessTipsUI::CreateUI");
}

} // namespace Dax

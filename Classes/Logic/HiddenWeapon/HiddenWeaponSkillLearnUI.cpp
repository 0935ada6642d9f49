#include "Logic/HiddenWeapon/HiddenWeaponSkillLearnUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHiddenWeaponSkillLearnUI::CHiddenWeaponSkillLearnUI() {}

CHiddenWeaponSkillLearnUI::~CHiddenWeaponSkillLearnUI() {}

void CHiddenWeaponSkillLearnUI::Init(CDataParse&)
{
    PanelJournal("CHiddenWeaponSkillLearnUI::Init");
}

void CHiddenWeaponSkillLearnUI::Destroy()
{
    PanelJournal("CHiddenWeaponSkillLearnUI::Destroy");
}

} // namespace Dax

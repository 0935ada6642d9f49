#include "Logic/HorseWeapon/HorseWeaponLogic.h"

#include "SDK/core/Assert.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CHorseWeaponLogic::CHorseWeaponLogic()
{
}

CHorseWeaponLogic::~CHorseWeaponLogic()
{
}

void CHorseWeaponLogic::Update(float dt) { (void)dt; }

int CHorseWeaponLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CHorseWeaponLogic::MessageProc");
    return 1;
}

} // namespace Dax

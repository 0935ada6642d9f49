#include "Logic/HorseWeapon/HorseWeaponLogic.h"

#include "SDK/core/Assert.h"

namespace Dax {

CHorseWeaponLogic::CHorseWeaponLogic()
{
}

CHorseWeaponLogic::~CHorseWeaponLogic()
{
}

void CHorseWeaponLogic::Update(float dt) { (void)dt; }

} // namespace Dax

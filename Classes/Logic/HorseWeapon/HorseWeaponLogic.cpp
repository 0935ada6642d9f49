#include "Logic/HorseWeapon/HorseWeaponLogic.h"

#include "SDK/core/Assert.h"

namespace Dax {

CHorseWeaponLogic* CHorseWeaponLogic::s_pSharedInstance = nullptr;

CHorseWeaponLogic::CHorseWeaponLogic()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CHorseWeaponLogic::~CHorseWeaponLogic()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax

#ifndef VALTO_LOGIC_HORSEWEAPON_HORSEWEAPONLOGIC_H
#define VALTO_LOGIC_HORSEWEAPON_HORSEWEAPONLOGIC_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// Mount-weapon logic; the game world creates it, the kernel deletes it with the tables.
class CHorseWeaponLogic : public CObjectBase
{
public:
    CHorseWeaponLogic();
    ~CHorseWeaponLogic() override;

    static CHorseWeaponLogic* GetInstance() { return s_pSharedInstance; }

private:
    CHorseWeaponLogic(const CHorseWeaponLogic&) = delete;
    CHorseWeaponLogic& operator=(const CHorseWeaponLogic&) = delete;

    static CHorseWeaponLogic* s_pSharedInstance;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_HORSEWEAPON_HORSEWEAPONLOGIC_H
#define VALTO_LOGIC_HORSEWEAPON_HORSEWEAPONLOGIC_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// Mount-weapon logic; the game world creates it, the kernel deletes it with the tables.
class CHorseWeaponLogic : public CObjectBase, public CSingleton<CHorseWeaponLogic>
{
public:
    CHorseWeaponLogic();
    ~CHorseWeaponLogic() override;

    void Update(float dt);
    // Client 10094-10097, server 155101-155104 and 155106; noted in the panel journal
    // until the feature reads them.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CHorseWeaponLogic(const CHorseWeaponLogic&) = delete;
    CHorseWeaponLogic& operator=(const CHorseWeaponLogic&) = delete;
};

} // namespace Dax

#endif

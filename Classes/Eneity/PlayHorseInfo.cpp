/*
 * Frees the four worn mount items that a mount record owns.
 */
#include "Eneity/PlayHorseInfo.h"

#include "Config/CEquipment.h"

namespace Dax {

SPlayHorseInfo::~SPlayHorseInfo() {
    for (int i = 0; i < kEquipSlots; ++i) {
        delete pHorseEquip[i];
        pHorseEquip[i] = nullptr;
    }
}

}  // namespace Dax

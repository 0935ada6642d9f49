/*
 * Passes the bag's questions about the hero to two functions installed from outside; until
 * SetSources runs, the calls answer false and null.
 */
#include "Logic/Package/BagHero.h"

namespace Dax {

namespace {
CBagHero::LevelSexSource s_levelSex = nullptr;
CBagHero::WornSource s_worn = nullptr;
}  // namespace

void CBagHero::SetSources(LevelSexSource levelSex, WornSource worn) {
    s_levelSex = levelSex;
    s_worn = worn;
}

bool CBagHero::GetLevelSex(int& level, int& sex) { return s_levelSex && s_levelSex(level, sex); }

CEquipment* CBagHero::GetWorn(int position) { return s_worn ? s_worn(position) : nullptr; }

}  // namespace Dax

#include "World/BagPromptHooks.h"

#include "Eneity/Role/Role.h"
#include "Logic/Package/BagHero.h"

namespace Dax {

namespace {

bool HeroLevelSex(int& level, int& sex)
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    level = hero->GetLevel();
    sex = hero->GetSex();
    return true;
}

CEquipment* HeroWornPiece(int position)
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEquipByPositon(position) : nullptr;
}

} // namespace

void InstallBagPromptHooks()
{
    CBagHero::SetSources(&HeroLevelSex, &HeroWornPiece);
}

} // namespace Dax

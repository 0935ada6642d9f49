/*
 * Gives the bag classes function pointers through which they read the hero, the map, the button
 * row and the tasks. Each function looks its singleton up when called, so the hooks can be
 * installed before those objects exist and stay valid when they are replaced.
 */
#include "World/BagPromptHooks.h"

#include "Activity/Task/RoleTask.h"
#include "Eneity/Role/Role.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BagHero.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// On false both outputs keep the caller's values.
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

bool BagButton(float& x, float& y)
{
    CMainBtnsLogic* row = CMainBtnsLogic::GetInstance();
    if (!row)
        return false;
    const engine::Vec2 point = row->GetBackpackPos();
    x = point.x;
    y = point.y;
    return true;
}

bool HeroPixel(float& x, float& y, float& mapHeight)
{
    CRole* hero = CRole::GetInstance();
    GameMap* map = GameMap::GetInstance();
    // The map is needed as well as the hero because its pixel height is returned along with the
    // position.
    if (!hero || !map)
        return false;
    x = hero->GetPixelX();
    y = hero->GetPixelY();
    mapHeight = static_cast<float>(map->GetYPixelNum());
    return true;
}

int ConquerAccepted()
{
    CRoleTask* tasks = CRoleTask::GetInstance();
    // A missing task list counts as no accepted tasks.
    return tasks ? tasks->GetConquerTaskAcceptCount() : 0;
}

} // namespace

void InstallBagPromptHooks()
{
    CBagHero::SetSources(&HeroLevelSex, &HeroWornPiece);
    CBackPackage::SPromptLinks links;
    links.pBagButton = &BagButton;
    links.pHeroPixel = &HeroPixel;
    links.pConquerAccepted = &ConquerAccepted;
    CBackPackage::SetPromptLinks(links);
}

} // namespace Dax

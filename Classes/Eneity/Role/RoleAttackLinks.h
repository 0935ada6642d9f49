#pragma once
// What the hero's attack rules and shield read of features above the entities.
// The game world installs them (World/LayerHooks.cpp); an unset one answers as
// if its feature were absent: no flag war, no shield button.

#include <functional>

namespace Dax {

struct SHeroAttackLinks {
    // The guild banner-planting war is on.
    std::function<bool()> flagWar;
    // The shield button shows the inner-force shield up (true) or down.
    std::function<void(bool)> shieldState;
};

void SetHeroAttackLinks(const SHeroAttackLinks& links);
SHeroAttackLinks& HeroAttackLinks();

}  // namespace Dax

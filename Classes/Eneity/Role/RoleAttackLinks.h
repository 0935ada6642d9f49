#pragma once
// What the hero's shield tells a feature above the entities. The game world
// installs it (World/LayerHooks.cpp); unset, there is no shield button.

#include <functional>

namespace Dax {

struct SHeroAttackLinks {
    // The shield button shows the inner-force shield up (true) or down.
    std::function<void(bool)> shieldState;
};

void SetHeroAttackLinks(const SHeroAttackLinks& links);
SHeroAttackLinks& HeroAttackLinks();

}  // namespace Dax

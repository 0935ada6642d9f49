#pragma once
// What the hero's movement and map code reads of features that live above the
// entities beside CRole::RoleLinks (task tracking, auto-play rules, world state).
// The game world installs them (World/LayerHooks.cpp); an unset one answers as
// if its feature were absent.

#include <functional>
#include <string>

#include "SDK/Map/GameGeometry.h"

namespace Dax {

class CRole;

struct SHeroMapLinks {
    // The task book resumes its automatic walking.
    std::function<void()> goOnTrackTask;
    // Automatic selling is switched on in the auto-play settings.
    std::function<bool()> autoSellOn;
    // The last entity that killed the hero: name and kind (1 player, 0 monster).
    std::function<bool(std::string& name, int& kind)> lastAttacker;
};

void SetHeroMapLinks(const SHeroMapLinks& links);
SHeroMapLinks& HeroMapLinks();

// The aimed point of a jump from `from` towards `to` (map pixels) no farther than
// `longest`: a nearer target is kept, a farther one pulled back along the line.
// Straight up or down (|dx| <= 0.0001) the slope is taken as 57.
GamePoint AimJumpPoint(GamePoint from, GamePoint to, float longest);

// The hero's foot ring, or its star-array effect when it has a valid star array.
void AttachHeroFootRing(CRole& hero);

}  // namespace Dax

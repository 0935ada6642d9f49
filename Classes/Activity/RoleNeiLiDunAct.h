#pragma once
// The inner-force shield on the hero: the same pose and animation as on any
// player, in the hero's own queue, until the server takes the shield down.

#include "Activity/PlayerNeiLiDunAct.h"

namespace Dax {

class CRoleNeiLiDunAct : public CPlayerNeiLiDunAct {
public:
    explicit CRoleNeiLiDunAct(unsigned long long heroId) : CPlayerNeiLiDunAct(heroId) {}
};

}  // namespace Dax

#pragma once
// The inner-force shield on the hero: the same pose and animation as on any
// player, in the hero's own queue. Cancelled, it tells the HUD's shield button
// that the shield went down (client message 306) before it ends.

#include "Activity/PlayerNeiLiDunAct.h"

namespace Dax {

class CRoleNeiLiDunAct : public CPlayerNeiLiDunAct {
public:
    explicit CRoleNeiLiDunAct(unsigned long long heroId) : CPlayerNeiLiDunAct(heroId, ECT_ROLE) {}

    bool CancelActivity() override;
};

}  // namespace Dax

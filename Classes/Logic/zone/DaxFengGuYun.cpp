/*
 * Passes map changes and the server's script strings on to the HUD as messages and keeps no state
 * of its own.
 */
#include "Logic/zone/DaxFengGuYun.h"

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"

namespace Dax {

void CDaxFengGuYun::OnEnterMap()
{
    ::SendMsg(MsgId::kWaveHudOpen, nullptr, 0);
    CZoneBase::OnEnterMap();
}

void CDaxFengGuYun::OnLeaveMap()
{
    ::SendMsg(MsgId::kWaveHudClose, nullptr, 0);
    CZoneBase::OnLeaveMap();
}

int CDaxFengGuYun::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    // This guard covers the reward message as well: without a payload it does not stop auto-fight.
    if (length == 0 || !payload)
        return 0;
    switch (id) {
    case MsgId::kZoneText:
        // The HUD reads the string itself; a cut one is dropped there.
        ::SendMsg(MsgId::kWaveHudText, payload, length);
        return 1;
    case MsgId::kZoneRewardItems: {
        // The arrival alone is the signal; the items in the payload are not read here.
        CRole* hero = CRole::GetInstance();
        if (hero && hero->IsOpenAutoFight())
            hero->EnableAutoFight(false, 0);
        return 1;
    }
    default:
        return 0;
    }
}

} // namespace Dax

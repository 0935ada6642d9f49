/*
 * Reacts to the hero entering and leaving a layer map, mostly by posting messages without a
 * payload that open and close the feature's windows. Entry has two paths: a controller that
 * already exists gets the request to open the process window directly, while a new one must first
 * ask the server for its layers.
 */
#include "Logic/zone/ClassicBattleZone.h"

#include <new>

#include "Eneity/Role/Role.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

} // namespace

void CClassicBattleZone::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    if (CRole* hero = CRole::GetInstance()) {
        if (hero->GetCurActivity())
            hero->CancelAllActivity();
        if (hero->IsOpenAutoFight())
            hero->EnableAutoFight(false, 0);
    }
    if (CClassicBattleLogic::GetInstance()) {
        Post(MsgId::kClassicBattleProcessOpen);
    } else {
        CClassicBattleLogic* battle = new (std::nothrow) CClassicBattleLogic();
        if (!battle) {
            Sarnik::CLog::Log("ClassicBattleZone.log", "CClassicBattleZone::OnEnterMap create battlelogic failed~~~");
            return;
        }
        // Its answer opens the battle-process window: the hero now stands in a zone of type 12.
        battle->GetBattleInfo(false);
    }
    // Posted on both paths above, but not after a failed allocation, which returns earlier.
    Post(MsgId::kClassicBattleMainClose);
}

int CClassicBattleZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    // Zero for any id, as this zone takes no messages itself.
    return 0;
}

void CClassicBattleZone::OnLeaveMap()
{
    Post(MsgId::kClassicBattlePassClose);
    CZoneBase::OnLeaveMap();
    Post(MsgId::kClassicBattleProcessClose);
}

} // namespace Dax

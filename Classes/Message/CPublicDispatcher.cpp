/*
 * Turns map and entity input events into hero actions through a table of function pointers, and
 * handles missing map resources. InitEventListener makes the dispatcher listen to itself, so an
 * event sent through it comes back to the handlers here. Each handler tests the hooks it needs,
 * and an unset hook skips that action.
 */
#include "Message/CPublicDispatcher.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Shared by all instances, so hooks can be set before a dispatcher exists.
CPublicDispatcher::SMapHooks s_mapHooks;

} // namespace

void CPublicDispatcher::SetMapHooks(const SMapHooks& hooks)
{
    s_mapHooks = hooks;
}

const CPublicDispatcher::SMapHooks& CPublicDispatcher::GetMapHooks()
{
    return s_mapHooks;
}

CPublicDispatcher::CPublicDispatcher()
{
}

CPublicDispatcher::~CPublicDispatcher()
{
    DAX_ASSERT(IsRegistered());
    RemoveAllEventListener();
}

void CPublicDispatcher::InitEventListener()
{
    // Its own listeners go with it: no set needed.
    Listen(this, this, &CPublicDispatcher::ClickMap);
    Listen(this, this, &CPublicDispatcher::GlideMap);
    Listen(this, this, &CPublicDispatcher::ClickEntity);
    Listen(this, this, &CPublicDispatcher::_CallBackLoadMapError);
}

// An unset hook counts as no hero, which also blocks walking, jumping and fighting.
bool CPublicDispatcher::_HeroPresent()
{
    return s_mapHooks.pHeroPresent && s_mapHooks.pHeroPresent();
}

void CPublicDispatcher::ClickMap(CCMapClicked& event)
{
    // The mark shows whether or not a hero is there to walk.
    if (s_mapHooks.pShowTapMark)
        s_mapHooks.pShowTapMark(event.nTileX, event.nTileY);
    // An armed jump uses up the tap: the return keeps the hero from also walking there, even if no
    // jump hook is set.
    if (_HeroPresent() && s_mapHooks.pJumpArmed && s_mapHooks.pJumpArmed()) {
        if (s_mapHooks.pHeroJump)
            s_mapHooks.pHeroJump(event.nTileX, event.nTileY, true);
        return;
    }
    _StartMove(event);
}

void CPublicDispatcher::_StartMove(CCMapClicked& event)
{
    if (_HeroPresent() && s_mapHooks.pHeroWalk)
        s_mapHooks.pHeroWalk(event.nTileX, event.nTileY);
}

void CPublicDispatcher::GlideMap(CCMapSliped& event)
{
    // The final argument tells the two jumps apart: false for a slide, true for an armed tap.
    if (_HeroPresent() && s_mapHooks.pHeroJump)
        s_mapHooks.pHeroJump(event.nEndTileX, event.nEndTileY, false);
}

void CPublicDispatcher::ClickEntity(CEntityClicked& event)
{
    const unsigned long long id = event.llEntityId;
    // The entity may be gone by the time the click arrives, so its id is checked before a fight
    // starts.
    if (!s_mapHooks.pEntityKnown || !s_mapHooks.pEntityKnown(id)) {
        Sarnik::CLog::Log("Fight.log", "点击实体后，实体找不到%d", static_cast<int>(id));
        return;
    }
    if (_HeroPresent() && s_mapHooks.pHeroFight)
        s_mapHooks.pHeroFight(id);
}

void CPublicDispatcher::_CallBackLoadMapError(CCLoadMapResError&)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // While this setting is on, the download message replaces the text notice.
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    std::string text = words ? words->GetLanguageData(kMapResMissingWord) : std::string();
    SendNoticeMsg(1, text.c_str());
}

// Without a dispatcher the event is dropped silently, so callers need no check of their own.
void RaiseOperatorEvent(int operation, int kind)
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    bus->DispatchEvent(event);
}

} // namespace Dax

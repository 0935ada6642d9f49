/*
 * Carries one visit to the map: the base's enter and leave run first, and the zone's own UI
 * messages follow. In between, MsgProc takes a progress text from raw payload through CDataParse
 * and JSON into a CsxjzInfo event on the public dispatcher, so the zone needs no pointer to the
 * HUD. Nothing is kept from one message to the next.
 */
#include "Logic/zone/SwordPositional.h"

#include <json/json.h>

#include <memory>
#include <string>

#include "Eneity/Role/Role.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// A member that is missing or not a whole number reads 0.
int Member(const Json::Value& root, const char* key)
{
    if (!root.isObject() || !root.isMember(key))
        return 0;
    const Json::Value& v = root[key];
    // The type test comes before asInt, which cannot convert every JSON type. A quoted "5"
    // therefore reads 0, not 5.
    return v.isInt() ? v.asInt() : 0;
}

} // namespace

void CSwordPositional::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    ::SendMsg(383, nullptr, 0);
}

void CSwordPositional::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    ::SendMsg(379, nullptr, 0);
    ::SendMsg(384, nullptr, 0);
}

int CSwordPositional::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == 128103) {
        CRole* hero = CRole::GetInstance();
        if (hero && hero->IsOpenAutoFight())
            hero->EnableAutoFight(false, 0);
        return 0;
    }
    if (id != 103130)
        return 0;
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    const int sub = in.ReadINT();
    const std::string text = in.ReadString();
    // One check covers the three reads above, so a payload cut short anywhere is logged and
    // dropped before a field of it is used.
    if (in.Failed()) {
        Sarnik::CLog::Log("SwordPositional.log", "短消息 %u 丢弃", id);
        return 0;
    }
    if (kind != kTextKind || sub != 1)
        return 0;
    // A text that does not parse still reports, with what was read of it.
    Json::Value root;
    ParseJsonText(text, root);
    CsxjzInfo event;
    event.nKill = Member(root, "kill");
    event.nLoop = Member(root, "loop");
    event.nMax = Member(root, "max");
    event.nNextLoop = Member(root, "nextloop");
    event.nZoneModelId = Member(root, "zonemodelid");
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
    return 0;
}

} // namespace Dax

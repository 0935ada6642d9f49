/*
 * Opens and closes the formation's panels by posted messages and passes the server's information
 * text on to them. A text is checked for kind and sub kind, stored, then raised as an event, so
 * panels can take it from the event or, if opened later, from the stored copy. MsgProc returns 0
 * on every path.
 */
#include "Logic/zone/MeiHuaXuanWu.h"

#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CMeiHuaXuanWu.log";

void Dropped(unsigned int id, unsigned int length)
{
    Sarnik::CLog::Log(kLog, "短消息 %u (%u 字节) 丢弃", id, length);
}

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

} // namespace

void CMeiHuaXuanWu::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    Post(MsgId::kFormationHudOpen);
    // This message is a toggle: a button still up would be removed by it, so OnLeaveMap has to
    // post the button's close.
    Post(MsgId::kFormationButtonToggle);
}

void CMeiHuaXuanWu::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    Post(MsgId::kFormationHudClose);
    Post(MsgId::kFormationMapClose);
    Post(MsgId::kFormationButtonClose);
}

int CMeiHuaXuanWu::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (length == 0 || !payload)
        return 0;
    CDataParse in(payload, length);
    if (id == MsgId::kZoneText) {
        const int kind = in.ReadINT();
        const int sub = in.ReadINT();
        if (in.Failed()) {
            Dropped(id, length);
            return 0;
        }
        if (kind != kInfoKind || sub != kInfoSub)
            return 0;
        // Read into a local first, so a truncated message leaves the last good text in place.
        std::string text = in.ReadString();
        if (in.Failed()) {
            Dropped(id, length);
            return 0;
        }
        m_strInfo = std::move(text);
        CMeihuaZoneInfo event;
        event.strText = m_strInfo;
        if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(event);
    } else if (id == MsgId::kFloodZoneRewardClosed) {
        // The zone id is read and nothing follows from it.
        in.ReadINT();
        if (in.Failed())
            Dropped(id, length);
    }
    return 0;
}

} // namespace Dax

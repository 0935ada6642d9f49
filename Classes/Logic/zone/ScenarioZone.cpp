#include "Logic/zone/ScenarioZone.h"

#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void PostZone(unsigned int id, int zone)
{
    CDataBuff buff;
    buff.PushInt(zone);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

void RaiseStop(bool stop, int seconds)
{
    CZoneStopTimer event;
    event.bStop = stop;
    event.nSeconds = seconds;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

} // namespace

void ScenarioZone::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    for (unsigned int id : {376u, 373u, 415u})
        PostZone(id, GetZoneID());
}

int ScenarioZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == 128103) {
        RaiseStop(true, 0);
        return 1;
    }
    if (id == 128110) {
        CDataParse in(payload, length);
        const int seconds = in.ReadINT();
        if (in.Failed()) {
            Sarnik::CLog::Log("ScenarioZone.log", "短消息 %u 丢弃", id);
            return 0;
        }
        RaiseStop(false, seconds);
        return 1;
    }
    return 0;
}

void ScenarioZone::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    for (unsigned int id : {377u, 374u, 379u, 416u})
        ::SendMsg(id, nullptr, 0);
}

} // namespace Dax

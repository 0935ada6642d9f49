/*
 * Talks to the rest of the client by posted messages alone, holding no pointer to the windows or
 * the flag it resets. Each map hook runs the base class first, and between the two MsgProc takes a
 * single message, the zone id.
 */
#include "Logic/zone/ShaChangeBaiZhanZone.h"

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

void CShaChangeBaiZhanZone::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    if (CRole* hero = CRole::GetInstance()) {
        if (hero->GetCurActivity())
            hero->CancelAllActivity();
        if (hero->IsOpenAutoFight())
            hero->EnableAutoFight(false, 0);
    }
    ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
}

int CShaChangeBaiZhanZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kScbzZoneId) {
        CDataParse in(payload, length);
        const int zoneId = in.ReadINT();
        // A payload too short for the id leaves the earlier zone id in place.
        if (!in.Failed())
            _SetZoneID(zoneId);
        return 0;
    }
    Sarnik::CLog::Log("CShaChangeBaiZhanZone.log", "CShaChangeBaiZhanZone::MsgProc 未处理的消息ID = %d",
                      static_cast<int>(id));
    // Handled and unhandled ids both return 0, so the result tells a caller nothing.
    return 0;
}

void CShaChangeBaiZhanZone::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    ::SendMsg(MsgId::kScbzProgressClose, nullptr, 0);
    CDataBuff flag;
    flag.PushBool(false);
    ::SendMsg(MsgId::kScbzTeamInZone, flag.GetData(), static_cast<unsigned>(flag.GetLength()));
}

} // namespace Dax

/*
 * Relays zone texts to the HUD unparsed and switches auto-fight off when reward items arrive. Its
 * own close message goes out before the base's work both on entering and on leaving.
 */
#include "Logic/zone/XianTianBaGua.h"

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

void CXianTianBaGua::OnEnterMap()
{
    ::SendMsg(MsgId::kStoryZoneClose, nullptr, 0);
    CZoneBase::OnEnterMap();
}

void CXianTianBaGua::OnLeaveMap()
{
    ::SendMsg(MsgId::kBaGuaHudClose, nullptr, 0);
    CZoneBase::OnLeaveMap();
}

int CXianTianBaGua::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    // Comes before the id is looked at, so an empty zone text is not passed on to the HUD.
    if (length == 0)
        return 0;
    if (id == MsgId::kZoneText) {
        // The HUD reads the string itself.
        ::SendMsg(MsgId::kBaGuaHudText, payload, length);
    } else if (id == MsgId::kZoneRewardItems) {
        CRole* hero = CRole::GetInstance();
        if (hero && hero->IsOpenAutoFight())
            hero->EnableAutoFight(false, 0);
    } else if (id == MsgId::kFloodZoneRewardClosed) {
        CDataParse in(payload, length);
        const int zone = in.ReadINT();
        if (in.Failed())
            Sarnik::CLog::Log("XianTianBaGua.log", "短消息 %u 丢弃", id);
        // The reward window of another zone closing changes nothing here either.
        (void)zone;
    }
    return 0;
}

} // namespace Dax

#include "Logic/Friend/FriendsLogic.h"

#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

CFriendsLogic::CFriendsLogic() {}

CFriendsLogic::~CFriendsLogic() { RemoveForm(); }

namespace {

bool ListKind(int kind) { return kind >= 0 && kind <= 3; }

}  // namespace

bool CFriendsLogic::IsFriend(unsigned long long playerId, int kind) const {
    if (kind == -1)
        return m_lists[0].count(playerId) || m_lists[1].count(playerId) || m_lists[2].count(playerId) ||
               m_lists[3].count(playerId);
    if (!ListKind(kind)) {
        Sarnik::CLog::Log("FriendsLogic.log", "IsFriend asked of list kind %d, which does not exist", kind);
        return false;
    }
    return m_lists[kind].count(playerId) != 0;
}

void CFriendsLogic::SetListed(unsigned long long playerId, int kind, bool listed) {
    if (!ListKind(kind)) {
        Sarnik::CLog::Log("FriendsLogic.log", "list kind %d does not exist, player %llu not listed", kind, playerId);
        return;
    }
    std::set<unsigned long long>& list = m_lists[kind];
    const bool changed = listed ? list.insert(playerId).second : list.erase(playerId) != 0;
    if (!changed)
        return;
    CFriendChange event;
    event.llPlayerId = playerId;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

int CFriendsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFriendsLogic::MessageProc");
    return 1;
}

void CFriendsLogic::OpenUI() { PanelJournal("CFriendsLogic::OpenUI"); }

void CFriendsLogic::CloseUI() {
    PanelJournal("CFriendsLogic::CloseUI");
    RemoveForm();
}

void CFriendsLogic::RequestFriendsList() {
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendsListRequest);
    buff.PushChar(0);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

void CFriendsLogic::AddFriend(unsigned long long playerId, int kind) {
    if (kind < 0 || kind > 3) {
        ReportNoFileInfo("CFriendsLogic::AddFriend: list kind %d refused", kind);
        return;
    }
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendAdd);
    buff.PushChar(static_cast<char>(kind + 1));
    buff.PushUInt64(playerId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

}  // namespace Dax

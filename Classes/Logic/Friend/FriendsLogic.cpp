#include "Logic/Friend/FriendsLogic.h"

#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

CFriendsLogic::CFriendsLogic() {}

CFriendsLogic::~CFriendsLogic() { RemoveForm(); }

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

#include "Logic/Friend/FriendsLogic.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

CFriendsLogic::CFriendsLogic() {}

CFriendsLogic::~CFriendsLogic() {}

void CFriendsLogic::RequestFriendsList() {
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendsListRequest);
    buff.PushChar(0);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

}  // namespace Dax

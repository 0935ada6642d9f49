#include "Logic/Trade/TradeSystem.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

CTradeSystem::CTradeSystem() {}

CTradeSystem::~CTradeSystem() {}

void CTradeSystem::Update(float dt) { (void)dt; }

bool CTradeSystem::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CTradeSystem::TradeRequest(unsigned long long playerId) {
    CDataBuff buff;
    buff.PushInt(MsgId::kTradeLaunch);
    buff.PushUInt64(playerId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

}  // namespace Dax

/*
 * Packs the star array's outgoing messages: each constructor hands its base the message id, then
 * appends any fields. Push order and width are the layout the receiver reads, so both sides must
 * change together. Requests write to m_buff; local messages use m_payload or PushLevelUp.
 */
#include "Logic/StarArray/StarArrayMsgs.h"

#include "Message/MsgIds.h"

namespace Dax {

MsgReqStarArrayInfo::MsgReqStarArrayInfo() : MsgReqBase(MsgId::kStarArrayQuery) {}

MsgReqStarArrayLevelUp::MsgReqStarArrayLevelUp(unsigned char flag) : MsgReqBase(MsgId::kStarArrayLevelUp) {
    m_buff.PushChar(static_cast<char>(flag));
}

// Takes the 64-bit instance id of one particular item, not its template id.
ReqStarArrayStoneSet::ReqStarArrayStoneSet(unsigned long long instanceId)
    : MsgReqBase(MsgId::kStarStoneSet), llItemID(instanceId) {
    m_buff.PushUInt64(instanceId);
}

ReqStarArrayStoneCombine::ReqStarArrayStoneCombine(int stoneId, unsigned char mode)
    : MsgReqBase(MsgId::kStarStoneCombine), nItemID(stoneId), cMode(mode) {
    // The stone id goes first, the single mode byte after it.
    m_buff.PushInt(stoneId);
    m_buff.PushChar(static_cast<char>(mode));
}

MsgCCStarLevelUp::MsgCCStarLevelUp(char result, int bless, int blessAdd, int expAdd)
    : MsgCCBase(MsgId::kStarLevelUp) {
    PushLevelUp(result, bless, blessAdd, expAdd);
}

MsgCCOpenMergeStoneUI::MsgCCOpenMergeStoneUI(int stoneId) : MsgCCBase(MsgId::kStarStoneCombineOpen) {
    m_payload.PushInt(stoneId);
}

MsgCCOpenBlessTips::MsgCCOpenBlessTips() : MsgCCBase(MsgId::kStarBlessTipsOpen) {}

MsgCCStarArrayStopBreak::MsgCCStarArrayStopBreak() : MsgCCBase(MsgId::kStarBreakStop) {}

MsgCCCloseBlessTips::MsgCCCloseBlessTips() : MsgCCBase(MsgId::kStarBlessTipsClose) {}

}  // namespace Dax

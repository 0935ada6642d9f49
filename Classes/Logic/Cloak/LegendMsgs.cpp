/*
 * Turns constructor arguments into messages that are ready to send. Server requests append their
 * fields to m_buff behind the id, local ones to m_payload, whose id travels beside it as an
 * argument of the queue call.
 */
#include "Logic/Cloak/LegendMsgs.h"

#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"

namespace Dax {

void CLegendLocalMsg::send() const {
    ::SendMsg(m_id, m_payload.GetData(), static_cast<unsigned int>(m_payload.GetLength()));
}

// The payload names no fields, so this order is the format. The last three are all ints: swapping
// two of them would still compile and give the panels wrong numbers.
void CLegendLocalMsg::PushLevelUp(char result, int bless, int blessAdd, int expAdd) {
    m_payload.PushChar(result);
    m_payload.PushInt(bless);
    m_payload.PushInt(blessAdd);
    m_payload.PushInt(expAdd);
}

MsgCCOpenLegendUI::MsgCCOpenLegendUI(int tab) : MsgCCBase(MsgId::kOpenLegendUI) { m_payload.PushInt(tab); }

MsgCSReqCloakInfo::MsgCSReqCloakInfo() : MsgCSReqBase(MsgId::kCloakQuery) {}

MsgCSReqCloakLevelUp::MsgCSReqCloakLevelUp(unsigned char flag) : MsgCSReqBase(MsgId::kCloakLevelUpReq) {
    m_buff.PushChar(static_cast<char>(flag));
}

// Takes a 64-bit instance id, where MsgCSStoneCombine takes a stone id of type int; the two cannot
// stand for each other.
MsgCSCloakStoneSet::MsgCSCloakStoneSet(unsigned long long instanceId) : MsgCSReqBase(MsgId::kCloakStoneSet) {
    m_buff.PushUInt64(instanceId);
}

// For stone 5 and flag 1 the buffer gets the int 5, then the single byte 1.
MsgCSStoneCombine::MsgCSStoneCombine(int stoneId, unsigned char flag) : MsgCSReqBase(MsgId::kCloakStoneCombine) {
    m_buff.PushInt(stoneId);
    m_buff.PushChar(static_cast<char>(flag));
}

// The base constructor has set the id by the time the body fills the payload.
MsgCCCloakLevelUp::MsgCCCloakLevelUp(char result, int bless, int blessAdd, int expAdd)
    : MsgCCCloakBase(MsgId::kCloakLevelUp) {
    PushLevelUp(result, bless, blessAdd, expAdd);
}

MsgCCCloseCloakBreakUI::MsgCCCloseCloakBreakUI() : MsgCCCloakBase(MsgId::kCloakBreakClose) {}
MsgCCOpenCloakBlessUI::MsgCCOpenCloakBlessUI() : MsgCCCloakBase(MsgId::kCloakBlessTipsOpen) {}
MsgCCCloseCloakBlessUI::MsgCCCloseCloakBlessUI() : MsgCCCloakBase(MsgId::kCloakBlessTipsClose) {}
MsgCCOpenCloakStoneMergeUI::MsgCCOpenCloakStoneMergeUI(int stoneId) : MsgCCCloakBase(MsgId::kCloakStoneCombineOpen) {
    m_payload.PushInt(stoneId);
}
MsgCCCloseCloakStoneMergeUI::MsgCCCloseCloakStoneMergeUI() : MsgCCCloakBase(MsgId::kCloakStoneCombineClose) {}
MsgCCCloseCloakStoneList::MsgCCCloseCloakStoneList() : MsgCCCloakBase(MsgId::kCloakStoneListClose) {}
MsgCCOpenCloakStoneList::MsgCCOpenCloakStoneList() : MsgCCCloakBase(MsgId::kCloakStoneListOpen) {}
MsgCCSelectCloakStone::MsgCCSelectCloakStone(int stoneId) : MsgCCCloakBase(MsgId::kCloakStoneSelect) {
    m_payload.PushInt(stoneId);
}
MsgCCOpenCloakWarningUI::MsgCCOpenCloakWarningUI() : MsgCCCloakBase(MsgId::kCloakWarningOpen) {}
MsgCCCloseCloakWarningUI::MsgCCCloseCloakWarningUI() : MsgCCCloakBase(MsgId::kCloakWarningClose) {}
MsgCCUpdateCloakInfo::MsgCCUpdateCloakInfo() : MsgCCCloakBase(MsgId::kCloakChanged) {}

}  // namespace Dax

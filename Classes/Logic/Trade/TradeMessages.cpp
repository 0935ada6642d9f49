/*
 * Turns trade messages into bytes and back, and keeps the facts of the trade in progress. An
 * outgoing request is complete once constructed, so send only passes the buffer on. An incoming
 * message does all its reading in its constructor, in wire order, and records in m_bWhole whether
 * the data held everything; check that flag before using the fields or handing the message to
 * TransactionInfo. The Msg_CC_ messages go through SendMsg instead of to the server, with the id
 * outside the payload.
 */
#include "Logic/Trade/TradeMessages.h"

#include "Config/CItem.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SendMsg.h"

using Dax::CDataParse;

// Base constructors run before derived bodies, so the id leads the payload and the fields follow
// it.
Msg_CS_Base::Msg_CS_Base(int id) : m_nMsgId(id) { m_Buff.PushInt(id); }

void Msg_CS_Base::send()
{
    SendMsgToServer(m_Buff.GetData(), static_cast<unsigned int>(m_Buff.GetLength()), 0);
}

Msg_CC_Base::Msg_CC_Base(int id) : m_nMsgId(id) {}

// An empty buffer goes out as a null pointer with length 0, so a receiver must look at the length
// first.
void Msg_CC_Base::send()
{
    SendMsg(static_cast<unsigned int>(m_nMsgId), m_Buff.GetLength() > 0 ? m_Buff.GetData() : nullptr,
            static_cast<unsigned int>(m_Buff.GetLength()));
}

// Each field has to be read even if nobody uses it, because the next value in the message begins
// where this block ends. The signed char casts keep a byte of 0xFF at -1 where plain char is
// unsigned.
void PlayerAppearanceInfo::updateByParse(CDataParse* parse)
{
    c1 = static_cast<signed char>(parse->ReadINT8());
    n2 = parse->ReadINT();
    n3 = parse->ReadINT();
    c4 = static_cast<signed char>(parse->ReadINT8());
    for (int& v : arr5) v = parse->ReadINT();
    s10 = parse->ReadINT16();
    n11 = parse->ReadINT();
    n12 = parse->ReadINT();
    n13 = parse->ReadINT();
    c14 = static_cast<signed char>(parse->ReadINT8());
}

void RoleModeInfo::updateByParse(CDataParse* parse)
{
    ullRoleId = parse->ReadINT_64();
    strName = parse->ReadString();
    nLevel = parse->ReadINT();
    stAppearance.updateByParse(parse);
    // An empty name is filled from the entity with that id, or stays empty if there is none. After
    // a failed read the id may be incomplete, so no lookup is made.
    if (strName.empty() && !parse->Failed())
        if (Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance())
            if (Dax::CEntity* who = registry->GetEntity(ullRoleId)) strName = who->GetName();
}

ItemInfoEx::ItemInfoEx() {}

ItemInfoEx::~ItemInfoEx() {}

void ItemInfoEx::updateByParse(CDataParse* parse)
{
    readBasicInfo(parse);
    buildCItem(parse);
}

void ItemInfoEx::readBasicInfo(CDataParse* parse)
{
    ullInstanceId = parse->ReadINT_64();
    nTemplateId = parse->ReadINT();
    nCount = parse->ReadINT();
    // Read only to move on: the item's body starts right after it.
    nUnused = parse->ReadINT();
}

namespace {

// The plain item's instance body: bind flag, three bytes, lost time, n pairs, a byte, a
// string. False for a negative n or a body cut short.
bool SkipPlainBody(CDataParse& in)
{
    for (int i = 0; i < 4; ++i) in.ReadUINT8();
    in.ReadINT();
    const short pairs = in.ReadINT16();
    if (pairs < 0) return false;
    // The Failed test ends the loop early when the count promises more pairs than the data holds.
    for (int i = 0; i < pairs && !in.Failed(); ++i) {
        in.ReadINT();
        in.ReadINT();
    }
    in.ReadUINT8();
    in.ReadString();
    return !in.Failed();
}

}  // namespace

// Needs the fields set by readBasicInfo, so it runs second. It leaves an item, or none with
// m_bGarbled set, or none with the flag clear, as for an unknown template whose body could be
// skipped.
void ItemInfoEx::buildCItem(CDataParse* parse)
{
    m_pItem.reset();
    m_bGarbled = false;
    if (parse->Failed()) return;
    Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
    Dax::ITemplet* templet =
        templates ? templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(nTemplateId)) : nullptr;
    if (!templet) {
        // Without a template the body's kind is unknown; it is stepped over as a plain one.
        m_bGarbled = !SkipPlainBody(*parse);
        return;
    }
    const Dax::EClassType kind = templet->ClassType();
    if (kind == Dax::ECT_ITEM) {
        // The plain body's own reader stops quietly at a pair count that lies; check it
        // on a copy first so such a record is not taken as whole.
        CDataParse probe = *parse;
        // Only the copy advances; parse still stands at the start of the body for the real read.
        if (!SkipPlainBody(probe)) {
            m_bGarbled = true;
            return;
        }
    }
    std::unique_ptr<Dax::ITemplet> made(templates->CreateObjectBySpcTP(
        kind, static_cast<unsigned long>(static_cast<unsigned int>(nTemplateId)), Dax::ECT_ITEM, parse));
    // Returning here frees the object through made. The Isa test must precede the static_cast,
    // which checks nothing itself.
    if (!made || parse->Failed() || !made->Isa(Dax::ECT_ITEM)) return;
    Dax::CItem* item = static_cast<Dax::CItem*>(made.release());
    item->SetItemInstanceID(ullInstanceId);
    item->SetItemCurrentNum(nCount);
    m_pItem.reset(item);
}

Msg_SC_ResTransactionsLaunch::Msg_SC_ResTransactionsLaunch(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeRequested)
{
    stRequester.updateByParse(parse);
    nRequestValue = parse->ReadINT();
    ullRequestId = parse->ReadINT_64();
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsStart::Msg_SC_ResTransactionsStart(CDataParse* parse) : Msg_SC_Base(MsgId::kTradeStarted)
{
    stFirst.updateByParse(parse);
    stSecond.updateByParse(parse);
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsIntoItem::Msg_SC_ResTransactionsIntoItem(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeItemIn)
{
    ullOwnerId = parse->ReadINT_64();
    sPos = parse->ReadINT16();
    stItem.updateByParse(parse);
    // A negative pair count garbles the item without the parser failing, so both are tested. A
    // whole message can still carry no item when its template is unknown.
    m_bWhole = !parse->Failed() && !stItem.Garbled();
    if (!m_bWhole) delete stItem.TakeCItem();
}

Msg_SC_ResTransactionsRemoveItem::Msg_SC_ResTransactionsRemoveItem(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeItemOut)
{
    ullOwnerId = parse->ReadINT_64();
    ullInstanceId = parse->ReadINT_64();
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsChangeGold::Msg_SC_ResTransactionsChangeGold(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeCopper)
{
    ullOwnerId = parse->ReadINT_64();
    nGold = parse->ReadINT();
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsChangeYuanbao::Msg_SC_ResTransactionsChangeYuanbao(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeGold)
{
    ullOwnerId = parse->ReadINT_64();
    nYuanbao = parse->ReadINT();
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsSetState::Msg_SC_ResTransactionsSetState(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeSideState)
{
    ullActorId = parse->ReadINT_64();
    cState = static_cast<signed char>(parse->ReadINT8());
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsSuccess::Msg_SC_ResTransactionsSuccess(CDataParse* parse)
    : Msg_SC_Base(MsgId::kTradeSucceeded)
{
    ullRoleId = parse->ReadINT_64();
    m_bWhole = !parse->Failed();
}

Msg_SC_ResTransactionsError::Msg_SC_ResTransactionsError(CDataParse* parse) : Msg_SC_Base(MsgId::kTradeError)
{
    nError = parse->ReadINT();
    m_bWhole = !parse->Failed();
}

Msg_CS_ReqTransactionsLaunch::Msg_CS_ReqTransactionsLaunch(unsigned long long targetId)
    : Msg_CS_Base(MsgId::kTradeLaunch), m_ullTargetId(targetId)
{
    m_Buff.PushUInt64(m_ullTargetId);
}

Msg_CS_ReqTransactionsAccept::Msg_CS_ReqTransactionsAccept(unsigned long long requestId)
    : Msg_CS_Base(MsgId::kTradeAccept), m_ullRequestId(requestId)
{
    m_Buff.PushUInt64(m_ullRequestId);
}

Msg_CS_ReqTransactionsRefuse::Msg_CS_ReqTransactionsRefuse(unsigned long long requestId)
    : Msg_CS_Base(MsgId::kTradeRefuse), m_ullRequestId(requestId)
{
    m_Buff.PushUInt64(m_ullRequestId);
}

Msg_CS_ReqTransactionsCanceled::Msg_CS_ReqTransactionsCanceled() : Msg_CS_Base(MsgId::kTradeCancel) {}

Msg_CS_ReqTransactionsIntoItem::Msg_CS_ReqTransactionsIntoItem(short slot, unsigned long long instanceId)
    : Msg_CS_Base(MsgId::kTradeIntoItem), m_sSlot(slot), m_ullInstanceId(instanceId)
{
    m_Buff.PushShort(m_sSlot);
    m_Buff.PushUInt64(m_ullInstanceId);
}

Msg_CS_ReqTransactionsRemoveItem::Msg_CS_ReqTransactionsRemoveItem(unsigned long long instanceId)
    : Msg_CS_Base(MsgId::kTradeRemoveItem), m_ullInstanceId(instanceId)
{
    m_Buff.PushUInt64(m_ullInstanceId);
}

Msg_CS_ReqTransactionsChangeGold::Msg_CS_ReqTransactionsChangeGold(int amount)
    : Msg_CS_Base(MsgId::kTradeSetCopper), m_nAmount(amount)
{
    m_Buff.PushInt(m_nAmount);
}

Msg_CS_ReqTransactionsChangeYuanbao::Msg_CS_ReqTransactionsChangeYuanbao(int amount)
    : Msg_CS_Base(MsgId::kTradeSetGold), m_nAmount(amount)
{
    m_Buff.PushInt(m_nAmount);
}

Msg_CS_ReqTransactionsSetState::Msg_CS_ReqTransactionsSetState(unsigned char state)
    : Msg_CS_Base(MsgId::kTradeSetState), m_cState(state)
{
    m_Buff.PushChar(static_cast<char>(m_cState));
}

// Pushes in the order the constructor below reads: bool, 64-bit id, int. Change both together.
Msg_CC_BACKPACK_IN_OUT_ITEMTRADE::Msg_CC_BACKPACK_IN_OUT_ITEMTRADE(bool in, unsigned long long instanceId, int cell)
    : Msg_CC_Base(MsgId::kBagWinTradeMask), m_bIn(in), m_llItemInstId(instanceId), m_nCellId(cell)
{
    m_Buff.PushBool(m_bIn);
    m_Buff.PushUInt64(m_llItemInstId);
    m_Buff.PushInt(m_nCellId);
}

// Fills the fields but not m_Buff, so send on such an object would carry no payload.
Msg_CC_BACKPACK_IN_OUT_ITEMTRADE::Msg_CC_BACKPACK_IN_OUT_ITEMTRADE(CDataParse* parse)
    : Msg_CC_Base(MsgId::kBagWinTradeMask)
{
    m_bIn = parse->ReadBOOL();
    m_llItemInstId = parse->ReadINT_64();
    m_nCellId = parse->ReadINT();
    m_bWhole = !parse->Failed();
}

namespace Dax {

// All bits set and -1 stand for no value. ullMyRoleId is kept, since a start message is matched
// against it.
void TransactionInfo::reset()
{
    ullTargetRoleId = ~0ull;
    strTargetName.clear();
    nTargetLevel = -1;
    ullRequestId = ~0ull;
    nRequestValue = -1;
    eState = TS_IDLE;
}

// eState is left alone here and in the overload below; moving it is up to the caller.
void TransactionInfo::updateInfo(const Msg_SC_ResTransactionsLaunch& msg)
{
    ullTargetRoleId = msg.stRequester.ullRoleId;
    strTargetName = msg.stRequester.strName;
    nTargetLevel = msg.stRequester.nLevel;
    ullRequestId = msg.ullRequestId;
    nRequestValue = msg.nRequestValue;
}

// ullMyRoleId must be set before this runs. If it is 7 and the roles arrive as 7 and 9, or as 9
// and 7, the partner is 9 both times. The request id and value stay as they were.
void TransactionInfo::updateInfo(const Msg_SC_ResTransactionsStart& msg)
{
    engine::Log::print("TradeSystem", "MyID: %s; TargetID: %s", std::to_string(ullMyRoleId).c_str(),
                       std::to_string(msg.stFirst.ullRoleId).c_str());
    const RoleModeInfo& partner = msg.stFirst.ullRoleId == ullMyRoleId ? msg.stSecond : msg.stFirst;
    ullTargetRoleId = partner.ullRoleId;
    strTargetName = partner.strName;
    nTargetLevel = partner.nLevel;
}

}  // namespace Dax

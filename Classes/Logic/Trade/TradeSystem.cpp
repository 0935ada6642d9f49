/*
 * Runs the client's side of one trade as a state machine fed by server messages. MessageProc
 * parses each payload, drops short ones and hands the rest to a handler that moves
 * m_TradeInfo.eState, fills or empties slots, or opens and tears down the window. Player actions
 * such as AddTradeItem only send requests; the slots follow when the server's answer comes back
 * through MessageProc. The slots own the items shown, while m_ItemGroupMap finds a slot by item id
 * through raw pointers into m_vecSlots, so the two must be rebuilt together.
 */
#include "Logic/Trade/TradeSystem.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const char* const kLog = "TradeSystem.log";
const int kNoEmptySlotText = 105220010;
// Least time between two checks in Update that the partner's entity still exists.
const float kPresenceSeconds = 0.5f;
}  // namespace

// These four are defined here because the header only forward-declares CItem, and the unique_ptr
// member needs the complete type to destroy or replace an item.
ItemWidgetGroup::ItemWidgetGroup() {}
ItemWidgetGroup::~ItemWidgetGroup() {}
ItemWidgetGroup::ItemWidgetGroup(ItemWidgetGroup&&) = default;
ItemWidgetGroup& ItemWidgetGroup::operator=(ItemWidgetGroup&&) = default;

void ItemWidgetGroup::Reset()
{
    nCell = -1;
    ullInstanceId = 0;
    // Unbind before the item is freed: the icon box was bound to the raw pointer that pItem owns.
    if (pIconBox) pIconBox->UnBinding();
    pItem.reset();
    if (pNameLabel) {
        pNameLabel->SetText("");
        pNameLabel->SetReturnWidth(pNameLabel->getContentSize().width);
    }
}

// Leaves the widgets untouched and only drops the borrowed pointers, so it suits a window that is
// being taken down, where Reset would still call into them.
void ItemWidgetGroup::clear()
{
    nCell = -1;
    ullInstanceId = 0;
    pItem.reset();
    pIconBox = nullptr;
    pNameLabel = nullptr;
}

CTradeSystem::CTradeSystem() : m_mainWindow(m_pMainForm), m_requestWindow(m_pRequestForm), m_iconWindow(m_pRequestIcon)
{
    m_TradeInfo.reset();
    LoadSheet(true);
    m_LockGroup.LoadTexts();
    _LoadVirtualKeyboardConfig();
}

// The window goes before the slots because its icon boxes are bound to items the slots own. The
// sheet is released last, after the windows that were opened while it was loaded.
CTradeSystem::~CTradeSystem()
{
    _SendCancelTradeMsg();
    _DestroyMainForm();
    m_vecSlots.clear();
    m_requestWindow.Close();
    m_iconWindow.Close();
    LoadSheet(false);
}

// Elapsed time builds up only while the trade window is open. With 0.2 s frames the sum runs 0.2,
// 0.4, 0.6, so the third frame makes the check and the count restarts at 0, dropping the extra
// 0.1. A vanished partner, or no entity registry, only sends a cancel; the local trade stays until
// a closing message arrives, and the cancel is repeated at each later check.
void CTradeSystem::Update(float dt)
{
    if (!m_pMainForm) {
        m_fPresence = 0.f;
        return;
    }
    m_fPresence += dt;
    if (m_fPresence <= kPresenceSeconds) return;
    m_fPresence = 0.f;
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!registry || !registry->GetEntity(m_TradeInfo.ullTargetRoleId)) _SendCancelTradeMsg();
}

bool CTradeSystem::_IsHero(unsigned long long id) const { return id == m_TradeInfo.ullMyRoleId; }

// The second test makes the two sides exclusive: should both ids ever be equal, that id counts as
// the hero only.
bool CTradeSystem::_IsPartner(unsigned long long id) const
{
    return id == m_TradeInfo.ullTargetRoleId && id != m_TradeInfo.ullMyRoleId;
}

// Returns true for each id it handles, even when the message is dropped or does not fit the state;
// false means the id is not one of its own. A null payload is read as empty whatever length says,
// so Whole() then fails.
bool CTradeSystem::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0, true);
    switch (id) {
    case MsgId::kTradeClose:
        if (m_pMainForm) _OnCloseBtnClicked(nullptr);
        return true;
    case MsgId::kTradeCancelled:
        _OnMsgTradeCancel();
        return true;
    case MsgId::kTradeItemIn: {
        // Not const, because _AddItem takes the built item out of it. On an early return there the
        // item is still owned by msg and is freed at the end of this block.
        Msg_SC_ResTransactionsIntoItem msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122104 short or garbled (%u bytes), dropped", length);
            return true;
        }
        _AddItem(msg);
        return true;
    }
    case MsgId::kTradeItemOut: {
        Msg_SC_ResTransactionsRemoveItem msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122105 short (%u bytes), dropped", length);
            return true;
        }
        _RemoveItem(msg);
        return true;
    }
    case MsgId::kTradeCopper: {
        Msg_SC_ResTransactionsChangeGold msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122106 short (%u bytes), dropped", length);
            return true;
        }
        _OnMsgChangeGold(msg);
        return true;
    }
    case MsgId::kTradeGold: {
        Msg_SC_ResTransactionsChangeYuanbao msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122107 short (%u bytes), dropped", length);
            return true;
        }
        _OnMsgChangeYuanBao(msg);
        return true;
    }
    case MsgId::kTradeError: {
        Msg_SC_ResTransactionsError msg(&in);
        (void)msg;
        return true;
    }
    case MsgId::kTradeRequested: {
        // A request arriving during a trade is ignored before it is parsed, so it cannot overwrite
        // the partner's data in m_TradeInfo.
        if (m_TradeInfo.eState != TS_IDLE) return true;
        Msg_SC_ResTransactionsLaunch msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122101 short (%u bytes), dropped", length);
            return true;
        }
        _OnMsgTradeRequest(msg);
        return true;
    }
    case MsgId::kTradeStarted: {
        // Likewise, a second start cannot replace the partner or rebuild the slots of a running
        // trade.
        if (m_TradeInfo.eState != TS_IDLE) return true;
        Msg_SC_ResTransactionsStart msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122103 short (%u bytes), dropped", length);
            return true;
        }
        _OnEnterInTrading(msg);
        return true;
    }
    case MsgId::kTradeSideState: {
        Msg_SC_ResTransactionsSetState msg(&in);
        if (!msg.Whole()) {
            Sarnik::CLog::Log(kLog, "122108 short (%u bytes), dropped", length);
            return true;
        }
        _OnSideState(msg);
        return true;
    }
    case MsgId::kTradeSucceeded:
        // One confirmed state is enough here: _OnSideState records only the first confirmation,
        // and the second side's leaves the state as it is.
        if (m_TradeInfo.eState == TS_TARGET_CONFIRMED || m_TradeInfo.eState == TS_SELF_CONFIRMED) {
            m_TradeInfo.eState = TS_FINISHED;
            _OnMsgTradeSuccess();
        }
        return true;
    default:
        return false;
    }
}

// Moves the trade one step per lock or confirmation. For example, from 8 a partner lock gives 16,
// the hero's lock 48, the partner's confirmation 64; the hero's own confirmation then changes
// nothing, and success is accepted from 64. A confirmation before both locks has no effect.
void CTradeSystem::_OnSideState(const Msg_SC_ResTransactionsSetState& msg)
{
    const bool hero = _IsHero(msg.ullActorId);
    const bool partner = _IsPartner(msg.ullActorId);
    // Not "anyone else is the partner": a third player's id would lock or confirm for him.
    if (!hero && !partner) {
        Sarnik::CLog::Log(kLog, "122108 from %llu, neither side of the trade, dropped", msg.ullActorId);
        return;
    }
    const eTradeStates state = m_TradeInfo.eState;
    eTradeStates next = state;
    // Each step sets only its own buttons; close stays as put mode left it.
    if (msg.cState == 1) {
        if (state == TS_TRADING) {
            next = hero ? TS_SELF_LOCKED : TS_TARGET_LOCKED;
            // Only the hero's own lock disables his buttons; after a partner lock he can still
            // change his offer.
            if (hero) _SetButtons(kOff, kOff, kOff, kKeep);
        } else if ((state == TS_TARGET_LOCKED && hero) || (state == TS_SELF_LOCKED && partner)) {
            next = TS_BOTH_LOCKED;
            _SetButtons(kOff, kOff, kOn, kKeep);
        }
    } else if (msg.cState == 2 && state == TS_BOTH_LOCKED) {
        next = partner ? TS_TARGET_CONFIRMED : TS_SELF_CONFIRMED;
        // If the partner confirmed first, the hero's confirm button must stay usable; once the
        // hero has confirmed, it goes off.
        _SetButtons(kKeep, kKeep, partner ? kOn : kOff, kKeep);
    }
    // Repeated or out-of-order steps end here, without redrawing the lock overlay.
    if (next == state) return;
    m_TradeInfo.eState = next;
    m_LockGroup.Update(next);
}

void CTradeSystem::TradeRequest(unsigned long long playerId)
{
    Msg_CS_ReqTransactionsLaunch request(playerId);
    request.send();
}

void CTradeSystem::_AcceptTrade()
{
    // Answers the request the open dialog shows, not m_TradeInfo.ullRequestId, which may belong to
    // a newer request.
    Msg_CS_ReqTransactionsAccept request(m_ullShownRequestId);
    request.send();
}

void CTradeSystem::_RefuseTrade()
{
    Msg_CS_ReqTransactionsRefuse request(m_ullShownRequestId);
    request.send();
}

void CTradeSystem::_SendCancelTradeMsg()
{
    Msg_CS_ReqTransactionsCanceled request;
    request.send();
}

void CTradeSystem::_OpenClosePackage(bool open)
{
    if (open) {
        const char closed = 0;
        SendMsg(MsgId::kBagOpen, &closed, 1);
    } else {
        SendMsg(MsgId::kBagWinClose, nullptr, 0);
    }
}

// While an icon is up, further requests are dropped and the first one's data is kept. The record
// is filled only once the icon exists, so a failed icon leaves it unchanged. The state is not
// touched here, so a start message can still be accepted.
void CTradeSystem::_OnMsgTradeRequest(const Msg_SC_ResTransactionsLaunch& msg)
{
    if (m_pRequestIcon) return;
    if (!_CreateRequestIcon()) return;
    m_TradeInfo.updateInfo(msg);
}

void CTradeSystem::_OnEnterInTrading(const Msg_SC_ResTransactionsStart& msg)
{
    // Set before updateInfo: the message carries two sides without saying which is the hero, and
    // only his id tells them apart.
    if (CRole* hero = CRole::GetInstance()) m_TradeInfo.ullMyRoleId = hero->GetEntityID();
    m_TradeInfo.updateInfo(msg);
    _OpenMainForm();
    m_TradeInfo.eState = TS_TRADING;
}

void CTradeSystem::_AddItem(Msg_SC_ResTransactionsIntoItem& msg)
{
    const int pos = msg.sPos;
    if (pos < kFirstOwnSlot || pos >= kSlotCount) {
        ReportNoFileInfo("CTradeSystem::_AddItem 位置越界[%d] 合法区间[%d,%d]", pos, kFirstOwnSlot, kSlotCount - 1);
        return;
    }
    const bool hero = _IsHero(msg.ullOwnerId);
    // Only the two sides offer: a third player's item would fill the partner's slot.
    if (!hero && !_IsPartner(msg.ullOwnerId)) {
        Sarnik::CLog::Log(kLog, "122104 for %llu, neither side of the trade, dropped", msg.ullOwnerId);
        return;
    }
    // The server numbers both sides' positions 6 to 11. Position 8 is slot 8 for the hero but slot
    // 2 for the partner.
    ItemWidgetGroup* slot = GetSlot(hero ? pos : pos - kFirstOwnSlot);
    if (!slot) {
        // No trade window, no slots: the item goes with the message.
        Sarnik::CLog::Log(kLog, "122104 outside an open trade, dropped");
        return;
    }
    if (slot->pItem) {
        if (hero) {
            Msg_CS_ReqTransactionsRemoveItem remove(slot->ullInstanceId);
            remove.send();
        }
        // The old item keeps its entry: the server's removal of it still finds it and
        // takes its bag cell's mark away.
        slot->Reset();
    }
    slot->ullInstanceId = msg.stItem.ullInstanceId;
    // Ownership passes from the message to the slot here; without it the item would be freed with
    // the message while the icon box still showed it.
    slot->pItem.reset(msg.stItem.TakeCItem());
    if (hero) {
        CBackPackage* bag = CBackPackage::GetInstance();
        slot->nCell = bag ? bag->GetPackage().GetCellId(slot->ullInstanceId) : -1;
    }
    // An item that cannot be shown ends the trade: a cancel is sent, and no map entry or bag mark
    // is made.
    if (!slot->pIconBox || !slot->pNameLabel || !slot->pItem) {
        _SendCancelTradeMsg();
        return;
    }
    slot->pIconBox->Binding(slot->pItem.get());
    slot->pNameLabel->SetReturnWidth(slot->pNameLabel->getContentSize().width);
    slot->pNameLabel->SetText(slot->pItem->GetItemName());
    m_ItemGroupMap[slot->ullInstanceId] = slot;
    if (hero) {
        Msg_CC_BACKPACK_IN_OUT_ITEMTRADE mark(true, slot->ullInstanceId, slot->nCell);
        mark.send();
    }
}

void CTradeSystem::_RemoveItem(const Msg_SC_ResTransactionsRemoveItem& msg)
{
    // Only the hero's items carry a bag mark. A third player's id takes nothing out of
    // either side's offer.
    const bool hero = _IsHero(msg.ullOwnerId);
    if (!hero && !_IsPartner(msg.ullOwnerId)) {
        Sarnik::CLog::Log(kLog, "122105 for %llu, neither side of the trade, dropped", msg.ullOwnerId);
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    auto found = m_ItemGroupMap.find(msg.ullInstanceId);
    if (found != m_ItemGroupMap.end()) {
        ItemWidgetGroup* slot = found->second;
        if (hero) {
            // The cell is looked up in the bag again rather than taken from slot->nCell. Without a
            // valid cell no unmark is sent, but the slot is still emptied below.
            const int cell = bag ? bag->GetPackage().GetCellId(msg.ullInstanceId) : -1;
            if (cell < 0) {
                ReportNoFileInfo("背包位置异常[%d] 道具ID[%lld]", cell, static_cast<long long>(msg.ullInstanceId));
            } else {
                Msg_CC_BACKPACK_IN_OUT_ITEMTRADE mark(false, msg.ullInstanceId, cell);
                mark.send();
            }
        }
        // The slot may already hold a successor. If item 100 in slot 7 was replaced by 200, the
        // entry for 100 still points to slot 7, whose id is now 200; removing 100 must erase the
        // entry alone and leave 200 on show.
        if (slot && slot->ullInstanceId == msg.ullInstanceId) slot->Reset();
        m_ItemGroupMap.erase(found);
        return;
    }
    // Fallback for an item filed under a different key: search by the id the slot itself holds.
    // Erasing invalidates the iterator, so the loop must return right after it.
    for (auto it = m_ItemGroupMap.begin(); it != m_ItemGroupMap.end(); ++it) {
        ItemWidgetGroup* slot = it->second;
        if (!slot || slot->ullInstanceId != msg.ullInstanceId) continue;
        ReportNoFileInfo("服务器删除[%lld]道具时,其在m_ItemGroupMap中的键值是[%lld]",
                         static_cast<long long>(msg.ullInstanceId), static_cast<long long>(it->first));
        if (hero && slot->nCell > 0) {
            Msg_CC_BACKPACK_IN_OUT_ITEMTRADE mark(false, msg.ullInstanceId, slot->nCell);
            mark.send();
        }
        slot->Reset();
        m_ItemGroupMap.erase(it);
        return;
    }
}

void CTradeSystem::_OnMsgChangeGold(const Msg_SC_ResTransactionsChangeGold& msg)
{
    if (!m_pMainForm) return;
    // Not "every other owner is the hero": a third player's amount shows on neither side.
    if (_IsPartner(msg.ullOwnerId))
        _ShowAmount(m_pTargetGoldEdit, msg.nGold, 105210003);
    else if (_IsHero(msg.ullOwnerId))
        _ShowAmount(m_pMyGoldEdit, msg.nGold, 105210006);
    else
        Sarnik::CLog::Log(kLog, "122106 for %llu, neither side of the trade, dropped", msg.ullOwnerId);
}

void CTradeSystem::_OnMsgChangeYuanBao(const Msg_SC_ResTransactionsChangeYuanbao& msg)
{
    if (!m_pMainForm) return;
    if (_IsPartner(msg.ullOwnerId))
        _ShowAmount(m_pTargetYuanbaoEdit, msg.nYuanbao, 105210004);
    else if (_IsHero(msg.ullOwnerId))
        _ShowAmount(m_pMyYuanbaoEdit, msg.nYuanbao, 105210007);
    else
        Sarnik::CLog::Log(kLog, "122107 for %llu, neither side of the trade, dropped", msg.ullOwnerId);
}

void CTradeSystem::_OnMsgTradeSuccess()
{
    _SendCancelTradeMsg();
    m_TradeInfo.reset();
    _DestroyMainForm();
}

// No cancel is sent back, since this message already reports the end of the trade.
void CTradeSystem::_OnMsgTradeCancel()
{
    m_TradeInfo.reset();
    _DestroyMainForm();
    _OpenClosePackage(false);
}

// Also called with a null sender for kTradeClose, so the parameter must not be relied on. The
// server is told first, and the local trade is torn down without waiting for its answer.
void CTradeSystem::_OnCloseBtnClicked(CWidget*)
{
    _SendCancelTradeMsg();
    _OpenClosePackage(false);
    m_TradeInfo.reset();
    _DestroyMainForm();
}

// The map is emptied first because its pointers lead into the vector being cleared. The vector
// gets its full size in one step and must not grow while the map or a caller holds slot pointers,
// as reallocation would leave them dangling.
void CTradeSystem::_BuildSlots()
{
    m_ItemGroupMap.clear();
    m_vecSlots.clear();
    m_vecSlots.resize(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) m_vecSlots[static_cast<size_t>(i)].index = i;
}

ItemWidgetGroup* CTradeSystem::GetSlot(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vecSlots.size())) return nullptr;
    return &m_vecSlots[static_cast<size_t>(index)];
}

int CTradeSystem::_GetEmptyPos() const
{
    // The size check covers the time when no slots are built; the result is then -1, the same as
    // when all are taken.
    for (int i = kFirstOwnSlot; i < kSlotCount && i < static_cast<int>(m_vecSlots.size()); ++i)
        if (!m_vecSlots[static_cast<size_t>(i)].pItem) return i;
    return -1;
}

void CTradeSystem::AddTradeItem(unsigned long long instanceId, int slot, int cell)
{
    (void)cell;
    if (slot < 0 || slot >= kSlotCount) slot = _GetEmptyPos();
    if (slot == -1) {
        const std::string text = UIText(kNoEmptySlotText);
        SendNoticeMsg(1, text.c_str());
        return;
    }
    // The removal goes out before the new item's request so that the server sees the slot freed
    // first. Without built slots there is nothing to remove, and a valid slot number is still
    // sent.
    if (ItemWidgetGroup* taken = GetSlot(slot)) {
        if (taken->nCell != 0 && taken->ullInstanceId != 0) {
            Msg_CS_ReqTransactionsRemoveItem remove(taken->ullInstanceId);
            remove.send();
        }
    }
    Msg_CS_ReqTransactionsIntoItem put(static_cast<short>(slot), instanceId);
    put.send();
}

}  // namespace Dax

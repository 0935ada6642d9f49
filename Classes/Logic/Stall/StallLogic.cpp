/*
 * Keeps the stall market's data, talks to the server about it and opens and closes its window.
 * MessageProc is the way in: it parses a payload into a new record, puts that in place of the old
 * one only if it was read whole, then refreshes the forms if the window is open. The Req methods
 * go the other way, each writing a message id and its fields in a fixed order. OnOpenUI builds the
 * window and asks for the first list, and OnCloseUI lets go of the forms but keeps the records.
 * The current tab's name, m_strCurLable, decides which stall the goods form shows.
 */
#include "Logic/Stall/StallLogic.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Logic/Trade/TradeMessages.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "StallLogic.log";
const int kUnnamedStallText = 101020012;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// Gives a stall without a name its seller's name plus a fixed text. The readers call it only after
// a complete read, so both strings are final by then.
void NameUnnamed(std::string& stallName, const std::string& sellerName)
{
    if (stallName.empty()) stallName = sellerName + UIText(kUnnamedStallText);
}

// 0 means there is no role yet. Callers also test for 0, or a payload with id 0 would pass for the
// player's own.
unsigned long long HeroId()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

}  // namespace

// These four are defined where CItem.h is included, so the smart pointer pItem is torn down with
// CItem fully declared.
SStallsGoodsInfo::SStallsGoodsInfo() {}
SStallsGoodsInfo::~SStallsGoodsInfo() {}
SStallsSingleLogInfo::SStallsSingleLogInfo() {}
SStallsSingleLogInfo::~SStallsSingleLogInfo() {}

// Gives the 64-bit key of an item. Template ids -1 and -2 are sign-extended into the key, so -1
// becomes 18446744073709551615 and all items with that id share it; any other item is known by its
// instance id.
unsigned long long GoodsKey(const CItem& item)
{
    const int templateId = static_cast<int>(item.GetTempleteId());
    if (templateId == -1 || templateId == -2) return static_cast<unsigned long long>(static_cast<long long>(templateId));
    return item.GetItemInstanceID();
}

CStallLogic::CStallLogic() : m_main(m_pMainForm) {}

// Closing detaches the forms from their parents before the members go. It also sends
// kBagWinStallOff, so destroying the object sends that message too.
CStallLogic::~CStallLogic() { OnCloseUI(); }

CStallLogic* CStallLogic::Create() { return new CStallLogic(); }

// Makes an empty list on first use, so the result is never null. The pointer is borrowed and goes
// stale when MessageProc puts a new list in place.
SStallsBriefList* CStallLogic::GetStallsList()
{
    if (!m_pBriefList) m_pBriefList.reset(new SStallsBriefList());
    return m_pBriefList.get();
}

// 0 is the own stall, 1 the other player's, and 2 picks by the current tab, where anything but
// currency_btn502 means 1. A missing record is created, so this is no plain lookup: code that must
// not create one has to read the member itself. Other values give null.
SStallsInfo* CStallLogic::GetStallsInfo(int which)
{
    if (which == 2) which = m_strCurLable == "currency_btn502" ? 0 : 1;
    if (which == 0) {
        if (!m_pMyStallInfo) m_pMyStallInfo.reset(new SStallsInfo());
        return m_pMyStallInfo.get();
    }
    if (which == 1) {
        if (!m_pOtherStallInfo) m_pOtherStallInfo.reset(new SStallsInfo());
        return m_pOtherStallInfo.get();
    }
    return nullptr;
}

SStallsLogInfo* CStallLogic::GetStallLogList()
{
    if (!m_pStallLogList) m_pStallLogList.reset(new SStallsLogInfo());
    return m_pStallLogList.get();
}

// Counts the goods that hold a real item. Of five goods, one without an item and one with template
// id -1, it counts three.
int CStallLogic::GetGoodsNum(const SStallsInfo* stall)
{
    if (!stall) return 0;
    int n = 0;
    for (const auto& goods : stall->vecGoods) {
        if (!goods || !goods->pItem) continue;
        const int templateId = static_cast<int>(goods->pItem->GetTempleteId());
        if (templateId != -1 && templateId != -2) ++n;
    }
    return n;
}

// ---- readers ----

CItem* CStallLogic::ResGoodsItem(CDataParse& in, bool& whole)
{
    // Two results come out of this reader. When whole is false the bytes can't be relied on and
    // the caller must give up. When whole is true but the item is null, the record was read to its
    // end without yielding an item, so reading can go on. The caller owns the item returned.
    ItemInfoEx record;
    record.updateByParse(&in);
    whole = !in.Failed() && !record.Garbled();
    if (!whole) return nullptr;
    if (!record.GetCItem()) Sarnik::CLog::Log(kLog, " CStallLogic::ResGoodsInfo get iTemplate data fail!!!");
    return record.TakeCItem();
}

// Reads the two prices, then the item, in payload order. Goods whose item could not be made still
// count as read and stay in the list with a null pItem.
bool CStallLogic::ResGoodsInfo(SStallsGoodsInfo& out, CDataParse& in)
{
    out.nCopperPrice = in.ReadINT();
    out.nGoldPrice = in.ReadINT();
    bool whole = false;
    out.pItem.reset(ResGoodsItem(in, whole));
    return whole;
}

bool CStallLogic::ResStallsBriefInfo(SStallsBriefInfo& out, CDataParse& in)
{
    out.strSellerName = in.ReadString();
    out.ullSellerId = in.ReadINT_64();
    out.usSellerLevel = in.ReadUINT16();
    out.nUnused1 = in.ReadINT();
    out.cUnused2 = static_cast<signed char>(in.ReadINT8());
    out.strStallName = in.ReadString();
    out.nCopper = in.ReadINT();
    out.nGold = in.ReadINT();
    out.ucGoodsCount = in.ReadUINT8();
    // The fields are read first and tested once here, so after a failure out is partly filled and
    // has to be thrown away.
    if (in.Failed()) return false;
    NameUnnamed(out.strStallName, out.strSellerName);
    return true;
}

bool CStallLogic::ResStallsBriefList(SStallsBriefList& out, CDataParse& in)
{
    out.nStart = in.ReadINT();
    out.nEnd = in.ReadINT();
    out.sTotal = in.ReadINT16();
    out.cKind = static_cast<signed char>(in.ReadINT8());
    const unsigned short n = in.ReadUINT16();
    out.vecEntries.clear();
    // A count past the payload ends in a failed read: the list is refused whole.
    for (unsigned i = 0; i < n && !in.Failed(); ++i) {
        std::unique_ptr<SStallsBriefInfo> entry(new SStallsBriefInfo());
        if (!ResStallsBriefInfo(*entry, in)) return false;
        out.vecEntries.push_back(std::move(entry));
    }
    return !in.Failed();
}

// Reads one stall with its goods. A single bad item fails the whole stall, since the place where
// the next one starts is then unknown.
bool CStallLogic::ResStallsInfo(SStallsInfo& out, CDataParse& in)
{
    out.strSellerName = in.ReadString();
    out.ullSellerId = in.ReadINT_64();
    out.cUnused = static_cast<signed char>(in.ReadINT8());
    out.strStallName = in.ReadString();
    // The count is signed: zero or a negative number skips the loop and leaves a stall without
    // goods, which is still a complete read.
    const short n = in.ReadINT16();
    out.vecGoods.clear();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        std::unique_ptr<SStallsGoodsInfo> goods(new SStallsGoodsInfo());
        if (!ResGoodsInfo(*goods, in)) return false;
        out.vecGoods.push_back(std::move(goods));
    }
    if (in.Failed()) return false;
    NameUnnamed(out.strStallName, out.strSellerName);
    return true;
}

// Reads one log entry, with the item last. nTime goes to localtime in GetLogString, so it is taken
// as seconds since 1970.
bool CStallLogic::ResSingleLogList(SStallsSingleLogInfo& out, CDataParse& in)
{
    out.nTime = in.ReadINT();
    out.cKind = static_cast<signed char>(in.ReadINT8());
    out.strOtherName = in.ReadString();
    out.ullOtherId = in.ReadINT_64();
    out.nCopper = in.ReadINT();
    out.nGold = in.ReadINT();
    bool whole = false;
    out.pItem.reset(ResGoodsItem(in, whole));
    return whole;
}

// Entries stay in payload order, which the log tab relies on: the first one read is shown at the
// top.
bool CStallLogic::ResLogList(SStallsLogInfo& out, CDataParse& in)
{
    const short n = in.ReadINT16();
    out.vecLogs.clear();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        std::unique_ptr<SStallsSingleLogInfo> entry(new SStallsSingleLogInfo());
        if (!ResSingleLogList(*entry, in)) return false;
        out.vecLogs.push_back(std::move(entry));
    }
    return !in.Failed();
}

// ---- requests ----

void CStallLogic::ReqStallsOpenUp(int start, int end)
{
    // The message id goes first, then the fields in the order of the message, here as in the other
    // requests. Changing the order of the pushes changes the message.
    CDataBuff b;
    b.PushInt(MsgId::kStallOpenUp);
    b.PushInt(start);
    b.PushInt(end);
    Send(b);
}

void CStallLogic::ReqStallsByPlayerId(unsigned long long playerId)
{
    // The answer comes back as a whole stall through _HandleStallGoodsInfo. To have it open the
    // window, the caller must also set m_nWaitStall and m_ullWaitPlayerId, as MessageProc does.
    CDataBuff b;
    b.PushInt(MsgId::kStallByPlayer);
    b.PushUInt64(playerId);
    Send(b);
}

void CStallLogic::ReqStallsSort(char kind, int start, int end)
{
    CDataBuff b;
    b.PushInt(MsgId::kStallSort);
    b.PushChar(kind);
    b.PushInt(start);
    b.PushInt(end);
    Send(b);
}

void CStallLogic::ReqStallsSearch(const std::string& itemName, const std::string& sellerName, char kind)
{
    CDataBuff b;
    b.PushInt(MsgId::kStallSearch);
    b.PushString(itemName);
    b.PushString(sellerName);
    b.PushChar(kind);
    Send(b);
}

void CStallLogic::ReqStallsOffShelf(unsigned long long key, int count)
{
    CDataBuff b;
    b.PushInt(MsgId::kStallTakeOff);
    b.PushUInt64(key);
    b.PushInt(count);
    Send(b);
}

void CStallLogic::ReqStallsNameChange(const std::string& name)
{
    CDataBuff b;
    b.PushInt(MsgId::kStallRename);
    b.PushString(name);
    Send(b);
}

// Here the key comes after the prices, while ReqStallsProductWasAdded puts it before them.
void CStallLogic::ReqStallsBuy(unsigned long long sellerId, int copper, int gold, unsigned long long key)
{
    CDataBuff b;
    b.PushInt(MsgId::kStallBuy);
    b.PushUInt64(sellerId);
    b.PushInt(copper);
    b.PushInt(gold);
    b.PushUInt64(key);
    Send(b);
}

// Four ints follow the key, so swapped arguments still compile; only the order keeps copper, gold,
// count and goodsCount apart.
void CStallLogic::ReqStallsProductWasAdded(unsigned long long key, int copper, int gold, int count, int goodsCount)
{
    CDataBuff b;
    b.PushInt(MsgId::kStallPutOn);
    b.PushUInt64(key);
    b.PushInt(copper);
    b.PushInt(gold);
    b.PushInt(count);
    b.PushInt(goodsCount);
    Send(b);
}

void CStallLogic::ReqStallsLog()
{
    CDataBuff b;
    b.PushInt(MsgId::kStallLogRequest);
    Send(b);
}

// ---- messages ----

bool CStallLogic::OnOpenUI()
{
    // The main form doubles as the open flag, so a second call changes nothing and sends no
    // request. That lets MessageProc and _HandleStallGoodsInfo call this whenever they need the
    // window.
    if (m_pMainForm) return true;
    if (!OpenStallMainUI()) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_Init open main ui fail");
        // Clears whatever was built before the failure. A main form left set would make the next
        // call report an open window.
        OnCloseUI();
        return false;
    }
    if (!CreateSearchForm()) {
        Sarnik::CLog::Log(kLog, "CStallLogic::Init 创建搜索列表失败");
        OnCloseUI();
        return false;
    }
    // The container is used without a test, so OpenStallMainUI must have set it whenever it
    // returns true.
    m_pContainerForm->addChild(m_pSearchForm.get());
    m_strCurLable = "currency_btn501";
    ReqStallsOpenUp(0, 6);
    return true;
}

// Takes down the window and resets its state. It also runs after a failed opening and from the
// destructor, when some forms may not exist, so each form is tested before it is removed from its
// parent.
void CStallLogic::OnCloseUI()
{
    m_main.Close();
    m_pMainForm = nullptr;
    m_pContainerForm = nullptr;
    m_pStallsNumTxt = nullptr;
    m_pLableGroup = nullptr;
    if (m_pSearchForm) m_pSearchForm->removeFromParent();
    m_pSearchForm = nullptr;
    for (auto& row : m_pStallItem) row = nullptr;
    m_pItemNameEdit = nullptr;
    m_pSellerNameEdit = nullptr;
    m_pResultArea = nullptr;
    m_pPageTxt = nullptr;
    m_pPageUpBtn = nullptr;
    m_pPageDownBtn = nullptr;
    if (m_pMyStallForm) m_pMyStallForm->removeFromParent();
    m_pMyStallForm = nullptr;
    m_pMyStallNameEdit = nullptr;
    m_pMyStallContainer = nullptr;
    if (m_pOtherStallForm) m_pOtherStallForm->removeFromParent();
    m_pOtherStallForm = nullptr;
    m_pOtherStallNameTxt = nullptr;
    m_pOtherSellerNameTxt = nullptr;
    m_pOtherStallContainer = nullptr;
    if (m_pStallGoodsForm) m_pStallGoodsForm->removeFromParent();
    m_pStallGoodsForm = nullptr;
    for (int i = 0; i < 12; ++i) {
        m_pGoodsIconBox[i] = nullptr;
        m_pGoodsItemForm[i] = nullptr;
    }
    if (m_pStallsLogForm) m_pStallsLogForm->removeFromParent();
    m_pStallsLogForm = nullptr;
    m_pSelectEffect = nullptr;
    m_pSortMark = nullptr;
    m_dialogs.CloseAll();
    SendMsg(MsgId::kBagWinStallOff, nullptr, 0);
    m_strCurLable.clear();
    // Ends any wait for a stall: one that arrives later is stored but no longer opens the window.
    // m_ullWaitPlayerId may keep its value, as it is only compared together with this flag.
    m_nWaitStall = 0;
    m_nSelectIndex = -1;
    m_nStallIndex = 0;
    m_nLittle = 0;
    m_bItemEditEmpty = true;
    m_bSellerEditEmpty = true;
}

void CStallLogic::OnUpdate(float dt) { m_dialogs.OnUpdate(dt); }

// A result of 1 keeps the old name; any other value stores the new one in the own stall's record.
void CStallLogic::_ApplyStallName(const std::string& name, int result)
{
    if (result != 1) GetStallsInfo(0)->strStallName = name;
}

// Takes in a whole stall, as the own one or the other player's, and shows it where needed. It
// parses the payload from its start with its own reader; a null payload counts as empty, fails to
// parse and is dropped.
void CStallLogic::_HandleStallGoodsInfo(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0, true);
    std::unique_ptr<SStallsInfo> stall(new SStallsInfo());
    if (!ResStallsInfo(*stall, in)) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ResStallsInfo stall cut short (%u bytes), dropped", length);
        return;
    }
    const unsigned long long seller = stall->ullSellerId;
    const bool own = seller == HeroId() && seller != 0;
    // A reference to the member itself, so the move below replaces the record held by the class.
    std::unique_ptr<SStallsInfo>& record = own ? m_pMyStallInfo : m_pOtherStallInfo;
    // Must come before the move, which destroys the old record and its items; the grid would
    // otherwise keep pointers to them.
    _ForgetGridItemsOf(record.get());
    record = std::move(stall);
    if (own)
        m_dialogs.OnOwnStall(*m_pMyStallInfo);
    // This is the stall asked for by kStallView. The wait is cleared at once, so the same stall
    // arriving again only refreshes the form.
    if (m_nWaitStall == 1 && seller == m_ullWaitPlayerId) {
        m_nWaitStall = 0;
        m_ullWaitPlayerId = 0;
        CWidgetForm* view = GetOtherStallForm();
        if (OnOpenUI() && m_pLableGroup && view && m_pContainerForm) {
            m_pLableGroup->SetSelectedButton(0);
            // OnOpenUI puts the search form into this container, so it is hidden to let the other
            // player's stall take its place.
            if (m_pSearchForm) m_pSearchForm->setVisible(false);
            // The form may still be in the container from an earlier visit, so it is added only
            // when it has no parent.
            if (!view->getParent()) m_pContainerForm->addChild(view);
            view->setVisible(true);
            UnSelect();
        }
    }
    // Redraws only if the tab on screen shows this kind of stall. An own stall arriving under
    // currency_btn501 is stored, and the goods form is left alone.
    if (IsOpen() && ((m_strCurLable == "currency_btn502" && own) || (m_strCurLable == "currency_btn501" && !own)))
        UpdateStallGoodsForm();
}

// Handles one message by id. It returns 1 in every case, also for a payload that is too short,
// which is logged and dropped with the old data left in place.
int CStallLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0, true);
    switch (id) {
    case MsgId::kBagWinStallOpen:
        OnOpenUI();
        return 1;
    case MsgId::kStallCloseUI:
        OnCloseUI();
        return 1;
    case MsgId::kStallView: {
        const unsigned long long player = in.ReadINT_64();
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "10032 short (%u bytes), dropped", length);
            return 1;
        }
        // The own stall needs no request by player id: the window opens on the second tab instead.
        if (player == HeroId() && player != 0) {
            if (OnOpenUI() && m_pLableGroup) m_pLableGroup->SetSelectedButton(1);
            return 1;
        }
        ReqStallsByPlayerId(player);
        // The flag and the id work as a pair. _HandleStallGoodsInfo opens the window only for a
        // stall whose seller matches, so another stall arriving first does not end the wait.
        m_nWaitStall = 1;
        m_ullWaitPlayerId = player;
        return 1;
    }
    case MsgId::kStallList:
    case MsgId::kStallListSorted:
    case MsgId::kStallListSearched: {
        std::unique_ptr<SStallsBriefList> list(new SStallsBriefList());
        if (!ResStallsBriefList(*list, in)) {
            Sarnik::CLog::Log(kLog, "CStallLogic::ResStallsBriefList %u cut short (%u bytes), dropped", id, length);
            return 1;
        }
        // The list is stored even with the window closed; only the drawing below depends on
        // IsOpen.
        m_pBriefList = std::move(list);
        m_nLittle = 0;
        if (IsOpen()) {
            UpdateBriefTotalNum();
            UpdateBriefList(0);
        }
        // A list answers any pending step; the awaited stall no longer opens the window.
        CheckStallGoodsUpdate();
        return 1;
    }
    case MsgId::kStallWhole:
    case MsgId::kStallWhole4:
    case MsgId::kStallWhole5:
    case MsgId::kStallWhole6:
    case MsgId::kStallWhole7:
        _HandleStallGoodsInfo(payload, length);
        return 1;
    case MsgId::kStallLog: {
        std::unique_ptr<SStallsLogInfo> log(new SStallsLogInfo());
        if (!ResLogList(*log, in)) {
            Sarnik::CLog::Log(kLog, "CStallLogic::ResLogList cut short (%u bytes), dropped", length);
            return 1;
        }
        // The new log has to be in place first, because UpdateLogForm reads it from the member.
        m_pStallLogList = std::move(log);
        if (IsOpen()) UpdateLogForm();
        return 1;
    }
    case MsgId::kStallNameFor:
    case MsgId::kStallName: {
        unsigned long long player = 0;
        // Only kStallNameFor starts with a player id; from the name on, both messages have the
        // same fields.
        if (id == MsgId::kStallNameFor) player = in.ReadINT_64();
        const std::string name = in.ReadString();
        const int result = static_cast<signed char>(in.ReadINT8());
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "%u short (%u bytes), dropped", id, length);
            return 1;
        }
        // A name message for the awaited player ends the wait, so a stall of theirs that comes
        // later does not open the window.
        if (id == MsgId::kStallNameFor && player == m_ullWaitPlayerId && m_nWaitStall == 1) {
            m_nWaitStall = 0;
            m_ullWaitPlayerId = 0;
        }
        _ApplyStallName(name, result);
        return 1;
    }
    default:
        // 10034, 10035, 10041, 10042: the dialogs. Only the put-on-shelf dialog reads the own
        // stall; closing a dialog must not make an empty one, or the own tab never asks for it.
        if (!m_dialogs.MessageProc(id, payload, length,
                                   id == MsgId::kBagWinStallOffer ? GetStallsInfo(0) : m_pMyStallInfo.get()))
            PanelJournal("CStallLogic::MessageProc");
        return 1;
    }
}

} // namespace Dax

/*
 * Fetches the shop catalogue from the game server, keeps it page by page and turns purchases into
 * requests. Requests go out at construction, and the answers come in through MessageProc, which
 * hands each payload to a parser. A parser builds its list aside and swaps it in only when the
 * whole payload could be read, so a bad message leaves the old goods standing. The change is then
 * announced without data, and receivers read the lists again. Pointers to entries lead into the
 * stored vectors and go stale at the next swap.
 */
#include "Logic/Shop/Shop.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

const int kRefusedText = 100920001;
// The place a misused catalogue reports in the "Assert error" box.
const char* const kSingletonFile = "Classes/Logic/Shop/Shop";

// The kind travels as an int, page and refresh as one byte each. Refresh is 1 only for a shop just
// opened; the requests from Init send 0.
void SendCatalogueRequest(int kind, int page, int refresh) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kShopCatalogueRequest));
    request.PushInt(kind);
    request.PushChar(static_cast<char>(page));
    request.PushChar(static_cast<char>(refresh));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void SendIdOnly(unsigned int id) {
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace

// Nothing in the payload names a field, so the order of reads is the format. Eleven ints and three
// single bytes make 47 bytes, which leaves 8 of the 55-byte minimum for the two strings.
void ReadShopItemInfo(CDataParse& in, ShopItemInfo& out) {
    out.nGoodsId = in.ReadINT();
    out.nItemId = in.ReadINT();
    out.nSortKey = in.ReadINT();
    out.cCurrency = in.ReadUINT8();
    out.nMoneyPrice = in.ReadINT();
    out.nGoldPrice = in.ReadINT();
    out.nBindGoldPrice = in.ReadINT();
    out.nFullMoneyPrice = in.ReadINT();
    out.nFullGoldPrice = in.ReadINT();
    out.nFullBindGoldPrice = in.ReadINT();
    out.cBadge = in.ReadUINT8();
    out.nSpare = in.ReadINT();
    out.strFirstText = in.ReadString();
    out.strSecondText = in.ReadString();
    out.nSpare2 = in.ReadINT();
    out.cSpareFlag = in.ReadUINT8();
}

CShop::CShop() : CSingleton(kSingletonFile, "CShop", 34) { Init(); }

CShop::~CShop() {
    if (GetInstance() && !IsRegistered()) AssertError(kSingletonFile, "~CShop", 103);
}

bool CShop::Init() {
    // Only requests go out here: a page stays empty until its 105105 has been processed.
    for (int page = 1; page <= kNpcPages; ++page) SendCatalogueRequest(kNpcShop, page, 0);
    for (int page = 1; page <= kMallPages; ++page) SendCatalogueRequest(kGoldMall, page, 0);
    SendIdOnly(MsgId::kShopRebuyListRequest);
    return true;
}

// The range test comes before the index, as pages count from 1: page 4 of the NPC shop is
// m_npcPages[3], page 4 of the mall is null. Other kinds share one list, so the goods of the next
// such shop replace those of the last.
ShopItemList* CShop::_List(int kind, int page) {
    if (kind == kNpcShop) return page >= 1 && page <= kNpcPages ? &m_npcPages[page - 1] : nullptr;
    if (kind == kGoldMall) return page >= 1 && page <= kMallPages ? &m_mallPages[page - 1] : nullptr;
    return &m_ownShop;
}

// The cast lets reading and writing share one page rule; nothing is changed, and the result is
// const again.
const ShopItemList* CShop::GetShopData(int kind, int page) const {
    return const_cast<CShop*>(this)->_List(kind, page);
}

// Goods are stored in the order given: only _ProcShopItemList sorts mall pages.
void CShop::SetShopData(int kind, int page, ShopItemList goods) {
    if (ShopItemList* list = _List(kind, page)) *list = std::move(goods);
}

bool CShop::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // With no payload the parsers see zero bytes, whatever length was passed.
    if (!payload) length = 0;
    switch (id) {
    case MsgId::kShopGoodsPage:
        _ProcShopItemList(payload, length);
        break;
    case MsgId::kShopRebuyList:
        _ProcRebuyItemInfos(payload, length);
        break;
    case MsgId::kShopRebuyDrop:
        _DeleteRebuyItem(payload, length);
        break;
    case MsgId::kShopRebuyAskAgain:
        SendIdOnly(MsgId::kShopRebuyListRequest);
        break;
    case MsgId::kShopRefused: {
        CReportMessageEvent event;
        event.nType = 2;
        event.strText = UIText(kRefusedText);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
        break;
    }
    case MsgId::kNpcShopOpen:
        _OnShopOpened(payload, length);
        break;
    default:
        break;
    }
    return false;
}

void CShop::_ProcShopItemList(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    const int page = in.ReadUINT8();
    const short n = in.ReadINT16();
    ShopItemList goods;
    // Each entry takes at least 55 bytes: a count beyond the bytes left is a garbled one.
    if (!in.Failed() && n > 0 && static_cast<unsigned int>(n) * 55u <= length - in.GetLength()) {
        // Memory is taken only after the count has passed the byte test: 3 entries need at least
        // 165 bytes left.
        goods.resize(static_cast<size_t>(n));
        for (ShopItemInfo& entry : goods) ReadShopItemInfo(in, entry);
    }
    // An empty list with a positive count means the byte test refused it. A count of zero or less
    // is accepted and empties the page.
    if (in.Failed() || (n > 0 && goods.empty())) {
        Sarnik::CLog::Log("CShop.log", "105105 of %u bytes cut short or garbled: dropped", length);
        return;
    }
    ShopItemList* list = _List(kind, page);
    if (!list) {
        Sarnik::CLog::Log("CShop.log", "105105 for shop %d page %d: no such page", kind, page);
        return;
    }
    // Sorted before it is stored, so readers never meet an unsorted page. Entries with equal keys
    // come in no fixed order.
    if (kind == kGoldMall) std::sort(goods.begin(), goods.end(), CShopItemInfoComp());
    // Stored before the announcement, so a receiver reading the page then finds the new goods.
    list->swap(goods);
    ::SendMsg(MsgId::kShopCatalogueChanged, nullptr, 0);
}

void CShop::_ProcRebuyItemInfos(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const short n = in.ReadINT16();
    std::vector<ItemInfo> items;
    bool whole = !in.Failed();
    // An item record takes at least 35 bytes.
    if (whole && n > 0 && static_cast<unsigned int>(n) * 35u > length - in.GetLength()) whole = false;
    // The loop stops at the first record that can't be read; the partial list is then dropped as a
    // whole. A count of zero or less skips the loop and clears the rebuy list.
    for (short i = 0; whole && i < n; ++i) {
        ItemInfo item;
        whole = ReadItemInfo(in, item);
        // The parameter text is not kept.
        item.strText.clear();
        items.push_back(std::move(item));
    }
    if (!whole || in.Failed()) {
        Sarnik::CLog::Log("CShop.log", "105104 of %u bytes cut short or garbled: dropped", length);
        return;
    }
    m_rebuy.swap(items);
    ::SendMsg(MsgId::kShopRebuyChanged, nullptr, 0);
}

void CShop::_DeleteRebuyItem(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned long long instance = in.ReadINT_64();
    if (in.Failed()) {
        Sarnik::CLog::Log("CShop.log", "105103 of %u bytes cut short: dropped", length);
        return;
    }
    auto it = std::find_if(m_rebuy.begin(), m_rebuy.end(),
                           [instance](const ItemInfo& item) { return item.llInstanceId == instance; });
    // An instance not in the list changes nothing, but the announcement still goes out.
    if (it != m_rebuy.end()) m_rebuy.erase(it);
    ::SendMsg(MsgId::kShopRebuyChanged, nullptr, 0);
}

void CShop::_OnShopOpened(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    // Read only to reach the model behind it.
    in.ReadINT();  // the NPC's template
    const int model = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log("CShop.log", "167 of %u bytes cut short: dropped", length);
        return;
    }
    // Model 0 is the general shop, whose four pages Init has already requested. Another model has
    // a single list, asked for as page 1.
    if (model != 0) SendCatalogueRequest(model, 1, 1);
}

// Checks neither count nor funds; BuyFromGoldMall compares the gold before it calls this.
void SendShopPurchase(int seller, const ShopItemInfo& entry, int count, int currency) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kShopBuyRequest));
    request.PushInt(seller);
    request.PushInt(entry.nGoodsId);
    request.PushInt(count);
    request.PushInt(currency);
    request.PushInt(entry.nItemId);
    for (int v : {entry.nMoneyPrice, entry.nGoldPrice, entry.nBindGoldPrice, entry.nFullMoneyPrice,
                  entry.nFullGoldPrice, entry.nFullBindGoldPrice})
        request.PushInt(v);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

bool BuyFromGoldMall(int itemId, int count) {
    const int kPage = 2;
    CShop* shop = CShop::GetInstance();
    const ShopItemList* goods = shop ? shop->GetShopData(CShop::kGoldMall, kPage) : nullptr;
    if (!goods) return false;
    const ShopItemInfo* entry = nullptr;
    // There is no break, so the last match wins; on a page sorted by its arrival that is the one
    // with the smallest sort key.
    for (const ShopItemInfo& e : *goods)
        if (e.nItemId == itemId) entry = &e;
    if (!entry) return false;
    CBackPackage* bag = CBackPackage::GetInstance();
    // Without a bag the hero counts as having no gold, so anything with a price ends in the
    // shortfall tip.
    const long long gold = bag ? bag->GetGold() : 0;
    // In 64 bits: a price times a count passes the ends of int.
    const long long cost = static_cast<long long>(entry->nGoldPrice) * count;
    // Gold equal to the cost is enough. At a price of 300, ten pieces cost 3000; with 2500 gold
    // the tip reports 500.
    if (gold >= cost) {
        SendShopPurchase(CShop::kGoldMall, *entry, count, CShop::kGoldCurrency);
        return true;
    }
    const long long shortfall = cost - gold;
    CDataBuff payload;
    // The message carries an int, while the shortfall may be larger than one holds.
    payload.PushInt(ClampToInt(shortfall));
    ::SendMsg(MsgId::kGoldShortTip, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    return false;
}

}  // namespace Dax

#include "Logic/Shop/Shop.h"

#include <climits>

#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

CShop::CShop() {}

CShop::~CShop() {}

void CShop::Init() { ++m_nInits; }

bool CShop::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

const ShopItemList* CShop::GetShopData(int kind, int page) const {
    auto it = m_pages.find(std::make_pair(kind, page));
    return it == m_pages.end() ? nullptr : &it->second;
}

void CShop::SetShopData(int kind, int page, ShopItemList goods) { m_pages[std::make_pair(kind, page)] = std::move(goods); }

bool BuyFromGoldMall(int itemId, int count) {
    const int kMall = 2, kPage = 2;
    CShop* shop = CShop::GetInstance();
    const ShopItemList* goods = shop ? shop->GetShopData(kMall, kPage) : nullptr;
    if (!goods) return false;
    const ShopItemInfo* entry = nullptr;
    for (const ShopItemInfo& e : *goods)
        if (e.nItemId == itemId) entry = &e;
    if (!entry) return false;
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long gold = bag ? bag->GetGold() : 0;
    // In 64 bits: a price times a count passes the ends of int.
    const long long cost = static_cast<long long>(entry->nPrice) * count;
    if (gold >= cost) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kShopBuyRequest));
        request.PushInt(kMall);
        request.PushInt(entry->nEntryId);
        request.PushInt(count);
        request.PushInt(kMall);
        request.PushInt(entry->nItemId);
        for (int v : {entry->nValue5, entry->nPrice, entry->nValue7, entry->nValue8, entry->nValue9, entry->nValue10})
            request.PushInt(v);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        return true;
    }
    const long long shortfall = cost - gold;
    CDataBuff payload;
    payload.PushInt(static_cast<int>(shortfall > INT_MAX ? INT_MAX : shortfall));
    ::SendMsg(MsgId::kGoldShortTip, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    return false;
}

}  // namespace Dax

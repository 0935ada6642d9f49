#pragma once
// The client's copy of what the game server sells: the four pages of the general NPC
// shop, the goods of the NPC's own shop opened last, the three gold-mall pages and the
// items the hero sold and may buy back. Kept in step with module 105; every change is
// announced by client message 206 (a goods page) or 202 (the rebuy list).

#include <string>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// One catalogue entry, fields in wire order.
struct ShopItemInfo {
    int nGoodsId = 0;             // the id purchase requests name it by
    int nItemId = 0;              // item template
    int nSortKey = 0;             // gold-mall order: larger first
    unsigned char cCurrency = 0;  // echoed in purchase requests
    int nMoneyPrice = 0;
    int nGoldPrice = 0;
    int nBindGoldPrice = 0;
    int nFullMoneyPrice = 0;      // the prices before discount
    int nFullGoldPrice = 0;
    int nFullBindGoldPrice = 0;
    unsigned char cBadge = 0;     // 1 hot sale, 2 discount, 3 both
    int nSpare = 0;               // kept, not read
    std::string strFirstText;     // kept, not read
    std::string strSecondText;    // kept, not read
    int nSpare2 = 0;              // kept, not read
    unsigned char cSpareFlag = 0; // kept, not read
};
typedef std::vector<ShopItemInfo> ShopItemList;

// Reads one entry; the caller checks the reader's Failed() once after its reads.
void ReadShopItemInfo(CDataParse& in, ShopItemInfo& out);

// Larger sort key first.
struct CShopItemInfoComp {
    bool operator()(const ShopItemInfo& a, const ShopItemInfo& b) const { return a.nSortKey > b.nSortKey; }
};

class CShop : public CSingleton<CShop> {
public:
    static const int kNpcShop = 0;
    static const int kGoldMall = 2;
    static const int kGoldCurrency = 2;  // the currency field of 105201: paid in gold
    static const int kNpcPages = 4;
    static const int kMallPages = 3;

    // Asks for the whole catalogue at once (Init).
    CShop();
    ~CShop();

    // 105101-105106 and client 167; other ids are ignored. Always false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Asks for NPC pages 1-4, mall pages 1-3 and the rebuy list: eight requests.
    bool Init();

    // NPC shop (type 0) pages 1-4 and mall (type 2) pages 1-3; any other type gives the
    // own-shop list whatever the page. Null for a page the catalogue has not.
    const ShopItemList* GetShopData(int kind, int page) const;
    const std::vector<ItemInfo>& GetRebuyShopData() const { return m_rebuy; }
    // Keeps a page's goods in place of those it had (what 105105 does, without the
    // announcement); ignored for a page the catalogue has not.
    void SetShopData(int kind, int page, ShopItemList goods);

private:
    CShop(const CShop&) = delete;
    CShop& operator=(const CShop&) = delete;

    ShopItemList* _List(int kind, int page);
    void _ProcShopItemList(const void* payload, unsigned int length);
    void _ProcRebuyItemInfos(const void* payload, unsigned int length);
    void _DeleteRebuyItem(const void* payload, unsigned int length);
    void _OnShopOpened(const void* payload, unsigned int length);

    ShopItemList m_npcPages[kNpcPages];
    ShopItemList m_ownShop;
    ShopItemList m_mallPages[kMallPages];
    std::vector<ItemInfo> m_rebuy;
};

// The 105201 of a purchase, the entry's fields 5-10 carried back unchanged.
void SendShopPurchase(int seller, const ShopItemInfo& entry, int count, int currency);

// A missing material bought from the gold mall's second page (its last entry of the item):
// 105201 when the bag's gold covers count times the price, otherwise client 320 with the
// shortfall. True when the request went out; false also without the page or the entry.
bool BuyFromGoldMall(int itemId, int count);

}  // namespace Dax

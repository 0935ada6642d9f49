#pragma once
// The shop catalogue. What stands here so far: Init, which the hero's level
// change runs at every fifth level so that the level-bound goods are offered
// again, and the goods pages the server sent, by shop kind and page, which the
// quick purchases of materials read (kind 2 page 2 is a gold-mall page).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

// One goods entry, fields in the order of the server's goods list.
struct ShopItemInfo {
    int nEntryId = 0;   // 1: sent back when buying
    int nItemId = 0;    // 2: item template
    int nValue3 = 0;
    unsigned char cFlag4 = 0;
    int nValue5 = 0;
    int nPrice = 0;     // 6: unit price in gold
    int nValue7 = 0, nValue8 = 0, nValue9 = 0, nValue10 = 0;
    unsigned char cFlag11 = 0;
    int nValue12 = 0;
    std::string strText13, strText14;
    int nValue15 = 0;
    unsigned char cFlag16 = 0;
};
typedef std::vector<ShopItemInfo> ShopItemList;

class CShop : public CSingleton<CShop> {
public:
    CShop();
    ~CShop();

    // 105101-105106, 136104; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Rebuilds the catalogue for the hero's level.
    void Init();
    int GetInitCount() const { return m_nInits; }

    // The goods of a page as the server sent them, or null before it arrived.
    const ShopItemList* GetShopData(int kind, int page) const;
    // Keeps a page's goods in place of those it had.
    void SetShopData(int kind, int page, ShopItemList goods);

private:
    CShop(const CShop&) = delete;
    CShop& operator=(const CShop&) = delete;

    int m_nInits = 0;
    std::map<std::pair<int, int>, ShopItemList> m_pages;
};

// A missing material bought from the gold mall's second page (its last entry of the item):
// 105201 when the bag's gold covers count times the price, otherwise client 320 with the
// shortfall. True when the request went out; false also without the page or the entry.
bool BuyFromGoldMall(int itemId, int count);

}  // namespace Dax

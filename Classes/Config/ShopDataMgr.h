#pragma once
// The shop table "res/d_shop.res", one record per row in file order.

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

struct ShopData {
    int nItemId = 0;             // 1
    int nShopId = 0;             // 2
    int nKept3 = 0;
    std::string strShopName;     // 4: caption of the shop's tab
    int nKept5 = 0;
    std::string strKept6;
    int nKept7 = 0, nKept8 = 0, nKept9 = 0;
    std::string strKept10, strKept11;
    int nKept12to20[9] = {};
    std::string strItemText;     // 21: "type;description"
    int nKept22 = 0;
    std::string strKept23;
    int nKept24 = 0, nKept25 = 0, nKept26 = 0;
    std::string strKept27;
    int nKept28 = 0;
    std::string strKept29, strKept30, strKept31;
    int nKept32 = 0;

    // Splits an item text as the VIP shop shows it: the type is the text before the first
    // ";", the description the text after it up to the first line break; when there is no
    // description the type is shown in its place.
    static void SplitItemText(const std::string& text, std::string& type, std::string& description);
};

class CShopDataMgr : public CTableSingleton<CShopDataMgr> {
public:
    CShopDataMgr();
    ~CShopDataMgr();

    int Init();
    ShopData* GetShopData(int shopId) const;
    ShopData* GetItemData(int itemId) const;

private:
    std::vector<std::unique_ptr<ShopData>> m_vecData;
};

}  // namespace Dax

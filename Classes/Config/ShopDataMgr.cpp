/*
 * Loads the shop table into a vector in file order and finds rows by shop id or item id with a
 * linear scan. The records own their texts, and SplitItemText cuts the item text into type and
 * description when asked, not during loading.
 */
#include "Config/ShopDataMgr.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

// "Gem;Adds 5" followed by a line break and more text gives type "Gem" and description "Adds 5".
// Without a ";" both outputs are the whole text; with a leading ";" both are empty.
void ShopData::SplitItemText(const std::string& text, std::string& type, std::string& description) {
    const std::string::size_type semi = text.find(';');
    type = text.substr(0, semi);
    // Set first as the fallback, so the early return and an empty rest, as in "Gem;", both leave
    // the type here.
    description = type;
    // A description needs a type before the ";" and at least one character after it.
    if (semi == std::string::npos || semi == 0) return;
    const std::string::size_type from = semi + 1;
    const std::string::size_type lineEnd = text.find('\n', from);
    const std::string rest = text.substr(from, lineEnd == std::string::npos ? std::string::npos : lineEnd - from);
    if (!rest.empty()) description = rest;
}

CShopDataMgr::CShopDataMgr() : CSingleton("Classes/Config/ShopDataMgr", "CShopDataMgr", 14) { Init(); }

CShopDataMgr::~CShopDataMgr() {
    m_vecData.clear();
    // Tested before ClearInstance, so the check sees the registration as the destructor found it.
    if (!IsRegistered()) ReportSingletonMisuse("Classes/Config/ShopDataMgr", "~CShopDataMgr", 30);
    ClearInstance();
}

int CShopDataMgr::Init() {
    static const std::string kinds = ColumnKinds(33, {4, 6, 10, 11, 21, 23, 27, 29, 30, 31, 33});
    return LoadTableRows<ShopData>(
        STableFile("d_shop.res"),
        [](CDataParse& in, ShopData& d) {
            CTableRow r;
            r.Read(in, kinds);
            d.nItemId = r.I(1);
            d.nShopId = r.I(2);
            d.nKept3 = r.I(3);
            d.strShopName = r.S(4);
            d.nKept5 = r.I(5);
            d.strKept6 = r.S(6);
            d.nKept7 = r.I(7);
            d.nKept8 = r.I(8);
            d.nKept9 = r.I(9);
            d.strKept10 = r.S(10);
            d.strKept11 = r.S(11);
            for (int i = 0; i < 9; ++i) d.nKept12to20[i] = r.I(12 + i);
            d.strItemText = r.S(21);
            d.nKept22 = r.I(22);
            d.strKept23 = r.S(23);
            d.nKept24 = r.I(24);
            d.nKept25 = r.I(25);
            d.nKept26 = r.I(26);
            d.strKept27 = r.S(27);
            d.nKept28 = r.I(28);
            d.strKept29 = r.S(29);
            d.strKept30 = r.S(30);
            d.strKept31 = r.S(31);
            d.nKept32 = r.I(32);
        },
        [this](std::unique_ptr<ShopData> d) { m_vecData.push_back(std::move(d)); });
}

// Several rows can share a shop id; the first in file order wins. The vector owns the record, so
// the pointer must not be deleted or used after the manager is gone.
ShopData* CShopDataMgr::GetShopData(int shopId) const {
    for (const auto& d : m_vecData)
        if (d->nShopId == shopId) return d.get();
    return nullptr;
}

ShopData* CShopDataMgr::GetItemData(int itemId) const {
    for (const auto& d : m_vecData)
        if (d->nItemId == itemId) return d.get();
    return nullptr;
}

}  // namespace Dax

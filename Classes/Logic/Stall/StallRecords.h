#pragma once
// The stall market as the client keeps it: one page of the stall list, whole stalls
// (the hero's own and the one being viewed) and the stall log. Each list owns its
// entries and each entry its item.

#include <memory>
#include <string>
#include <vector>

namespace Dax {

class CItem;

struct SStallsBriefInfo {
    std::string strSellerName;
    unsigned long long ullSellerId = 0;
    unsigned short usSellerLevel = 0;
    int nUnused1 = 0;
    signed char cUnused2 = 0;
    std::string strStallName;
    int nCopper = 0;
    int nGold = 0;
    unsigned char ucGoodsCount = 0;
};

struct SStallsBriefList {
    int nStart = 0;
    int nEnd = 0;
    short sTotal = 0;
    signed char cKind = 0;  // 0-2 paged by the server, 3 and 5 whole
    std::vector<std::unique_ptr<SStallsBriefInfo> > vecEntries;
};

struct SStallsGoodsInfo {
    SStallsGoodsInfo();
    ~SStallsGoodsInfo();
    int nCopperPrice = 0;
    int nGoldPrice = 0;
    std::unique_ptr<CItem> pItem;  // null when the client could not build it
};

struct SStallsInfo {
    std::string strSellerName;
    unsigned long long ullSellerId = 0;
    signed char cUnused = 0;
    std::string strStallName;
    std::vector<std::unique_ptr<SStallsGoodsInfo> > vecGoods;
};

struct SStallsSingleLogInfo {
    SStallsSingleLogInfo();
    ~SStallsSingleLogInfo();
    int nTime = 0;  // seconds since 1970
    signed char cKind = 0;
    std::string strOtherName;
    unsigned long long ullOtherId = 0;
    int nCopper = 0;
    int nGold = 0;
    std::unique_ptr<CItem> pItem;
};

struct SStallsLogInfo {
    std::vector<std::unique_ptr<SStallsSingleLogInfo> > vecLogs;
};

// The goods key of an offer: the item's instance id, or for copper (-1) and gold (-2)
// the template id sign-extended.
unsigned long long GoodsKey(const CItem& item);

}  // namespace Dax

#pragma once
// Level-up steps shared by the growth features ("res/d_common_levelup.res"), by id;
// the first row of an id wins. ParseNeedItems turns a step's item list into conditions.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct SLevelUpData {
    int nId = 0;             // 1
    int nKept2 = 0;
    std::string strItems;    // 3: JSON [[item id, count], ...]
    int nMoney = 0;          // 4
    int nKept5 = 0, nKept6 = 0, nKept7 = 0, nKept8 = 0, nKept9 = 0;
    int nBlessMax = 0;       // 10
    int nKept11 = 0, nKept12 = 0, nKept13 = 0, nKept14 = 0;
};

struct SItemCond {
    int nItemId = 0;
    int nNeedNum = 0;
    int nHaveNum = 0;  // unexpired items of the id held when the conditions were built
};

class CCommonLevelUpDataMgr : public CSingleton<CCommonLevelUpDataMgr> {
public:
    CCommonLevelUpDataMgr();
    virtual ~CCommonLevelUpDataMgr();

    int InitData();
    void ClearData();
    SLevelUpData* GetLevelUpDataByID(int id) const;

    void ParseNeedItems(std::string items, std::vector<SItemCond>& out);

    // The bag's count of unexpired items of an id; without a source every count is 0.
    static void SetHeldCountSource(std::function<int(int itemId)> source);

private:
    std::list<std::unique_ptr<SLevelUpData>> m_listData;
};

}  // namespace Dax

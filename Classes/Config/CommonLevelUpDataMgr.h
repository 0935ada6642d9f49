#pragma once
// Level-up steps shared by the growth features ("res/d_common_levelup.res"), by id;
// the first row of an id wins. ParseNeedItems turns a step's item list into conditions;
// NeedListOf gives the list a step was loaded with, read once, for the checks that run
// on every turn of the to-do list.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// One [item id, count] entry of an item list: a JSON array of at least two values.
struct SNeedEntry {
    int nItemId = 0;   // 0 when the value is no integer
    int nNeedNum = 0;  // likewise
    bool bNumbers = false;  // both values are integers
};

// An item list as its JSON reads.
struct SNeedList {
    bool bArray = false;      // the text is a JSON array
    bool bMalformed = false;  // an element that is no array, or an entry that is not two integers
    std::vector<SNeedEntry> entries;  // in order; elements of fewer than two values are left out
};

struct SLevelUpData {
    int nId = 0;             // 1
    int nKept2 = 0;
    std::string strItems;    // 3: JSON [[item id, count], ...]
    int nMoney = 0;          // 4
    int nKept5 = 0, nKept6 = 0, nKept7 = 0, nKept8 = 0, nKept9 = 0;
    int nBlessMax = 0;       // 10
    int nKept11 = 0, nKept12 = 0, nKept13 = 0, nKept14 = 0;

    // strItems as read when the table loaded (NeedListOf reads it again once it changed).
    SNeedList needList;
    std::string needListText;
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
    // A step's item list without parsing it on each call: the list the table was loaded
    // with, read again only when strItems has changed since.
    static const SNeedList& NeedListOf(SLevelUpData& step);
    // The line ParseNeedItems reports for a text it cannot read whole; nothing for a good one.
    static void ReportBadNeedList(SLevelUpData& step);
    static void ParseNeedList(const std::string& text, SNeedList& out);

    // The bag's count of unexpired items of an id; without a source every count is 0.
    static void SetHeldCountSource(std::function<int(int itemId)> source);

private:
    std::list<std::unique_ptr<SLevelUpData>> m_listData;
};

}  // namespace Dax

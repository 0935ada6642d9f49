#pragma once
// The military-rank levels, "res/d_rank.res" (20 columns), keyed by level; the first
// row of a level wins.

#include <map>

#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct RankData {
    int nRankLevel = 0;  // 1
    int nNeedRank = 0;   // 4: the points needed to reach the level
    int nNeedLevel = 0;  // 6: the lowest hero level for it
    int nBonus[8] = {};  // 9-16, in column order
    CTableRow row;       // every column, as read
};

class CRankMgr : public CSingleton<CRankMgr> {
public:
    CRankMgr();
    virtual ~CRankMgr();

    // 1 when the file was read (also when it does not inflate), 0 when it is missing.
    int Init();
    RankData* GetRankData(int level) const;
    // Every level; the records stay the manager's.
    std::map<int, RankData*> GetAllData() const;
    void Destroy();

private:
    CRankMgr(const CRankMgr&) = delete;
    CRankMgr& operator=(const CRankMgr&) = delete;

    TableMap<int, RankData> m_records;
};

}  // namespace Dax

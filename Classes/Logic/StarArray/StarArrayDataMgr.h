#pragma once
// The star stones ("res/d_star_array_stone.res"): one row per stone item. What stands
// here so far: the rows a stone's use looks up; the star array records come with the
// star array feature.

#include "Config/TableFile.h"

namespace Dax {

// One stone row, twelve ints in file order.
struct SStarArrayStone {
    int d_id = 0;           // the stone's item template; the next level is d_id + 1
    int d_pos = 0;          // the grid it goes into, 1 to 6
    int d_level = 0;
    int d_value4 = 0;
    int d_combine_num = 0;  // stones one combine takes; 0 cannot be combined
    int d_value6 = 0;
    int d_attr[6] = {};
};

class CStarArrayDataMgr : public CTableSingleton<CStarArrayDataMgr> {
public:
    CStarArrayDataMgr();
    ~CStarArrayDataMgr();

    bool InitStoneData();
    // The first row of the stone item, or null.
    const SStarArrayStone* GetStoneInfo(int id) const;

private:
    CStarArrayDataMgr(const CStarArrayDataMgr&) = delete;
    CStarArrayDataMgr& operator=(const CStarArrayDataMgr&) = delete;

    TableMap<int, SStarArrayStone> m_mapStone;
};

}  // namespace Dax

#pragma once
// The star array tables: the records of "res/d_star_array.res" (one per level and star,
// keyed by id, a later row of an id replacing the earlier) and the stones of
// "res/d_star_array_stone.res" (file order, the first row of an id found). The star
// array logic makes the manager at its start and deletes it with itself.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

// One star array record, fourteen columns in file order.
struct SStarArray {
    int d_id = 0;          // the last digit is the star within a level; 0 in a state: not activated
    int d_star_level = 0;  // stones of grids 1 to d_star_level - 1 count
    int d_value3 = 0;
    std::string d_name;
    int d_open_grid = 0;
    int d_value6 = 0;
    int d_next_id = 0;     // the record the next break-through reaches
    int d_show_stars = 0;
    int d_attr_id = 0;     // common attribute record
    int d_levelup_id = 0;  // common level-up record: items, money and bless limit of the step
    std::string d_text11, d_text12, d_text13, d_text14;
};

// One stone row, twelve ints in file order; also the sum of set stones' attributes.
struct SStarArrayStone {
    int d_id = 0;           // the stone's item template; the next level is d_id + 1
    int d_pos = 0;          // the grid it goes into, 1 to 6
    int d_level = 0;        // 10 is the highest
    int d_value4 = 0;
    int d_combine_num = 0;  // stones one combine takes; 0 cannot be combined
    int d_value6 = 0;
    int d_attr[6] = {};     // d_attr1 ... d_attr6
};

class CStarArrayDataMgr : public CTableSingleton<CStarArrayDataMgr> {
public:
    CStarArrayDataMgr();
    virtual ~CStarArrayDataMgr();

    bool InitArrayData();
    bool InitStoneData();
    void ClearAll();

    // The record of an id, or null.
    const SStarArray* GetArrayData(int id) const;
    // The first stone row of the stone item, or null.
    const SStarArrayStone* GetStoneInfo(int id) const;
    // The next record's id: d_next_id when it lies strictly between 10 and the largest
    // id, the largest id otherwise.
    int GetNextArrayId(int id) const;
    // The first record (ascending id) whose next is id; 10 when none.
    int GetLastArrayId(int id) const;
    // The smallest stone id of a grid; 9999999 when the grid has none.
    int GetMiniStoneIdByPos(int pos) const;
    // The largest record id read, -1 before any row.
    int GetMaxId() const { return m_nMaxId; }

private:
    CStarArrayDataMgr(const CStarArrayDataMgr&) = delete;
    CStarArrayDataMgr& operator=(const CStarArrayDataMgr&) = delete;

    TableMap<int, SStarArray> m_mapArray;
    std::vector<std::unique_ptr<SStarArrayStone>> m_listStone;
    int m_nMaxId = -1;
};

}  // namespace Dax

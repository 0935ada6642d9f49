/*
 * Loads the star array records and the stone rows at construction and answers lookups on them.
 * Records go into a map by id, while stones stay in a list in file order and are searched from the
 * front. Loading also notes the largest record id, which GetNextArrayId falls back on. The
 * pointers handed out belong to the manager and die with ClearAll or the destructor.
 */
#include "Logic/StarArray/StarArrayDataMgr.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {
const char* const kLog = "StarArray.log";

STableFile StarTable(const char* name, const char* allocFail) {
    STableFile file(name);
    file.logFile = kLog;
    file.logStyle = ETableLog::kReport;
    file.allocFailText = allocFail;
    return file;
}
}  // namespace

CStarArrayDataMgr::CStarArrayDataMgr() : CSingleton("Classes/Logic/StarArray/StarArrayDataMgr", "CStarArrayDataMgr", 18) {
    InitArrayData();
    InitStoneData();
}

CStarArrayDataMgr::~CStarArrayDataMgr() { ClearAll(); }

bool CStarArrayDataMgr::InitArrayData() {
    return LoadTableRows<SStarArray>(
               StarTable("d_star_array.res", "new SStarArray Failed"),
               [](CDataParse& in, SStarArray& row) {
                   // The reads take the columns one after another, so their order must match the
                   // file; a skipped or swapped read shifts the columns after it.
                   row.d_id = in.ReadINT();
                   row.d_star_level = in.ReadINT();
                   row.d_value3 = in.ReadINT();
                   row.d_name = in.ReadString();
                   row.d_open_grid = in.ReadINT();
                   row.d_value6 = in.ReadINT();
                   row.d_next_id = in.ReadINT();
                   row.d_show_stars = in.ReadINT();
                   row.d_attr_id = in.ReadINT();
                   row.d_levelup_id = in.ReadINT();
                   row.d_text11 = in.ReadString();
                   row.d_text12 = in.ReadString();
                   row.d_text13 = in.ReadString();
                   row.d_text14 = in.ReadString();
               },
               [this](std::unique_ptr<SStarArray> row) {
                   // The id is copied out first because `row` gives up its record in the move
                   // below.
                   const int id = row->d_id;
                   if (id > m_nMaxId) m_nMaxId = id;
                   InsertLast(m_mapArray, id, std::move(row));
               }) == 1;
}

bool CStarArrayDataMgr::InitStoneData() {
    return LoadTableRows<SStarArrayStone>(
               StarTable("d_star_array_stone.res", "new SStarArrayStone Failed"),
               [](CDataParse& in, SStarArrayStone& row) {
                   row.d_id = in.ReadINT();
                   row.d_pos = in.ReadINT();
                   row.d_level = in.ReadINT();
                   row.d_value4 = in.ReadINT();
                   row.d_combine_num = in.ReadINT();
                   row.d_value6 = in.ReadINT();
                   for (int& attr : row.d_attr) attr = in.ReadINT();
               },
               [this](std::unique_ptr<SStarArrayStone> row) { m_listStone.push_back(std::move(row)); }) == 1;
}

void CStarArrayDataMgr::ClearAll() {
    m_mapArray.clear();
    m_listStone.clear();
}

const SStarArray* CStarArrayDataMgr::GetArrayData(int id) const { return FindRecord(m_mapArray, id); }

const SStarArrayStone* CStarArrayDataMgr::GetStoneInfo(int id) const {
    // A linear search: when several rows share an item id, the first in the file wins.
    for (const auto& stone : m_listStone)
        if (stone->d_id == id) return stone.get();
    return nullptr;
}

// An unknown id also gives the largest id. With a largest id of 95, a next id of 31 is returned as
// it is, while 10, 0 or 120 gives 95.
int CStarArrayDataMgr::GetNextArrayId(int id) const {
    const SStarArray* row = GetArrayData(id);
    if (row && row->d_next_id > 10 && row->d_next_id < m_nMaxId) return row->d_next_id;
    return m_nMaxId;
}

int CStarArrayDataMgr::GetLastArrayId(int id) const {
    for (const auto& entry : m_mapArray)
        if (entry.second->d_next_id == id) return entry.first;
    return 10;
}

// The start value doubles as the "none" answer, so callers must compare with 9999999 before using
// it as an id.
int CStarArrayDataMgr::GetMiniStoneIdByPos(int pos) const {
    int smallest = 9999999;
    for (const auto& stone : m_listStone)
        if (stone->d_pos == pos && stone->d_id < smallest) smallest = stone->d_id;
    return smallest;
}

}  // namespace Dax

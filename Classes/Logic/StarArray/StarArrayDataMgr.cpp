#include "Logic/StarArray/StarArrayDataMgr.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

CStarArrayDataMgr::CStarArrayDataMgr() { InitStoneData(); }

CStarArrayDataMgr::~CStarArrayDataMgr() {}

bool CStarArrayDataMgr::InitStoneData() {
    STableFile file("d_star_array_stone.res");
    return LoadTableRows<SStarArrayStone>(
               file,
               [](CDataParse& in, SStarArrayStone& row) {
                   row.d_id = in.ReadINT();
                   row.d_pos = in.ReadINT();
                   row.d_level = in.ReadINT();
                   row.d_value4 = in.ReadINT();
                   row.d_combine_num = in.ReadINT();
                   row.d_value6 = in.ReadINT();
                   for (int& attr : row.d_attr) attr = in.ReadINT();
               },
               [this](std::unique_ptr<SStarArrayStone> row) {
                   const int id = row->d_id;
                   InsertFirst(m_mapStone, id, std::move(row));
               }) == 1;
}

const SStarArrayStone* CStarArrayDataMgr::GetStoneInfo(int id) const { return FindRecord(m_mapStone, id); }

}  // namespace Dax

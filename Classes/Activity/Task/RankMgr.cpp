/*
 * Loads the rank table into records keyed by level, which the map owns. Both lookups give out
 * plain pointers into it, so these end with Destroy.
 */
#include "Activity/Task/RankMgr.h"

#include "Activity/Task/TaskTableRows.h"

namespace Dax {

CRankMgr::CRankMgr() : CSingleton("Classes/Activity/Task/RankMgr", "CRankMgr", 13) {}

CRankMgr::~CRankMgr() { Destroy(); }

int CRankMgr::Init() {
    static const std::string kinds = ColumnKinds(20, {2, 3});
    STableFile file("d_rank.res");
    file.logFile = "CRankMgr.log";
    CTableReader table;
    table.Open(file);
    ReadTaskRows<RankData>(
        table, [] { return new (std::nothrow) RankData(); },
        [](CDataParse& in, RankData& record) {
            record.row.Read(in, kinds);
            record.nRankLevel = record.row.I(1);
            record.nNeedRank = record.row.I(4);
            record.nNeedLevel = record.row.I(6);
            // Columns 9 to 16 fill nBonus[0] to nBonus[7]; column 9 is index 0.
            for (int i = 0; i < 8; ++i) record.nBonus[i] = record.row.I(9 + i);
        },
        [this](std::unique_ptr<RankData> record) {
            // Copied before the move, as the record is handed over in the same call.
            const int level = record->nRankLevel;
            InsertFirst(m_records, level, std::move(record));
        },
        [](int) {});
    return table.Result();
}

RankData* CRankMgr::GetRankData(int level) const { return FindRecord(m_records, level); }

// Builds a new map on each call; changing that map does not touch the manager's, but the records
// behind it are shared.
std::map<int, RankData*> CRankMgr::GetAllData() const {
    std::map<int, RankData*> out;
    for (const auto& pair : m_records) out.emplace(pair.first, pair.second.get());
    return out;
}

void CRankMgr::Destroy() { m_records.clear(); }

}  // namespace Dax

/*
 * Loads the activity table into records keyed by id and looks them up. Init reads each row whole
 * and then copies the columns used by name out of it. The map owns the records, so a pointer from
 * GetRankReward is valid until Destroy.
 */
#include "Activity/Task/OpenServerRewardMgr.h"

#include "Activity/Task/TaskTableRows.h"

namespace Dax {

namespace {
const char* const kSource = "Classes/Activity/Task/OpenServerRewardMgr";
}

CopenServerRewardMgr::CopenServerRewardMgr() : CSingleton(kSource, "CopenServerRewardMgr", 12) {}

CopenServerRewardMgr::~CopenServerRewardMgr()
{
    Destroy();
}

int CopenServerRewardMgr::Init()
{
    static const std::string kinds = ColumnKinds(25, {2, 6, 7, 8, 11, 12, 13, 14, 16, 20, 21, 22, 24, 25});
    STableFile file("d_activities.res");
    file.logFile = "CRankRewardMgr.log";
    CTableReader table;
    table.Open(file);
    ReadTaskRows<openServerData>(
        table, [] { return new (std::nothrow) openServerData(); },
        [](CDataParse& in, openServerData& record) {
            record.row.Read(in, kinds);
            record.nId = record.row.I(1);
            record.strName = record.row.S(2);
            record.nValue3 = record.row.I(3);
        },
        [this](std::unique_ptr<openServerData> record) {
            // The id is copied out first, because the same call moves the record away.
            const int id = record->nId;
            InsertFirst(m_records, id, std::move(record));
        },
        [](int) {});
    return table.Result();
}

openServerData* CopenServerRewardMgr::GetRankReward(int id) const
{
    return FindRecord(m_records, id);
}

void CopenServerRewardMgr::Destroy()
{
    m_records.clear();
}

}  // namespace Dax

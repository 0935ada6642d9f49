#include "Activity/Task/OpenServerRewardMgr.h"

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"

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
    std::map<int, std::unique_ptr<openServerData> >& records = m_records;
    return LoadTableRows<openServerData>(
        file,
        [](CDataParse& in, openServerData& record) {
            record.row.Read(in, kinds);
            record.nId = record.row.I(1);
            record.strName = record.row.S(2);
            record.nValue3 = record.row.I(3);
        },
        [&records](std::unique_ptr<openServerData> record) {
            const int id = record->nId;
            records.emplace(id, std::move(record));
        });
}

openServerData* CopenServerRewardMgr::GetRankReward(int id) const
{
    std::map<int, std::unique_ptr<openServerData> >::const_iterator it = m_records.find(id);
    return it == m_records.end() ? nullptr : it->second.get();
}

void CopenServerRewardMgr::Destroy()
{
    m_records.clear();
}

}  // namespace Dax

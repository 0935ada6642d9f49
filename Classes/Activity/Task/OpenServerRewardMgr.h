#pragma once
// The client's static records of the open-server activities, "res/d_activities.res",
// keyed by activity id (the first row of an id wins). The task tables make and fill it;
// the login gift reads the record of its activity for the claim request.

#include <string>

#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct openServerData {
    int nId = 0;         // column 1
    std::string strName; // column 2
    int nValue3 = 0;     // column 3: the second value of the claim request 138201
    CTableRow row;       // every column, as read
};

class CopenServerRewardMgr : public CSingleton<CopenServerRewardMgr> {
public:
    CopenServerRewardMgr();
    virtual ~CopenServerRewardMgr();

    // 1 when the file was read (also when it does not inflate), 0 when it is missing.
    int Init();
    openServerData* GetRankReward(int id) const;
    void Destroy();

private:
    CopenServerRewardMgr(const CopenServerRewardMgr&) = delete;
    CopenServerRewardMgr& operator=(const CopenServerRewardMgr&) = delete;

    TableMap<int, openServerData> m_records;
};

}  // namespace Dax

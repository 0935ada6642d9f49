#pragma once
// The top-VIP reward list "Config/database/vipitemlist.xml": the items the become-VIP
// window shows, and the VIP reward window for the highest grade. One dictionary per
// reward, in display order; the top-level keys only separate them.

#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

struct TopVipRewardData {
    int id = 0;    // item template
    int num = 0;
    int time = 0;  // validity of the given item in seconds; 0: no limit
};

class CTopVipRewardDataMgr : public CSingleton<CTopVipRewardDataMgr>
{
public:
    static const char* const kFile;  // "Config/database/vipitemlist.xml"

    CTopVipRewardDataMgr();
    virtual ~CTopVipRewardDataMgr();

    // The list, made on first use; it lives until the process ends.
    static CTopVipRewardDataMgr* GetInstance();

    // Drops the entries held and reads the file again. Reading stops at the first entry
    // without "id" or "num"; the entries before it stay.
    void Init();
    const std::vector<TopVipRewardData*>& GetTopVipRewardDat() const { return m_rewards; }

private:
    CTopVipRewardDataMgr(const CTopVipRewardDataMgr&) = delete;
    CTopVipRewardDataMgr& operator=(const CTopVipRewardDataMgr&) = delete;

    static void DestroyAtExit();
    void _Clear();

    std::vector<TopVipRewardData*> m_rewards;  // owned, file order
};

} // namespace Dax

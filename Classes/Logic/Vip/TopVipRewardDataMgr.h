#pragma once
// The top-VIP reward list. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/Singleton.h"

namespace Dax {

class CTopVipRewardDataMgr : public CSingleton<CTopVipRewardDataMgr>
{
public:
    CTopVipRewardDataMgr();
    virtual ~CTopVipRewardDataMgr();

    // The list, made on first use; it lives until the process ends.
    static CTopVipRewardDataMgr* GetInstance();

    void Init();

private:
    CTopVipRewardDataMgr(const CTopVipRewardDataMgr&) = delete;
    CTopVipRewardDataMgr& operator=(const CTopVipRewardDataMgr&) = delete;

    static void DestroyAtExit();
};

} // namespace Dax

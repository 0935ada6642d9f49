#pragma once
// The first-recharge reward list. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/Singleton.h"

namespace Dax {

class CFirstRechargeReward : public CSingleton<CFirstRechargeReward>
{
public:
    CFirstRechargeReward();
    virtual ~CFirstRechargeReward();

    // The list, made on first use; it lives until the process ends.
    static CFirstRechargeReward* GetInstance();

    void Init();

private:
    CFirstRechargeReward(const CFirstRechargeReward&) = delete;
    CFirstRechargeReward& operator=(const CFirstRechargeReward&) = delete;

    static void DestroyAtExit();
};

} // namespace Dax

#pragma once
// The download-reward table. What stands here so far: Init, which the first map
// runs after the loading screen; the rows arrive with the reward panel.

#include "SDK/core/Singleton.h"

namespace Dax {

class CLoadResRewardDataMgr : public CSingleton<CLoadResRewardDataMgr> {
public:
    CLoadResRewardDataMgr();
    virtual ~CLoadResRewardDataMgr();

    // Reads the reward table.
    void Init();
    int GetInitCount() const { return m_nInits; }

private:
    CLoadResRewardDataMgr(const CLoadResRewardDataMgr&) = delete;
    CLoadResRewardDataMgr& operator=(const CLoadResRewardDataMgr&) = delete;

    int m_nInits = 0;
};

}  // namespace Dax

#include "Logic/Vip/TopVipRewardDataMgr.h"

#include <cstdlib>

#include "Utility/PanelJournal.h"

namespace Dax {

CTopVipRewardDataMgr::CTopVipRewardDataMgr() {}

CTopVipRewardDataMgr::~CTopVipRewardDataMgr() {}

CTopVipRewardDataMgr* CTopVipRewardDataMgr::GetInstance()
{
    if (!CSingleton<CTopVipRewardDataMgr>::GetInstance()) {
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return CSingleton<CTopVipRewardDataMgr>::GetInstance();
}

void CTopVipRewardDataMgr::DestroyAtExit()
{
    DestroyInstance();
}

void CTopVipRewardDataMgr::Init()
{
    PanelJournal("CTopVipRewardDataMgr::Init");
}

} // namespace Dax

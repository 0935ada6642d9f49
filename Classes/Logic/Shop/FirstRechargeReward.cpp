#include "Logic/Shop/FirstRechargeReward.h"

#include <cstdlib>

#include "Utility/PanelJournal.h"

namespace Dax {

CFirstRechargeReward::CFirstRechargeReward() {}

CFirstRechargeReward::~CFirstRechargeReward() {}

CFirstRechargeReward* CFirstRechargeReward::GetInstance()
{
    if (!CSingleton<CFirstRechargeReward>::GetInstance()) {
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return CSingleton<CFirstRechargeReward>::GetInstance();
}

void CFirstRechargeReward::DestroyAtExit()
{
    DestroyInstance();
}

void CFirstRechargeReward::Init()
{
    PanelJournal("CFirstRechargeReward::Init");
}

} // namespace Dax

#include "Logic/zone/ZoneManager.h"

#include "SDK/core/Assert.h"

namespace Dax {

CZoneManager* CZoneManager::s_pSharedInstance = nullptr;

CZoneManager::CZoneManager()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CZoneManager::~CZoneManager()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax

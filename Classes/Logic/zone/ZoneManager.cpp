#include "Logic/zone/ZoneManager.h"

#include "SDK/core/Assert.h"

namespace Dax {

CZoneManager::CZoneManager()
{
}

CZoneManager::~CZoneManager()
{
}

} // namespace Dax

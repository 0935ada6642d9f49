#ifndef VALTO_LOGIC_ZONE_ZONEMANAGER_H
#define VALTO_LOGIC_ZONE_ZONEMANAGER_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// Zone manager; exists throughout the game world and survives map changes.
class CZoneManager : public CObjectBase, public CSingleton<CZoneManager>
{
public:
    CZoneManager();
    ~CZoneManager() override;

private:
    CZoneManager(const CZoneManager&) = delete;
    CZoneManager& operator=(const CZoneManager&) = delete;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_ZONEMANAGER_H
#define VALTO_LOGIC_ZONE_ZONEMANAGER_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// Zone manager; exists throughout the game world and survives map changes.
class CZoneManager : public CObjectBase
{
public:
    CZoneManager();
    ~CZoneManager() override;

    static CZoneManager* GetInstance() { return s_pSharedInstance; }

private:
    CZoneManager(const CZoneManager&) = delete;
    CZoneManager& operator=(const CZoneManager&) = delete;

    static CZoneManager* s_pSharedInstance;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_ZONEMANAGER_H
#define VALTO_LOGIC_ZONE_ZONEMANAGER_H

#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// Zone manager; exists throughout the game world and survives map changes.
class CZoneManager : public CObjectBase, public CSingleton<CZoneManager>
{
public:
    CZoneManager();
    ~CZoneManager() override;

    // The zone object of the current map, or null.
    CZoneBase* GetCurZoneObj() const { return m_pCurZone; }
    // Takes ownership; the earlier object is deleted (null: no zone).
    void SetCurZoneObj(CZoneBase* zone);
    // The zone messages the game world hands on. The zone feature reads them;
    // until it comes they change nothing.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CZoneManager(const CZoneManager&) = delete;
    CZoneManager& operator=(const CZoneManager&) = delete;

    CZoneBase* m_pCurZone = nullptr;
};

} // namespace Dax

#endif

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

    void Update(float dt);
    // Drops the zone records and timers it keeps; the manager itself stays.
    void Clear();

    // client 380, 472, 10044, 10045, 10120, 103134 and modules 103, 128, 145, 146, 165; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The zone object of the current map, or null.
    CZoneBase* GetCurZoneObj() const { return m_pCurZone; }
    // Takes ownership; the earlier object is deleted (null: no zone).
    void SetCurZoneObj(CZoneBase* zone);

private:
    CZoneManager(const CZoneManager&) = delete;
    CZoneManager& operator=(const CZoneManager&) = delete;

    CZoneBase* m_pCurZone = nullptr;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_SCENARIOZONE_H
#define VALTO_LOGIC_ZONE_SCENARIOZONE_H

// A story zone (maps 43001 to 43010): opens and closes its timer windows and tells
// the countdown displays when to stop and restart.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class ScenarioZone : public CZoneBase
{
public:
    static const int kType = 1;

    ScenarioZone() : CZoneBase(kType) {}
    ~ScenarioZone() override {}

    // The base's enter, then 376, 373 and 415 with the zone id.
    void OnEnterMap() override;
    // 128103 stops the countdown, 128110 restarts it with its seconds.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    // The base's leave, then 377, 374, 379 and 416.
    void OnLeaveMap() override;
};

} // namespace Dax

#endif

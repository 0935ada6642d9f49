#ifndef VALTO_LOGIC_ZONE_SCENARIOZONE_H
#define VALTO_LOGIC_ZONE_SCENARIOZONE_H

// A story zone (maps 43001 to 43010): keeps the zone's record and its monster goals for
// the monster HUD, opens and closes the zone's windows, stops and resets the zone clock,
// restarts the hero's auto-fight on entry and asks to leave once its reward display closed.

#include <map>
#include <memory>

#include "Logic/zone/ZoneBase.h"
#include "Logic/zone/ZoneManager.h"

namespace Dax {

class ScenarioZone : public CZoneBase
{
public:
    static const int kType = 1;

    ScenarioZone() : CZoneBase(kType) {}
    ~ScenarioZone() override {}

    // The base's enter, then 376, 373 and 415 with the zone id; auto-fight starts again
    // 0.1 s later.
    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    // The base's leave, then 377, 374, 379 and 416.
    void OnLeaveMap() override;

    // The goal of a monster template, or null.
    const ZoneMonstrInfo* GetZoneMonstrInfo(int monsterId) const;
    const std::map<int, std::unique_ptr<ZoneMonstrInfo>>& GetGoals() const { return m_goals; }
    const RaidZoneInfo* GetZoneRecord() const { return m_pRecord.get(); }

private:
    ScenarioZone(const ScenarioZone&) = delete;
    ScenarioZone& operator=(const ScenarioZone&) = delete;

    void _OnRecord(const void* payload, unsigned int length);
    void _OnGoals(const void* payload, unsigned int length);
    void _OnKill(const void* payload, unsigned int length);
    void _OnGoal(const void* payload, unsigned int length);

    std::map<int, std::unique_ptr<ZoneMonstrInfo>> m_goals;
    std::unique_ptr<RaidZoneInfo> m_pRecord;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_ZONEMANAGER_H
#define VALTO_LOGIC_ZONE_ZONEMANAGER_H

#include <map>

#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The trace of IsOpeningToday into "IsOpeningToday.zip"; off at start, switched by a
// chat debug command.
extern bool g_openOpenWeekLoging;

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
    // The scene objects' 101131 and 101132 go on to a zone object that keeps scene objects.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The zone object of the current map, or null.
    CZoneBase* GetCurZoneObj() const { return m_pCurZone; }
    // Takes ownership; the earlier object is deleted (null: no zone).
    void SetCurZoneObj(CZoneBase* zone);

    // The stars earned in the zone of a map; 0 for a map without a zone or a record.
    int GetStarNum(int mapId) const;
    // The zone of a map (20003 -> 1000 ...), 0 for none.
    static int GetZoneIdOfMap(int mapId);
    // The zone records' star counts, kept by zone id.
    void SetStarNum(int zoneId, int stars) { m_mapStars[zoneId] = stars; }

    // The open state of a zone as its zone record gives it: the ending time (0 or
    // less: closed) and the hero's attempts left.
    void SetZoneOpenState(int zoneId, int endTime, int attemptsLeft);
    // The hero's entries left into the zone: -1 for a zone without an activity record or
    // without a daily limit; otherwise the attempts its open state holds (the server
    // counts the VIP extra entries in), 0 or more; 0 while none is held.
    int GetResidualFightTimes(int zoneId) const;
    // Whether the zone opens on today's weekday (local time): true for a zone without a
    // weekday list in its opening time ("w1".."w7", Sunday 7) or without a table row.
    bool IsOpeningToday(int zone) const;

    // Kind 1: among zones 3 and 7 and the cyclic zones 3000 to 3049 that are open and
    // still have attempts, the one that ends first; 0 when none (or another kind).
    int GetWillEndCycleZoneID(int kind) const;

    // The story zones' waiting reward count and continuous-sweep mode (0 none, 1 running,
    // 2 ended and not collected); both 0 after start-up and after the reward is claimed.
    typedef int SAODANGTYPE;
    int GetRewardCount() const { return m_nRewardCount; }
    void SetRewardCount(int count) { m_nRewardCount = count; }
    SAODANGTYPE GetZoneSaodangType() const { return m_nSaodangType; }
    void SetZoneSaodangType(SAODANGTYPE type) { m_nSaodangType = type; }

private:
    CZoneManager(const CZoneManager&) = delete;
    CZoneManager& operator=(const CZoneManager&) = delete;

    CZoneBase* m_pCurZone = nullptr;
    std::map<int, int> m_mapStars;
    struct SOpenState {
        int endTime;
        int attemptsLeft;
    };
    std::map<int, SOpenState> m_mapOpen;
    int m_nRewardCount = 0;
    SAODANGTYPE m_nSaodangType = 0;
};

} // namespace Dax

#endif

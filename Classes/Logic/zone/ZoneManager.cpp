#include "Logic/zone/ZoneManager.h"

#include <ctime>
#include <vector>

#include "Config/ZoneDataMgr.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/CPresageUI.h"

namespace Dax {

bool g_openOpenWeekLoging = false;

namespace {

const char* const kOpeningTrace = "IsOpeningToday.zip";

// Today's weekday in local time, Monday 1 to Sunday 7; 0 when the clock is out of range.
int LocalWeekday()
{
    const time_t now = static_cast<time_t>(os::WallMillis() / 1000);
    struct tm local;
    if (!localtime_r(&now, &local))
        return 0;
    return local.tm_wday == 0 ? 7 : local.tm_wday;
}

// The weekdays of an opening time: the character after each "w" as a digit.
std::vector<int> OpeningWeekdays(const std::string& openTime)
{
    std::vector<int> days;
    for (std::string::size_type i = 0; i + 1 < openTime.size(); ++i) {
        if (openTime[i] != 'w')
            continue;
        days.push_back(openTime[i + 1] - '0');
        ++i;
    }
    return days;
}

} // namespace

CZoneManager::CZoneManager()
{
    // A zone reward claimed from the to-do panel ends the waiting reward and the sweep.
    CPresageUI::SetZoneRewardClaimed([] {
        if (CZoneManager* zones = CZoneManager::GetInstance()) {
            zones->SetRewardCount(0);
            zones->SetZoneSaodangType(0);
        }
    });
}

CZoneManager::~CZoneManager()
{
    CPresageUI::SetZoneRewardClaimed(nullptr);
    delete m_pCurZone;
}

void CZoneManager::SetCurZoneObj(CZoneBase* zone)
{
    if (zone == m_pCurZone)
        return;
    delete m_pCurZone;
    m_pCurZone = zone;
}

void CZoneManager::Update(float dt) { (void)dt; }

void CZoneManager::Clear()
{
    SetCurZoneObj(nullptr);
    m_mapOpen.clear();
}

bool CZoneManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // Scene objects go on to a zone object that keeps them.
    if (id == MsgId::kSceneObjectAppear || id == MsgId::kSceneObjectLeave) {
        if (m_pCurZone && m_pCurZone->HandlesSceneObjects()) {
            m_pCurZone->MessageProc(id, payload, length);
            return true;
        }
        return false;
    }
    return false;
}

int CZoneManager::GetZoneIdOfMap(int mapId)
{
    static const int kZones[][2] = {{20003, 1000}, {20004, 1001}, {20005, 1002},
                                    {20006, 1003}, {20008, 1004}, {20010, 1006}};
    for (const auto& zone : kZones)
        if (zone[0] == mapId)
            return zone[1];
    return 0;
}

int CZoneManager::GetStarNum(int mapId) const
{
    const int zoneId = GetZoneIdOfMap(mapId);
    if (zoneId == 0)
        return 0;
    auto it = m_mapStars.find(zoneId);
    return it == m_mapStars.end() ? 0 : it->second;
}

void CZoneManager::SetZoneOpenState(int zoneId, int endTime, int attemptsLeft)
{
    m_mapOpen[zoneId] = SOpenState{endTime, attemptsLeft};
}

int CZoneManager::GetResidualFightTimes(int zoneId) const
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* row = table ? table->GetZoneData(zoneId) : nullptr;
    if (!row || row->nDayTimes < 0)
        return -1;
    auto it = m_mapOpen.find(zoneId);
    if (it == m_mapOpen.end())
        return 0;
    return it->second.attemptsLeft > 0 ? it->second.attemptsLeft : 0;
}

bool CZoneManager::IsOpeningToday(int zone) const
{
    const bool trace = g_openOpenWeekLoging;
    const int today = LocalWeekday();
    if (trace) {
        CLoging::Inst().Log(kOpeningTrace, "Zone[%d] Begin----------", zone);
        CLoging::Inst().Log(kOpeningTrace, "Local week[%d]", today);
    }
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* row = table ? table->GetZoneData(zone) : nullptr;
    const std::vector<int> days = row ? OpeningWeekdays(row->strOpenTime) : std::vector<int>();
    if (days.empty()) {
        if (trace)
            CLoging::Inst().Log(kOpeningTrace, "Zone[%d] End daliy zone----------", zone);
        return true;
    }
    for (int day : days) {
        if (trace)
            CLoging::Inst().Log(kOpeningTrace, "Week [%d] open.", day);
        if (day == today) {
            if (trace)
                CLoging::Inst().Log(kOpeningTrace, "Zone[%d] End opening today----------", zone);
            return true;
        }
    }
    if (trace)
        CLoging::Inst().Log(kOpeningTrace, "Zone[%d] End not opening----------", zone);
    return false;
}

int CZoneManager::GetWillEndCycleZoneID(int kind) const
{
    if (kind != 1)
        return 0;
    int best = 0;
    int bestEnd = 0;
    for (const auto& zone : m_mapOpen) {
        const int id = zone.first;
        const bool cyclic = id == 3 || id == 7 || (id >= 3000 && id <= 3049);
        if (!cyclic || zone.second.endTime <= 0 || zone.second.attemptsLeft <= 0)
            continue;
        if (best == 0 || zone.second.endTime < bestEnd) {
            best = id;
            bestEnd = zone.second.endTime;
        }
    }
    return best;
}

} // namespace Dax

/*
 * Follows one story zone from entry to exit. OnEnterMap posts the window openings and queues
 * auto-fight, MsgProc sorts the zone's messages while the hero is inside, and OnLeaveMap posts the
 * closings. Goals live in m_goals by monster template id: _OnGoals and _OnGoal create or replace
 * entries, and _OnKill updates an entry that is already there. Clock stops, clock restarts and the
 * passed notice leave as events on the public dispatcher, so this class holds no window.
 */
#include "Logic/zone/ScenarioZone.h"

#include <vector>

#include "Activity/WaitActivity.h"
#include "Eneity/Role/Role.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "ScenarioZone.log";
const float kAutoFightDelay = 0.1f;

// Logs the id of a message that could not be read; the callers then leave without changing the
// zone's state.
void Dropped(unsigned int id) { Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", id); }

// The payload is the zone id alone, as one int.
void PostZone(unsigned int id, int zone)
{
    CDataBuff buff;
    buff.PushInt(zone);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// Tells the dispatcher's listeners to stop the clock, or to run on with a new number of seconds.
// MsgProc raises (true, 0) when the rewards arrive and (false, seconds) when the countdown
// restarts.
void RaiseStop(bool stop, int seconds)
{
    CZoneStopTimer event;
    event.bStop = stop;
    event.nSeconds = seconds;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Does nothing without a hero or when auto-fight is already off.
void AutoFightOff()
{
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsOpenAutoFight())
        hero->EnableAutoFight(false, 0);
}

} // namespace

void ScenarioZone::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    for (unsigned int id : {static_cast<unsigned int>(MsgId::kZoneClockOpen),
                            static_cast<unsigned int>(MsgId::kStoryMonsterHudOpen),
                            static_cast<unsigned int>(MsgId::kZoneCountdownOpen)})
        PostZone(id, GetZoneID());
    // Switched off first, so the wait queued below starts it afresh. A hero who cannot take a new
    // activity gets no restart from here.
    AutoFightOff();
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsCanDoNewActivity()) {
        // The hero's old activities are cancelled before the wait goes in, so it does not stand in
        // line behind them.
        hero->CancelAllActivity();
        hero->AppendActivity(new CWaitActivity(hero, static_cast<CWaitActivity::CallBack>(&CRole::StartAutoFight),
                                               kAutoFightDelay, kAutoFightDelay, nullptr, 0));
    }
}

void ScenarioZone::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    // The reward cards are closed too, although OnEnterMap does not open them.
    for (unsigned int id : {static_cast<unsigned int>(MsgId::kZoneClockClose),
                            static_cast<unsigned int>(MsgId::kStoryMonsterHudClose),
                            static_cast<unsigned int>(MsgId::kZoneRewardCardsClose),
                            static_cast<unsigned int>(MsgId::kZoneCountdownClose)})
        ::SendMsg(id, nullptr, 0);
    AutoFightOff();
    CLoging::Inst().Log("ShowReward.zip", "trace: 6 user LeaveMap...\n");
}

// The goal stays owned by m_goals. A later goal message for the same monster replaces the object,
// so don't keep the pointer from one message to the next.
const ZoneMonstrInfo* ScenarioZone::GetZoneMonstrInfo(int monsterId) const
{
    auto it = m_goals.find(monsterId);
    return it == m_goals.end() ? nullptr : it->second.get();
}

// Returns 1 for a message taken and 0 for an unknown id or an empty payload. The two cases parsed
// in place also return 0 when they cannot be read, while the record, goals, kill and goal cases
// return 1 even if their handler drops the message.
int ScenarioZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (length == 0 || !payload)
        return 0;
    switch (id) {
    case MsgId::kFloodZoneRewardClosed: {
        CDataParse in(payload, length);
        const int zone = in.ReadINT();
        if (in.Failed()) {
            Dropped(id);
            return 0;
        }
        // A display closed for another zone id counts as handled but sends no leave request.
        if (zone == GetZoneID()) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        }
        return 1;
    }
    case MsgId::kStoryZoneRecord:
        _OnRecord(payload, length);
        return 1;
    case MsgId::kStoryZoneGoals:
        _OnGoals(payload, length);
        return 1;
    case MsgId::kZoneRewardItems:
        // The fight ends before the clock is stopped; the 0 seconds go along with a stop.
        AutoFightOff();
        RaiseStop(true, 0);
        return 1;
    case MsgId::kStoryZonePassed: {
        CZonePast past;
        if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(past);
        return 1;
    }
    case MsgId::kStoryZoneKill:
        _OnKill(payload, length);
        return 1;
    case MsgId::kZoneCountdownRestart: {
        CDataParse in(payload, length);
        const int seconds = in.ReadINT();
        // The second int is not used, but reading it makes a payload that ends after the first one
        // fail the check below.
        in.ReadINT();
        if (in.Failed()) {
            Dropped(id);
            return 0;
        }
        RaiseStop(false, seconds);
        return 1;
    }
    case MsgId::kStoryZoneGoal:
        _OnGoal(payload, length);
        return 1;
    default:
        return 0;
    }
}

void ScenarioZone::_OnRecord(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::unique_ptr<RaidZoneInfo> record(CZoneManager::Get_RaidZoneInfo_net(in));
    in.ReadINT();
    in.ReadINT();
    // Checked after the two trailing ints as well, so a record cut behind its own fields does not
    // replace the one held.
    if (!record || in.Failed()) {
        Dropped(MsgId::kStoryZoneRecord);
        return;
    }
    m_pRecord = std::move(record);
}

void ScenarioZone::_OnGoals(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    for (int i = 0; i < 5; ++i)
        in.ReadINT();
    in.ReadINT8();
    // The count is signed: zero or a negative number reads no goal and leaves the map as it is.
    const short count = in.ReadINT16();
    // Read whole before any goal changes: a cut list changes none.
    std::vector<std::unique_ptr<ZoneMonstrInfo>> goals;
    for (short i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<ZoneMonstrInfo> goal(CZoneManager::Get_ZoneMonstrInfo_net(in));
        // A null goal ends the reading; the Failed() check below decides whether the goals read
        // before it are taken.
        if (!goal)
            break;
        goals.push_back(std::move(goal));
    }
    if (in.Failed()) {
        Dropped(MsgId::kStoryZoneGoals);
        return;
    }
    // Merged into the map, not swapped for it: monsters the list does not name keep their goals,
    // and of two entries for one monster the later stays.
    for (std::unique_ptr<ZoneMonstrInfo>& goal : goals) {
        const int monster = goal->nMonsterId;
        m_goals[monster] = std::move(goal);
    }
}

void ScenarioZone::_OnKill(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    for (int i = 0; i < 4; ++i)
        in.ReadINT();
    in.ReadINT8();
    const int monster = in.ReadINT();
    const int killed = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kStoryZoneKill);
        return;
    }
    auto it = m_goals.find(monster);
    // The message carries the new count, not an increase: 3 followed by 5 leaves 5, not 8. A
    // monster without a goal is ignored.
    if (it != m_goals.end())
        it->second->nKilled = killed;
}

void ScenarioZone::_OnGoal(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::unique_ptr<ZoneMonstrInfo> goal(CZoneManager::Get_ZoneMonstrInfo_net(in));
    if (!goal) {
        Dropped(MsgId::kStoryZoneGoal);
        return;
    }
    const int monster = goal->nMonsterId;
    // Replaces the monster's whole goal, its kill count included.
    m_goals[monster] = std::move(goal);
}

} // namespace Dax

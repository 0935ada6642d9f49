// The story zone's readers: the zone record 128101, the goals 128102, a kill 128109, the
// elapsed time 128110, one goal 128111, the finish 128103 and the closed reward display
// 380. First byte picks the message. The zone starts with the goal of monster 20103; no
// message takes a goal away, and every goal sits under its own monster id.

#include <memory>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/zone/ScenarioZone.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"

namespace {

const unsigned kIds[] = {MsgId::kStoryZoneRecord, MsgId::kStoryZoneGoals,        MsgId::kStoryZoneKill,
                         MsgId::kZoneCountdownRestart, MsgId::kStoryZoneGoal,    MsgId::kZoneRewardItems,
                         MsgId::kFloodZoneRewardClosed};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CPublicDispatcher();
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof kIds / sizeof kIds[0])];
    std::unique_ptr<Dax::ScenarioZone> zone(new Dax::ScenarioZone());
    zone->_SetZoneID(1000);
    Dax::CDataBuff first;
    first.PushInt(20103);
    first.PushInt(5);
    zone->MsgProc(MsgId::kStoryZoneGoal, first.GetData(), static_cast<unsigned>(first.GetLength()));
    fuzz::Check(zone->GetZoneMonstrInfo(20103) != nullptr, "the first goal is kept");
    zone->MsgProc(id, in.Rest(), static_cast<unsigned>(in.RestSize()));
    fuzz::Check(zone->GetZoneMonstrInfo(20103) != nullptr, "a goal taken away");
    for (const auto& goal : zone->GetGoals())
        fuzz::Check(goal.second && goal.second->nMonsterId == goal.first, "a goal under another monster's id");
    if (zone->GetGoals().size() > 1 || zone->GetZoneRecord() || zone->GetZoneMonstrInfo(20103)->nKilled != 0 ||
        zone->GetZoneMonstrInfo(20103)->nRequired != 5)
        fuzz::Reached();
    zone.reset();
    fuzz::AfterInput();
    return 0;
}

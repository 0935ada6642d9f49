// The zone manager's readers: every message of module 128 it reads, the script text
// 103130 and the closed reward display 380. First byte picks the message. A message
// the manager keeps either changes its state whole or not at all; nothing reaches the
// zone object from a message cut short.

#include <memory>

#include "FuzzSupport.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"

namespace {

const unsigned int kIds[] = {MsgId::kZoneRecords,       MsgId::kZoneTeamRecords,     MsgId::kZoneRewardItems,
                             MsgId::kZoneChosenReward,  MsgId::kZonePendingRewards,  MsgId::kZoneAutoBegin,
                             MsgId::kZoneSaodangBegin,  MsgId::kZoneSaodangEnd,      MsgId::kZoneTeamInviteServ,
                             MsgId::kZoneTeamAnswerServ, MsgId::kZoneOpened,         MsgId::kFloodZoneApply,
                             MsgId::kZoneText,          MsgId::kFloodZoneRewardClosed};

// Counts what reaches the zone object.
class CountingZone : public Dax::CZoneBase {
public:
    int MsgProc(unsigned int, const void*, unsigned int) override
    {
        ++got;
        return 0;
    }
    int got = 0;
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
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
    const unsigned int id = kIds[in.Byte() % (sizeof kIds / sizeof kIds[0])];
    std::unique_ptr<Dax::CZoneManager> zones(new Dax::CZoneManager());
    CountingZone* zone = new CountingZone();
    zones->SetCurZoneObj(zone);
    zones->MessageProc(id, in.Rest(), static_cast<unsigned>(in.RestSize()));
    const bool changed = zones->GetZoneBaseInfo(0) || zones->GetTeamZoneInfo(0) || zones->GetFloodZoneAdapterInfo() ||
                         zones->GetChallengeID() != 0 || zones->GetQiYaoAutoId() != 0 ||
                         zones->GetRewardShowZoneID() != 0 || !zones->GetPendingRewards().empty() ||
                         zones->GetZoneSaodangType() != 0 || zones->GetQiYaoTotalTime() != 0 ||
                         zones->GetChallengeTime() != 0;
    // Records and reward lists of zone 0 count as read as well as any other zone.
    bool anyRecord = false;
    for (int probe : {0, 1, 2, 3002, 1003})
        anyRecord = anyRecord || zones->GetZoneBaseInfo(probe) || zones->GetTeamZoneInfo(probe);
    if (changed || anyRecord || zone->got > 0)
        fuzz::Reached();
    zones.reset();
    fuzz::AfterInput();
    return 0;
}

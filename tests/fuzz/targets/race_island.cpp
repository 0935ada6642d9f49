// The contest island's readers: the all-information message (157101), the totals
// (157103), the holding guild (157104), the flag's cool-down (157105) and the time left
// (157106), through the controller as the hub hands them on. First byte picks the
// message. A message the payload does not hold whole changes nothing.

#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "Logic/activity_zones/RaceIslandLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        new Dax::CPublicDispatcher();
        return true;
    }();
    (void)s_done;
}

bool Same(const Dax::RaceIslandData& a, const Dax::RaceIslandData& b)
{
    return a.nRate == b.nRate && a.nExpGain == b.nExpGain && a.nZhenQiGain == b.nZhenQiGain &&
           a.strFactionName == b.strFactionName && a.llFactionId == b.llFactionId &&
           std::memcmp(a.nTotalGain, b.nTotalGain, sizeof(a.nTotalGain)) == 0 && a.nLeftTime == b.nLeftTime &&
           a.nCDTime == b.nCDTime;
}

// The fewest bytes each message holds: its numbers and a string's length field.
struct SLayout {
    unsigned int id;
    unsigned int fixedBytes;
};
const SLayout kLayouts[] = {{MsgId::kRaceIslandAll, 12 + 4 + 8 + 24},
                            {MsgId::kRaceIslandTotals, 16},
                            {MsgId::kRaceIslandFaction, 4 + 8},
                            {MsgId::kRaceIslandCoolDown, 4},
                            {MsgId::kRaceIslandLeftTime, 4}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const SLayout& layout = kLayouts[in.Byte() % 5];
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    Dax::CRaceIslandLogic island;
    const Dax::RaceIslandData before = island.GetData();
    island.MessageProc(layout.id, rest, length);
    const bool changed = !Same(before, island.GetData());
    if (length < layout.fixedBytes && changed)
        __builtin_trap();  // too short for even its numbers: dropped whole
    if (changed)
        fuzz::Reached();
    island.Update(1.0f);
    fuzz::AfterInput();
    return 0;
}

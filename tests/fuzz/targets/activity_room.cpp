// The activity room's server readers on a room without its window: the first byte picks
// 152101 (sign-in), 152102 (online wage), 152103 (gift draw), 137151 (gift-code result),
// the client's 290 (page) or the open-server activity list 138101; the rest is the
// payload, short or garbled. Whatever the bytes, nothing reads past the payload, no more
// records are kept than the payload can hold, and a payload refused by a reader leaves
// the state it had.

#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "FuzzSupport.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Message/CPublicDispatcher.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        if (!Dax::CPublicDispatcher::GetInstance())
            (new Dax::CPublicDispatcher())->InitEventListener();
        return true;
    }();
    (void)s_done;
}

size_t Attributes(const std::vector<Dax::SFruitRewardinfo*>& list)
{
    size_t n = 0;
    for (const Dax::SFruitRewardinfo* r : list)
        n += r->attributes.size();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t kind = in.Byte();
    // Copied so that a read past the input is a read past an allocation.
    std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
    const void* bytes = payload.empty() ? nullptr : payload.data();
    const unsigned int length = static_cast<unsigned int>(payload.size());
    static Dax::COpenServerMain s_activities;
    Dax::CActivityRoomUI room;
    switch (kind % 6) {
    case 0: {
        room.MessagePro(152101, bytes, length);
        const Dax::SSignInfo& s = room.GetSignInfo();
        fuzz::Check((s.signedDays.size() + s.received.size()) * 4 <= payload.size(), "days out of nothing");
        if (payload.size() < 16)
            fuzz::Check(s.nYear == 0 && s.signedDays.empty(), "a short 152101 changed the state");
        if (s.nYear != 0 || !s.signedDays.empty() || !s.received.empty()) fuzz::Reached();
        break;
    }
    case 1: {
        room.MessagePro(152102, bytes, length);
        const Dax::SWageInfo& w = room.GetWageInfo();
        fuzz::Check(w.states.size() * 4 + w.received.size() * 22 + Attributes(w.received) * 5 <= payload.size(),
                    "wage records out of nothing");
        if (payload.size() < 30)
            fuzz::Check(w.nDayCount == 0 && w.received.empty(), "a short 152102 changed the state");
        if (w.nDayCount != 0 || !w.received.empty() || !w.states.empty()) fuzz::Reached();
        break;
    }
    case 2: {
        room.MessagePro(152103, bytes, length);
        fuzz::Check(room.GetDrawNumbers().size() * 4 + room.GetDrawRewards().size() * 22 +
                            Attributes(room.GetDrawRewards()) * 5 <=
                        payload.size(),
                    "draw records out of nothing");
        if (payload.size() < 4)
            fuzz::Check(room.GetDrawNumbers().empty() && room.GetDrawRewards().empty(), "a short 152103 kept records");
        if (!room.GetDrawNumbers().empty() || !room.GetDrawRewards().empty()) fuzz::Reached();
        break;
    }
    case 3:
        room.MessagePro(137151, bytes, length);
        break;
    case 4:
        room.MessagePro(290, bytes, length);
        break;
    default: {
        const bool had = s_activities.GetActivityInfo(Dax::COpenServerMain::kLoginGiftActivity) != nullptr;
        s_activities.MessageProc(138101, bytes, length);
        const bool has = s_activities.GetActivityInfo(Dax::COpenServerMain::kLoginGiftActivity) != nullptr;
        if (payload.size() < 2)
            fuzz::Check(has == had, "a short list changed the activities");
        if (has != had) fuzz::Reached();
        break;
    }
    }
    fuzz::AfterInput();
    return 0;
}

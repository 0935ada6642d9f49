// The operational activity list's readers: the first byte picks 138101, 138110 (the whole
// list), 138102 or 138103; the rest is the payload, short or garbled. A list is taken whole
// or not at all: no more records than the payload can hold, and a refused list leaves the
// old one and raises nothing. 138103 raises its notice only when its value is there. Each
// list taken is walked by every lookup the panels use.

#include <string>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "FuzzSupport.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"

namespace {

// The smallest record: ten integers, five empty strings and an empty JSON list.
const size_t kSmallestRecord = 10 * 4 + 5 * 4 + 2;

struct Counter : CObjectBase {
    int changed = 0;
    int midnight = 0;
    void OnChanged(CActivityChanged&) { ++changed; }
    void OnMidnight(CZeroTimeNotice&) { ++midnight; }
    CListenerSet listeners;
};

Counter& Events()
{
    static Counter* s_counter = [] {
        fuzz::SetUpEngine();
        if (!Dax::CPublicDispatcher::GetInstance())
            (new Dax::CPublicDispatcher())->InitEventListener();
        Counter* c = new Counter();
        c->listeners.Listen(Dax::CPublicDispatcher::GetInstance(), c, &Counter::OnChanged);
        c->listeners.Listen(Dax::CPublicDispatcher::GetInstance(), c, &Counter::OnMidnight);
        return c;
    }();
    return *s_counter;
}

unsigned long long Midnight() { return 1000000ull; }

size_t Held(const Dax::COpenServerMain& list) { return list.GetActivityCount(); }

void Walk(const Dax::COpenServerMain& list)
{
    std::vector<Dax::ActivityInfo*> records;
    list.GetRechargeSendGiftsData(records);
    list.GetTopVipData(records);
    list.GetHorseRank(records);
    list.GetHorseUpDay(records);
    list.GetRankData(records);
    list.GetDiscountActiveData(records);
    if (Dax::ActivityInfo* holiday = list.GetHolidayActiveData())
        records.push_back(holiday);
    for (Dax::ActivityInfo* a : records) {
        std::vector<Dax::SRewardItem> rewards;
        Dax::COpenServerMain::ParseItemData(a->reward, rewards);
        fuzz::Check(rewards.size() <= a->reward.size() / 1, "more rewards than characters");
        std::string title = a->desc;
        Dax::COpenServerMain::CutDownString(title);
        fuzz::Check(title.size() <= a->desc.size(), "a cut title grew");
        (void)list.GetOpenTimeString(a->id);
        (void)list.GetResidTimeString(a->id);
        (void)Dax::COpenServerMain::GetPanelByActID(a->id);
    }
    unsigned char flag = 0;
    for (int tab = 0; tab <= 7; ++tab)
        (void)list.IsCanOpenAndTuiJian(tab, flag);
    fuzz::Check(list.hasOpenServer() != list.IsCurrentActOver(), "a tab both open and over");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Counter& events = Events();
    static Dax::COpenServerMain* s_list = [] {
        Dax::COpenServerMain::SetServerClock(&Midnight);
        return new Dax::COpenServerMain();
    }();
    fuzz::InputCursor in(data, size);
    const uint8_t kind = in.Byte();
    // Copied so that a read past the input is a read past an allocation.
    std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
    const void* bytes = payload.empty() ? nullptr : payload.data();
    const unsigned int length = static_cast<unsigned int>(payload.size());
    const int changedBefore = events.changed;
    const int midnightBefore = events.midnight;
    const size_t heldBefore = Held(*s_list);
    switch (kind % 4) {
    case 0:
    case 1: {
        s_list->MessageProc(kind % 4 == 0 ? 138101 : 138110, bytes, length);
        if (events.changed != changedBefore) {
            fuzz::Check(events.changed == changedBefore + 1, "one list, one event");
            fuzz::Check(Held(*s_list) * kSmallestRecord + 2 <= payload.size() || Held(*s_list) == 0,
                        "records out of nothing");
            Walk(*s_list);
            fuzz::Reached();
        } else {
            fuzz::Check(Held(*s_list) == heldBefore, "a refused list changed the records");
        }
        break;
    }
    case 2:
        s_list->MessageProc(138102, bytes, length);
        fuzz::Check(events.changed == changedBefore && events.midnight == midnightBefore, "138102 raised an event");
        if (payload.size() >= 5) fuzz::Reached();
        break;
    default:
        s_list->MessageProc(138103, bytes, length);
        fuzz::Check(events.midnight == midnightBefore + (payload.size() >= 4 ? 1 : 0), "midnight without its value");
        if (payload.size() >= 4) fuzz::Reached();
        break;
    }
    fuzz::AfterInput();
    return 0;
}

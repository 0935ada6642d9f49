// The zone countdown (415/416), the zone clock (376/377) and the story-zone sweep window
// (385/386) in the running client: their texts in the widget registry and the leave
// request as the loopback game server receives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"
#include "ZoneCardKit.h"

namespace {

using namespace zonecards;

// Each expected time string is a table word such as t103610049 followed directly by
// hours:minutes:seconds. Messages go in through Client, time moves through Pass, and m_seen marks
// how many of the server's received frames earlier checks have used up.
class ZoneClocks : public ZoneCardTest {
protected:
    // Counts the leave requests received since m_seen, then moves the mark to the newest frame, so
    // a second call counts only what came in between.
    size_t Leaves()
    {
        const size_t n = AtServer(MsgId::kLeaveZoneRequest).size();
        m_seen = m_game.frames().size();
        return n;
    }
    // One tick of the countdown: it counts a frame's time, then ticks on the next frame.
    void CountdownTick()
    {
        Pass(1.0f);
        Pass(1.0f);
    }
    // The event goes straight to the listeners, without a message. With stop false the seconds
    // become the clock's new value; with stop true the clock keeps its reading.
    static void Stop(bool stop, int seconds)
    {
        CZoneStopTimer e;
        e.bStop = stop;
        e.nSeconds = seconds;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(e);
    }
};

TEST_F(ZoneClocks, TheCountdownShowsTheTotalThenTheTimeLeftEachSecond)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Client(415, IntsPayload({kDaily}));
    Frames(1);
    Dax::CWidgetForm* form = Window(kCountdown);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt2"), "t10361004900:15:00");
    EXPECT_EQ(Text(form, "static_txt1"), "");
    // The time left starts at ten minutes although the total reads fifteen, so the two texts are
    // separate figures. The first tick shows the full ten minutes and each later tick takes off
    // one second.
    const char* const left[] = {"t10361004800:10:00", "t10361004800:09:59", "t10361004800:09:58"};
    for (const char* text : left) {
        CountdownTick();
        EXPECT_EQ(Text(form, "static_txt1"), text);
    }
    EXPECT_EQ(Leaves(), 0u);
    // A second create changes nothing.
    Client(415, IntsPayload({kTyped2}));
    Frames(1);
    // kTyped2 has a total of 25:00:00, so the same window still reading 00:15:00 shows that the
    // second payload was not taken.
    EXPECT_EQ(Window(kCountdown), form);
    EXPECT_EQ(Text(form, "static_txt2"), "t10361004900:15:00");
    Client(416);
    Frames(1);
    EXPECT_EQ(Window(kCountdown), nullptr);
}

TEST_F(ZoneClocks, ALengthUnderASecondShowsZeroAndAsksToLeaveEverySecond)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Client(415, IntsPayload({kTyped2}));
    Frames(1);
    Dax::CWidgetForm* form = Window(kCountdown);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt2"), "t10361004925:00:00") << "hours run past 24";
    CountdownTick();
    EXPECT_EQ(Text(form, "static_txt1"), "t10361004800:00:00");
    EXPECT_EQ(AtServer(MsgId::kLeaveZoneRequest, 1).size(), 1u) << "sent at the second that shows zero";
    // Without moving the mark, the request already checked would be counted again below and make
    // three instead of two.
    m_seen = m_game.frames().size();
    CountdownTick();
    CountdownTick();
    EXPECT_TRUE(WaitAtServer(MsgId::kLeaveZoneRequest, 2));
    EXPECT_EQ(Leaves(), 2u);
}

TEST_F(ZoneClocks, ACountdownWithoutAZoneRecordOrZoneIdShowsAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The explicit length keeps both zero bytes; built from the literal alone the string would be
    // empty.
    for (const std::string& payload : {IntsPayload({9999}), std::string("\x00\x00", 2)}) {
        SCOPED_TRACE(payload.size());
        Client(415, payload);
        Frames(1);
        EXPECT_EQ(Window(kCountdown), nullptr);
        // A missing window does not prove that no countdown runs: one without a window could still
        // send during these ticks.
        for (int i = 0; i < 5; ++i)
            CountdownTick();
        EXPECT_EQ(Leaves(), 0u);
        Client(416);
    }
}

TEST_F(ZoneClocks, TheClockCountsTheTimeSpentAndAStopHoldsAgainstALaterSet)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    fixtures::RaidZoneRecord record;
    record.zoneId = kDaily;
    record.bestTime = 125;
    // The best time of 125 seconds is sent ahead of the clock's opening and reads 00:02:05.
    Server(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({record}));
    Client(376, IntsPayload({kDaily}));
    Frames(1);
    Dax::CWidgetForm* form = Window(kClock);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_01"), "t10442000400:02:05");
    // One pass is enough for the clock's first second, unlike the countdown's two.
    Pass(1.0f);
    EXPECT_EQ(Text(form, "static_txt_02"), "t10442000500:00:01");
    // A set while running shows the seconds plus one at the next second.
    Stop(false, 3599);
    Pass(1.0f);
    EXPECT_EQ(Text(form, "static_txt_02"), "t10442000501:00:00");
    Stop(true, 0);
    // Had this set been accepted, the next second would show 50 + 1 as 00:00:51.
    Stop(false, 50);
    Pass(1.0f);
    Pass(1.0f);
    EXPECT_EQ(Text(form, "static_txt_02"), "t10442000501:00:00") << "stopped stays stopped";
    // The cards read the stopped time.
    OpenCards(Result(kDaily));
    Dax::CWidgetForm* cards = Window(kCards);
    ASSERT_NE(cards, nullptr);
    // The cards write the same 3600 seconds without leading zeros.
    EXPECT_EQ(Text(cards, "static_txt7"), "1:0:0");
}

TEST_F(ZoneClocks, AClockWithoutAServerRecordKeepsItsLayoutTextAndRuns)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Client(376, IntsPayload({kTyped2}));
    Frames(1);
    Dax::CWidgetForm* form = Window(kClock);
    ASSERT_NE(form, nullptr);
    // This is the test layout's own text, which stays because no best time was sent for the zone.
    EXPECT_EQ(Text(form, "static_txt_01"), "layout static_txt_01");
    Pass(1.0f);
    EXPECT_EQ(Text(form, "static_txt_02"), "t10442000500:00:01");
    Client(377);
    Frames(1);
    EXPECT_EQ(Window(kClock), nullptr);
}

TEST_F(ZoneClocks, TheSweepWindowShowsWhatTheSweepsEventsBring)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Client(385);  // opened without a zone
    Frames(1);
    Dax::CWidgetForm* form = Window(kSweep);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_3"), "t104420002");
    EXPECT_EQ(Text(form, "currency_btn_banner4_u1"), "t103610044");
    Dax::CProgressUI* bar = Child<Dax::CProgressUI>(form, "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPercentage(), 0.f);
    CUpdateTime time;
    // 360125 seconds are 100 hours, 2 minutes and 5 seconds, so the hours take three digits and do
    // not wrap into days.
    time.nRemaining = 360125;
    time.fPercent = 40.f;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(time);
    EXPECT_EQ(Text(form, "static_txt_3"), "t104420003100:02:05");
    EXPECT_EQ(bar->GetPercentage(), 40.f);
    Client(386);
    Frames(1);
    EXPECT_EQ(Window(kSweep), nullptr);
    // Gone, it hears no more (a listener left behind would touch a freed window).
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(time);
}

} // namespace

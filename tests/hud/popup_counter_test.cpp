// The kill-streak and boss-combo counter (141101) in the client: what a message shows,
// how the bar empties with the time left, the two windows side by side, the empty
// duration, the types out of range, short messages, the sheet's unloading, and the
// frames of standing counters, of counters running out and of the sheet leaving, which
// allocate nothing.
#include "HudPopupKit.h"

#include <functional>

#include "alloc/AllocationCounter.h"

#include "Engine/SpriteFrameCache.h"
#include "Logic/MainLogicUI/FightBatter.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

using Dax::CFightBatter;

// The payload is one type byte and three 4-byte ints, 13 bytes in all. The count comes last, so
// cutting the string to 9 bytes leaves type, seconds and value but no count.
std::string Batter(int type, int seconds, int value, int count)
{
    Dax::CDataBuff b;
    b.PushChar(static_cast<char>(type));
    b.PushInt(seconds);
    b.PushInt(value);
    b.PushInt(count);
    return Bytes(b);
}

class CounterTest : public HudPopupTest {
protected:
    // The hub hands its panels out as untyped const pointers, so the cast relies on the name
    // matching the class.
    CFightBatter& Counter()
    {
        CFightBatter* c = static_cast<CFightBatter*>(const_cast<void*>(Hub().FindPanel("m_pFightBatter")));
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Clears the record after the wait, so that the next Send waits for its own message and is not
    // satisfied by this one.
    void Send(const std::string& payload)
    {
        ServerSends(MsgId::kFightBatter, payload);
        ASSERT_TRUE(UntilHandled(MsgId::kFightBatter));
        TakeHandled();
    }
    // Reads the number back from the pictures: the character after the prefix is the digit, so
    // currency_num_levelup_1.png followed by currency_num_levelup_2.png gives "12".
    static std::string Digits(const CFightBatter& c, int type)
    {
        std::string out;
        for (const auto& s : c.GetDigits(type)) {
            const std::string& f = s->getFrameName();
            out += f.substr(std::string("currency_num_levelup_").size(), 1);
        }
        return out;
    }
    // Takes the first progress bar among the window's direct children. Without a window or a bar
    // the check fails and -1 is returned, a value no gauge shows.
    static float Bar(const CFightBatter& c, int type)
    {
        Dax::CWidgetForm* form = c.GetForm(type);
        Dax::CProgressUI* bar = nullptr;
        if (form)
            for (engine::Node* n : form->getChildren())
                if ((bar = dynamic_cast<Dax::CProgressUI*>(n)))
                    break;
        EXPECT_NE(bar, nullptr);
        return bar ? bar->GetPercentage() : -1.f;
    }
};

TEST_F(CounterTest, ACountOfOneSetsTheTimesButDrawsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 8, 77, 1)));
    CFightBatter& c = Counter();
    EXPECT_EQ(c.GetForm(2), nullptr);
    EXPECT_EQ(Window("form_main_lianji"), nullptr);
    EXPECT_FLOAT_EQ(c.GetData(2).fTotalTime, 8.f);
    EXPECT_FLOAT_EQ(c.GetData(2).fRemainTime, 8.f);
    EXPECT_EQ(c.GetData(2).nCount, 1);
    EXPECT_FALSE(c.IsSheetLoaded()) << "nothing to draw, no sheet";

    // A combo already shown keeps its digits and runs on with the new times.
    ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 20, 0, 7)));
    // Leaves 15 of the 20 seconds, so the 8 seconds found after the next message can only come
    // from that message.
    Pass(5.f);
    ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 8, 0, 1)));
    EXPECT_EQ(Digits(c, 2), "7");
    EXPECT_NEAR(c.GetData(2).fRemainTime, 8.f, 0.05f);
    Pass(4.f);
    // 4 of 8 seconds are left, which makes 50. Measured against the old total of 20 the bar would
    // stand at 20, so the total must be replaced along with the remaining time.
    EXPECT_NEAR(Bar(c, 2), 50.f, 0.5f);
}

TEST_F(CounterTest, AKillStreakShowsItsCountAndEmptiesItsBarOverItsTime)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The value 3 differs from the count 15, which shows that the digits are drawn from the count.
    ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 10, 3, 15)));
    CFightBatter& c = Counter();
    ASSERT_NE(c.GetForm(1), nullptr);
    EXPECT_EQ(Window("form_main_lianzhan"), c.GetForm(1)) << "registered";
    EXPECT_EQ(Digits(c, 1), "15");
    EXPECT_NEAR(Bar(c, 1), 100.f, 0.5f);
    // The digits start at the icon and run left to right.
    ASSERT_EQ(c.GetDigits(1).size(), 2u);
    const float x0 = c.GetDigits(1)[0]->getPosition().x;
    Dax::CWidget* icon = nullptr;
    for (engine::Node* n : c.GetForm(1)->getChildren()) {
        Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(n);
        // The icon is found by its widget name, since the children also hold the bar and other
        // nodes.
        if (w && w->GetName() == "icon")
            icon = w;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(x0, icon->getPosition().x);
    EXPECT_FLOAT_EQ(c.GetDigits(1)[0]->getPosition().y, icon->getPosition().y);
    // Each digit starts where the one before ends, by the real width of its picture and not by a
    // fixed step.
    EXPECT_FLOAT_EQ(c.GetDigits(1)[1]->getPosition().x, x0 + c.GetDigits(1)[0]->getContentSize().width);

    Pass(5.f);
    EXPECT_NEAR(Bar(c, 1), 50.f, 0.5f);
    // 9.9 of the 10 seconds are over and the window must still stand; the next 0.2 takes it past
    // the end.
    Pass(4.9f);
    EXPECT_NE(c.GetForm(1), nullptr);
    Pass(0.2f);
    EXPECT_EQ(c.GetForm(1), nullptr) << "gone after 10 s";
    EXPECT_EQ(Window("form_main_lianzhan"), nullptr);
    EXPECT_TRUE(c.GetDigits(1).empty());
}

TEST_F(CounterTest, BothCountersStackAndTheStreakGoesHomeWhenTheComboEnds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 30, 0, 4)));
    CFightBatter& c = Counter();
    ASSERT_NE(c.GetForm(1), nullptr);
    // Taken while the streak is alone, as the place it has to return to once the combo is gone.
    const float home = c.GetForm(1)->getPosition().y;
    EXPECT_FLOAT_EQ(home, c.GetHome(1).y);

    ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 5, 0, 1234)));
    ASSERT_NE(c.GetForm(2), nullptr);
    EXPECT_EQ(Digits(c, 2), "1234");
    // The y axis points up, so moving below the combo window means subtracting its height and the
    // gap, which is scaled from design pixels to the screen.
    EXPECT_FLOAT_EQ(c.GetForm(1)->getPosition().y, home - c.GetForm(2)->getContentSize().height - PixelToPhysical(4))
        << "4 design pixels below the combo window";
    // A refresh of the streak keeps it below.
    ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 30, 0, 5)));
    EXPECT_FLOAT_EQ(c.GetForm(1)->getPosition().y, home - c.GetForm(2)->getContentSize().height - PixelToPhysical(4));

    // Just past the combo's 5 seconds; the streak with its 30 seconds runs on and has to move back
    // by itself.
    Pass(5.1f);
    EXPECT_EQ(c.GetForm(2), nullptr);
    ASSERT_NE(c.GetForm(1), nullptr);
    EXPECT_FLOAT_EQ(c.GetForm(1)->getPosition().y, home) << "back home";
}

TEST_F(CounterTest, OutOfRangeTypesZeroDurationsAndShortMessagesChangeNothingHarmful)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CFightBatter& c = Counter();
    struct Case {
        const char* what;
        std::string payload;
    } cases[] = {
        {"type 3", Batter(3, 10, 0, 9)},
        {"type 200", Batter(200, 10, 0, 9)},
        {"no count", Batter(1, 10, 0, 9).substr(0, 9)},
        {"type only", std::string("\x01", 1)},
        {"empty", std::string()},
    };
    for (const Case& k : cases) {
        ASSERT_NO_FATAL_FAILURE(Send(k.payload));
        for (int type = 0; type < 3; ++type) {
            EXPECT_EQ(c.GetForm(type), nullptr) << k.what;
            // A refused message must leave no trace. The one without a count does carry 10
            // seconds, yet neither the count nor the time may be stored, so the length has to be
            // checked before anything is written.
            EXPECT_EQ(c.GetData(type).nCount, 0) << k.what;
            EXPECT_FLOAT_EQ(c.GetData(type).fRemainTime, 0.f) << k.what;
        }
    }

    // A duration of 0 shows an empty bar (no division by zero) and goes at the next
    // update; the message is handed over as the hub does, so the update is seen apart.
    for (int seconds : {0, -3}) {
        const std::string payload = Batter(1, seconds, 0, 6);
        c.MessageProc(MsgId::kFightBatter, payload.data(), static_cast<unsigned int>(payload.size()));
        ASSERT_NE(c.GetForm(1), nullptr) << seconds;
        // Dividing the time left by the total would give NaN for 0/0 and a full bar for -3/-3, so
        // a total of zero or less has to be treated apart.
        EXPECT_FLOAT_EQ(Bar(c, 1), 0.f) << seconds;
        EXPECT_EQ(Digits(c, 1), "6");
        // The step is 0: no time needs to pass, since the time left is already at or below zero
        // and the next update takes the window away.
        Frames(1, 0.f);
        EXPECT_EQ(c.GetForm(1), nullptr) << seconds;
    }
}

TEST_F(CounterTest, StandingCountersTickWithoutAllocatingAndANewWindowGetsItsOwnBar)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 30, 0, 12)));
    ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 20, 0, 25)));
    CFightBatter& c = Counter();
    ASSERT_NE(c.GetForm(1), nullptr);
    ASSERT_NE(c.GetForm(2), nullptr);
    // A second of frames as the hub ticks them, both bars running down.
    const long before = t_allocations;
    // The counter is updated directly and not through the main loop, so allocations made elsewhere
    // in a frame do not count against it.
    for (int i = 0; i < 60; ++i)
        c.Update(1.f / 60.f);
    EXPECT_EQ(t_allocations - before, 0) << "a standing counter's frame allocates nothing";
    // One second has gone from each: 29 of 30 leaves about 96.7, 19 of 20 leaves 95.
    EXPECT_NEAR(Bar(c, 1), 100.f * 29.f / 30.f, 0.5f);
    EXPECT_NEAR(Bar(c, 2), 100.f * 19.f / 20.f, 0.5f);

    // Run out and come again: the bar that moves is the new window's.
    Pass(20.f);
    ASSERT_EQ(c.GetForm(2), nullptr);
    ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 10, 0, 3)));
    ASSERT_NE(c.GetForm(2), nullptr);
    EXPECT_NEAR(Bar(c, 2), 100.f, 0.5f);
    Pass(5.f);
    EXPECT_NEAR(Bar(c, 2), 50.f, 0.5f);
}

TEST_F(CounterTest, CountersRunningOutAndTheSheetLeavingAllocateNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CFightBatter& c = Counter();
    // The second round loads the sheet again after it left.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 2, 0, 12)));
        ASSERT_NO_FATAL_FAILURE(Send(Batter(2, 3, 0, 25)));
        ASSERT_TRUE(c.IsSheetLoaded());
        // The rows run in order and build on each other. 2.1 s ends the streak of 2 s and leaves
        // 0.9 s of the combo, which the next step of 1 s ends; 39 s stays under the unload delay
        // of 40 s and the last 1.5 s goes past it. The function objects are built here, before any
        // counting starts.
        const struct {
            const char* what;
            float dt;
            std::function<bool()> after;
        } frames[] = {
            {"the kill streak runs out", 2.1f, [&] { return !c.GetForm(1) && c.GetForm(2); }},
            {"the combo runs out", 1.f, [&] { return !c.GetForm(2) && c.IsSheetLoaded(); }},
            {"39 s without a counter", 39.f, [&] { return c.IsSheetLoaded(); }},
            {"the sheet leaves", 1.5f, [&] { return !c.IsSheetLoaded(); }},
        };
        for (const auto& f : frames) {
            const long before = t_allocations;
            c.Update(f.dt);
            EXPECT_EQ(t_allocations - before, 0) << f.what;
            EXPECT_TRUE(f.after()) << f.what;
        }
        // The frames must leave the shared cache too; otherwise the sheet would count as unloaded
        // while its pictures could still be found.
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName(CFightBatter::kDigitFrames[1]), nullptr)
            << "the sheet's frames went with it";
    }
}

TEST_F(CounterTest, TheSheetLeavesAfterFortySecondsWithoutACounter)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CFightBatter& c = Counter();
    ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 10, 0, 3)));
    EXPECT_TRUE(c.IsSheetLoaded());
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName(CFightBatter::kDigitFrames[3]), nullptr);
    Pass(9.9f);
    ASSERT_NE(c.GetForm(1), nullptr);
    // The countdown stands at its full length as long as a window shows, so the 9.9 seconds just
    // passed take nothing from it.
    EXPECT_FLOAT_EQ(c.GetUnloadCountdown(), CFightBatter::kUnloadDelay) << "no countdown while a window shows";
    Frames(1, 0.2f);  // the window goes; the countdown runs from here
    ASSERT_EQ(c.GetForm(1), nullptr);
    // 39 steps of one second stay under the delay of 40; the single step after the check reaches
    // it.
    for (int i = 0; i < 39; ++i)
        Pass(1.f);
    EXPECT_TRUE(c.IsSheetLoaded()) << "under 40 s without a window";
    Pass(1.f);
    EXPECT_FALSE(c.IsSheetLoaded());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName(CFightBatter::kDigitFrames[3]), nullptr);

    // A new streak loads it again.
    ASSERT_NO_FATAL_FAILURE(Send(Batter(1, 10, 0, 3)));
    EXPECT_TRUE(c.IsSheetLoaded());
    EXPECT_EQ(Digits(c, 1), "3");
}

} // namespace
} // namespace hudtest

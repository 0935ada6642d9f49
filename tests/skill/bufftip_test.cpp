// The buff tip: its name and remaining time by whole wall-clock seconds, a buff without
// end, the description with value and stack count, the hero's change and removal of the
// shown buff, and the layouts it cannot do without.
#include "BuffKit.h"

#include "Logic/Buff/BuffTips.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"

namespace bufftest {
namespace {

const int kTimed = 801;
// The table duration of -1 is what makes a buff endless; the remaining time handed to Give() does
// not matter for it.
const int kEndless = 802;
const int kDescribed = 803;    // "{overlay}" before "{value}"
const int kValueFirst = 804;   // "{value}" before "{overlay}"
const int kPlain = 805;        // no description
const int kMount = 40303;      // a table duration that is not -1

class BuffTipTest : public BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        words = {{106120001, "永久"}, {106120002, "秒"}, {106120003, "分"}, {106120004, "时"}, {106120005, "天"}};
        // Row() takes the id, the kind, the table duration and, as its last text here, the
        // description. kPlain leaves the description out.
        buffs = {Row(kTimed, 1, 600, 1, "持续回复"),
                 Row(kEndless, 1, -1, 1, "常驻"),
                 Row(kDescribed, 1, 600, 1, "叠加{overlay}层，每层提升{value}点攻击"),
                 Row(kValueFirst, 1, 600, 1, "提升{value}点，共{overlay}层，{value}不变"),
                 Row(kPlain, 1, 600),
                 Row(kMount, 1, 30, 1, "坐骑技能")};
    }

    Dax::CBuffTips& Tip() { return m_tips->GetBuffTips(); }
    std::string Time() { return TextOf(Tip().GetWindow(), "static_txt2"); }
    std::string Description()
    {
        Dax::CStaticText* text = Tip().GetDescription();
        // The marker keeps a tip without a description widget apart from one whose description is
        // an empty text.
        return text ? text->GetText() : "<none>";
    }
    // The result of GetBuff() is dereferenced unchecked, so the id must belong to a buff the hero
    // holds at that moment.
    bool Show(uint64_t id) { return m_tips->ShowTips(*m_hero->GetBuff(static_cast<unsigned long long>(id))); }
    // This moves only the wall clock. The shown text follows at the next OnUpdate(), so a test
    // needs both calls.
    void Advance(int64_t millis) { m_wallMillis += millis; }
};

TEST_F(BuffTipTest, TheRemainingTimeReadsDaysHoursMinutesAndSeconds)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        long long seconds;
        const char* text;
    };
    // From the largest unit that is not zero downwards, the smaller ones are written even when
    // they are 0: 3600 reads 1 hour, 0 minutes, 0 seconds. 90061 is 86400 + 3600 + 60 + 1, one of
    // each unit. A negative time is held at 0.
    const Case cases[] = {{0, "0秒"},          {59, "59秒"},          {60, "1分0秒"},
                          {61, "1分1秒"},      {3599, "59分59秒"},    {3600, "1时0分0秒"},
                          {3605, "1时0分5秒"}, {86399, "23时59分59秒"}, {86400, "1天0时0分0秒"},
                          {90061, "1天1时1分1秒"}, {-5, "0秒"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Dax::CBuffTips::_GetTime(c.seconds), c.text);
    }
}

TEST_F(BuffTipTest, ShowingPutsNameAndTimeAndCountsDownByWallClockSeconds)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    m_wallMillis = 1700000000900LL;  // 0.1 s before a whole second
    const uint64_t id = Give(kTimed, 61);
    ASSERT_TRUE(Show(id));
    ASSERT_TRUE(Registered(Tip().GetWindow()));
    EXPECT_EQ(TextOf(Tip().GetWindow(), "static_txt1"), "增益801");
    EXPECT_EQ(Time(), "1分1秒");
    // Frames within one second change nothing; the next second changes the text once.
    std::vector<std::string> seen = {Time()};
    // Nine steps of 250 ms take the clock from .900 past a whole second at steps 1, 5 and 9.
    // Summing the frame times instead would give 2.25 s and only two drops.
    for (int frame = 0; frame < 9; ++frame) {
        Advance(250);
        Tip().OnUpdate(0.25f);
        // Comparing with the last text seen records changes only, so a text that flickered back to
        // an older value would also appear in the list.
        if (Time() != seen.back())
            seen.push_back(Time());
    }
    // 2.25 s from 0.1 s before a whole second: three whole seconds were crossed.
    EXPECT_EQ(seen, (std::vector<std::string>{"1分1秒", "1分0秒", "59秒", "58秒"}));
    EXPECT_DOUBLE_EQ(Tip().GetRemaining(), 58.0);
}

TEST_F(BuffTipTest, TheCountdownStopsAtZeroAndTheTipStays)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t id = Give(kTimed, 2);
    ASSERT_TRUE(Show(id));
    // Five seconds pass on a buff of two, so three ticks run after the end, where an unclamped
    // count would show a minus sign.
    for (int second = 0; second < 5; ++second) {
        Advance(1000);
        Tip().OnUpdate(1.f);
        EXPECT_EQ(Time().find('-'), std::string::npos);
    }
    EXPECT_EQ(Time(), "0秒");
    // Running out does not close the tip; that is left to the hero's removal of the buff or to a
    // call of CloseTips().
    EXPECT_TRUE(Tip().IsOpen());
}

TEST_F(BuffTipTest, ABuffWithoutEndShowsItsTextAndNeverCounts)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // The 30 seconds given here are overruled by the table's -1: the tip shows the endless text
    // and keeps -1 as its remaining time.
    const uint64_t id = Give(kEndless, 30);
    ASSERT_TRUE(Show(id));
    EXPECT_EQ(Time(), "永久");
    EXPECT_DOUBLE_EQ(Tip().GetRemaining(), -1.0);
    Advance(5000);
    Tip().OnUpdate(5.f);
    EXPECT_EQ(Time(), "永久");
}

TEST_F(BuffTipTest, ANegativeTimeHandedInByACallerReadsZeroSeconds)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // The mount skill's own record: instance 1, remaining -1, one stack, value 0.
    Dax::SBuffInfo mount;
    mount.llInstanceId = 1;
    mount.nBuffId = kMount;
    mount.dTime = -1;
    mount.nValue2 = 1;
    // The record goes straight to the tip and is not among the hero's buffs. Its -1 does not mean
    // endless, because the table gives kMount a duration of 30, so it is shown as zero seconds.
    ASSERT_TRUE(m_tips->ShowTips(mount));
    EXPECT_EQ(Time(), "0秒");
    Advance(3000);
    Tip().OnUpdate(3.f);
    EXPECT_EQ(Time(), "0秒");
}

TEST_F(BuffTipTest, TheDescriptionTakesValueAndStacksAndFollowsValueChanges)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // The last two arguments are the stack count, 3, and the value, 50, which fill {overlay} and
    // {value}.
    const uint64_t id = Give(kDescribed, 60, 3, 50);
    ASSERT_TRUE(Show(id));
    EXPECT_EQ(Description(), "叠加3层，每层提升50点攻击");
    Change(id, 7, 120);  // only the value is rewritten; the stack count stays
    EXPECT_EQ(Description(), "叠加3层，每层提升120点攻击");
    // Going from 120 to 5 shortens the number, so the whole old number has to be replaced;
    // overwriting only its first digit would leave "520".
    Change(id, 7, 5);
    EXPECT_EQ(Description(), "叠加3层，每层提升5点攻击");

    const uint64_t other = Give(kValueFirst, 60, 12, 9);
    ASSERT_TRUE(Show(other));
    // Only the first of each is filled.
    EXPECT_EQ(Description(), "提升9点，共12层，{value}不变");
    // The value stands before the stack count here, and 9 to 1000 adds three digits. The stack
    // count behind it has to move along unharmed.
    Change(other, 12, 1000);
    EXPECT_EQ(Description(), "提升1000点，共12层，{value}不变");

    Dax::CScrollWidget* area = Find<Dax::CScrollWidget>(Tip().GetWindow(), "flip_area1");
    // The description is not part of the tip's own layout: it is a second form placed in the
    // scroll area, which is why either layout can be missing by itself.
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->GetContainer(), nullptr);
    EXPECT_EQ(area->GetContainer()->GetName(), "ui/buffbox_txt.ui");
    EXPECT_EQ(area->GetDirection(), 1);
}

TEST_F(BuffTipTest, EventsOfOtherBuffsChangeNothingTheShownBuffsRemovalCloses)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t shown = Give(kDescribed, 60, 3, 50);
    const uint64_t other = Give(kValueFirst, 60, 1, 1);
    ASSERT_TRUE(Show(shown));
    // The other buff has a description and a value of its own, so a tip that did not compare
    // instance ids would rewrite its text here.
    Change(other, 2, 77);
    EXPECT_EQ(Description(), "叠加3层，每层提升50点攻击");
    Take(other);
    EXPECT_TRUE(Tip().IsOpen());
    Take(shown);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
    // Closing also puts the state back: instance id 0 and remaining time -1, so no later event can
    // match the buff shown before.
    EXPECT_EQ(Tip().GetInstanceId(), 0u);
    EXPECT_DOUBLE_EQ(Tip().GetRemaining(), -1.0);
}

TEST_F(BuffTipTest, AClosedTipNoLongerListensToTheHero)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t id = Give(kDescribed, 60, 3, 50);
    ASSERT_TRUE(Show(id));
    Tip().CloseTips();
    // The hero still holds the buff and raises both events after the close; neither may touch the
    // window that is gone or bring it back.
    Change(id, 3, 99);
    Take(id);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(BuffTipTest, TheCloseButtonAsksEveryTipToClose)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Show(Give(kTimed)));
    // Called only to drop what was posted so far, so that the comparison below sees the tap's
    // message alone.
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(Tip().GetWindow(), "currency_btn_close_u21")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{19});
}

TEST_F(BuffTipTest, ShowingAnotherBuffReplacesTheTip)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Show(Give(kTimed, 100)));
    // No CloseTips() in between: showing has to take the first window down itself, or two would be
    // counted.
    ASSERT_TRUE(Show(Give(kEndless)));
    EXPECT_EQ(Windows(), 1u);
    EXPECT_EQ(Time(), "永久");
}

TEST_F(BuffTipTest, WhatCannotBeShownLeavesTheTipClosed)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t timed = Give(kTimed);
    const uint64_t plain = Give(kPlain);
    Dax::SBuffInfo unknown;
    unknown.llInstanceId = 5;
    unknown.nBuffId = 9999;

    ASSERT_TRUE(Show(timed));
    // The table lookup fails before the open tip is touched. The cases further down, where a
    // layout is at fault, start from a closed tip instead.
    EXPECT_FALSE(m_tips->ShowTips(unknown));  // a buff the table does not know: the open tip stays
    EXPECT_TRUE(Tip().IsOpen());
    Tip().CloseTips();

    // A case either drops the whole file or cuts the widgets in omit from it. The fields shown and
    // described say whether the tip opens and whether it then has a description.
    struct Case {
        const char* file;
        std::vector<std::string> omit;
        bool dropFile;
        uint64_t buff;
        bool shown;
        bool described;
    };
    const Case cases[] = {
        {"buffbox_tips.ui", {"static_txt1"}, false, timed, false, false},
        {"buffbox_tips.ui", {"static_txt2"}, false, timed, false, false},
        {"buffbox_tips.ui", {}, true, timed, false, false},
        // Only one of scroll area and description form: shown without a description.
        {"buffbox_tips.ui", {"flip_area1"}, false, timed, true, false},
        {"buffbox_txt.ui", {}, true, timed, true, false},
        {"buffbox_tips.ui", {"currency_btn_close_u21"}, false, timed, true, true},
        {"buffbox_tips.ui", {"flip_area1"}, false, plain, true, false},  // no description needs none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.omit.empty() ? "" : " without " + c.omit[0]));
        // All layouts are written anew for each case, otherwise the cuts of earlier cases would
        // add up.
        ASSERT_TRUE(uiw::SaveBuffLayouts(m_root));
        if (c.dropFile)
            Drop(c.file);
        else
            Cut(c.file, c.omit);
        EXPECT_EQ(Show(c.buff), c.shown);
        EXPECT_EQ(Tip().IsOpen(), c.shown);
        // A refused tip must leave no half-built window behind, so the count is checked for the
        // failures too.
        EXPECT_EQ(Windows(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(Description(), c.described ? "持续回复" : "<none>");
        }
        Tip().CloseTips();
    }
    // Both missing: nothing.
    ASSERT_TRUE(uiw::SaveBuffLayouts(m_root));
    // Either piece missing alone still gave a tip without its description; with both gone the same
    // buff is refused.
    Cut("buffbox_tips.ui", {"flip_area1"});
    Drop("buffbox_txt.ui");
    EXPECT_FALSE(Show(timed));
    EXPECT_EQ(Windows(), 0u);
}

}  // namespace
}  // namespace bufftest

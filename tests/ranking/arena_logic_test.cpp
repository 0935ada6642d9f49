// The arena logic: the stored ranking reply, the daily reward table, the prestige, the side
// panels by id, and the one-second countdowns on an injected clock.

#include "ArenaKit.h"

#include "Logic/Challenge/ChallengeMyRankUI.h"
#include "Logic/Challenge/ChallengePay.h"
#include "Message/MsgIds.h"

using namespace arenatest;
using namespace rankingtest;
using Dax::CChallengeLogic;

namespace {

// A payload of one int, enough to name a side panel by its id.
std::string Int(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return hudtest::Bytes(b);
}

// Several ints in a row, as the purchase dialog takes them: its id, a text id and a kind.
std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values) b.PushInt(v);
    return hudtest::Bytes(b);
}

}  // namespace

// Ranks outside 1 to 800 earn nothing, 0 and negative ones included.
TEST(ArenaReward, EachRankEarnsItsRowOfTheTable)
{
    struct Case {
        int rank, first, second;
    };
    // The ranks sit on both sides of the row edges, such as 19 and 20, 30 and 31, or 800 and 801.
    // The two columns do not change together: 20 and 25 share the first amount but not the second,
    // 25 and 26 the second but not the first.
    const Case cases[] = {
        {1, 10000000, 50000}, {7, 8400000, 35400}, {8, 8200000, 37400}, {19, 4600000, 23694},
        {20, 4000000, 22994}, {25, 4000000, 18294}, {26, 3500000, 18294}, {30, 3500000, 18294},
        {31, 3000000, 16830}, {100, 2500000, 11362}, {101, 2000000, 10680}, {800, 1000000, 7364},
        {801, 0, 0},          {0, 0, 0},             {-1, 0, 0},            {2147483647, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Both start at -5 so that a call which leaves them untouched is caught. Starting from 0
        // would hide that for ranks without a reward.
        int first = -5, second = -5;
        CChallengeLogic::GetrewardInfo(c.rank, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// The weekday runs from 1 for Monday to 7 for Sunday, where the C library counts Sunday as 0. The
// expected fields are the UTC ones, so local time must stand at UTC here.
TEST_F(ArenaPanelTest, TheLocalClockSplitsIntoFieldsWithSundaySeven)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    m_nowMs = 1398902400000LL + (13 * 3600 + 4 * 60 + 5) * 1000LL;  // Thu 1 May 2014 13:04:05 UTC
    Dax::DataEX t;
    Dax::GetSysTimeEX(t);
    EXPECT_EQ(std::vector<int>({t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond, t.nWeekDay}),
              std::vector<int>({2014, 5, 1, 13, 4, 5, 4}));
    m_nowMs = 1399161600000LL;  // Sun 4 May 2014 00:00:00
    Dax::GetSysTimeEX(t);
    EXPECT_EQ(t.nWeekDay, 7);
}

TEST_F(ArenaPanelTest, TheRewardCountdownRunsToLocalMidnight)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    // Rank 7 earns 8400000 and 35400. The label gives the first amount in units of ten thousand,
    // hence 840万.
    state.topIdx = 7;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2, 3, 4, 5, 6})));
    struct Case {
        int h, m, s;
        const char* shown;
    };
    const Case cases[] = {
        {23, 59, 59, "840万 35400 剩0:0:0"},
        {0, 0, 0, "840万 35400 剩23:59:59"},
        {12, 30, 15, "840万 35400 剩11:29:44"},
    };
    for (const Case& c : cases) {
        // Counted from the time set here, the label shows 23:59:59 less that time: 12:30:15 leaves
        // 11:29:44, and 23:59:59 leaves 0:0:0. The label is renewed by the tick, so a second has
        // to pass before it is read.
        At(c.h, c.m, c.s);
        Seconds(1);
        EXPECT_EQ(TextOf(Panel(), "StaticText_jl"), c.shown);
    }
}

TEST_F(ArenaPanelTest, TheCoolDownCountsDownOnlyWhileThePanelIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    // 3662 seconds are 1 hour, 1 minute and 2 seconds, so each part of the label is put to use.
    state.coolDown = 3662;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    EXPECT_EQ(TextOf(Panel(), "Button_dd"), "冷却1:1:2");
    Seconds(1);
    EXPECT_EQ(TextOf(Panel(), "Button_dd"), "冷却1:1:1");
    // The tick lowers the count in the stored reply itself, and the label follows it.
    EXPECT_EQ(Logic()->GetRandList().stSweepInfo.nCoolDown, 3661);

    state.coolDown = 1;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    Seconds(1);
    EXPECT_EQ(TextOf(Panel(), "Button_dd"), "冷却0:0:0");
    // More ticks at 0 must leave it at 0; a count that went below would show negative parts.
    Seconds(3);
    EXPECT_EQ(TextOf(Panel(), "Button_dd"), "冷却0:0:0");
    EXPECT_EQ(Logic()->GetRandList().stSweepInfo.nCoolDown, 0);

    // Closed, the stored count stands still.
    state.coolDown = 50;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    // With the panel closed the ticks do not reach the count: five seconds later it is still 50.
    Logic()->CloseMainUI();
    Seconds(5);
    EXPECT_EQ(Logic()->GetRandList().stSweepInfo.nCoolDown, 50);
}

TEST_F(ArenaPanelTest, PrestigeIsStoredAndShownAndAlwaysTold)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ServerSends(MsgId::kArenaPrestige, loopback::EncodeArenaPrestige(321));
    // The panel is not open yet. The value must be stored and the change told all the same, since
    // others than the panel may be listening.
    ASSERT_TRUE(UntilHandled(MsgId::kArenaPrestige));
    ASSERT_TRUE(UntilHandled(MsgId::kPrestigeChanged));
    EXPECT_EQ(Logic()->Getww(), 321);

    // Opening leaves the label as the layout has it until the next 104115.
    ASSERT_TRUE(OpenPanel());
    Dax::CStaticText* label = Child<Dax::CStaticText>(Panel(), "StaticText_ww");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "layout StaticText_ww");
    // A negative value is stored and shown as it comes, without being raised to 0.
    Deliver(MsgId::kArenaPrestige, loopback::EncodeArenaPrestige(-4));
    EXPECT_EQ(label->GetText(), "威望-4");
    // A short one changes nothing and tells nobody.
    Frames(1);
    // The frame before this lets the change message of the -4 through, and clearing it here keeps
    // it out of the count below.
    TakeHandled();
    // Three bytes, one short of an int. The length is given because the text starts with zero
    // bytes.
    Deliver(MsgId::kArenaPrestige, std::string("\0\0\1", 3));
    Frames(1);
    EXPECT_EQ(Logic()->Getww(), -4);
    EXPECT_EQ(HandledCount(MsgId::kPrestigeChanged), 0u);
}

// The new reply must be read whole before it takes the place of the old one. Reading straight into
// the stored one would leave it half changed after a cut.
TEST_F(ArenaPanelTest, AReplyCutAtEveryLengthLeavesTheStoredReplyAndThePanel)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    state.topIdx = 3;
    state.usedTimes = 2;
    state.log.resize(1);
    Deliver(MsgId::kArenaList, List(state, {Rival(501, 1, "[S1]甲"), Rival(502, 2, "[S1]乙")}, {{1, "a", 1}}));
    ASSERT_EQ(TextOf(Panel(), "StaticText1"), "[S1]甲");

    // Rank, attempts, rivals, top ten and log all differ from the first reply, so any part of a
    // cut that was taken over would show.
    loopback::ArenaState other;
    other.topIdx = 9;
    other.usedTimes = 7;
    const std::string next = List(other, {Rival(601, 1, "[S1]丙"), Rival(602, 2, "[S1]丁")}, {{4, "b", 1}});
    // Labels from different parts of the panel, to catch a redraw as well as a change of the
    // stored data.
    const std::vector<std::string> watched = {"StaticText_pm", "Button_cs", "StaticText1", "StaticText2",
                                              "StaticText19", "StaticText20"};
    std::vector<std::string> before;
    for (const std::string& w : watched) before.push_back(TextOf(Panel(), w));
    for (const std::string& cut : loopback::NoticeCuts(next)) {
        SCOPED_TRACE(cut.size());
        Deliver(MsgId::kArenaList, cut);
        const Dax::SResSweepTopListToClient& kept = Logic()->GetRandList();
        EXPECT_EQ(kept.stSweepInfo.nTopidx, 3);
        EXPECT_EQ(kept.stSweepInfo.vLogList.size(), 1u);
        ASSERT_EQ(kept.vTopListBean.size(), 2u);
        EXPECT_EQ(kept.vTopListBean[0]->llPlayerid, 501u);
        EXPECT_EQ(kept.vTopTenInfoBean.size(), 1u);
        std::vector<std::string> now;
        for (const std::string& w : watched) now.push_back(TextOf(Panel(), w));
        EXPECT_EQ(now, before);
    }
    // The uncut reply must go through after all the failed ones, which shows that they left
    // nothing behind that blocks it.
    Deliver(MsgId::kArenaList, next);
    EXPECT_EQ(Logic()->GetRandList().stSweepInfo.nTopidx, 9);
    EXPECT_EQ(TextOf(Panel(), "StaticText1"), "[S1]丙");
    ASSERT_NE(Logic()->GetSTopInf(602), nullptr);
    EXPECT_EQ(Logic()->GetSTopInf(602)->strPlayername, "[S1]丁");
    // The list is replaced and not added to, so a rival of the old one is no longer found by his
    // id.
    EXPECT_EQ(Logic()->GetSTopInf(501), nullptr);
}

// The ids used are 1001 for the own rank, 1003 for the purchase, 1004 for the prestige and 1005
// for the history. 1002 names no panel and is only logged.
TEST_F(ArenaPanelTest, SidePanelsOpenOnceByIdOnlyWhileTheMainPanelIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Closed: 10154 opens nothing, 10155 reads nothing but still closes the dialogs.
    Deliver(MsgId::kArenaPanelOpen, Int(1001));
    EXPECT_EQ(Logic()->GetMyRankUI(), nullptr);
    TakeHandled();
    Deliver(MsgId::kArenaPanelClose, "");
    Frames(1);
    EXPECT_EQ(TakeHandledOf({MsgId::kArenaChallengeClose, MsgId::kArenaRewardClose}),
              (std::vector<unsigned int>{MsgId::kArenaChallengeClose, MsgId::kArenaRewardClose}));
    // No complaint about the empty payload: with the main panel closed the id is not looked at.
    EXPECT_EQ(Lines("Report.zip", "UIid错误"), 0);

    ASSERT_TRUE(OpenPanel());
    Deliver(MsgId::kArenaPanelOpen, Int(1001));
    Dax::CChallengeMyRankUI* rank = Logic()->GetMyRankUI();
    ASSERT_NE(rank, nullptr);
    Deliver(MsgId::kArenaPanelOpen, Int(1001));
    // The second open keeps the panel that is there and only logs. A new one would leave this
    // pointer dangling.
    EXPECT_EQ(Logic()->GetMyRankUI(), rank);
    EXPECT_EQ(Lines("Report.zip", "m_pMyRankUI != null"), 1);
    Deliver(MsgId::kArenaPanelOpen, Int(1004));
    EXPECT_NE(Logic()->GetPrestigeUI(), nullptr);
    Deliver(MsgId::kArenaPanelOpen, Int(1005));
    EXPECT_NE(Logic()->GetHistoryUI(), nullptr);
    Deliver(MsgId::kArenaPanelOpen, Int(1002));
    EXPECT_EQ(Lines("Report.zip", "UIid错误"), 1);
    // A short payload reads as zeros: an empty one names no panel, and a purchase without its
    // text id and kind still opens the dialog, which the next one then finds open.
    Deliver(MsgId::kArenaPanelOpen, "");
    // The log is never cleared during the test, so the counts for this line add up: 1, 2 and later
    // 3.
    EXPECT_EQ(Lines("Report.zip", "UIid错误"), 2);
    Deliver(MsgId::kArenaPanelOpen, Int(1003));
    ASSERT_NE(Logic()->GetPayUI(), nullptr);
    EXPECT_NE(Window("QX_cishu"), nullptr);
    Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100016, 2}));
    EXPECT_EQ(Lines("Report.zip", "m_pChallengePay != null"), 1);

    // Counting starts here. The closes below are 1003, 1001, 1005 twice and an empty one, which
    // makes five, and the dialogs are closed each time, even when no panel was there to close.
    TakeHandled();
    Deliver(MsgId::kArenaPanelClose, Int(1003));
    EXPECT_EQ(Logic()->GetPayUI(), nullptr);
    EXPECT_EQ(Window("QX_cishu"), nullptr);
    Deliver(MsgId::kArenaPanelClose, Int(1001));
    EXPECT_EQ(Logic()->GetMyRankUI(), nullptr);
    Deliver(MsgId::kArenaPanelClose, Int(1005));
    Deliver(MsgId::kArenaPanelClose, Int(1005));
    EXPECT_EQ(Lines("Report.zip", "m_pChallengeHisMsg == null"), 1);
    // Open, an empty one names no panel and still closes the dialogs.
    Deliver(MsgId::kArenaPanelClose, "");
    EXPECT_EQ(Lines("Report.zip", "UIid错误"), 3);
    Frames(1);
    // One pair for each of the five closes.
    EXPECT_EQ(HandledCount(MsgId::kArenaChallengeClose), 5u);
    EXPECT_EQ(HandledCount(MsgId::kArenaRewardClose), 5u);

    // Closing the main panel closes every side panel.
    Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100016, 2}));
    Deliver(MsgId::kArenaPanelOpen, Int(1001));
    // The prestige panel is still open from the 1004 above, as no close named it. Together with
    // the two just reopened it shows that closing the main panel reaches them all.
    Logic()->CloseMainUI();
    EXPECT_EQ(Logic()->GetPayUI(), nullptr);
    EXPECT_EQ(Logic()->GetMyRankUI(), nullptr);
    EXPECT_EQ(Logic()->GetPrestigeUI(), nullptr);
    EXPECT_EQ(Window("QX_cishu"), nullptr);
}

TEST_F(ArenaPanelTest, OtherIdsAreLoggedAndTheSmallRepliesDropped)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    Deliver(12345, "");
    EXPECT_EQ(Lines("Report.zip", "未处理消息:12345"), 1);
    // A whole award leaves no line in the log. The three bytes after it are too few and are logged
    // with their size, as is the purchase reply cut to nine bytes.
    Deliver(MsgId::kArenaAward, loopback::EncodeArenaAward(3));
    Deliver(MsgId::kArenaAward, "abc");
    Deliver(MsgId::kArenaPurchased, loopback::EncodeArenaPurchased(1, 2, "x").substr(0, 9));
    EXPECT_EQ(Lines("Report.zip", "177103 of 3 bytes dropped"), 1);
    EXPECT_EQ(Lines("Report.zip", "177104 of 9 bytes dropped"), 1);
}

// The zone-opening notice, the sweep-reward notice and the team-zone invitation in the
// running client: opened through the hub by their client messages, read back in the
// widget registry and the draw recorder, tapped the way a finger taps, and the requests
// they send as the loopback game server receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/zone/ZoneTeamNotice.h"
#include "SDK/core/CDataParse.h"
#include "ZoneWindowKit.h"

namespace {

using namespace zonewin;
using hudtest::kHeroId;

// Form names, as passed to Window(). The hub knows each notice by a separate panel name such as
// m_pZoneBullNotice, and a panel can be registered while its form is missing, so many tests below
// check both.
const char* const kBull = "form_huodongtishi";
const char* const kReward = "form_zone_mail_xiaoxi";
const char* const kTeam = "form_party_zone";

// Shared base of every fixture in these tests. Derived fixtures either damage a layout through
// WriteAssets or add helpers for the team invitation.
class ZoneNotices : public ZoneWindowTest {
protected:
    // The payload is the zone id alone. Two frames are run because a notice that cannot be built
    // answers with a close message, and that message has to be handled as well before a test
    // looks.
    void OpenBull(int zoneId)
    {
        Post(MsgId::kZoneOpenNotice, IntsPayload({zoneId}));
        Frames(2);
    }
};

// Covers the refusing side only; 3002, used by the next tests, is the zone that does open.
TEST_F(ZoneNotices, OnlyTheTwoEveningZonesInTheTableOpenTheOpeningNotice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // 3003 is an evening zone the table of the test does not hold.
    for (int zone : {3001, 3004, 7, 3003}) {
        SCOPED_TRACE(zone);
        // Empties the record, so that the exact list compared below holds the messages of this
        // zone and not those of the previous pass.
        TakeHandled();
        OpenBull(zone);
        EXPECT_EQ(Window(kBull), nullptr);
        // The exact list also fixes the order, opening before close, and that the close is handled
        // only once.
        EXPECT_EQ(TakeHandledOf({MsgId::kZoneOpenNotice, MsgId::kZoneOpenNoticeClose}),
                  (std::vector<unsigned int>{MsgId::kZoneOpenNotice, MsgId::kZoneOpenNoticeClose}))
            << "the notice that failed to build asks for its deletion";
        EXPECT_EQ(Hub().FindPanel("m_pZoneBullNotice"), nullptr);
    }
}

TEST_F(ZoneNotices, TheOpeningNoticeNamesTheZoneAndASecondOneChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    OpenBull(3002);
    Dax::CWidgetForm* form = Window(kBull);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Drawn(form, "static_txt_xx", "八卦阵"));
    EXPECT_TRUE(Drawn(form, "static_txt_nr", "t106520001"));
    EXPECT_TRUE(Drawn(form, "currency_btn_banner2_d3", "t106520002")) << "the enter button's caption";
    Dax::CStaticText* body = Child<Dax::CStaticText>(form, "static_txt_nr");
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->GetReturnWidth(), 0.f);

    // The panel address and the form pointer are compared before and after the second message:
    // neither the panel nor its window may be rebuilt.
    const void* first = Hub().FindPanel("m_pZoneBullNotice");
    TakeHandled();
    OpenBull(3002);
    EXPECT_EQ(Hub().FindPanel("m_pZoneBullNotice"), first);
    EXPECT_EQ(Window(kBull), form);
    // A repeated opening must not be treated like a failed one, since a close message would take
    // down the notice already standing.
    EXPECT_EQ(HandledCount(MsgId::kZoneOpenNoticeClose), 0u);
}

TEST_F(ZoneNotices, EnterOpensTheDungeonPanelAndCloseOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // For each button, the messages its tap must cause, in order: the enter button asks for the
    // dungeon panel first and closes the notice second.
    const struct {
        const char* button;
        std::vector<unsigned int> posted;
    } cases[] = {{"currency_btn_banner2_d3", {MsgId::kRankDungeonActivity, MsgId::kZoneOpenNoticeClose}},
                 {"currency_btn_close_u1", {MsgId::kZoneOpenNoticeClose}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case opens the notice again, because the tap of the previous one has closed it.
        OpenBull(3002);
        Dax::CWidgetForm* form = Window(kBull);
        ASSERT_NE(form, nullptr);
        // Cleared after the opening, so the list below holds only what the tap caused.
        TakeHandled();
        Tap(Child<Dax::CWidget>(form, c.button));
        Frames(2);
        EXPECT_EQ(TakeHandledOf({MsgId::kRankDungeonActivity, MsgId::kZoneOpenNoticeClose}), c.posted);
        EXPECT_EQ(Window(kBull), nullptr);
        EXPECT_EQ(Hub().FindPanel("m_pZoneBullNotice"), nullptr);
        Post(468);  // the dungeon panel the enter button opened
        Frames(1);
    }
}

// Leaves a single widget out of an otherwise present layout, to exercise the failure while the
// window is being built.
class ZoneBullBroken : public ZoneNotices {
protected:
    void WriteAssets() override
    {
        // Has to be set before the base call, which is what writes the assets.
        m_omit[uiw::kZoneBullNoticeLayout] = {"currency_btn_banner2_d3"};
        ZoneNotices::WriteAssets();
    }
};

TEST_F(ZoneBullBroken, ALayoutWithoutTheEnterButtonShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    OpenBull(3002);
    EXPECT_EQ(Window(kBull), nullptr);
    // The same outcome as for an unknown zone: one close message, then neither form nor panel. The
    // count runs from the start of the test, as nothing clears it in between.
    EXPECT_EQ(HandledCount(MsgId::kZoneOpenNoticeClose), 1u);
    EXPECT_EQ(Hub().FindPanel("m_pZoneBullNotice"), nullptr);
}

TEST_F(ZoneNotices, TheSweepRewardNoticeShowsTheCountAndItsButtonClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(MsgId::kZoneAutoRewardOpen, IntsPayload({12}));
    Frames(2);
    Dax::CWidgetForm* form = Window(kReward);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Drawn(form, "static_txt_cs", "12"));
    // A second one while it stands is ignored.
    Post(MsgId::kZoneAutoRewardOpen, IntsPayload({5}));
    Frames(2);
    EXPECT_EQ(Window(kReward), form);
    // Still the 12 of the first message; had the second been taken, this would read 5.
    EXPECT_EQ(Text(form, "static_txt_cs"), "12");

    TakeHandled();
    Tap(Child<Dax::CWidget>(form, "bagmail_icon201"));
    Frames(2);
    // The button closes the notice through the hub's close message, so the form and the panel both
    // have to be gone after it.
    EXPECT_EQ(HandledCount(MsgId::kZoneAutoRewardClose), 1u);
    EXPECT_EQ(Window(kReward), nullptr);
    EXPECT_EQ(Hub().FindPanel("m_pZoneAutoReward"), nullptr);
}

// Removes the whole layout, where ZoneBullBroken removes only one widget of it.
class ZoneRewardNoLayout : public ZoneNotices {
protected:
    void WriteAssets() override
    {
        m_absent[uiw::kZoneAutoRewardLayout] = true;
        ZoneNotices::WriteAssets();
    }
};

TEST_F(ZoneRewardNoLayout, WithoutItsLayoutTheNoticeStaysWindowlessUntilClosed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(MsgId::kZoneAutoRewardOpen, IntsPayload({3}));
    Frames(2);
    EXPECT_EQ(Window(kReward), nullptr);
    // Unlike the opening notice, this one does not ask for its own deletion when it has no window.
    // The panel stays registered until a close message arrives, which the rest of the test sends.
    EXPECT_NE(Hub().FindPanel("m_pZoneAutoReward"), nullptr);
    Post(MsgId::kZoneAutoRewardClose);
    Frames(2);
    EXPECT_EQ(Hub().FindPanel("m_pZoneAutoReward"), nullptr);
}

// ---- the team-zone invitation ----

const unsigned long long kInviter = 501;
// The zone of the invitations unless a test says otherwise; the window is expected to show its
// name as 八卦阵.
const int kZone = 3002;

// Plays the game server for the invitation. Invite and Answer contain ASSERT checks, which only
// leave the helper itself, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test as
// well.
class TeamNotice : public ZoneNotices {
protected:
    // The hero is member 0 (and the inviter when asked).
    void Invite(int decide, int entry, unsigned long long inviter = kInviter)
    {
        // Taken before sending, as the wait below is for one more than this. With a fixed count, a
        // second invitation in one test would be satisfied by the first.
        const size_t seen = HandledCount(MsgId::kZoneTeamInvite);
        ServerSends(MsgId::kZoneTeamInviteServ, Str(fixtures::ZoneTeamInviteMessage(inviter, "队长", kZone, decide, entry)));
        ASSERT_TRUE(UntilHandled(MsgId::kZoneTeamInvite, seen + 1));
        Frames(1);
    }
    // A refusal travels as 1 and an agreement as 0. The zone can differ from the invitation's, to
    // send an answer that does not belong to it. No frame is run here, unlike in Invite, so
    // callers run one before they read the window.
    void Answer(bool refused, unsigned long long member, int zone = kZone)
    {
        const size_t seen = HandledCount(MsgId::kZoneTeamAnswer);
        ServerSends(MsgId::kZoneTeamAnswerServ, Str(fixtures::ZoneTeamAnswerMessage(refused ? 1 : 0, member, zone)));
        ASSERT_TRUE(UntilHandled(MsgId::kZoneTeamAnswer, seen + 1));
    }
    // Looks the label up afresh on every call, so it follows a window that has been replaced.
    // Tests assert that the window exists before they use the result.
    Dax::CStaticText* Countdown() { return Child<Dax::CStaticText>(Window(kTeam), "static_txt_tz"); }
    // Compares red, green and blue and leaves alpha out. A null label counts as the wrong colour.
    static bool Colour(Dax::CStaticText* t, unsigned char r, unsigned char g, unsigned char b)
    {
        return t && t->GetColor().r == r && t->GetColor().g == g && t->GetColor().b == b;
    }
    // The choices the server got in 128212, in order: (choice, zone).
    std::vector<std::pair<int, int>> Choices(size_t n)
    {
        std::vector<std::pair<int, int>> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kZoneTeamChoice, n)) {
            // One byte of choice followed by the zone as an int; the reads must keep this order.
            // Failure is checked once after both, which also catches a payload that is too short.
            // It is an EXPECT because ASSERT cannot be used in a function that returns a value.
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()));
            const int choice = in.ReadINT8();
            const int zone = in.ReadINT();
            EXPECT_FALSE(in.Failed());
            out.push_back({choice, zone});
        }
        return out;
    }
};

TEST_F(TeamNotice, TheMembersRowsAndTheCountdownOfThirty)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The hero stands first although 501 is the inviter, which separates the two roles: row 1
    // shows the agreed text because it belongs to member 0, while the inviter in row 2 is still
    // shown as undecided.
    ASSERT_NO_FATAL_FAILURE(Team({kHeroId, kInviter, 502}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 5));
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_bt"), "八卦阵");
    EXPECT_EQ(Text(form, "static_txt_mc_1"), "m0");
    EXPECT_EQ(Text(form, "static_txt_dj_3"), "12");
    EXPECT_EQ(Text(form, "static_txt_zt_1"), "t104420015");
    EXPECT_EQ(Text(form, "static_txt_zt_2"), "t101720126");
    EXPECT_EQ(Text(form, "static_txt_mc_4"), "layout static_txt_mc_4") << "no fourth member";
    // While the hero can decide, only agree (411) and refuse (412) are shown. The close button and
    // 413 take their place when the countdown ends.
    EXPECT_FALSE(Shown(form, "currency_btn_close_u1"));
    EXPECT_TRUE(Shown(form, "currency_btn411"));
    EXPECT_TRUE(Shown(form, "currency_btn412"));
    EXPECT_FALSE(Shown(form, "currency_btn413"));
    // The hub's tick ran once since the window was made: 30 on opening, 29 after a frame.
    EXPECT_EQ(Countdown()->GetText(), "t10172012929");
    EXPECT_TRUE(Colour(Countdown(), 0, 255, 0));
    // The label is the text t101720129 with the seconds, 29, appended. Here it must also have
    // reached the draw recorder, not just the widget.
    EXPECT_TRUE(Drawn(form, "static_txt_tz", "t10172012929"));

    // No answer: time runs out.
    for (int i = 0; i < 31; ++i)
        Pass(1.f);
    // The label stood at 29, so 31 steps of one second take it past zero. The final text carries
    // no number and can be compared whole.
    EXPECT_EQ(Countdown()->GetText(), "t101720131");
    EXPECT_TRUE(Colour(Countdown(), 255, 0, 0));
    EXPECT_TRUE(Shown(form, "currency_btn413"));
    EXPECT_TRUE(Shown(form, "currency_btn_close_u1"));
    EXPECT_FALSE(Shown(form, "currency_btn411"));
    EXPECT_FALSE(Shown(form, "currency_btn412"));
    Tap(Child<Dax::CWidget>(form, "currency_btn413"));
    Frames(2);
    EXPECT_EQ(Window(kTeam), nullptr);
}

// With the hero as inviter there is nothing to decide: all three buttons stay hidden, and the
// countdown uses the text t101720127 in place of t101720129, again followed by 29.
TEST_F(TeamNotice, TheInviterWatchesWithoutButtons)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kHeroId, 502}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 5, kHeroId));
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    for (const char* b : {"currency_btn411", "currency_btn412", "currency_btn413"})
        EXPECT_FALSE(Shown(form, b)) << b;
    EXPECT_EQ(Countdown()->GetText(), "t10172012729");
}

TEST_F(TeamNotice, ATeamOfTwoAgreesEntersAfterTheEntryCountdown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The order matters: member 0 counts as agreed from the start, so the hero's answer alone
    // completes this team and starts the entry countdown.
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    ASSERT_NE(Window(kTeam), nullptr);
    ASSERT_NO_FATAL_FAILURE(Answer(false, kHeroId));
    Frames(1);
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_zt_2"), "t104420015");
    // Only the ten characters of the text are compared; the seconds appended behind them are left
    // out.
    EXPECT_EQ(Countdown()->GetText().substr(0, 10), "t101720132");
    EXPECT_TRUE(Colour(Countdown(), 245, 222, 179));
    TakeHandled();
    // Five steps are enough for an entry countdown of 3. The bound keeps a window that never
    // closes from hanging the test; it fails at the check below instead.
    for (int i = 0; i < 5 && Window(kTeam); ++i)
        Pass(1.f);
    Frames(1);
    EXPECT_EQ(Window(kTeam), nullptr) << "the window closes itself after the entry countdown";
    EXPECT_EQ(HandledCount(MsgId::kZoneTeamInviteClose), 1u);
    // Closing the invitation also sends the close for the zone description, even though no
    // description was opened here.
    EXPECT_EQ(HandledCount(MsgId::kZoneDescClose), 1u);
}

TEST_F(TeamNotice, ThirdMembersRefusalShowsTheName)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId, 503}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    ASSERT_NO_FATAL_FAILURE(Answer(true, 503));
    Frames(1);
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    // Members count from 0 and rows from 1: 503 is member 2, so the state appears in row 3 and the
    // name is m2. One refusal ends the decision although the hero has not answered yet.
    EXPECT_EQ(Text(form, "static_txt_zt_3"), "t101720128");
    EXPECT_EQ(Countdown()->GetText(), "m2t101720130");
    EXPECT_TRUE(Colour(Countdown(), 255, 0, 0));
    EXPECT_TRUE(Shown(form, "currency_btn413"));
}

TEST_F(TeamNotice, ALaterRefusalNamesTheLaterRefuser)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId, 503, 504}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    ASSERT_NO_FATAL_FAILURE(Answer(true, 503));
    Frames(1);
    ASSERT_NE(Window(kTeam), nullptr);
    EXPECT_EQ(Countdown()->GetText(), "m2t101720130");
    // The fourth member refuses too, after the countdown has ended.
    ASSERT_NO_FATAL_FAILURE(Answer(true, 504));
    Frames(1);
    ASSERT_NE(Window(kTeam), nullptr);
    EXPECT_EQ(Text(Window(kTeam), "static_txt_zt_4"), "t101720128");
    // The first refusal has already ended the countdown, yet the line is written again: member 3
    // replaces m2 with m3, and row 4 gets the refused text.
    EXPECT_EQ(Countdown()->GetText(), "m3t101720130");
    EXPECT_TRUE(Colour(Countdown(), 255, 0, 0));
}

TEST_F(TeamNotice, TheLongestCountdownsTheServerCanSendShowWhole)
{
    // As floats both round up to 2^31, one past the largest int.
    const struct {
        const char* what;
        bool agree;
        const char* shown;
    } cases[] = {{"the decision countdown", false, "t1017201292147483648"},
                 {"the entry countdown", true, "t1017201322147483648"}};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // On the second pass this arrives while the first window is still open and replaces it, so
        // the entry case starts from an invitation nobody has answered.
        ASSERT_NO_FATAL_FAILURE(Invite(2147483647, 2147483647));
        if (c.agree) {
            ASSERT_NO_FATAL_FAILURE(Answer(false, kHeroId));
        }
        Frames(1);
        ASSERT_NE(Window(kTeam), nullptr);
        // The expected text is t101720129 or t101720132 followed by 2147483648, a number that no
        // longer fits a 32-bit int. Floats just below 2^31 lie 128 apart, so the little a frame
        // takes off is rounded away and the number does not move.
        EXPECT_EQ(Countdown()->GetText(), c.shown);
    }
}

TEST_F(TeamNotice, AnAgreementCountsOnceAndForeignAnswersAreIgnored)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId, 503}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    // Only the first of the four answers may have an effect; the others are a repeat, a wrong zone
    // and an unknown member.
    const struct {
        const char* what;
        bool refused;
        unsigned long long member;
        int zone;
    } answers[] = {{"member 1 agrees", false, kHeroId, kZone},
                   {"member 1 agrees again", false, kHeroId, kZone},
                   {"an answer for another zone", false, 503, kZone + 1},
                   {"an answer of someone outside the team", false, 999, kZone}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        ASSERT_NO_FATAL_FAILURE(Answer(a.refused, a.member, a.zone));
    }
    Frames(1);
    const auto* notice = static_cast<const Dax::CZoneTeamNotice*>(Hub().FindPanel("m_pZoneTeamNotice"));
    ASSERT_NE(notice, nullptr);
    // Member 0, counted from the start, plus the hero once. Counting the repeat or either foreign
    // answer would give 3 or more.
    EXPECT_EQ(notice->AgreeCount(), 2);
    EXPECT_FALSE(notice->AllAgreed());
    EXPECT_EQ(Text(Window(kTeam), "static_txt_zt_3"), "t101720126");
    // The right zone this time, so 503 completes the team. The notice pointer is still good, as
    // answers do not replace the panel.
    ASSERT_NO_FATAL_FAILURE(Answer(false, 503));
    Frames(1);
    EXPECT_TRUE(notice->AllAgreed());
}

TEST_F(TeamNotice, AgreeSendsTheChoiceTheZoneTimerAllows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    Tap(Child<Dax::CWidget>(form, "currency_btn411"));
    Frames(1);
    // With no zone timer running, agreeing is sent as choice 2.
    EXPECT_EQ(Choices(1), (std::vector<std::pair<int, int>>{{2, kZone}}));
    // Both buttons are disabled after the tap, so a second choice cannot follow. The server sends
    // no answer in this test, which leaves the team incomplete and the window open.
    EXPECT_FALSE(Child<Dax::CWidget>(form, "currency_btn411")->GetIsEnable());
    EXPECT_FALSE(Child<Dax::CWidget>(form, "currency_btn412")->GetIsEnable());
    EXPECT_EQ(Window(kTeam), form) << "the window waits for the others";
}

TEST_F(TeamNotice, AgreeWhileAZoneTimerRunsRefusesWithTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The timer belongs to zone 1003, not to the invited 3002: a timer of another zone is enough
    // to change the choice. It must be handled before the tap.
    ServerSends(MsgId::kZoneAutoBegin, Str(fixtures::ZoneAutoBeginMessage(60, 1003)));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneAutoBegin));
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    TakeHandled();
    Tap(Child<Dax::CWidget>(form, "currency_btn411"));
    Frames(1);
    // The agree button now sends 1, the same value as a refusal, but the window stays open, unlike
    // after the refuse button.
    EXPECT_EQ(Choices(1), (std::vector<std::pair<int, int>>{{1, kZone}}));
    EXPECT_FALSE(Child<Dax::CWidget>(form, "currency_btn411")->GetIsEnable());
    EXPECT_EQ(Window(kTeam), form);
}

TEST_F(TeamNotice, RefuseSendsTheRefusalAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    Tap(Child<Dax::CWidget>(Window(kTeam), "currency_btn412"));
    Frames(2);
    EXPECT_EQ(Choices(1), (std::vector<std::pair<int, int>>{{1, kZone}}));
    // The window goes on the tap alone, without waiting for an answer from the server.
    EXPECT_EQ(Window(kTeam), nullptr);
}

TEST_F(TeamNotice, ANewInvitationReplacesTheOpenOneAndClosesTheTip)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    TakeHandled();
    Tap(Child<Dax::CWidget>(Window(kTeam), "currency_btn_bangzhu_u1"));
    Frames(1);
    const std::vector<std::string> help = HandledOf(MsgId::kZoneDescOpen);
    ASSERT_EQ(help.size(), 1u);
    // The zone as an int followed by one zero byte. The string is built with a length, because
    // appending the literal "\0" would add nothing.
    EXPECT_EQ(help[0], IntsPayload({kZone}) + std::string(1, '\0'));
    ASSERT_NO_FATAL_FAILURE(Invite(20, 3));
    EXPECT_NE(Hub().FindPanel("m_pZoneTeamNotice"), nullptr);
    // The old notice went (its tip closed with it); a new one may take its address.
    EXPECT_EQ(HandledCount(MsgId::kZoneDescClose), 1u);
    ASSERT_NE(Window(kTeam), nullptr);
    // Back at the decision text, which shows that the new invitation runs its own countdown.
    EXPECT_EQ(Countdown()->GetText().substr(0, 10), "t101720129");
}

TEST_F(TeamNotice, AZeroCountdownEndsOnTheFirstFrame)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(0, 3));
    Dax::CWidgetForm* form = Window(kTeam);
    ASSERT_NE(form, nullptr);
    // The frame inside Invite is already enough: the window goes straight to the ended text and
    // its 413 button, without showing a 0.
    EXPECT_EQ(Countdown()->GetText(), "t101720131");
    EXPECT_TRUE(Shown(form, "currency_btn413"));
}

TEST_F(TeamNotice, NoTeamOrACutInvitationShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Not in a team: the window goes again through 476.
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    Frames(1);
    EXPECT_EQ(Window(kTeam), nullptr);
    EXPECT_EQ(Hub().FindPanel("m_pZoneTeamNotice"), nullptr);

    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    const void* open = Hub().FindPanel("m_pZoneTeamNotice");
    ASSERT_NE(open, nullptr);
    // Each loop below runs from an empty payload up to one byte short of the whole, so a complete
    // message is never posted.
    const std::string whole = Str(fixtures::ZoneTeamInviteMessage(kInviter, "队长", kZone, 9, 3));
    const std::string answer = Str(fixtures::ZoneTeamAnswerMessage(0, kHeroId, kZone));
    // Client messages cut short reach neither the hub's replacement nor the window.
    for (size_t cut = 0; cut < whole.size(); ++cut)
        Post(MsgId::kZoneTeamInvite, whole.substr(0, cut));
    for (size_t cut = 0; cut < answer.size(); ++cut)
        Post(MsgId::kZoneTeamAnswer, answer.substr(0, cut));
    Frames(2);
    EXPECT_EQ(Hub().FindPanel("m_pZoneTeamNotice"), open);
    // Member 0 alone. Had a cut answer been accepted, the hero would have made it 2 and row 2
    // would no longer show the undecided text.
    EXPECT_EQ(static_cast<const Dax::CZoneTeamNotice*>(open)->AgreeCount(), 1);
    EXPECT_EQ(Text(Window(kTeam), "static_txt_zt_2"), "t101720126");
}

// Drops the state label of the fourth row only.
class TeamNoticeBroken : public TeamNotice {
protected:
    void WriteAssets() override
    {
        m_omit[uiw::kZoneTeamNoticeLayout] = {"static_txt_zt_4"};
        TeamNotice::WriteAssets();
    }
};

TEST_F(TeamNoticeBroken, ALayoutWithoutARowShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // A team of two never fills row 4, yet the window is refused without it: the layout must hold
    // the rows whatever the size of the team.
    ASSERT_NO_FATAL_FAILURE(Team({kInviter, kHeroId}));
    ASSERT_NO_FATAL_FAILURE(Invite(30, 3));
    Frames(1);
    EXPECT_EQ(Window(kTeam), nullptr);
    EXPECT_EQ(Hub().FindPanel("m_pZoneTeamNotice"), nullptr);
}

} // namespace

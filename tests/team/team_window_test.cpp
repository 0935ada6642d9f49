// The team window (311/312) and its my-team tab: opening and closing with the requests
// and the tutorial's operation, the option area's three modes, the refused actions,
// the leave, kick and appoint requests, the pick that follows its member through a new
// member list, the redraw on 315-317, the auto-accept boxes and the tab switch.

#include "TeamWindowKit.h"

#include "Engine/Log.h"

namespace teamtest {
namespace {

// Drives the team window from outside with posted messages, tapped widgets and direct calls to its
// button handlers, then compares what it sent, which queued messages were handled, which operator
// events were raised and how its widgets look. The usual path is to set the team list, open the
// window, clear the recorded traffic, act, run a frame and compare. Clearing comes right before
// the act, because opening and picking leave records of their own. Two further fixtures remove a
// widget from the layout before set-up, to check how a window that can't be built goes away.
const unsigned long long kHero = hudtest::kHeroId;

// The option buttons and whether each is enabled: view, add friend, appoint, invite, kick.
const char* const kOptionButtons[5] = {"currency_btn216", "currency_btn215", "currency_btn214", "currency_btn213",
                                       "currency_btn212"};

// Adds to the shared fixture a pick by slot, a reader for confirm dialogs and a standard team of
// four led by the hero.
class TeamWindow : public TeamWindowTest {
protected:
    // The states come out in the order of kOptionButtons, so an expected list such as {false,
    // true, false, false, false} reads as only add friend enabled.
    std::vector<bool> OptionStates()
    {
        std::vector<bool> states;
        for (const char* b : kOptionButtons)
            states.push_back(Enabled(b));
        return states;
    }
    // Calls the selection handler directly with the portrait of a slot counted from 0. A failed
    // ASSERT only returns from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void Pick(int slot)
    {
        ASSERT_NE(Main()->GetPortrait(slot), nullptr) << "slot " << slot;
        Main()->_SelectRoleTeam(Main()->GetPortrait(slot));
    }
    // The confirm dialogs the window asked for: request, player, flag, text.
    struct Confirm {
        // The message the dialog is asked to send once confirmed. Both kick and leave put
        // kTeamRemove here and differ in player, flag and text.
        int request;
        unsigned long long player;
        // 0 when the captain kicks someone, 1 when the hero himself leaves.
        int flag;
        std::string text;
        // Lets whole vectors of dialogs be compared with EXPECT_EQ, so a missing, extra or
        // reordered dialog fails as well as a wrong field.
        bool operator==(const Confirm& o) const
        {
            return request == o.request && player == o.player && flag == o.flag && text == o.text;
        }
        // gtest uses this to print readable values when a comparison fails.
        friend std::ostream& operator<<(std::ostream& os, const Confirm& c)
        {
            return os << c.request << " " << c.player << " " << c.flag << " " << c.text;
        }
    };
    // The fields have no names in the payload, so the reads must keep this order: request, player,
    // flag, text.
    static Confirm ReadConfirm(const std::string& p)
    {
        Dax::CDataParse in(p.data(), static_cast<unsigned int>(p.size()));
        Confirm c;
        c.request = in.ReadINT();
        c.player = in.ReadINT_64();
        c.flag = in.ReadINT8();
        c.text = in.ReadString();
        return c;
    }
    // Decodes each handled request for the confirm dialog, in the order handled. Tests call
    // TakeHandled() before the action and run a frame after it, so that only that action's dialogs
    // are found here.
    std::vector<Confirm> Confirms()
    {
        std::vector<Confirm> seen;
        for (const std::string& p : HandledOf(MsgId::kTeamConfirmOpen))
            seen.push_back(ReadConfirm(p));
        return seen;
    }
    // The first entry is the captain, so here it is the hero. Slots count from 0 in the order
    // listed: Pick(2) means 902, whose widgets carry the number 3.
    std::vector<loopback::TeamMemberEntry> CaptainsTeam()
    {
        return {Member(kHero, "我", 20), Member(901, "甲", 21), Member(902, "乙", 22), Member(903, "丙", 23)};
    }
};

TEST_F(TeamWindow, OpensThroughTheHubAsksForTheListsAndClosesAgain)
{
    // Drops what set-up sent, so the three queries below are those of opening the window.
    ForgetSent();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_EQ(Sent(MsgId::kTeamInfoQuery, 1), std::vector<std::string>{U64(0)}) << "in no team: id 0";
    EXPECT_EQ(Sent(MsgId::kTeamListQuery, 1), std::vector<std::string>{EmptyString()});
    EXPECT_EQ(Sent(MsgId::kTeamPlayersQuery, 1), std::vector<std::string>{EmptyString()});
    EXPECT_EQ(m_events.operators, (std::vector<std::pair<int, int>>{{1047, 1}}));

    EXPECT_TRUE(Drawn(W(), "static_txt_biaoti", T(101710021)));
    EXPECT_TRUE(Drawn(W(), "static_txt_wbxx", T(101710011)));
    EXPECT_TRUE(Drawn(W(), "static_txt_zdsz01", T(101710019)));
    EXPECT_TRUE(Drawn(W(), "static_txt_zdsz02", T(101710018)));
    EXPECT_EQ(Text(W(), "currency_btn501"), T(101710020));
    EXPECT_EQ(Text(W(), "currency_btn502"), T(101710010));
    EXPECT_EQ(Text(W(), "currency_btn503"), T(101710005));
    // Label ids in the order of kOptionButtons; the loop pairs the two arrays by index.
    const int labels[5] = {101710012, 101710013, 101710014, 101710015, 101710016};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(W(), kOptionButtons[i]), T(labels[i])) << kOptionButtons[i];
    // In no team: no slot, the bonus off, and the first button forms a team.
    EXPECT_TRUE(Drawn(W(), "currency_btn211", T(101520012)));
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(Shown(("form_cyzs0" + std::to_string(s)).c_str())) << s;
    EXPECT_TRUE(Shown("party_btn_exp_u1"));
    EXPECT_TRUE(Shown("party_btn_hp_u1"));
    EXPECT_FALSE(Shown("party_btn_exp_d1"));
    EXPECT_FALSE(Shown("static_txt_exp"));
    EXPECT_FALSE(Shown("static_txt_hp01"));
    EXPECT_TRUE(In<Dax::CCheckbox>("currency_checkbox_grid11")->GetIsSelected()) << "the switches start on";
    EXPECT_TRUE(In<Dax::CCheckbox>("currency_checkbox_grid12")->GetIsSelected());

    // Clears the opening's queries, leaving the create request, which has an empty payload, as the
    // one thing to find.
    ForgetSent();
    Tap(Button("currency_btn211"));
    EXPECT_EQ(Sent(MsgId::kTeamCreate, 1), std::vector<std::string>{std::string()});

    // The same message that opens the window, so it works as a toggle.
    Post(MsgId::kRowTeamTap);
    Frames(1);
    EXPECT_EQ(Main(), nullptr) << "a second 311 closes it";
    EXPECT_EQ(W(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Tap(Button("currency_btn_close_u1"));
    // The close button doesn't remove the window on the spot. It raises the close message, which
    // has to be handled first, and the window is checked one frame later.
    ASSERT_TRUE(UntilHandled(MsgId::kTeamWindowClose));
    Frames(1);
    EXPECT_EQ(Main(), nullptr);
    // The log is not cleared during this test, so it holds both rounds: state 1 for each opening
    // and state 2 for each closing, whether the close came from the second 311 or from the button.
    EXPECT_EQ(m_events.operators, (std::vector<std::pair<int, int>>{{1047, 1}, {1047, 2}, {1047, 1}, {1047, 2}}));
}

TEST_F(TeamWindow, TheOptionAreaFollowsWhereTheHeroStands)
{
    struct Case {
        const char* what;
        uint64_t team;
        std::vector<loopback::TeamMemberEntry> members;
        int label;
        std::vector<bool> enabled;  // view, add friend, appoint, invite, kick
    } cases[] = {
        {"in no team", 0, {}, 101520012, {false, false, false, false, false}},
        {"captain of four", 77, CaptainsTeam(), 101520013, {false, true, true, true, true}},
        {"member in slot 3", 78, {Member(901, "甲", 21), Member(902, "乙", 22), Member(kHero, "我", 20)}, 101520013,
         {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is set before opening, so the window is filled from it as it is built.
        Members(c.team, c.members);
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        EXPECT_EQ(Text(W(), "currency_btn211"), T(c.label));
        EXPECT_TRUE(Enabled("currency_btn211"));
        EXPECT_EQ(OptionStates(), c.enabled);
        // A slot is shown only when it has a member and the hero is in a team. With team 78 and
        // its three members, s = 0 to 2 are shown and form_cyzs04 stays hidden.
        for (size_t s = 0; s < 4; ++s)
            EXPECT_EQ(Shown(("form_cyzs0" + std::to_string(s + 1)).c_str()), s < c.members.size() && c.team != 0) << s;
        if (c.team != 0) {
            // A pick of someone else enables view.
            ASSERT_NO_FATAL_FAILURE(Pick(0));
            // In team 77 slot 0 is the hero, so view stays disabled; in team 78 it is 901, so view
            // is enabled.
            EXPECT_EQ(Enabled("currency_btn216"), c.members[0].id != kHero);
        }
        Post(MsgId::kTeamWindowClose);
        Frames(1);
        // Each case needs a fresh window. One left open would spoil the next case, so the test
        // stops here instead of going on.
        ASSERT_EQ(Main(), nullptr);
    }
}

TEST_F(TeamWindow, RefusedActionsAreToldAsNotices)
{
    // The handlers are called directly because some of the refused actions have a disabled button
    // in that state: view without a pick, for example, or kick in no team. The handler has to
    // refuse by itself.
    typedef void (Dax::CTeamMainUI::*Action)(Dax::CWidget*);
    struct Case {
        const char* what;
        uint64_t team;
        bool heroCaptain;
        int pick;  // slot index, -1 none
        Action action;
        const char* button;
        int notice;
    } cases[] = {
        {"view, no pick", 77, true, -1, &Dax::CTeamMainUI::_SeeBtnClicked, "currency_btn216", 101520021},
        {"add friend, no pick", 77, true, -1, &Dax::CTeamMainUI::_AddFriendBtnClicked, "currency_btn215", 101520015},
        {"appoint, no pick", 77, true, -1, &Dax::CTeamMainUI::_AppointBtnClicked, "currency_btn214", 101520015},
        {"kick, no pick", 77, true, -1, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212", 101520015},
        {"add friend, own slot", 77, true, 0, &Dax::CTeamMainUI::_AddFriendBtnClicked, "currency_btn215", 101520014},
        {"appoint the captain", 77, true, 0, &Dax::CTeamMainUI::_AppointBtnClicked, "currency_btn214", 101520016},
        {"kick the captain", 77, true, 0, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212", 101520022},
        {"appoint id 0", 77, true, 2, &Dax::CTeamMainUI::_AppointBtnClicked, "currency_btn214", 101520018},
        {"kick id 0", 77, true, 2, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212", 101520018},
        {"kick in no team", 0, true, -1, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212", 101520019},
        {"kick as a member", 77, false, 1, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212", 101520020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third member has id 0, which the two "id 0" cases pick as slot 2. That slot is shown
        // and can be picked, but appoint and kick must refuse it.
        std::vector<loopback::TeamMemberEntry> members = {Member(kHero, "我", 20), Member(901, "甲", 21),
                                                          Member(0, "空", 22)};
        // Puts 901 first, as captain, and the hero in slot 1. The "kick as a member" case
        // therefore picks the hero himself and is still told notice 101520020.
        if (!c.heroCaptain)
            std::swap(members[0], members[1]);
        Members(c.team, members);
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        if (c.pick >= 0) {
            ASSERT_NO_FATAL_FAILURE(Pick(c.pick));
        }
        // Cleared after the pick, so that what opening and picking caused is not counted against
        // the refused action.
        ForgetSent();
        TakeHandled();
        (Main()->*c.action)(Button(c.button));
        Frames(1);
        // Comparing the whole list demands exactly one notice, with no second one from a later
        // check in the same handler.
        EXPECT_EQ(Notices(), std::vector<std::string>{T(c.notice)});
        EXPECT_TRUE(Sent(MsgId::kTeamAppoint).empty());
        EXPECT_TRUE(Sent(MsgId::kPlayerRecordRequest).empty());
        EXPECT_TRUE(Sent(MsgId::kFriendAdd).empty());
        // A kick never sends directly but asks for a confirm dialog, so a refused kick shows by
        // the absence of that request.
        EXPECT_EQ(HandledCount(MsgId::kTeamConfirmOpen), 0u);
        Post(MsgId::kTeamWindowClose);
        Frames(1);
    }
}

TEST_F(TeamWindow, LeaveKickAppointViewAndAddFriendReachWhomWasPicked)
{
    Members(77, CaptainsTeam());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // A tap on a portrait picks it, highlights its slot and tells the map panel.
    m_events.marks.clear();
    Tap(Main()->GetPortrait(2));
    Frames(1);
    ASSERT_EQ(Main()->GetSelectedSlot(), 2);
    // GetSelectedSlot() counts from 0 and the highlight widgets from 1, so slot 2 lights
    // party_icon_mcbjt3.
    EXPECT_TRUE(Shown("party_icon_mcbjt3"));
    EXPECT_FALSE(Shown("party_icon_mcbjt1"));
    // The mark carries the member's id and his slot counted from 0.
    EXPECT_EQ(m_events.marks, (std::vector<std::pair<unsigned long long, int>>{{902, 2}}));
    EXPECT_TRUE(Enabled("currency_btn216"));

    ForgetSent();
    Tap(Button("currency_btn216"));
    // One tap on view sends two requests for the same player, differing only in the last byte, 0
    // and then 1.
    EXPECT_EQ(Sent(MsgId::kPlayerRecordRequest, 2),
              (std::vector<std::string>{Str(fixtures::ByteWriter().U64(902).U8(0).bytes()),
                                        Str(fixtures::ByteWriter().U64(902).U8(1).bytes())}));
    Tap(Button("currency_btn215"));
    EXPECT_EQ(Sent(MsgId::kFriendAdd, 1), std::vector<std::string>{Str(fixtures::ByteWriter().U8(1).U64(902).bytes())});
    EXPECT_EQ(Main()->GetSelectedSlot(), 2) << "view and add friend keep the pick";

    TakeHandled();
    Tap(Button("currency_btn212"));
    Frames(1);
    EXPECT_EQ(Confirms(), (std::vector<Confirm>{{MsgId::kTeamRemove, 902, 0, T(101520024)}}));
    EXPECT_EQ(Main()->GetSelectedSlot(), -1) << "the kick's confirmation drops the pick";
    EXPECT_FALSE(Enabled("currency_btn216"));
    EXPECT_TRUE(Sent(MsgId::kTeamRemove).empty()) << "only the confirm dialog sends";
    // Closes the kick's dialog before the next action, so it does not stay open under the rest of
    // the test.
    Post(MsgId::kTeamConfirmClose);
    Frames(1);

    // A new pick is needed because the kick dropped the last one; without it appoint would only
    // give a notice.
    ASSERT_NO_FATAL_FAILURE(Pick(1));
    ForgetSent();
    Tap(Button("currency_btn214"));
    // The payload is the team id followed by the player id, both 64 bits wide. Appoint goes out at
    // once, without a confirm dialog, and drops the pick too.
    EXPECT_EQ(Sent(MsgId::kTeamAppoint, 1), std::vector<std::string>{Str(fixtures::ByteWriter().U64(77).U64(901).bytes())});
    EXPECT_EQ(Main()->GetSelectedSlot(), -1);

    // Tapping one's own portrait turns view off.
    ASSERT_NO_FATAL_FAILURE(Pick(0));
    EXPECT_FALSE(Enabled("currency_btn216"));

    TakeHandled();
    Tap(Button("currency_btn213"));
    EXPECT_TRUE(UntilHandled(MsgId::kTeamInviteOpen)) << "invite opens the invite panel";

    // A member leaves after confirming.
    Members(77, {Member(901, "甲", 21), Member(kHero, "我", 20)});
    TakeHandled();
    Tap(Button("currency_btn211"));
    Frames(1);
    // Leaving uses the kick's request with the hero's own id, flag 1 and its own text.
    EXPECT_EQ(Confirms(), (std::vector<Confirm>{{MsgId::kTeamRemove, kHero, 1, T(101520025)}}));
}

TEST_F(TeamWindow, APickFollowsItsMemberThroughANewListOrGoesWithHim)
{
    Members(77, CaptainsTeam());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(Pick(2));  // 902
    // The server reorders the team: 902 now in slot 2. A refill hides every highlight;
    // the pick stays on him without one.
    Members(77, {Member(kHero, "我", 20), Member(902, "乙", 22), Member(901, "甲", 21), Member(903, "丙", 23)});
    // The pick moved from slot 2 to slot 1 along with 902. Had it stayed on slot 2, it would now
    // mean 901.
    EXPECT_EQ(Main()->GetSelectedSlot(), 1);
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(Shown(("party_icon_mcbjt" + std::to_string(s)).c_str())) << s;
    EXPECT_TRUE(Enabled("currency_btn216"));
    TakeHandled();
    Tap(Button("currency_btn212"));
    Frames(1);
    // Confirms that the kick uses the followed member: 902 is named, not 901, who now stands in
    // the slot first picked.
    EXPECT_EQ(Confirms(), (std::vector<Confirm>{{MsgId::kTeamRemove, 902, 0, T(101520024)}}));
    Post(MsgId::kTeamConfirmClose);
    Frames(1);

    // His own portrait turns view off; a refill turns it on again, as for any pick.
    ASSERT_NO_FATAL_FAILURE(Pick(0));
    EXPECT_FALSE(Enabled("currency_btn216"));
    // The same list again changes no member, yet it still refills the slots, which is enough to
    // turn view back on.
    Members(77, {Member(kHero, "我", 20), Member(902, "乙", 22), Member(901, "甲", 21), Member(903, "丙", 23)});
    EXPECT_EQ(Main()->GetSelectedSlot(), 0);
    EXPECT_TRUE(Enabled("currency_btn216"));

    // 903 picked, then a list without him: no pick, view off, kick asks for one.
    ASSERT_NO_FATAL_FAILURE(Pick(3));
    // 903 is left out of the list, so there is no slot his pick could move to.
    Members(77, {Member(kHero, "我", 20), Member(901, "甲", 21), Member(902, "乙", 22)});
    EXPECT_EQ(Main()->GetSelectedSlot(), -1);
    EXPECT_FALSE(Enabled("currency_btn216"));
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(Shown(("party_icon_mcbjt" + std::to_string(s)).c_str())) << s;
    ForgetSent();
    TakeHandled();
    Tap(Button("currency_btn214"));
    Tap(Button("currency_btn212"));
    Frames(1);
    // One notice for appoint and one for kick, both with the text used when nobody is picked. Both
    // buttons can still be tapped because a captain has them enabled without a pick.
    EXPECT_EQ(Notices(), (std::vector<std::string>{T(101520015), T(101520015)}));
    EXPECT_TRUE(Sent(MsgId::kTeamAppoint).empty());
}

// The team list can change a frame before the window redraws it (its 315 waits in the
// queue); a button tapped in between still acts on the member picked on screen.
TEST_F(TeamWindow, AButtonTappedBeforeTheRedrawActsOnWhomWasPicked)
{
    typedef void (Dax::CTeamMainUI::*Action)(Dax::CWidget*);
    // 902 moves from slot 2 to slot 1 and 901 takes slot 2. A handler that looked up the old slot
    // in the new list would act on 901, and the expected ids would not match.
    const std::vector<loopback::TeamMemberEntry> moved = {Member(kHero, "我", 20), Member(902, "乙", 22),
                                                          Member(901, "甲", 21), Member(903, "丙", 23)};
    // Without 902, slot 2 holds 903. Acting by slot would hit a member who was never picked, so a
    // notice is expected instead.
    const std::vector<loopback::TeamMemberEntry> gone = {Member(kHero, "我", 20), Member(901, "甲", 21),
                                                         Member(903, "丙", 23)};
    const std::string record0 = Str(fixtures::ByteWriter().U64(902).U8(0).bytes());
    const std::string record1 = Str(fixtures::ByteWriter().U64(902).U8(1).bytes());
    struct Case {
        const char* what;
        std::vector<loopback::TeamMemberEntry> members;
        Action action;
        const char* button;
        std::vector<Confirm> confirms;
        std::vector<std::string> appoint, view, befriend;
        // Kick and appoint each have their own text for a member who has left, different from the
        // 101520015 given when there is no pick.
        int notice;  // 0: none
    } cases[] = {
        {"kick, 902 moved to slot 2", moved, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212",
         {{MsgId::kTeamRemove, 902, 0, T(101520024)}}, {}, {}, {}, 0},
        {"appoint, 902 moved to slot 2", moved, &Dax::CTeamMainUI::_AppointBtnClicked, "currency_btn214", {},
         {Str(fixtures::ByteWriter().U64(77).U64(902).bytes())}, {}, {}, 0},
        {"view, 902 moved to slot 2", moved, &Dax::CTeamMainUI::_SeeBtnClicked, "currency_btn216", {}, {},
         {record0, record1}, {}, 0},
        {"add friend, 902 moved to slot 2", moved, &Dax::CTeamMainUI::_AddFriendBtnClicked, "currency_btn215", {}, {},
         {}, {Str(fixtures::ByteWriter().U8(1).U64(902).bytes())}, 0},
        {"kick, 902 left", gone, &Dax::CTeamMainUI::_FireBtnClicked, "currency_btn212", {}, {}, {}, {}, 101520023},
        {"appoint, 902 left", gone, &Dax::CTeamMainUI::_AppointBtnClicked, "currency_btn214", {}, {}, {}, {},
         101520017},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Members(77, CaptainsTeam());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_NO_FATAL_FAILURE(Pick(2));  // 902
        ForgetSent();
        TakeHandled();
        const std::string list = loopback::TeamMembersPayload(77, c.members);
        // Hands the list straight to the team object and runs no frame before the action below.
        // This leaves the data new and the window still drawn from the old list.
        ASSERT_TRUE(Team()->MessageProc(MsgId::kTeamMembers, list.data(), static_cast<unsigned int>(list.size())));
        (Main()->*c.action)(Button(c.button));
        // Each kind of request is compared in every case, an empty list meaning none, so an action
        // that sends the wrong kind fails too. These are checked before the frame; dialogs and
        // notices are queued messages and can be read only after it.
        EXPECT_EQ(Sent(MsgId::kTeamAppoint, c.appoint.size()), c.appoint);
        EXPECT_EQ(Sent(MsgId::kPlayerRecordRequest, c.view.size()), c.view);
        EXPECT_EQ(Sent(MsgId::kFriendAdd, c.befriend.size()), c.befriend);
        Frames(1);
        std::vector<Confirm> confirms;
        std::vector<std::string> notices;
        // Taken once and sorted by id, so dialogs and notices come from the same set of records.
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id == MsgId::kTeamConfirmOpen)
                confirms.push_back(ReadConfirm(h.payload));
            if (h.id == MsgId::kNoticeClient) {
                Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
                // A notice begins with one byte ahead of its text; it must be read to reach the
                // string.
                in.ReadINT8();
                notices.push_back(in.ReadString());
            }
        }
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(notices, c.notice ? std::vector<std::string>{T(c.notice)} : std::vector<std::string>());
        Post(MsgId::kTeamWindowClose);
        Frames(1);
        ASSERT_EQ(Main(), nullptr);
    }
}

TEST_F(TeamWindow, APortraitTappedBeforeTheRedrawPicksWhomItShows)
{
    Members(77, CaptainsTeam());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The portrait is fetched while it still shows 902 and is used after the list has changed.
    Dax::CWidgetForm* third = Main()->GetPortrait(2);  // 902
    ASSERT_NE(third, nullptr);
    const std::string list = loopback::TeamMembersPayload(
        77, {Member(kHero, "我", 20), Member(902, "乙", 22), Member(901, "甲", 21), Member(903, "丙", 23)});
    ASSERT_TRUE(Team()->MessageProc(MsgId::kTeamMembers, list.data(), static_cast<unsigned int>(list.size())));
    m_events.marks.clear();
    Main()->_SelectRoleTeam(third);
    // The mark names 902 with slot 2, as drawn on screen. In the new list slot 2 is already 901,
    // so the id cannot come from looking up the slot there.
    EXPECT_EQ(m_events.marks, (std::vector<std::pair<unsigned long long, int>>{{902, 2}}));
    Frames(1);  // the redraw: 902 now in slot 2
    EXPECT_EQ(Main()->GetSelectedSlot(), 1);
    TakeHandled();
    Tap(Button("currency_btn212"));
    Frames(1);
    // The pick made on the old drawing survives the redraw, so the kick still names 902.
    EXPECT_EQ(Confirms(), (std::vector<Confirm>{{MsgId::kTeamRemove, 902, 0, T(101520024)}}));
}

TEST_F(TeamWindow, EachListMessageRedrawsAllThreeTabs)
{
    Members(77, {Member(kHero, "我", 20), Member(901, "甲", 21)});
    Teams({MapTeam(11, 2)});
    Players({MapPlayer(501, 30)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The stored lists change behind the window; only 316 tells it.
    ASSERT_EQ(Team()->GetMemberInfoVec().size(), 2u);
    ASSERT_EQ(MapTeams()->GetMapTeamInfoVec().size(), 1u);
    ASSERT_EQ(MapPlayers()->GetMapPlayerInfoVec().size(), 1u);
    Team()->GetMemberInfoVec()[1].strName = "新名";
    MapTeams()->GetMapTeamInfoVec()[0].strCaptainName = "新队长";
    MapPlayers()->GetMapPlayerInfoVec()[0].strName = "新玩家";
    // The old name is still shown, which proves that the later change comes from the posted
    // message and not from the edit itself.
    EXPECT_EQ(Text(W(), "static_txt_mc1"), "甲");
    Post(MsgId::kTeamMapTeamsChanged);
    Frames(1);
    EXPECT_EQ(Text(W(), "static_txt_mc1"), "新名");
    // The one message about map teams also refreshes the names on the my-team and map-players
    // tabs.
    EXPECT_EQ(RowText(Row(Main()->GetTeamScroll(), 0), "static_txt_01"), "新队长");
    EXPECT_EQ(RowText(Row(Main()->GetPlayerScroll(), 0), "static_txt_01"), "新玩家");
}

TEST_F(TeamWindow, TheSwitchesFollowTheServerAndTheBoxesTellIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CCheckbox* invite = In<Dax::CCheckbox>("currency_checkbox_grid11");
    Dax::CCheckbox* apply = In<Dax::CCheckbox>("currency_checkbox_grid12");
    ASSERT_TRUE(invite && apply);
    TakeHandled();
    // The server's message has apply first and invite second, while the 493 raised from it has
    // invite first: {1, 0} comes in and {0, 1} goes on.
    Read(MsgId::kTeamSwitches, Str(fixtures::ByteWriter().U8(1).U8(0).bytes()));  // apply on, invite off
    Frames(1);
    // The length is given because the string starts with a zero byte; built from the literal alone
    // it would be empty.
    EXPECT_EQ(HandledOf(MsgId::kTeamSwitchesSet), std::vector<std::string>{std::string("\0\1", 2)});
    EXPECT_FALSE(invite->GetIsSelected()) << "493 (false, true)";
    EXPECT_TRUE(apply->GetIsSelected());
    // A 493 of one byte is dropped.
    Post(MsgId::kTeamSwitchesSet, std::string(1, '\1'));
    Frames(1);
    EXPECT_FALSE(invite->GetIsSelected());

    ForgetSent();
    // The box was off, so the tap turns it on, sends the byte 1 and updates the team object as
    // well. The apply box goes the other way and sends 0.
    Tap(invite);
    EXPECT_TRUE(invite->GetIsSelected());
    EXPECT_EQ(Sent(MsgId::kTeamAutoInviteSet, 1), std::vector<std::string>{std::string(1, '\1')});
    EXPECT_TRUE(Team()->GetAuroInvite());
    Tap(apply);
    EXPECT_EQ(Sent(MsgId::kTeamAutoApplySet, 1), std::vector<std::string>{std::string(1, '\0')});
    EXPECT_FALSE(Team()->GetAutoApply());
    // With the box off an application is asked, not answered.
    TakeHandled();
    Read(MsgId::kTeamApplication, Str(fixtures::ByteWriter().U64(5).U64(6).String32("申").I32(9).bytes()));
    Frames(1);
    // With apply switched off, the application is shown to the player once and no answer goes to
    // the server.
    EXPECT_EQ(HandledCount(MsgId::kTeamNoticeShow), 1u);
    EXPECT_TRUE(Sent(MsgId::kTeamApplicationAnswer).empty());
}

TEST_F(TeamWindow, ATabSwitchDropsTheOtherTabsPicksAndAsksForItsList)
{
    Members(77, CaptainsTeam());
    Teams({MapTeam(11, 2), MapTeam(12, 3)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(Pick(1));
    // Opening the window has already asked for this list, so without clearing, the query below
    // could not be put down to the tab switch.
    ForgetSent();
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    EXPECT_EQ(Main()->GetSelectedSlot(), -1);
    EXPECT_FALSE(Enabled("currency_btn216"));
    EXPECT_FALSE(Enabled("currency_btn2110")) << "no team picked yet";
    EXPECT_TRUE(Shown("form_fujinduiwu"));
    EXPECT_FALSE(Shown("form_wodeduiwu"));
    EXPECT_EQ(Sent(MsgId::kTeamListQuery, 1), std::vector<std::string>{EmptyString()});
    // Row 1 is the second team, 12. The pick enables this tab's button, which was disabled just
    // after the switch.
    Main()->_TeamListBtnClick(Row(Main()->GetTeamScroll(), 1));
    EXPECT_TRUE(Enabled("currency_btn2110"));

    // Cleared once before both tab taps: the repeated 502 must send nothing, and the move to 503
    // only its own query.
    ForgetSent();
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn503"));
    EXPECT_EQ(Main()->GetSelectedMapTeam(), -1);
    EXPECT_FALSE(Enabled("currency_btn2114"));
    EXPECT_TRUE(Sent(MsgId::kTeamListQuery).empty()) << "the selected tab again sends nothing";
    EXPECT_EQ(Sent(MsgId::kTeamPlayersQuery, 1), std::vector<std::string>{EmptyString()});

    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn501"));
    // The query carries the current team's id, 77, where a hero in no team sends 0.
    EXPECT_EQ(Sent(MsgId::kTeamInfoQuery, 1), std::vector<std::string>{U64(77)}) << "in a team: asks for it";
    EXPECT_TRUE(Shown("form_cyzs04"));
}

class TeamWindowBroken : public TeamWindowTest {
protected:
    void SetUp() override
    {
        // Listed before the base SetUp runs, so the cut is already in place when the fixture
        // prepares the layouts.
        m_cuts[uiw::kTeamWindowLayout].without = {"party_frame_yl3"};
        TeamWindowTest::SetUp();
    }
};

TEST_F(TeamWindowBroken, AWindowMissingAWidgetClosesItselfWithBothStates)
{
    // The opening message is posted directly because no window is expected to stay open. The
    // frames that follow give the window time to handle its own close message.
    Post(MsgId::kRowTeamTap);
    Frames(3);
    EXPECT_EQ(Main(), nullptr) << "its own 312 takes it away";
    EXPECT_EQ(W(), nullptr);
    EXPECT_GE(HandledCount(MsgId::kTeamWindowClose), 1u);
    EXPECT_EQ(m_events.operators, (std::vector<std::pair<int, int>>{{1047, 2}})) << "the closing state alone";
}

// Whichever stage of the build lacks its widget, the window goes with one line in the
// engine log and only the closing state.
struct CutCase {
    const char* what;
    const char* widget;
    // The full text expected in the log, compared exactly.
    const char* line;
};

// gtest finds this by name and prints the case as its description instead of raw bytes.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.what; }

class TeamWindowCut : public TeamWindowTest, public ::testing::WithParamInterface<CutCase> {
protected:
    void SetUp() override
    {
        // The parameter is already available in SetUp, so each case cuts its own widget before the
        // base fixture starts.
        m_cuts[uiw::kTeamWindowLayout].without = {GetParam().widget};
        TeamWindowTest::SetUp();
    }
};

TEST_P(TeamWindowCut, AWindowMissingAWidgetLogsOneLineAndGoes)
{
    // The log's entries are shared by the whole process, so lines from earlier tests must go
    // first.
    engine::Log::clearEntries();
    Post(MsgId::kRowTeamTap);
    Frames(3);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(W(), nullptr);
    std::vector<std::string> lines;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "CTeamMainUI")
            lines.push_back(e.text);
    // Comparing the whole list makes a second line from a later stage a failure: the build must
    // stop at the first stage that lacks a widget.
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().line});
    EXPECT_EQ(m_events.operators, (std::vector<std::pair<int, int>>{{1047, 2}}));
}

// The expected line tells the stages apart only in part. The missing option button is reported
// under _InitRoleTeam, while the other three cases share the general line.
INSTANTIATE_TEST_SUITE_P(
    Stages, TeamWindowCut,
    ::testing::Values(CutCase{"the frame's title", "static_txt_biaoti", "组队主UICTeamMainUI 有成员指针为NULL"},
                      CutCase{"a tab box", "currency_btn503", "组队主UICTeamMainUI 有成员指针为NULL"},
                      CutCase{"an option button of the my-team tab", "currency_btn214",
                              "组队主UICTeamMainUI::_InitRoleTeam 有成员指针为NULL"},
                      CutCase{"a button of the map-teams tab", "currency_btn2110",
                              "组队主UICTeamMainUI 有成员指针为NULL"}));

}  // namespace
}  // namespace teamtest

// The team window's map tabs: the teams and the players on the map, at most seven rows
// recycled by the list's scroll, the largest-value marks, the sorting heads, the arrows,
// the pick that follows its team or player through a new list, and the four buttons of
// each tab with their refusals.

#include "TeamWindowKit.h"
#include "Engine/Log.h"

namespace teamtest {
namespace {

const unsigned long long kHero = hudtest::kHeroId;

// Takes the three levels that the team rows compare for their marks. A captainId of 0 keeps the
// one MapTeam gives, for example 130 for team 13; a test passes kHero to make the hero captain.
loopback::MapTeamEntry TeamOf(uint64_t id, uint8_t members, int16_t captain, int16_t highest, int16_t average,
                              uint64_t captainId = 0)
{
    loopback::MapTeamEntry t = MapTeam(id, members);
    t.captainLevel = captain;
    t.highestLevel = highest;
    t.averageLevel = average;
    if (captainId)
        t.captainId = captainId;
    return t;
}

// Rows are addressed by their index in the stored list, and the highest index is the top row. The
// handlers are often called directly, which leaves the touch path to the tests that use Tap.
class MapTabs : public TeamWindowTest {
protected:
    Dax::CScrollWidget* TeamList() { return Main()->GetTeamScroll(); }
    Dax::CScrollWidget* PlayerList() { return Main()->GetPlayerScroll(); }
    Dax::CButton* Head(Dax::CWidgetForm* form, const char* name) { return Child<Dax::CButton>(form, name); }
    void TapTeam(int index)
    {
        // A missing row stops this helper alone, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        Dax::CWidgetForm* row = Row(TeamList(), index);
        ASSERT_NE(row, nullptr) << index;
        Main()->_TeamListBtnClick(row);
    }
    void TapPlayer(int index)
    {
        Dax::CWidgetForm* row = Row(PlayerList(), index);
        ASSERT_NE(row, nullptr) << index;
        Main()->_PlayerListBtnClick(row);
    }
    // A list's arrow is shown; a missing one fails the check through Child.
    static bool ArrowShown(Dax::CWidgetForm* list, const char* name)
    {
        Dax::CStaticImage* arrow = Child<Dax::CStaticImage>(list, name);
        return arrow && arrow->isVisible();
    }
    std::vector<std::string> ReportedNotices()
    {
        Frames(1);  // the notice logic posts what the report event carried
        return Notices();
    }
};

TEST_F(MapTabs, TheTeamTabShowsTheStoredTeamsWithTheirMarks)
{
    // Read before the window exists, so the rows checked below must come from the stored list and
    // not from a message that reached the window.
    Teams({TeamOf(11, 3, 30, 35, 32), TeamOf(12, 2, 30, 40, 25), TeamOf(13, 4, 20, 33, 33)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    Dax::CWidgetForm* list = Main()->GetTeamListForm();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Text(list, "currency_frame_041"), T(101710037));
    ASSERT_NE(Head(list, "currency_frame_041"), nullptr);
    EXPECT_FALSE(Head(list, "currency_frame_041")->GetIsEnable());
    EXPECT_EQ(Text(list, "currency_frame_045"), T(101710033));
    EXPECT_EQ(Text(W(), "currency_btn217"), T(101710009));
    EXPECT_EQ(RowIndexes(TeamList()), (std::vector<int>{0, 1, 2}));
    Dax::CWidgetForm* top = Row(TeamList(), 2);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Drawn(top, "static_txt_01", "c13"));
    // Members over the most a team can hold, which is four.
    EXPECT_TRUE(Drawn(top, "static_txt_02", "4/4"));
    EXPECT_TRUE(Drawn(top, "static_txt_03", "20" + T(101520007)));
    EXPECT_FLOAT_EQ(top->getPositionY(), 2 * uiw::kTeamRowHeight) << "the last entry is the top row";
    // Both teams of captain level 30 carry that mark; 12 the highest, 13 the average.
    const struct {
        // Each mark goes to every row that equals the largest value of its column. Captain levels
        // are 30, 30 and 20, the highest levels 35, 40 and 33, the averages 32, 25 and 33, so row
        // 1 carries two marks and row 2 only the average.
        int row;
        bool captain, highest, average;
    } marks[] = {{0, true, false, false}, {1, true, true, false}, {2, false, false, true}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.row);
        Dax::CWidgetForm* row = Row(TeamList(), m.row);
        EXPECT_EQ(RowShows(row, "currency_icon_chat_vip32"), m.captain);
        EXPECT_EQ(RowShows(row, "currency_icon_chat_vip33"), m.highest);
        EXPECT_EQ(RowShows(row, "currency_icon_chat_vip34"), m.average);
    }
    EXPECT_FALSE(Shown("currency_icon_u11") || Shown("currency_icon_d11")) << "three rows fit: no arrows";

    // Its one team equals the largest value in every column, yet no mark is shown: marks need at
    // least two teams to compare.
    Teams({TeamOf(21, 2, 50, 50, 50)});
    EXPECT_FALSE(RowShows(Row(TeamList(), 0), "currency_icon_chat_vip32")) << "a single team has no marks";
    // Nine teams are two more than the seven rows, so the down arrow must appear before the empty
    // list that follows can be seen to hide it.
    std::vector<loopback::MapTeamEntry> many;
    for (uint64_t i = 0; i < 9; ++i)
        many.push_back(TeamOf(30 + i, 2, 10, 10, 10));
    Teams(many);
    EXPECT_TRUE(ArrowShown(list, "currency_icon_d11"));
    Teams({});
    EXPECT_TRUE(RowIndexes(TeamList()).empty());
    EXPECT_FALSE(ArrowShown(list, "currency_icon_u11")) << "an empty list hides both";
    EXPECT_FALSE(ArrowShown(list, "currency_icon_d11"));
}

// The player list treats an empty list differently from the team list: the rows go, but the arrows
// are not worked out again.
TEST_F(MapTabs, AnEmptyPlayerListLeavesTheArrowsAsTheyWere)
{
    std::vector<loopback::MapPlayerEntry> players;
    for (uint64_t i = 0; i < 9; ++i)
        players.push_back(MapPlayer(700 + i, 10));
    Players(players);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CWidgetForm* list = Main()->GetPlayerListForm();
    // Nine entries in seven rows start at the top end, so indexes 8 down to 2 are built, and more
    // can be reached only downwards.
    EXPECT_EQ(RowIndexes(PlayerList()), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(ArrowShown(list, "currency_icon_u11"));
    EXPECT_TRUE(ArrowShown(list, "currency_icon_d11"));
    Players({});
    EXPECT_TRUE(RowIndexes(PlayerList()).empty());
    EXPECT_TRUE(ArrowShown(list, "currency_icon_d11"));
}

TEST_F(MapTabs, AtMostSevenRowsAndTheScrollBringsTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    std::vector<loopback::MapTeamEntry> teams;
    for (uint64_t i = 0; i < 7; ++i)
        teams.push_back(TeamOf(100 + i, 2, 10, 10, 10));
    Teams(teams);
    EXPECT_EQ(RowIndexes(TeamList()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_NE(TeamList(), nullptr);
    // The scroll widget is told the range of the rows that exist.
    EXPECT_EQ(std::make_pair(TeamList()->GetCurStart(), TeamList()->GetCurEnd()), std::make_pair(0, 6));
    teams.push_back(TeamOf(107, 2, 10, 10, 10));
    Teams(teams);
    EXPECT_EQ(RowIndexes(TeamList()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(std::make_pair(TeamList()->GetCurStart(), TeamList()->GetCurEnd()), std::make_pair(1, 7));
    ASSERT_NE(TeamList()->GetContainer(), nullptr);
    EXPECT_FLOAT_EQ(TeamList()->GetContainer()->getContentSize().height, 8 * uiw::kTeamRowHeight);
    // The container is one row taller than seven teams need, and its y is set so that its top edge
    // meets the top of the list.
    EXPECT_FLOAT_EQ(TeamList()->GetContainer()->getPositionY(), uiw::kTeamListHeight - 8 * uiw::kTeamRowHeight);
    Dax::CWidgetForm* list = Main()->GetTeamListForm();
    EXPECT_FALSE(ArrowShown(list, "currency_icon_u11")) << "at the top end";
    EXPECT_TRUE(ArrowShown(list, "currency_icon_d11"));
    // Index 7 leaves at the top and index 0 enters at the bottom, where the first stored team with
    // captain name c100 must be drawn.
    Main()->ScrollMapTeamCallBack(7, 0);
    EXPECT_EQ(RowIndexes(TeamList()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(RowText(Row(TeamList(), 0), "static_txt_01"), "c100");
    // With eight teams the valid indexes are 0 to 7, so -1 and 8 must neither remove nor add a
    // row.
    Main()->ScrollMapTeamCallBack(-1, 8);
    EXPECT_EQ(RowIndexes(TeamList()).size(), 7u);
}

TEST_F(MapTabs, TheHeadsSortTheStoredTeamsAndATapAsksForTheTopOne)
{
    Teams({TeamOf(11, 3, 30, 35, 32), TeamOf(12, 1, 25, 40, 25), TeamOf(13, 4, 20, 33, 33)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    Dax::CWidgetForm* list = Main()->GetTeamListForm();
    // Each tap sorts the list left by the one before. Members ascend, 1, 3, 4. The three level
    // columns descend: captain 30, 25, 20; highest 40, 35, 33; average 33, 32, 25. Since the last
    // entry is on top, these show their lowest value there.
    const struct {
        const char* head;
        std::vector<unsigned long long> order;
    } sorts[] = {
        {"currency_frame_042", {12, 11, 13}},  // members ascending: the most on top
        {"currency_frame_043", {11, 12, 13}},  // captain level descending: the lowest on top
        {"currency_frame_044", {12, 11, 13}},
        {"currency_frame_045", {13, 11, 12}},
        {"currency_frame_045", {13, 11, 12}},  // no toggle
    };
    for (const auto& s : sorts) {
        SCOPED_TRACE(s.head);
        Tap(Head(list, s.head));
        EXPECT_EQ(MapTeamIds(), s.order);
    }
    // Sorting by members again makes team 13, with four, the last entry, so the tap on index 2 has
    // to ask for 13. The query carries the team id alone.
    Tap(Head(list, "currency_frame_042"));
    ForgetSent();
    ASSERT_NO_FATAL_FAILURE(TapTeam(2));
    EXPECT_EQ(Sent(MsgId::kTappedTeamQuery, 1), std::vector<std::string>{U64(13)}) << "the team shown on top";
    EXPECT_TRUE(Enabled("currency_btn2110"));
}

TEST_F(MapTabs, TheTeamButtonsActOnThePickedTeamAfterTheListMoves)
{
    // The hero is captain of team 12, the second entry, which is what switches off the view button
    // and refuses the friend request below.
    Teams({TeamOf(11, 3, 30, 35, 32), TeamOf(12, 2, 25, 40, 25, kHero), TeamOf(13, 2, 20, 33, 33)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    TakeHandled();
    ForgetSent();
    // Nothing picked.
    Main()->_ApplyTeamClicked(Button("currency_btn218"));
    Main()->_MapAddFriendClicked(Button("currency_btn219"));
    Main()->_SeeCaptainClicked(Button("currency_btn2110"));
    // Three presses give three notices, one for each button.
    EXPECT_EQ(ReportedNotices(), (std::vector<std::string>{T(101520026), T(101520026), T(101520026)}));

    // The hero's own team: view off, add friend refused.
    ASSERT_NO_FATAL_FAILURE(TapTeam(1));
    EXPECT_FALSE(Enabled("currency_btn2110"));
    Main()->_MapAddFriendClicked(Button("currency_btn219"));
    EXPECT_EQ(ReportedNotices(), std::vector<std::string>{T(101520014)});

    // Team 13 picked; the server reorders the list: apply still goes to 13.
    ASSERT_NO_FATAL_FAILURE(TapTeam(2));
    Teams({TeamOf(13, 2, 20, 33, 33), TeamOf(11, 3, 30, 35, 32)});
    // The pick is reported as an index but followed by team id: 13 moved from index 2 to 0, and
    // the index moved with it.
    EXPECT_EQ(Main()->GetSelectedMapTeam(), 0);
    EXPECT_TRUE(Enabled("currency_btn2110"));
    ForgetSent();
    Tap(Button("currency_btn2110"));
    // The view button asks about the captain, not the team, so the id is 130; the two requests
    // differ in their last byte.
    EXPECT_EQ(Sent(MsgId::kPlayerRecordRequest, 2),
              (std::vector<std::string>{Str(fixtures::ByteWriter().U64(130).U8(0).bytes()),
                                        Str(fixtures::ByteWriter().U64(130).U8(1).bytes())}));
    Tap(Button("currency_btn219"));
    EXPECT_EQ(Sent(MsgId::kFriendAdd, 1), std::vector<std::string>{Str(fixtures::ByteWriter().U8(1).U64(130).bytes())});
    // Apply comes last of the three buttons, because it drops the pick that the other two need. It
    // also asks for a new team list.
    Tap(Button("currency_btn218"));
    EXPECT_EQ(Sent(MsgId::kTeamApply, 1), std::vector<std::string>{U64(13)});
    EXPECT_EQ(Sent(MsgId::kTeamListQuery, 1), std::vector<std::string>{EmptyString()});
    EXPECT_EQ(Main()->GetSelectedMapTeam(), -1) << "an apply drops the pick";
    EXPECT_FALSE(Enabled("currency_btn2110"));

    // A list without the picked team drops the pick.
    ASSERT_NO_FATAL_FAILURE(TapTeam(1));
    // Index 1 held team 11, which this list no longer has. Keeping the old index would leave it
    // pointing past the single entry.
    Teams({TeamOf(13, 2, 20, 33, 33)});
    EXPECT_EQ(Main()->GetSelectedMapTeam(), -1);
    EXPECT_FALSE(Enabled("currency_btn2110"));
    TakeHandled();
    Main()->_ApplyTeamClicked(Button("currency_btn218"));
    EXPECT_EQ(ReportedNotices(), std::vector<std::string>{T(101520026)});

    // In a team, no apply.
    Members(77, {Member(kHero, "我", 20)});
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    ASSERT_NO_FATAL_FAILURE(TapTeam(0));
    TakeHandled();
    ForgetSent();
    Main()->_ApplyTeamClicked(Button("currency_btn218"));
    EXPECT_EQ(ReportedNotices(), std::vector<std::string>{T(101520027)});
    EXPECT_TRUE(Sent(MsgId::kTeamApply).empty());

    // Refresh sends each time.
    Tap(Button("currency_btn217"));
    // Two presses in a row must both reach the server; neither is held back.
    Tap(Button("currency_btn217"));
    EXPECT_EQ(Sent(MsgId::kTeamListQuery, 2).size(), 2u);
}

// Between two lists the stored ones move with no redraw: a team of two ends when a player
// in view leaves it (118105 with team 0 drops it), and the invite panel's level head sorts
// the shared player list. The buttons still act on whom was picked, or on nobody.
TEST_F(MapTabs, TheButtonsActOnThePickWhenTheListMovesBetweenLists)
{
    const std::vector<loopback::MapTeamEntry> teams = {TeamOf(11, 2, 30, 35, 32), TeamOf(12, 3, 25, 40, 25),
                                                       TeamOf(13, 2, 20, 33, 33)};
    Teams(teams);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn502"));
    const struct {
        const char* button;
        uint32_t request;
        std::string payload;
    } acts[] = {
        {"currency_btn2110", MsgId::kPlayerRecordRequest, Str(fixtures::ByteWriter().U64(120).U8(0).bytes())},
        {"currency_btn219", MsgId::kFriendAdd, Str(fixtures::ByteWriter().U8(1).U64(120).bytes())},
        {"currency_btn218", MsgId::kTeamApply, U64(12)},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.button);
        // The list is read anew for each button, because the previous round removed team 11 and an
        // apply drops the pick.
        Teams(teams);
        ASSERT_NO_FATAL_FAILURE(TapTeam(1));
        // Team 11 has two members and is removed, so 12 moves from index 1 to 0 and 13 from 2 to
        // 1. The index kept at the tap now belongs to 13, and the button has to find 12 by its id.
        MapTeams()->DelData(11);
        ForgetSent();
        Tap(Button(a.button));
        // The view button sends two requests, so the first one is compared; the others send one
        // each.
        const std::vector<std::string> sent = Sent(a.request, 1);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), a.payload) << "team 12, not the 13 that moved to its place";
    }
    // The picked team itself ends: nobody is picked any more.
    Teams(teams);
    ASSERT_NO_FATAL_FAILURE(TapTeam(0));
    // Here the picked team is the one removed. The press finds no team with that id, reports that
    // nothing is picked, and leaves the pick at -1 with the view button off.
    MapTeams()->DelData(11);
    TakeHandled();
    ForgetSent();
    Main()->_ApplyTeamClicked(Button("currency_btn218"));
    EXPECT_EQ(ReportedNotices(), std::vector<std::string>{T(101520026)});
    EXPECT_TRUE(Sent(MsgId::kTeamApply).empty());
    EXPECT_EQ(Main()->GetSelectedMapTeam(), -1);
    EXPECT_FALSE(Enabled("currency_btn2110"));

    Players({MapPlayer(501, 30), MapPlayer(502, 45), MapPlayer(503, 12)});
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn503"));
    ASSERT_NO_FATAL_FAILURE(TapPlayer(0));
    // After this sort index 0 belongs to 503 while 501 has moved to 1, so acting on the old index
    // would reach the wrong player.
    MapPlayers()->ReorderPlayerInfoVec(Dax::E_REORDER_LEVEL);  // 503, 501, 502
    ForgetSent();
    Tap(Button("currency_btn2114"));
    EXPECT_EQ(Sent(MsgId::kPlayerRecordRequest, 2),
              (std::vector<std::string>{Str(fixtures::ByteWriter().U64(501).U8(0).bytes()),
                                        Str(fixtures::ByteWriter().U64(501).U8(1).bytes())}));
    // The invite follows the view because it drops the pick. Its body starts with 0, as the hero
    // is in no team.
    Tap(Button("currency_btn2112"));
    EXPECT_EQ(Sent(MsgId::kTeamInviteAsk, 1),
              std::vector<std::string>{Str(fixtures::ByteWriter().U64(0).U64(501).I32(0).bytes())});
}

TEST_F(MapTabs, ThePlayerTabShowsStateGuildAndLine)
{
    Players({MapPlayer(501, 30, 0, "", 0), MapPlayer(502, 45, 1, "青龙", 21), MapPlayer(503, 12, 0, "", 3)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn503"));
    Dax::CWidgetForm* list = Main()->GetPlayerListForm();
    EXPECT_EQ(Text(list, "currency_frame_042"), T(101520031));
    ASSERT_NE(Head(list, "currency_frame_044"), nullptr);
    EXPECT_FALSE(Head(list, "currency_frame_044")->GetIsEnable()) << "the guild head is off";
    Dax::CWidgetForm* free = Row(PlayerList(), 0);
    Dax::CWidgetForm* teamed = Row(PlayerList(), 1);
    EXPECT_TRUE(Drawn(free, "static_txt_01", "p501"));
    EXPECT_TRUE(Drawn(free, "static_txt_02", "30" + T(101520007)));
    EXPECT_EQ(RowText(free, "static_txt_03"), T(101520008));
    // A player without a guild gets a fixed text here instead of an empty one.
    EXPECT_EQ(RowText(free, "static_txt_04"), T(101520010));
    EXPECT_EQ(RowText(free, "static_txt_05"), "") << "line 0";
    EXPECT_EQ(RowText(teamed, "static_txt_03"), T(101520009));
    EXPECT_EQ(RowText(teamed, "static_txt_04"), "青龙");
    EXPECT_EQ(RowText(teamed, "static_txt_05"), "") << "line 21";
    EXPECT_EQ(RowText(Row(PlayerList(), 2), "static_txt_05"), T(101520040));
    EXPECT_TRUE(RowShows(teamed, "currency_icon_chat_vip31")) << "the map's highest level";
    EXPECT_FALSE(RowShows(free, "currency_icon_chat_vip31"));
    // State and guild share one colour, green for a free player and gold for one in a team. The
    // red and green parts are enough to tell the two apart.
    const struct {
        Dax::CWidgetForm* row;
        const char* text;
        engine::Color3B colour;
    } colours[] = {{free, "static_txt_03", {0, 255, 0}},
                   {free, "static_txt_04", {0, 255, 0}},
                   {teamed, "static_txt_03", {255, 215, 0}},
                   {teamed, "static_txt_04", {255, 215, 0}}};
    for (const auto& c : colours) {
        Dax::CStaticText* t = Child<Dax::CStaticText>(c.row, c.text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetColor().r, c.colour.r) << c.text;
        EXPECT_EQ(t->GetColor().g, c.colour.g) << c.text;
    }
    // The level head: the highest level on top; the team-state head: free players on top.
    Tap(Head(list, "currency_frame_042"));
    EXPECT_EQ(MapPlayerLevels(), (std::vector<int>{12, 30, 45}));
    Tap(Head(list, "currency_frame_043"));
    ASSERT_FALSE(MapPlayerIds().empty());
    // Sorting by team state puts 502, the one in a team, first in the list and so in the bottom
    // row.
    EXPECT_EQ(MapPlayerIds().front(), 502u);
}

TEST_F(MapTabs, InviteGoesToThePickedPlayerOrSaysWhyNot)
{
    // One player for each outcome: 501 can be invited, 502 is already in a team, and the third has
    // the id 0.
    Players({MapPlayer(501, 30), MapPlayer(502, 45, 1), MapPlayer(0, 12)});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn503"));
    TakeHandled();
    ForgetSent();
    Main()->_InviteClicked(Button("currency_btn2112"));
    Main()->_PlayerAddFriendClicked(Button("currency_btn2113"));
    Main()->_SeeDataClicked(Button("currency_btn2114"));
    EXPECT_EQ(ReportedNotices(), (std::vector<std::string>{T(101520035), T(101520035), T(101520035)}));
    const struct {
        int row;
        int notice;
    } refused[] = {{1, 101520037}, {2, 101520018}};
    // Both refusals concern the player and not the pick: the row is picked and can be viewed, but
    // the invite gives its own notice for each reason and sends nothing.
    for (const auto& r : refused) {
        ASSERT_NO_FATAL_FAILURE(TapPlayer(r.row));
        EXPECT_TRUE(Enabled("currency_btn2114"));
        Main()->_InviteClicked(Button("currency_btn2112"));
        EXPECT_EQ(ReportedNotices(), std::vector<std::string>{T(r.notice)}) << r.row;
    }
    EXPECT_TRUE(Sent(MsgId::kTeamInviteAsk).empty());

    // 501 picked; the server reorders the players: the invite still reaches 501.
    ASSERT_NO_FATAL_FAILURE(TapPlayer(0));
    Players({MapPlayer(502, 45, 1), MapPlayer(0, 12), MapPlayer(501, 30)});
    // 501 moved from index 0 to 2, and the pick followed the id.
    EXPECT_EQ(Main()->GetSelectedMapPlayer(), 2);
    ForgetSent();
    Tap(Button("currency_btn2112"));
    EXPECT_EQ(Sent(MsgId::kTeamInviteAsk, 1),
              std::vector<std::string>{Str(fixtures::ByteWriter().U64(0).U64(501).I32(0).bytes())})
        << "in no team: team id 0";
    // A sent invite also asks for the players again and drops the pick, which switches the view
    // button off.
    EXPECT_EQ(Sent(MsgId::kTeamPlayersQuery, 1), std::vector<std::string>{EmptyString()});
    EXPECT_EQ(Main()->GetSelectedMapPlayer(), -1);
    EXPECT_FALSE(Enabled("currency_btn2114"));

    // A full team invites nobody; a player who left drops the pick.
    Members(77, {Member(kHero, "我", 20), Member(901, "甲", 1), Member(902, "乙", 1), Member(903, "丙", 1)});
    ASSERT_NO_FATAL_FAILURE(SelectTab("currency_btn503"));
    ASSERT_NO_FATAL_FAILURE(TapPlayer(2));
    TakeHandled();
    Main()->_InviteClicked(Button("currency_btn2112"));
    EXPECT_EQ(ReportedNotices(), std::vector<std::string>{T(101520036)});
    Players({MapPlayer(502, 45, 1)});
    // 501 is missing from this list, so the pick has nobody to follow.
    EXPECT_EQ(Main()->GetSelectedMapPlayer(), -1);
    EXPECT_FALSE(Enabled("currency_btn2114"));
}

// A layout without one widget: a tab's widget or its list form makes the opening fail with
// the window's line; a container or row without its children leaves that list empty.
struct MapTabCut {
    // One layout file with one widget removed, and what should come of it. The row counts matter
    // only when opens is true.
    const char* file;
    const char* widget;
    bool opens;
    size_t teamRows, playerRows;
};

class MapTabsBroken : public MapTabs, public ::testing::WithParamInterface<MapTabCut> {
protected:
    void SetUp() override
    {
        // Must come before the base set-up, so that the game starts with the layout already cut.
        m_cuts[GetParam().file].without = {GetParam().widget};
        MapTabs::SetUp();
    }
    static int WindowLines()
    {
        int n = 0;
        // Compares the whole line, so the lines that other team windows write are not counted.
        for (const engine::Log::Entry& e : engine::Log::entries())
            n += e.text == "组队主UICTeamMainUI 有成员指针为NULL" ? 1 : 0;
        return n;
    }
};

TEST_P(MapTabsBroken, AMissingWidgetFailsTheOpeningOrEmptiesItsList)
{
    const MapTabCut& c = GetParam();
    Teams({TeamOf(11, 2, 30, 35, 32), TeamOf(12, 3, 25, 40, 25), TeamOf(13, 2, 20, 33, 33)});
    Players({MapPlayer(501, 30), MapPlayer(502, 45), MapPlayer(503, 12)});
    engine::Log::clearEntries();
    Post(MsgId::kRowTeamTap);
    Frames(3);
    EXPECT_EQ(WindowLines(), c.opens ? 0 : 1);
    if (!c.opens) {
        EXPECT_EQ(Main(), nullptr) << "its own 312 takes it away";
        EXPECT_EQ(W(), nullptr);
        // Without the window there are no lists left to look at, and the checks below would go
        // through a null Main().
        return;
    }
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(RowIndexes(TeamList()).size(), c.teamRows);
    EXPECT_EQ(RowIndexes(PlayerList()).size(), c.playerRows);
    ASSERT_NE(TeamList(), nullptr);
    ASSERT_NE(PlayerList(), nullptr);
    // The container is given to the scroll widget at the end of a rebuild that succeeded. One that
    // stops at a missing widget must leave it null, not half filled.
    EXPECT_EQ(TeamList()->GetContainer() != nullptr, c.teamRows > 0) << "a stopped rebuild hands nothing over";
    EXPECT_EQ(PlayerList()->GetContainer() != nullptr, c.playerRows > 0);
}

// The first five cuts hit the window or a list form, so the opening fails. The container and
// static_txt_05 are needed by both lists, so both stay empty. The last two are marks used by one
// list each: vip32 by the team rows and vip31 by the player rows, which leaves the other list its
// three rows.
INSTANTIATE_TEST_SUITE_P(
    Cuts, MapTabsBroken,
    ::testing::Values(MapTabCut{uiw::kTeamWindowLayout, "currency_btn2110", false, 0, 0},
                      MapTabCut{uiw::kTeamWindowLayout, "form_fjwjlb", false, 0, 0},
                      MapTabCut{uiw::kTeamWindowLayout, "currency_btn502", false, 0, 0},
                      MapTabCut{uiw::kTeamListFormLayout, "flip_area_list", false, 0, 0},
                      MapTabCut{uiw::kTeamListFormLayout, "currency_icon_d11", false, 0, 0},
                      MapTabCut{uiw::kTeamContainerLayout, "currency_btn21", true, 0, 0},
                      MapTabCut{uiw::kTeamRowLayout, "static_txt_05", true, 0, 0},
                      MapTabCut{uiw::kTeamRowLayout, "currency_icon_chat_vip32", true, 0, 3},
                      MapTabCut{uiw::kTeamRowLayout, "currency_icon_chat_vip31", true, 3, 0}));

}  // namespace
}  // namespace teamtest

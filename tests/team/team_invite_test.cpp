// The invite panel (458/459): the players on the map who are in no team, at most seven
// rows recycled by the list's scroll, the pick, the level head and the invite and look
// requests; drawn from our layouts through the hub.

#include "TeamWindowKit.h"

#include "Utility/Utility.h"

namespace teamtest {
namespace {

// Works on two things that can exist apart: Invite(), the object that handles the panel's
// messages, and the form drawn for it. Rows are keyed by display position, with 0 at the bottom
// and the highest position on top.
class InvitePanel : public TeamWindowTest {
protected:
    // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well. It checks the object and not the form, which lets the broken-layout test use
    // it too.
    void Open()
    {
        Post(MsgId::kTeamInviteOpen);
        Frames(2);
        ASSERT_NE(Invite(), nullptr);
    }
    Dax::CScrollWidget* List() { return Child<Dax::CScrollWidget>(Window(kInvitePanel), "flip_area_list"); }
    Dax::CButton* PanelButton(const char* name) { return Child<Dax::CButton>(Window(kInvitePanel), name); }
    // The player shown on the row of a display position.
    std::string NameOn(int position)
    {
        auto it = Invite()->GetRows().find(position);
        // A position without a row gives an empty name, so a row that was scrolled away fails a
        // comparison instead of dereferencing the end iterator.
        return it == Invite()->GetRows().end() ? std::string() : RowText(it->second, "static_txt_01");
    }
    std::vector<int> Positions()
    {
        std::vector<int> p;
        for (const auto& r : Invite()->GetRows())
            p.push_back(r.first);
        return p;
    }
    void Pick(int position)
    {
        auto it = Invite()->GetRows().find(position);
        ASSERT_NE(it, Invite()->GetRows().end()) << position;
        // Calls the click handler with the row itself, so the pick does not depend on where the
        // row lies on the screen.
        Invite()->_OnItemClick(it->second);
    }
};

TEST_F(InvitePanel, OpensThroughTheHubWithThePlayersInNoTeamDrawn)
{
    Players({MapPlayer(501, 30), MapPlayer(502, 45, 1), MapPlayer(503, 45), MapPlayer(504, 12)});
    ForgetSent();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Sent(MsgId::kTeamPlayersQuery, 1), std::vector<std::string>{EmptyString()}) << "the hub asks first";
    Dax::CWidgetForm* panel = Window(kInvitePanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Drawn(panel, "static_txt_bt", T(101710026)));
    EXPECT_EQ(Text(panel, "currency_frame_042"), T(101710022));
    EXPECT_EQ(Text(panel, "currency_frame_041"), T(101710023));
    EXPECT_EQ(Text(panel, "currency_btn211"), T(101710025));
    EXPECT_EQ(Text(panel, "currency_btn212"), T(101710024));
    EXPECT_FALSE(PanelButton("currency_frame_041")->GetIsEnable()) << "the name head is off";
    // 502 is in a team: three listed, the first of them the bottom row.
    EXPECT_EQ(Invite()->GetListed(), (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(Positions(), (std::vector<int>{0, 1, 2}));
    Dax::CWidgetForm* top = Invite()->GetRows().at(1);
    EXPECT_TRUE(Drawn(top, "static_txt_01", "p503"));
    EXPECT_TRUE(Drawn(top, "static_txt_02", "45"));
    // The highest level is taken over everyone on the map, including 502, who is not listed. 503
    // shares that level of 45 and so carries the mark.
    EXPECT_TRUE(RowShows(top, "currency_icon_chat_vip31")) << "the map's highest level";
    EXPECT_FALSE(RowShows(Invite()->GetRows().at(0), "currency_icon_chat_vip31"));
    EXPECT_FLOAT_EQ(top->getPositionY(), uiw::kTeamRowHeight);
    EXPECT_FALSE(Invite()->GetMarker()->isVisible());

    // The invite button on a picked row, through a tap.
    Pick(1);
    EXPECT_TRUE(Invite()->GetMarker()->isVisible());
    // The pick is kept as a player id, with 0 for nobody.
    EXPECT_EQ(Invite()->GetSelected(), 503u);
    ForgetSent();
    Tap(PanelButton("currency_btn212"));
    // The body is the hero's team id, the invited player's id and a 32-bit zero.
    const std::string invite = Str(fixtures::ByteWriter().U64(0).U64(503).I32(0).bytes());
    EXPECT_EQ(Sent(MsgId::kTeamInviteAsk, 1), std::vector<std::string>{invite}) << "the hero is in no team: id 0";

    Tap(PanelButton("currency_btn_close_u21"));
    ASSERT_TRUE(UntilHandled(MsgId::kTeamInviteClose));
    Frames(1);
    EXPECT_EQ(Invite(), nullptr);
    EXPECT_EQ(Window(kInvitePanel), nullptr);
}

TEST_F(InvitePanel, TwelveListedPlayersBuildTheTopSevenRowsInATwelveRowContainer)
{
    std::vector<loopback::MapPlayerEntry> players;
    // Fourteen players with those at 3 and 8 in a team leave twelve, at indexes 0 to 2, 4 to 7 and
    // 9 to 13. Position 4 is therefore index 5, position 6 is index 7 and position 11 is index 13.
    for (int i = 0; i < 14; ++i)
        players.push_back(MapPlayer(600 + static_cast<uint64_t>(i), static_cast<int16_t>(10 + i), i == 3 || i == 8 ? 1 : 0));
    Players(players);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Invite()->GetListed().size(), 12u);
    EXPECT_EQ(Positions(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    ASSERT_NE(Invite()->GetContainer(), nullptr);
    EXPECT_FLOAT_EQ(Invite()->GetContainer()->getContentSize().height, 12 * uiw::kTeamRowHeight);
    // A container taller than the list gets a negative y, which puts the two top edges together
    // and hides the lowest rows below the list.
    EXPECT_FLOAT_EQ(Invite()->GetContainer()->getPositionY(), uiw::kTeamListHeight - 12 * uiw::kTeamRowHeight)
        << "its top at the list's top";

    // Players in teams stand between listed ones: the top row shows the last listed.
    EXPECT_EQ(NameOn(11), "p613");
    ASSERT_NO_FATAL_FAILURE(Pick(11));
    EXPECT_EQ(Invite()->GetSelected(), 613u);
    ASSERT_NO_FATAL_FAILURE(Pick(6));
    EXPECT_EQ(Invite()->GetSelected(), 607u) << "position 6 is the 7th player in no team";

    // The scroll brings position 4 in as 11 leaves.
    Invite()->CallBackNameScroll(11, 4);
    EXPECT_EQ(Positions(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(NameOn(4), "p605") << "past the player in a team at 3";
    // Valid positions run from 0 to 11. Each of these calls has both arguments outside that range.
    Invite()->CallBackNameScroll(-1, 12);
    Invite()->CallBackNameScroll(20, -1);
    EXPECT_EQ(Positions().size(), 7u) << "positions outside the list change nothing";
}

TEST_F(InvitePanel, OnAHighDensityDisplayTheScrollStepsOneRowAtATime)
{
    // Layout sizes halve on such a display; a step of 52 there would pass two rows at once.
    struct HighDensity {
        HighDensity() { SetRetina(true); }
        ~HighDensity() { SetRetina(false); }
    } highDensity;
    std::vector<loopback::MapPlayerEntry> players;
    for (int i = 0; i < 9; ++i)
        players.push_back(MapPlayer(1100 + static_cast<uint64_t>(i), static_cast<int16_t>(20 + i)));
    Players(players);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Positions(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    // The height is read from a built row and then used for the checks below, so positions,
    // container and scroll step must all agree with what is really drawn.
    const float row = Invite()->GetRows().at(8)->getContentSize().height;
    EXPECT_FLOAT_EQ(row, uiw::kTeamRowHeight / 2);
    EXPECT_FLOAT_EQ(Invite()->GetRows().at(8)->getPositionY(), 8 * row);
    EXPECT_FLOAT_EQ(Invite()->GetContainer()->getContentSize().height, 9 * row);
    ASSERT_NE(List(), nullptr);
    // The list's smallest scroll distance must be the real row height, half of the layout constant
    // here. Each step then brings in exactly one row.
    EXPECT_FLOAT_EQ(List()->GetMinDistance().height, row);
}

TEST_F(InvitePanel, TheLevelHeadListsByLevelWithTheHighestOnTop)
{
    Players({MapPlayer(701, 30), MapPlayer(702, 50, 1), MapPlayer(703, 12), MapPlayer(704, 45)});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Pick(0));
    Tap(PanelButton("currency_frame_042"));
    // The head sorts the shared map list itself, in ascending order and with the teamed 702 still
    // in it. As the last entry is the top row, ascending puts the highest level on top.
    EXPECT_EQ(MapPlayerLevels(), (std::vector<int>{12, 30, 45, 50}));
    EXPECT_EQ(NameOn(0), "p703");
    EXPECT_EQ(NameOn(1), "p701");
    EXPECT_EQ(NameOn(2), "p704") << "the one in a team is still not listed";
    EXPECT_EQ(Positions().size(), 3u);
    EXPECT_EQ(Invite()->GetSelected(), 0u) << "a refill drops the pick";
}

TEST_F(InvitePanel, InviteAndLookActOnThePickAndAskForOneWithout)
{
    // The hub hands 317 on to the panel while the team window is open.
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Players({MapPlayer(801, 30, 1), MapPlayer(802, 31, 1)});
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Positions().empty()) << "nobody on the map is free";
    ForgetSent();
    TakeHandled();
    Invite()->_OnInviteBtnClick(PanelButton("currency_btn212"));
    Invite()->_OnViewInfoBtnClick(PanelButton("currency_btn211"));
    Frames(1);
    // Two buttons were pressed without a pick and one notice came, the one for the invite.
    EXPECT_EQ(Notices(), std::vector<std::string>{T(101520001)}) << "invite asks for a pick, look is silent";
    EXPECT_TRUE(Sent(MsgId::kTeamInviteAsk).empty());
    EXPECT_TRUE(Sent(MsgId::kPlayerRecordRequest).empty());

    // A fresh list through 317 fills the panel; the hero's team id goes with the invite.
    Members(77, {Member(hudtest::kHeroId, "我", 20)});
    Players({MapPlayer(801, 30, 1), MapPlayer(803, 33)});
    ASSERT_EQ(Positions(), std::vector<int>{0}) << "317 refills the open panel";
    ASSERT_NO_FATAL_FAILURE(Pick(0));
    ForgetSent();
    Invite()->_OnInviteBtnClick(PanelButton("currency_btn212"));
    // The pick survives an invite here, so a second press sends the same request again. The team
    // window's invite button, in contrast, drops its pick.
    Invite()->_OnInviteBtnClick(PanelButton("currency_btn212"));
    const std::string invite = Str(fixtures::ByteWriter().U64(77).U64(803).I32(0).bytes());
    EXPECT_EQ(Sent(MsgId::kTeamInviteAsk, 2), (std::vector<std::string>{invite, invite})) << "once per press";
    Invite()->_OnViewInfoBtnClick(PanelButton("currency_btn211"));
    // One look sends two record requests for the same player, with a last byte of 0 and then 1.
    EXPECT_EQ(Sent(MsgId::kPlayerRecordRequest, 2),
              (std::vector<std::string>{Str(fixtures::ByteWriter().U64(803).U8(0).bytes()),
                                        Str(fixtures::ByteWriter().U64(803).U8(1).bytes())}));

    // 315, 316 and 493 reach the panel and change nothing.
    for (unsigned int id : {MsgId::kTeamMapLists, MsgId::kTeamMapTeamsChanged})
        EXPECT_EQ(Invite()->MessageProc(id, nullptr, 0), 1);
    EXPECT_EQ(Invite()->GetSelected(), 803u);
}

TEST_F(InvitePanel, ARowPicksThePlayerItShowsAfterTheTeamWindowSortedTheList)
{
    // Both windows draw from one map-player list; the team window's level head sorts it
    // under the open panel, whose rows still show the players they were built for.
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Players({MapPlayer(1001, 30), MapPlayer(1002, 40, 1), MapPlayer(1003, 20)});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(NameOn(0), "p1001");
    ASSERT_EQ(NameOn(1), "p1003");
    Main()->_PlayerLVClicked(PanelButton("currency_frame_042"));
    // The rows were built from indexes 0 and 2. After this sort those indexes hold 1003 and the
    // teamed 1002, so a pick resolved by index would be wrong on both rows; it has to follow the
    // id each row was built with.
    ASSERT_EQ(MapPlayerIds(), (std::vector<unsigned long long>{1003, 1001, 1002}));

    struct Case {
        int position;
        unsigned long long picked;
    } cases[] = {{0, 1001}, {1, 1003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_NO_FATAL_FAILURE(Pick(c.position));
        EXPECT_EQ(Invite()->GetSelected(), c.picked) << "the player on the tapped row, not one in a team";
    }
    ForgetSent();
    Invite()->_OnInviteBtnClick(PanelButton("currency_btn212"));
    EXPECT_EQ(Sent(MsgId::kTeamInviteAsk, 1),
              std::vector<std::string>{Str(fixtures::ByteWriter().U64(0).U64(1003).I32(0).bytes())});
}

class InvitePanelBroken : public InvitePanel {
protected:
    void SetUp() override
    {
        // Set before the base set-up so that the layout is already cut when the panel loads it.
        m_cuts[uiw::kTeamInviteLayout].without = {"static_txt_bt"};
        InvitePanel::SetUp();
    }
};

TEST_F(InvitePanelBroken, APanelMissingAWidgetStaysInertUntilItsClose)
{
    Players({MapPlayer(901, 30)});
    // This passes although no form is built, because the object stays alive without one until the
    // close message arrives.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Window(kInvitePanel), nullptr);
    EXPECT_TRUE(Invite()->GetRows().empty());
    Players({MapPlayer(901, 30), MapPlayer(902, 31)});
    EXPECT_TRUE(Invite()->GetRows().empty()) << "317 builds no rows without the window";
    Post(MsgId::kTeamInviteClose);
    Frames(1);
    EXPECT_EQ(Invite(), nullptr);
}

}  // namespace
}  // namespace teamtest

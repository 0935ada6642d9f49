// Diplomacy: the list of allies and enemies, ending a relation, the requests sent from
// the search form, the requests received and their panel.

#include "GuildPanelsKit.h"

namespace guildtest {
namespace {

using NoticeList = std::vector<std::pair<int, std::string> >;

// Requests are fed straight into the window's handlers as bytes, without a server, while the
// answers are read back from what the game sent. Kind 3 is an alliance and kind 4 an enmity, in
// both directions.
class GuildDiplomacyTest : public GuildPanelsTest {
protected:
    // The guild is given before the window opens, since the window is built from it. A relation
    // holds only the other guild's id; its name, level and leader come from ListGuild.
    void Ready(const std::vector<unsigned long long>& allies = {}, const std::vector<unsigned long long>& enemies = {})
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::UIGuildInfo g = SampleGuild();
        for (unsigned long long id : allies)
            g.friendGuildList[id].llGuildId = id;
        for (unsigned long long id : enemies)
            g.enemyGuildList[id].llGuildId = id;
        GiveGuild(g);
        ASSERT_NO_FATAL_FAILURE(Open());
    }
    // Ten bytes: result, kind and the 64-bit guild id. Result 0 brings a new request and 1 a
    // refusal of one the guild had sent.
    static std::string Event(int result, int kind, unsigned long long guild)
    {
        Dax::CDataBuff b;
        b.PushChar(static_cast<char>(result));
        b.PushChar(static_cast<char>(kind));
        b.PushUInt64(guild);
        return hudtest::Bytes(b);
    }
    void Add(int result, int kind, unsigned long long guild)
    {
        const std::string p = Event(result, kind, guild);
        Grow().DealWaiJiaoAdd(p.data(), static_cast<unsigned int>(p.size()));
    }
    // The removal event has the same layout as the request event; its result and kind are left at
    // 0 here, and the guild id picks the entry.
    void Del(unsigned long long guild)
    {
        const std::string p = Event(0, 0, guild);
        Grow().DealWaiJiaoDel(p.data(), static_cast<unsigned int>(p.size()));
    }
    // The outgoing form puts the hero's own guild first, then kind, other guild and answer. The
    // answer is 1 for asking, accepting or ending a relation and 0 for refusing.
    static std::string Relation(int kind, unsigned long long other, int answer)
    {
        Dax::CDataBuff b;
        b.PushUInt64(kOwnGuild);
        b.PushChar(static_cast<char>(kind));
        b.PushUInt64(other);
        b.PushChar(static_cast<char>(answer));
        return hudtest::Bytes(b);
    }
    void ShowDiplomacy() { Grow().OnClickMainTab(W<Dax::CWidget>("currency_waijiao")); }
};

TEST_F(GuildDiplomacyTest, AlliesStandAboveEnemiesEachHighestLevelFirst)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // ListGuild returns a reference to the listed guild, so single fields can be changed before
    // the window reads them.
    ListGuild(11, "敌帮", 3).nMemberNum = 40;
    ListGuild(12, "盟帮二", 2);
    ListGuild(13, "盟帮五", 5).nMemberFightPower = 9000;
    Dax::UIGuildInfo g = SampleGuild();
    g.enemyGuildList[11].llGuildId = 11;
    g.friendGuildList[12].llGuildId = 12;
    g.friendGuildList[13].llGuildId = 13;
    g.friendGuildList[14].llGuildId = 14;  // not in the server's list: not shown
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    ShowDiplomacy();
    const auto& rows = Grow().GetRowForms();
    ASSERT_EQ(rows.size(), 3u);
    // From the bottom up: the enemy, then the allies by rising level.
    EXPECT_EQ(Text("static_txt2", rows[0]), "敌帮");
    // The first column tells the relation: t101720094 on the enemy's line and t101720095 on an
    // ally's.
    EXPECT_EQ(Text("static_txt", rows[0]), "t101720094");
    EXPECT_EQ(Text("static_txt4", rows[0]), "40");
    EXPECT_EQ(Text("static_txt2", rows[1]), "盟帮二");
    EXPECT_EQ(Text("static_txt2", rows[2]), "盟帮五");
    EXPECT_EQ(Text("static_txt", rows[2]), "t101720095");
    // The level is put between a bracket and a text id: "[", 5, t101520007, "]".
    EXPECT_EQ(Text("static_txt3", rows[2]), "[5t101520007]");
    EXPECT_EQ(Text("static_txt5", rows[2]), "9000");
    // Positions grow upwards, so the last row stands at the top although the vector begins at the
    // bottom.
    EXPECT_LT(rows[0]->getPositionY(), rows[1]->getPositionY());
    EXPECT_LT(rows[1]->getPositionY(), rows[2]->getPositionY());
    // The line's name is its guild id in decimal.
    EXPECT_EQ(rows[2]->GetName(), "13");
}

TEST_F(GuildDiplomacyTest, EndingARelationNeedsASelectedLine)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ListGuild(11, "敌帮", 3);
    Dax::UIGuildInfo g = SampleGuild();
    g.enemyGuildList[11].llGuildId = 11;
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    ShowDiplomacy();
    Frames(1);
    // Notices left over from entering and opening are taken out, so the comparison below sees only
    // the one raised by the click.
    TakeHandled();
    Grow().OnClickJieChuWaiJiao(nullptr);
    EXPECT_EQ(NoticesNow(), (NoticeList{{1, "t101720115"}}));
    ASSERT_EQ(Grow().GetRowForms().size(), 1u);
    // Enemy lines go through the TypeB handler and ally lines through TypeA; here that gives kind
    // 4 along with the guild id.
    Grow().onClickGuildListLineTypeB(Grow().GetRowForms()[0]);
    EXPECT_EQ(Grow().GetSelRelationId(), 11u);
    EXPECT_EQ(Grow().GetSelRelationKind(), 4);
    Grow().OnClickJieChuWaiJiao(nullptr);
    const std::vector<std::string> sent = Sent(121219, 1);
    // A single request after two clicks also shows that the first click, with nothing selected,
    // sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Relation(4, 11, 1));
}

TEST_F(GuildDiplomacyTest, ALineOfAGuildGoneFromTheListSelectsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ListGuild(12, "盟帮", 2);
    Dax::UIGuildInfo g = SampleGuild();
    g.friendGuildList[12].llGuildId = 12;
    GiveGuild(g);
    ASSERT_NO_FATAL_FAILURE(Open());
    ShowDiplomacy();
    ASSERT_EQ(Grow().GetRowForms().size(), 1u);
    Dax::CWidgetForm* line = Grow().GetRowForms()[0];
    // The guild goes from the list after its line was built, so the line outlives its guild. The
    // handler has to look the guild up again and leave id, kind and highlight unset when that
    // fails.
    m_guilds.erase(12);
    Grow().onClickGuildListLineTypeA(line);
    EXPECT_EQ(Grow().GetSelRelationId(), 0u);
    EXPECT_EQ(Grow().GetSelRelationKind(), 0);
    EXPECT_EQ(Grow().GetRelationHighlight(), nullptr);
}

TEST_F(GuildDiplomacyTest, RequestsReceivedAreShownOneAtATimeInGuildIdOrder)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ListGuild(7, "七帮", 2).strBangZhuName = "七帮主";
    ListGuild(9, "九帮", 4);
    // 9 arrives before 7, yet 7 is shown first: the order is by id and not by arrival.
    Add(0, 3, 9);
    Add(0, 3, 7);
    EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 2);
    // Showing a request is what ends its pending state, before it is answered, so the count falls
    // from 2 to 1 here.
    Grow().SendAddWaiJiaBack();
    ASSERT_NE(Grow().GetRequestPanel(), nullptr);
    EXPECT_NE(Window("faction_waijiao"), nullptr);
    EXPECT_EQ(Grow().GetRequestGuildId(), 7u);
    EXPECT_EQ(Text("static_txt2", Grow().GetRequestPanel()), "七帮");
    EXPECT_EQ(Text("static_txt8", Grow().GetRequestPanel()), "七帮主");
    EXPECT_EQ(Text("static_txt4", Grow().GetRequestPanel()), "2t101520007");
    EXPECT_EQ(Text("static_txt5", Grow().GetRequestPanel()), "t101720073");
    EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 1);
    // The labels need a frame to be drawn; after it the loop checks what reached the screen and
    // not only the stored text.
    Frames(1);
    for (const char* name : {"static_txt2", "static_txt4", "static_txt8", "static_txt5"})
        EXPECT_FALSE(DrawnIn(W<Dax::CStaticText>(name, Grow().GetRequestPanel())).empty()) << name;
    TakeHandled();
    Grow().OnClickTongYiWaiJiao(nullptr);
    Frames(2);
    EXPECT_EQ(HandledCount(10022), 1u);
    const std::vector<std::string> sent = Sent(121218, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Relation(3, 7, 1));
    ASSERT_NE(Grow().GetAddWaiJiao(7), nullptr) << "an accepted request stays, no longer pending";
    Grow().SendAddWaiJiaBack();
    EXPECT_EQ(Grow().GetRequestGuildId(), 9u);
    EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 0);
    // Unlike an acceptance, a refusal removes the kept entry, and it is sent with answer 0.
    Grow().OnClickJuJueWaiJiao(nullptr);
    // Sent returns the earlier requests of this id too, so the refusal is the second element.
    const std::vector<std::string> both = Sent(121218, 2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], Relation(3, 9, 0));
    EXPECT_EQ(Grow().GetAddWaiJiao(9), nullptr);
    // A 121118 of kind 3 or a 121119 naming the guild ends the kept entry.
    Del(7);
    EXPECT_EQ(Grow().GetAddWaiJiao(7), nullptr);
}

TEST_F(GuildDiplomacyTest, ARequestSentDoesNotHoldBackOneReceived)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Named so that the search form lists 5 first.
    ListGuild(5, "A帮", 2);
    ListGuild(9, "B帮", 4);
    Grow().OpenFindBangUI();
    ASSERT_NE(Grow().GetFindForm(), nullptr);
    ASSERT_EQ(Grow().GetFindLines().size(), 2u);
    Grow().OnClickBangMess(Grow().GetFindLines()[0]);
    EXPECT_EQ(Grow().GetFindSelId(), 5u);
    // The sent request is kept in the same collection as received ones but not as pending, so it
    // is never offered to the hero for an answer. Sending also clears the selection, and a second
    // press would find no guild.
    Grow().OnClickAddTongMeng(nullptr);
    EXPECT_EQ(Sent(121218, 1).front(), Relation(3, 5, 1));
    EXPECT_EQ(Grow().GetFindSelId(), 0u);
    ASSERT_NE(Grow().GetAddWaiJiao(5), nullptr);
    EXPECT_FALSE(Grow().GetAddWaiJiao(5)->pending);
    Add(0, 3, 9);
    // Guild 5 has the lower id and would come first if the hero's own request counted as pending.
    Grow().SendAddWaiJiaBack();
    EXPECT_EQ(Grow().GetRequestGuildId(), 9u);
    // An enemy declaration goes to its own list.
    Grow().OnClickBangMess(Grow().GetFindLines()[1]);
    Grow().OnClickAddToArmy(nullptr);
    EXPECT_EQ(Sent(121218, 2).back(), Relation(4, 9, 1));
    ASSERT_NE(Grow().GetDelWaiJiao(9), nullptr);
    Frames(1);
    TakeHandled();
    Grow().OnClickAddToArmy(nullptr);
    EXPECT_EQ(NoticesNow(), (NoticeList{{2, "t101720114"}})) << "nothing selected any more";
}

TEST_F(GuildDiplomacyTest, ARequestOfAGuildMissingFromTheListStaysPending)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Add(0, 3, 8);
    // Two rounds are needed: a first attempt that used up the request would still pass once, but
    // the second would then raise no notice and find a count of 0.
    for (int i = 0; i < 2; ++i) {
        Frames(1);
        TakeHandled();
        Grow().SendAddWaiJiaBack();
        EXPECT_EQ(NoticesNow(), (NoticeList{{2, "t101720071"}}));
        EXPECT_EQ(Grow().GetRequestPanel(), nullptr);
        EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 1);
    }
}

TEST_F(GuildDiplomacyTest, AnEnemyDeclarationCannotBeRefused)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ListGuild(6, "六帮", 3);
    Add(0, 4, 6);
    Grow().SendAddWaiJiaBack();
    ASSERT_NE(Grow().GetRequestPanel(), nullptr);
    EXPECT_EQ(Text("static_txt5", Grow().GetRequestPanel()), "t101720074");
    ASSERT_NE(W<Dax::CWidget>("static_txt6", Grow().GetRequestPanel()), nullptr);
    // For a declaration the panel hides static_txt6 and gives currency_btn211 another caption.
    EXPECT_FALSE(W<Dax::CWidget>("static_txt6", Grow().GetRequestPanel())->isVisible());
    EXPECT_EQ(Text("currency_btn211", Grow().GetRequestPanel()), "t101720072");
    Frames(1);
    TakeHandled();
    // The refuse handler is still reachable by a direct call. It raises 10022 but sends no 121218
    // and keeps the entry, and the panel stays until it is closed below.
    Grow().OnClickJuJueWaiJiao(nullptr);
    Frames(2);
    EXPECT_EQ(HandledCount(10022), 1u);
    EXPECT_TRUE(Sent(121218).empty());
    EXPECT_NE(Grow().GetAddWaiJiao(6), nullptr);
    Grow().CloseWaiJiaBack();
    EXPECT_EQ(Grow().GetRequestPanel(), nullptr);
}

TEST_F(GuildDiplomacyTest, RepliesToRequestsShowTheirOutcome)
{
    ASSERT_NO_FATAL_FAILURE(Ready({}, {4}));
    // A declaration against a guild already an enemy keeps nothing and shows the name.
    Frames(1);
    TakeHandled();
    Add(0, 4, 4);
    EXPECT_EQ(Grow().GetAddWaiJiao(4), nullptr);
    const NoticeList shown = NoticesNow();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 3);
    EXPECT_NE(shown[0].second.find("t101720077"), std::string::npos);
    // A refused alliance the guild had asked for: notice, and the kept entry goes.
    ListGuild(5, "五帮", 2);
    Grow().OpenFindBangUI();
    ASSERT_FALSE(Grow().GetFindLines().empty());
    Grow().OnClickBangMess(Grow().GetFindLines()[0]);
    Grow().OnClickAddTongMeng(nullptr);
    ASSERT_NE(Grow().GetAddWaiJiao(5), nullptr);
    // Result 1 with kind 3 is the other guild's refusal, matched by id 5 to the entry kept when
    // the hero asked.
    Add(1, 3, 5);
    EXPECT_EQ(NoticesNow(), (NoticeList{{2, "t101720075"}}));
    EXPECT_EQ(Grow().GetAddWaiJiao(5), nullptr);
    // A request naming the hero's own guild keeps nothing and, like any new request, shows nothing.
    Add(0, 3, kOwnGuild);
    EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 0);
    EXPECT_EQ(Grow().GetAddWaiJiao(0), nullptr);
    EXPECT_TRUE(NoticesNow().empty());
}

TEST_F(GuildDiplomacyTest, CutRequestEventsChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    const std::string full = Event(0, 3, 9);
    // n runs from 0 to 9 of the ten bytes. The buffer behind the pointer stays whole, so a handler
    // that ignored the length would read a valid request and raise the count.
    for (size_t n = 0; n < full.size(); ++n) {
        Grow().DealWaiJiaoAdd(full.data(), static_cast<unsigned int>(n));
        EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 0) << n;
    }
    Grow().DealWaiJiaoAdd(full.data(), static_cast<unsigned int>(full.size()));
    EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 1);
    // The same event names guild 9, so a removal that overlooked the short length would find the
    // entry and bring the count to 0.
    for (size_t n = 0; n < full.size(); ++n) {
        Grow().DealWaiJiaoDel(full.data(), static_cast<unsigned int>(n));
        EXPECT_EQ(Grow().GetAddWaiJiaoNum(), 1) << n;
    }
}

}  // namespace
}  // namespace guildtest

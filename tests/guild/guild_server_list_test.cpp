// The guild window's list of the server's guilds: pages of seven, the sort columns with
// the seal holder, the filters and the strongest guild's badge, the flag digits, the
// request limit, joining and creating, and the seal holder's tip.

#include "GuildNewsKit.h"
#include "Engine/NinePatch.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"

namespace guildtest {
namespace {

using loopback::GuildRecord;

// Checks the list of the server's guilds as a player meets it: a tab opens it, loopback messages
// fill it, and the rows are read back from the widgets. Nearly every test starts with
// OpenGuildless(), sends its guilds with SendList() and then taps a column, a filter or a button.
// A refresh may replace the rows and clears the selection when a new list arrives, so rows are
// looked up by guild id after each change. The request limit runs on the test's own clock, and
// join requests are checked as the bytes that reach the server.
class GuildServerListTest : public GuildNewsTest {
protected:
    // A hero without a guild: the window's second tab shows the list.
    void OpenGuildless()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(OpenTab("currency_2"));
        ASSERT_NE(List().GetForm(), nullptr);
        // The same list is used on two tabs. For a hero without a guild it must hang in form_2,
        // for a member in form_4.
        ASSERT_EQ(List().GetParentForm(), InFrame<Dax::CWidgetForm>("form_2"));
    }
    // Calls the click handler directly with the column's button, then runs three frames so that
    // the posted refresh is done before the caller reads the rows.
    void Column(int n)
    {
        const std::string name = "faction_paixu_u" + std::to_string(n);
        Dax::CWidget* button = In<Dax::CWidget>(List().GetForm(), name.c_str());
        ASSERT_NE(button, nullptr) << name;
        List().OnClickGuildListButton(button);
        Frames(3);
    }
    void Check(const char* name)
    {
        Dax::CCheckbox* box = In<Dax::CCheckbox>(List().GetForm(), name);
        ASSERT_NE(box, nullptr) << name;
        // Calling the handler directly skips the box's own reaction to a tap, so its state is
        // flipped here first. A second Check() of the same box therefore turns the filter off
        // again.
        box->SetIsSelected(!box->GetIsSelected());
        List().OnClickCheckBox(box);
        Frames(3);
        EXPECT_TRUE(box->GetIsEnable()) << "the refresh enables the tapped box again";
    }
    // False for a missing widget as well as for a hidden one.
    static bool Shown(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(row, name);
        return w && w->isVisible();
    }
    // Turns pairs of guild id and count into single banner entries. {1, 12} becomes twelve entries
    // for guild 1, on maps 1000 to 1011, and the list has to count them itself.
    void Banners(const std::vector<std::pair<uint64_t, int> >& counts)
    {
        std::vector<loopback::GuildBanner> banners;
        for (const auto& c : counts)
            for (int i = 0; i < c.second; ++i) {
                loopback::GuildBanner b;
                b.guildId = c.first;
                b.guildName = "g";
                b.level = 1;
                b.mapId = 1000 + i;
                banners.push_back(b);
            }
        ASSERT_NO_FATAL_FAILURE(SendBanners(banners));
    }
};

TEST_F(GuildServerListTest, FifteenGuildsMakeThreePagesAndNextStaysOnTheLast)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    std::vector<GuildRecord> guilds;
    // The strength is 1000 minus the id, so g1 with 999 is the strongest and the order by strength
    // follows the ids. Fifteen guilds at seven a page give 7, 7 and 1.
    for (uint64_t id = 1; id <= 15; ++id)
        guilds.push_back(ListGuild(id, "g" + std::to_string(id), 1000 - static_cast<uint32_t>(id)));
    ASSERT_NO_FATAL_FAILURE(SendList(guilds));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"g1", "g2", "g3", "g4", "g5", "g6", "g7"}))
        << "column 5: the strongest first";
    EXPECT_EQ(TextIn(List().GetForm(), "static_txt2"), "1/3");
    EXPECT_EQ(TextIn(ListRow(1), "static_txt2"), "[1]级旗1");
    EXPECT_EQ(TextIn(ListRow(1), "static_txt3"), "10/100");
    EXPECT_EQ(TextIn(ListRow(1), "static_txt4"), "999");
    EXPECT_FALSE(DrawnIn(ListRow(1)).empty()) << "the rows are drawn";

    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn212"));
    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn212"));
    EXPECT_EQ(TextIn(List().GetForm(), "static_txt2"), "3/3");
    ASSERT_EQ(ListNames(), std::vector<std::string>{"g15"});
    // Alone on its page, the row stands at the top of the scroll area.
    Dax::CWidget* area = In<Dax::CWidget>(List().GetForm(), "flip_area");
    ASSERT_NE(area, nullptr);
    Dax::CWidgetForm* container = List().GetRowContainer();
    ASSERT_NE(container, nullptr);
    Dax::CWidgetForm* row = ListRow(15);
    // The sum is the row's top edge measured from the bottom of the scroll area. It equals the
    // area's height only when the row touches the top, although a single row does not fill the
    // area.
    EXPECT_FLOAT_EQ(container->getPositionY() + row->getPositionY() + row->getContentSize().height,
                    area->getContentSize().height);

    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn212"));
    EXPECT_EQ(List().GetPage(), 3);
    EXPECT_EQ(ListNames(), std::vector<std::string>{"g15"});
    // One step back from page 3 shows guilds 8 to 14, so g8 comes first.
    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn211"));
    EXPECT_EQ(TextIn(List().GetForm(), "static_txt2"), "2/3");
    EXPECT_EQ(ListNames().front(), "g8");
}

TEST_F(GuildServerListTest, TheSealHolderLeadsExceptBeforeACreationTimeOfZero)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    // The holder is the weakest, with the lowest banner level and a single member, so only the
    // seal can put it first in columns 5, 3 and 4.
    GuildRecord seal = ListGuild(5, "玉玺帮", 10);
    seal.kingCity = 1;
    seal.bannerLevel = 1;
    seal.members = 1;
    GuildRecord strong = ListGuild(6, "强", 90000);
    strong.bannerLevel = 9;
    strong.members = 99;
    GuildRecord first = ListGuild(7, "0前", 20);
    first.created = 0;
    GuildRecord crowd = ListGuild(8, "人多", 30);
    crowd.members = 25000;  // above the key's bound: the difference is negative
    ASSERT_NO_FATAL_FAILURE(SendList({seal, strong, first, crowd}));
    // Worked orders from top to bottom. In column 1 a creation time of 0 comes even before the
    // holder. In column 2 the holder counts as "0", which sorts before the longer "0前", and 人
    // comes before 强 by its bytes. Column 4 puts 25000 members last instead of first.
    const struct {
        int column;
        std::vector<std::string> topDown;
    } cases[] = {
        {5, {"玉玺帮", "强", "人多", "0前"}},
        {1, {"0前", "玉玺帮", "强", "人多"}},
        {3, {"玉玺帮", "强", "0前", "人多"}},  // equal levels by id
        {4, {"玉玺帮", "强", "0前", "人多"}},
        {2, {"玉玺帮", "0前", "人多", "强"}},  // names as bytes, the holder as "0"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_NO_FATAL_FAILURE(Column(c.column));
        EXPECT_EQ(ListNames(), c.topDown);
        // Choosing a column goes back to the first page.
        EXPECT_EQ(List().GetPage(), 1);
    }
    Dax::CIcon* icon = In<Dax::CIcon>(ListRow(5), "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetForeImage(), nullptr) << "the seal";
    Dax::CIcon* plain = In<Dax::CIcon>(ListRow(6), "icon");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetForeImage(), nullptr);
}

TEST_F(GuildServerListTest, FiltersLeaveGuildsOutAndTheBadgeGoesToTheStrongestListed)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    // Each guild tests one rule: the strongest does not accept automatically, 开放 passes both
    // filters, 离线 has no leader online, and 副在 has only its vice leader online, which is enough.
    GuildRecord strongest = ListGuild(1, "最强", 900);
    strongest.autoAccept = 0;
    GuildRecord open = ListGuild(2, "开放", 500);
    open.autoAccept = 1;
    GuildRecord away = ListGuild(3, "离线", 700);
    away.autoAccept = 1;
    away.leaderOnline = 0;
    GuildRecord vice = ListGuild(4, "副在", 100);
    vice.leaderOnline = 0;
    vice.viceOnline = 1;
    vice.autoAccept = 1;
    ASSERT_NO_FATAL_FAILURE(SendList({strongest, open, away, vice}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"最强", "离线", "开放", "副在"}));
    EXPECT_TRUE(Shown(ListRow(1), "currency_icon_chat_vip31"));
    EXPECT_FALSE(Shown(ListRow(3), "currency_icon_chat_vip31"));

    ASSERT_NO_FATAL_FAILURE(Check("currency_checkbox_grid12"));
    // The first filter drops the guild of 900, so the badge must move to the strongest one still
    // listed, with 700.
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"离线", "开放", "副在"}));
    EXPECT_EQ(List().GetTopFightPower(), 700u);
    EXPECT_TRUE(Shown(ListRow(3), "currency_icon_chat_vip31"));
    EXPECT_FALSE(Shown(ListRow(2), "currency_icon_chat_vip31"));

    ASSERT_NO_FATAL_FAILURE(Check("currency_checkbox_grid11"));
    // With both filters on, the guild of 700 goes too, because nobody in charge is online, and the
    // badge passes to the one with 500.
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"开放", "副在"}));
    EXPECT_TRUE(Shown(ListRow(2), "currency_icon_chat_vip31"));
    // The second tap turns this filter off while the other stays on: the guild of 900 returns and
    // 离线 stays out.
    ASSERT_NO_FATAL_FAILURE(Check("currency_checkbox_grid12"));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"最强", "开放", "副在"}));
}

TEST_F(GuildServerListTest, FlagCountsShowAsTwoDigitPictures)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    // Sent ahead of the list, so the flag counts are already known when the rows are built.
    ASSERT_NO_FATAL_FAILURE(Banners({{1, 12}, {2, 7}}));
    ASSERT_NO_FATAL_FAILURE(SendList({ListGuild(1, "十二", 30), ListGuild(2, "七", 20), ListGuild(3, "无", 10)}));
    Dax::CWidgetForm* twelve = ListRow(1);
    Dax::CWidgetForm* seven = ListRow(2);
    Dax::CWidgetForm* none = ListRow(3);
    ASSERT_TRUE(twelve && seven && none);
    auto image = [](Dax::CWidgetForm* row, const char* name) {
        Dax::CStaticImage* i = In<Dax::CStaticImage>(row, name);
        return i ? i->GetStrImage() : std::string("<missing>");
    };
    // The picture ending in 92 shows the tens and the one ending in 91 the units: 12 gives 1 and
    // 2. For 7 the tens are hidden, and for no flags both are.
    EXPECT_EQ(image(twelve, "currency_no_2_92"), "currency_no_2_1.png");
    EXPECT_EQ(image(twelve, "currency_no_2_91"), "currency_no_2_2.png");
    EXPECT_TRUE(Shown(twelve, "currency_no_2_92"));
    EXPECT_FALSE(Shown(seven, "currency_no_2_92"));
    EXPECT_EQ(image(seven, "currency_no_2_91"), "currency_no_2_7.png");
    // A lone digit stands half a digit's width further right than the units of a two-digit count.
    EXPECT_FLOAT_EQ(In<Dax::CWidget>(seven, "currency_no_2_91")->getPositionX(),
                    In<Dax::CWidget>(twelve, "currency_no_2_91")->getPositionX() +
                        In<Dax::CWidget>(twelve, "currency_no_2_91")->getContentSize().width / 2);
    EXPECT_FALSE(Shown(none, "currency_no_2_91"));
    EXPECT_FALSE(Shown(none, "currency_no_2_92"));
    ASSERT_NO_FATAL_FAILURE(Column(6));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"十二", "七", "无"}));
}

TEST_F(GuildServerListTest, OpeningTwiceWithinThirtySecondsAsksOnceAndReopeningAsksAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Taken as the base, so the later counts cover only the requests this test causes.
    const size_t atEntry = ListRequests();  // the manager asks at its start
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_2"));
    ASSERT_EQ(AtServer(121203, atEntry + 1).size(), atEntry + 1);
    // One second short of the thirty-second limit: neither the direct request nor the column tap
    // below may reach the server.
    m_nowMs += 29 * 1000;
    List().RequestGuildList();
    ASSERT_NO_FATAL_FAILURE(Column(1));  // a column asks too
    // Leaving the tab closes the list and lifts the limit, so opening it again asks at once
    // although no more time has passed.
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_1"));
    EXPECT_EQ(List().GetForm(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_2"));
    EXPECT_EQ(AtServer(121203, atEntry + 2).size(), atEntry + 2) << "the close reset the limit";
    // The reopening has started a new limit, so this request is held back and the total stays at
    // two more than the base.
    List().RequestGuildList();
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_1"));
    EXPECT_EQ(ListRequests(), atEntry + 2);
    EXPECT_EQ(List().GetSortColumn(), "") << "the column goes back to 5 after a close";
}

TEST_F(GuildServerListTest, JoiningNeedsATappedGuildAndAHeroWithoutOne)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    ASSERT_NO_FATAL_FAILURE(SendList({ListGuild(41, "甲", 30), ListGuild(42, "乙", 20)}));
    TakeHandled();
    // Nothing is selected yet, so the join button only gives a notice and sends no request.
    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn412"));
    EXPECT_EQ(NoticesNow(), (std::vector<std::pair<int, std::string> >{{2, "t101720021"}}));

    List().onClickGuildListLine(ListRow(42));
    EXPECT_EQ(List().GetSelectedGuildId(), 42u);
    ASSERT_NE(List().GetHighlight(), nullptr);
    // The highlight is a child of the tapped row.
    EXPECT_EQ(List().GetHighlight()->getParent(), ListRow(42));
    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn412"));
    const std::vector<std::string> sent = Sent(121204, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request is the guild id alone, as eight bytes with the highest first: 42 is 0x2a in the
    // last one. The length 8 has to be given, since the string would otherwise end at its first
    // zero byte.
    EXPECT_EQ(sent[0], std::string("\0\0\0\0\0\0\0\x2a", 8));
    EXPECT_EQ(NoticesNow(), (std::vector<std::pair<int, std::string> >{{1, "t101720020"}}));

    // A new list clears the selection: Join asks for a guild again.
    ASSERT_NO_FATAL_FAILURE(SendList({ListGuild(41, "甲", 30), ListGuild(42, "乙", 20)}));
    // The same two guilds arrive again, yet the selection is cleared. The count of one request
    // further down shows that the next tap on Join sent nothing.
    EXPECT_EQ(List().GetSelectedGuildId(), 0u);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn412"));
    EXPECT_EQ(NoticesNow(), (std::vector<std::pair<int, std::string> >{{2, "t101720021"}}));
    EXPECT_EQ(Sent(121204).size(), 1u);

    // Create asks the window for the creation form.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapList("currency_btn411"));
    bool closed = false;
    // Create does not open the form itself but posts 10018, so the test looks for that message
    // among those handled.
    for (const Handled& h : TakeHandled())
        closed = closed || h.id == 10018;
    EXPECT_TRUE(closed);
}

TEST_F(GuildServerListTest, AHeroInAGuildHasNeitherCreateNorJoin)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    ASSERT_NE(List().GetForm(), nullptr);
    EXPECT_EQ(List().GetParentForm(), InFrame<Dax::CWidgetForm>("form_4"));
    Dax::CWidget* create = In<Dax::CWidget>(List().GetForm(), "currency_btn411");
    Dax::CWidget* join = In<Dax::CWidget>(List().GetForm(), "currency_btn412");
    ASSERT_TRUE(create && join);
    EXPECT_FALSE(create->isVisible());
    EXPECT_FALSE(join->isVisible());
    ASSERT_NO_FATAL_FAILURE(SendList({ListGuild(kOwnGuild, "[龙]青龙会", 30), ListGuild(41, "甲", 20)}));
    // A guild is selected first, so the refusal below can only come from the hero's own membership
    // and not from a missing selection.
    List().onClickGuildListLine(ListRow(41));
    TakeHandled();
    // Both buttons are hidden, so the handlers are called directly. They must check the membership
    // themselves: one notice each and no join request.
    List().onClickListJoin(join);
    List().onClickListCreate(create);
    EXPECT_EQ(NoticesNow(), (std::vector<std::pair<int, std::string> >{{2, "t101720022"}, {2, "t101720022"}}));
    EXPECT_TRUE(Sent(121204).empty());
}

TEST_F(GuildServerListTest, TheSealTipNamesTheHolderAsWrittenAndClosesOnTheNextTouch)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    GuildRecord seal = ListGuild(5, "玉玺帮", 10);
    seal.kingCity = 1;
    // The name goes into the tip's sentence and must appear there letter for letter, with none of
    // its characters taken as a format.
    seal.leaderName = "%s%n%d";
    ASSERT_NO_FATAL_FAILURE(SendList({seal, ListGuild(6, "乙", 20)}));
    Dax::CWidget* icon = In<Dax::CWidget>(ListRow(5), "icon");
    ASSERT_NE(icon, nullptr);
    List().onShowKingTips(icon);
    Dax::CWidgetForm* tip = List().GetSealTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextIn(tip, "static_txt8"), "%s%n%d执掌玉玺");
    EXPECT_EQ(TextIn(tip, "static_txt"), "t102510008");
    EXPECT_EQ(TextIn(tip, "static_txt9"), "t102510001");
    Frames(1);
    EXPECT_FALSE(DrawnIn(tip).empty());
    // A second tap while it is open changes nothing.
    List().onShowKingTips(icon);
    // The same form, not a second one laid over the first.
    EXPECT_EQ(List().GetSealTip(), tip);

    TakeHandled();
    // The tip is closed by handling this message, so the test waits for it before checking that
    // the tip is gone.
    Post(10007);
    ASSERT_TRUE(UntilHandled(10007));
    EXPECT_EQ(List().GetSealTip(), nullptr);
}

TEST_F(GuildServerListTest, ALongHoldersNameIsCutAtAWholeCharacter)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildless());
    GuildRecord seal = ListGuild(5, "玉玺帮", 10);
    seal.kingCity = 1;
    seal.leaderName = "a" + std::string();
    // Each 龙 takes three bytes in UTF-8, so the name has 1 + 120 * 3 = 361 bytes.
    for (int i = 0; i < 120; ++i)
        seal.leaderName += "龙";  // 361 bytes
    ASSERT_NO_FATAL_FAILURE(SendList({seal}));
    List().onShowKingTips(In<Dax::CWidget>(ListRow(5), "icon"));
    ASSERT_NE(List().GetSealTip(), nullptr);
    const std::string shown = TextIn(List().GetSealTip(), "static_txt8");
    // 298 is 1 + 99 * 3, the last character boundary within 299 bytes. The cut falls inside the
    // name, so the words that normally follow it are missing too.
    EXPECT_EQ(shown, seal.leaderName.substr(0, 298)) << "299 bytes would split a character";
}

}  // namespace
}  // namespace guildtest

// The guild search form: paging, the two orders, the name filter, the hero's own guild,
// the selection and the buttons.

#include "GuildPanelsKit.h"

namespace guildtest {
namespace {

// Drives the guild search form through the grow panel's own handlers and reads the result back
// from the widgets. Ready() enters the world, gives the hero a guild and opens the window; a test
// then lists guilds and opens the form. Paging and sorting change the state at once and post a
// message, while the lines are redrawn later, by the message or by a direct FlushBangList(). Tests
// that count messages therefore run a frame and call TakeHandled() first, so that only the action
// under test is counted.
class GuildSearchTest : public GuildPanelsTest {
protected:
    void Ready()
    {
        // A fatal assertion inside a helper leaves only that helper. The wrapper makes Ready()
        // stop as well, and the tests wrap Ready() for the same reason.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        GiveGuild(SampleGuild());
        ASSERT_NO_FATAL_FAILURE(Open());
    }
    // Asked for anew each time, because the form is null once it has been closed.
    Dax::CWidgetForm* Form() { return Grow().GetFindForm(); }
    // The names of the lines from the bottom up.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> out;
        for (const auto& line : Grow().GetFindLines())
            out.push_back(Text("static_txt", line));
        return out;
    }
    std::string PageLabel() { return Text("static_txt3", Form()); }
};

using Names = std::vector<std::string>;

TEST_F(GuildSearchTest, ElevenGuildsMakeThreePagesLargestKeysFirst)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Names a to k with ids 100 to 110. At five lines a page that gives pages of 5, 5 and 1: k to
    // g, f to b, and a alone.
    for (int i = 0; i < 11; ++i)
        ListGuild(100 + static_cast<unsigned long long>(i), std::string(1, static_cast<char>('a' + i)), 1);
    Grow().OpenFindBangUI();
    ASSERT_NE(Form(), nullptr);
    EXPECT_NE(Window("faction_chazhao"), nullptr);
    EXPECT_EQ(Grow().GetFindPageCount(), 3);
    EXPECT_EQ(PageLabel(), "1/3");
    EXPECT_EQ(Lines(), (Names{"g", "h", "i", "j", "k"})) << "the largest key on top";
    const auto& lines = Grow().GetFindLines();
    ASSERT_FALSE(lines.empty());
    // A line is named after its guild's id. The top line is the last in the list, here k with 100
    // + 10.
    EXPECT_EQ(lines.back()->GetName(), "110");
    EXPECT_EQ(Text("static_txt2", lines.back()), "[1t101520007]");
    Dax::CStaticText* name = W<Dax::CStaticText>("static_txt", lines.back());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetAlign(), 4ul);
    // Two steps before a single redraw: the page number moves from 1 to 3 at once, and the flush
    // then draws page 3 only.
    Grow().WaijiaoAddNext(nullptr);
    Grow().WaijiaoAddNext(nullptr);
    Grow().FlushBangList();
    EXPECT_EQ(PageLabel(), "3/3");
    EXPECT_EQ(Lines(), (Names{"a"}));
    // "Next" on the last page changes nothing.
    Frames(1);
    // Drops the messages of the two earlier steps, so the zero below speaks for the third step
    // alone.
    TakeHandled();
    Grow().WaijiaoAddNext(nullptr);
    Frames(2);
    EXPECT_EQ(HandledCount(10011), 0u);
    EXPECT_EQ(Grow().GetFindPage(), 3);
}

TEST_F(GuildSearchTest, TheFormDrawsItsLinesAndPage)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ListGuild(1, "青龙堂", 9).strGuildBanner = "龙旗";
    ListGuild(2, "白虎堂", 3);
    Grow().OpenFindBangUI();
    Frames(1);
    // Each line's texts and the page label draw their glyphs in the registered form.
    ASSERT_EQ(Grow().GetFindLines().size(), 2u);
    for (const auto& line : Grow().GetFindLines())
        for (const char* name : {"static_txt", "static_txt2"})
            EXPECT_FALSE(DrawnIn(W<Dax::CStaticText>(name, line)).empty()) << Text(name, line);
    EXPECT_FALSE(DrawnIn(W<Dax::CStaticText>("static_txt3", Form())).empty());
    Grow().CloseWaJiaoAddForm();
    Frames(1);
    EXPECT_EQ(Window("faction_chazhao"), nullptr);
}

TEST_F(GuildSearchTest, TheLevelOrderComparesLevelsAsText)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // As numbers these levels would put 10 on top. As text "10" sorts before "2" and "2" before
    // "9", because the first characters decide.
    ListGuild(1, "九级", 9);
    ListGuild(2, "十级", 10);
    ListGuild(3, "二级", 2);
    Grow().OpenFindBangUI();
    Dax::CWidget* byLevel = W<Dax::CWidget>("faction_paixu_u2", Form());
    Frames(1);
    TakeHandled();
    Grow().OnClickPaiXuBang(byLevel);
    EXPECT_EQ(Grow().GetFindSortKey(), 2);
    Frames(2);
    EXPECT_EQ(HandledCount(10012), 1u);
    Grow().FlushBangList();
    EXPECT_EQ(Lines(), (Names{"十级", "二级", "九级"})) << "10, 2, 9 from the bottom: level 9 on top";
    Grow().OnClickPaiXuBang(W<Dax::CWidget>("faction_paixu_u1", Form()));
    EXPECT_EQ(Grow().GetFindSortKey(), 1);
}

TEST_F(GuildSearchTest, TheHerosOwnGuildKeepsItsPlaceButGetsNoLine)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Nine guilds, B to J, plus the hero's own make ten keys and so two pages. Page 1 covers the
    // own guild, J, I, H and G, and only the last four get a line.
    for (int i = 0; i < 9; ++i)
        ListGuild(200 + static_cast<unsigned long long>(i), std::string(1, static_cast<char>('B' + i)), 1);
    // "[" sorts after the capitals: the own guild has the largest key, on page 1.
    ListGuild(kOwnGuild, "[龙]青龙会", 1);
    Grow().OpenFindBangUI();
    EXPECT_EQ(Grow().GetFindPageCount(), 2);
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(GuildSearchTest, ASearchTextListsOnlyMatchingNamesInNameOrder)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ListGuild(1, "青龙堂", 9);
    ListGuild(2, "白虎堂", 10);
    ListGuild(3, "龙门", 2);
    Grow().OpenFindBangUI();
    // The level order is chosen first to show that a search ignores it. By level, 9 would put 青龙堂
    // on top of 龙门 with 2; by name 龙门 is on top, as its bytes are larger.
    Grow().OnClickPaiXuBang(W<Dax::CWidget>("faction_paixu_u2", Form()));
    ASSERT_NE(W<Dax::CEditbox>("edit_box", Form()), nullptr);
    W<Dax::CEditbox>("edit_box", Form())->SetText("龙");
    Grow().FlushBangList();
    EXPECT_EQ(Lines(), (Names{"青龙堂", "龙门"}));
    // Back to the hint: everything again.
    Dax::CEditbox* box = W<Dax::CEditbox>("edit_box", Form());
    ASSERT_NE(box, nullptr);
    box->SetText("");
    // With the box empty, the search button puts the hint text back. The hint does not count as a
    // search text, so the next redraw lists all three guilds.
    Grow().OnClickFindBang(box);
    EXPECT_EQ(box->GetText(), "t101720029");
    Grow().FlushBangList();
    EXPECT_EQ(Lines().size(), 3u);
    // Tapping the box while it shows the hint empties it for typing.
    Grow().OnClickFindEdit(box->GetText());
    EXPECT_EQ(box->GetText(), "");
}

TEST_F(GuildSearchTest, PreviousOnTheFirstPageRedrawsIt)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ListGuild(1, "a", 1);
    Grow().OpenFindBangUI();
    Frames(1);
    TakeHandled();
    Grow().WaijiaoAddFront(nullptr);
    Frames(2);
    // Going back from page 1 still posts the redraw message, unlike going forward from the last
    // page, which posts none.
    EXPECT_EQ(HandledCount(10011), 1u);
    Grow().FlushBangList();
    EXPECT_EQ(Grow().GetFindPage(), 1);
    EXPECT_EQ(PageLabel(), "1/1");
}

TEST_F(GuildSearchTest, ReopeningResetsTheOrderAndKeepsThePage)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Seven guilds make two pages, so there is a second page to be kept.
    for (int i = 0; i < 7; ++i)
        ListGuild(300 + static_cast<unsigned long long>(i), std::string(1, static_cast<char>('a' + i)), 1);
    Grow().OpenFindBangUI();
    Grow().OnClickPaiXuBang(W<Dax::CWidget>("faction_paixu_u2", Form()));
    Grow().WaijiaoAddNext(nullptr);
    Grow().FlushBangList();
    ASSERT_EQ(Grow().GetFindPage(), 2);
    ASSERT_FALSE(Grow().GetFindLines().empty());
    Grow().OnClickBangMess(Grow().GetFindLines()[0]);
    EXPECT_NE(Grow().GetFindSelId(), 0u);
    Grow().OpenFindBangUI();
    EXPECT_EQ(Grow().GetFindSortKey(), 0);
    EXPECT_EQ(Grow().GetFindPage(), 2);
    EXPECT_EQ(Grow().GetFindSelId(), 0u) << "every redraw clears the selection";
    // Closing: the diplomacy selection goes and 10008 closes the form.
    Frames(1);
    TakeHandled();
    Grow().OnCloseFindUI(nullptr);
    Frames(2);
    EXPECT_EQ(HandledCount(10008), 1u);
    Grow().CloseWaJiaoAddForm();
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Window("faction_chazhao"), nullptr);
    EXPECT_EQ(Grow().GetFindPage(), 2) << "the page stays for the next opening";
}

TEST_F(GuildSearchTest, WithoutAGuildListThePageIsOneOfOne)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    GiveGuild(SampleGuild());
    // A panel of its own that is given the member info but no guild list. Guild lookups then
    // return null, and the label must still read 1/1 rather than 1/0.
    Dax::CGuildGrow grow;
    grow.SetMemberInfo(&m_member);
    grow.OpenUI(Page());
    grow.OpenFindBangUI();
    ASSERT_NE(grow.GetFindForm(), nullptr);
    EXPECT_TRUE(grow.GetFindLines().empty());
    EXPECT_EQ(Text("static_txt3", grow.GetFindForm()), "1/1");
    EXPECT_EQ(grow.GetGuildInfo(1), nullptr);
    // The development tab's close takes the form with it.
    grow.closeUI();
    EXPECT_EQ(grow.GetFindForm(), nullptr);
}

}  // namespace
}  // namespace guildtest

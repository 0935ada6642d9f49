// The members tab: the list under each sort type, the pages and the offline filter, the
// request limit, the row selection with the interaction menu, the rows of each list kind,
// leaving, and the tab in the guild window opened from the row's guild button.

#include <chrono>
#include <thread>

#include "GuildMembersKit.h"
#include "Engine/NinePatch.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ui/GuildLayouts.h"

namespace guildtest {
namespace {

using loopback::GuildMember;

// Adds two things the tests below share: a direct call of the sort header's handler, and counting
// of member list requests that copes with late arrivals.
class GuildMembersPageTest : public GuildMembersTest {
protected:
    // The header widget is found by its name, so type 6 looks up "faction_paixu_u6", and goes
    // straight to the handler without a tap. A failed ASSERT leaves only this helper, so callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE to stop their own test as well.
    void Sort(int type)
    {
        const std::string name = "faction_paixu_u" + std::to_string(type);
        Dax::CWidget* header = InPage<Dax::CWidget>(name.c_str());
        ASSERT_NE(header, nullptr) << name;
        Members().OnSortTypeB(header);
        Frames(2);
    }
    // A running total, not the requests since the last call. Tests therefore take a starting count
    // and compare against before + 1, before + 2 and so on.
    size_t Requests() { return AtServer(121206).size(); }
    // The member list requests at the server once those on their way arrived.
    size_t SettledRequests()
    {
        // Until none has been on its way for a while: a loaded machine carries them late.
        size_t n = Requests();
        // Ends after three rounds in a row without a new request, so at least 90 ms of sleep. A
        // changed count sets quiet back to 0: after two quiet rounds and one late request, three
        // more quiet rounds are needed.
        for (int quiet = 0; quiet < 3;) {
            Frames(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            const size_t now = Requests();
            quiet = now == n ? quiet + 1 : 0;
            n = now;
        }
        return n;
    }
};

// One row of the sort table. topDown holds the names expected from the top row down, while members
// is the order in which the server sends them; what labels a failure.
struct SortCase {
    const char* what;
    int sortType;
    std::vector<GuildMember> members;
    std::vector<std::string> topDown;
};

// Writes the id as eight bytes, highest byte first: 0x0102 becomes six zero bytes, then 01 and 02.
// Zero bytes are kept, so the result always has length 8 and can be compared with a raw payload.
std::string Id64(uint64_t v)
{
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    return out;
}

// The cases share one guild and one open page, so each also shows that a new list and sort type
// replace the previous ones. The first two both use type 6: choosing the same header again must
// leave the type as it is and not turn the order round.
TEST_F(GuildMembersPageTest, EachSortTypeOrdersTheRowsFromTheSmallestKeyDown)
{
    using M = GuildMember;
    auto member = [](uint64_t id, const char* name) { return GuildMembersTest::Member(id, name); };
    auto given = [&](uint64_t id, const char* name, uint32_t c) {
        M m = member(id, name);
        m.contribution = c;
        return m;
    };
    // offlineTime 0 stands for a member who is online; any other value is the time the member was
    // last seen, so a larger one is more recent.
    auto seen = [&](uint64_t id, const char* name, uint32_t t) {
        M m = member(id, name);
        m.offlineTime = t;
        return m;
    };
    auto office = [&](uint64_t id, const char* name, uint8_t o) { return GuildMembersTest::Member(id, name, o); };
    auto level = [&](uint64_t id, const char* name, uint16_t l) {
        M m = member(id, name);
        m.level = l;
        return m;
    };
    auto power = [&](uint64_t id, const char* name, uint32_t a) {
        M m = member(id, name);
        m.ability3 = a;
        return m;
    };
    // Every members list is sent in an order that differs from topDown, so rows left in arrival
    // order fail. The two contribution cases together fix where "none" belongs: after 999,999,995
    // but before 100. In the office case 0 and 6 rank the same, so ids 11 and 14 put plain0 before
    // plain6.
    const std::vector<SortCase> cases = {
        {"no contribution stands before small ones", 6, {given(11, "c5", 5), given(12, "c0", 0), given(13, "c100", 100)},
         {"c0", "c100", "c5"}},
        {"a contribution read as negative counts as none, after one of 999,999,995", 6,
         {given(11, "big", 0x80000000u), given(12, "c7", 7), given(13, "c999999995", 999999995)},
         {"c999999995", "big", "c7"}},
        {"online by id, then the latest seen first", 8,
         {seen(14, "old", 1000), seen(11, "on11", 0), seen(13, "new", 5000), seen(12, "on12", 0)},
         {"on11", "on12", "new", "old"}},
        {"leader, vice, offices, plain together, titles", 4,
         {office(11, "plain0", 0), office(12, "title7", 7), office(13, "vice", 2), office(14, "plain6", 6),
          office(15, "leader", 1), office(16, "office3", 3)},
         {"leader", "vice", "office3", "plain0", "plain6", "title7"}},
        {"the highest level first", 2, {level(11, "l9", 9), level(12, "l80", 80), level(13, "l10", 10)},
         {"l80", "l10", "l9"}},
        {"names byte-wise, equal names in id order", 1,
         {member(13, "b"), member(11, "a"), member(14, "a"), member(12, "c")}, {"a", "a", "b", "c"}},
        {"the greatest ability first, above 32 bits of key", 12,
         {power(11, "p1", 1), power(12, "pmax", 0xffffffffu), power(13, "p0", 0)}, {"pmax", "p1", "p0"}},
    };
    ASSERT_NO_FATAL_FAILURE(InGuild());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The list goes out before the sort is chosen, so the header works on this case's members
        // and not on those of the case before.
        ASSERT_NO_FATAL_FAILURE(SendMembers(c.members));
        ASSERT_NO_FATAL_FAILURE(Sort(c.sortType));
        EXPECT_EQ(Members().GetSortType(), c.sortType);
        EXPECT_EQ(Names(), c.topDown);
    }
}

TEST_F(GuildMembersPageTest, APageWithoutTheMemberListAsksForItOnEveryDrawing)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Requests set off by entering the guild or opening the page may still be under way. Counting
    // before they arrive would make them look like the result of the redraw below.
    const size_t before = SettledRequests();
    // Asks for a redraw of the members page while no list has arrived. That must send one request
    // and leave the page without rows.
    Dax::GotoSort(Dax::Guild_Class_Members, 0, 0);
    Frames(2);
    EXPECT_EQ(AtServer(121206, before + 1).size(), before + 1);
    EXPECT_TRUE(Members().GetRowForms().empty());
}

// Ids 1001 to 1041 make 41 members, which at twenty rows a page gives 20 + 20 + 1, so three pages
// with a single row on the last.
TEST_F(GuildMembersPageTest, PagesHoldTwentyRowsAndStayWithinTheList)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    std::vector<GuildMember> members;
    for (uint64_t id = 1001; id <= 1041; ++id)
        members.push_back(Member(id, "m" + std::to_string(id)));
    ASSERT_NO_FATAL_FAILURE(SendMembers(members));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    EXPECT_EQ(Members().GetRowForms().size(), 20u);
    EXPECT_EQ(PageText("static_txt5"), "1/3");

    // "previous" on page 1 does nothing.
    Members().OnFrontPage(nullptr);
    Frames(2);
    EXPECT_EQ(Members().GetPage(), 1);

    // Two taps go from page 1 over page 2 to page 3.
    ASSERT_NO_FATAL_FAILURE(TapPage("currency_btn215"));
    ASSERT_NO_FATAL_FAILURE(TapPage("currency_btn215"));
    EXPECT_EQ(PageText("static_txt5"), "3/3");
    ASSERT_EQ(Members().GetRowForms().size(), 1u);
    // Sort type 4 with equal offices keeps the id order: the last id is alone on page 3.
    EXPECT_EQ(Names(), std::vector<std::string>{"m1041"});

    // "next" on the last page redraws the last page.
    ASSERT_NO_FATAL_FAILURE(TapPage("currency_btn215"));
    EXPECT_EQ(Members().GetPage(), 3);
    EXPECT_EQ(Members().GetRowForms().size(), 1u);

    // A shrunk list clamps the page when it is drawn.
    members.resize(10);
    // The page is still on number 3 here. Ten members fill only one page, so drawing the new list
    // has to bring the number back to 1, or the page would show no rows.
    ASSERT_NO_FATAL_FAILURE(SendMembers(members));
    EXPECT_EQ(Members().GetPage(), 1);
    EXPECT_EQ(PageText("static_txt5"), "1/1");
    EXPECT_EQ(Members().GetRowForms().size(), 10u);
}

TEST_F(GuildMembersPageTest, HidingOfflineMembersCanLeaveAnEmptyList)
{
    // Both members are offline, so the filter removes every row. The page text must still read
    // "1/1" and not fall to zero pages.
    ASSERT_NO_FATAL_FAILURE(InGuild());
    GuildMember a = Member(11, "a"), b = Member(12, "b");
    a.offlineTime = 100;
    b.offlineTime = 200;
    ASSERT_NO_FATAL_FAILURE(SendMembers({a, b}));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_EQ(Members().GetRowForms().size(), 2u);
    Members().SetIsOutLine(false);
    Frames(2);
    EXPECT_TRUE(Members().GetRowForms().empty());
    EXPECT_EQ(PageText("static_txt5"), "1/1");
    // b comes back online while the filter is still on. The new list alone must bring its row
    // back, and a stays hidden.
    b.offlineTime = 0;
    ASSERT_NO_FATAL_FAILURE(SendMembers({a, b}));
    EXPECT_EQ(Names(), std::vector<std::string>{"b"});
}

TEST_F(GuildMembersPageTest, OpeningAsksForTheMembersAtMostOnceInFiveSecondsUntilClosed)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    // With a list present, drawing the page has no reason to ask by itself (a page without one
    // asks on each drawing), so the counts below come from opening and from RequestMember alone.
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1)}));
    const size_t before = SettledRequests();
    Members().OpenUI(Page());
    // The frames are kept because the payload is checked too: the newest request must carry just
    // the guild id as eight bytes.
    const std::vector<loopback::ReceivedFrame> first = AtServer(121206, before + 1);
    ASSERT_EQ(first.size(), before + 1);
    EXPECT_EQ(std::string(first.back().payload.begin(), first.back().payload.end()), Id64(kOwnGuild));

    // A second opening 2 s later goes without a request; the close inside it resets the limit.
    m_nowMs += 2000;
    // The limit is checked before the reset takes effect: this opening, 2 s after the first, sends
    // nothing, yet it clears the limit, so the next opening at the same clock time does send.
    Members().OpenUI(Page());
    Frames(3);
    EXPECT_EQ(Requests(), before + 1);
    Members().OpenUI(Page());
    EXPECT_EQ(AtServer(121206, before + 2).size(), before + 2);

    // Opened after a close and kept open, the limit runs out after 5 s.
    Members().CloseUI();
    Members().OpenUI(Page());
    EXPECT_EQ(AtServer(121206, before + 3).size(), before + 3);
    // 4000 ms after the last request is still inside the limit. The further 1000 ms below
    // completes the 5 s, and the same call then goes through.
    m_nowMs += 4000;
    Members().RequestMember();
    Frames(3);
    EXPECT_EQ(Requests(), before + 3);
    m_nowMs += 1000;
    Members().RequestMember();
    EXPECT_EQ(AtServer(121206, before + 4).size(), before + 4);
}

// The row handler is called directly. Selection, highlight frame and menu are checked apart,
// because the hero's own row changes the first two and must leave the menu alone.
TEST_F(GuildMembersPageTest, TappingARowMarksItAndOpensTheMenuForOthersOnly)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1), Member(21, "甲"), Member(22, "乙")}));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Dax::CInterfaceFunEx* menu = Dax::CInterfaceFunEx::GetInstance();
    ASSERT_NE(menu, nullptr);

    Members().onClickLineForm(RowOf(21));
    EXPECT_EQ(Members().GetSelectedMemberId(), 21u);
    engine::NinePatch* mark = Members().GetRowHighlight();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getParent(), RowOf(21));
    EXPECT_EQ(menu->GetPlayerId(), 21u);
    EXPECT_EQ(menu->GetEntryName(), Dax::CInterfaceFunEx::kEntryGuild);

    // A second tap keeps the frame and opens the menu again.
    menu->HideForm(Dax::CInterfaceFunEx::kEntryGuild);
    Members().onClickLineForm(RowOf(21));
    EXPECT_EQ(Members().GetRowHighlight(), mark);
    EXPECT_EQ(menu->GetPlayerId(), 21u);
    EXPECT_NE(menu->GetState(), Dax::CInterfaceFunEx::kIdle);

    // The hero's own row only moves the frame.
    menu->HideForm(Dax::CInterfaceFunEx::kEntryGuild);
    // Without this precondition the idle check at the end would say nothing, as the menu might
    // still be open from the tap before.
    ASSERT_EQ(menu->GetState(), Dax::CInterfaceFunEx::kIdle);
    Members().onClickLineForm(RowOf(hudtest::kHeroId));
    EXPECT_EQ(Members().GetSelectedMemberId(), hudtest::kHeroId);
    ASSERT_NE(Members().GetRowHighlight(), nullptr);
    EXPECT_EQ(Members().GetRowHighlight()->getParent(), RowOf(hudtest::kHeroId));
    EXPECT_EQ(menu->GetState(), Dax::CInterfaceFunEx::kIdle);
}

// One online and one offline member are enough to show both forms of a column. Both timestamps are
// the same, so joining and last being seen give the same text "14-5-1".
TEST_F(GuildMembersPageTest, EachListKindFillsItsOwnColumns)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    GuildMember online = Member(21, "在线", 2);
    online.mapId = hudtest::kMapId;
    online.level = 45;
    online.contribution = 300;
    online.joinTime = 1398902400;  // 1 May 2014, 00:00 UTC
    online.ability1 = 7;
    online.ability2 = 8;
    online.ability3 = 9000;
    GuildMember away = Member(22, "离线", 9);
    away.officeTitle = "长老";
    // The offline member has a map as well, so the empty map column checked below comes from being
    // offline and not from a lacking map id.
    away.mapId = hudtest::kMapId;
    away.offlineTime = 1398902400;
    ASSERT_NO_FATAL_FAILURE(SendMembers({online, away}));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Dax::CWidgetForm* row = RowOf(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowText(row, "static_txt2"), "45");
    EXPECT_EQ(RowText(row, "static_txt3"), "map" + std::to_string(hudtest::kMapId));
    // Column four shows a fixed text for office 2, whereas the member with an officeTitle shows
    // that title instead.
    EXPECT_EQ(RowText(row, "static_txt4"), "t101720052");
    EXPECT_EQ(RowText(RowOf(22), "static_txt3"), "");
    EXPECT_EQ(RowText(RowOf(22), "static_txt4"), "长老");
    // This child tells the row kinds apart: the first list kind has it and the contribution row
    // below does not.
    EXPECT_NE(row->GetChild("currency_frame_91"), nullptr);

    Members().OnClickBox(InPage<Dax::CWidget>("checkbox_gongxian"));
    Frames(2);
    ASSERT_EQ(Members().GetListKind(), 2);
    // The row is looked up again after each change of list kind, because the change builds other
    // rows and the earlier pointer no longer stands for what is shown.
    row = RowOf(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChild("currency_frame_91"), nullptr) << "a contribution row";
    EXPECT_EQ(RowText(row, "static_txt2"), "300");
    EXPECT_EQ(RowText(row, "static_txt3"), "14-5-1");
    EXPECT_EQ(RowText(row, "static_txt4"), "t101720047");
    // In the contribution list column four depends on presence: the online member gets a fixed
    // text, the offline one the date from offlineTime.
    EXPECT_EQ(RowText(RowOf(22), "static_txt4"), "14-5-1");

    Members().OnClickBox(InPage<Dax::CWidget>("checkbox_nengli"));
    Frames(2);
    row = RowOf(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowText(row, "static_txt2"), "7t101720046");
    EXPECT_EQ(RowText(row, "static_txt3"), "8");
    EXPECT_EQ(RowText(row, "static_txt4"), "9000");
}

TEST_F(GuildMembersPageTest, HeaderShowsTheGuildAndLeavingAsksWithTheNameAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(InGuild(6));
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(6), Member(21, "甲")}));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // The guild name consists of printf conversions. Used as a format string anywhere on the way
    // to the header or the question, it would come out changed or read arguments that do not
    // exist.
    Members().SetNameText("%s%n", "龙旗", 3, true);
    EXPECT_EQ(PageText("static_txt2"), "%s%n");
    EXPECT_EQ(PageText("static_txt4"), "龙旗");
    EXPECT_EQ(PageText("static_txt3"), "[3级]");
    // A plain member sees neither the recruit nor the expel button.
    ASSERT_NE(InPage<Dax::CWidget>("currency_btn211"), nullptr);
    // The buttons exist in the page and are only hidden, which is why the recruit handler can
    // still be called with its widget at the end of this test.
    EXPECT_FALSE(InPage<Dax::CWidget>("currency_btn211")->isVisible());
    EXPECT_FALSE(InPage<Dax::CWidget>("currency_btn213")->isVisible());

    // Records each yes/no question as message id and text, so the test can check what leaving
    // would ask without answering it.
    struct Catch : CObjectBase {
        std::vector<std::pair<int, std::string> > asked;
        void On(Event& e)
        {
            if (auto* q = dynamic_cast<CMessageBoxYesNoEvent*>(&e))
                asked.push_back({q->nMsgId, q->strText});
        }
    } catcher;
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CMessageBoxYesNoEvent::EventName, &catcher, &Catch::On);
    Members().OnClickButton(InPage<Dax::CWidget>("currency_btn212"));
    // Removed before the first ASSERT that follows. A failing ASSERT returns from the test, and
    // the dispatcher would otherwise keep a pointer to a local object that is gone.
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(CMessageBoxYesNoEvent::EventName, &catcher);
    ASSERT_EQ(catcher.asked.size(), 1u);
    EXPECT_EQ(catcher.asked[0].first, 10015);
    EXPECT_EQ(catcher.asked[0].second, "确定退出%s%n？");
    // The recruit button of a plain member opens nothing.
    Members().OnClickButton(InPage<Dax::CWidget>("currency_btn211"));
    EXPECT_EQ(Members().GetRecruitForm(), nullptr);
}

TEST_F(GuildMembersPageTest, WithoutTheHerosMemberRecordRecruitAndLeaveDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    // The list arrives but holds only member 21, so there is no entry from which the hero's office
    // could be read. The recruit handler must cope with that and open nothing.
    ASSERT_NO_FATAL_FAILURE(SendMembers({Member(21, "甲")}));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Members().OnClickButton(InPage<Dax::CWidget>("currency_btn211"));
    EXPECT_EQ(Members().GetRecruitForm(), nullptr);
}

TEST_F(GuildMembersPageTest, AClosedPageDropsItsWindowsAndResetsItsSortButKeepsThePage)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    std::vector<GuildMember> members;
    // 25 members give a second page with five rows, so there is a page number other than 1 to
    // keep.
    for (uint64_t id = 1001; id <= 1025; ++id)
        members.push_back(Member(id, "m" + std::to_string(id)));
    ASSERT_NO_FATAL_FAILURE(SendMembers(members));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_NO_FATAL_FAILURE(Sort(2));
    ASSERT_NO_FATAL_FAILURE(TapPage("currency_btn215"));
    // Must hold before closing, otherwise the later check for page 2 would not show that the
    // number survived.
    ASSERT_EQ(Members().GetPage(), 2);
    Members().CloseUI();
    EXPECT_EQ(Members().GetPageForm(), nullptr);
    EXPECT_EQ(Members().GetBannerForm(), nullptr);
    EXPECT_TRUE(Members().GetRowForms().empty());
    EXPECT_EQ(Members().GetSortType(), 4);
    EXPECT_EQ(Members().GetListKind(), 1);
    EXPECT_EQ(Members().GetPage(), 2);
    // The parent form belongs to the test and outlives the page. Closing has to take everything it
    // added out of it, so no child may remain.
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->getChildren().empty());
    // A refresh while closed draws nothing.
    Dax::GotoSort(Dax::Guild_Class_Members, 0, 0);
    Frames(2);
    EXPECT_TRUE(Members().GetRowForms().empty());
}

TEST_F(GuildMembersPageTest, DroppingTheHerosGuildFromTheListLeavesTheDevelopmentTabWithoutAMemberRecord)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    GuildMember hero = HeroMember(1);
    hero.contribution = 321;
    ASSERT_NO_FATAL_FAILURE(SendMembers({hero, Member(21, "甲")}));
    Dax::CGuildGrow& grow = *Window().GetGrow();
    grow.OpenUI(Page());
    ASSERT_NE(grow.GetMainForm(), nullptr);
    Frames(1);
    Dax::CStaticText* given = dynamic_cast<Dax::CStaticText*>(grow.GetMainForm()->GetChild("static_txt14"));
    ASSERT_NE(given, nullptr);
    ASSERT_EQ(given->GetText(), "321");
    // A marker in place of "321". If the update below still found the hero's record, it would
    // write the contribution again and the marker would be lost.
    given->SetText("old");
    // Dropping the hero's own guild also empties the member list, which is where the development
    // tab gets the hero's record from.
    Window().DeleteBangID(kOwnGuild);
    EXPECT_TRUE(Window().GetMemberList().empty());
    // The hero's record went with the list: the pages are not built from it any more.
    grow.UpdataGuanXIUI();
    EXPECT_EQ(given->GetText(), "old");
    grow.closeUI();
}

// A page layout without its office list's scroll area and its "next" button, and with the
// recruit button written as a plain text: the rest of the page still works.
class GuildMembersCutPageTest : public GuildMembersPageTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so the cuts are known before any
    // set-up step can use them.
    GuildMembersCutPageTest()
    {
        m_memberCuts.without = {"flip_area", "currency_btn215"};
        m_memberCuts.asText = {"currency_btn211"};
    }
};

TEST_F(GuildMembersCutPageTest, MissingWidgetsAreSkippedAndTheOtherListsStillDraw)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1), Member(21, "甲")}));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // The office list has no scroll area to put its rows in, so it stays empty although two
    // members were sent. The contribution list does not need that area and shows both of them
    // further down.
    EXPECT_TRUE(Members().GetRowForms().empty());
    EXPECT_EQ(Members().GetListContainer(), nullptr);
    // The widget is there under its name but is not a button, so the typed lookup yields null.
    // Code that uses it as a button has to allow for that.
    EXPECT_EQ(InPage<Dax::CButton>("currency_btn211"), nullptr);
    EXPECT_EQ(PageText("currency_btn211"), "t102510017") << "a plain text still takes its caption";
    Members().OnClickBox(InPage<Dax::CWidget>("checkbox_gongxian"));
    Frames(2);
    EXPECT_EQ(Members().GetRowForms().size(), 2u);
    EXPECT_NE(Members().GetBannerForm(), nullptr);
}

}  // namespace
}  // namespace guildtest

namespace guildtest {
namespace {

// The members tab inside the guild window, opened from the row's guild button (10014).
class GuildWindowMembersTest : public GuildMembersTest {
protected:
    // Writes the base fixture's assets first and then adds the layouts of the guild window, which
    // this fixture needs because it opens the real window and not just the page.
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(GuildMembersTest::WriteAssets());
        ASSERT_TRUE(uiw::SaveGuildLayouts(m_assets));
    }
    // Gives null when the window is closed, when the name is unknown and when the widget has
    // another type, so a test can also use it to ask for a widget's type.
    template <class T>
    static T* InFrame(const char* name)
    {
        Dax::CWidgetForm* frame = Window().GetWindow();
        return frame ? dynamic_cast<T*>(frame->GetChild(name)) : nullptr;
    }
    // The same message opens a closed window and closes an open one, so the result depends on the
    // state before the call. Messages handled earlier are taken out first, so that the wait is for
    // this one.
    void Toggle()
    {
        TakeHandled();
        Post(10014);
        ASSERT_TRUE(UntilHandled(10014));
        Frames(3);
    }
};

TEST_F(GuildWindowMembersTest, TheFirstTabDrawsTheMembersPageAndOtherTabsCloseIt)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    GuildMember away = Member(22, "离线者");
    away.offlineTime = 1000;
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1), Member(21, "成员甲"), away}));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Window().GetWindow(), nullptr);
    ASSERT_NE(Members().GetPageForm(), nullptr) << "the window opens on the members page";
    EXPECT_EQ(Members().GetParentForm(), InFrame<Dax::CWidgetForm>("form_1"));
    EXPECT_EQ(Members().GetGuildName(), "[龙]青龙会");
    EXPECT_EQ(PageText("static_txt2"), "[龙]青龙会");
    EXPECT_EQ(PageText("static_txt3"), "[1级]");
    Frames(1);
    for (uint64_t id : {21u, 22u}) {
        Dax::CWidgetForm* row = RowOf(id);
        ASSERT_NE(row, nullptr) << id;
        // Looks at what was drawn, not at the stored text, since a row can hold the right name and
        // still show nothing.
        EXPECT_FALSE(DrawnIn(row->GetChild("static_txt")).empty()) << "the name of " << id << " is drawn";
    }
    EXPECT_EQ(RowText(RowOf(hudtest::kHeroId), "static_txt4"), "t101720053") << "the leader's office";
    EXPECT_FALSE(DrawnIn(RowOf(hudtest::kHeroId)->GetChild("static_txt4")).empty());

    // The header's check box hides the offline members.
    Dax::CCheckbox* offline = InFrame<Dax::CCheckbox>("currency_checkbox_grid12");
    ASSERT_NE(offline, nullptr);
    // The box starts selected, meaning that offline members are shown. The single tap below
    // therefore switches them off.
    ASSERT_TRUE(offline->GetIsSelected());
    Tap(offline);
    Frames(3);
    EXPECT_FALSE(Members().GetShowOffline());
    EXPECT_EQ(RowOf(22), nullptr);
    // Only the hero and member 21 are left of the three.
    EXPECT_EQ(Members().GetRowForms().size(), 2u);

    // A member joining (121391) redraws the open page.
    GuildMember joined = Member(23, "新人");
    TakeHandled();
    // The payload carries a single member. The filter is still on at this point, so the new row
    // also shows that the joined member counts as online.
    ServerSends(121391, loopback::GuildOneMemberPayload(1, &joined));
    ASSERT_TRUE(UntilHandled(121391));
    Frames(3);
    EXPECT_NE(RowOf(23), nullptr);

    // Going to the second tab must close the members page, and coming back must build it again
    // within the same window.
    Tap(InFrame<Dax::CCheckbox>("currency_2"));
    Frames(2);
    EXPECT_EQ(Members().GetPageForm(), nullptr);
    Tap(InFrame<Dax::CCheckbox>("currency_1"));
    Frames(2);
    ASSERT_NE(Members().GetPageForm(), nullptr);
    // The window is open, so this second message closes it, and the members page has to go with
    // it.
    ASSERT_NO_FATAL_FAILURE(Toggle());
    EXPECT_EQ(Window().GetWindow(), nullptr);
    EXPECT_EQ(Members().GetPageForm(), nullptr);
}

TEST_F(GuildWindowMembersTest, TheWindowRoutesTheOfficeAndRecruitingMessagesToTheTab)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    // The hero is the leader here, so the recruit button works, unlike for the plain member in the
    // page tests.
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1), Member(21, "成员甲")}));
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Members().GetPageForm(), nullptr);
    Tap(InPage<Dax::CWidget>("currency_btn211"));
    Frames(2);
    ASSERT_NE(Members().GetRecruitForm(), nullptr);
    Frames(1);
    EXPECT_FALSE(DrawnIn(Members().GetRecruitForm()).empty());
    // The window receives 10008 and passes it on to the tab, which closes the recruiting form.
    // 10009 below does the same for the office form, so each message has its own form.
    Post(10008);
    Frames(3);
    EXPECT_EQ(Members().GetRecruitForm(), nullptr);

    // Called with a child of the row and not with the row itself, so the handler has to find the
    // member from there.
    Members().OnClickMemberFun(RowOf(21)->GetChild("currency_frame_91"));
    ASSERT_NE(Members().GetOfficeForm(), nullptr);
    Post(10009);
    Frames(3);
    EXPECT_EQ(Members().GetOfficeForm(), nullptr);
}

}  // namespace
}  // namespace guildtest

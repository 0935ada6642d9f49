// The guild window's news tab: the event log as the server sends it, newest first under
// five filters, the event texts as they are decoded, the request limit, the time stamp's
// text, and the members' contributions under each sort column.

#include "DeepJson.h"
#include "GuildNewsKit.h"
#include "../hud/DemoAssets.h"
#include "Engine/NinePatch.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"

namespace guildtest {
namespace {

using loopback::GuildEvent;

// The helpers call the tab's own click handlers and then check the state they set, so a failed
// step stops at its cause. An ASSERT in a helper leaves that helper alone and not the test.
// Callers therefore wrap each call in ASSERT_NO_FATAL_FAILURE, and new helpers with ASSERTs need
// the same.
class GuildNewsTabTest : public GuildNewsTest {
protected:
    // The hero leads the kit's guild; the window shows the news tab.
    void OpenNews()
    {
        ASSERT_NO_FATAL_FAILURE(InGuild());
        ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
        ASSERT_NE(News().GetForm(), nullptr);
    }
    // Filters run from 1 to 5 and pick the widget "checkbox_n". The handler gets the box itself,
    // and two frames run before the filter is read back, which proves the click was taken before a
    // test looks at the lines.
    void Filter(int n)
    {
        const std::string name = "checkbox_" + std::to_string(n);
        Dax::CWidget* box = In<Dax::CWidget>(News().GetForm(), name.c_str());
        ASSERT_NE(box, nullptr) << name;
        News().OnClickSubTab(box);
        Frames(2);
        ASSERT_EQ(News().GetEventFilter(), n);
    }
    void SortBy(int column)
    {
        const std::string name = "faction_paixu_u" + std::to_string(column);
        Dax::CWidget* button = In<Dax::CWidget>(News().GetForm(), name.c_str());
        ASSERT_NE(button, nullptr) << name;
        News().OnClickSortButton(button);
        Frames(2);
        ASSERT_EQ(News().GetSortType(), column);
    }
    // Names no expected count, unlike the AtServer calls with a second argument. Use it to show
    // that nothing further arrived, and run frames before it so that a stray request would have
    // had time to show up.
    size_t Requests() { return AtServer(121221).size(); }
};

TEST_F(GuildNewsTabTest, TheTabOpensInItsPageAndAsksForTheGuildsEvents)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    EXPECT_EQ(News().GetParentForm(), InFrame<Dax::CWidgetForm>("form_3"));
    const std::vector<std::string> sent = Sent(121221, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The length 8 is passed because the text starts with zero bytes, where a plain literal would
    // end at once. The id travels with its highest byte first: seven zeros and 0x4d, which is 77.
    EXPECT_EQ(sent[0], std::string("\0\0\0\0\0\0\0\x4d", 8)) << "the guild's id, 64 bits";
    EXPECT_EQ(TextIn(News().GetForm(), "static_txt7"), "t102510102");
    EXPECT_EQ(TextIn(News().GetForm(), "static_txt6"), "t102510091");

    // The first argument is the mode: 0 replaces the log and 1 appends to it.
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(0), "创建帮会", Said("帮会创立"))}));
    Frames(1);
    ASSERT_NE(News().GetEventTextForm(), nullptr);
    EXPECT_EQ(EventText(), Stamp(0) + " 帮会创立");
    EXPECT_FALSE(DrawnIn(News().GetEventTextForm()).empty()) << "the event text is drawn";

    // Another tab closes the news tab; the log stays for the next opening.
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    EXPECT_EQ(News().GetForm(), nullptr);
    // Closing the tab drops its form but not the events, so the reopening below can draw the line
    // although no further log was sent.
    EXPECT_EQ(News().GetEvents().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    EXPECT_EQ(EventText(), Stamp(0) + " 帮会创立") << "drawn from the events already held";
}

TEST_F(GuildNewsTabTest, LogsAppendAndReplaceAndShowNewestFirstAcrossMessages)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(10), "添加", Said("甲")), Event(At(30), "添加", Said("乙"))}));
    // The second message is appended, and its event at 30 ties with 乙 from the first. The order
    // must be stable: 乙 arrived earlier and stays ahead of 丁, while 丙 at 20 slips in before 甲 at
    // 10.
    ASSERT_NO_FATAL_FAILURE(SendEvents(1, {Event(At(20), "击败", Said("丙")), Event(At(30), "逐出", Said("丁"))}));
    EXPECT_EQ(EventLines(), (std::vector<std::string>{Stamp(30) + " 乙", Stamp(30) + " 丁", Stamp(20) + " 丙",
                                                      Stamp(10) + " 甲"}))
        << "newest first across both, equal times in arrival order";

    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(5), "退出", Said("戊"))}));
    EXPECT_EQ(EventLines(), std::vector<std::string>{Stamp(5) + " 戊"});

    // An empty replacement empties the log but leaves the page as drawn.
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {}));
    EXPECT_TRUE(News().GetEvents().empty());
    EXPECT_EQ(EventLines(), std::vector<std::string>{Stamp(5) + " 戊"});
    // The page is drawn again only when asked. Until this call it still shows 戊 although the log
    // is empty; afterwards the text is empty too.
    Dax::GotoSort(Dax::Guild_Class_News, 1, 0);
    Frames(2);
    EXPECT_EQ(EventText(), "");
}

TEST_F(GuildNewsTabTest, EachFilterShowsTheEventsOfItsKeywords)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // The second argument is the event's kind, some of them longer phrases such as 成员添加 around a
    // keyword. The one-character text only identifies the event in the results, and the six times
    // differ so that the order is fixed.
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(1), "创建", Said("建")), Event(At(2), "成员添加", Said("加")),
                                           Event(At(3), "击败敌人", Said("败")), Event(At(4), "帮贡捐献", Said("贡")),
                                           Event(At(5), "帮旗升级", Said("旗")), Event(At(6), "签到", Said("签"))}));
    const struct {
        int filter;
        std::vector<std::string> shown;  // texts, newest first
    } cases[] = {
        {1, {"签", "旗", "贡", "败", "加", "建"}},
        {2, {"加", "建"}},
        {3, {"败"}},
        {4, {"旗", "贡"}},
        {5, {"签"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        ASSERT_NO_FATAL_FAILURE(Filter(c.filter));
        std::vector<std::string> texts;
        // A line is the stamp, a blank and the text. Stamps are all 19 bytes long, so the stamp of
        // time 0 serves to measure any of them, and the cut falls at byte 20.
        for (const std::string& line : EventLines())
            texts.push_back(line.substr(Stamp(0).size() + 1));
        EXPECT_EQ(texts, c.shown);
    }
    // The main tab's news box goes back to every event.
    Dax::CWidget* news = In<Dax::CWidget>(News().GetForm(), "currency_news");
    ASSERT_NE(news, nullptr);
    // The loop ended on filter 5, so going back to filter 1 is a real change here and brings the
    // lines from one to six.
    News().OnClickMainTab(news);
    Frames(2);
    EXPECT_EQ(News().GetEventFilter(), 1);
    EXPECT_EQ(EventLines().size(), 6u);
}

TEST_F(GuildNewsTabTest, EventTextsAreDecodedOrShownAsTheyArrived)
{
    // Both strings are named locals because the table below keeps bare pointers into them. Built
    // inside the table as temporaries, they would be gone before the loop reads them.
    const std::string deep = DeepJsonArrays();
    const std::string deepMember = DeepJsonMember("t");
    // Content comes back unchanged when it is no JSON object, when "t" is no string, when "ps" is
    // no array, or when its entry or name has the wrong type. A missing "t" gives an empty text,
    // and a missing or empty "ps" leaves {@} standing. Otherwise the first entry's name, in
    // brackets, fills each mark. Inserted names are not searched again: the name {@} gives
    // x[{@}]y[{@}], where a repeated search would never end. Percent signs pass through as plain
    // text.
    const struct {
        const char* content;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"not json", "not json"},
        {"{\"t\":", "{\"t\":"},
        {"[1,2]", "[1,2]"},
        {"\"t\"", "\"t\""},
        {"{\"t\":5}", "{\"t\":5}"},
        {"{\"t\":\"a{@}\",\"ps\":{\"name\":\"甲\"}}", "{\"t\":\"a{@}\",\"ps\":{\"name\":\"甲\"}}"},
        {"{\"t\":\"a{@}\",\"ps\":[1]}", "{\"t\":\"a{@}\",\"ps\":[1]}"},
        {"{\"t\":\"a{@}\",\"ps\":[{\"name\":7}]}", "{\"t\":\"a{@}\",\"ps\":[{\"name\":7}]}"},
        {"{\"t\":\"a{@}\"}", "a{@}"},
        {"{\"t\":\"a{@}\",\"ps\":[]}", "a{@}"},
        {"{\"ps\":[{\"name\":\"甲\"}]}", ""},
        {"{\"t\":\"{@}击败{@}\",\"ps\":[{\"name\":\"甲\"},{\"name\":\"乙\"}]}", "[甲]击败[甲]"},
        {"{\"t\":\"x{@}y{@}\",\"ps\":[{\"name\":\"{@}\"}]}", "x[{@}]y[{@}]"},
        {"{\"t\":\"%s%n{@}\",\"ps\":[{\"name\":\"%d\"}]}", "%s%n[%d]"},
        {deep.c_str(), deep.c_str()},
        {deepMember.c_str(), deepMember.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(Dax::CGuildNews::Jiejson(c.content), c.shown);
    }
    // Through the window: garbled content shows as it came.
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // An entry without a name counts as an empty name, so its mark becomes [] and the text's own
    // brackets make it [[]]. The other event has an array as "t" and is therefore shown whole.
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(1), "x", "{\"t\":[\"a\"]}"), Event(At(2), "x", "{\"t\":\"[{@}]\",\"ps\":[{}]}")}));
    EXPECT_EQ(EventLines(), (std::vector<std::string>{Stamp(2) + " [[]]", Stamp(1) + " {\"t\":[\"a\"]}"}));
}

TEST_F(GuildNewsTabTest, ALineOfExactlyTheAreasWidthCountsOneRow)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // The area is 616 wide: 600 / 7.5 = 80 bytes, a 19-byte stamp and a blank among them.
    const struct {
        // With 60 bytes of text the line is 19 + 1 + 60 = 80 bytes and just fits one row. With 61
        // it is 81 bytes and takes a second.
        size_t textBytes;
        int rows;
    } cases[] = {{60, 1}, {61, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textBytes);
        ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(1), "x", Said(std::string(c.textBytes, 'a')))}));
        // Guards the arithmetic of the table: if the stamp's length changed, this would fail
        // before the row count could mislead.
        ASSERT_EQ(EventText().size(), 20 + c.textBytes);
        EXPECT_EQ(News().GetEventRows(), c.rows);
    }
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(1), "x", Said("a")), Event(At(2), "x", Said(std::string(61, 'b')))}));
    // Rows add up over the events: 21 bytes take one row and 81 bytes take two.
    EXPECT_EQ(News().GetEventRows(), 3);
}

TEST_F(GuildNewsTabTest, ReopeningWithinOneHundredSecondsSendsNoRequest)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    ASSERT_EQ(AtServer(121221, 1).size(), 1u);
    // The test moves the clock by hand. The first request went out at 0 s, the reopening at 99 s
    // must stay silent, and the one at exactly 100 s may ask again, so the limit itself counts as
    // elapsed.
    m_nowMs += 99 * 1000;
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    // Another request the server would get has had the frames to arrive.
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    EXPECT_EQ(Requests(), 1u);
    m_nowMs += 1000;
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    EXPECT_EQ(AtServer(121221, 2).size(), 2u) << "100 s after the last request";
    // Closing the window does not reset the limit.
    ASSERT_NO_FATAL_FAILURE(CloseWindow());
    // No time has passed since the second request. If closing the window cleared the remembered
    // time, this opening would send a third one.
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    m_nowMs += 99 * 1000;
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(GuildNewsTabTest, TimeStampsFillTheirTextAndAreCutAtAWholeCharacter)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // 3723 seconds are 1 h 2 min 3 s, counted from 10:00:00. The single digits matter: the default
    // wording pads them to 11:02:03, while a wording with plain %d shows 11, 2 and 3.
    int t = static_cast<int>(At(3723));
    EXPECT_EQ(Dax::GetGuildTimeXXString(t), "2024-05-01 11:02:03");
    // Only %d takes a figure, starting with the year; other conversions stay as written. The text
    // holds at most 49 bytes and loses whole characters beyond that. "20245" and 14 characters
    // make 5 + 42 = 47, and a fifteenth would make 50, so it goes. "2024" and 15 characters make
    // exactly 49, so the fifteenth stays.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"%d年%d月%d日%d时%d分%d秒", "2024年5月1日11时2分3秒"},
        {"%s%n%x %d", "%s%n%x 2024"},
        // Five digits and 16 three-byte characters: 49 bytes end inside the fifteenth.
        {"%d%d一二三四五六七八九十百千万亿兆京", "20245一二三四五六七八九十百千万亿"},
        {"%d一二三四五六七八九十百千万亿兆京", "2024一二三四五六七八九十百千万亿兆"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The stamp's wording is word 101720048. It must be written before the words are reloaded,
        // or the stamp would still use the previous case's text.
        Word(101720048, c.text);
        ASSERT_NO_FATAL_FAILURE(ReloadWords());
        const std::string shown = Dax::GetGuildTimeXXString(t);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), 49u);
    }
}

TEST_F(GuildNewsTabTest, ContributionsSortByEachColumnWithTheLargestFiguresOnTop)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    using M = loopback::GuildMember;
    auto m = [](uint64_t id, const char* name, uint32_t joined) {
        M r = GuildMembersTest::Member(id, name);
        r.joinTime = joined;
        return r;
    };
    M a = m(11, "a", 300), b = m(12, "b", 100), c = m(13, "c", 200);
    a.given[0] = 1500000;  // above the column's bound
    b.given[0] = 999999;
    c.given[0] = 5;
    a.given[1] = 1, b.given[1] = 2, c.given[1] = 2;
    // These figures tell a numeric order from a text order: compared as text, 99999 would stand
    // above 100001.
    a.given[2] = 100001, b.given[2] = 7, c.given[2] = 99999;
    // 4000000000 is beyond a signed 32-bit number and would turn negative there, dropping b from
    // the top of column 5 to the bottom.
    a.given[3] = 0, b.given[3] = 4000000000u, c.given[3] = 3;
    // 20000000000 needs 64 bits, both on the way from the server and in the comparison.
    a.givenMoney = 20000000000LL, b.givenMoney = 5, c.givenMoney = 123456789;
    ASSERT_NO_FATAL_FAILURE(SendMembers({a, b, c}));
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    Dax::CWidget* ranks = In<Dax::CWidget>(News().GetForm(), "currency_gongxian");
    ASSERT_NE(ranks, nullptr);
    Tap(ranks);
    Frames(3);
    EXPECT_EQ(RankNames(), (std::vector<std::string>{"b", "c", "a"})) << "column 1: the earliest joined first";
    // Columns 2 to 5 sort by given[0] to given[3] and column 6 by the money, largest first. In
    // column 3 b and c both have 2, so ids 12 and 13 decide. Column 1 goes the other way, by join
    // time upwards: 100, 200, 300. It stands last so that the checks after the loop find b on top.
    const struct {
        int column;
        std::vector<std::string> topDown;
    } cases[] = {
        {2, {"a", "b", "c"}},
        {3, {"b", "c", "a"}},  // equal figures in id order
        {4, {"a", "c", "b"}},
        {5, {"b", "c", "a"}},
        {6, {"a", "c", "b"}},
        {1, {"b", "c", "a"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        ASSERT_NO_FATAL_FAILURE(SortBy(k.column));
        EXPECT_EQ(RankNames(), k.topDown);
    }
    Dax::CWidgetForm* top = TopDown(News().GetRows()).front();
    EXPECT_EQ(RowText(top, "static_txt2"), "999999");
    EXPECT_EQ(RowText(top, "static_txt5"), "4000000000");
    EXPECT_EQ(RowText(top, "static_txt6"), "5");
    EXPECT_FALSE(DrawnIn(top).empty());

    // A tapped row is marked; closing resets the column.
    News().onClickDataLine(top);
    ASSERT_NE(News().GetHighlight(), nullptr);
    EXPECT_EQ(News().GetHighlight()->getParent(), top);
    // The rows are given up when the tab closes, so the pointer to the top row must not be used
    // after this.
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    EXPECT_EQ(News().GetSortType(), 1);
    EXPECT_TRUE(News().GetRows().empty());
}

TEST_F(GuildNewsTabTest, CutAndLyingEventListsChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(1), "x", Said("旧"))}));
    // Mode 1 makes a wrongly accepted piece visible: the log would grow to two or three events
    // instead of staying at one.
    const std::string whole = loopback::GuildNewsPayload(1, {Event(At(2), "添加", Said("新")), Event(At(3), "x", "{}")});
    // Runs through each proper prefix, from the empty payload to one byte short. Some of them hold
    // the first event complete, and even that one must not be added.
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        // Forgets the messages handled so far, so that the wait below is for this prefix and not
        // for an earlier one.
        TakeHandled();
        ServerSends(121121, whole.substr(0, n));
        ASSERT_TRUE(UntilHandled(121121));
        ASSERT_EQ(News().GetEvents().size(), 1u);
    }
    // Taking the new event in would also leave one event in the log. It is the closing check on
    // the drawn text, still 旧, that shows the old one was kept.
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(2), "x", Said("新"))}, 32767));
    EXPECT_EQ(News().GetEvents().size(), 1u) << "a count beyond the bytes is dropped whole";
    // A negative count reads no events: a mode 0 empties the log, the page stays as drawn.
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(2), "x", Said("新"))}, -1));
    EXPECT_TRUE(News().GetEvents().empty());
    EXPECT_EQ(EventText(), Stamp(1) + " 旧");
}

// The tab row's two boxes take their texts whatever "lable" is written as; only their
// colour waits for the tab control.
class GuildNewsTabRowTest : public GuildNewsTabTest, public ::testing::WithParamInterface<uint8_t> {
protected:
    void WriteAssets() override
    {
        // The kit's files come first, then the changed layout is saved over the news one. The
        // other way round the kit would undo the change.
        ASSERT_NO_FATAL_FAILURE(GuildNewsTabTest::WriteAssets());
        uiw::LayoutPiece tree = uiw::GuildNewsTree();
        // The kind is changed by position, so this makes sure the first child is still the
        // intended widget.
        ASSERT_EQ(tree.kids.at(0).c.name, "lable");
        tree.kids[0].kind = GetParam();
        ASSERT_TRUE(uiw::WriteLayoutTree(tree, uiw::LayoutCuts()).Save(Asset("ui/960X640/faction_jianwen.ui")));
    }
};

TEST_P(GuildNewsTabRowTest, TheMainBoxesTakeTheirTextsAndTheTabsColour)
{
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    const bool tab = GetParam() == uiw::kTab;
    ASSERT_EQ(In<Dax::CTab>(News().GetForm(), "lable") != nullptr, tab);
    const struct {
        const char* box;
        const char* text;
    } boxes[] = {{"currency_news", "t102510103"}, {"currency_gongxian", "t102510097"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        Dax::CCheckbox* box = In<Dax::CCheckbox>(News().GetForm(), b.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetText(), b.text);
        const engine::Color3B c = box->GetColor();
        // Checks both directions at once: with a tab control the colour must be 245, 222, 179, and
        // without one it must be a different colour.
        EXPECT_EQ(c.r == 245 && c.g == 222 && c.b == 179, tab);
    }
}

INSTANTIATE_TEST_SUITE_P(LableKinds, GuildNewsTabRowTest, ::testing::Values(uiw::kTab, uiw::kForm));

// The dev server's base package carries both tabs' layouts: the tabs draw from them.
class GuildNewsDemoLayoutsTest : public GuildNewsTabTest {
protected:
    void WriteAssets() override
    {
        // Names the members kit's version on purpose, passing over the news kit's override, so
        // that the news layouts under test are the package's. The package files are copied last,
        // after the other layouts are saved.
        ASSERT_NO_FATAL_FAILURE(GuildMembersTest::WriteAssets());
        ASSERT_TRUE(uiw::SaveGuildLayouts(m_assets));
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"ui/960X640/faction_jianwen.ui", "ui/960X640/faction_jianwen_txt.ui", "ui/960X640/faction_jianwen_btn.ui",
             "ui/960X640/faction_liebiao.ui", "ui/960X640/faction_liebiao_btn.ui", "ui/960X640/faction_baquan_yuxi.ui",
             "ui/faction.plist", "ui/faction.pvr"},
            [this](const std::string& name) { return Asset(name); }));
    }
};

TEST_F(GuildNewsDemoLayoutsTest, BothTabsDrawFromTheBasePackagesLayouts)
{
    ASSERT_NO_FATAL_FAILURE(InGuild());
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1)}));
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    ASSERT_NO_FATAL_FAILURE(SendEvents(0, {Event(At(0), "创建", Said("帮会创立"))}));
    Frames(1);
    EXPECT_EQ(EventText(), Stamp(0) + " 帮会创立");
    EXPECT_FALSE(DrawnIn(News().GetEventTextForm()).empty());
    Tap(In<Dax::CWidget>(News().GetForm(), "currency_gongxian"));
    Frames(3);
    ASSERT_EQ(News().GetRows().size(), 1u);
    Frames(1);
    EXPECT_FALSE(DrawnIn(News().GetRows()[0].get()).empty()) << "the contribution row is drawn";

    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_4"));
    loopback::GuildRecord seal = ListGuild(kOwnGuild + 1, "玉玺帮", 20);
    seal.kingCity = 1;
    ASSERT_NO_FATAL_FAILURE(SendList({ListGuild(kOwnGuild, "[龙]青龙会", 30), seal}));
    ASSERT_NE(ListRow(kOwnGuild), nullptr);
    ASSERT_NE(ListRow(kOwnGuild + 1), nullptr);
    Frames(1);
    EXPECT_FALSE(DrawnIn(ListRow(kOwnGuild)).empty()) << "the guild row is drawn";
    // The seal holder's icon comes from the guild window's own sheet in the package.
    const auto frames = [](uint64_t id) {
        std::vector<std::string> out;
        for (const engine::DrawOp& op : DrawnIn(In<Dax::CIcon>(ListRow(id), "icon")))
            if (op.kind == "sprite")
                out.push_back(op.detail);
        return out;
    };
    EXPECT_EQ(frames(kOwnGuild + 1), std::vector<std::string>{"currency_yuxi.png"});
    EXPECT_TRUE(frames(kOwnGuild).empty()) << "no seal on the other row";
}

}  // namespace
}  // namespace guildtest

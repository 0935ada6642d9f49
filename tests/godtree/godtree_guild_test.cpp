// The guild tree page in the running client: its nine icons, the detail view, the picks
// line, the last and next fruit lines, and the waterings and picks that reach the loopback
// server only when their animations have ended.

#include "GodTreeKit.h"

#include <algorithm>
#include <tuple>

#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"

namespace godtreetest {
namespace {

using GuildRequest = std::tuple<int, unsigned long long, unsigned long long>;
using GuildRequests = std::vector<GuildRequest>;

// Collects the report messages sent while the object lives, so a test makes one just before the
// action it watches. The constructor starts listening in its body, when got already exists; m_set
// is declared after got and is therefore destroyed before it, an order to keep.
class Reports : public CObjectBase {
public:
    Reports() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &Reports::On); }
    void On(CReportMessageEvent& e) { got.push_back({e.strText, e.nType}); }
    std::vector<std::pair<std::string, int>> got;
    CListenerSet m_set;
};

// Replaces some of the kit's tables, opens the window on the guild tab and reads back what the
// page shows and what the server received. A test that changes m_pickMax or m_cuts does so before
// OpenGuildTab(), since the value has to be there when the tables and layouts are made.
class GodTreeGuild : public GodTreeTest {
protected:
    void WriteAssets() override
    {
        // The kit's tables come first, so that the ones written below are those that stay.
        GodTreeTest::WriteAssets();
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        // A negative maximum leaves the row out altogether, which is how a test gets a client with
        // no daily maximum; a 0 would still be written as a value.
        if (m_pickMax >= 0)
            globals.AddRow({Dax::CGodTree::kGuildPickMax, m_pickMax, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        // Group 100 gives 7 fruits; the other groups are not in the packet table.
        const std::vector<fixtures::Column> columns = fixtures::SpirittreePackConTableColumns();
        fixtures::TableWriter packs(columns);
        packs.AddRow(fixtures::LayoutRow(columns, {{2, 100}, {4, 7}}));
        ASSERT_TRUE(packs.WriteFile(Asset("res/d_spirittree_pack_con.res")));
        // The kit's groups, each with a second record whose stage "熟" holds a fruit at 0 s.
        const std::vector<fixtures::Column> treeColumns = fixtures::SpirittreePacketTableColumns();
        fixtures::TableWriter table(treeColumns);
        // Each group gets two records under the same id. The first covers the growing time with
        // two stages of 1800 s, the second holds the ripe stages, so a fruit at 0 s finds a stage
        // here and is drawn.
        for (int id = 100; id <= 105; ++id) {
            const std::string p = std::to_string(id);
            table.AddRow(fixtures::LayoutRow(treeColumns, {{2, id},
                                                           {3, "果" + p},
                                                           {4, "说明" + p},
                                                           {9, "幼苗|" + p + "a|1800;成长|" + p + "b|1800"},
                                                           {13, 0}}));
            table.AddRow(fixtures::LayoutRow(treeColumns, {{2, id}, {3, "果" + p}, {9, "熟|" + p + "d|1;t103220047|" + p + "c|0"}}));
        }
        ASSERT_TRUE(table.WriteFile(Asset("res/d_spirittree_packet.res")));
    }

    // In a guild, the window open on the guild tab.
    void OpenGuildTab()
    {
        // The hero joins the guild before the window opens and the tab is tapped; without a guild
        // the same tab leads to a different page, as the GodTreeNoGuild tests show. The tab is
        // looked up after Open() because it is a child of the window's main form.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(JoinGuild());
        ASSERT_NO_FATAL_FAILURE(Open());
        Dax::CWidget* tab = Tree()->GetMainForm()->GetChild("factiontree");
        ASSERT_NE(tab, nullptr);
        Tap(tab);
        Frames(1);
        ASSERT_NE(Tree()->GetBangHuiTreeChildForm(), nullptr);
        ASSERT_TRUE(Tree()->GetBangHuiTreeChildForm()->isVisible());
    }
    Dax::CWidget* Page(const std::string& name)
    {
        Dax::CWidgetForm* page = Tree()->GetBangHuiTreeChildForm();
        return page ? page->GetChild(name) : nullptr;
    }
    std::string Text(const std::string& name)
    {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(Page(name));
        // The placeholder makes a missing label fail a text comparison with a readable message
        // instead of crashing on a null pointer.
        return t ? t->GetText() : std::string("<missing>");
    }
    bool Shown(const std::string& name)
    {
        Dax::CWidget* w = Page(name);
        // False for a missing widget as well as for a hidden one, so a check that something is not
        // shown does not prove that it exists.
        return w && w->isVisible();
    }
    // The 133205 requests the server got, as {op, fruit id, key}.
    GuildRequests GuildAt(size_t wait = 0)
    {
        GuildRequests out;
        for (const loopback::ReceivedFrame& f : AtServer(133205, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            // Op and id are read into locals first. The order in which function arguments are
            // evaluated is unspecified, so two reads inside the emplace_back call could swap the
            // fruit's id and its key.
            const int op = in.ReadUINT8();
            const unsigned long long id = in.ReadINT_64();
            out.emplace_back(op, id, in.ReadINT_64());
        }
        return out;
    }
    // The icon showing that fruit, null when none does.
    Dax::CCheckbox* IconOf(int64_t id)
    {
        for (int i = 0; i < Dax::CGodTree::kGuildIcons; ++i) {
            // Visibility is part of the test because an icon that is no longer used keeps the name
            // of its last fruit. The index in the name must match too, so a fruit counts as shown
            // only on the icon named for that place.
            Dax::CCheckbox* icon = Tree()->GetBangHuiIcon(i);
            if (icon && icon->isVisible() && icon->GetName() == std::to_string(id) + "_" + std::to_string(i))
                return icon;
        }
        return nullptr;
    }

    // Picks allowed per day, written to the global table; negative means no such row.
    int m_pickMax = 5;
};

// Icons 0 to 2 take the first three dry fruits and icons 3 to 8 the first six ripe ones, each by
// its position in the list. A fruit that is skipped leaves its icon empty; those after it do not
// move up.
TEST_F(GodTreeGuild, TheIconsShowThreeDryAndSixRipeFruitsByListPosition)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    for (int64_t id = 1; id <= 4; ++id)
        t.dry.push_back(GuildFruit(id, 3600, true));
    // A watered fruit in the dry list and a silver fruit are not drawn; a fruit without a
    // group is skipped too; the others keep their positions.
    t.dry[1].needWater = 0;
    // Fruit 11 is below 0 s and fruits 12 to 17 stand at exactly 0 s, which is what separates the
    // star from the plain name in the checks at the end.
    for (int64_t id = 11; id <= 17; ++id)
        t.ripe.push_back(GuildFruit(id, id == 11 ? -1 : 0, false));
    t.ripe[2].kind = 1;
    t.ripe[3].groups.clear();
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    EXPECT_NE(IconOf(1), nullptr);
    EXPECT_EQ(IconOf(2), nullptr) << "watered";
    EXPECT_NE(IconOf(3), nullptr);
    EXPECT_EQ(IconOf(4), nullptr) << "the fourth dry fruit has no icon";
    // Fruit 3 stays on icon 2 although fruit 2 before it is not drawn: list position 2, hence the
    // name "3_2".
    EXPECT_EQ(Tree()->GetBangHuiIcon(2)->GetName(), "3_2");
    EXPECT_EQ(Tree()->GetBangHuiIcon(3)->GetName(), "11_3");
    EXPECT_EQ(IconOf(13), nullptr) << "a silver fruit";
    EXPECT_EQ(IconOf(14), nullptr) << "no group";
    // Fruit 16 is at position 5 of the ripe list and gets icon 8, the last one; fruit 17 would
    // need a tenth.
    EXPECT_NE(IconOf(16), nullptr);
    EXPECT_EQ(IconOf(17), nullptr) << "the seventh ripe fruit has no icon";
    // Marks and captions: a tear over dry fruits, a star over a fruit below 0 s, the fruit's
    // name under one at 0 s.
    EXPECT_TRUE(Shown("static1_txt"));
    EXPECT_EQ(Text("static_txt1"), "t103220032");
    EXPECT_FALSE(Shown("static2_txt"));
    // Widget numbers run from 1 across both groups, so static4 is icon 3, the first ripe one, and
    // static5 is icon 4 with fruit 12.
    EXPECT_TRUE(Shown("static4_txt"));
    EXPECT_EQ(Text("static_txt4"), "t103220031");
    EXPECT_FALSE(Shown("static5_txt"));
    EXPECT_TRUE(Shown("static_txt5"));
    EXPECT_EQ(Text("static_txt5"), "果100") << "fruit 12 is of group 100";
}

// The colour depends on the count being equal to the maximum, not on reaching it: 5 of 5 is red,
// while 6 of 5 has the same green as 2 of 5.
TEST_F(GodTreeGuild, ThePicksLineTurnsRedOnlyAtTheMaximum)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    const struct {
        int used;
        std::string text;
        engine::Color3B colour;
    } cases[] = {{2, "今日采摘2/5", engine::Color3B(0, 201, 87)},
                 {5, "今日采摘5/5", engine::Color3B(255, 0, 0)},
                 {6, "今日采摘6/5", engine::Color3B(0, 201, 87)}};
    for (const auto& c : cases) {
        loopback::GuildTree t;
        t.picksUsed = c.used;
        ASSERT_NO_FATAL_FAILURE(SendGuild(t));
        Dax::CStaticText* line = dynamic_cast<Dax::CStaticText*>(Page("lefttime_txt"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetText(), c.text);
        const engine::Color3B got = line->GetColor();
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << c.used;
    }
}

TEST_F(GodTreeGuild, WateringEveryDryFruitSendsEachOnlyAfterItsAnimationThenAsksForTheTree)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    // The kit gives each fruit ten times its id as key, so 21 goes out with 210. Fruit 22 is in
    // the dry list but needs no water and must not be counted.
    t.dry = {GuildFruit(21, 3600, true), GuildFruit(22, 3600, false), GuildFruit(23, 3600, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    // The tab asked for the tree once; its request may still be on its way.
    const size_t asked = AtServer(133204, 1).size();
    Frames(2);
    ASSERT_TRUE(Page("tree_pot_d1")->GetIsEnable()) << "a dry fruit enables the water button";
    Tap(Page("tree_pot_d1"));
    Frames(1);
    EXPECT_EQ(Tree()->GetBangHuiWaterCount(), 2);
    // The text rises for 1 s, waits 0.5 s and fades for 0.5 s.
    Seconds(1.8f);
    EXPECT_TRUE(GuildAt().empty()) << "nothing before the animations end";
    Seconds(0.4f);
    Frames(2);
    EXPECT_EQ(GuildAt(2), (GuildRequests{GuildRequest{1, 21, 210}, GuildRequest{1, 23, 230}}));
    EXPECT_EQ(Tree()->GetBangHuiWaterCount(), 0);
    // One request for the tree after two waterings: it follows the last of them, not each one.
    EXPECT_EQ(AtServer(133204, asked + 1).size(), asked + 1) << "the tree again after the last watering";
    // A further second shows that finished animations send nothing more, neither a second watering
    // nor another request for the tree.
    Seconds(1.f);
    EXPECT_EQ(GuildAt().size(), 2u);
    EXPECT_EQ(AtServer(133204).size(), asked + 1);
}

// The fruit's key is looked up when the text ends, not when the button is tapped, so a tree that
// arrives in between decides whether anything is sent.
TEST_F(GodTreeGuild, AWateringWhoseFruitLeftTheDryListSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.dry = {GuildFruit(31, 3600, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    const size_t asked = AtServer(133204, 1).size();
    Frames(1);
    Tap(Page("tree_pot_d1"));
    Frames(1);
    ASSERT_EQ(Tree()->GetBangHuiWaterCount(), 1);
    // While the text rises the fruit moves to the ripe list: the dry icon keeps its name.
    loopback::GuildTree moved;
    moved.ripe = {GuildFruit(31, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(moved));
    Seconds(2.5f);
    Frames(2);
    EXPECT_TRUE(GuildAt().empty()) << "the key is looked up in the dry list only";
    // With nothing sent, the count stays at 1 and the tree is not asked for again; both normally
    // follow from the request going out.
    EXPECT_EQ(Tree()->GetBangHuiWaterCount(), 1);
    EXPECT_EQ(AtServer(133204).size(), asked);
}

TEST_F(GodTreeGuild, APickGoesOutByteForByteWhenItsRiseEnds)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    // The bytes of id and key all differ, so a reversed byte order, swapped halves or an exchange
    // of the two fields would show in the comparison.
    t.ripe = {GuildFruit(0x0102030405060708LL, -5, false)};
    t.ripe[0].key = 0x1112131415161718LL;
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_hand_u1"));
    Frames(1);
    // The pick's rise is shorter than a watering's text: nothing is sent after 0.7 s, but the
    // request is out after 1.2 s.
    Seconds(0.7f);
    EXPECT_TRUE(AtServer(133205).empty());
    Seconds(0.5f);
    Frames(2);
    const std::vector<loopback::ReceivedFrame> got = AtServer(133205, 1);
    ASSERT_EQ(got.size(), 1u);
    Dax::CDataBuff want;
    // The whole request is one byte for the op, 2 for a pick, followed by id and key with eight
    // bytes each, 17 in all.
    want.PushChar(2);
    want.PushUInt64(0x0102030405060708ULL);
    want.PushUInt64(0x1112131415161718ULL);
    EXPECT_EQ(std::string(got[0].payload.begin(), got[0].payload.end()), hudtest::Bytes(want));
    Frames(1);
    EXPECT_FALSE(Tree()->GetBangHuiIcon(3)->isVisible()) << "the picked icon goes";
}

// The remaining allowance limits which list positions are looked at, not how many picks are
// started. With 5 - 3 = 2 only positions 0 and 1 are considered: fruit 31 is ready, fruit 32 is
// not, and the ripe fruit 34 at position 3 is never reached although one pick is still left.
TEST_F(GodTreeGuild, ThePickButtonIsBoundByListPositionNotByPicksStarted)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    m_pickMax = 5;
    loopback::GuildTree t;
    // Allowance 5 - 3 = 2; ripe fruits at positions 0 and 3.
    t.picksUsed = 3;
    t.ripe = {GuildFruit(31, 0, false), GuildFruit(32, 600, false), GuildFruit(33, 600, false),
              GuildFruit(34, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_hand_u1"));
    Frames(1);
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 1);
    Seconds(1.2f);
    Frames(2);
    EXPECT_EQ(GuildAt(1), (GuildRequests{GuildRequest{2, 31, 310}}));
}

TEST_F(GodTreeGuild, UsedUpPicksGiveTheNoticeFromBothPickPaths)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    // Exactly the maximum and one above it: the refusal must hold beyond the limit too, where the
    // picks line is no longer red.
    for (const int used : {5, 6}) {
        SCOPED_TRACE(used);
        // Made anew in each round, so the counts of 1 and then 2 reports start from zero.
        Reports reports;
        loopback::GuildTree t;
        t.picksUsed = used;
        t.ripe = {GuildFruit(41, -1, false)};
        ASSERT_NO_FATAL_FAILURE(SendGuild(t));
        Frames(1);
        Tap(Page("tree_hand_u1"));
        Frames(1);
        ASSERT_EQ(reports.got.size(), 1u);
        EXPECT_EQ(reports.got[0], (std::pair<std::string, int>{"t103220040", 1}));
        Tap(IconOf(41));
        Frames(1);
        ASSERT_TRUE(Tree()->GetBangHuiTreeViewForm()->isVisible());
        // The second path, from the detail view. It gives the same notice as the page's button
        // and, unlike a pick that is accepted, leaves the view open.
        Tap(Page("currency_btn711"));
        Frames(1);
        EXPECT_EQ(reports.got.size(), 2u);
        EXPECT_TRUE(Tree()->GetBangHuiTreeViewForm()->isVisible()) << "the view stays open";
        EXPECT_EQ(Tree()->GetBangHuiPickCount(), 0);
        Seconds(1.5f);
        EXPECT_TRUE(GuildAt().empty());
        // The refresh button closes the view and clears the selection.
        Tap(Page("tree_btn_update_u1"));
        Frames(1);
        EXPECT_FALSE(Tree()->GetBangHuiTreeViewForm()->isVisible());
    }
}

// At exactly 0 s the two buttons disagree: the view's caption already offers the pick, but its
// button starts none and only closes the view, whereas the page's pick button accepts the fruit.
TEST_F(GodTreeGuild, AFruitAtZeroSecondsOffersThePickButItsButtonOnlyClosesTheView)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.ripe = {GuildFruit(42, 0, false)};  // group 100: 7 fruits, yield 50 %
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(IconOf(42));
    Frames(1);
    ASSERT_TRUE(Tree()->GetBangHuiTreeViewForm()->isVisible());
    EXPECT_EQ(Tree()->GetBangHuiFruitID(), 42u);
    EXPECT_EQ(Tree()->GetBangHuiSelIndex(), 3);
    EXPECT_EQ(Text("intro_txt1"), "果100");
    EXPECT_EQ(Text("intro_txt3"), "文42");
    // The number follows the untranslated key directly: t103220021 and then 7, the group's fruits
    // from the packet table. The line after it is t103220022 and then 3, since 3.5 is cut to a
    // whole number.
    EXPECT_EQ(Text("intro_txt4"), "t1032200217");
    EXPECT_EQ(Text("intro_txt5"), "t1032200223") << "7 x 50 / 100, truncated";
    EXPECT_EQ(Text("intro_txt6"), "说明100");
    Dax::CButton* button = dynamic_cast<Dax::CButton*>(Page("currency_btn711"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetText(), "t103220011");
    Tap(button);
    Frames(1);
    EXPECT_FALSE(Tree()->GetBangHuiTreeViewForm()->isVisible());
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 0);
    // The page's pick button does pick it.
    Tap(Page("tree_hand_u1"));
    Frames(1);
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 1);
}

TEST_F(GodTreeGuild, WateringFromTheViewClosesItThenStartsTheText)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    // Both fruits are dry, so a count of 1 after the tap shows that the view waters the selected
    // fruit alone, not every dry one as the page's button does.
    t.dry = {GuildFruit(51, 3600, true), GuildFruit(52, 3600, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(IconOf(52));
    Frames(1);
    EXPECT_EQ(Text("intro_txt4"), "");
    Dax::CButton* button = dynamic_cast<Dax::CButton*>(Page("currency_btn711"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetText(), "t103220038");
    Tap(button);
    Frames(1);
    EXPECT_FALSE(Tree()->GetBangHuiTreeViewForm()->isVisible());
    EXPECT_EQ(Tree()->GetBangHuiWaterCount(), 1);
    // Longer than the 2 s of the text, so its request has been sent by the time the server is
    // asked.
    Seconds(2.2f);
    Frames(2);
    EXPECT_EQ(GuildAt(1), (GuildRequests{GuildRequest{1, 52, 520}}));
}

TEST_F(GodTreeGuild, ASecondPickOnARisingIconIsIgnoredAndNotCounted)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.ripe = {GuildFruit(61, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_hand_u1"));
    Frames(1);
    // Called directly with a different key while icon 3 is still rising. Had the call been
    // accepted, either the count would be 2 or key 999 would reach the server in place of 610.
    Tree()->BangHuiFruitAction(3, 999);
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 1);
    Seconds(1.2f);
    Frames(2);
    EXPECT_EQ(GuildAt(1), (GuildRequests{GuildRequest{2, 61, 610}})) << "the first key stays";
    // Back to 0 after one request, which a second count for the same icon would have prevented.
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 0);
}

TEST_F(GodTreeGuild, AFruitDroppedByARedrawLeavesTheViewButtonWithNothingToDo)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.ripe = {GuildFruit(71, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(IconOf(71));
    Frames(1);
    // An empty tree takes the selected fruit away but does not close the view. Its button then
    // finds no fruit to act on, so the view stays open instead of closing as it does for a fruit
    // at 0 s.
    ASSERT_NO_FATAL_FAILURE(SendGuild(loopback::GuildTree()));
    EXPECT_TRUE(Tree()->GetBangHuiTreeViewForm()->isVisible());
    Tap(Page("currency_btn711"));
    Frames(1);
    EXPECT_TRUE(Tree()->GetBangHuiTreeViewForm()->isVisible()) << "nothing happened";
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 0);
}

TEST_F(GodTreeGuild, ClosingDropsRunningCareWithoutItsRequests)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.dry = {GuildFruit(81, 3600, true)};
    t.ripe = {GuildFruit(82, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_pot_d1"));
    Tap(Page("tree_hand_u1"));
    Frames(1);
    // Half a second in, both animations are still running: the pick needs more than 0.7 s and the
    // watering 2 s.
    Seconds(0.5f);
    Post(498);
    Frames(2);
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 0);
    EXPECT_EQ(Tree()->GetBangHuiWaterCount(), 0);
    // The window is opened again and given 2.5 s, longer than either animation, so one that had
    // survived the closing would have sent its request by now.
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(2.5f);
    EXPECT_TRUE(GuildAt().empty());
}

// Without the maximum there is no allowance to compare with, so both buttons do nothing at all: no
// pick, and no notice like the one for used-up picks. The picks line still has the text it got
// from the layout.
TEST_F(GodTreeGuild, WithoutTheDailyMaximumNeitherPickPathDoesAnything)
{
    m_pickMax = -1;
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    Reports reports;
    loopback::GuildTree t;
    t.ripe = {GuildFruit(91, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    EXPECT_EQ(Text("lefttime_txt"), "layout lefttime_txt") << "the picks line is left as it was";
    Tap(Page("tree_hand_u1"));
    Tap(IconOf(91));
    Frames(1);
    Tap(Page("currency_btn711"));
    Frames(1);
    EXPECT_TRUE(reports.got.empty());
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 0);
}

// Three values move with each tick: the seconds since the last fruit go up without an end in sight
// here, those to the next fruit go down and hold at 1, and the dry fruit's own time goes down to
// 0.
TEST_F(GodTreeGuild, TheLastFruitLineCountsUpAndTheNextDownToOneSecond)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.dry = {GuildFruit(95, 3, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    TakeHandled();
    ServerSends(133105, loopback::LastNextFruitPayload("金果", 10, "银果", 2));
    ASSERT_TRUE(UntilHandled(133105));
    Tap(IconOf(95));
    Frames(1);
    // One step a frame of more than one second.
    Pass(1.05f);
    // After one step the last line has gone from 10 to 11 and the fruit's time from 3 to 2, but
    // the next line still reads the 2 that was sent; it gets to 1 one step later. The digits
    // before each t are the values, in hours, minutes and seconds.
    EXPECT_EQ(Text("nextpick_txt"), "t103220004金果0t1039200270t10392002511t103920026t103220019");
    EXPECT_EQ(Text("next_txt"), "t103220005银果0t1039200270t1039200252t103920026t103220020");
    EXPECT_EQ(Text("intro_txt6"), "0t1039200270t1039200252t103920026t103220018");
    Pass(1.05f);
    EXPECT_EQ(Text("next_txt"), "t103220005银果0t1039200270t1039200251t103920026t103220020");
    Pass(1.05f);
    EXPECT_EQ(Text("nextpick_txt"), "t103220004金果0t1039200270t10392002513t103920026t103220019");
    EXPECT_EQ(Text("next_txt"), "t103220005银果0t1039200270t1039200251t103920026t103220020") << "stays at 1 s";
    EXPECT_EQ(Tree()->GetBangHuiFruitInfo().vecDry[0].nRipeLeftTime, 0) << "counted down to 0, not below";
}

// The server's count of seconds since the last guild fruit may stand at the top of its
// 32 bits: the line shows that count and stays there instead of wrapping.
TEST_F(GodTreeGuild, TheLastFruitLineStopsAtTheLargestCount)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    TakeHandled();
    // One below the largest signed 32-bit value, so the first step reaches the top and the other
    // two must leave it there. An increment past it would overflow, which is undefined for a
    // signed int.
    ServerSends(133105, loopback::LastNextFruitPayload("金果", 2147483646, "", 0));
    ASSERT_TRUE(UntilHandled(133105));
    // 2147483647 s: 24855 days, 3 h, 14 min, 7 s.
    const std::string top = "t103220004金果24855t1061200053t10392002714t1039200257t103920026t103220019";
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Pass(1.05f);
        EXPECT_EQ(Text("nextpick_txt"), top);
        EXPECT_EQ(Tree()->GetBangHuiFruitInfo().stLastNext.nLastTime, 2147483647);
    }
}

TEST_F(GodTreeGuild, TheGuildTabIsDrawnWithItsCaptionsPicksLineAndFruitMarks)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.picksUsed = 1;
    t.dry = {GuildFruit(1, 3600, true)};
    t.ripe = {GuildFruit(2, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(2);
    EXPECT_EQ(Text("lefttime_txt"), "今日采摘1/5");
    // Checks what was really drawn in the last frame, which visibility alone does not show: a
    // visible widget without text or picture draws nothing.
    for (const char* name : {"water_txt", "gather_txt", "lefttime_txt", "tree_pot_d1", "tree_hand_u1", "static_txt1",
                             "static_txt4"})
        EXPECT_FALSE(DrawnIn(Page(name)).empty()) << name;
    EXPECT_FALSE(DrawnIn(Tree()->GetBangHuiIcon(0)).empty());
    EXPECT_FALSE(DrawnIn(Tree()->GetBangHuiIcon(3)).empty());
    EXPECT_TRUE(DrawnIn(Tree()->GetBangHuiIcon(1)).empty()) << "no second dry fruit";
    EXPECT_TRUE(DrawnIn(Tree()->GetNoBangHuiTreeForm()).empty()) << "the page without a guild is hidden";
    EXPECT_TRUE(DrawnIn(Tree()->GetBangHuiTreeViewForm()).empty()) << "the detail view is hidden";
}

TEST_F(GodTreeGuild, AGuildFruitThatLosesItsGroupsIsNeitherDrawnNorCountedInTheView)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    // 133102 means something only once the own tree is known.
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {})));
    loopback::GuildTree t;
    t.dry = {GuildFruit(5, 3600, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(IconOf(5));
    Frames(1);
    ASSERT_EQ(Tree()->GetBangHuiFruitID(), 5u);
    // The same fruit as on the page, now with 3000 s and no group. Without a group there is no
    // name, picture or stage to show for it.
    loopback::TreeFruit bare = GuildFruit(5, 3000, true);
    bare.groups.clear();
    TakeHandled();
    ServerSends(133102, loopback::SingleFruitPayload(bare, 1, 0, 0));
    ASSERT_TRUE(UntilHandled(133102));
    Frames(1);
    EXPECT_EQ(IconOf(5), nullptr) << "the redraw skips it";
    const std::string before = Text("intro_txt6");
    Pass(1.05f);
    EXPECT_EQ(Text("intro_txt6"), before) << "the view's countdown skips it too";
    // The data still counts, from 3000 to 2999, although the view's line is not rewritten: only
    // the display leaves this fruit out.
    EXPECT_EQ(Tree()->GetBangHuiFruitInfo().vecDry[0].nRipeLeftTime, 2999);
}

TEST_F(GodTreeGuild, WateringAnIconAgainReplacesItsTextAndStillAsksForTheTreeAfterwards)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.dry = {GuildFruit(7, 3600, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    // The tab asked for the tree once; its request may still be on its way.
    const size_t asked = AtServer(133204, 1).size();
    Frames(1);
    Tap(Page("tree_pot_d1"));
    Frames(1);
    Seconds(1.f);
    Tap(Page("tree_pot_d1"));
    Frames(1);
    EXPECT_EQ(Tree()->GetBangHuiWaterCount(), 1) << "one text, one request";
    // The new text runs its whole 2 s.
    Seconds(1.5f);
    EXPECT_TRUE(GuildAt().empty());
    Seconds(0.7f);
    Frames(2);
    EXPECT_EQ(GuildAt(1), (GuildRequests{GuildRequest{1, 7, 70}}));
    EXPECT_EQ(AtServer(133204, asked + 1).size(), asked + 1);
}

TEST_F(GodTreeGuild, AWateringTakesOnlyADryFruitsKey)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.dry = {GuildFruit(8, 3600, true)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_pot_d1"));
    Frames(1);
    ASSERT_EQ(Tree()->GetBangHuiWaterCount(), 1);
    Seconds(1.f);
    // Another member watered it meanwhile: the fruit grows on in the ripe list.
    loopback::GuildTree watered;
    // 1800 s left, so this fruit is in the ripe list without being ripe: being in that list is
    // enough to stop the watering, whatever time the fruit has left.
    watered.ripe = {GuildFruit(8, 1800, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(watered));
    Seconds(1.5f);
    Frames(2);
    EXPECT_TRUE(GuildAt().empty()) << "no water request for a fruit that is no longer dry";
}

TEST_F(GodTreeGuild, TheViewsButtonPicksTheSelectedFruitWhileAnotherIsWatered)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.dry = {GuildFruit(1, 3600, true)};
    t.ripe = {GuildFruit(11, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_pot_d1"));
    Frames(1);
    ASSERT_EQ(Tree()->GetBangHuiWaterCount(), 1);
    // Selecting a fruit while another is being watered must neither be undone by the running text
    // nor change which fruit that text belongs to.
    Tap(IconOf(11));
    Frames(2);
    EXPECT_EQ(Tree()->GetBangHuiFruitID(), 11u) << "the running watering leaves the selection";
    Tap(Page("currency_btn711"));
    Frames(1);
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 1);
    Seconds(2.2f);
    Frames(2);
    GuildRequests got = GuildAt(2);
    // The pick starts later but its animation is shorter, so the two requests do not arrive in the
    // order of the taps. Sorting by op puts the watering first and keeps the comparison free of
    // that timing.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (GuildRequests{GuildRequest{1, 1, 10}, GuildRequest{2, 11, 110}}));
}

// The first ripe icon's mark or caption cut from the layouts.
class GodTreeGuildIconCut : public GodTreeGuild, public ::testing::WithParamInterface<const char*> {};

// A pick needs both the mark and the caption of its icon. If either is missing the icon is passed
// over without being counted, and the next ripe fruit, 97 on icon 4, is picked as usual.
TEST_P(GodTreeGuildIconCut, APickWithoutTheIconsMarkOrCaptionStartsNothingAndSendsNothing)
{
    m_cuts.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(OpenGuildTab());
    loopback::GuildTree t;
    t.ripe = {GuildFruit(96, -1, false), GuildFruit(97, -1, false)};
    ASSERT_NO_FATAL_FAILURE(SendGuild(t));
    Frames(1);
    Tap(Page("tree_hand_u1"));
    Frames(1);
    EXPECT_EQ(Tree()->GetBangHuiPickCount(), 1) << "only the second icon rises";
    Seconds(1.2f);
    Frames(2);
    EXPECT_EQ(GuildAt(1), (GuildRequests{GuildRequest{2, 97, 970}}));
}

// Both names belong to icon 3, the first ripe one, as the numbers run from 1 and the three dry
// icons come first.
INSTANTIATE_TEST_SUITE_P(Marks, GodTreeGuildIconCut, ::testing::Values("static4_txt", "static_txt4"));

class GodTreeNoGuild : public GodTreeTest {
protected:
    // The glyphs a widget drew last frame.
    static size_t Glyphs(const engine::Node* node)
    {
        const std::vector<engine::DrawOp> ops = DrawnIn(node);
        // Each glyph of a text is drawn as one "sprite" operation, so counting these tells how
        // much of a line really appeared.
        return static_cast<size_t>(
            std::count_if(ops.begin(), ops.end(), [](const engine::DrawOp& op) { return op.kind == "sprite"; }));
    }
};

TEST_F(GodTreeNoGuild, AHeroWithoutAGuildGetsThePageThatOpensTheGuildWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(Tree()->GetMainForm()->GetChild("factiontree"));
    Frames(1);
    // The tab has been tapped by now, and it is this tap that asks for the tree when the hero has
    // a guild.
    EXPECT_TRUE(AtServer(133204).empty()) << "no guild tree without a guild";
    Dax::CWidgetForm* page = Tree()->GetNoBangHuiTreeForm();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(Tree()->GetBangHuiTreeChildForm()->isVisible());
    Dax::CButton* go = dynamic_cast<Dax::CButton*>(page->GetChild("currency_btn411"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetText(), "t103210008");
    // Empties the record of handled messages, so that the single 10014 counted below can only come
    // from the button.
    TakeHandled();
    Tap(go);
    Frames(1);
    EXPECT_EQ(HandledOf(10014).size(), 1u);
    EXPECT_TRUE(Tree()->IsOpened()) << "the tree window stays";
}

TEST_F(GodTreeNoGuild, ThePageWithoutAGuildIsDrawnWithItsLinesAndItsButton)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(Tree()->GetMainForm()->GetChild("factiontree"));
    Frames(2);
    Dax::CWidgetForm* page = Tree()->GetNoBangHuiTreeForm();
    ASSERT_NE(page, nullptr);
    const struct {
        const char* name;
        const char* text;
    } lines[] = {{"static_txt1", "t103210007"}, {"static_txt2", "t103210009"}, {"static_txt3", "t103210010"}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        Dax::CStaticText* line = dynamic_cast<Dax::CStaticText*>(page->GetChild(l.name));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetText(), l.text);
        // size() counts bytes, which equals the number of glyphs only because these untranslated
        // keys are plain ASCII; a Chinese caption in UTF-8 would take three bytes for a character.
        EXPECT_EQ(Glyphs(line), std::string(l.text).size()) << "the whole line";
    }
    EXPECT_FALSE(DrawnIn(page->GetChild("currency_btn411")).empty()) << "the button to the guild window";
    EXPECT_TRUE(DrawnIn(Tree()->GetBangHuiTreeChildForm()).empty()) << "the guild tree page is hidden";
    EXPECT_TRUE(DrawnIn(Tree()->GetMineTreeForm()).empty()) << "the own page is not shown on the guild tab";
}

class GodTreePageCut : public GodTreeTest, public ::testing::WithParamInterface<const char*> {};

// The three tab pages are built together with the window, so one missing required widget on any of
// them keeps all of it from opening, including pages whose own layout is complete.
TEST_P(GodTreePageCut, APageLayoutWithoutAWidgetKeepsTheWindowShut)
{
    m_cuts.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(497);
    Frames(3);
    ASSERT_NE(Tree(), nullptr);
    EXPECT_FALSE(Tree()->IsOpened());
    EXPECT_EQ(Window("tree"), nullptr);
    // The forms must be null again even if they were made before the missing widget was noticed,
    // because later lookups go through these pointers.
    EXPECT_EQ(Tree()->GetMineTreeForm(), nullptr) << "nothing of the half-built window stays";
    EXPECT_EQ(Tree()->GetBangHuiTreeChildForm(), nullptr);
}

// The own page's captions are checked before its other widgets; either way it is dropped.
INSTANTIATE_TEST_SUITE_P(Pages, GodTreePageCut,
                         ::testing::Values("water_txt", "currency_btn212", "view_form", "lefttime_txt", "currency_btn411",
                                           "flip_area"));

}  // namespace
}  // namespace godtreetest

// The own-tree page's slots and the views of the selected fruit: the ordinary view, the
// silver or gold view with its speed-up cost and reward icons, their tips, and the watering
// of the selected fruit.

#include "GodTreeKit.h"

#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/BagRecords.h"

namespace godtreetest {
namespace {

using Requests = std::vector<std::pair<int, unsigned long long>>;

// The helpers look widgets up by name through Tree()'s current forms on each call and keep no
// pointer, because the forms are null until the window is built and again after it closes. A
// lookup that finds nothing gives null instead of failing the test, so a test that dereferences
// the result directly depends on the window being open and the widget being in the layout.
class GodTreeView : public GodTreeTest {
protected:
    Dax::CWidget* Page(const std::string& name)
    {
        Dax::CWidgetForm* page = Tree()->GetMineTreeForm();
        return page ? page->GetChild(name) : nullptr;
    }
    // Null both when the page has no such widget and when the widget is of another type, since the
    // dynamic_cast covers both cases.
    Dax::CStaticText* PageText(const std::string& name) { return dynamic_cast<Dax::CStaticText*>(Page(name)); }
    Dax::CStaticText* ViewText(const std::string& name)
    {
        Dax::CWidgetForm* view = Tree()->GetGoldSilverFruitForm();
        return view ? dynamic_cast<Dax::CStaticText*>(view->GetChild(name)) : nullptr;
    }
    // The fruit icon of a slot, by the name the page gives it (fruit id, "_", slot).
    Dax::CCheckbox* Icon(long long id, int slot)
    {
        // The name carries the fruit's id, so the lookup also tells which fruit the slot was last
        // drawn for: once slot 1 goes from fruit 101 to 201, "201_1" is the name that finds it,
        // while a slot that was not redrawn still answers to its old id.
        return dynamic_cast<Dax::CCheckbox*>(Page(std::to_string(id) + "_" + std::to_string(slot)));
    }
    // The ASSERTs leave only this helper, not the calling test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The frame after the tap lets the page take the selection before the
    // index is read.
    void Select(long long id, int slot)
    {
        Dax::CCheckbox* icon = Icon(id, slot);
        ASSERT_NE(icon, nullptr) << id << "_" << slot;
        Tap(icon);
        Frames(1);
        ASSERT_EQ(Tree()->GetSelectIndex(), slot);
    }
    // Decodes the 133202 requests as {op, fruit id}: one byte, then eight. The tests pass the
    // number of requests they expect as wait, and leave it at 0 to check that nothing has been
    // sent so far.
    Requests OwnRequests(size_t wait = 0)
    {
        Requests out;
        for (const loopback::ReceivedFrame& f : AtServer(133202, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            const int op = in.ReadUINT8();
            out.push_back({op, in.ReadINT_64()});
        }
        return out;
    }
    void Seconds(float seconds)
    {
        // Time passes in steps of 0.1 s so that animations run through their stages rather than
        // jump. The 0.001 absorbs float error: thirteen additions of 0.1f may land just under 1.3,
        // and without the margin Seconds(1.3f) could take a fourteenth step.
        for (float t = 0.f; t < seconds - 0.001f; t += 0.1f)
            Pass(0.1f);
    }
    static bool SameColour(const engine::Color3B& c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }
};

TEST_F(GodTreeView, EachSlotShowsItsFruitAndAShorterListLeavesTheRestAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Slot 1 ripe and dry, slot 2 dry, the rest growing.
    loopback::OwnTree t = Own({}, {1, 2});
    // Below zero rather than 0, because a fruit at exactly 0 s matches no stage of its group and
    // would leave the slot's old look in place. Being dry as well, this fruit shows which of the
    // two marks wins.
    t.fruits[1].ripeLeft = -1;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    // Fruit ids are 100 + slot, but names and pictures follow the fruit's group: slots 6 and 7
    // hold fruits 106 and 107 and show 10001 and 20001.
    const struct {
        int slot;
        const char* up;
        const char* markPicture;  // "" hidden
        const char* label;
    } cases[] = {
        {0, "tree_100a_up.png", "", "果100"},
        {1, "tree_101c_up.png", "tree_icon_star.png", "t103220031"},  // the star, not the tear
        {2, "tree_102a_up.png", "tree_icon_tear.png", "t103220032"},
        {6, "tree_10001a_up.png", "", "果10001"},
        {7, "tree_20001a_up.png", "", "果20001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Dax::CCheckbox* icon = Icon(100 + c.slot, c.slot);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetStrImage(), c.up);
        // The touched picture differs from the normal one only in its suffix, so it is derived by
        // replacing the three characters "_up": tree_100a_up.png gives tree_100a_over.png.
        EXPECT_EQ(icon->GetTouchImg(), std::string(c.up).replace(std::string(c.up).find("_up"), 3, "_over"));
        // Widget names count from 1 and differ only in where the digit stands: for slot 0 the mark
        // is static1_txt and the caption is static_txt1.
        Dax::CStaticText* mark = PageText("static" + std::to_string(c.slot + 1) + "_txt");
        Dax::CStaticText* label = PageText("static_txt" + std::to_string(c.slot + 1));
        ASSERT_NE(mark, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(mark->isVisible(), std::string(c.markPicture) != "");
        // A hidden mark may still hold any picture, so the picture is compared only while the mark
        // shows.
        if (mark->isVisible()) {
            EXPECT_EQ(mark->GetStrImage(), c.markPicture);
        }
        EXPECT_EQ(label->GetText(), c.label);
    }
    // static_txt2 belongs to slot 1, the ripe fruit, and static_txt3 to slot 2, the dry one: the
    // two captions differ in colour as well as in text.
    EXPECT_TRUE(SameColour(PageText("static_txt2")->GetColor(), 255, 153, 18));
    EXPECT_TRUE(SameColour(PageText("static_txt3")->GetColor(), 250, 235, 215));

    // Five fruits, the first at exactly 0 s (no stage of its group matches): slot 0 and
    // slots 5-7 keep their look.
    loopback::OwnTree five;
    // Ids start at 200 so that a redrawn slot gets a new icon name and can be told from one left
    // alone. Slot 0 gets 0 s, the other four get 1000 s.
    for (int slot = 0; slot < 5; ++slot)
        five.fruits.push_back(loopback::SampleFruit(200 + slot, slot, slot == 0 ? 0 : 1000, false));
    ASSERT_NO_FATAL_FAILURE(SendOwn(five));
    Frames(1);
    // Still found under 100_0: the fruit at 0 s did not rename the icon, and the caption below is
    // the old one too.
    EXPECT_NE(Icon(100, 0), nullptr);
    EXPECT_EQ(PageText("static_txt1")->GetText(), "果100");
    ASSERT_NE(Icon(201, 1), nullptr);
    EXPECT_EQ(Icon(201, 1)->GetStrImage(), "tree_101b_up.png") << "1000 s left: the second stage";
    for (int slot = 5; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_NE(Icon(100 + slot, slot), nullptr);
    }
    EXPECT_EQ(Icon(107, 7)->GetStrImage(), "tree_20001a_up.png");
}

// One fruit is taken through its states by sending the whole tree again, so the rows after the
// first also check that a new tree refreshes the view of a fruit that is already selected.
TEST_F(GodTreeView, SelectingAnOrdinaryFruitFillsItsView)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The order of the rows matters. The ripe row expects the time line hidden only because the
    // row before it, with 6 of 6 speed-ups used, hid it; placed after the cool-down row it would
    // find the line shown. The speed-up button is off during a cool-down or at 6 of 6, and on
    // again for a ripe fruit, where its caption changes.
    const struct {
        const char* what;
        int ripeLeft;
        bool dry;
        int speedUps, coolDown;
        const char* stage;
        bool waterShown;
        const char* caption;
        bool speedEnabled;
        bool timeShown;
    } cases[] = {
        {"growing and dry", 3600, true, 2, 0, "幼苗", true, "t103220012(2/6)", true, true},
        {"in its cool-down", 1000, false, 2, 30, "成长", false, "t103220012(2/6)", false, true},
        {"every speed-up used", 3600, false, 6, 0, "幼苗", false, "t103220012(6/6)", false, false},
        // Ripe: the status line is emptied and keeps the visibility the last fruit left.
        {"ripe", -1, true, 0, 0, "t103220047", false, "t103220011", true, false},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loopback::OwnTree t = Own({}, {});
        t.fruits[3].ripeLeft = c.ripeLeft;
        t.fruits[3].needWater = c.dry ? 1 : 0;
        t.speedUps = c.speedUps;
        t.coolDown = c.coolDown;
        ASSERT_NO_FATAL_FAILURE(SendOwn(t));
        Frames(1);
        // The selection survives a new tree, so the icon is tapped once and the later rows rely on
        // it staying at slot 3.
        if (first) {
            ASSERT_NO_FATAL_FAILURE(Select(103, 3));
            first = false;
        }
        EXPECT_TRUE(Tree()->GetMineViewForm()->isVisible());
        EXPECT_FALSE(Tree()->GetGoldSilverFruitForm()->isVisible());
        EXPECT_EQ(PageText("intro_txt1")->GetText(), "果103");
        EXPECT_EQ(PageText("intro_txt2")->GetText(), c.stage);
        EXPECT_EQ(PageText("intro_txt4")->GetText(), "说明103");
        EXPECT_EQ(Page("currency_btn212")->isVisible(), c.waterShown);
        Dax::CButton* speed = dynamic_cast<Dax::CButton*>(Page("currency_btn213"));
        ASSERT_NE(speed, nullptr);
        EXPECT_EQ(speed->GetText(), c.caption);
        EXPECT_EQ(speed->GetIsEnable(), c.speedEnabled);
        EXPECT_EQ(PageText("intro_txt3")->isVisible(), c.timeShown);
    }
    // The countdown writes the selected fruit's time into its status line once a second.
    loopback::OwnTree t = Own({}, {});
    // One tick brings 3662 s to 3661 s, which is 1 h 1 min 1 s, so each unit of the line has a
    // value other than zero.
    t.fruits[3].ripeLeft = 3662;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Pass(1.05f);
    // The text keys appear untranslated and run into the numbers. It reads as 1 t103920027, 1
    // t103920025, 1 t103920026 and then t103220018: hours, minutes, seconds and the closing words.
    EXPECT_EQ(PageText("intro_txt3")->GetText(), "1t1039200271t1039200251t103920026t103220018");
}

// Two separate conditions switch the button off, the cool-down and the used-up count. The first
// half ends the cool-down with the count still at 6 of 6, the second with 4 of 6, so only the
// second may bring the button back.
TEST_F(GodTreeView, TheCountdownOffersTheSpeedUpAgainWhenTheCoolDownEnds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    t.speedUps = 6;
    t.coolDown = 1;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(102, 2));
    Dax::CButton* speed = dynamic_cast<Dax::CButton*>(Page("currency_btn213"));
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(speed->GetIsEnable());
    // The cool-down ends with the next tick: 6 of 6 used, so the button stays off.
    Pass(1.05f);
    EXPECT_EQ(speed->GetText(), "t103220012(6/6)");
    EXPECT_FALSE(speed->GetIsEnable());
    EXPECT_FALSE(PageText("intro_txt3")->isVisible());
    // With speed-ups left it comes back.
    t.speedUps = 4;
    t.coolDown = 1;
    // The tree has to be sent again because the client counted its own copy of the cool-down to 0;
    // this message starts it at 1 once more, now with two speed-ups left.
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    EXPECT_FALSE(speed->GetIsEnable()) << "still cooling down";
    Pass(1.05f);
    EXPECT_TRUE(speed->GetIsEnable());
    EXPECT_EQ(speed->GetText(), "t103220012(4/6)");
}

// The cost is the price times the remaining seconds over 3600, rounded up to a whole number. Exact
// results must stay as they are: 720 x 50 / 3600 is 10, not 11.
TEST_F(GodTreeView, TheSilverAndGoldFruitsShowTheirViewWithTheCostRoundedUp)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The silver fruit's group list names an ordinary group: its view is still the silver one.
    loopback::OwnTree t = Own({}, {});
    t.fruits[6].groups = {101};
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    // The gold fruit is selected from the start.
    EXPECT_EQ(Tree()->GetSelectIndex(), 7);
    EXPECT_FALSE(Tree()->GetMineViewForm()->isVisible());
    EXPECT_TRUE(Tree()->GetGoldSilverFruitForm()->isVisible());
    EXPECT_EQ(ViewText("name_txt")->GetText(), "果20001");
    EXPECT_EQ(ViewText("currency_btn711")->GetText(), "t103220013");
    // The kind follows the selected fruit: 2 while the gold one is selected, 1 once the silver one
    // is.
    EXPECT_EQ(Tree()->GetRipenKind(), 2);
    ASSERT_NO_FATAL_FAILURE(Select(106, 6));
    EXPECT_EQ(Tree()->GetRipenKind(), 1);
    EXPECT_EQ(ViewText("name_txt")->GetText(), "果10001");
    EXPECT_EQ(ViewText("nexttime_txt")->GetText(), "幼苗");

    // Silver: price 50 over 3600 s; gold: price 25.
    const struct {
        int slot, remaining, cost;
        bool costShown;
    } cases[] = {
        {6, 100, 2, true},    // 1.39 rounded up
        {6, 3600, 50, true},  // the whole price
        {6, 720, 10, true},   // exactly 10: not raised
        {7, 1800, 13, true},  // 12.5 rounded up
        {7, -1, 13, false},   // ripe: no cost line, the cost kept
    };
    // The last row depends on the one before it: a ripe fruit does not recompute the cost, so the
    // 13 worked out at 1800 s is still there while its line is hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " with " << c.remaining << " s");
        loopback::OwnTree each = Own({}, {});
        each.fruits[static_cast<size_t>(c.slot)].ripeLeft = c.remaining;
        ASSERT_NO_FATAL_FAILURE(SendOwn(each));
        Frames(1);
        // Sending a tree does not move the selection, so the silver rows go on with slot 6 from
        // above and a tap is needed only when the table moves on to slot 7.
        if (Tree()->GetSelectIndex() != c.slot) {
            ASSERT_NO_FATAL_FAILURE(Select(100 + c.slot, c.slot));
        }
        EXPECT_EQ(Tree()->GetSpeedUpCost(), c.cost);
        Dax::CStaticText* cost = ViewText("static_txt11");
        EXPECT_EQ(cost->isVisible(), c.costShown);
        if (c.costShown) {
            EXPECT_EQ(cost->GetText(), "t103220014" + std::to_string(c.cost) + "t103220015");
        }
        EXPECT_EQ(ViewText("currency_btn711")->GetText(), c.remaining < 1 ? "t103220011" : "t103220013");
    }
}

// The values sit on either side of a whole number: 1441 s costs 11 and 1440 s costs 10, so a
// single tick is enough to show that the cost is worked out again and not just left from the
// message.
TEST_F(GodTreeView, TheCountdownRecomputesTheGoldFruitsCostEverySecond)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    t.fruits[7].ripeLeft = 1441;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    EXPECT_EQ(Tree()->GetSpeedUpCost(), 11) << "1441 / 3600 x 25 = 10.007";
    Pass(1.05f);
    EXPECT_EQ(Tree()->GetManFruitInfo().vecFruit[7].nRipeLeftTime, 1440);
    EXPECT_EQ(Tree()->GetSpeedUpCost(), 10) << "1440 / 3600 x 25 = 10 exactly";
    // 1440 s is 0 h 24 min 0 s; the numbers stand before their untranslated unit keys, and zero
    // units are written too.
    EXPECT_EQ(ViewText("status_txt")->GetText(), "0t10392002724t1039200250t103920026t103220018");
}

TEST_F(GodTreeView, WateringTheSelectedFruitWaitsForItsAnimation)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Two dry fruits, so that watering the selected one can be told apart from watering them all.
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {2, 4})));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(104, 4));
    Tap(Page("currency_btn212"));
    Frames(1);
    // Waterings are numbered from 8 on by slot, so slot 4 is entry 12 and slot 2 is entry 10.
    EXPECT_TRUE(Tree()->IsPending(8 + 4));
    EXPECT_FALSE(Tree()->IsPending(8 + 2)) << "only the selected fruit";
    EXPECT_EQ(Tree()->GetLastFruitID(), 104u);
    // The request is bracketed in time: none after 1.3 s, one after 1.7 s. It is sent when the
    // animation ends, not at the tap.
    Seconds(1.3f);
    EXPECT_TRUE(OwnRequests().empty());
    Seconds(0.4f);
    Frames(2);
    EXPECT_EQ(OwnRequests(1), (Requests{{1, 104}}));
}

TEST_F(GodTreeView, TheRewardIconsShowTheFruitsRewardsAndTheirTips)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    loopback::TreeReward plain;
    plain.itemId = 2101;
    plain.count = 3;
    loopback::TreeReward more = plain;
    more.itemId = 2102;
    more.count = 7;
    loopback::TreeReward sword;
    sword.itemId = 2111;
    sword.strengthLevel = 4;
    // Level and attributes make this reward a piece of equipment with data of its own, in contrast
    // to the two plain ones, which carry an id and a count.
    sword.attributes = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}};
    t.fruits[7].rewards = {plain, more, sword};
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    const struct {
        int place, templateId, count;
    } shown[] = {{0, 2101, 3}, {1, 2102, 7}, {2, 2111, 1}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.place);
        Dax::CItemIconBox* box = Tree()->GetRewardBox(s.place);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetBindingItem(), nullptr);
        EXPECT_EQ(box->GetBindingItem()->GetTempleteId(), static_cast<unsigned>(s.templateId));
        // The name is the fruit's id and the reward's place. A click finds its reward through this
        // name, which is why the malformed names further down show no tip.
        EXPECT_EQ(box->GetName(), "107_" + std::to_string(s.place));
        ASSERT_NE(Tree()->GetRewardMark(s.place), nullptr);
        EXPECT_FALSE(Tree()->GetRewardMark(s.place)->isVisible());
    }
    EXPECT_EQ(Tree()->GetRewardBox(3)->GetBindingItem(), nullptr);
    EXPECT_EQ(Tree()->GetRewardBox(0)->GetBindingItem()->GetItemCurrentNum(), 3);

    // A tap opens the reward's tip (origin 5): the item tip, or the equipment tip.
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    Tap(Tree()->GetRewardBox(1));
    Pass(0.4f);
    EXPECT_TRUE(tips->GetItemTips().IsOpen());
    EXPECT_EQ(tips->GetItemTips().GetTemplateId(), 2102);
    EXPECT_EQ(tips->GetItemTips().GetFrom(), 5);
    // Closed before the next tap, since the check that the item tip is not open would otherwise
    // see the one from this tap.
    tips->CloseAllTips();
    // Equipment goes to the equipment tip (whose own tables this kit does not write).
    Tap(Tree()->GetRewardBox(2));
    Pass(0.4f);
    EXPECT_FALSE(tips->GetItemTips().IsOpen());
    EXPECT_EQ(tips->GetEquipTips().GetTemplateId(), 2111);
    EXPECT_EQ(tips->GetEquipTips().GetFrom(), 5);
    tips->CloseAllTips();
    // A name whose index the fruit has no reward for, or another fruit's id, shows nothing.
    for (const char* name : {"107_3", "107_99", "999_0", "107_", "107"}) {
        SCOPED_TRACE(name);
        Tree()->GetRewardBox(4)->SetName(name);
        Tree()->IconClick(Tree()->GetRewardBox(4));
        EXPECT_FALSE(tips->GetItemTips().IsOpen());
        EXPECT_FALSE(tips->GetEquipTips().IsOpen());
    }

    // One reward now: the first icon shows it, the second and third keep theirs.
    t.fruits[7].rewards = {sword};
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    // The sword moves from place 2 to place 0 and is then shown twice, because a shorter list
    // rewrites only the places it has rewards for.
    EXPECT_EQ(Tree()->GetRewardBox(0)->GetBindingItem()->GetTempleteId(), 2111u);
    EXPECT_EQ(Tree()->GetRewardBox(1)->GetBindingItem()->GetTempleteId(), 2102u);
    EXPECT_EQ(Tree()->GetRewardBox(2)->GetBindingItem()->GetTempleteId(), 2111u);
}

// Copper (-1) and gold (-2) are item templates like any other: their rewards show and tip.
TEST_F(GodTreeView, CurrencyRewardsShowAndTipAsTheirTemplates)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    loopback::TreeReward copper;
    copper.itemId = -1;
    copper.count = 500;
    loopback::TreeReward gold = copper;
    gold.itemId = -2;
    gold.count = 20;
    t.fruits[7].rewards = {copper, gold};
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    const struct {
        int place, templateId, count;
    } shown[] = {{0, -1, 500}, {1, -2, 20}};
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    for (const auto& s : shown) {
        SCOPED_TRACE(s.templateId);
        Dax::CItemIconBox* box = Tree()->GetRewardBox(s.place);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetBindingItem(), nullptr);
        // Template ids are unsigned, so copper's -1 comes back as 4294967295; the cast to int
        // makes it comparable with the signed id in the table.
        EXPECT_EQ(static_cast<int>(box->GetBindingItem()->GetTempleteId()), s.templateId);
        EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), s.count);
        Tap(box);
        Pass(0.4f);
        EXPECT_TRUE(tips->GetItemTips().IsOpen());
        EXPECT_EQ(tips->GetItemTips().GetTemplateId(), s.templateId);
        EXPECT_EQ(tips->GetItemTips().GetFrom(), 5);
        tips->CloseAllTips();
    }
}

// The ordinary view keeps its time line even when another of its lines is missing: the
// countdown still writes the selected fruit's time into it.
TEST_F(GodTreeView, AViewShortOfItsNameLineStillCountsTheTimeDown)
{
    // Named before the world is entered, so that the window is built from a layout without this
    // widget.
    m_cuts.without = {"intro_txt1"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    t.fruits[3].ripeLeft = 3662;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(103, 3));
    EXPECT_TRUE(Tree()->GetMineViewForm()->isVisible());
    Pass(1.05f);
    ASSERT_NE(PageText("intro_txt3"), nullptr);
    EXPECT_EQ(PageText("intro_txt3")->GetText(), "1t1039200271t1039200251t103920026t103220018");
}

// Unlike the name line in the test above, the cost line is required: without it the whole window
// is given up, and neither the forms nor the window itself may remain.
TEST_F(GodTreeView, AViewShortOfALabelLeavesTheWindowUnbuilt)
{
    m_cuts.without = {"static_txt11"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The opening message is posted directly instead of through Open(), because here the window is
    // expected to stay shut.
    Post(497);
    Frames(3);
    EXPECT_FALSE(Tree()->IsOpened());
    EXPECT_EQ(Window("tree"), nullptr);
    EXPECT_EQ(Tree()->GetGoldSilverFruitForm(), nullptr);
    EXPECT_EQ(Tree()->GetMineTreeForm(), nullptr);
}

TEST_F(GodTreeView, AMissingRewardPlaceIsSkipped)
{
    // "icon10" of the page's fruit icons does not exist; the view's tenth place is cut.
    m_cuts.without = {"icon10"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Places count from 0 and widget names from 1, so "icon10" is place 9. Place 8 shows that the
    // gap costs only its own box and mark, not the ones before it.
    EXPECT_NE(Tree()->GetRewardBox(8), nullptr);
    EXPECT_EQ(Tree()->GetRewardBox(9), nullptr);
    EXPECT_EQ(Tree()->GetRewardMark(9), nullptr);
}

TEST_F(GodTreeView, ThePageCarriesItsFourEffects)
{
    m_effects = true;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* page = Tree()->GetMineTreeForm();
    // These effects are children of the page, not of the buttons, so their position is the
    // button's own position plus half its size; the order of 100 puts them above the page's other
    // children with a lower one.
    const struct {
        const char* what;
        engine::Node* effect;
        Dax::CWidget* over;  // centred over this button, in the page
        float scale;
    } buttons[] = {
        {"silver button", Tree()->GetSilverBtnEffect(), Page("tree_btn_silver_u1"), kButtonEffectScale},
        {"gold button", Tree()->GetGoldBtnEffect(), Page("tree_btn_gold_u1"), 1.f},  // not scaled
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        ASSERT_NE(b.effect, nullptr);
        ASSERT_NE(b.over, nullptr);
        EXPECT_EQ(b.effect->getParent(), page);
        EXPECT_EQ(b.effect->getZOrder(), 100);
        EXPECT_FLOAT_EQ(b.effect->getScale(), b.scale);
        EXPECT_FLOAT_EQ(b.effect->getPositionX(), b.over->getPositionX() + b.over->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(b.effect->getPositionY(), b.over->getPositionY() + b.over->getContentSize().height / 2);
    }
    // Icons are numbered from 1, so 7 and 8 are slots 6 and 7. These effects are children of the
    // icon itself, hence a position of half the icon's width with no offset added.
    const struct {
        const char* what;
        engine::Node* effect;
        int icon;
    } fruits[] = {{"silver fruit", Tree()->GetSilverFruitEffect(), 7}, {"gold fruit", Tree()->GetGoldFruitEffect(), 8}};
    for (const auto& f : fruits) {
        SCOPED_TRACE(f.what);
        ASSERT_NE(f.effect, nullptr);
        Dax::CWidget* icon = Page("icon" + std::to_string(f.icon));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(f.effect->getParent(), icon);
        EXPECT_EQ(f.effect->getZOrder(), -1) << "behind the fruit";
        EXPECT_FLOAT_EQ(f.effect->getPositionX(), icon->getContentSize().width / 2);
    }
    // Closing lets them go with the page.
    Post(498);
    Frames(2);
    // The getters must give null after closing: the effect nodes belonged to the page, and a
    // pointer kept past it would dangle.
    EXPECT_EQ(Tree()->GetSilverBtnEffect(), nullptr);
    EXPECT_EQ(Tree()->GetGoldFruitEffect(), nullptr);
}

}  // namespace
}  // namespace godtreetest

// The own-tree page in the running client: its buttons, and the waterings and picks that
// go to the loopback server only when their animations have ended.

#include "GodTreeKit.h"

#include <algorithm>

#include "SDK/core/CDataParse.h"
#include "SDK/gui/CStaticText.h"
#include "Engine/Label.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/Utility.h"
#include "ShowObject/OneAnimationShow.h"
#include "fixtures/TableLayouts.h"

namespace godtreetest {
namespace {

// Taps and direct calls start the actions, and their results are read from the loopback server and
// the tree's state. Fruit ids in these trees are 100 plus the slot, and a fruit's widget is named
// id_slot, as in "103_3". The waiting entries are 0 to 7 for picks and 8 to 15 for waterings, so
// the watering of slot 4 is entry 8 + 4 = 12.
class GodTreeMine : public GodTreeTest {
protected:
    Dax::CWidget* PageChild(const char* name)
    {
        Dax::CWidgetForm* page = Tree()->GetMineTreeForm();
        return page ? page->GetChild(name) : nullptr;
    }
    // The 133202 requests the server got since the hero entered, as {op, fruit id}.
    std::vector<std::pair<int, unsigned long long>> OwnRequests(size_t wait = 0)
    {
        std::vector<std::pair<int, unsigned long long>> out;
        for (const loopback::ReceivedFrame& f : AtServer(133202, wait)) {
            // Read in the order the request is packed: one byte of op, then eight of id.
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            const int op = in.ReadUINT8();
            out.push_back({op, in.ReadINT_64()});
        }
        return out;
    }
    // Frames of 0.1 s.
    void Seconds(float seconds)
    {
        // The 0.001 absorbs the rounding of the added steps: 0.5 gives five frames, and not a
        // sixth when t comes out just under 0.5. Small frames matter here, as one long frame would
        // not show the moment between two steps of an animation.
        for (float t = 0.f; t < seconds - 0.001f; t += 0.1f)
            Pass(0.1f);
    }
    void SetVip(int buffId)
    {
        Dax::SBuffInfo buff;
        buff.nBuffId = buffId;
        Hero()->AddBuff(buff);
    }
};

using Requests = std::vector<std::pair<int, unsigned long long>>;

// The whole run is 1 + 0.2 + 0.3 = 1.5 s, so the checks stand at 1.3 s, with nothing sent, and at
// 1.7 s, with one request of op 1 for each of the fruits 101 and 104. An entry is pending from the
// tap until its request has gone out.
TEST_F(GodTreeMine, WaterGoesOutForEachDryFruitOnlyWhenItsAnimationHasEnded)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {1, 4})));
    Frames(1);
    Dax::CWidget* water = PageChild("tree_pot_d1");
    ASSERT_NE(water, nullptr);
    Tap(water);
    Frames(1);
    EXPECT_TRUE(Tree()->IsPending(8 + 1));
    EXPECT_TRUE(Tree()->IsPending(8 + 4));
    EXPECT_FALSE(Tree()->IsPending(8 + 0));
    // The text rises for 1 s, waits 0.2 s and fades for 0.3 s.
    Seconds(1.3f);
    EXPECT_TRUE(OwnRequests().empty()) << "nothing before the animations end";
    Seconds(0.4f);
    Frames(2);
    EXPECT_EQ(OwnRequests(2), (Requests{{1, 101}, {1, 104}}));
    EXPECT_FALSE(Tree()->IsPending(8 + 1));
    // Nothing more afterwards.
    Seconds(2.f);
    EXPECT_EQ(OwnRequests().size(), 2u);
}

// The close comes 0.5 s into the 1.5 s of the waterings. Reopening and letting 2 s pass shows that
// the entries were dropped and not just held back while the window was closed.
TEST_F(GodTreeMine, ClosingDropsTheWaterAndPicksStillWaiting)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {0, 2})));
    Tap(PageChild("tree_pot_d1"));
    Frames(1);
    Seconds(0.5f);
    Post(498);
    Frames(2);
    EXPECT_FALSE(Tree()->IsPending(8));
    EXPECT_FALSE(Tree()->IsPending(10));
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(2.f);
    EXPECT_TRUE(OwnRequests().empty());
}

// The server's list can be longer than the page's eight slots. Were the ninth fruit given index 8,
// its watering would be entry 8 + 8 = 16, one past the last, and its pick would fall on entry 8,
// the watering of slot 0.
TEST_F(GodTreeMine, FruitsPastTheEighthHaveNoSlot)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree nine = Own({}, {0, 1, 2, 3, 4, 5, 6, 7});
    nine.fruits.push_back(loopback::SampleFruit(999, 5, 3600, true));
    ASSERT_NO_FATAL_FAILURE(SendOwn(nine));
    EXPECT_EQ(Tree()->GetManFruitInfo().vecFruit.size(), 9u) << "the ninth stays listed";
    Tap(PageChild("tree_pot_d1"));
    Frames(1);
    Seconds(1.7f);
    Frames(2);
    const Requests got = OwnRequests(8);
    ASSERT_EQ(got.size(), 8u);
    for (const auto& r : got)
        EXPECT_NE(r.second, 999u);
}

// Care starts with the refresh and not with the opening or the tree's arrival: slots 0, 2 and 5
// are picked (op 3), slot 3 is watered (op 1), and slot 7, the gold fruit, is left to the hero
// though it is ripe.
TEST_F(GodTreeMine, TheHighestVipTypeHasItsTreeCaredForAtTheRefresh)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    SetVip(1403);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Three ripe ordinary fruits, a ripe gold fruit, one dry fruit.
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0, 2, 5, 7}, {3})));
    const size_t asked = AtServer(133201, 1).size();
    // The first refresh, 20 s after opening, starts the care.
    Pass(20.f);
    EXPECT_EQ(AtServer(133201, asked + 1).size(), asked + 1);
    Frames(1);
    EXPECT_TRUE(Tree()->IsPending(0));
    EXPECT_TRUE(Tree()->IsPending(8 + 3));
    EXPECT_FALSE(Tree()->IsPending(7)) << "the gold fruit is never picked on its own";
    Seconds(1.2f);
    EXPECT_TRUE(OwnRequests().empty()) << "the picks wait for the rise";
    Seconds(0.5f);
    Frames(3);
    Requests got = OwnRequests(4);
    // Picks and waterings end at about the same time, so the order in which they arrive is not
    // fixed here; sorting by op and id makes the comparison independent of it.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Requests{{1, 103}, {3, 100}, {3, 102}, {3, 105}}));
    // One more own tree after the last pick: three picks, one 133201.
    EXPECT_EQ(AtServer(133201, asked + 2).size(), asked + 2);
    Seconds(1.f);
    EXPECT_EQ(AtServer(133201).size(), asked + 2);
}

TEST_F(GodTreeMine, AVipTypeTwoHeroGetsNoCare)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    SetVip(1402);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0, 2}, {3})));
    // The same refresh that starts the care for type 3, then 2 s, more than the 1.5 s after which
    // a watering or a pick would have gone out.
    Pass(20.f);
    Seconds(2.f);
    EXPECT_TRUE(OwnRequests().empty());
    EXPECT_FALSE(Tree()->IsPending(0));
    EXPECT_FALSE(Tree()->IsPending(8 + 3));
}

TEST_F(GodTreeMine, ThePageButtons)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // A ripe fruit: the pick button takes taps.
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({1}, {})));
    Frames(1);
    // Silver comes before gold so that the ripen kind really changes twice, from 2 to 1 and back
    // to 2; the other buttons must leave it alone.
    const struct {
        const char* button;
        unsigned int posted;  // 0: none
        int ripenKind;        // after the tap
    } cases[] = {
        // The gold fruit's view stands from the start: its ripen kind is 2.
        {"tree_btn_vip_u1", 502, 2},  {"tree_btn_silver_u1", 504, 1}, {"tree_btn_gold_u1", 504, 2},
        {"currency_btn211", 506, 2},  {"tree_hand_d1", 10139, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TakeHandled();
        Tap(PageChild(c.button));
        Frames(2);
        // Exactly one of the watched messages may come, so a button that posts another one's
        // message as well fails here too.
        EXPECT_EQ(TakeHandledOf({502, 504, 506, 10139}), std::vector<unsigned int>{c.posted});
        EXPECT_EQ(Tree()->GetRipenKind(), c.ripenKind);
        // The privilege dialog stands over the buttons: it goes before the next tap.
        if (c.posted == 502) {
            EXPECT_NE(Tree()->GetVipForm(), nullptr);
            Post(503);
            Frames(2);
        }
        // So does the intro.
        if (c.posted == 506) {
            EXPECT_NE(Tree()->GetIntroForm(), nullptr);
            Post(507);
            Frames(2);
        }
    }
    const size_t asked = AtServer(133201).size();
    Tap(PageChild("tree_btn_update_u1"));
    Frames(1);
    EXPECT_EQ(AtServer(133201, asked + 1).size(), asked + 1);
}

// A handler called without its widget does nothing: no post, no request, no change.
TEST_F(GodTreeMine, EveryPageHandlerIgnoresAMissingWidget)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // A ripe and a dry fruit are there so that the pick and water handlers would have something to
    // do if they went on without a widget.
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({1}, {2})));
    Frames(1);
    const int kind = Tree()->GetRipenKind();
    const struct {
        const char* what;
        void (Dax::CGodTree::*handler)(Dax::CWidget*);
    } cases[] = {
        {"VipBtnClick", &Dax::CGodTree::VipBtnClick},
        {"SilverFruitBtnClick", &Dax::CGodTree::SilverFruitBtnClick},
        {"GoldFruitBtnClick", &Dax::CGodTree::GoldFruitBtnClick},
        {"LookOverBtnClick", &Dax::CGodTree::LookOverBtnClick},
        {"WaterBtnClick", &Dax::CGodTree::WaterBtnClick},
        {"PickBtnClick", &Dax::CGodTree::PickBtnClick},
        {"RefurbishClick", &Dax::CGodTree::RefurbishClick},
        {"CloseBtnClicked", &Dax::CGodTree::CloseBtnClicked},
        {"SingleWaterBtnClick", &Dax::CGodTree::SingleWaterBtnClick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t asked = AtServer(133201).size();
        TakeHandled();
        (Tree()->*c.handler)(nullptr);
        Frames(2);
        EXPECT_TRUE(TakeHandledOf({498, 502, 504, 506, 10139}).empty());
        EXPECT_TRUE(Tree()->IsOpened());
        EXPECT_EQ(AtServer(133201).size(), asked);
        EXPECT_EQ(Tree()->GetRipenKind(), kind);
        for (int entry = 0; entry < 16; ++entry)
            EXPECT_FALSE(Tree()->IsPending(entry)) << entry;
    }
}

TEST_F(GodTreeMine, APageShortOfAWidgetLeavesTheWindowUnbuilt)
{
    // One widget missing from the page is enough to refuse the page, and with it the window. The
    // null form below shows that no page built in part stays behind.
    m_cuts.without = {"icon8"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(497);
    Frames(3);
    EXPECT_FALSE(Tree()->IsOpened());
    EXPECT_EQ(Window("tree"), nullptr);
    EXPECT_EQ(Tree()->GetMineTreeForm(), nullptr);
}

TEST_F(GodTreeMine, TheWaterAndPickButtonsFollowTheFruits)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Water needs at least one dry fruit, pick at least one ripe one, the gold fruit included.
    // Slot 0 in the last case is ripe and dry at once and is sent in both lists.
    const struct {
        const char* what;
        std::vector<int> ripe, dry;
        bool water, pick;
    } cases[] = {
        {"nothing to do", {}, {}, false, false},
        {"a dry fruit", {}, {3}, true, false},
        {"a ripe gold fruit", {7}, {}, false, true},
        {"both", {0}, {0, 5}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(SendOwn(Own(c.ripe, c.dry)));
        Frames(1);
        EXPECT_EQ(PageChild("tree_pot_d1")->GetIsEnable(), c.water);
        EXPECT_EQ(PageChild("tree_hand_d1")->GetIsEnable(), c.pick);
    }
}

// The hint effect over the water and pick buttons: only below the level of global constant
// 1001, and the water hint comes first.
class GodTreeHints : public GodTreeMine {
protected:
    void WriteAssets() override
    {
        // The flag is set before the base writes its assets, and the global table goes out after
        // them, so that nothing the base writes can replace this row.
        m_effects = true;
        GodTreeMine::WriteAssets();
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({1001, m_hintLevel, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
    }
    // Level 10 is below the 20 this fixture writes, so hints show; the derived fixture lowers the
    // constant to 10 instead of raising the hero.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 10; }
    // The hint animations a button carries.
    size_t Hints(const char* button)
    {
        // An animation counts if it is a COneAnimationShow at z-order 100, so other children of
        // the button stay out. A missing button counts as 0, the same as a button without a hint.
        size_t n = 0;
        if (Dax::CWidget* b = PageChild(button))
            for (engine::Node* child : b->getChildren())
                n += dynamic_cast<COneAnimationShow*>(child) && child->getZOrder() == 100 ? 1 : 0;
        return n;
    }
    int m_hintLevel = 20;
};

TEST_F(GodTreeHints, TheWaterHintComesFirstAndThePickHintFollowsTheRipeFruits)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // In no case do both buttons have a hint: the dry fruit wins over the ripe one, the hint moves
    // to the pick button once nothing is dry, and the last case shows that it is taken away again.
    const struct {
        const char* what;
        std::vector<int> ripe, dry;
        size_t water, pick;
    } cases[] = {
        {"a dry fruit", {}, {3}, 1, 0},
        {"dry and ripe fruits", {0}, {3}, 1, 0},
        {"ripe fruits only", {0}, {}, 0, 1},
        {"nothing to do", {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(SendOwn(Own(c.ripe, c.dry)));
        Frames(1);
        EXPECT_EQ(Hints("tree_pot_d1"), c.water);
        EXPECT_EQ(Hints("tree_hand_d1"), c.pick);
    }
}

class GodTreeNoHints : public GodTreeHints {
protected:
    void SetUp() override
    {
        // The level goes into the table that WriteAssets writes, so it has to be set before the
        // base SetUp runs.
        m_hintLevel = 10;
        GodTreeHints::SetUp();
    }
};

TEST_F(GodTreeNoHints, AHeroAtTheLevelOfTheConstantSeesNone)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // 10 is not below 10: the comparison leaves out the level of the constant itself.
    EXPECT_FALSE(Tree()->GetShowHint());
    for (const std::vector<int>& ripe : {std::vector<int>{}, std::vector<int>{0}}) {
        // The first tree has a dry fruit, which would bring the water hint, the second a ripe one,
        // which would bring the pick hint.
        ASSERT_NO_FATAL_FAILURE(SendOwn(Own(ripe, ripe.empty() ? std::vector<int>{3} : std::vector<int>{})));
        Frames(1);
        EXPECT_EQ(Hints("tree_pot_d1") + Hints("tree_hand_d1"), 0u);
    }
}

// A tick takes one off the running counters once more than a second has gathered: 0.9 s gives
// none, 0.9 + 0.15 = 1.05 s gives one. The 0.05 s over is thrown away, so 1.0 s more still gives
// none and the next 0.05 s brings the second tick.
TEST_F(GodTreeMine, TheCountdownTicksOnceASecondOnTheOwnTab)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {});
    t.nextPick = 2;
    t.coolDown = 1;
    t.fruits[7].ripeLeft = 1;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    Dax::CStaticText* nextPick = dynamic_cast<Dax::CStaticText*>(PageChild("nextpick_txt"));
    Dax::CStaticText* next = dynamic_cast<Dax::CStaticText*>(PageChild("next_txt"));
    ASSERT_NE(nextPick, nullptr);
    ASSERT_NE(next, nullptr);
    // Under a second no tick (the frames since the tree came count too).
    Pass(0.9f);
    EXPECT_EQ(Tree()->GetManFruitInfo().nNextPickTime, 2);
    Pass(0.15f);
    EXPECT_EQ(Tree()->GetManFruitInfo().nNextPickTime, 1);
    EXPECT_TRUE(nextPick->isVisible());
    // One second left, written as GetTimeString does in mode 0: the front text, then 0, 0 and 1,
    // each with its label.
    EXPECT_EQ(nextPick->GetText(), "t1032200160t1039200270t1039200251t103920026");
    EXPECT_FALSE(next->isVisible()) << "the cool-down is over";
    EXPECT_EQ(Tree()->GetManFruitInfo().vecFruit[7].nRipeLeftTime, 0);
    EXPECT_EQ(Tree()->GetManFruitInfo().vecFruit[0].nRipeLeftTime, 3599);
    // The part above the second was dropped: a whole second is not yet the next tick.
    Pass(1.0f);
    EXPECT_EQ(Tree()->GetManFruitInfo().nNextPickTime, 1);
    Pass(0.05f);
    EXPECT_EQ(Tree()->GetManFruitInfo().nNextPickTime, 0);
    EXPECT_FALSE(nextPick->isVisible());
    EXPECT_EQ(Tree()->GetManFruitInfo().vecFruit[7].nRipeLeftTime, 0) << "a ripe fruit stays at 0";
}

// The server's counters go below zero a second at a time, but the lowest 32-bit value has
// nothing below it: the tick holds it there and both lines stay hidden.
TEST_F(GodTreeMine, TheCountdownHoldsTheLowestCountersTheServerCanSend)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The frames of 0.5 and 0.6 s add up to one tick. INT32_MIN + 1 still goes down to INT32_MIN
    // and 0 goes to -1, but INT32_MIN stays: taking one off it would overflow a signed 32-bit
    // integer, which is undefined in C++.
    const struct {
        int32_t nextPick;
        int32_t coolDown;
        int32_t nextAfter;
        int32_t coolAfter;
    } cases[] = {
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {INT32_MIN + 1, 0, INT32_MIN, -1},
        {0, INT32_MIN, -1, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nextPick) + " " + std::to_string(c.coolDown));
        loopback::OwnTree t = Own({}, {});
        t.nextPick = c.nextPick;
        t.coolDown = c.coolDown;
        ASSERT_NO_FATAL_FAILURE(SendOwn(t));
        Pass(0.5f);
        Pass(0.6f);
        EXPECT_EQ(Tree()->GetManFruitInfo().nNextPickTime, c.nextAfter);
        EXPECT_EQ(Tree()->GetManFruitInfo().nSpeedUpCoolDown, c.coolAfter);
        ASSERT_NE(PageChild("nextpick_txt"), nullptr);
        ASSERT_NE(PageChild("next_txt"), nullptr);
        EXPECT_FALSE(PageChild("nextpick_txt")->isVisible());
        EXPECT_FALSE(PageChild("next_txt")->isVisible());
    }
}

// The dialog's form is null while it is closed, so each way of closing is checked on it or on its
// window: its own button (503), a second 502 and the closing of the tree window (498).
TEST_F(GodTreeMine, TheVipButtonOpensAndClosesThePrivilegeDialog)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(PageChild("tree_btn_vip_u1"));
    Frames(2);
    Dax::CWidgetForm* vip = Tree()->GetVipForm();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(Window("treeviptips"), vip);
    // The six privilege lines.
    const char* const lines[] = {"t103210039", "t103210040", "t103210042", "t103210043", "t103210044", "t103210045"};
    for (int i = 0; i < 6; ++i) {
        Dax::CStaticText* text =
            dynamic_cast<Dax::CStaticText*>(vip->GetChild("static" + std::to_string(i + 1) + "_txt"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), lines[i]);
    }
    // Its close button (503), then 502 toggles it open and closed.
    Tap(vip->GetChild("currency_btn_close_d21"));
    Frames(2);
    EXPECT_EQ(Tree()->GetVipForm(), nullptr);
    Post(502);
    Frames(2);
    EXPECT_NE(Tree()->GetVipForm(), nullptr);
    Post(502);
    Frames(2);
    EXPECT_EQ(Tree()->GetVipForm(), nullptr);
    // Closing the window closes the dialog.
    Post(502);
    Frames(2);
    Post(498);
    Frames(2);
    EXPECT_EQ(Window("treeviptips"), nullptr);
}

TEST_F(GodTreeMine, APrivilegeDialogShortOfALineStaysClosed)
{
    // The sixth line alone is missing, and the dialog is built whole or not at all. The 502 is
    // posted without opening the tree window first.
    m_cuts.without = {"static6_txt"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(502);
    Frames(2);
    EXPECT_EQ(Tree()->GetVipForm(), nullptr);
    EXPECT_EQ(Window("treeviptips"), nullptr);
}

TEST_F(GodTreeMine, ASecondWateringRestartsItsTextAndASecondPickGoesOnWithTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {3});
    // A time left of -1 stands for a ripe fruit here, so slot 4 can be picked while slot 3 is dry.
    t.fruits[4].ripeLeft = -1;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(1);
    Dax::CWidget* dry = PageChild("103_3");
    ASSERT_NE(dry, nullptr);
    auto texts = [](engine::Node* icon) {
        std::vector<engine::Label*> out;
        for (engine::Node* child : icon->getChildren())
            if (engine::Label* label = dynamic_cast<engine::Label*>(child))
                out.push_back(label);
        return out;
    };
    Tree()->WaterAction(3);
    Seconds(0.5f);
    ASSERT_EQ(texts(dry).size(), 1u);
    const float centre = dry->getContentSize().height / 2;
    EXPECT_NE(texts(dry)[0]->getPositionY(), centre) << "the text rises";
    // The second call comes while the first text is still rising. No frame runs before the checks,
    // so the old text must be gone and the new one must stand at the centre at once.
    Tree()->WaterAction(3);
    ASSERT_EQ(texts(dry).size(), 1u) << "the first text is replaced";
    EXPECT_EQ(texts(dry)[0]->getString(), "t103220039");
    EXPECT_FLOAT_EQ(texts(dry)[0]->getPositionY(), centre);

    Dax::CWidget* ripe = PageChild("104_4");
    ASSERT_NE(ripe, nullptr);
    const float startY = ripe->getPositionY();
    Tree()->FruitIconAction(4);
    Seconds(1.f);
    // The icon is looked at after 1 + 0.6 = 1.6 s, when a rise begun anew would still have 0.9 s
    // to go until 2.5 s. It also ends one rise above its start and not higher, so the second call
    // added nothing to the way.
    Tree()->FruitIconAction(4);
    // The first rise ends 1.5 s after it began: a restarted one would still be moving.
    Seconds(0.6f);
    EXPECT_FALSE(ripe->isVisible()) << "the rise has ended and the icon is hidden";
    EXPECT_FLOAT_EQ(ripe->getPositionY(), startY + PixelToPhysical(60.f));
}

TEST_F(GodTreeMine, TheIntroShowsItsTextsAndTheSpeedUpsOfTheHerosVipType)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // 507 while it is closed does nothing.
    Post(507);
    Frames(2);
    EXPECT_EQ(Tree()->GetIntroForm(), nullptr);
    Tap(PageChild("currency_btn211"));
    Frames(2);
    Dax::CWidgetForm* intro = Tree()->GetIntroForm();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(Window("treeintro"), intro);
    // The form is fetched on every call, because the dialog is closed and opened several times
    // below and the pointer from the first opening must not be used after its close.
    auto text = [&](int n) {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(Tree()->GetIntroForm()->GetChild("static_txt" + std::to_string(n)));
        return t;
    };
    const std::pair<int, const char*> lines[] = {
        {1, "t103210027"}, {2, "t103210028"},  {4, "t103210029"},  {5, "t103210030"},  {6, "t103210031"},
        {7, "t103210038"}, {8, "t103210032"},  {9, "t103210033"},  {10, "t103210034"}, {11, "t103210035"},
        {12, "t103210036"}, {13, "t103210037"},
    };
    for (const auto& l : lines) {
        ASSERT_NE(text(l.first), nullptr) << l.first;
        EXPECT_EQ(text(l.first)->GetText(), l.second) << l.first;
    }
    // Its close button (507); 506 opens and closes it.
    Tap(intro->GetChild("currency_btn_close_u21"));
    Frames(2);
    EXPECT_EQ(Tree()->GetIntroForm(), nullptr);
    const struct {
        int buff;  // 0: none
        const char* line;
        int r, g, b;
    } vips[] = {{0, "t1032200336t103220041", 237, 145, 33},
                {1402, "t1032200338t103220041", 250, 255, 240},
                {1403, "t1032200339t103220041", 153, 51, 250}};
    // The number between the two texts is the day's limit of speed-ups: 6 without a VIP buff, 8
    // for type 2 and 9 for type 3. Each round opens the dialog after the buff is added and closes
    // it with a second 506, so the line is read from a fresh opening.
    for (const auto& v : vips) {
        SCOPED_TRACE(v.buff);
        if (v.buff)
            SetVip(v.buff);
        Post(506);
        Frames(2);
        ASSERT_NE(Tree()->GetIntroForm(), nullptr);
        EXPECT_EQ(text(3)->GetText(), v.line);
        const engine::Color3B c = text(3)->GetColor();
        EXPECT_TRUE(c.r == v.r && c.g == v.g && c.b == v.b);
        Post(506);
        Frames(2);
        EXPECT_EQ(Tree()->GetIntroForm(), nullptr);
    }
    // Closing the window closes it.
    Post(506);
    Frames(2);
    Post(498);
    Frames(2);
    EXPECT_EQ(Window("treeintro"), nullptr);
}

TEST_F(GodTreeMine, AnIntroShortOfALineIsNotShown)
{
    m_cuts.without = {"static_txt13"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Cleared just before the 506, so that lines logged on entering the world or opening the
    // window do not count.
    engine::Log::clearEntries();
    Post(506);
    Frames(2);
    EXPECT_EQ(Tree()->GetIntroForm(), nullptr);
    EXPECT_EQ(Window("treeintro"), nullptr);
    EXPECT_EQ(LogLinesWith("static_txt13"), 1u) << "one line names what the layout lacks";
}

// What the own tab draws: its buttons and the eight fruits; a watering's text is drawn over
// its dry fruit while it rises, a picked fruit no longer once its rise has ended.
TEST_F(GodTreeMine, TheOwnTabIsDrawnWithItsButtonsFruitsAndActionTexts)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    loopback::OwnTree t = Own({}, {1});
    t.fruits[2].ripeLeft = -1;
    ASSERT_NO_FATAL_FAILURE(SendOwn(t));
    Frames(2);
    for (const char* name :
         {"tree_pot_d1", "tree_hand_d1", "tree_btn_vip_u1", "tree_btn_silver_u1", "tree_btn_gold_u1", "tree_btn_update_u1"})
        EXPECT_FALSE(DrawnIn(PageChild(name)).empty()) << name;
    for (int slot = 0; slot < 8; ++slot) {
        const std::string icon = std::to_string(100 + slot) + "_" + std::to_string(slot);
        EXPECT_FALSE(DrawnIn(PageChild(icon.c_str())).empty()) << icon;
    }
    EXPECT_EQ(Tree()->GetVipForm(), nullptr);
    EXPECT_EQ(Tree()->GetIntroForm(), nullptr);
    Dax::CWidget* dry = PageChild("101_1");
    Dax::CWidget* ripe = PageChild("102_2");
    Dax::CWidget* other = PageChild("103_3");
    ASSERT_TRUE(dry && ripe && other);
    // What is drawn and can be seen (a faded text draws at no opacity).
    auto seen = [](const engine::Node* n) {
        size_t count = 0;
        for (const engine::DrawOp& op : DrawnIn(n))
            count += op.opacity > 0 ? 1 : 0;
        return count;
    };
    // The untouched fruit 103 is the control: the count must grow on the watered fruit and stay
    // the same on this one.
    const size_t dryBefore = seen(dry), otherBefore = seen(other);
    Tree()->WaterAction(1);
    Tree()->FruitIconAction(2);
    // 0.5 s is inside the 1 s rise of the text and the 1.5 s rise of the pick; with the 1.5 s more
    // below, both are over at 2 s.
    Seconds(0.5f);
    const size_t dryDuring = seen(dry);
    EXPECT_GT(dryDuring, dryBefore) << "the watering's text is drawn over the fruit";
    EXPECT_EQ(seen(other), otherBefore);
    EXPECT_FALSE(DrawnIn(ripe).empty()) << "still rising";
    Seconds(1.5f);
    Frames(1);
    EXPECT_EQ(seen(dry), dryBefore) << "the text has gone";
    EXPECT_TRUE(DrawnIn(ripe).empty()) << "the picked fruit is hidden";
}

// The privilege dialog draws its six lines and its close button over the window.
TEST_F(GodTreeMine, ThePrivilegeDialogIsDrawnWithItsLines)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(PageChild("tree_btn_vip_u1"));
    Frames(2);
    Dax::CWidgetForm* vip = Tree()->GetVipForm();
    ASSERT_NE(vip, nullptr);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(DrawnIn(vip->GetChild("static" + std::to_string(i) + "_txt")).empty()) << i;
    EXPECT_FALSE(DrawnIn(vip->GetChild("currency_btn_close_d21")).empty());
    EXPECT_FALSE(DrawnIn(PageChild("tree_pot_d1")).empty()) << "the own tab stays drawn under it";
    Post(503);
    Frames(2);
    EXPECT_EQ(Window("treeviptips"), nullptr);
    // Closing the dialog takes away the dialog alone: the page under it is still drawn.
    EXPECT_FALSE(DrawnIn(PageChild("tree_pot_d1")).empty());
}

// The intro draws its lines, the speed-up line in the colour of the hero's VIP type.
TEST_F(GodTreeMine, TheIntroIsDrawnWithItsLinesAndTheVipColour)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int buff;  // 0: none
        int r, g, b;
    } vips[] = {{0, 237, 145, 33}, {1402, 250, 255, 240}, {1403, 153, 51, 250}};
    for (const auto& v : vips) {
        SCOPED_TRACE(v.buff);
        if (v.buff)
            SetVip(v.buff);
        Post(506);
        Frames(2);
        Dax::CWidgetForm* intro = Tree()->GetIntroForm();
        ASSERT_NE(intro, nullptr);
        for (int n = 1; n <= 13; ++n)
            EXPECT_FALSE(DrawnIn(intro->GetChild("static_txt" + std::to_string(n))).empty()) << n;
        const std::vector<engine::DrawOp> line = DrawnIn(intro->GetChild("static_txt3"));
        ASSERT_FALSE(line.empty());
        // Its glyphs carry the colour.
        for (const engine::DrawOp& op : line) {
            if (op.kind != "sprite")
                continue;
            EXPECT_TRUE(op.color.r == v.r && op.color.g == v.g && op.color.b == v.b)
                << int(op.color.r) << "," << int(op.color.g) << "," << int(op.color.b);
        }
        EXPECT_FALSE(DrawnIn(intro->GetChild("currency_btn_close_u21")).empty());
        // Closed with 507, so that the 506 of the next round opens the dialog and does not toggle
        // it shut.
        Post(507);
        Frames(2);
        EXPECT_EQ(Window("treeintro"), nullptr);
    }
}

}  // namespace
}  // namespace godtreetest

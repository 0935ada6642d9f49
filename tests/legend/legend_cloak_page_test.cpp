// The cloak page driven on its own (its form placed in the widget registry, as the
// legend-weapon window places it in its tab area): the not-activated form, the three
// forms, the messages it hears, the lifetime warning, the grid tip and the
// break-through panel.

#include <memory>

#include "CloakBowKit.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Cloak/CloakGridTips.h"
#include "Logic/Cloak/CloakModule.h"
#include "Logic/Cloak/CloakStartBreakUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Logic/Shop/Shop.h"

namespace legendtest {
namespace {

using loopback::LegendStone;

// Runs the cloak page without the legend-weapon window around it. Build puts the page's form among
// the windows, CloakState changes the record, and Say hands a message straight to the page. What
// the page posts in return does not come back by itself: a test that reads 98 or 110 delivers it
// with Say.
class CloakPageTest : public CloakBowTest {
protected:
    void SetUp() override
    {
        CloakBowTest::SetUp();
        // Formats with placeholders, so a check sees the values and their order. The IDs passed to
        // Words at the end read as "t" and the ID.
        Word(110720022, "披风");
        Word(110720037, "%s未激活%s");
        Word(110720030, "%s剩%d天");
        Word(110720001, "%d阶开%d格");
        Word(110520010, "生命%d");
        Word(110520011, "法力%d");
        Word(110520012, "攻击%d");
        Word(110520013, "防御%d");
        Word(110520014, "暴击%d");
        Word(110520015, "闪避%d");
        Word(110720026, "需%d个%s");
        Word(110720027, "需铜%d");
        Word(110720028, "%s已满");
        Word(110720039, "%s最高");
        Word(110720008, "%s还有%s");
        Word(110720040, "%s已过期");
        Word(103120108, "时");
        Word(103120107, "分");
        Word(103120106, "秒");
        Word(110720029, "%s%d阶");
        Word(110720002, "格%d");
        Word(110720006, "%d开%s");
        Word(110520007, "需%s");
        Word(110520005, "可镶%s");
        Word(110520023, "%s%d个合%s");
        Word(103520039, "体力%d");
        Words({110710003, 110720032, 110610007, 110610011, 110520016, 110710013, 110710014, 110710015, 110710016,
               110710017, 110710018, 109610032});
    }

    // Writes a cloak table and a stone table over the base's, so it must run after the base. Each
    // row exists for a particular edge that one of the tests names by its cloak ID.
    void WriteMoreAssets() override
    {
        CloakBowTest::WriteMoreAssets();
        using fixtures::LayoutRow;
        const std::vector<fixtures::Column> columns = fixtures::CloakTableColumns();
        fixtures::TableWriter cloaks(columns);
        // The fields are ID, stage, star, open grids, ID of the next cloak (0 for none), the flag
        // of column 8 and the row of the level-up table that gives the costs.
        struct SRow {
            int id, stage, star, open, next, starFlag, levelUp;
        };
        // Some pairs worth knowing: 20 leads to 21, which has no next; 39 and 40 share cost row 2,
        // so they differ just in the substitute rule; 25 opens all six grids and 50 claims seven;
        // 60 uses cost row 4, kept for odd data.
        for (const SRow& r : std::vector<SRow>{{10, 1, 0, 1, 0, 0, 1},   {14, 1, 4, 1, 15, 1, 1}, {20, 2, 0, 2, 21, 1, 1},
                                              {21, 2, 1, 2, 0, 1, 1},   {22, 2, 2, 2, 30, 1, 1}, {25, 2, 5, 6, 0, 1, 1},
                                              {30, 3, 0, 4, 0, 1, 1},   {15, 1, 5, 1, 0, 1, 1},  {39, 3, 9, 2, 40, 1, 2},
                                              {40, 4, 0, 2, 41, 1, 2},  {41, 4, 1, 2, 0, 1, 2},  {50, 5, 0, 7, 0, 0, 1},
                                              {60, 6, 0, 2, 61, 0, 4},  {61, 6, 1, 2, 0, 0, 1},
                                              // Stages at the top of the int range, as a damaged table may hold.
                                              {70, 2147483647, 0, 2, 0, 0, 1}, {72, 2147483647, 0, 2, 70, 0, 1},
                                              {74, -2147483647 - 1, 0, 2, 0, 0, 1}})
            cloaks.AddRow(LayoutRow(columns, {{1, r.id}, {2, r.stage}, {3, r.star}, {4, "披" + std::to_string(r.id)},
                                              {5, r.open}, {7, r.next}, {8, r.starFlag}, {9, 3}, {10, r.levelUp},
                                              {11, 0x41}}));
        ASSERT_TRUE(cloaks.WriteFile(Asset("res/d_cloak.res")));
        // Stones: grid 1 combines five into 7002, grid 2 is the highest level.
        fixtures::TableWriter stones(fixtures::CloakStoneTableColumns());
        // The third column is the stone's level, the fifth the number one combination takes, and
        // the attributes begin at the seventh. The first stone gives 10 life there and 3 in the
        // twelfth column.
        stones.AddRow({kCloakStone1, 1, 1, 0, 5, 0, 10, 0, 0, 0, 0, 3});
        stones.AddRow({kCloakStone2, 2, 10, 0, 3, 0, 1, 2, 3, 0, 0, 0});
        stones.AddRow({kCloakStone3, 3, 1, 0, 3, 0, 1, 2, 3, 0, 0, 0});
        stones.AddRow({kTopStone, 3, 1, 0, 3, 0, 1, 0, 0, 0, 0, 0});
        ASSERT_TRUE(stones.WriteFile(Asset("res/d_cloak_stone.res")));
    }

    // The page holds forms and listeners of the running game, so it is destroyed before the base
    // takes the game down.
    void TearDown() override
    {
        m_page.reset();
        CloakBowTest::TearDown();
    }

    Dax::CWidgetForm* Build()
    {
        Dax::CWidgetForm* form = m_page->InitUI();
        // InitUI returns the same form on a second call. It is placed just once, since a node that
        // already has a parent must not be added again.
        if (form && !form->getParent()) {
            form->setPosition(engine::Vec2(40, 90));
            Windows()->addChild(form, 50);
        }
        return form;
    }

    // Removes cells 1 to m_nextCell - 1 and starts again at 1, so the next Give finds the bag as
    // after the start.
    void EmptyBag()
    {
        for (int cell = 1; cell < m_nextCell; ++cell)
            Dax::CBackPackage::GetInstance()->RemoveItem(cell);
        m_nextCell = 1;
    }

    Dax::CWidgetForm* Left() { return m_page->GetLeftForm(); }
    Dax::CWidgetForm* Mid() { return m_page->GetMidForm(); }
    Dax::CWidgetForm* Right() { return m_page->GetRightForm(); }
    static std::string ImageOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticImage* image = Child<Dax::CStaticImage>(form, name);
        return image ? image->GetStrImage() : std::string("<none>");
    }
    // A widget that is absent counts as not shown. EXPECT_FALSE on it therefore also passes for a
    // misspelt name.
    static bool Shown(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CWidget* w = form ? form->GetChild(name) : nullptr;
        return w && w->isVisible();
    }
    // Calls the page's handler directly, with no queue and no frame between, so the effect can be
    // checked on the next line.
    void Say(unsigned int id, const std::string& payload = std::string())
    {
        m_page->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Builds the body of message 96: one byte for the result (1 is success), then the bless, the
    // gain and the experience as integers, 13 bytes together.
    static std::string LevelUp(int result, int bless, int gained, int exp)
    {
        Dax::CDataBuff b;
        b.PushChar(static_cast<char>(result));
        b.PushInt(bless);
        b.PushInt(gained);
        b.PushInt(exp);
        return Bytes(b);
    }

    // Created with the fixture, before SetUp has run. The page must not need the game before
    // InitUI.
    std::unique_ptr<Dax::CCloakModule> m_page{new Dax::CCloakModule()};
};

TEST_F(CloakPageTest, WithoutACloakOnlyTheShopForm)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* page = Build();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetName(), "cloak_main") << "the first star_ of the name becomes cloak_";
    ASSERT_NE(m_page->GetNoneForm(), nullptr);
    EXPECT_EQ(Left(), nullptr);
    EXPECT_EQ(Mid(), nullptr);
    // The format takes the word for cloak twice, so the same name stands at both ends.
    EXPECT_EQ(TextOf(m_page->GetNoneForm(), "static_txt1"), "披风未激活披风");
    EXPECT_EQ(m_page->InitUI(), page) << "a second InitUI reports and returns the same page";
    Tap(Child<Dax::CButton>(m_page->GetNoneForm(), "currency_btn_banner4_d1"));
    // The button leads to the shop: 169 with the two numbers 4 and 0.
    EXPECT_EQ(PostedOf({169}), (Posted{{169, Ints({4, 0})}}));
    // An extra reference keeps the form alive past Destroy; without it the parent could not be
    // asked for afterwards.
    engine::RefPtr<Dax::CWidgetForm> kept(page);
    m_page->Destroy();
    EXPECT_EQ(m_page->GetPageForm(), nullptr);
    EXPECT_EQ(kept->getParent(), nullptr) << "the page left its parent";
}

TEST_F(CloakPageTest, ThreeFormsFromTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Exactly the five that the step from cloak 20 to 21 costs, to test the border between red and
    // green.
    Give(kMaterial, 5);
    CloakState(20, 600, 5, 30, {{1, kCloakStone1}});
    ASSERT_NE(Build(), nullptr);
    EXPECT_TRUE(m_page->GetPlistLoaded());
    // Left: the next-grid hint in red, grids 1 and 2 open, 3 and 4 open at the next stage.
    EXPECT_EQ(TextOf(Left(), "static_txt2"), "3阶开3格");
    // The hint above names the next stage and the first closed grid, here 2 + 1 and 2 + 1.
    // Lifetime text and warning button stay hidden for this cloak.
    EXPECT_FALSE(Shown(Left(), "static_txt1"));
    EXPECT_FALSE(Shown(Left(), "currency_btn_warning_u1"));
    EXPECT_FALSE(Shown(Left(), "star_icon_lock1"));
    EXPECT_FALSE(Shown(Left(), "star_icon_lock2"));
    // The label of a grid is static_txt with the grid number plus 3. It shows for 3 and 4, because
    // cloak 30, the first of stage 3, opens four grids.
    for (int grid : {3, 4}) {
        EXPECT_TRUE(Shown(Left(), "star_icon_lock" + std::to_string(grid)));
        EXPECT_EQ(TextOf(Left(), "static_txt" + std::to_string(grid + 3)), "t110610007");
        EXPECT_TRUE(Shown(Left(), "static_txt" + std::to_string(grid + 3)));
    }
    // The next stage does not reach grids 5 and 6, so they have a lock but no label.
    for (int grid : {5, 6}) {
        EXPECT_TRUE(Shown(Left(), "star_icon_lock" + std::to_string(grid)));
        EXPECT_FALSE(Shown(Left(), "static_txt" + std::to_string(grid + 3)));
    }
    Dax::CIcon* first = Child<Dax::CIcon>(Left(), "icon1");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getScaleX(), 0.8333333f);
    EXPECT_NE(Child<Dax::CIcon>(Left(), "weapon_icon")->getChildrenCount(), 0u) << "the model floats in its holder";
    // Middle: stage 2 pictures, no star lit at star 0, the fight-power digits.
    EXPECT_EQ(ImageOf(Mid(), "star_print_11"), "cloak_print_2.png");
    // The badge picture is numbered from 0, one below the stage: stage 2 uses picture 1.
    EXPECT_EQ(ImageOf(Mid(), "currency_level_01"), "currency_level_1.png");
    EXPECT_EQ(ImageOf(Mid(), "currency_icon_emptystar1"), "currency_icon_emptystar.png");
    // (100 + the grid-1 stone's 10) x 0.2 + 50 x 0.1 + its 3 x 2.5 = 34 (grid 1 counts at stage 2).
    EXPECT_EQ(Cloak()->GetFightPower(20), 34);
    // The terms are 22 + 5 + 7.5 = 34.5, and the fraction is dropped. The digits are set flush
    // right, so 3 and 4 fill places 05 and 06 and the unused place 04 is hidden.
    EXPECT_FALSE(Shown(Mid(), "currency_no_1_04"));
    EXPECT_EQ(ImageOf(Mid(), "currency_no_1_05"), "currency_no_1_3.png");
    EXPECT_EQ(ImageOf(Mid(), "currency_no_1_06"), "currency_no_1_4.png");
    EXPECT_EQ(TextOf(Mid(), "static_txt7"), "生命100");
    // The second label holds what the stones add: 10 life from grid 1. An attribute no stone
    // raises gets an empty text, not "+0".
    EXPECT_EQ(TextOf(Mid(), "addstatic_txt7"), "+10");
    EXPECT_EQ(TextOf(Mid(), "static_txt6"), "法力50");
    EXPECT_EQ(TextOf(Mid(), "addstatic_txt6"), "");
    EXPECT_EQ(TextOf(Mid(), "addstatic_txt1"), "+3");
    EXPECT_TRUE(Shown(Mid(), "currency_btn_banner4_u1"));
    // Right: the next row 21, its star row full, empty, empty; the costs in green.
    EXPECT_EQ(TextOf(Right(), "static_txt1"), "t110610011");
    EXPECT_EQ(ImageOf(Right(), "currency_icon_emptystar1"), "currency_icon_fullstar.png");
    EXPECT_EQ(ImageOf(Right(), "currency_icon_emptystar2"), "currency_icon_emptystar.png");
    EXPECT_EQ(TextOf(Right(), "static_txt2"), "需5个物100");
    EXPECT_EQ(TextOf(Right(), "static_txt3"), "需铜1000");
    const engine::Color3B green(0, 201, 87);
    // Five owned of five needed is green, so the test is "at least" and not "more than".
    EXPECT_EQ(Child<Dax::CStaticText>(Right(), "static_txt2")->GetColor(), green) << "owned equal to needed";
    EXPECT_EQ(Child<Dax::CStaticText>(Right(), "static_txt3")->GetColor(), green) << "5000 money for 1000";
}

TEST_F(CloakPageTest, RightStarRowByTheNextId)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // By the next id modulo 10: 21 one full star, 30 none, 15 all three.
    for (const auto& c : std::vector<std::pair<int, std::vector<std::string>>>{
             {20, {"currency_icon_fullstar.png", "currency_icon_emptystar.png", "currency_icon_emptystar.png"}},
             {22, {"currency_icon_emptystar.png", "currency_icon_emptystar.png", "currency_icon_emptystar.png"}},
             {14, {"currency_icon_fullstar.png", "currency_icon_fullstar.png", "currency_icon_fullstar.png"}}}) {
        CloakState(c.first, 600, 0, 0);
        // On the first round the page does not exist yet, so 108 arrives with nothing to refresh
        // and must do no harm. The later rounds redraw the page that Build made.
        Say(108);
        if (!m_page->GetPageForm()) {
            ASSERT_NE(Build(), nullptr);
        }
        // 21 leaves 1, so one star is full; 30 leaves 0; 15 leaves 5, more than the row's three
        // stars, so all are full.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "currency_icon_emptystar" + std::to_string(i + 1);
            EXPECT_EQ(ImageOf(Right(), name), c.second[i]) << "cloak " << c.first << " " << name;
            EXPECT_TRUE(Shown(Right(), name));
        }
    }
}

TEST_F(CloakPageTest, LifetimeDaysWarningAndGridCounts)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 3.9 x 86400 = 336960 s. The label cuts it to whole days, 3, and does not round up to 4.
    CloakState(10, static_cast<int>(3.9 * 86400), 0, 0);
    ASSERT_NE(Build(), nullptr);
    EXPECT_EQ(TextOf(Left(), "static_txt1"), "披风剩3天") << "3.9 days";
    EXPECT_TRUE(Shown(Left(), "currency_btn_warning_u1"));
    Tap(Child<Dax::CButton>(Left(), "currency_btn_warning_u1"));
    EXPECT_EQ(PostedIdsOf({106}), (std::vector<unsigned int>{106}));
    CloakState(10, static_cast<int>(3.9 * 86400), 0, 0);  // the frames counted it down
    Say(106);
    ASSERT_NE(m_page->GetWarnForm(), nullptr);
    Dax::CWidgetForm* warn = m_page->GetWarnForm();
    Say(106);
    EXPECT_EQ(m_page->GetWarnForm(), warn) << "one warning at a time";
    // The same 336960 s written out: 93 whole hours, 36 minutes and 0 seconds. Hours are not
    // carried over into days.
    EXPECT_EQ(TextOf(warn, "static_txt3"), "披风还有93时36分0秒");
    Say(107);
    EXPECT_EQ(m_page->GetWarnForm(), nullptr);

    CloakState(10, 3725, 0, 0);
    // Hours, minutes and seconds are joined from separate words: 3600 + 2 x 60 + 5 = 3725.
    Say(106);
    EXPECT_EQ(TextOf(m_page->GetWarnForm(), "static_txt3"), "披风还有1时2分5秒") << "3725 s";
    Say(107);
    CloakState(10, 0, 0, 0);
    // At 0 the text changes to the expired one instead of showing three zeros.
    Say(106);
    EXPECT_EQ(TextOf(m_page->GetWarnForm(), "static_txt3"), "披风已过期");
    Say(108);
    EXPECT_EQ(TextOf(Left(), "static_txt1"), "披风剩0天") << "less than a day";

    // Seven open grids: reported, the grids stay as they were; the page stays.
    CloakState(50, 600, 0, 0);
    // Cloak 50 claims seven open grids while the page has six. The number is rejected and the rest
    // of the page is still refreshed.
    Say(108);
    EXPECT_NE(m_page->GetPageForm(), nullptr);
    EXPECT_FALSE(Shown(Mid(), "currency_btn_banner4_u1")) << "the last row hides the break-through button";
    // Cloak 50 has no next row, so the right side turns to its "highest" texts and hides the cost
    // line and the stars.
    EXPECT_EQ(TextOf(Right(), "static_txt1"), "披风最高");
    EXPECT_EQ(TextOf(Right(), "static_txt2"), "披风已满");
    EXPECT_FALSE(Shown(Right(), "static_txt3"));
    EXPECT_FALSE(Shown(Right(), "currency_icon_emptystar1"));
}

TEST_F(CloakPageTest, AStageAtTheTopOfTheIntRangeFindsNoNextStage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Cloak 72 is at stage 2147483647. Adding 1 in a plain int would overflow, so the sum is made
    // in a wider type.
    CloakState(72, 600, 0, 0);
    ASSERT_NE(Build(), nullptr);
    EXPECT_EQ(TextOf(Left(), "static_txt2"), "2147483648阶开3格") << "the next stage is counted past the int range";
    // No table row can have that next stage, so the search ends without a hit and the closed grids
    // keep their lock with no label.
    for (int grid = 3; grid <= 6; ++grid) {
        EXPECT_TRUE(Shown(Left(), "star_icon_lock" + std::to_string(grid))) << grid;
        EXPECT_FALSE(Shown(Left(), "static_txt" + std::to_string(grid + 3))) << "no row opens grid " << grid;
    }
    CloakState(70, 600, 0, 0);
    // Cloak 70 has the same stage and no next cloak, which takes the other path through the right
    // form.
    Say(108);
    EXPECT_NE(m_page->GetPageForm(), nullptr);
    EXPECT_TRUE(Shown(Left(), "star_icon_lock3"));
    // The lowest int, to test the other end: the badge number is the stage minus 1, -2147483649,
    // which no int holds.
    CloakState(74, 600, 0, 0);
    Say(108);
    EXPECT_EQ(ImageOf(Mid(), "currency_level_01"), "currency_level_-2147483649.png") << "the badge below the lowest stage";
    EXPECT_EQ(ImageOf(Right(), "currency_level_01"), "currency_level_-2147483649.png");
}

TEST_F(CloakPageTest, CostLinesCountTheSubstituteFromCloak40)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Three of the material and two of the substitute make the five needed only when both are
    // counted.
    Give(kMaterial, 3);
    Give(kSubstitute, 2);
    CloakState(40, 600, 0, 0);
    ASSERT_NE(Build(), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Right(), "static_txt2")->GetColor(), engine::Color3B(0, 201, 87)) << "3 + 2 of 5";
    // 39 uses the same cost row as 40, so the change to red comes from the cloak ID alone: the
    // substitute is not counted below 40.
    CloakState(39, 600, 0, 0);
    Say(108);
    EXPECT_EQ(Child<Dax::CStaticText>(Right(), "static_txt2")->GetColor(), engine::Color3B(255, 0, 0)) << "39 counts 3";
    // Cloak 60's cost row holds text that does not parse; the line shows the parser's error
    // instead of a count.
    CloakState(60, 600, 0, 0);  // a need text that is not JSON
    Say(108);
    EXPECT_EQ(TextOf(Right(), "static_txt2"), "Err:Parse item failed!");
    // Counts at the top of the int range still add up.
    EmptyBag();
    // The two counts add up to 4294967294, which would wrap to -2 in 32 bits and turn the line
    // red. Green shows that the sum is made in a wider type.
    Give(kMaterial, 2147483647);
    Give(kSubstitute, 2147483647);
    CloakState(40, 600, 0, 0);
    Say(108);
    EXPECT_EQ(Child<Dax::CStaticText>(Right(), "static_txt2")->GetColor(), engine::Color3B(0, 201, 87));
}

TEST_F(CloakPageTest, LevelUpRepliesAndTheBreakPanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Enough material for the cost line to stay valid through the whole test.
    Give(kMaterial, 10);
    CloakState(20, 600, 5, 30);
    ASSERT_NE(Build(), nullptr);
    Say(98);
    EXPECT_EQ(m_page->GetBreakUI(), nullptr) << "98 without a panel does nothing";
    // The page opens the panel itself on the button press; no message is needed for that.
    Tap(Child<Dax::CButton>(Mid(), "currency_btn_banner4_u1"));
    Dax::CCloakStartBreakUI* panel = m_page->GetBreakUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetForm()->getParent(), Mid()) << "laid over the middle form";
    Tap(Child<Dax::CButton>(Mid(), "currency_btn_banner4_u1"));
    EXPECT_EQ(m_page->GetBreakUI(), panel) << "a second press while one is open opens nothing";

    // 96 with 0 refreshes the cost lines only and reaches the panel.
    Dax::CStaticText* money = Child<Dax::CStaticText>(Right(), "static_txt3");
    // Both labels are overwritten by hand, so a label that still reads "old" was not refreshed.
    money->SetText("old");
    Child<Dax::CStaticText>(Mid(), "static_txt7")->SetText("old");
    Say(96, LevelUp(0, 7, 2, 30));
    EXPECT_EQ(money->GetText(), "需铜1000");
    // The attributes cannot change on a failed attempt, so the middle form is left alone.
    EXPECT_EQ(TextOf(Mid(), "static_txt7"), "old");
    EXPECT_EQ(panel->GetRisingCount(), 2u) << "the panel shows the gains";
    // 96 with 1 refreshes all three and the panel asks to close.
    Say(96, LevelUp(1, 0, 0, 0));
    EXPECT_EQ(TextOf(Mid(), "static_txt7"), "生命100");
    // On success the panel posts 98 and stays until the message is delivered; the next Say does
    // that and the page then destroys it.
    EXPECT_EQ(PostedIdsOf({98}), (std::vector<unsigned int>{98}));
    Say(98);
    EXPECT_EQ(m_page->GetBreakUI(), nullptr);
}

TEST_F(CloakPageTest, GridTipOpensOnceAndClosesOn110)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CloakState(25, 600, 0, 0, {{1, kCloakStone1}, {2, kCloakStone2}});
    ASSERT_NE(Build(), nullptr);
    Tap(Child<Dax::CIcon>(Left(), "icon1"));
    Frames(24);  // a single tap counts once the double-tap wait has passed
    // The icon posts 109 without opening anything. Here the page is not connected to the hub, so
    // the test delivers 109 itself.
    EXPECT_EQ(PostedIdsOf({109}), (std::vector<unsigned int>{109}));
    Say(109);
    Dax::CCloakGridTips* tips = m_page->GetGridTips();
    ASSERT_NE(tips, nullptr);
    Say(109);
    // The page keeps one tip; a repeated 109 returns without building another or replacing the
    // first.
    EXPECT_EQ(m_page->GetGridTips(), tips) << "109 twice opens one tip";
    EXPECT_EQ(TextOf(tips->GetForm(), "static_txt1"), "披风2阶") << "cloak 25 is stage 2";
    Say(110);
    EXPECT_EQ(m_page->GetGridTips(), nullptr);
}

// The grid tip's rows: which lines a grid shows and what its combine button does.
TEST_F(CloakPageTest, GridTipRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CloakState(20, 600, 0, 0, {{1, kCloakStone1}, {2, kCloakStone2}});
    ASSERT_NE(Build(), nullptr);
    // The counts are what lies in the bag. The stone in the grid counts as one more, so 4 + 1
    // reaches the five needed and 3 + 1 does not.
    struct SCase {
        int owned, ownedNext;
        bool enabled;
    } const cases[] = {{4, 0, true}, {3, 0, false}, {2147483647, 0, true}, {3, 1, true}};
    for (const SCase& c : cases) {
        // Emptied for each case, and the tip is opened after the bag is filled, since its rows are
        // checked right after opening.
        EmptyBag();
        if (c.owned)
            Give(kCloakStone1, c.owned);
        if (c.ownedNext)
            Give(kCloakStone2, c.ownedNext);
        Say(109);
        Dax::CCloakGridTips* tips = m_page->GetGridTips();
        ASSERT_NE(tips, nullptr);
        Dax::CWidgetForm* row = tips->GetRow(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row, "static_txt1"), "格1");
        EXPECT_EQ(TextOf(row, "static_txt3"), "体力3+3") << "column 12 first";
        EXPECT_EQ(TextOf(row, "static_txt4"), "生命10");
        // The literal is split so that the needed 5 is not read as part of the ID 7001: the text
        // is the name, the count and the next stone's name.
        EXPECT_EQ(TextOf(row, "static_txt5"), "物7001" "5个合物7002");
        Dax::CButton* merge = Child<Dax::CButton>(row, "currency_btn801");
        EXPECT_TRUE(merge->isVisible());
        EXPECT_EQ(merge->GetIsEnable(), c.enabled) << c.owned << " + " << c.ownedNext;
        EXPECT_EQ(Child<Dax::CStaticText>(row, "static_txt5")->GetColor(),
                  c.enabled ? engine::Color3B(0, 201, 87) : engine::Color3B(255, 0, 0));
        // The tip has to be closed, or the next 109 would keep it with the old counts.
        Say(110);
    }
    Say(109);
    Dax::CCloakGridTips* tips = m_page->GetGridTips();
    ASSERT_NE(tips, nullptr);
    // Stone 2 is at level 10, the highest, so there is nothing to combine; the line used for the
    // cost shows its third attribute instead.
    EXPECT_FALSE(Child<Dax::CButton>(tips->GetRow(2), "currency_btn801")->isVisible()) << "a level-10 stone";
    EXPECT_EQ(TextOf(tips->GetRow(2), "static_txt5"), "防御3") << "its third line";
    // Grid 4 is still closed for cloak 20, so its row tells in red what opens it and which stones
    // fit.
    EXPECT_EQ(TextOf(tips->GetRow(4), "static_txt3"), "5开披风") << "locked grid 4";
    EXPECT_EQ(TextOf(tips->GetRow(4), "static_txt4"), "需t110710016");
    EXPECT_EQ(Child<Dax::CStaticText>(tips->GetRow(4), "static_txt3")->GetColor(), engine::Color3B(255, 0, 0));

    // With a next-level stone in the bag the button sets it; without, it combines.
    tips->OnMergeStoneBtnClicked(Child<Dax::CButton>(tips->GetRow(1), "currency_btn801"));
    // The bag is the one the last case left: three stones of the first kind and one of the next
    // level. So the click sends 170203, which sets the ready stone, and no combination.
    const auto sets = SentOf({170203}, 1);
    ASSERT_EQ(sets.size(), 1u);
    Dax::CDataBuff instance;
    Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
    // The message names the stone by its instance, not its template. The bag keeps two groups
    // apart by the second argument; the second is asked when the first answers 0.
    instance.PushUInt64(bag->GetItemInstId(kCloakStone2, true) ? bag->GetItemInstId(kCloakStone2, true)
                                                              : bag->GetItemInstId(kCloakStone2, false));
    EXPECT_EQ(sets[0].second, Bytes(instance));
    // After either request the tip asks to be closed, because its rows no longer match the grids.
    EXPECT_EQ(PostedIdsOf({110}), (std::vector<unsigned int>{110}));
    Say(110);
    EmptyBag();
    // Four in the bag and one in the grid make five, and no next-level stone is there, so the
    // other branch is taken.
    Give(kCloakStone1, 4);
    Mark();
    Say(109);
    m_page->GetGridTips()->OnMergeStoneBtnClicked(Child<Dax::CButton>(m_page->GetGridTips()->GetRow(1), "currency_btn801"));
    const auto combines = SentOf({170204}, 1);
    ASSERT_EQ(combines.size(), 1u);
    Dax::CDataBuff combine;
    // The combination names the stone's template and ends with 0, where the merge panel sends 1.
    combine.PushInt(kCloakStone1);
    combine.PushChar(0);
    EXPECT_EQ(combines[0].second, Bytes(combine));
    EXPECT_EQ(PostedIdsOf({110}), (std::vector<unsigned int>{110}));
}

TEST_F(CloakPageTest, AStoneAtTheTopOfTheIntRangeHasNoNextLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The stone's ID is the largest int. The next level is normally ID + 1, which would overflow,
    // so none is looked up.
    CloakState(25, 600, 0, 0, {{3, kTopStone}});
    ASSERT_NE(Build(), nullptr);
    Say(109);
    Dax::CCloakGridTips* tips = m_page->GetGridTips();
    ASSERT_NE(tips, nullptr);
    Dax::CWidgetForm* row = tips->GetRow(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row, "static_txt2"), "物2147483647");
    Dax::CButton* merge = Child<Dax::CButton>(row, "currency_btn801");
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->isVisible());
    // Row 4 has no stone, so its line shows what the layout holds; equality means that row 3's
    // combine line was not written either.
    EXPECT_EQ(TextOf(row, "static_txt5"), TextOf(tips->GetRow(4), "static_txt5")) << "no combine line without a next level";
    Mark();
    tips->OnMergeStoneBtnClicked(merge);
    // The bag is empty and there is no next stone, so the button sends the plain combination and
    // leaves the decision to the server.
    const auto combines = SentOf({170204}, 1);
    ASSERT_EQ(combines.size(), 1u) << "nothing of a next level to set";
    Dax::CDataBuff combine;
    combine.PushInt(kTopStone);
    combine.PushChar(0);
    EXPECT_EQ(combines[0].second, Bytes(combine));
}

// The break-through panel over the middle form: attempts, automatic mode on frame time,
// shortages, the purchase wait and its three ways to ask for closing.
TEST_F(CloakPageTest, BreakPanelAttemptsAndAutomaticMode)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Ten are enough for two attempts of five; the server's replies are given by hand and take
    // nothing from the bag.
    Give(kMaterial, 10);
    CloakState(20, 600, 5, 30);
    ASSERT_NE(Build(), nullptr);
    m_page->OnBreakBtnClicked(nullptr);
    Dax::CCloakStartBreakUI* panel = m_page->GetBreakUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt2"), "披21") << "the next cloak's name";
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt3"), "生命100");
    // The second label is the gain from cloak 20 to 21. Both rows hold the same values, so it
    // reads 0.
    EXPECT_EQ(TextOf(panel->GetForm(), "addstatic_txt3"), "0");
    EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(panel->GetForm(), "currency_frame_load1")->GetPercentage(), 10.f);

    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    // The states seen here are 0 for idle, 1 for automatic and 3 for automatic while a purchase is
    // awaited.
    EXPECT_EQ(panel->GetState(), 1);
    EXPECT_FALSE(Child<Dax::CButton>(panel->GetForm(), "currency_btn_banner4_u1")->GetIsEnable());
    // The attempt carries one byte. It stays 0 in automatic mode, as the repetition is done by the
    // panel and not by the server.
    Dax::CDataBuff flag0;
    flag0.PushChar(0);
    EXPECT_EQ(SentOf({170202}, 1), (Posted{{170202, Bytes(flag0)}})) << "the first attempt at once";
    Mark();
    // After an attempt no time is counted until the reply arrives, so even a whole second sends
    // nothing. This keeps two attempts from overlapping.
    panel->Update(1.f);
    EXPECT_TRUE(SentOf({170202}).empty()) << "nothing while the reply is awaited";
    Say(96, LevelUp(0, 6, 1, 0));
    // The reply starts the delay at 0.3 s: the first 0.2 s leave 0.1, the second use it up and the
    // next attempt goes out.
    EXPECT_FLOAT_EQ(panel->GetAutoTimer(), 0.3f);
    panel->Update(0.2f);
    EXPECT_TRUE(SentOf({170202}).empty());
    panel->Update(0.2f);
    EXPECT_EQ(SentOf({170202}, 1).size(), 1u) << "0.3 s after the reply";
    Say(97);
    EXPECT_EQ(panel->GetState(), 0) << "97 stops the automatic mode";
    // Leaving the automatic mode gives the buttons back.
    EXPECT_TRUE(Child<Dax::CButton>(panel->GetForm(), "currency_btn_banner4_u2")->GetIsEnable());

    // Shortage without automatic purchase: the notice, the quick-buy dialog, idle again.
    EmptyBag();
    // Two of five are there, so three are missing. Message 59 carries the material and that number
    // for the quick-buy dialog.
    Give(kMaterial, 2);
    panel->OnAutoBreakBtnClicked(nullptr);
    EXPECT_EQ(panel->GetState(), 0);
    EXPECT_EQ(PostedOf({59}), (Posted{{59, Ints({kMaterial, 3})}}));

    // Success: every automatic-purchase choice goes and the panel asks to close.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(4242, true);
    // Item 4242 has nothing to do with this step; that its choice is cleared too shows that
    // success resets them all.
    Say(96, LevelUp(1, 0, 0, 0));
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(4242));
    EXPECT_EQ(PostedIdsOf({98}), (std::vector<unsigned int>{98}));
    panel->OnStopBreakBtnClicked(nullptr);
    // The panel is still there, since 98 has been posted but not delivered, and each of the
    // remaining ways posts it once more.
    EXPECT_EQ(PostedIdsOf({98}), (std::vector<unsigned int>{98}));
    CCMapChanged changed;
    // Sent through the public dispatcher, so the panel has to be registered as a listener for as
    // long as it lives.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    EXPECT_EQ(PostedIdsOf({98}), (std::vector<unsigned int>{98})) << "a map change";
    Say(98);
    EXPECT_EQ(m_page->GetBreakUI(), nullptr);
}

// Frame times that use the 0.3 s delay up exactly still make the next automatic attempt.
TEST_F(CloakPageTest, FramesThatUseUpTheAutomaticDelayExactlyStillAttemptAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kMaterial, 10);
    CloakState(20, 600, 5, 30);
    ASSERT_NE(Build(), nullptr);
    m_page->OnBreakBtnClicked(nullptr);
    Dax::CCloakStartBreakUI* panel = m_page->GetBreakUI();
    ASSERT_NE(panel, nullptr);
    panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(SentOf({170202}, 1).size(), 1u) << "the first attempt at once";
    // The first two runs add up to the delay exactly, so the timer may land on 0; the third passes
    // it. An attempt that waited for a negative timer, or took 0 for "no timer", would be missed.
    const std::vector<float> runs[] = {{0.15f, 0.15f, 0.15f}, {0.3f, 0.3f}, {0.2f, 0.11f}};
    for (const std::vector<float>& frames : runs) {
        SCOPED_TRACE(::testing::PrintToString(frames));
        Mark();
        // Each run starts with a reply, which answers the attempt of the run before and sets the
        // 0.3 s again.
        Say(96, LevelUp(0, 6, 1, 0));
        for (float dt : frames)
            panel->Update(dt);
        // A further second without a reply must add nothing: the count stays at one attempt for
        // each run.
        panel->Update(1.f);
        EXPECT_EQ(SentOf({170202}, 1).size(), 1u);
        EXPECT_EQ(panel->GetState(), 1);
    }
}

// Automatic purchase: the attempt waits for the bought material; a bag change that does
// not bring it (one without an item included) buys nothing more and attempts nothing.
class CloakPageGoldTest : public CloakPageTest {
protected:
    // The hero enters with 1000 gold, on top of what the base sets, so a purchase can be paid for.
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        CloakPageTest::HeroRecord(record);
        record.gold = 1000;
    }
};

TEST_F(CloakPageGoldTest, APurchaseOnItsWayIsNotBoughtAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::ShopItemInfo entry;
    entry.nGoodsId = 31;
    entry.nItemId = kMaterial;
    entry.nGoldPrice = 2;
    // The shop offers the material for 2 gold, so five cost 10 of the 1000.
    Dax::CShop::GetInstance()->SetShopData(2, 2, {entry});
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    // Fills cell 1, which is removed further down to cause a bag change that has nothing to do
    // with the purchase.
    Give(kStone1, 1);
    CloakState(20, 600, 0, 0);
    ASSERT_NE(Build(), nullptr);
    m_page->OnBreakBtnClicked(nullptr);
    Dax::CCloakStartBreakUI* panel = m_page->GetBreakUI();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    EXPECT_EQ(panel->GetState(), 3) << "automatic, waiting for the purchase";
    // The purchase goes out instead of the attempt; the attempt follows once the material is in
    // the bag.
    EXPECT_EQ(SentOf({105201}, 1).size(), 1u);
    Dax::CBackPackage::GetInstance()->RemoveItem(1);  // a change of another item
    CCBackPackItemUpdate bare;                         // and one that carries no item
    // This event has no item set, so the listener has to test for that before it compares IDs.
    Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(bare);
    Frames(2);
    // Both message IDs are counted together since the Mark, so the single entry is the purchase
    // already seen above.
    EXPECT_EQ(SentOf({105201, 170202}).size(), 1u) << "one wait, one purchase, no attempt";
    EXPECT_EQ(panel->GetState(), 3);
    Give(kMaterial, 5);  // the purchase arrives
    // No frame is run in between: the bag's event itself ends the wait and sends the attempt.
    EXPECT_EQ(panel->GetState(), 1);
    EXPECT_EQ(SentOf({170202}, 1).size(), 1u) << "the attempt follows";
    EXPECT_EQ(SentOf({105201}).size(), 1u);
}

// The break panel's edges: a step whose full bless is 0 and whose first material has no
// item template (cloak 60), shortages of gold and copper, the substitute from cloak 40,
// replies without experience and cut replies.
class CloakBreakEdgeTest : public CloakPageGoldTest {
protected:
    void SetUp() override
    {
        CloakPageGoldTest::SetUp();
        // Replaces the base's text with a format that shows the percentage, so the bless display
        // can be checked as a number.
        Word(109610032, "祝福%.1f");
        Word(100420008, "无经验");
    }
    void WriteMoreAssets() override
    {
        CloakPageGoldTest::WriteMoreAssets();
        using fixtures::LayoutRow;
        const std::vector<fixtures::Column> columns = fixtures::CommonLevelUpTableColumns();
        // Column 1 is the row number a cloak refers to, column 3 the materials as [item, count]
        // pairs, column 4 the copper and column 10 the full bless. Row 4 asks for item 4242, which
        // has no template, and has a full bless of 0.
        fixtures::TableWriter levels(columns);
        levels.AddRow(LayoutRow(columns, {{1, 1}, {3, "[[100,5]]"}, {4, 1000}, {10, 50}}));
        levels.AddRow(LayoutRow(columns, {{1, 2}, {3, "[[100,5]]"}, {4, 0}, {10, 50}}));
        levels.AddRow(LayoutRow(columns, {{1, 3}, {3, "[]"}, {4, 0}, {10, 50}}));
        levels.AddRow(LayoutRow(columns, {{1, 4}, {3, "[[4242,1]]"}, {4, 0}, {10, 0}}));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_common_levelup.res")));
    }
    // Sets the cloak, builds the page on first use and presses the break button. An open panel is
    // kept by the page, so a caller has to deliver 98 before asking for another cloak.
    Dax::CCloakStartBreakUI* OpenPanel(int cloakId, int bless = 0)
    {
        CloakState(cloakId, 600, bless, 0);
        if (!m_page->GetPageForm() && !Build())
            return nullptr;
        m_page->OnBreakBtnClicked(nullptr);
        return m_page->GetBreakUI();
    }
    // Skips the leading byte of a notice and returns its text, or "<cut>" when the payload ends
    // too early, so a broken notice cannot pass for an empty one.
    static std::string NoticeText(const std::string& payload)
    {
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        in.ReadUINT8();
        const std::string text = in.ReadString();
        return in.Failed() ? std::string("<cut>") : text;
    }
    // Replaces the shop's list with one entry for the material, so each call sets a new price.
    void SellAt(int price)
    {
        Dax::ShopItemInfo entry;
        entry.nGoodsId = 31;
        entry.nItemId = kMaterial;
        entry.nGoldPrice = price;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {entry});
    }
};

// A step of two materials: the purchase is for the first, the short one, and its arrival
// ends the wait although the material test then names the last one.
class CloakTwoMaterialsTest : public CloakBreakEdgeTest {
protected:
    // Overwrites the level-up table with a single row that needs two materials; cloak 20 uses that
    // row.
    void WriteMoreAssets() override
    {
        CloakBreakEdgeTest::WriteMoreAssets();
        const std::vector<fixtures::Column> columns = fixtures::CommonLevelUpTableColumns();
        fixtures::TableWriter levels(columns);
        levels.AddRow(fixtures::LayoutRow(columns, {{1, 1}, {3, "[[100,5],[5001,1]]"}, {4, 1000}, {10, 50}}));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_common_levelup.res")));
    }
};

TEST_F(CloakTwoMaterialsTest, TheBoughtMaterialEndsTheWait)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Five at 2 gold cost 10, well within the 1000 the hero has.
    SellAt(2);
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    // With the second material held, the first is the one that is short, and the purchase must
    // name it.
    Give(kStone1, 1);  // the second material, held
    Dax::CCloakStartBreakUI* panel = OpenPanel(20);
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    EXPECT_EQ(panel->GetState(), 3) << "automatic, waiting for the purchase of the first material";
    EXPECT_EQ(SentOf({105201}, 1).size(), 1u);
    // The arrival has to be matched with the material that was bought. Matching it with the last
    // one tested, the stone, would leave the panel waiting.
    Give(kMaterial, 5);  // it arrives
    EXPECT_EQ(panel->GetState(), 1);
    EXPECT_EQ(SentOf({170202}, 1).size(), 1u) << "the attempt follows";
}

TEST_F(CloakBreakEdgeTest, ShortGoldForTheAutomaticPurchaseTipsNoticesOffersAndEndsTheRun)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    Dax::CCloakStartBreakUI* panel = OpenPanel(20);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int price;
        int shortfall;  // of 1000 gold, five materials missing
    };
    // 2^30 × 5 passes 32 bits: the shortfall is held at the largest int, nothing is bought.
    for (const Case& c : std::vector<Case>{{300, 500}, {1 << 30, 2147483647}}) {
        SCOPED_TRACE(c.price);
        SellAt(c.price);
        Mark();
        panel->OnAutoBreakBtnClicked(nullptr);
        const Posted posted = PostedOf({320, 109101, 59});
        // A fatal check, as the three entries are read by index. Their order is part of the test:
        // missing gold, the notice, then the quick-buy offer.
        ASSERT_EQ(posted.size(), 3u);
        EXPECT_EQ(posted[0], (std::pair<unsigned int, std::string>{320, Ints({c.shortfall})}));
        EXPECT_EQ(posted[1].first, 109101u);
        EXPECT_EQ(NoticeText(posted[1].second), "需要物100:5颗,才可继续进阶");
        EXPECT_EQ(posted[2], (std::pair<unsigned int, std::string>{59, Ints({kMaterial, 5})}));
        EXPECT_EQ(panel->GetState(), 0) << "the run ends";
        // The run must not stay in the waiting state, as nothing was bought that could end it.
        EXPECT_TRUE(Child<Dax::CButton>(panel->GetForm(), "currency_btn_banner4_u2")->GetIsEnable());
        EXPECT_TRUE(SentOf({105201, 170202}).empty());
    }
}

TEST_F(CloakBreakEdgeTest, TheCopperNoticeNamesTheFullCostAndTheSubstituteCountsFromCloak40)
{
    // Set before Enter, which takes the hero's money from it.
    m_money = 400;  // cloak 20's step costs 1000 copper
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kMaterial, 5);
    Dax::CCloakStartBreakUI* panel = OpenPanel(20);
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnStarBreakBtnClicked(nullptr);
    const Posted copper = PostedOf({109101, 59});
    // The material is complete, so the shortage is of copper alone: one notice and no quick-buy
    // message.
    ASSERT_EQ(copper.size(), 1u);
    EXPECT_EQ(NoticeText(copper[0].second), "需要铜币:1000才可继续进阶") << "the full cost, not the 600 missing";
    EXPECT_TRUE(SentOf({170202}).empty());
    // Closes the panel, since the cases below open one for another cloak.
    Say(98);

    struct Case {
        int cloak, substitutes;
        int missing;  // 0: the attempt goes out
    };
    // Two materials are held in each case and five are needed. Cloak 39 ignores the substitutes
    // and lacks 3; cloak 40 with two lacks 5 - 4 = 1, and with three it lacks none. Their cost row
    // asks for no copper, so the 400 do not interfere.
    for (const Case& c : std::vector<Case>{{39, 3, 3}, {40, 2, 1}, {40, 3, 0}}) {
        SCOPED_TRACE(c.cloak * 10 + c.substitutes);
        EmptyBag();
        Give(kMaterial, 2);
        Give(kSubstitute, c.substitutes);
        Dax::CCloakStartBreakUI* p = OpenPanel(c.cloak);
        ASSERT_NE(p, nullptr);
        Mark();
        p->OnStarBreakBtnClicked(nullptr);
        if (c.missing)
            EXPECT_EQ(PostedOf({59}), (Posted{{59, Ints({kMaterial, c.missing})}}));
        else
            EXPECT_EQ(SentOf({170202}, 1).size(), 1u);
        Say(98);
    }
}

TEST_F(CloakBreakEdgeTest, AFullBlessOfZeroAndAMaterialWithoutTemplate)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A bless of 5 against a full value of 0 would be a division by zero; the panel has to show 0
    // % instead.
    Dax::CCloakStartBreakUI* panel = OpenPanel(60, 5);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(panel->GetForm(), "currency_frame_load1")->GetPercentage(), 0.f);
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt1"), "祝福0.0") << "0 %, not NaN";
    // The reply takes the same path again with a new bless, so the refresh needs the same
    // protection as the opening.
    Say(96, LevelUp(0, 9, 4, 0));
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt1"), "祝福0.0");

    // The first material has no item template: the run holds, silently, until stop.
    Mark();
    // The panel stays in automatic mode with its buttons off and sends neither an attempt, a
    // purchase nor a notice. Stop is the way out.
    panel->OnAutoBreakBtnClicked(nullptr);
    EXPECT_EQ(panel->GetState(), 1);
    EXPECT_FALSE(Child<Dax::CButton>(panel->GetForm(), "currency_btn_banner4_u1")->GetIsEnable());
    EXPECT_TRUE(PostedOf({109101, 59, 320}).empty());
    EXPECT_TRUE(SentOf({170202, 105201}).empty());
    panel->OnStopBreakBtnClicked(nullptr);
    EXPECT_EQ(panel->GetState(), 0);
    EXPECT_EQ(PostedIdsOf({98}), (std::vector<unsigned int>{98}));
}

// The attribute rows need the next cloak: on the last step of a stage (cloak 21) they,
// the next name and the plus image keep the layout, while the bless is drawn either way;
// the ninth row is never written.
TEST_F(CloakBreakEdgeTest, RowsWithoutANextCloakKeepTheLayout)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int cloak;
        bool filled;
    };
    // Cloak 20 leads to 21; cloak 21 names no next cloak, so there is nothing to compare its
    // attributes with.
    for (const Case& c : std::vector<Case>{{20, true}, {21, false}}) {
        SCOPED_TRACE(c.cloak);
        Dax::CCloakStartBreakUI* panel = OpenPanel(c.cloak, 5);
        ASSERT_NE(panel, nullptr);
        Dax::CWidgetForm* form = panel->GetForm();
        EXPECT_EQ(TextOf(form, "static_txt3"), c.filled ? "生命100" : "layout static_txt3");
        EXPECT_EQ(TextOf(form, "addstatic_txt8"), c.filled ? "0" : "layout addstatic_txt8");
        EXPECT_EQ(TextOf(form, "static_txt2"), c.filled ? "披21" : "layout static_txt2");
        // With a next cloak the plus image is hidden, because the gain is 0. Without one it is not
        // touched and stays visible as in the layout.
        EXPECT_EQ(Shown(form, "currency_icon_plus7"), !c.filled);
        EXPECT_EQ(TextOf(form, "static_txt9"), "layout static_txt9");
        EXPECT_EQ(TextOf(form, "addstatic_txt9"), "layout addstatic_txt9");
        // 5 of 50 is 10 %, drawn in both cases, since the bless depends on the current cloak's row
        // alone.
        EXPECT_EQ(TextOf(form, "static_txt1"), "祝福10.0");
        EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(form, "currency_frame_load1")->GetPercentage(), 10.f);
        // Closes the panel so that the next case builds a new one from the layout.
        Say(98);
    }
}

// Without the attribute table the bless display is not drawn at all: the bar and its text
// keep what the layout holds, on opening and after a reply, while the reply's gains still
// rise and the automatic mode still times its next attempt.
TEST_F(CloakBreakEdgeTest, WithoutTheAttributeTableTheBlessKeepsTheLayout)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kMaterial, 10);
    CloakState(20, 600, 5, 0);
    ASSERT_NE(Build(), nullptr);
    // A second form from the same layout file gives the untouched values to compare with, so the
    // test does not repeat them as constants.
    engine::RefPtr<Dax::CWidgetForm> layout(Dax::CWidgetForm::Node("ui/star_qianghua.ui"));
    ASSERT_NE(layout.get(), nullptr);
    const float layoutPercent = Child<Dax::CProgressUI>(layout.get(), "currency_frame_load1")->GetPercentage();
    const std::string layoutText = TextOf(layout.get(), "static_txt1");
    // Makes sure that the layout's text differs from the one a drawn bless would give; otherwise
    // the checks below would prove nothing.
    ASSERT_NE(layoutText, "祝福10.0");
    // Removed after the page is built and before the panel is opened, so the panel alone has to do
    // without the table. GetInstance must stay null and not create a new one.
    Dax::CCommonAttributeDataMgr::DestroyInstance();
    ASSERT_EQ(Dax::CCommonAttributeDataMgr::GetInstance(), nullptr);
    m_page->OnBreakBtnClicked(nullptr);
    Dax::CCloakStartBreakUI* panel = m_page->GetBreakUI();
    ASSERT_NE(panel, nullptr);
    Dax::CProgressUI* bar = Child<Dax::CProgressUI>(panel->GetForm(), "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), layoutPercent);
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt1"), layoutText);
    panel->OnAutoBreakBtnClicked(nullptr);
    Say(96, LevelUp(0, 9, 1, 4));
    // The reply's bless of 9 out of 50 would be 18 %; the bar keeps the layout's value.
    EXPECT_FLOAT_EQ(bar->GetPercentage(), layoutPercent) << "not 18 %";
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt1"), layoutText);
    EXPECT_EQ(panel->GetRisingCount(), 2u) << "experience and progress";
    // The delay starts although nothing was drawn, so a missing table does not stall the automatic
    // mode.
    EXPECT_FLOAT_EQ(panel->GetAutoTimer(), 0.3f);
}

TEST_F(CloakBreakEdgeTest, RisingTextsWithoutExperienceAndCutReplies)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kMaterial, 10);
    Dax::CCloakStartBreakUI* panel = OpenPanel(20, 5);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int exp;
        const char* first;
    };
    // Zero and negative experience take the same text; a positive amount is written with a plus
    // sign.
    for (const Case& c : std::vector<Case>{{0, "无经验"}, {-3, "无经验"}, {12, "人物经验:+12"}}) {
        SCOPED_TRACE(c.exp);
        Say(96, LevelUp(0, 6, 1, c.exp));
        // One frame, so that the new texts have been drawn before the labels are collected.
        Frames(1);
        const std::vector<std::string> drawn = LabelsIn(panel->GetForm());
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.first), drawn.end());
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "进度:+2.00%"), drawn.end()) << "1 of 50, the lone % kept";
        // Twelve steps make 1.2 s, long enough for the texts to finish rising. Pass moves them and
        // Update removes the finished ones, so both are needed.
        for (int i = 0; i < 12; ++i) {
            Pass(0.1f);  // the moves run on the frame's actions
            panel->Update(0.1f);
        }
        EXPECT_EQ(panel->GetRisingCount(), 0u) << "finished texts go";
    }
    // A whole reply has 13 bytes. With 12 the last integer is cut, and the panel must drop the
    // message before it shows any part of it.
    const std::string cut = LevelUp(0, 6, 1, 5).substr(0, 12);
    Say(96, cut);
    EXPECT_EQ(panel->GetRisingCount(), 0u) << "a cut 96 shows nothing";
    EXPECT_TRUE(PostedIdsOf({98}).empty());
}

class CloakPageSheetTest : public CloakPageTest {
protected:
    void SetUp() override
    {
        // The switch has to be set before the base SetUp, which prepares the sheets.
        m_noCloakSheet = true;
        CloakPageTest::SetUp();
    }
};

TEST_F(CloakPageSheetTest, AMissingSheetBuildsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CloakState(20, 600, 0, 0);
    // With true the missing sheet leads to the download window, message 481; with false, further
    // down, a notice takes its place. The page is not built either way.
    Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(true);
    EXPECT_EQ(Build(), nullptr);
    EXPECT_EQ(PostedIdsOf({481}), (std::vector<unsigned int>{481}));
    Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(false);
    EXPECT_EQ(Build(), nullptr);
    // What was posted before the previous read no longer counts, so an empty list means that the
    // second attempt posted no 481.
    EXPECT_EQ(PostedIdsOf({481}), (std::vector<unsigned int>{})) << "the notice instead";
}

class CloakPageCutTest : public CloakPageTest {
protected:
    void SetUp() override
    {
        // Takes the third grid's icon out of the left form before the layouts are prepared.
        m_cuts[uiw::kCloakLeftLayout].without = {"icon3"};
        CloakPageTest::SetUp();
    }
};

TEST_F(CloakPageCutTest, AMissingGridIconMattersOnlyWhenItsGridIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Grid 3 is closed for cloak 20, so its missing icon is not needed and the page is built.
    CloakState(20, 600, 0, 0);  // two open grids
    ASSERT_NE(Build(), nullptr);
    CloakState(30, 600, 0, 0);  // four
    // Cloak 30 opens four grids, so the refresh now needs icon3. It gives up the whole page
    // instead of leaving it half drawn, so a caller has to expect a null form after 108.
    Say(108);
    EXPECT_EQ(m_page->GetPageForm(), nullptr) << "the page is destroyed";
}

} // namespace
} // namespace legendtest

// The break-through panel's set-up and refresh: the payload it is made from, the layouts
// it refuses, where it stands, its fixed texts, the realm pictures, the copper and
// material lines with their colours, and the bless digits over the bar.
#include "BreakKit.h"

#include <climits>

#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "SDK/gui/CStaticImage.h"
#include "ui/ImageFixture.h"

namespace breaktest {
namespace {

class BreakPanel : public BreakTest {};

TEST_F(BreakPanel, AShortPayloadMakesNoPanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    for (unsigned int length : {0u, 4u, 7u}) {
        SCOPED_TRACE(length);
        const char bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        std::unique_ptr<Dax::CStartBreakRealm> panel(Dax::CStartBreakRealm::CreateUI(bytes, length));
        EXPECT_EQ(panel, nullptr);
        EXPECT_EQ(Window("wushustate_xia_jinjie"), nullptr);
    }
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Window("wushustate_xia_jinjie"), Form());
}

class BreakPanelCut : public BreakTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        omit = {GetParam()};
        BreakTest::SetUp();
    }
};

TEST_P(BreakPanelCut, AMissingWidgetLeavesNothingOpen)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Window("wushustate_xia_jinjie"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryWidget, BreakPanelCut,
                         testing::Values("currency_income_effort1", "currency_level_01", "static_txt100",
                                         "currency_frame_load1", "currency_frame_loadground1", "static_txt6",
                                         "static_txt5", "currency_btn311", "currency_btn312", "currency_btn313",
                                         "currency_btn_close_u21", "icon1_tips"));

TEST_F(BreakPanel, WithoutItsLayoutThePanelIsNotMade)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_EQ(std::remove(Asset("ui/960X640/wushustate_xia_jinjie.ui").c_str()), 0);
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(BreakPanel, AMissingFixedTextStopsOnlyTheFixedTexts)
{
    omit = {"static_txt3"};
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TextOf("static_txt1"), "突破境界至");
    EXPECT_EQ(TextOf("static_txt2"), "突破境界祝福值");
    // The texts after the missing one keep the layout's.
    EXPECT_EQ(TextOf("static_txt4"), "layout static_txt4");
    EXPECT_EQ(In<Dax::CButton>("currency_btn311")->GetText(), "");
    // The refresh still writes its lines.
    EXPECT_EQ(TextOf("static_txt6"), "进阶消耗铜币: 5000");
}

TEST_F(BreakPanel, ItStandsAtThePointInUiUnits)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    const engine::Size before = Settings().getResolutionSize();
    Settings().setResolutionSize(engine::Size(1920, 1280));
    ASSERT_FLOAT_EQ(Settings().GetScale(), 2.f);
    ASSERT_NE(Open(300.f, 150.f), nullptr);
    Settings().setResolutionSize(before.width > 0 && before.height > 0 ? before : engine::Size(960, 640));
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 150.f);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 75.f);
    EXPECT_EQ(Buttons(), "++-");
}

TEST_F(BreakPanel, TheRefreshShowsTheRealmAndItsCosts)
{
    items = {{kPill, 3}};
    money = 5000;
    ASSERT_NO_FATAL_FAILURE(Enter(3, 50));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TextOf("static_txt1"), "突破境界至");
    EXPECT_EQ(TextOf("static_txt3"), "祝福值越高进阶成功几率越高");
    EXPECT_EQ(TextOf("static_txt4"), "消耗材料：");
    EXPECT_EQ(In<Dax::CButton>("currency_btn311")->GetText(), "开始突破");
    EXPECT_EQ(In<Dax::CButton>("currency_btn312")->GetText(), "自动突破");
    EXPECT_EQ(In<Dax::CButton>("currency_btn313")->GetText(), "停止自动突破");
    EXPECT_EQ(ForeOf("currency_income_effort1"), "wushustate_btn_4.png");
    EXPECT_EQ(ForeOf("currency_level_01"), "currency_level_3.png");
    EXPECT_EQ(TextOf("static_txt100"), "");
    // Copper equal to the cost and material equal to the count are enough.
    EXPECT_EQ(TextOf("static_txt6"), "进阶消耗铜币: 5000");
    EXPECT_EQ(ColourOf("static_txt6"), "0,255,0");
    EXPECT_EQ(TextOf("static_txt5"), "参悟丹x3");
    EXPECT_EQ(ColourOf("static_txt5"), "0,255,0");
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>("currency_frame_load1")->GetPercentage(), 25.f);
}

TEST_F(BreakPanel, ShortCostsTurnRedWhenTheRealmRecordChanges)
{
    items = {{kPill, 2}};
    money = 4999;
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TextOf("static_txt6"), "进阶消耗铜币: 100");
    EXPECT_EQ(ColourOf("static_txt6"), "0,255,0");
    EXPECT_EQ(TextOf("static_txt5"), "参悟丹x1");
    // The server moves the hero to realm 3: the panel follows the record.
    ASSERT_NO_FATAL_FAILURE(Realm(3, 100));
    EXPECT_EQ(ForeOf("currency_level_01"), "currency_level_3.png");
    EXPECT_EQ(TextOf("static_txt6"), "进阶消耗铜币: 5000");
    EXPECT_EQ(ColourOf("static_txt6"), "255,0,0");
    EXPECT_EQ(TextOf("static_txt5"), "参悟丹x3");
    EXPECT_EQ(ColourOf("static_txt5"), "255,0,0");
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>("currency_frame_load1")->GetPercentage(), 50.f);
}

TEST_F(BreakPanel, StandInsCountFromTheFourthRealm)
{
    // Two pills and one stand-in: short of three below realm 4, enough from it on.
    items = {{kPill, 2}, {kStandIn, 1}};
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ColourOf("static_txt5"), "255,0,0");
    ASSERT_NO_FATAL_FAILURE(Realm(4, 0));
    EXPECT_EQ(ColourOf("static_txt5"), "0,255,0");
}

TEST_F(BreakPanel, TheTopRealmAndRealmsWithoutUsableRowsKeepTheLayout)
{
    struct Case {
        int realm;
        const char* material;  // the material line's text
        const char* level;     // the realm-level picture
        const char* copper;
    } cases[] = {
        // The top realm, although it has a row, and a realm without one.
        {8, "武学参悟丹×3", "", "进阶消耗铜币：9999999"},
        {7, "武学参悟丹×3", "", "进阶消耗铜币：9999999"},
        // A material without a count, and one without an item template.
        {6, "武学参悟丹×3", "currency_level_6.png", "进阶消耗铜币: 5000"},
        {2, "武学参悟丹×3", "currency_level_2.png", "进阶消耗铜币: 200"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter(8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realm);
        ASSERT_NO_FATAL_FAILURE(Realm(c.realm, 0));
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(TextOf("static_txt5"), c.material);
        EXPECT_EQ(ForeOf("currency_level_01"), c.level);
        EXPECT_EQ(TextOf("static_txt6"), c.copper);
        m_panel.reset();
    }
}

// A realm record and a table row at the top of int: the next realm's picture is named
// without wrapping and the refresh goes on to the costs.
class BreakPanelTopId : public BreakTest {
protected:
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(BreakTest::WriteAssets());
        fixtures::TableWriter rows(fixtures::RealmBreakTableColumns());
        rows.AddRow(fixtures::LayoutRow(fixtures::RealmBreakTableColumns(),
                                        {{1, INT_MAX}, {6, kHeroLevel}, {7, 700}, {8, "9100_3"}, {14, 200}}));
        ASSERT_TRUE(rows.WriteFile(Asset("res/d_realm_break.res")));
    }
};

TEST_F(BreakPanelTopId, ARealmLevelAtTheTopOfIntIsShown)
{
    ASSERT_NO_FATAL_FAILURE(Enter(INT_MAX));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TextOf("static_txt6"), "进阶消耗铜币: 700");
    EXPECT_EQ(TextOf("static_txt5"), "参悟丹x3");
}

TEST_F(BreakPanel, TheBlessDigitsStandCentredOverTheBar)
{
    struct Case {
        int bless;
        std::vector<std::string> digits;
        float percent;
    } cases[] = {
        {0, {"currency_no_2_0.png"}, 0.f},
        {150, {"currency_no_2_1.png", "currency_no_2_5.png", "currency_no_2_0.png"}, 75.f},
        {200, {"currency_no_2_2.png", "currency_no_2_0.png", "currency_no_2_0.png"}, 100.f},
    };
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bless);
        ASSERT_NO_FATAL_FAILURE(Realm(3, c.bless));
        ASSERT_NE(Open(), nullptr);
        engine::SpriteBatch* batch = m_panel->GetBlessDigits();
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getParent(), Form());
        EXPECT_EQ(batch->getZOrder(), 3);
        std::vector<std::string> drawn;
        float x = 0.f;
        for (engine::Node* child : batch->getChildren()) {
            engine::Sprite* digit = dynamic_cast<engine::Sprite*>(child);
            ASSERT_NE(digit, nullptr);
            drawn.push_back(digit->getFrameName());
            EXPECT_FLOAT_EQ(digit->getPositionX(), x);
            x += uiw::kBreakDigitW;
        }
        EXPECT_EQ(drawn, c.digits);
        const float width = static_cast<float>(uiw::kBreakDigitW * c.digits.size());
        EXPECT_FLOAT_EQ(batch->getPositionX(), uiw::kBreakBlessBarX + (uiw::kBreakBlessBarW - width) / 2);
        EXPECT_FLOAT_EQ(batch->getPositionY(), uiw::kBreakBlessDigitsY);
        EXPECT_FLOAT_EQ(In<Dax::CProgressUI>("currency_frame_load1")->GetPercentage(), c.percent);
        m_panel.reset();
    }
}

// A damaged sheet whose digit "1" is negative in width: the digits' running width stops at
// zero instead of turning into a huge unsigned figure that throws the digits off the bar.
class BreakPanelDamagedDigits : public BreakTest {
protected:
    void WriteAssets() override
    {
        uiw::SheetFrame one;
        one.name = "currency_no_2_1.png";
        one.frameText = "{{0,0},{-30,20}}";
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/currency1.plist", "currency1.pvr", {one}, 48, 48));
        ASSERT_NO_FATAL_FAILURE(BreakTest::WriteAssets());
    }
};

TEST_F(BreakPanelDamagedDigits, ANegativeDigitWidthDoesNotThrowTheDigitsOffTheBar)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3, 10));
    ASSERT_NE(Open(), nullptr);
    engine::SpriteBatch* batch = m_panel->GetBlessDigits();
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->getChildren().size(), 2u);
    EXPECT_FLOAT_EQ(batch->getChildren()[0]->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(batch->getChildren()[1]->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(batch->getPositionX(), uiw::kBreakBlessBarX + (uiw::kBreakBlessBarW - uiw::kBreakDigitW) / 2);
}

TEST_F(BreakPanel, TheBlessEffectLoopsBesideTheBarUntilThePanelGoes)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(m_panel->GetEffects().size(), 1u);
    COtherShow* bless = m_panel->GetEffects().front();
    EXPECT_EQ(bless->GetKeyWords(), "animation/effect/ui/272/");
    engine::Node* node = bless->GetNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), Form());
    EXPECT_FLOAT_EQ(node->getPositionX(), uiw::kBreakBlessBarX + uiw::kBreakBlessBarW / 2);
    EXPECT_FLOAT_EQ(node->getPositionY(), uiw::kBreakBlessBarY + uiw::kBreakBlessBarH / 2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    for (int i = 0; i < 30; ++i)
        Tick(0.1f);
    EXPECT_EQ(m_panel->GetEffects().size(), 1u);
    // The panel's end takes the window and the effect away.
    m_panel.reset();
    EXPECT_EQ(Window("wushustate_xia_jinjie"), nullptr);
}

}  // namespace
}  // namespace breaktest

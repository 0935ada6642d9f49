// Building the realm page: its sheet, the fixed texts, and every missing piece that
// stops the build without attaching a page or keeping a pointer into the dropped one,
// after which the next showing of the tab builds it.

#include <cstdio>

#include "Engine/SpriteFrameCache.h"
#include "RealmKit.h"

using namespace realmtest;

namespace {

// Every pointer the page keeps is null.
void ExpectNothingKept(Dax::CSkillUI& ui)
{
    for (int realm = 1; realm <= 8; ++realm) {
        EXPECT_EQ(Access::Icon(ui, realm), nullptr) << realm;
        EXPECT_EQ(Access::Line(ui, realm), nullptr) << realm;
        EXPECT_EQ(Access::Mark(ui, realm), nullptr) << realm;
        const Dax::SRealmAttrProgress& row = Access::Row(ui, realm - 1);
        EXPECT_EQ(row.m_pProgress, nullptr) << realm;
        EXPECT_EQ(row.m_pNameTxt, nullptr) << realm;
        EXPECT_EQ(row.m_pStepTxt, nullptr) << realm;
        EXPECT_EQ(Access::StrongGain(ui, realm - 1), nullptr) << realm;
    }
    EXPECT_EQ(Access::ZhenQi(ui), nullptr);
    EXPECT_EQ(Access::Top(ui), nullptr);
    EXPECT_EQ(Access::Bottom(ui), nullptr);
    EXPECT_EQ(Access::SelectEffect(ui), nullptr);
    EXPECT_EQ(Access::RealmEffect(ui), nullptr);
    EXPECT_EQ(Access::NotActive(ui), nullptr);
    EXPECT_EQ(Access::ActiveButton(ui), nullptr);
    EXPECT_EQ(Access::Strong(ui), nullptr);
    EXPECT_EQ(Access::StrongButton(ui), nullptr);
    EXPECT_EQ(Access::Break(ui), nullptr);
    EXPECT_EQ(Access::BreakButton(ui), nullptr);
    EXPECT_EQ(Access::BreakState(ui), nullptr);
}

} // namespace

TEST_F(RealmPageTest, ThePageLoadsItsSheetAndSetsItsFixedTexts)
{
    Word(108310010, "境界之属");
    ASSERT_NO_FATAL_FAILURE(Enter(1, 0));
    ASSERT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("wushustate_btn_1.png"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("wushustate_btn_1.png"), nullptr);
    EXPECT_EQ(Page()->getZOrder(), 100);
    EXPECT_EQ(Page()->getParent(), Holder());

    // The table's text wins over the default.
    EXPECT_EQ(TextIn(Page(), "static_txt_jingjieshuxing_fenge"), "境界之属");
    EXPECT_EQ(Text(Access::ZhenQi(ui)), "5000");
    EXPECT_EQ(Colour(Access::ZhenQi(ui)), "220,220,220");
    const char* const names[8] = {"生命", "内力", "攻击", "防御", "暴击等级", "闪避等级", "无视防御", "弓箭几率"};
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(Text(Access::Row(ui, row).m_pNameTxt), names[row]) << row;
    struct Fixed {
        Dax::CWidgetForm* form;
        const char* widget;
        const char* text;
    } fixed[] = {
        {Access::Strong(ui), "static_txt1", "当前境界每次强化需要消耗真气："},
        {Access::Strong(ui), "static_txt4", "本次强化加成属性:"},
        {Access::Break(ui), "static_txt2",
         "您可以突破境界到下一层，当成功突破后您的境界属性值将获得较大提升，同时获得以下新属性类型："},
        {Access::Break(ui), "static_txt3", "无视防御"},
        {Access::Break(ui), "static_txt4", "弓箭几率"},
        {Access::NotActive(ui), "static_txt1", "激活属性"},
        {Access::NotActive(ui), "static_txt2", "属性上限"},
        {Access::NotActive(ui), "currency_btn711", "激活\r\n境界"},
    };
    for (const Fixed& f : fixed)
        EXPECT_EQ(TextIn(f.form, f.widget), f.text) << f.widget;
    // The three bottom forms stand in the lower area; the hero's realm 1 is not full.
    for (Dax::CWidgetForm* form : {Access::NotActive(ui), Access::Strong(ui), Access::Break(ui)})
        EXPECT_EQ(form->getParent(), Access::Bottom(ui));
    EXPECT_EQ(Lower(), "strengthening");
    EXPECT_EQ(Text(Access::StrongButton(ui)), "强化\r\n境界");
    // Every realm's icon shows.
    for (int realm = 1; realm <= 8; ++realm)
        EXPECT_TRUE(Shown(Access::Icon(ui, realm))) << realm;
}

TEST_F(RealmPageTest, AMissingPieceStopsTheBuildAndTheNextShowingBuildsThePage)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 1));
    Dax::CSkillUI& ui = Book();
    struct Cut {
        const char* file;
        const char* widget;
    } cuts[] = {
        {"ui/wushustate.ui", "currency_frame_load11"}, // the last row's bar
        {"ui/wushustate.ui", "static_txt131"},
        {"ui/wushustate.ui", "static_txt1"},
        {"ui/wushustate.ui", "shang"},
        {"ui/wushustate.ui", "wushustate_icon_dqkqh8"},
        {"ui/wushustate.ui", "wushustate_btn_sheng_u1"},
        {"ui/wushustate.ui", "xia"},
        {"ui/wushustate.ui", "static_txt_jingjieshuxing_fenge"},
        {"ui/wushustate_xia_weijihe.ui", "currency_btn711"},
        {"ui/wushustate_xia_weijihe.ui", "static_txt2"},
        {"ui/wushustate_xia_qianghua.ui", "static_txt3"},
        {"ui/wushustate_xia_qianghua.ui", "static_txt12"},
        {"ui/wushustate_xia_qianghua.ui", "static_txt4"},
        {"ui/wushustate_xia_tp_wc_zg.ui", "currency_btn711"},
        {"ui/wushustate_xia_tp_wc_zg.ui", "static_txt4"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(std::string(c.file) + " without " + c.widget);
        ASSERT_TRUE(uiw::WriteRealmPageLayoutFile(m_assets, c.file, {c.widget}));
        EXPECT_FALSE(ui.InitRealmForm());
        EXPECT_EQ(Page(), nullptr);
        ASSERT_NE(Holder(), nullptr);
        EXPECT_TRUE(Holder()->getChildren().empty());
        ExpectNothingKept(ui);
        // Results and selections find nothing to touch.
        CStrongRealmEvt success;
        success.nResult = 1;
        ui.UpdateStrongRealmPanel(success);
        ASSERT_TRUE(uiw::WriteRealmPageLayoutFile(m_assets, c.file));
    }
    // A page layout that cannot be read at all.
    ASSERT_EQ(std::remove(Asset("ui/960X640/wushustate.ui").c_str()), 0);
    EXPECT_FALSE(ui.InitRealmForm());
    EXPECT_EQ(Page(), nullptr);
    ASSERT_TRUE(uiw::WriteRealmPageLayoutFile(m_assets, "ui/wushustate.ui"));

    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Lower(), "strengthening");
    EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "2140");
}

TEST_F(RealmPageTest, WithoutTheSelectionFrameTheBuildStops)
{
    m_selectEffect = false;
    ASSERT_NO_FATAL_FAILURE(Enter(2, 1));
    Dax::CSkillUI& ui = Book();
    EXPECT_FALSE(ui.InitRealmForm());
    EXPECT_EQ(Page(), nullptr);
    ExpectNothingKept(ui);
}

TEST_F(RealmPageTest, WithoutTheWindowsTabThePageIsNotBuilt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CSkillUI& ui = Book();
    Access::RealmCheck(ui) = nullptr;
    EXPECT_FALSE(ui.InitRealmForm());
    EXPECT_EQ(Page(), nullptr);
    ExpectNothingKept(ui);
}

// Building again over a built page drops the old page first: whether the new build
// succeeds or stops, nothing may still point into the page that went.
TEST_F(RealmPageTest, BuildingAgainReplacesThePageAndKeepsNothingOfTheOldOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    Frames(1);
    ASSERT_NE(Access::RealmEffect(ui), nullptr);

    ASSERT_TRUE(ui.InitRealmForm());
    Frames(1);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Holder()->getChildren().size(), 1u);
    // The new page opened on the hero's realm with its effect on the new icon.
    ASSERT_NE(Access::RealmEffect(ui), nullptr);
    EXPECT_EQ(Access::RealmEffect(ui)->getParent(), Access::Icon(ui, 2));
    EXPECT_EQ(Access::Icon(ui, 2)->getParent()->getParent(), Page());
    EXPECT_EQ(Lower(), "strengthening");
    Select(1);
    EXPECT_EQ(Access::RealmEffect(ui)->getParent(), Access::Icon(ui, 1));

    // A build that cannot read its layout has still dropped the page before it.
    ASSERT_EQ(std::remove(Asset("ui/960X640/wushustate.ui").c_str()), 0);
    EXPECT_FALSE(ui.InitRealmForm());
    Frames(1);
    EXPECT_EQ(Page(), nullptr);
    ExpectNothingKept(ui);
    CStrongRealmEvt success;
    success.nResult = 1;
    ui.UpdateStrongRealmPanel(success);
    ui.Update(0.5f);
}

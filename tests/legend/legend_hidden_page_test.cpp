// The hidden-weapon tab of the legend-weapon window: the shop form at stage 0, the days of
// the timed stage, the browse buttons, the locks, the expired attributes and the material
// count with the stand-in item.

#include <limits>

#include "LegendWindowKit.h"

namespace legendtest {
namespace {

using Dax::CLegendWeaponUI;

// Feeds a hidden-weapon stage, opens tab 2 and reads the panels. Form 1 holds stage texts, locks,
// skills and browse buttons, form 2 the stage being looked at, form 3 the next stage and its
// material.
class HiddenPage : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // The formats are fixed before Enter so that panel texts can be compared word for word; 4
        // and 3 put into "升%d阶(现%d阶)" give "升4阶(现3阶)".
        Word(110720030, "%s剩%d天");
        Word(110720037, "%s没有%s");
        Word(110610018, "升%d阶(现%d阶)");
        Word(108220005, "当前");
        Word(110610043, "已失效");
        Word(110610009, "次数");
        Word(110610044, "已满阶");
        Word(110720028, "%s已满");
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
    // The state is set before the tab opens, so the page is built from it and needs no later
    // refresh. The seconds matter to the timed stage 1; the other stages leave them at 0. The
    // result may be null, so callers assert it.
    CLegendWeaponUI* Page(int layer, int seconds = 0)
    {
        SetHidden(layer, 0, seconds);
        OpenTab(2);
        return Window();
    }
};

TEST_F(HiddenPage, StageZeroShowsTheShopFormOnly)
{
    CLegendWeaponUI* w = Page(0);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->GetFormNone(), nullptr);
    EXPECT_EQ(w->GetHideWpForm(1), nullptr);
    EXPECT_EQ(TextOf(w->GetFormNone(), "static_txt1"), "暗器没有暗器");
    Mark();
    // The handler is called directly with no button, so it must not rely on its sender.
    w->OnGoShopBtnClicked(nullptr);
    const Posted posted = PostedOf({169});
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second, Ints({4, 0}));
}

TEST_F(HiddenPage, TheTimedStageCountsWholeDaysAndKeepsItsWarningButton)
{
    struct Case {
        int seconds;
        const char* text;
    } const cases[] = {{86400, "暗器剩0天"}, {86401, "暗器剩1天"}};  // 86399.5 and 86400.5 s left
    // Days are cut down, not rounded: half a second short of 86400 is still 0 days, and half a
    // second past it is 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        SetHidden(1, 0, c.seconds);
        // Moves the remaining time off the exact day boundary, so each case lies clearly on one
        // side of it.
        Pass(0.5f);
        OpenTab(2);
        CLegendWeaponUI* w = Window();
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f1 = w->GetHideWpForm(1);
        EXPECT_EQ(TextOf(f1, "static_txt1"), c.text);
        EXPECT_EQ(TextOf(f1, "static_txt4"), "当前") << "stage 1 marks the first progress label";
        EXPECT_TRUE(Shown<Dax::CButton>(f1, "currency_btn_warning_u1"));
    }
}

TEST_F(HiddenPage, StageThreeBrowsesDownWithItsLocksAndTextsStaying)
{
    CLegendWeaponUI* w = Page(3);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* f1 = w->GetHideWpForm(1);
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(TextOf(f1, "static_txt2"), "升4阶(现3阶)");
    EXPECT_FALSE(Shown<Dax::CButton>(f1, "currency_btn_warning_u1"));
    // At stage 3 slots 1 and 2 are open and 3 to 6 locked, which fits one open slot for each stage
    // above the first; by that count the sixth opens at stage 7.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(Shown<Dax::CStaticImage>(f1, "star_icon_lock" + std::to_string(slot)), slot > 2) << slot;
    EXPECT_TRUE(Shown<Dax::CButton>(f1, "currency_btn_left_u1"));
    EXPECT_FALSE(Shown<Dax::CButton>(f1, "currency_btn_right_u1"));
    EXPECT_EQ(ImageOf(w->GetHideWpForm(2), "star_print_11"), "anqi_name_3.png");
    // Two steps lead from stage 3 through 2 to 1, the lowest, where the left button goes and the
    // right one appears.
    w->OnLeftBtnClicked(nullptr);
    w->OnLeftBtnClicked(nullptr);
    Frames(1);
    EXPECT_EQ(w->GetHideWpShowStage(), 1);
    EXPECT_FALSE(Shown<Dax::CButton>(f1, "currency_btn_left_u1"));
    EXPECT_TRUE(Shown<Dax::CButton>(f1, "currency_btn_right_u1"));
    EXPECT_EQ(TextOf(f1, "static_txt2"), "升4阶(现3阶)") << "the stage texts keep the current stage";
    EXPECT_EQ(ImageOf(w->GetHideWpForm(2), "star_print_11"), "anqi_name_1.png");
    // The next stage is counted from the owned stage 3, giving 4; counted from the browsed stage 1
    // it would be 2.
    EXPECT_EQ(ImageOf(w->GetHideWpForm(3), "star_print_11"), "anqi_name_4.png") << "form 3 shows the next stage";
}

TEST_F(HiddenPage, TheTopStageHasNoStageTextsNoStageUpAndShowsItselfAsTheNext)
{
    CLegendWeaponUI* w = Page(7);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* f1 = w->GetHideWpForm(1);
    Dax::CWidgetForm* f3 = w->GetHideWpForm(3);
    ASSERT_NE(f1, nullptr);
    ASSERT_NE(f3, nullptr);
    // There is no next stage to describe, so the nine texts are left empty, including the labels
    // that mark progress at lower stages.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(TextOf(f1, "static_txt" + std::to_string(i)), "") << i;
    EXPECT_FALSE(Shown<Dax::CButton>(w->GetHideWpForm(2), "currency_btn_banner4_u1"));
    EXPECT_EQ(TextOf(f3, "static_txt1"), "已满阶");
    EXPECT_EQ(TextOf(f3, "static_txt2"), "暗器已满");
    EXPECT_EQ(TextOf(f3, "static_txt3"), "");
    // One past the owned stage would ask for picture 8, so the top stage stands in as its own
    // successor and the name stays at 7.
    EXPECT_EQ(ImageOf(f3, "star_print_11"), "anqi_name_7.png");
    EXPECT_EQ(ImageOf(f3, "currency_level_01"), "currency_level_6.png");
}

// The number of opened locks follows the stage without a cap at six. Stage 7 ends at lock 6; stage
// 8 goes on to a lock 7 that the layout lacks, which costs one report and still leaves the six
// real locks hidden.
TEST_F(HiddenPage, FromTheTopStageOnEveryLockIsGoneAndAStageBeyondAsksForASeventh)
{
    struct Case {
        int layer;
        int seventhLockReports;
    } const cases[] = {{7, 0}, {8, 1}};  // a stage the server sends past the top
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        CLegendWeaponUI* w = Page(c.layer);
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f1 = w->GetHideWpForm(1);
        ASSERT_NE(f1, nullptr);
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_FALSE(Shown<Dax::CStaticImage>(f1, "star_icon_lock" + std::to_string(slot))) << slot;
        EXPECT_EQ(ReportLines("控件获取失败:star_icon_lock7"), c.seventhLockReports);
    }
}

TEST_F(HiddenPage, AnExpiredTimedStageShowsTheValuesAsLost)
{
    CLegendWeaponUI* w = Page(1, 1);
    ASSERT_NE(w, nullptr);
    // The page is built with one second left, and passing 1.5 seconds puts the stage past its end
    // while the window is open.
    Pass(1.5f);
    ASSERT_TRUE(Hidden()->IsHideWeaponExpired());
    // Redraws form 2 by hand, so the checks read texts drawn after the expiry and not those from
    // the build.
    ASSERT_TRUE(w->UpdateHideWpForm2(1));
    Dax::CWidgetForm* f2 = w->GetHideWpForm(2);
    EXPECT_EQ(TextOf(f2, "static_txt7"), "血0");
    // The throw count is kept after expiry, in contrast to the health value, which falls to 0.
    EXPECT_EQ(TextOf(f2, "static_txt1"), "次数+3");  // stage 1 throws 3 times
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(TextOf(f2, "addstatic_txt" + std::to_string(i)), "已失效") << i;
}

TEST_F(HiddenPage, FromStageFourTheStandInLowersTheMaterialCountShown)
{
    struct Case {
        int standIns;
        const char* text;
    } const cases[] = {{0, "5个物100"}, {3, "2个物100"}, {12, "5个物100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standIns);
        // The bag keeps its contents from case to case and Give adds to them, so the difference is
        // given: 3 for the second case, then 12 - 3 = 9 for the third.
        if (c.standIns)
            Give(kSubstitute, c.standIns - Dax::CBackPackage::GetInstance()->GetItemNumNotExpired(kSubstitute));
        CLegendWeaponUI* w = Page(4);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(TextOf(w->GetHideWpForm(3), "static_txt2"), c.text);
    }
}

// A stage-4 material need at the bottom of the int range, with the stand-in in the bag.
class HiddenPageWithALowestNeed : public HiddenPage {
protected:
    void WriteMoreAssets() override
    {
        HiddenPage::WriteMoreAssets();
        const std::vector<fixtures::Column> columns = fixtures::HiddenWeaponTableColumns();
        fixtures::TableWriter stages(columns);
        for (int layer = 1; layer <= 7; ++layer)
            stages.AddRow(fixtures::LayoutRow(
                columns, {{1, layer}, {2, "暗器" + std::to_string(layer)}, {8, 100}, {9, kMaterial},
                          {10, layer == 4 ? std::numeric_limits<int>::min() : 5}, {17, 10 * layer}, {25, layer + 2}}));
        ASSERT_TRUE(stages.WriteFile(Asset("res/d_hiddenweapon.res")));
    }
};

TEST_F(HiddenPageWithALowestNeed, TheStandInLeavesTheNeedAsTheTableGivesIt)
{
    Give(kSubstitute, 1);
    CLegendWeaponUI* w = Page(4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->GetHideWpForm(3), "static_txt2"), "-2147483648个物100");
}

// A first panel without its right browse button.
class HiddenPageWithoutRightButton : public HiddenPage {
protected:
    // The layout cut has to be in place before the base SetUp, as in the fixtures below that drop
    // an icon or the weapon picture.
    void SetUp() override
    {
        uiw::LayoutCuts form1;
        form1.without = {"currency_btn_right_u1"};
        m_cuts.cuts = {{"star_form1.ui", form1}};
        HiddenPage::SetUp();
    }
};

TEST_F(HiddenPageWithoutRightButton, TheRedrawSetsTheLeftButtonBeforeItStops)
{
    CLegendWeaponUI* w = Page(1, 86401);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* f1 = w->GetHideWpForm(1);
    ASSERT_NE(f1, nullptr);
    // A precondition: the left button must still be shown at this point, or finding it hidden
    // later would say nothing about the redraw.
    ASSERT_TRUE(Shown<Dax::CButton>(f1, "currency_btn_left_u1")) << "the build stopped at the buttons";
    // False tells that the redraw stopped early. The left button is handled before the right one
    // is looked up, so its change stays in spite of the failure.
    EXPECT_FALSE(w->UpdateHideWpForm1(1));
    EXPECT_FALSE(Shown<Dax::CButton>(f1, "currency_btn_left_u1")) << "nothing to browse below stage 1";
    EXPECT_GE(ReportLines("控件获取失败:currency_btn_right_u1"), 1);
}

// A first panel without the icon of skill slot 3.
class HiddenPageWithoutThirdIcon : public HiddenPage {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts form1;
        form1.without = {"icon3"};
        m_cuts.cuts = {{"star_form1.ui", form1}};
        HiddenPage::SetUp();
    }
};

TEST_F(HiddenPageWithoutThirdIcon, LearnedSkillsMarkTheirIconsAndASlotWithoutOneIsPassedOver)
{
    loopback::HiddenWeaponState state;
    state.level = state.layer = 4;
    loopback::HiddenWeaponSkill second, third;
    second.slot = 2;
    second.skill = 25011;
    second.level = 1;
    third.slot = 3;
    third.skill = 25012;
    third.level = 1;
    // Slot 3, whose icon is missing, is listed ahead of slot 2. A loop that stopped at the missing
    // icon would leave icon2 unmarked.
    state.skills = {third, second};
    Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(state));
    OpenTab(2);
    CLegendWeaponUI* w = Window();
    ASSERT_NE(w, nullptr);
    Dax::CIcon* icon = In<Dax::CIcon>(w->GetHideWpForm(1), "icon2");
    ASSERT_NE(icon, nullptr);
    // The icon's key carries the skill id and its tag the slot number, so a mix-up of the two
    // would show.
    EXPECT_EQ(icon->getKey(), 25011);
    EXPECT_EQ(icon->getTag(), 2);
    EXPECT_EQ(ReportLines("icon3"), 0) << "a slot the layout lacks is skipped without a report";
    // The current-stage label moves with the stage: static_txt4 at stage 1, static_txt7 at stage
    // 4.
    EXPECT_EQ(TextOf(w->GetHideWpForm(1), "static_txt7"), "当前") << "the panel is drawn past the skills";
}

// A weapon form without its picture holder stops the panel's redraw where it is.
class HiddenPageWithoutWeaponIcon : public HiddenPage {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts weapon;
        weapon.without = {"weapon_icon"};
        m_cuts.cuts = {{"star_weapon.ui", weapon}};
        HiddenPage::SetUp();
    }
};

TEST_F(HiddenPageWithoutWeaponIcon, TheMissingPictureIsReportedAndTheStageTextsStay)
{
    CLegendWeaponUI* w = Page(1, 86401);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* f1 = w->GetHideWpForm(1);
    ASSERT_NE(f1, nullptr);
    // Remembers what the two texts hold after a build that could not finish. The checks that
    // follow rule out the texts a complete build would give for 86401 seconds at stage 1, so the
    // build stopped before writing them.
    const std::string first = TextOf(f1, "static_txt1");
    const std::string fourth = TextOf(f1, "static_txt4");
    EXPECT_NE(first, "暗器剩1天");
    EXPECT_NE(fourth, "当前");
    EXPECT_GE(ReportLines("控件获取失败:weapon_icon"), 1);
    EXPECT_FALSE(w->UpdateHideWpForm1(1));
    // Counting closed the report: the redraw's own line starts it afresh.
    EXPECT_EQ(ReportLines("控件获取失败:weapon_icon"), 1);
    // The explicit redraw must stop at the same place: it leaves both texts as they were found and
    // neither fills nor clears them.
    EXPECT_EQ(TextOf(f1, "static_txt1"), first);
    EXPECT_EQ(TextOf(f1, "static_txt4"), fourth);
}

} // namespace
} // namespace legendtest

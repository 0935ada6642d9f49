// The star array tab of the legend-weapon window against the loopback server: the form
// before activation, the three forms of each level, the stones with their effects, the
// grid taps and the stage-up button; then the star break panel and the hidden-weapon break
// panel with their purchases.

#include "LegendWindowKit.h"
#include "Utility/Utility.h"
#include "Logic/Package/BackPackage.h"
#include "Engine/Label.h"
#include "SDK/gui/CProgressUI.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/HudPopupLayouts.h"

#include <limits>

namespace legendtest {
namespace {

using Dax::CLegendWeaponUI;

// Opens the window's first tab on a chosen star record. Derived fixtures change the tables,
// layouts or money before they call this SetUp(), because the world is entered inside it.
class StarPage : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // asked for here before going on with a half-built world.
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Enter());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/legend_items.plist");
    }
    // Writes the picture sheet that SetUp() loads by the same name once the hero is in the world;
    // the base class's assets come first.
    void WriteMoreAssets() override
    {
        LegendWindowTest::WriteMoreAssets();
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/legend_items.plist"), {kStone1, kStone2, kStone3, kStoneGrid1}));
    }
    // The state is fed before the tab is opened, so the first drawing already uses it. The stones
    // default to none and the time left to one day. The result can be null, so callers check it.
    CLegendWeaponUI* Page(int arrayId, std::vector<loopback::LegendStone> stones = {}, int seconds = 86400)
    {
        SetStar(arrayId, seconds, 0, std::move(stones));
        OpenTab(0);
        return Window();
    }
};

TEST_F(StarPage, BeforeActivationOnlyTheShopFormStandsInTheMiddleSlot)
{
    // Record 0 stands for a star array that is not active: none of the three normal forms is
    // built.
    CLegendWeaponUI* w = Page(0);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* none = w->GetFormNone();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(w->GetStarForm(1), nullptr);
    Dax::CWidgetForm* star = In<Dax::CWidgetForm>(w->GetMainForm(), "star_form");
    ASSERT_NE(star, nullptr);
    ASSERT_NE(In<Dax::CWidgetForm>(star, "star_form1"), nullptr);
    // The side slots exist in the layout but hold no children; the shop form hangs in the middle
    // slot alone.
    EXPECT_EQ(In<Dax::CWidgetForm>(star, "star_form1")->getChildren().size(), 0u);
    ASSERT_NE(In<Dax::CWidgetForm>(star, "star_form3"), nullptr);
    EXPECT_EQ(In<Dax::CWidgetForm>(star, "star_form3")->getChildren().size(), 0u);
    EXPECT_EQ(none->getParent(), In<Dax::CWidgetForm>(star, "star_form2"));
    EXPECT_EQ(TextOf(none, "static_txt1"), "t110510017");
    Mark();
    // The handler is called without a sender, so it must not rely on the button that was pressed.
    w->OnGoShopBtnClicked(nullptr);
    const Posted posted = PostedOf({169});
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second, Ints({4, 0}));
}

// The edge list of the three forms, one level a row.
TEST_F(StarPage, EachLevelDrawsItsTextsLocksMarksAndDigits)
{
    {
        SCOPED_TRACE("level 1 with 200000.5 s left");
        // 200001 s less the half second leaves 200000.5 s. Two days are 172800 s, and the rest of
        // 27200.5 s is dropped, so the label says 2 days.
        SetStar(11, 200001);
        Pass(0.5f);
        OpenTab(0);
        ASSERT_NE(Window(), nullptr);
        Dax::CWidgetForm* f1 = Window()->GetStarForm(1);
        EXPECT_EQ(TextOf(f1, "static_txt1"), "剩2天");
        EXPECT_EQ(TextOf(f1, "static_txt2"), "t110510002");
        EXPECT_TRUE(Shown<Dax::CButton>(f1, "currency_btn_warning_u1"));
    }
    {
        SCOPED_TRACE("level 2 with a next record");
        // Record 12 has no time limit to show, so the warning button and both time texts must be
        // gone, not left over from the record before.
        CLegendWeaponUI* w = Page(12);
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f1 = w->GetStarForm(1);
        EXPECT_FALSE(Shown<Dax::CButton>(f1, "currency_btn_warning_u1"));
        EXPECT_EQ(TextOf(f1, "static_txt1"), "");
        EXPECT_EQ(TextOf(f1, "static_txt3"), "");
        // The hint names the next step as level + 1 and open grids + 1: level 2 with one open grid
        // reads level 3, grid 2.
        EXPECT_EQ(TextOf(f1, "static_txt2"), "3级开2格");
    }
    {
        SCOPED_TRACE("level 4: grids 1 to 3 open, fight power 1234");
        CLegendWeaponUI* w = Page(13);
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f1 = w->GetStarForm(1);
        // With three grids open, the locks show from grid 4 on.
        for (int g = 1; g <= 6; ++g)
            EXPECT_EQ(Shown<Dax::CStaticImage>(f1, "star_icon_lock" + std::to_string(g)), g > 3) << g;
        Dax::CWidgetForm* f2 = w->GetStarForm(2);
        ASSERT_EQ(Star()->GetFightPower(13), 1234);
        // Six digit places filled from the right: 1234 takes places 3 to 6, and a null here means
        // that the place is hidden instead of showing a leading zero.
        const char* digits[6] = {nullptr, nullptr, "currency_no_1_1.png", "currency_no_1_2.png", "currency_no_1_3.png",
                                 "currency_no_1_4.png"};
        for (int d = 1; d <= 6; ++d) {
            Dax::CStaticImage* digit = In<Dax::CStaticImage>(f2, "currency_no_1_0" + std::to_string(d));
            ASSERT_NE(digit, nullptr) << d;
            EXPECT_EQ(digit->isVisible(), digits[d - 1] != nullptr) << d;
            // A hidden place has no picture to compare.
            if (digits[d - 1]) {
                EXPECT_EQ(digit->GetStrImage(), digits[d - 1]) << d;
            }
        }
        // The two pictures count differently: the print uses the level itself, 4, and the level
        // mark uses one less, 3.
        EXPECT_EQ(ImageOf(f2, "star_print_11"), "star_print_4.png");
        EXPECT_EQ(ImageOf(f2, "currency_level_01"), "currency_level_3.png");
        EXPECT_EQ(TextOf(f2, "static_txt4"), "防1233");
        EXPECT_EQ(TextOf(f2, "addstatic_txt4"), "+0");
    }
    {
        SCOPED_TRACE("record 41 at level 4: one full and two empty marks");
        CLegendWeaponUI* w = Page(41);
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f2 = w->GetStarForm(2);
        EXPECT_EQ(ImageOf(f2, "currency_icon_emptystar1"), "currency_icon_fullstar.png");
        EXPECT_EQ(ImageOf(f2, "currency_icon_emptystar2"), "currency_icon_emptystar.png");
        EXPECT_EQ(ImageOf(f2, "currency_icon_emptystar3"), "currency_icon_emptystar.png");
        // The right picture alone does not prove that the mark can be seen, so its visibility is
        // asked for as well.
        EXPECT_TRUE(Shown<Dax::CStaticImage>(f2, "currency_icon_emptystar1"));
    }
    {
        SCOPED_TRACE("the last record: no stage-up, the top texts");
        // Record 43 has no next one: the stage-up button is hidden, and form 3 replaces its
        // preview by the fixed texts and empties the third.
        CLegendWeaponUI* w = Page(43);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(Shown<Dax::CButton>(w->GetStarForm(2), "currency_btn_banner4_u1"));
        Dax::CWidgetForm* f3 = w->GetStarForm(3);
        EXPECT_EQ(TextOf(f3, "static_txt1"), "t110510027");
        EXPECT_EQ(TextOf(f3, "static_txt2"), "t110520054");
        EXPECT_EQ(TextOf(f3, "static_txt3"), "");
    }
}

// A next id ending in 3 has no mark pictures; the report names the record shown, not the next.
TEST_F(StarPage, AnUnmarkedNextIdIsReportedWithTheCurrentRecord)
{
    CLegendWeaponUI* w = Page(42);  // its next record is 43
    ASSERT_NE(w, nullptr);
    // At least one line, since a further redraw may report again. The zero below matters more: the
    // report must not name the next record.
    EXPECT_GE(ReportLines("这都能错：42"), 1);
    EXPECT_EQ(ReportLines("这都能错：43"), 0);
}

// A redraw while another tab shows: forms 1 and 3 name their missing form, form 2 its
// first lookup in it.
TEST_F(StarPage, ARedrawOffThePageReportsWhatEachFormLooksUpFirst)
{
    SetStar(13);
    // Tab 2 is the hidden weapon's, so the star forms do not exist when 88 asks for their redraw.
    OpenTab(2);
    ASSERT_NE(Window(), nullptr);
    ASSERT_EQ(Window()->GetStarForm(2), nullptr);
    Post(88);
    Frames(2);
    // Forms 1 and 3 stop at their own null check, while form 2 goes on to a lookup in its missing
    // parent and is reported by that. The last check keeps this difference fixed.
    EXPECT_GE(ReportLines("m_pStarForm1 == NULL"), 1);
    EXPECT_GE(ReportLines("father == NULL!"), 1);
    EXPECT_GE(ReportLines("m_pStarForm3 == NULL"), 1);
    EXPECT_EQ(ReportLines("m_pStarForm2 == NULL"), 0);
}

// Records at the ends of the int range: every level, grid and id sum is drawn as written,
// and a level past the ring's six grids stops form 1 at the first grid it lacks.
class StarPageExtremes : public StarPage {
protected:
    // Level, grid count and id are stepped by one in the texts and picture names, so these two
    // values show whether a sum is formed in a wider type than int.
    static constexpr int kMin = std::numeric_limits<int>::min();
    static constexpr int kMax = std::numeric_limits<int>::max();
    // The extra records and the text have to be in place before the base SetUp() runs, because
    // that is where the tables are written and the window's data is loaded.
    void SetUp() override
    {
        // id, star level, open grids, next, attribute record; 43 stays the largest id.
        m_moreLevels = {{31, kMin, 0, 12, 1}, {32, 2, kMax, 33, 1}, {33, kMin, 0, 0, 1},
                        {34, kMax, 0, 12, 1}, {-2147483600, 2, 1, 12, 1}};
        Words({108220005});
        StarPage::SetUp();
    }
};

TEST_F(StarPageExtremes, LevelsGridsAndIdsAtTheEndsOfTheRangeDrawAsWritten)
{
    {
        SCOPED_TRACE("the lowest level");
        CLegendWeaponUI* w = Page(31);
        ASSERT_NE(w, nullptr);
        // The print takes the level as it is, and the level mark takes one less, -2147483649, a
        // number an int cannot hold. Wrapped arithmetic would name a picture ending in 2147483647.
        EXPECT_EQ(ImageOf(w->GetStarForm(2), "star_print_11"), "star_print_-2147483648.png");
        EXPECT_EQ(ImageOf(w->GetStarForm(2), "currency_level_01"), "currency_level_-2147483649.png");
        EXPECT_EQ(TextOf(w->GetStarForm(1), "static_txt2"), "-2147483647级开1格");
        // With no open grid even the first lock is shown.
        EXPECT_TRUE(Shown<Dax::CStaticImage>(w->GetStarForm(1), "star_icon_lock1"));
    }
    {
        SCOPED_TRACE("the most open grids, and a preview of the lowest level");
        CLegendWeaponUI* w = Page(32);
        ASSERT_NE(w, nullptr);
        // 2147483647 open grids plus one must read 2147483648; in an int it would turn negative.
        EXPECT_EQ(TextOf(w->GetStarForm(1), "static_txt2"), "3级开2147483648格");
        Dax::CWidgetForm* ring3 = Ring(w->GetStarForm(3), "star_turn_form2", CLegendWeaponUI::STARFORM_THREE_TAG);
        // The next record, 33, has the lowest level, so its preview must not light this star.
        EXPECT_NE(ImageOf(ring3, "star_icon_close7"), "star_icon_open.png");
    }
    {
        SCOPED_TRACE("a next record far above the current one");
        // The record's id and its next id, 12, lie 2147483612 apart, 35 below the top of the int
        // range.
        CLegendWeaponUI* w = Page(-2147483600);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(TextOf(w->GetStarForm(1), "static_txt5"), "t108220005");
    }
    {
        SCOPED_TRACE("the highest level");
        CLegendWeaponUI* w = Page(34);
        // The ring in the layout has six grids, so the loop over the levels must end at the first
        // widget it cannot find instead of running on to 2147483647.
        ASSERT_NE(w, nullptr);
        EXPECT_GE(ReportLines("控件获取失败:star_icon_close27"), 1);
        // The text still holds what the layout put there, which shows that form 1 stopped before
        // writing it. Form 2 is drawn regardless, with 2147483647 - 1 in its picture name.
        EXPECT_EQ(TextOf(w->GetStarForm(1), "static_txt2"), "layout static_txt2") << "form 1 stops at the seventh grid";
        EXPECT_EQ(ImageOf(w->GetStarForm(2), "currency_level_01"), "currency_level_2147483646.png");
    }
}

// A layout whose ring lacks a stone's icon: form 1 stops at the stone, what came before stays.
class StarPageWithoutIcon : public StarPage {
protected:
    // The cut has to be registered before the base SetUp(), which prepares the layouts the window
    // later loads.
    void SetUp() override
    {
        uiw::LayoutCuts ring;
        ring.without = {"icon3"};
        m_cuts.cuts.emplace_back("star_turn_form.ui", ring);
        StarPage::SetUp();
    }
};

TEST_F(StarPageWithoutIcon, AStoneWhoseIconIsMissingStopsTheRedraw)
{
    // The stone sits in grid 3, whose icon the layout lacks. The time of 200000 s would read as 2
    // days if form 1 were drawn to its end, so an untouched label proves the stop.
    CLegendWeaponUI* w = Page(11, {{3, kStone1}}, 200000);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* f1 = w->GetStarForm(1);
    EXPECT_GE(ReportLines("控件获取失败:icon3"), 1);
    Dax::CWidgetForm* ring1 = Ring(f1, "star_turn_form", CLegendWeaponUI::STARFORM_ONE_TAG);
    EXPECT_EQ(ImageOf(ring1, "star_icon_close7"), "star_icon_open.png") << "drawn before the stones";
    EXPECT_EQ(TextOf(f1, "static_txt1"), "layout static_txt1") << "not drawn after them";
}

TEST_F(StarPage, AStoneKeepsOneEffectPerRingThroughRedrawsAndItsGridTapNamesTheGrid)
{
    // Record 43 with a stone in grid 3: the stone is drawn in the ring of form 1 and again in that
    // of form 3.
    CLegendWeaponUI* w = Page(43, {{3, kStone1}});
    ASSERT_NE(w, nullptr);
    // Two redraws on top of the first drawing. If a redraw added the effect without removing or
    // keeping the old one, the counts below would reach 3.
    Post(88);
    Post(88);
    Frames(2);
    Dax::CWidgetForm* ring1 = Ring(w->GetStarForm(1), "star_turn_form", CLegendWeaponUI::STARFORM_ONE_TAG);
    Dax::CWidgetForm* ring3 = Ring(w->GetStarForm(3), "star_turn_form2", CLegendWeaponUI::STARFORM_THREE_TAG);
    ASSERT_NE(ring1, nullptr);
    ASSERT_NE(ring3, nullptr);
    // Counts the children of the stone's icon that carry the effect's tag. The two rings use
    // different tags, 1127 and 1227.
    auto effects = [](Dax::CWidgetForm* ring, int tag) {
        int n = 0;
        for (engine::Node* child : ring->GetChild("icon3")->getChildren())
            n += child->getTag() == tag;
        return n;
    };
    EXPECT_EQ(effects(ring1, 1127), 1);
    EXPECT_EQ(effects(ring3, 1227), 1);
    Mark();
    // Grid 5 is tapped although it holds no stone: the number in the message comes from the icon,
    // not from the stone list.
    w->OnStoneIconClicked(In<Dax::CIcon>(w->GetStarForm(1), "icon5"));
    const Posted posted = PostedOf({78});
    ASSERT_EQ(posted.size(), 1u);
    // Built with an explicit length of 4, because the string would otherwise end at its first zero
    // byte.
    EXPECT_EQ(posted[0].second, std::string("\0\0\0\5", 4));
    ASSERT_NE(w->GetStarGridTips(), nullptr) << "78 opens the grid tip";
}

TEST_F(StarPage, ASecondStageUpPressOnlyReports)
{
    CLegendWeaponUI* w = Page(13);
    ASSERT_NE(w, nullptr);
    // The first press opens the panel inside form 2. The second must leave that same object in
    // place, for a new one would lose an attempt under way, and writes exactly one report line.
    w->OnStageUpBtnClicked(nullptr);
    Dax::CStartBreakStarArrayUI* panel = w->GetStarBreakUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetForm()->getParent(), w->GetStarForm(2));
    w->OnStageUpBtnClicked(nullptr);
    EXPECT_EQ(w->GetStarBreakUI(), panel);
    EXPECT_EQ(ReportLines("the break Form is not null!!!"), 1);
}

// ---- the break panels ----

class BreakPanels : public StarPage {
protected:
    // The gold is set first, since the base SetUp() enters the world with it.
    void SetUp() override
    {
        m_gold = 1000;
        StarPage::SetUp();
    }
    // Opens the star break panel on record 13 by pressing the stage-up button. Opening the tab
    // resets the automatic purchase, so a test that wants it switches it on after this call.
    Dax::CStartBreakStarArrayUI* StarPanel()
    {
        CLegendWeaponUI* w = Page(13);
        if (w == nullptr) {
            // ASSERT cannot be used in a function that returns a value, so the failure is recorded
            // by hand and null is returned for the caller's own check.
            ADD_FAILURE() << "the legend window did not open";
            return nullptr;
        }
        w->OnStageUpBtnClicked(nullptr);
        return w->GetStarBreakUI();
    }
    // Builds the body of the star array's answer: one byte for the result, then bless, bless
    // gained and experience as ints. In these tests 1 is a success and 0 a failed attempt.
    static std::string LevelUp(int result, int bless, int gained, int exp)
    {
        Dax::CDataBuff b;
        b.PushChar(static_cast<char>(result));
        b.PushInt(bless);
        b.PushInt(gained);
        b.PushInt(exp);
        return Bytes(b);
    }
};

TEST_F(BreakPanels, AShortMaterialWithoutAutomaticPurchaseNoticesOpensTheQuickBuyAndEndsAutomaticMode)
{
    // Two of five leave three missing, and that is the number the quick-buy message carries.
    Give(kMaterial, 2);  // five needed
    Dax::CStartBreakStarArrayUI* panel = StarPanel();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    const Posted posted = PostedOf({59});
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second, Ints({kMaterial, 3}));
    // Automatic mode was asked for but cannot go on without the material, so the state falls back
    // to 0 and the start button can be pressed again. Neither a purchase nor an attempt has gone
    // out.
    EXPECT_EQ(panel->GetState(), 0);
    EXPECT_TRUE(panel->GetStartButton()->GetIsEnable());
    EXPECT_TRUE(SentOf({173202, 105201}).empty());
}

TEST_F(BreakPanels, AnAutomaticPurchaseWaitsForTheMaterialAndBuysOnce)
{
    SellMaterial();
    Give(kMaterial, 2);
    Dax::CStartBreakStarArrayUI* panel = StarPanel();
    ASSERT_NE(panel, nullptr);
    // Switching it on before the panel's tab is opened would have no effect, as opening the tab
    // clears the setting.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);  // after the tab's reset
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    // The purchase goes alone: the star panel holds back its attempt until the material is in the
    // bag.
    Posted sent = SentOf({105201, 173202}, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 105201u);
    // Only the first 12 bytes, three ints, are compared; what follows in the request is left open.
    EXPECT_EQ(sent[0].second.substr(0, 12), Ints({2, 31, 3})) << "the mall, the entry, the missing three";
    // Two flags at once: automatic mode stays on while the panel waits for the bag.
    EXPECT_EQ(panel->GetState(), Dax::CStartBreakStarArrayUI::kAuto | Dax::CStartBreakStarArrayUI::kWaitBag);
    // A bag change without an item, and another item, while the purchase is on its way.
    CCBackPackItemUpdate nothing;
    // None of the four things that follow, an empty bag event, another item, a press of the start
    // button and a second of time, may end the wait or send anything.
    panel->UpdateItem(nothing);
    Give(kStone1, 1);
    panel->OnStartBreakBtnClicked(nullptr);
    panel->Update(1.f);
    EXPECT_EQ(SentOf({105201, 173202}).size(), 1u) << "one wait, one purchase, no attempt";
    // The bought material arrives.
    Give(kMaterial, 3);
    sent = SentOf({105201, 173202}, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].first, 173202u);
    EXPECT_EQ(panel->GetState(), Dax::CStartBreakStarArrayUI::kAuto);
}

TEST_F(BreakPanels, AnswersRiseNoticesTimeTheNextAttemptAndASuccessCloses)
{
    // Enough for several attempts, so only the answers and the timer decide when the next one
    // goes.
    Give(kMaterial, 50);
    Dax::CStartBreakStarArrayUI* panel = StarPanel();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(SentOf({173202}, 1).size(), 1u);
    panel->MessageProc(77, LevelUp(0, 10, 5, 0).data(), 16);
    EXPECT_EQ(panel->GetNotices().size(), 2u);
    // The pause starts with the answer and not with the sending, so a slow server cannot make
    // attempts pile up.
    EXPECT_FLOAT_EQ(panel->GetAutoTimer(), 0.3f);
    EXPECT_FLOAT_EQ(panel->GetProgress()->GetPercentage(), 20.f);  // 10 of 50
    // After 0.2 s of the 0.3 s nothing new may be sent; the next step brings the total to 0.4 s
    // and lets the second attempt go.
    Pass(0.2f);
    EXPECT_EQ(SentOf({173202}).size(), 1u);
    Pass(0.2f);
    EXPECT_EQ(SentOf({173202}, 2).size(), 2u) << "0.3 s after the answer";
    // 89 stops automatic mode but leaves the panel open: it is still used for the state check.
    Post(89);
    Frames(2);
    EXPECT_EQ(panel->GetState(), 0);
    // Switched on so that the last check can show the success switching it off again; otherwise it
    // would hold without any work done.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    Mark();
    // Sent through the main queue, so the window gets to handle the result and take its panel down
    // during the frames that follow.
    Post(77, LevelUp(1, 0, 0, 50));
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetStarBreakUI(), nullptr) << "the success closes the panel";
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kMaterial));
}

TEST_F(BreakPanels, TheHiddenPanelKeepsOnePurchaseAndOneAttemptInFlightOnASlowServer)
{
    SellMaterial();
    SetHidden(2);
    Give(kMaterial, 2);
    OpenTab(2);
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);  // after the tab's reset
    // 92 opens the hidden weapon's break panel in the open tab.
    Post(92);
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    Dax::CHideWeaponStartBreakUI* panel = Window()->GetHWBreakUI();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    // Twenty steps give the panel's timer many chances to repeat itself while both requests are
    // unanswered.
    for (int i = 0; i < 20; ++i)
        Pass(0.1f);  // two seconds without an answer
    // Unlike the star panel, this one sends its attempt right behind the purchase without waiting
    // for the bag. Exactly one of each may be on its way.
    const Posted sent = SentOf({105201, 162204}, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 105201u);
    EXPECT_EQ(sent[1].first, 162204u);
    EXPECT_FALSE(panel->CanSend());
    // A failed result, bless 5, gained 5, no experience, and a closing byte that the star panel's
    // answer does not have.
    Dax::CDataBuff answer;
    answer.PushChar(0);
    answer.PushInt(5);
    answer.PushInt(5);
    answer.PushInt(0);
    answer.PushChar(0);
    Post(90, Bytes(answer));
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->GetHWBreakUI() == panel);
    // Longer than the pause between attempts. The bag still holds two materials, so the next round
    // again consists of a purchase and an attempt, which makes four.
    Pass(0.4f);
    EXPECT_EQ(SentOf({105201, 162204}, 4).size(), 4u) << "the answer lets the next purchase and attempt go";
}

// What each panel floats up after an answer that is not a success: the experience (text
// 100420008 for none: the star panel for 0 or less, the hidden panel for exactly 0) from
// the bottom middle, then the bless gained from y = 100.
TEST_F(BreakPanels, AnswersFloatTheExperienceAndTheBlessGainedAsEachPanelWritesThem)
{
    struct Case {
        bool hidden;
        int exp;
        std::string first, second;
    };
    // The star panel turns the gain into a share of the limit, 5 of 50 being 10.00%, and the
    // hidden panel prints the 5 itself. An experience of -1 separates the two conditions, since
    // only the star panel treats it as none.
    const std::vector<Case> cases = {
        {false, 7, "人物经验:+7", "进度:+10.00%"}, {false, 0, "t100420008", "进度:+10.00%"},
        {false, -1, "t100420008", "进度:+10.00%"}, {true, 7, "人物经验:+7", "祝福值:+5"},
        {true, 0, "t100420008", "祝福值:+5"},     {true, -1, "人物经验:+-1", "祝福值:+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hidden ? "hidden" : "star") + " exp " + std::to_string(c.exp));
        // Both panels share this base class, so one block of checks below reads the notices of
        // either.
        Dax::CLegendBreakPanel* panel = nullptr;
        Dax::CDataBuff answer;
        // The part both answers have in common. The hidden panel's closing byte is added in its
        // branch, before the bytes are taken, so the length passed on includes it.
        answer.PushChar(0);
        answer.PushInt(10);
        answer.PushInt(5);
        answer.PushInt(c.exp);
        if (c.hidden) {
            SetHidden(2);
            OpenTab(2);
            Post(92);
            Frames(2);
            ASSERT_NE(Window(), nullptr);
            Dax::CHideWeaponStartBreakUI* hidden = Window()->GetHWBreakUI();
            ASSERT_NE(hidden, nullptr);
            // Kind 0 plays no effect, which keeps this case to the two notices.
            answer.PushChar(0);
            const std::string bytes = Bytes(answer);
            hidden->MessageProc(90, bytes.data(), static_cast<unsigned int>(bytes.size()));
            panel = hidden;
        } else {
            Dax::CStartBreakStarArrayUI* star = StarPanel();
            ASSERT_NE(star, nullptr);
            const std::string bytes = Bytes(answer);
            star->MessageProc(77, bytes.data(), static_cast<unsigned int>(bytes.size()));
            panel = star;
        }
        const std::list<COtherShow*>& notices = panel->GetNotices();
        ASSERT_EQ(notices.size(), 2u);
        const float middle = panel->GetForm()->getContentSize().width / 2;
        // The texts in the order they were added, with their heights: the experience starts at 0
        // and the gain at 100, so they do not cover each other.
        const std::vector<std::pair<std::string, float>> expected = {{c.first, 0.f}, {c.second, 100.f}};
        size_t i = 0;
        for (COtherShow* show : notices) {
            engine::Label* label = dynamic_cast<engine::Label*>(show->GetNode());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), expected[i].first);
            EXPECT_EQ(label->getParent(), panel->GetForm());
            EXPECT_FLOAT_EQ(label->getPosition().x, middle);
            EXPECT_FLOAT_EQ(label->getPosition().y, expected[i].second);
            ++i;
        }
        // Closes the window, and the panel with it, so the next case does not find the notices of
        // this one.
        Post(75);
        Frames(2);
    }
}

// The hidden panel's answer effects: "ui/271" for kind 1, "ui/270" for kind 2, none for
// another kind; each stands at the window's centre until it has played out.
class HiddenBreakEffects : public BreakPanels {
protected:
    // Gives the two effect folders real animations to load; without them the test could not tell a
    // missing effect from a missing file.
    void WriteMoreAssets() override
    {
        BreakPanels::WriteMoreAssets();
        animw::BSpriteWriter effect;
        const int module = effect.AddModule(0, 0, 20, 20);
        // 48 actions, 0 to 47, each with the same single frame, so whichever of them the effect
        // asks for exists and ends quickly.
        for (int action = 0; action <= 47; ++action)
            effect.AddSimpleAnimation({{module, 0, 0, 0}}, {1});
        // The texture table is written whole, so the six star folders are listed together with the
        // two effect folders. Both table names receive the same content.
        std::vector<std::pair<std::string, int>> pages;
        for (int g = 1; g <= 6; ++g)
            pages.emplace_back("animation/effect/ui/star_" + std::to_string(g) + "/", 1);
        for (const char* folder : {"animation/effect/ui/271/", "animation/effect/ui/270/"}) {
            ASSERT_TRUE(animw::WriteAnimFolder(m_assets, folder, effect, 1, 64));
            pages.emplace_back(folder, 1);
        }
        for (const char* table : {"res/d_texture.res", "res/d_texture1.0.0.res"})
            ASSERT_TRUE(animw::WriteFile(Asset(table), animw::TextureTable(pages)));
    }
};

TEST_F(HiddenBreakEffects, EachFailedAnswerOfKindOneOrTwoPlaysItsEffectAtTheCentreUntilItEnds)
{
    SetHidden(2);
    OpenTab(2);
    Post(92);
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    Dax::CHideWeaponStartBreakUI* panel = Window()->GetHWBreakUI();
    ASSERT_NE(panel, nullptr);
    // Sends a failed answer that differs in its last byte only, the kind, so a change in the
    // effects can come from nothing else.
    auto answer = [panel](int kind) {
        Dax::CDataBuff b;
        b.PushChar(0);
        b.PushInt(10);
        b.PushInt(5);
        b.PushInt(3);
        b.PushChar(static_cast<char>(kind));
        const std::string bytes = Bytes(b);
        panel->MessageProc(90, bytes.data(), static_cast<unsigned int>(bytes.size()));
    };
    // The values on either side of the two valid kinds: both have to be ignored.
    answer(0);
    answer(3);
    EXPECT_TRUE(panel->GetEffects().empty()) << "kinds 0 and 3 play nothing";
    answer(1);
    answer(2);
    // The second effect joins the first instead of replacing it; both are running now.
    ASSERT_EQ(panel->GetEffects().size(), 2u);
    const engine::Size& size = panel->GetForm()->getContentSize();
    for (COneAnimationShow* effect : panel->GetEffects()) {
        EXPECT_EQ(effect->getParent(), panel->GetForm());
        EXPECT_FLOAT_EQ(effect->getPosition().x, size.width / 2);
        EXPECT_FLOAT_EQ(effect->getPosition().y, size.height / 2);
        EXPECT_TRUE(effect->isVisible());
    }
    // At most 30 steps, 3 s in all, so an effect that never ends fails the check below and does
    // not hang the test.
    for (int i = 0; i < 30 && !panel->GetEffects().empty(); ++i)
        Pass(0.1f);
    EXPECT_TRUE(panel->GetEffects().empty()) << "both played out";
    // Leaving the panel's list is not enough: the node must also be gone from the form, or a
    // finished effect would stay there as a child.
    for (engine::Node* child : panel->GetForm()->getChildren())
        EXPECT_EQ(dynamic_cast<COneAnimationShow*>(child), nullptr) << "and left the window";
}

// The attribute rows, the next step's name and the bless text wrap at their own width, as
// every label of the legend-weapon window does; the star panel's ninth row keeps the layout's.
TEST_F(BreakPanels, EveryLabelThePanelsFillWrapsAtItsOwnWidth)
{
    // The first two labels stand alone; from row 3 on each row has a value and an addition.
    // names(8) therefore gives 2 + 6 x 2 = 14 labels, and names(9) gives 16.
    auto names = [](int lastRow) {
        std::vector<std::string> out = {"static_txt1", "static_txt2"};
        for (int i = 3; i <= lastRow; ++i) {
            out.push_back("static_txt" + std::to_string(i));
            out.push_back("addstatic_txt" + std::to_string(i));
        }
        return out;
    };
    // A fatal check in here leaves only this lambda; the test itself goes on with the next panel.
    auto check = [](Dax::CWidgetForm* form, const std::vector<std::string>& labels) {
        ASSERT_NE(form, nullptr);
        for (const std::string& name : labels) {
            Dax::CStaticText* label = In<Dax::CStaticText>(form, name);
            ASSERT_NE(label, nullptr) << name;
            // A label of width 0 would pass the comparison below without ever having been set, so
            // the width has to be positive first.
            ASSERT_GT(label->getContentSize().width, 0.f) << name;
            EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width) << name;
        }
    };
    {
        SCOPED_TRACE("star array");
        Dax::CStartBreakStarArrayUI* panel = StarPanel();
        ASSERT_NE(panel, nullptr);
        check(panel->GetForm(), names(8));
        // The star panel fills rows up to 8. The ninth is never written, so its wrap width remains
        // 0.
        Dax::CStaticText* ninth = In<Dax::CStaticText>(panel->GetForm(), "static_txt9");
        ASSERT_NE(ninth, nullptr);
        EXPECT_FLOAT_EQ(ninth->GetReturnWidth(), 0.f) << "the layout's own";
    }
    {
        SCOPED_TRACE("hidden weapon");
        SetHidden(2);
        OpenTab(2);
        Post(92);
        Frames(2);
        ASSERT_NE(Window(), nullptr);
        Dax::CHideWeaponStartBreakUI* panel = Window()->GetHWBreakUI();
        ASSERT_NE(panel, nullptr);
        check(panel->GetForm(), names(9));
    }
}

// Short of copper: the notice names the money the step needs, also right after an
// automatic purchase of the material, and no attempt goes out.
class PoorBreakPanels : public BreakPanels {
protected:
    void SetUp() override
    {
        // Below both prices, so whichever panel is pressed runs into the money check. Set ahead of
        // the base SetUp(), which enters the world with it.
        m_money = 50;  // the star step costs 1000, the hidden weapon's 100
        BreakPanels::SetUp();
    }
    // Skips the leading byte and reads the text. A payload that ends too early gives "<cut>", so
    // it shows up as a wrong notice and not as an empty one.
    static std::string NoticeText(const std::string& payload)
    {
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        in.ReadUINT8();
        const std::string text = in.ReadString();
        return in.Failed() ? std::string("<cut>") : text;
    }
    // The notices of the next frames, in order.
    std::vector<std::string> Notices()
    {
        // The notices pass through the main queue, so frames have to run before they can be
        // collected.
        Frames(2);
        std::vector<std::string> out;
        for (const auto& p : PostedOf({109101}))
            out.push_back(NoticeText(p.second));
        return out;
    }
};

TEST_F(PoorBreakPanels, AMoneyShortageNoticesTheMoneyNeededEvenAfterAPurchase)
{
    struct Case {
        bool hidden, autoBuy;
        std::vector<std::string> notices;
        std::vector<unsigned int> sent;
    };
    const std::string star = "需要铜币:1000才可继续进阶", hidden = "需要铜币:100才可继续进阶";
    // Two of the five materials are there: the star panel names the missing 3, the hidden panel
    // all 5.
    const std::string starItem = "缺物100:3", hiddenItem = "缺物100:5";  // the hidden panel names the whole need
    // Without automatic purchase the item notice comes first and the money notice second. With it
    // the purchase takes the place of the item notice, and the money notice still follows.
    const std::vector<Case> cases = {
        {false, false, {starItem, star}, {}},
        {false, true, {star}, {105201}},
        {true, false, {hiddenItem, hidden}, {}},
        {true, true, {hidden}, {105201}},
    };
    SellMaterial();
    Give(kMaterial, 2);  // five needed
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hidden ? "hidden" : "star") + (c.autoBuy ? " buying" : ""));
        Mark();
        if (c.hidden) {
            SetHidden(2);
            OpenTab(2);
            // Between the opening of the tab, which resets the setting, and the press that reads
            // it.
            Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, c.autoBuy);
            Post(92);
            Frames(2);
            ASSERT_NE(Window(), nullptr);
            Dax::CHideWeaponStartBreakUI* panel = Window()->GetHWBreakUI();
            ASSERT_NE(panel, nullptr);
            // Drops what opening the window and the panel caused, so only the press is measured.
            Mark();
            panel->OnStarBreakBtnClicked(nullptr);
        } else {
            Dax::CStartBreakStarArrayUI* panel = StarPanel();
            ASSERT_NE(panel, nullptr);
            Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, c.autoBuy);
            Mark();
            panel->OnStartBreakBtnClicked(nullptr);
        }
        EXPECT_EQ(Notices(), c.notices);
        std::vector<unsigned int> sent;
        // Both attempt ids are in the filter next to the purchase, so an attempt sent without the
        // money would appear in the list and fail the comparison.
        for (const auto& p : SentOf({105201, 173202, 162204}, c.sent.size()))
            sent.push_back(p.first);
        EXPECT_EQ(sent, c.sent) << "no attempt without the money";
        // Closes the window so that the next case opens its own panel.
        Post(75);
        Frames(2);
    }
}

// ---- the bless-value warnings ----

TEST_F(StarPage, TheWarningsShowTheBlessValueAndTheTimeLeftAndTheirButtonsClose)
{
    // 3725 s are 1 hour, 2 minutes and 5 seconds; the label leaves out the seconds. The bless of
    // 10 against a limit of 50 gives the 20 percent further down.
    SetStar(13, 86400, 10);  // bless seconds 3725
    OpenTab(0);
    Post(85);
    Frames(2);
    // Named in full because the fixture's own Window() hides this one: that returns the legend
    // window, this looks a form up by its layout name.
    Dax::CWidgetForm* star = hudtest::HudTest::Window("hufu_tishi");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "1小时2分");
    ASSERT_NE(In<Dax::CProgressUI>(star, "currency_frame_load1"), nullptr);
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(star, "currency_frame_load1")->GetPercentage(), 20.f);
    auto* tips = static_cast<Dax::CStarArrayBlessTipsUI*>(const_cast<void*>(Hub().FindPanel("m_pStarArrayBlessTipsUI")));
    ASSERT_NE(tips, nullptr);
    Mark();
    tips->OnCancelBtnClicked(nullptr);
    // The order counts: the warning closes itself with 86 before 75 takes the whole window down,
    // so no panel outlives the window it belongs to.
    EXPECT_EQ(PostedIdsOf({75, 86}), (std::vector<unsigned int>{86, 75}));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Hub().FindPanel("m_pStarArrayBlessTipsUI"), nullptr);

    // The window is gone after Cancel, so the second half opens it anew on the hidden weapon's
    // tab.
    SetHidden(3, 7);
    OpenTab(2);
    Post(94);
    Frames(2);
    Dax::CWidgetForm* hidden = hudtest::HudTest::Window("horseweapon_cancletip");
    ASSERT_NE(hidden, nullptr);
    // This warning shows the bless as a bare number, without a limit or a time.
    EXPECT_EQ(TextOf(hidden, "static_txt1"), "7");
    auto* hiddenTips =
        static_cast<Dax::CHiddenWeaponBlessTipsUI*>(const_cast<void*>(Hub().FindPanel("m_pHiddenWeaponBlessTipsUI")));
    ASSERT_NE(hiddenTips, nullptr);
    Mark();
    hiddenTips->OnContinueBtnClicked(nullptr);
    // 75 is part of the filter, so this also proves that Continue does not ask for the window to
    // close.
    EXPECT_EQ(PostedIdsOf({75, 95}), (std::vector<unsigned int>{95}));
    EXPECT_NE(Window(), nullptr) << "Continue leaves the window open";
}

// The hidden weapon's warning wraps its fixed texts 10 pixels short of their width, as the
// star array's does every text.
TEST_F(StarPage, TheHiddenWarningWrapsItsFixedTextsShortOfTheirWidth)
{
    SetHidden(3, 7);
    OpenTab(2);
    Post(94);
    Frames(2);
    Dax::CWidgetForm* hidden = hudtest::HudTest::Window("horseweapon_cancletip");
    ASSERT_NE(hidden, nullptr);
    for (const char* name : {"static_txt_wzxx", "static_txt_1", "static_txt_2", "static_txt_3", "static_txt_4",
                             "static_txt_5", "static_txt_6"}) {
        Dax::CStaticText* label = In<Dax::CStaticText>(hidden, name);
        ASSERT_NE(label, nullptr) << name;
        // The layout's pixels are converted to the screen's measure before they are taken off;
        // subtracting a plain 10 would be right only at a scale of 1.
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width - ::PixelToPhysical(10.f)) << name;
    }
}

// Under ASan: the tab change, and the hub's destruction at the test's end, with the grid
// tip and a warning open after bag and map events.
TEST_F(StarPage, ATabChangeAndTheHubsEndTakeEveryOpenPanelWithThem)
{
    CLegendWeaponUI* w = Page(43, {{3, kStone1}});
    ASSERT_NE(w, nullptr);
    // Opens the break panel, then the grid tip, then the warning, so that the tab change meets all
    // three at once.
    w->OnStageUpBtnClicked(nullptr);
    Post(78, Ints({5}));
    Frames(2);
    w->OpenWarningUI();
    ASSERT_NE(w->GetStarBreakUI(), nullptr);
    ASSERT_NE(w->GetStarGridTips(), nullptr);
    // Checked straight after the call, without a frame in between: the tab change itself has to
    // take the panels down, not a queued message.
    w->OnTabClicked(In<Dax::CCheckbox>(w->GetMainForm(), "hiddenweapon"));
    EXPECT_EQ(w->GetStarBreakUI(), nullptr);
    EXPECT_EQ(w->GetStarGridTips(), nullptr);
    EXPECT_EQ(w->GetWarningForm(), nullptr);
    // Open again, then the bag and the map change with everything open; then the hub goes.
    OpenTab(0);
    // Fetched again after the tab was opened, so that no pointer from before is used.
    w = Window();
    w->OnStageUpBtnClicked(nullptr);
    Post(78, Ints({2}));
    Frames(2);
    // A bag change while the break panel and the grid tip are open, so whatever listens to the bag
    // has to cope with its panel being there.
    Give(kStone2, 1);
    // Dispatched directly on the public bus; the frames afterwards give the window time to act on
    // it.
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetStarBreakUI(), nullptr) << "a map change closes the break panel";
    // The grid tip and the warnings stay open for the hub's destruction at the end.
    Post(85);
    // Nothing is checked after this. The test's last part is the destruction of the hub, where a
    // panel freed twice or used too late would be caught.
    Frames(2);
}

// Texts longer than a line of 512 bytes holds: the filled text is cut to 511 bytes.
class StarPageLongTexts : public LegendWindowTest {
protected:
    // The long texts are set before the world is entered. Their placeholders stand in front of the
    // 600 extra bytes, so the filled-in numbers survive the cut and can be compared.
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        const std::string tail(600, 'x');
        Word(110520001, "%d级开%d格" + tail);
        Word(109610012, "%d个%s" + tail);
        Word(110520013, "防%d" + tail);
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(StarPageLongTexts, AFilledTextIsCutToTheLengthOfItsLine)
{
    // The window opens on record 13 and is then switched to 12, so the lengths are checked on a
    // redraw and not on the first drawing.
    SetStar(13);
    OpenTab(0);
    ASSERT_NE(Window(), nullptr);
    SetStar(12);
    Frames(2);  // 88 redraws the forms of level 2
    Dax::CLegendWeaponUI* w = Window();
    ASSERT_NE(w, nullptr);
    const std::string grids = TextOf(w->GetStarForm(1), "static_txt2");
    EXPECT_EQ(grids.size(), 511u);
    // The 13 bytes are three characters of 3 bytes, two digits and two x. They show that the
    // numbers were filled in before the text was cut.
    EXPECT_EQ(grids.compare(0, 13, "3级开2格xx"), 0) << grids.substr(0, 20);
    // The attribute row and the material line of form 3 go through other texts, so each has to
    // keep the limit as well.
    EXPECT_EQ(TextOf(w->GetStarForm(2), "static_txt4").size(), 511u);
    EXPECT_EQ(TextOf(w->GetStarForm(3), "static_txt2").size(), 511u);
}

} // namespace
} // namespace legendtest

namespace legendtest {
namespace {

// Enters the world with the plain window fixture, since the countdown needs neither the stone
// pictures nor special records.
class BlessCountdown : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(BlessCountdown, TheStarWarningCountsDownByTheMinuteAndStopsAtZero)
{
    SetStar(13, 86400, 10);  // bless seconds 3725
    OpenTab(0);
    Post(85);
    Frames(2);
    Dax::CWidgetForm* star = hudtest::HudTest::Window("hufu_tishi");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "1小时2分");
    // 3725 - 60 = 3665 s, which is 1 hour, 1 minute and 5 seconds.
    Pass(60.f);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "1小时1分");
    // More than the 3665 s that are left, so the time runs out within this step. It must stop at
    // zero and not go on to a negative value.
    Pass(4000.f);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "0小时0分") << "the last text stays";
    // Time that passes after the end changes nothing: the label keeps its zeros, and the dialog
    // waits for one of its buttons.
    Pass(100.f);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "0小时0分");
    EXPECT_NE(Hub().FindPanel("m_pStarArrayBlessTipsUI"), nullptr) << "the dialog stays open";
}

} // namespace
} // namespace legendtest

// The star array tab of the legend-weapon window against the loopback server: the form
// before activation, the three forms of each level, the stones with their effects, the
// grid taps and the stage-up button; then the star break panel and the hidden-weapon break
// panel with their purchases.

#include "LegendWindowKit.h"
#include "Utility/Utility.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/gui/CProgressUI.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/HudPopupLayouts.h"

namespace legendtest {
namespace {

using Dax::CLegendWeaponUI;

class StarPage : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Enter());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/legend_items.plist");
    }
    void WriteMoreAssets() override
    {
        LegendWindowTest::WriteMoreAssets();
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/legend_items.plist"), {kStone1, kStone2, kStone3, kStoneGrid1}));
    }
    CLegendWeaponUI* Page(int arrayId, std::vector<loopback::LegendStone> stones = {}, int seconds = 86400)
    {
        SetStar(arrayId, seconds, 0, std::move(stones));
        OpenTab(0);
        return Window();
    }
};

TEST_F(StarPage, BeforeActivationOnlyTheShopFormStandsInTheMiddleSlot)
{
    CLegendWeaponUI* w = Page(0);
    ASSERT_NE(w, nullptr);
    Dax::CWidgetForm* none = w->GetFormNone();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(w->GetStarForm(1), nullptr);
    Dax::CWidgetForm* star = In<Dax::CWidgetForm>(w->GetMainForm(), "star_form");
    ASSERT_NE(star, nullptr);
    ASSERT_NE(In<Dax::CWidgetForm>(star, "star_form1"), nullptr);
    EXPECT_EQ(In<Dax::CWidgetForm>(star, "star_form1")->getChildren().size(), 0u);
    ASSERT_NE(In<Dax::CWidgetForm>(star, "star_form3"), nullptr);
    EXPECT_EQ(In<Dax::CWidgetForm>(star, "star_form3")->getChildren().size(), 0u);
    EXPECT_EQ(none->getParent(), In<Dax::CWidgetForm>(star, "star_form2"));
    EXPECT_EQ(TextOf(none, "static_txt1"), "t110510017");
    Mark();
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
        CLegendWeaponUI* w = Page(12);
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f1 = w->GetStarForm(1);
        EXPECT_FALSE(Shown<Dax::CButton>(f1, "currency_btn_warning_u1"));
        EXPECT_EQ(TextOf(f1, "static_txt1"), "");
        EXPECT_EQ(TextOf(f1, "static_txt3"), "");
        EXPECT_EQ(TextOf(f1, "static_txt2"), "3级开2格");
    }
    {
        SCOPED_TRACE("level 4: grids 1 to 3 open, fight power 1234");
        CLegendWeaponUI* w = Page(13);
        ASSERT_NE(w, nullptr);
        Dax::CWidgetForm* f1 = w->GetStarForm(1);
        for (int g = 1; g <= 6; ++g)
            EXPECT_EQ(Shown<Dax::CStaticImage>(f1, "star_icon_lock" + std::to_string(g)), g > 3) << g;
        Dax::CWidgetForm* f2 = w->GetStarForm(2);
        ASSERT_EQ(Star()->GetFightPower(13), 1234);
        const char* digits[6] = {nullptr, nullptr, "currency_no_1_1.png", "currency_no_1_2.png", "currency_no_1_3.png",
                                 "currency_no_1_4.png"};
        for (int d = 1; d <= 6; ++d) {
            Dax::CStaticImage* digit = In<Dax::CStaticImage>(f2, "currency_no_1_0" + std::to_string(d));
            ASSERT_NE(digit, nullptr) << d;
            EXPECT_EQ(digit->isVisible(), digits[d - 1] != nullptr) << d;
            if (digits[d - 1]) {
                EXPECT_EQ(digit->GetStrImage(), digits[d - 1]) << d;
            }
        }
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
        EXPECT_TRUE(Shown<Dax::CStaticImage>(f2, "currency_icon_emptystar1"));
    }
    {
        SCOPED_TRACE("the last record: no stage-up, the top texts");
        CLegendWeaponUI* w = Page(43);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(Shown<Dax::CButton>(w->GetStarForm(2), "currency_btn_banner4_u1"));
        Dax::CWidgetForm* f3 = w->GetStarForm(3);
        EXPECT_EQ(TextOf(f3, "static_txt1"), "t110510027");
        EXPECT_EQ(TextOf(f3, "static_txt2"), "t110520054");
        EXPECT_EQ(TextOf(f3, "static_txt3"), "");
    }
}

TEST_F(StarPage, AStoneKeepsOneEffectPerRingThroughRedrawsAndItsGridTapNamesTheGrid)
{
    CLegendWeaponUI* w = Page(43, {{3, kStone1}});
    ASSERT_NE(w, nullptr);
    Post(88);
    Post(88);
    Frames(2);
    Dax::CWidgetForm* ring1 = Ring(w->GetStarForm(1), "star_turn_form", CLegendWeaponUI::STARFORM_ONE_TAG);
    Dax::CWidgetForm* ring3 = Ring(w->GetStarForm(3), "star_turn_form2", CLegendWeaponUI::STARFORM_THREE_TAG);
    ASSERT_NE(ring1, nullptr);
    ASSERT_NE(ring3, nullptr);
    auto effects = [](Dax::CWidgetForm* ring, int tag) {
        int n = 0;
        for (engine::Node* child : ring->GetChild("icon3")->getChildren())
            n += child->getTag() == tag;
        return n;
    };
    EXPECT_EQ(effects(ring1, 1127), 1);
    EXPECT_EQ(effects(ring3, 1227), 1);
    Mark();
    w->OnStoneIconClicked(In<Dax::CIcon>(w->GetStarForm(1), "icon5"));
    const Posted posted = PostedOf({78});
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second, std::string("\0\0\0\5", 4));
    ASSERT_NE(w->GetStarGridTips(), nullptr) << "78 opens the grid tip";
}

TEST_F(StarPage, ASecondStageUpPressOnlyReports)
{
    CLegendWeaponUI* w = Page(13);
    ASSERT_NE(w, nullptr);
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
    void SetUp() override
    {
        m_gold = 1000;
        StarPage::SetUp();
    }
    Dax::CStartBreakStarArrayUI* StarPanel()
    {
        CLegendWeaponUI* w = Page(13);
        if (w == nullptr) {
            ADD_FAILURE() << "the legend window did not open";
            return nullptr;
        }
        w->OnStageUpBtnClicked(nullptr);
        return w->GetStarBreakUI();
    }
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
    Give(kMaterial, 2);  // five needed
    Dax::CStartBreakStarArrayUI* panel = StarPanel();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    const Posted posted = PostedOf({59});
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second, Ints({kMaterial, 3}));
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
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);  // after the tab's reset
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    Posted sent = SentOf({105201, 173202}, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 105201u);
    EXPECT_EQ(sent[0].second.substr(0, 12), Ints({2, 31, 3})) << "the mall, the entry, the missing three";
    EXPECT_EQ(panel->GetState(), Dax::CStartBreakStarArrayUI::kAuto | Dax::CStartBreakStarArrayUI::kWaitBag);
    // A bag change without an item, and another item, while the purchase is on its way.
    CCBackPackItemUpdate nothing;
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
    Give(kMaterial, 50);
    Dax::CStartBreakStarArrayUI* panel = StarPanel();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(SentOf({173202}, 1).size(), 1u);
    panel->MessageProc(77, LevelUp(0, 10, 5, 0).data(), 16);
    EXPECT_EQ(panel->GetNotices().size(), 2u);
    EXPECT_FLOAT_EQ(panel->GetAutoTimer(), 0.3f);
    EXPECT_FLOAT_EQ(panel->GetProgress()->GetPercentage(), 20.f);  // 10 of 50
    Pass(0.2f);
    EXPECT_EQ(SentOf({173202}).size(), 1u);
    Pass(0.2f);
    EXPECT_EQ(SentOf({173202}, 2).size(), 2u) << "0.3 s after the answer";
    Post(89);
    Frames(2);
    EXPECT_EQ(panel->GetState(), 0);
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    Mark();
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
    Post(92);
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    Dax::CHideWeaponStartBreakUI* panel = Window()->GetHWBreakUI();
    ASSERT_NE(panel, nullptr);
    Mark();
    panel->OnAutoBreakBtnClicked(nullptr);
    for (int i = 0; i < 20; ++i)
        Pass(0.1f);  // two seconds without an answer
    const Posted sent = SentOf({105201, 162204}, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 105201u);
    EXPECT_EQ(sent[1].first, 162204u);
    EXPECT_FALSE(panel->CanSend());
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
    Pass(0.4f);
    EXPECT_EQ(SentOf({105201, 162204}, 4).size(), 4u) << "the answer lets the next purchase and attempt go";
}

// Short of copper: the notice names the money the step needs, also right after an
// automatic purchase of the material, and no attempt goes out.
class PoorBreakPanels : public BreakPanels {
protected:
    void SetUp() override
    {
        m_money = 50;  // the star step costs 1000, the hidden weapon's 100
        BreakPanels::SetUp();
    }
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
    const std::string starItem = "缺物100:3", hiddenItem = "缺物100:5";  // the hidden panel names the whole need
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
            Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, c.autoBuy);
            Post(92);
            Frames(2);
            ASSERT_NE(Window(), nullptr);
            Dax::CHideWeaponStartBreakUI* panel = Window()->GetHWBreakUI();
            ASSERT_NE(panel, nullptr);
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
        for (const auto& p : SentOf({105201, 173202, 162204}, c.sent.size()))
            sent.push_back(p.first);
        EXPECT_EQ(sent, c.sent) << "no attempt without the money";
        Post(75);
        Frames(2);
    }
}

// ---- the bless-value warnings ----

TEST_F(StarPage, TheWarningsShowTheBlessValueAndTheTimeLeftAndTheirButtonsClose)
{
    SetStar(13, 86400, 10);  // bless seconds 3725
    OpenTab(0);
    Post(85);
    Frames(2);
    Dax::CWidgetForm* star = hudtest::HudTest::Window("hufu_tishi");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "1小时2分");
    ASSERT_NE(In<Dax::CProgressUI>(star, "currency_frame_load1"), nullptr);
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(star, "currency_frame_load1")->GetPercentage(), 20.f);
    auto* tips = static_cast<Dax::CStarArrayBlessTipsUI*>(const_cast<void*>(Hub().FindPanel("m_pStarArrayBlessTipsUI")));
    ASSERT_NE(tips, nullptr);
    Mark();
    tips->OnCancelBtnClicked(nullptr);
    EXPECT_EQ(PostedIdsOf({75, 86}), (std::vector<unsigned int>{86, 75}));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Hub().FindPanel("m_pStarArrayBlessTipsUI"), nullptr);

    SetHidden(3, 7);
    OpenTab(2);
    Post(94);
    Frames(2);
    Dax::CWidgetForm* hidden = hudtest::HudTest::Window("horseweapon_cancletip");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(TextOf(hidden, "static_txt1"), "7");
    auto* hiddenTips =
        static_cast<Dax::CHiddenWeaponBlessTipsUI*>(const_cast<void*>(Hub().FindPanel("m_pHiddenWeaponBlessTipsUI")));
    ASSERT_NE(hiddenTips, nullptr);
    Mark();
    hiddenTips->OnContinueBtnClicked(nullptr);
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
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width - ::PixelToPhysical(10.f)) << name;
    }
}

// Under ASan: the tab change, and the hub's destruction at the test's end, with the grid
// tip and a warning open after bag and map events.
TEST_F(StarPage, ATabChangeAndTheHubsEndTakeEveryOpenPanelWithThem)
{
    CLegendWeaponUI* w = Page(43, {{3, kStone1}});
    ASSERT_NE(w, nullptr);
    w->OnStageUpBtnClicked(nullptr);
    Post(78, Ints({5}));
    Frames(2);
    w->OpenWarningUI();
    ASSERT_NE(w->GetStarBreakUI(), nullptr);
    ASSERT_NE(w->GetStarGridTips(), nullptr);
    w->OnTabClicked(In<Dax::CCheckbox>(w->GetMainForm(), "hiddenweapon"));
    EXPECT_EQ(w->GetStarBreakUI(), nullptr);
    EXPECT_EQ(w->GetStarGridTips(), nullptr);
    EXPECT_EQ(w->GetWarningForm(), nullptr);
    // Open again, then the bag and the map change with everything open; then the hub goes.
    OpenTab(0);
    w = Window();
    w->OnStageUpBtnClicked(nullptr);
    Post(78, Ints({2}));
    Frames(2);
    Give(kStone2, 1);
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetStarBreakUI(), nullptr) << "a map change closes the break panel";
    // The grid tip and the warnings stay open for the hub's destruction at the end.
    Post(85);
    Frames(2);
}

} // namespace
} // namespace legendtest

namespace legendtest {
namespace {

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
    Pass(60.f);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "1小时1分");
    Pass(4000.f);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "0小时0分") << "the last text stays";
    Pass(100.f);
    EXPECT_EQ(TextOf(star, "static_txt_wzxx"), "0小时0分");
    EXPECT_NE(Hub().FindPanel("m_pStarArrayBlessTipsUI"), nullptr) << "the dialog stays open";
}

} // namespace
} // namespace legendtest

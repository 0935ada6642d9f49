// The four-beasts window: its pages by stage, the break-item list, the closing path with
// its tip and its sheets, and the break-through buttons against the server's results.

#include "BeastsKit.h"

#include <climits>
#include <functional>

#include "Engine/Label.h"
#include "Engine/SpriteFrameCache.h"
#include "Config/EffectInfoMgr.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"

namespace beaststest {

namespace {

// Both lists follow the page's rows: life, crit, defence, inner force, dodge, attack. That differs
// from the order in which Attributes takes its numbers, so expected columns have to be rearranged.
// Entries at the same index belong to the same row.
const char* const kCurrent[] = {"static_txt5", "static_txt14", "static_txt6", "static_txt15", "static_txt7", "static_txt16"};
const char* const kNext[] = {"static_txt8", "static_txt17", "static_txt9", "static_txt18", "static_txt10", "static_txt19"};

}  // namespace

class BeastsWindow : public BeastsTest {
protected:
    void SetUp() override {
        BeastsTest::SetUp();
        // The format of one line in the break-item list: the item's name, then the needed count.
        words[111900008] = "%s×%d";
        for (int id : {111900006, 109610030, 111900048}) words[id] = pettipstest::T(id);
        // Rows: life, inner force, dodge, attack, defence, crit.
        Attributes(11, 100, 20, 30, 40, 50, 60);
        // Compared with record 11 this adds 50 life, 5 inner force, 1 dodge, 6 attack, 8 defence
        // and 10 crit. All the differences are distinct, so a swapped row would show.
        Attributes(12, 150, 25, 31, 46, 58, 70);
        Attributes(14, 900, 90, 90, 90, 90, 90);
    }
    // Takes a reference to an array of exactly six names, so a list of another length does not
    // compile.
    std::vector<std::string> Column(const char* const (&names)[6]) {
        std::vector<std::string> out;
        for (const char* n : names) out.push_back(PageText(n));
        return out;
    }
    // Looks the button up on the current page at each call. Showing a tab builds a new page, so a
    // pointer from before a tab change must not be used after it.
    Dax::CButton* Button(const char* name) { return Find<Dax::CButton>(Page(), name); }
};

TEST_F(BeastsWindow, AStageZeroPageShowsTheFirstStagesGainsAndAsksForActivation)
{
    Stage(2, 0, 0);
    Stage(2, 1, 11);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // Beast 1 has a state but no table row, so opening the window on its tab builds no page. The
    // current type stays at 5, one past the last beast, until beast 2 is shown.
    States({{1, 0, 0, {}}, {2, 0, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_EQ(Logic().GetCurBeastType(), 5) << "the first tab's beast has no record: no page took";
    ASSERT_NO_FATAL_FAILURE(ShowBeast(2));
    EXPECT_EQ(Logic().GetCurBeastType(), 2);
    // Stage 0 has no attribute record, so its column is zeros and the gains of stage 1 are the
    // full numbers of record 11.
    EXPECT_EQ(Column(kCurrent), std::vector<std::string>(6, "0"));
    // life, inner force, dodge, attack, defence, crit of record 11
    EXPECT_EQ(Column(kNext), (std::vector<std::string>{"100", "60", "50", "20", "30", "40"}));
    EXPECT_EQ(PageText("static_txt1"), "stage 2_0");
    EXPECT_EQ(ImageOf("silingfuti_lock1"), "silingfuti_lock.png");
    Dax::CButton* active = Button("currency_btn_banner4_u4");
    ASSERT_NE(active, nullptr);
    // The tag tells what a tap on this button does: 1 asks the server for activation, and 0 only
    // opens the break-through buttons.
    EXPECT_EQ(active->getTag(), 1);
    EXPECT_EQ(active->GetText(), pettipstest::T(111900006));
    EXPECT_NE(Logic().GetTurntable(), nullptr);
    EXPECT_TRUE(Registered(Logic().GetMainForm()));
}

TEST_F(BeastsWindow, AMiddleStageShowsWhatTheNextAddsAndALastStageHidesTheBreakThrough)
{
    Stage(1, 2, 11);
    Stage(1, 3, 12);
    Stage(4, 7, 14, "[]", 1);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 2, 2500, {}}, {4, 7, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_EQ(Logic().GetCurBeastType(), 1);
    EXPECT_EQ(Column(kCurrent), (std::vector<std::string>{"100", "60", "50", "20", "30", "40"}));
    // The second column shows differences and not totals: life 150 - 100 = 50, crit 70 - 60 = 10,
    // defence 58 - 50 = 8, and so on down the rows.
    EXPECT_EQ(Column(kNext), (std::vector<std::string>{"50", "10", "8", "5", "1", "6"}));
    // 10000 is a full bar, so a bless value of 2500 fills 25 percent.
    EXPECT_FLOAT_EQ(Find<Dax::CProgressUI>(Page(), "currency_frame_load1")->GetPercentage(), 25.f);
    // At stage 2 the first two icons are unlocked and the third is the first one still locked.
    EXPECT_EQ(ImageOf("silingfuti_lock2"), "silingfuti_unlock.png");
    EXPECT_EQ(ImageOf("silingfuti_lock3"), "silingfuti_lock.png");
    EXPECT_EQ(Button("currency_btn_banner4_u4")->getTag(), 0);
    EXPECT_EQ(Button("currency_btn_banner4_u4")->GetText(), pettipstest::T(109610030));

    ASSERT_NO_FATAL_FAILURE(ShowBeast(4));
    EXPECT_EQ(Column(kCurrent), (std::vector<std::string>{"900", "90", "90", "90", "90", "90"}));
    // The last stage has nothing to add, so the second column is hidden along with the bar and the
    // break-through buttons, and the main button stays visible but disabled.
    for (const char* n : kNext) EXPECT_FALSE(Find<Dax::CWidget>(Page(), n)->isVisible()) << n;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(ImageOf("silingfuti_lock" + std::to_string(i)), "silingfuti_unlock.png") << i;
    Dax::CButton* active = Button("currency_btn_banner4_u4");
    EXPECT_EQ(active->GetText(), pettipstest::T(111900048));
    EXPECT_FALSE(active->GetIsEnable());
    for (const char* hidden : {"static_txt20", "currency_frame_loadground1", "currency_frame_load1", "currency_btn_banner4_d1",
                               "currency_btn_banner4_d2", "currency_btn_banner4_u3"})
        EXPECT_FALSE(Find<Dax::CWidget>(Page(), hidden)->isVisible()) << hidden;
}

// A stage past the seven icons leaves them as the layout has them and the rest still
// refreshes; a stage at the top of the int range has no next stage to look up.
TEST_F(BeastsWindow, AStagePastTheSevenIconsLeavesThemAndTheRestStillRefreshes)
{
    Stage(1, 8, 11, "[[18001, 1]]");
    Stage(1, 9, 12);
    // Adding one to this stage would overflow an int, so the page must find out that there is no
    // next stage without computing it.
    Stage(2, INT_MAX, 11, "[[18001, 1]]");
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 8, 5000, {}}, {2, INT_MAX, 5000, {}}});
    Hold({{kTigerStone, 1}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const struct {
        int type;
        std::vector<std::string> next;
    } cases[] = {
        {1, {"50", "10", "8", "5", "1", "6"}},
        {2, std::vector<std::string>(6, "layout static_txt8")},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(ShowBeast(c.type));
        ASSERT_EQ(Logic().GetCurBeastType(), c.type);
        // All seven icons still show the locked picture of the layout, although stages 8 and
        // INT_MAX are higher than any of them.
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(ImageOf("silingfuti_lock" + std::to_string(i)), "silingfuti_lock.png") << c.type << " " << i;
        EXPECT_FLOAT_EQ(Find<Dax::CProgressUI>(Page(), "currency_frame_load1")->GetPercentage(), 50.f) << c.type;
        EXPECT_EQ(PageText("static_txt21"), "虎符石×1\r\n") << c.type;
        EXPECT_EQ(Button("currency_btn_banner4_u4")->getTag(), 0) << c.type;
        EXPECT_EQ(Button("currency_btn_banner4_u4")->GetText(), pettipstest::T(109610030)) << c.type;
        // Beast 1 has a row for stage 9 and shows the differences to it. Beast 2 has no next row,
        // so the text of the layout is still in place.
        if (c.type == 1)
            EXPECT_EQ(Column(kNext), c.next);
        else
            EXPECT_EQ(PageText("static_txt8"), "layout static_txt8") << "no next stage: the rows stay as they were";
    }
}

// A page layout without one widget: what comes before it on the page is done, what
// comes after is not, and a widget a stage does not use stops nothing.
TEST_F(BeastsWindow, APageLayoutWithoutOneWidgetKeepsWhatWasDoneBeforeIt)
{
    Stage(1, 2, 11);
    Stage(1, 3, 12);
    Stage(4, 7, 14, "[]", 1);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 2, 2500, {}}, {4, 7, 0, {}}});
    // Looks up the page at each call because every case below builds a window of its own.
    auto visible = [&](const char* name) { return Find<Dax::CWidget>(Page(), name)->isVisible(); };
    const struct {
        const char* omitted;
        int type;
        std::function<void()> check;
    } cases[] = {
        {"silingfuti_baihu1", 1,
         [&] {
             EXPECT_EQ(ImageOf("silingfuti_baihubeijing11"), "silingfuti_qinglongbeijing1.png")
                 << "the background is set before the figure is looked up";
             EXPECT_EQ(ImageOf("silingfuti_icon_baihu1"), "silingfuti_icon_baihu.png");
         }},
        {"currency_icon_plus3", 1,
         [&] { EXPECT_EQ(Column(kNext), (std::vector<std::string>{"50", "10", "8", "5", "1", "6"})); }},
        {"currency_frame_loadground1", 4,
         [&] {
             EXPECT_FALSE(visible("static_txt20")) << "hidden before the frame is looked up";
             for (const char* shown : {"currency_frame_load1", "currency_btn_banner4_d1", "currency_btn_banner4_d2",
                                       "currency_btn_banner4_u3"})
                 EXPECT_TRUE(visible(shown)) << shown;
         }},
    };
    // Each case restores the full set of files and then overwrites the page layout with one that
    // lacks a single widget, so the cases do not add up.
    for (const auto& c : cases) {
        ASSERT_TRUE(uiw::SaveFourBeastsWindow(m_root));
        ASSERT_TRUE(uiw::WriteFourBeastsPageLayout(m_root + "/ui/960X640/silingfuti_shengshou.ui", {c.omitted}));
        ASSERT_TRUE(Feed(MsgId::kFourBeastsOpen, ""));
        ASSERT_NE(Logic().GetMainForm(), nullptr);
        ASSERT_NO_FATAL_FAILURE(ShowBeast(c.type));
        ASSERT_NE(Page(), nullptr) << c.omitted;
        // The checks run inside lambdas, where a failure would not tell which widget was left out;
        // the trace adds its name.
        SCOPED_TRACE(c.omitted);
        c.check();
        // The window has to be closed before the next round, because opening it while it is shown
        // keeps the old one and the new layout would not be read.
        Feed(MsgId::kFourBeastsClose, "");
    }
}

TEST_F(BeastsWindow, TheBreakListIsRedWhenAnyCountedItemIsShort)
{
    // The first need is covered with 2 of 2, the second is short with 0 of 5, and the third has no
    // template. The list turns red for the second, although the break-through check looks only at
    // the first item and would pass.
    Stage(1, 1, 11, "[[18001, 2], [18002, 5], [18999, 1]]");
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    Hold({{kTigerStone, 2}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_EQ(PageText("static_txt21"), "虎符石×2\r\n玄龟石×5\r\n") << "an item without template gives no line";
    EXPECT_EQ(ColourOf(Page(), "static_txt21"), (std::vector<int>{255, 0, 0}));
}

TEST_F(BeastsWindow, ClosingAsksAboutTheFirstBeastWithBlessAndDropsTheSheets)
{
    Stage(1, 0, 0);
    Stage(1, 1, 11);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // Beasts 1 and 3 have no bless value, so the search passes over them and the tip is asked for
    // beast 4.
    States({{1, 0, 0, {}}, {3, 0, 0, {}}, {4, 1, 80, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The picture is in the shared frame cache while the window is open; this check gives the
    // later one, that closing removes it, its meaning.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("silingfuti_lock.png"), nullptr);
    PostedWith();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(Logic().GetMainForm(), "currency_btn_close_u1")));
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{MsgId::kFourBeastsTipOpen, Ints({4})}}));
    EXPECT_NE(Logic().GetMainForm(), nullptr) << "the window waits for the tip";
    // The close button only asked for the tip. This message is what takes the window down and
    // drops its sheets from the cache, whether a bless value is left or not.
    Feed(MsgId::kFourBeastsClose, "");
    EXPECT_EQ(Logic().GetMainForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("silingfuti_lock.png"), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("silingfuti_zhuanpan.png"), nullptr);
    // Without bless anywhere the close goes at once; 10142 twice keeps one window.
    States({{1, 0, 0, {}}});
    ASSERT_TRUE(Feed(MsgId::kFourBeastsOpen, ""));
    Dax::CWidgetForm* window = Logic().GetMainForm();
    ASSERT_TRUE(Feed(MsgId::kFourBeastsOpen, ""));
    EXPECT_EQ(Logic().GetMainForm(), window);
    PostedWith();
    // The handler is called directly with no sender, so it must not depend on the widget that was
    // tapped.
    Logic().OnCloseBtnClicked(nullptr);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kFourBeastsClose});
}

TEST_F(BeastsWindow, WithoutItsSheetsTheWindowOffersTheDownloadOrNotices)
{
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // The setting decides between offering the download and showing a notice. In both passes the
    // close message follows and no window is left behind.
    for (bool offer : {true, false}) {
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(offer);
        ASSERT_TRUE(Feed(MsgId::kFourBeastsOpen, ""));
        EXPECT_EQ(Logic().GetMainForm(), nullptr);
        EXPECT_EQ(Posted(), (std::vector<unsigned int>{offer ? MsgId::kDownloadReward : 109101u, MsgId::kFourBeastsClose}))
            << offer;
    }
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(BeastsWindow, AnAutomaticRunSendsAnAttemptAThirdOfASecondAfterEachResultUntilTheTabChanges)
{
    Stage(1, 1, 11);
    Stage(1, 2, 12);
    Stage(3, 0, 0);
    Stage(3, 1, 11);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}, {3, 0, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // This button starts the automatic run: the first attempt goes out at once, the state becomes
    // 1 and both break-through buttons are disabled.
    ASSERT_TRUE(Tap(Button("currency_btn_banner4_d2")));
    EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt), std::vector<std::string>{Ints({1, 0})});
    EXPECT_EQ(Logic().GetBreakState(), 1);
    EXPECT_FALSE(Button("currency_btn_banner4_d1")->GetIsEnable());
    EXPECT_FALSE(Button("currency_btn_banner4_d2")->GetIsEnable());
    Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({1, 1, 300, {}}, 0, 1));
    // The result armed a wait of 0.3 seconds. After 0.2 nothing is sent; the next 0.11 bring the
    // sum to 0.31 and the second attempt goes out.
    Logic().Update(0.2f);
    EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt).size(), 1u);
    Logic().Update(0.11f);
    EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt).size(), 2u);
    // Arms another wait, so that the tab change has a pending attempt to cancel. Without it the
    // final check would pass even if the run had gone on.
    Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({1, 1, 600, {}}, 0, 1));
    ASSERT_NO_FATAL_FAILURE(ShowBeast(3));
    EXPECT_EQ(Logic().GetBreakState(), 0);
    EXPECT_LT(Logic().GetAutoBreakDelay(), 0.f);
    Logic().Update(1.f);
    EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt).size(), 2u) << "the tab change ended the run";
}

TEST_F(BeastsWindow, FramesThatUseUpTheDelayExactlyStillSendTheNextAttempt)
{
    Stage(1, 1, 11, "[[18001, 2]]");
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(Hold({{kTigerStone, 2}}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_EQ(Logic().GetCurBeastType(), 1);
    // Two frames of 0.15 bring the wait to exactly zero, which must still count as armed, as only
    // a negative value means nothing is pending. The frame after that gives the attempt a chance
    // to go out. The last run goes past the mark instead of meeting it.
    const std::vector<float> runs[] = {{0.15f, 0.15f, 0.15f}, {0.3f, 0.3f}, {0.075f, 0.075f, 0.075f, 0.075f, 0.075f},
                                       {0.1f, 0.1f, 0.1f, 0.1f}, {0.2f, 0.11f}};
    for (const std::vector<float>& frames : runs) {
        SCOPED_TRACE(::testing::PrintToString(frames));
        // Clearing the recorded requests makes the counts below apply to one run of frames only.
        m_sent.clear();
        Logic().ChangeBreakState(Dax::CFourBeastsLogic::kAutoRuns);
        ASSERT_TRUE(Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({1, 1, 100, {}}, 0, 1)));
        for (float dt : frames)
            Logic().Update(dt);
        EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt), std::vector<std::string>{Ints({1, 0})});
        EXPECT_EQ(Logic().GetBreakState(), 1);
        // A whole second without a new result must not send again, since only a result arms the
        // wait. A delay left at zero instead of a negative value would fail here.
        Logic().Update(1.f);
        EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt).size(), 1u) << "one attempt per result";
    }
}

TEST_F(BeastsWindow, StopGoesBackToTheSingleButtonWhichOpensTheBreakThroughAgain)
{
    Stage(1, 1, 11);
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CButton* active = Button("currency_btn_banner4_u4");
    // With tag 0 the tap swaps the single button for the two break-through buttons and the stop
    // button, and nothing is sent to the server.
    ASSERT_TRUE(Tap(active));
    EXPECT_FALSE(active->isVisible());
    for (const char* b : {"currency_btn_banner4_d1", "currency_btn_banner4_d2", "currency_btn_banner4_u3"})
        EXPECT_TRUE(Button(b)->isVisible()) << b;
    // No run and no waiting attempt exist at this point, so the stop button simply restores the
    // single button.
    ASSERT_TRUE(Tap(Button("currency_btn_banner4_u3")));
    EXPECT_TRUE(active->isVisible());
    for (const char* b : {"currency_btn_banner4_d1", "currency_btn_banner4_d2", "currency_btn_banner4_u3"})
        EXPECT_FALSE(Button(b)->isVisible()) << b;
    EXPECT_TRUE(Sent(MsgId::kFourBeastsAttempt).empty()) << "tag 0 asks for no activation";
}

// The stop button by state: a run or a waiting attempt ends, the idle page goes back to its
// single button, and a run waiting for a bought item goes on with its buttons held.
TEST_F(BeastsWindow, StopEndsARunOrAWaitingAttemptButNotARunWaitingForItsPurchase)
{
    Stage(1, 1, 11);
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // Each row gives the state before and after the tap, then whether the single button shows,
    // whether the break-through buttons show, and whether those are enabled.
    const struct {
        unsigned char state, after;
        bool activeShown, breakShown, breakEnabled;
    } cases[] = {
        {0, 0, true, false, true},
        {1, 0, false, true, true},
        {2, 0, false, true, true},
        {3, 3, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Dax::CButton* active = Button("currency_btn_banner4_u4");
        ASSERT_NE(active, nullptr);
        // Hidden by hand, so that finding it visible in the first row proves that the stop button
        // brought it back.
        active->setVisible(false);
        Logic().ChangeBreakState(c.state);
        ASSERT_TRUE(Tap(Button("currency_btn_banner4_u3")));
        EXPECT_EQ(Logic().GetBreakState(), c.after);
        EXPECT_EQ(active->isVisible(), c.activeShown);
        for (const char* b : {"currency_btn_banner4_d1", "currency_btn_banner4_d2"}) {
            EXPECT_EQ(Button(b)->isVisible(), c.breakShown) << b;
            EXPECT_EQ(Button(b)->GetIsEnable(), c.breakEnabled) << b;
        }
        EXPECT_EQ(Button("currency_btn_banner4_u3")->isVisible(), c.breakShown);
    }
    EXPECT_TRUE(Sent(MsgId::kFourBeastsAttempt).empty());
}

TEST_F(BeastsWindow, TheAwaitedItemResumesTheWaitingAttemptAndAnUnrelatedOneDoesNot)
{
    Stage(1, 1, 11, "[[18001, 3]]");
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    Dax::CShop::GetInstance()->SetShopData(2, 2, {MallEntry(61, kTigerStone, 10)});
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kTigerStone, true);
    // Three stones at 10 cost 30, so 100 gold covers the purchase and the attempt waits instead of
    // failing.
    Gold(100);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(Tap(Button("currency_btn_banner4_u4")));  // tag 0: the break-through buttons
    ASSERT_TRUE(Tap(Button("currency_btn_banner4_d1")));
    EXPECT_EQ(Sent(MsgId::kShopBuyRequest).size(), 1u);
    // 2 is the waiting bit without the run bit, because this button makes a single attempt. The
    // purchase request went out in place of the attempt.
    EXPECT_EQ(Logic().GetBreakState(), 2);
    // Another stone arrives. It must not set off the waiting attempt, because the needed item is
    // still missing.
    Hold({{kSecondStone, 1}});
    // The item list replaces the bag: its events name items of other templates first.
    EXPECT_TRUE(Sent(MsgId::kFourBeastsAttempt).empty());
    // Now the three needed stones are in the bag, so the held attempt is sent and the waiting bit
    // is cleared. As this was no run, the state ends at 0.
    Hold({{kTigerStone, 3}});
    EXPECT_EQ(Sent(MsgId::kFourBeastsAttempt), std::vector<std::string>{Ints({1, 0})});
    EXPECT_EQ(Logic().GetBreakState(), 0);
}

}  // namespace beaststest

namespace beaststest {

const int kNoBonusSkill = 7001, kBonusSkill = 7002, kConditioned = 7004;

class BeastsPage : public BeastsWindow {
protected:
    // Stage 1 opens 7001, stage 2 opens 7002; 7004 is stage 1's second-kind skill, which
    // asks for mount stage 3.
    void skillsWithStage() {
        for (int id : {kNoBonusSkill, kBonusSkill, kConditioned}) {
            fixtures::SkillTipSkill s;
            s.id = id;
            s.level = 1;
            s.name = "skill";
            tables.skills.push_back(s);
        }
        pictures = {kNoBonusSkill, kBonusSkill, kConditioned};
        Stage(1, 0, 0);
        Stage(1, 1, 11, "[]", 0, kNoBonusSkill, kConditioned);
        // Changes the row that was added last, so this line has to stay directly after the one
        // that adds stage 1. The condition asks for mount stage 3, and a hero without a mount
        // stands at 0.
        tables.beasts.back().needSys = "1|3";
        Stage(1, 2, 12, "[]", 0, kBonusSkill);
        Stage(1, 3, 12, "[]", 1);
    }
};

TEST_F(BeastsPage, SkillLocksFollowTheStageAndTheirConditionsAndOpenWithAStageRise)
{
    skillsWithStage();
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CWidgetForm* icons = Logic().GetSkillContainer();
    ASSERT_NE(icons, nullptr);
    // An icon carries its skill id as tag, and a lock is a child of the icon with tag 999. A
    // missing icon would read as unlocked, which is why the number of icons is asserted before the
    // locks are checked.
    auto locked = [&](int skill) {
        engine::Node* icon = icons->getChildByTag(skill);
        return icon ? icon->getChildByTag(999) != nullptr : false;
    };
    ASSERT_EQ(icons->getChildren().size(), 3u);
    EXPECT_FALSE(locked(kNoBonusSkill)) << "opened at stage 1";
    EXPECT_TRUE(locked(kBonusSkill)) << "opens at stage 2";
    EXPECT_TRUE(locked(kConditioned)) << "its stage is reached but its mount condition is not";
    // The first-kind icons stand left of the second-kind one, 5 pixels apart.
    EXPECT_LT(icons->getChildByTag(kNoBonusSkill)->getPositionX(), icons->getChildByTag(kConditioned)->getPositionX());
    // Only the stage changes, from 1 to 2. The container fetched before the result is still used
    // afterwards, so the rise has to update its icons in place.
    Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({1, 2, 0, {}}, 1, 1));
    EXPECT_FALSE(locked(kBonusSkill)) << "the rise to stage 2 opens it";
    // A tap on an icon shows its tip.
    ASSERT_TRUE(Tap(static_cast<Dax::CWidget*>(icons->getChildByTag(kNoBonusSkill))));
    EXPECT_TRUE(Tips().GetSiLingFuTiTips1().IsOpen());
}

TEST_F(BeastsPage, TheTabMessageRebuildsThePageAndThePrestigeLineFollowsTheArena)
{
    Stage(1, 1, 11);
    Stage(1, 2, 12);
    Stage(2, 1, 11);
    Stage(2, 2, 12);
    // Both numbers of the line show the arena's value in this test, hence 120/120 and later
    // 130/130.
    words[111100003] = "声望:%d/%d";
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 0, {}}, {2, 1, 0, {}}});
    Prestige(120);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_EQ(PageText("static_txt22"), "声望:120/120");
    Dax::CWidgetForm* first = Page();
    // 0 and 5 are just outside the valid types. They must leave the same page standing, whereas
    // the valid type 1 rebuilds it even though it is already shown.
    for (int type : {0, 5}) {
        ShowBeast(type);
        EXPECT_EQ(Page(), first) << type;
    }
    ShowBeast(1);
    EXPECT_NE(Page(), first) << "the shown tab is built again";
    ShowBeast(2);
    EXPECT_EQ(Logic().GetCurBeastType(), 2);
    Prestige(130);
    // Setting the prestige changes only the arena; this message makes the page read it again. The
    // order matters, because the line takes the value that holds when the message arrives.
    Feed(MsgId::kPrestigeChanged, "");
    EXPECT_EQ(PageText("static_txt22"), "声望:130/130");
}

TEST_F(BeastsPage, EachResultFloatsTheBlessGainedAboveThePage)
{
    Stage(1, 1, 11);
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 1000, {}}});
    director()->getRunningScene()->addChild(m_mgr);  // the registry on the screen: its windows' actions run
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // Each notice shows the change against the value just replaced: 3500 - 1000 = 2500 is +25.00%,
    // and then 3000 - 3500 = -500 gives +-5.00%, since the plus sign is a fixed part of the text.
    Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({1, 1, 3500, {}}, 0, 1));
    Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({1, 1, 3000, {}}, 0, 1));
    ASSERT_EQ(Logic().GetFloatNotices().size(), 2u);
    std::vector<std::string> texts;
    // The cast relies on the node of each floating notice being a Label.
    for (COtherShow* show : Logic().GetFloatNotices())
        texts.push_back(static_cast<engine::Label*>(show->GetNode())->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"进度:+25.00%", "进度:+-5.00%"}));
    // The moves run on the director's frames; the logic's tick then drops the finished.
    director()->frame(0.3f);
    Logic().Update(0.3f);
    EXPECT_EQ(Logic().GetFloatNotices().size(), 2u) << "still rising";
    // Three more frames bring the total to 1.2 seconds, which is enough for the moves to end. The
    // notices stay in the list until the logic's own Update removes them.
    for (int i = 0; i < 3; ++i)
        director()->frame(0.3f);
    Logic().Update(0.01f);
    EXPECT_TRUE(Logic().GetFloatNotices().empty()) << "done notices go";
}

TEST_F(BeastsPage, ABeastsArtCarriesOneEffectPerTagAtTheMiddleOfItsPicture)
{
    // The figure files are written under the same version string that the loader is started with
    // below, so the loader finds them.
    ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", {"animation/effect/ui/sl/1/"}));
    fixtures::EffectRecord effect;
    effect.key = "ui/sl/1";
    effect.action = 0;
    effect.scale = 1.5;
    ASSERT_TRUE(fixtures::WriteEffectTable(m_root, {effect}));
    // Local objects are destroyed in reverse order. These services are declared ahead of the
    // closing guard below, so they are still alive when it takes the window down.
    Dax::CEffectInfoMgr effects;
    CAniFormatMananger formats;
    Dax::CLoadResource loader;
    loader.InitWithVersion("7");
    Dax::CAniAutoReleaseMgr keep;
    Stage(1, 1, 11);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    // The effects go with the window, before the animation services do; the loader's
    // thread is stopped so that the program can end.
    struct Close {
        Dax::CFourBeastsLogic& logic;
        // Running this in a destructor covers a failed assertion as well, which returns from the
        // test early. The pool is drained after the window closes, so nodes waiting for release go
        // while the services still exist.
        ~Close() {
            logic.CloseMainForm();
            engine::PoolManager::getInstance()->drain();
            delete Dax::CSingleton<Dax::CLoadResData>::GetInstance();
        }
    } close{Logic()};
    States({{1, 1, 0, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CWidget* art = Find<Dax::CWidget>(Page(), "silingfuti_baihubeijing11");
    ASSERT_NE(art, nullptr);
    auto tagged = [&] {
        // Collects every child with tag 1 instead of asking for one by tag, since a lookup by tag
        // could not show that there are two.
        std::vector<engine::Node*> out;
        for (engine::Node* n : art->getChildren())
            if (n->getTag() == 1) out.push_back(n);
        return out;
    };
    ASSERT_EQ(tagged().size(), 1u);
    COneAnimationShow* show = dynamic_cast<COneAnimationShow*>(tagged().front());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getZOrder(), 4);
    // The scale comes from the effect's record; the position is half the picture's size in each
    // direction.
    EXPECT_FLOAT_EQ(show->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(show->getPositionX(), art->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(show->getPositionY(), art->getContentSize().height / 2);
    Logic().AddAinmation("ui/sl/1", art, 1);
    EXPECT_EQ(tagged().size(), 1u) << "a second effect under the same tag is not added";
    Logic().AddAinmation("ui/sl/1", art, 2);
    EXPECT_NE(art->getChildByTag(2), nullptr) << "another tag takes its own";
}

TEST_F(BeastsPage, AResultForAnUnlistedBeastStillFloatsItsNoticeAndTellsTheAvatar)
{
    Stage(1, 1, 11);
    Stage(1, 2, 12);
    ASSERT_NO_FATAL_FAILURE(StartBeasts());
    States({{1, 1, 1000, {}}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CWidgetForm* page = Page();
    PostedWith();
    // Beast 3 is not in the list, so there is no state to update and no earlier bless value to
    // compare with. The notice therefore shows +0.00% although the result carries 4000.
    Feed(MsgId::kFourBeastsResult, loopback::BeastResultPayload({3, 2, 4000, {}}, 1, 1));
    EXPECT_EQ(Logic().GetBeastInfoByType(3), nullptr) << "missing until the next full list";
    ASSERT_NE(Logic().GetBeastInfoByType(1), nullptr);
    EXPECT_EQ(Logic().GetBeastInfoByType(1)->bless_value, 1000);
    ASSERT_EQ(Logic().GetFloatNotices().size(), 1u);
    EXPECT_EQ(static_cast<engine::Label*>(Logic().GetFloatNotices().front()->GetNode())->getString(), "进度:+0.00%");
    // The avatar is told the new stage 2 of beast 3 even though the list has no entry for it.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{MsgId::kBeastChange, Ints({3, 2})}}));
    // The shown page belongs to beast 1, and a result for another beast does not rebuild it.
    EXPECT_EQ(Page(), page);
}

}  // namespace beaststest

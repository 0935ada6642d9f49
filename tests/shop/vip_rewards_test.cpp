// The VIP reward window on a bare hub: the strip (top rewards for the highest grade, then
// the day's rewards), the masks and the claim with its requests and bag check, the stored
// claim mark, the countdown and its text, the grades with their cards, the buy path, and a
// cut state message dropped.

#include "VipWindowKit.h"

#include "Config/CItem.h"
#include "Engine/Layer.h"
#include "Engine/Settings.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "Logic/Vip/VipWindowParts.h"
#include "OS/Clock.h"
#include "Utility/Utility.h"

namespace viptest {
namespace {

using Dax::CReceiveVipRewards;

// Drives the VIP reward window by hub messages and reads back what it shows, sends and posts. A
// test sets the hero's grade first, then makes and opens the window, then feeds it a 147101 state;
// the strip follows the hero, while the masks and the claim follow the state's flags. The helpers
// that take requests or posted messages also empty their queue, so each check sees just what came
// since the last take.
class VipRewardsTest : public VipWindowTest {
protected:
    CReceiveVipRewards* Window()
    {
        return static_cast<CReceiveVipRewards*>(const_cast<void*>(Panel("CReceiveVipRewards")));
    }
    // The hub's object made and opened (487), the two requests it sends taken.
    void Open()
    {
        // Making the object sends one 147202 and opening it sends another. Both are taken here, so
        // a later claim can be compared with an exact list. The assertions are fatal only to this
        // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        m_hub->_CreateReceiveVipRewardUI();
        Send(487);
        ASSERT_NE(Window(), nullptr);
        ASSERT_NE(Window()->GetWindow(), nullptr);
        EXPECT_EQ(TakeRequests(), std::vector<unsigned int>({147202, 147202})) << "made, then opened";
    }
    void State(int type, int seconds, int daily, int top) { Send(147101, VipState(type, seconds, daily, top)); }
    // Template ids of the strip, in order.
    std::vector<int> Strip()
    {
        // A cell whose item is missing still takes its place, as 0, so that positions in the list
        // go on matching the cells and the masks.
        std::vector<int> ids;
        for (const auto& e : Window()->GetRewardIcons()) {
            Dax::CItem* item = Window()->GetRewardItem(e.first);
            ids.push_back(item ? static_cast<int>(item->GetTempleteId()) : 0);
        }
        return ids;
    }
    std::vector<bool> Masks()
    {
        std::vector<bool> out;
        for (engine::ColorLayer* m : Window()->GetMasks())
            out.push_back(m->isVisible());
        return out;
    }
    Dax::CButton* Claim() { return Child<Dax::CButton>(Window()->GetWindow(), "currency_btn211"); }
    Dax::CButton* LevelUp() { return Child<Dax::CButton>(Window()->GetWindow(), "currency_btn212"); }
    std::string Mark()
    {
        // The default differs from the empty string, so a mark that was never stored can't pass
        // for one the window emptied.
        return engine::Settings::getInstance()->getStringForKey(CReceiveVipRewards::kClaimMark, "<none>");
    }
};

TEST_F(VipRewardsTest, TheHighestGradeSeesFourTopRewardsBrightAndTheDailyOnesMasked)
{
    HeroVip(3);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Daily flag 0 and top flag 1: the two groups of the strip must come out in opposite states.
    State(3, 600, 0, 1);
    ASSERT_NE(Window()->GetWindow(), nullptr);
    EXPECT_EQ(Window()->GetWindow()->GetName(), "vipmain_reward");
    EXPECT_EQ(Text(Window()->GetWindow(), "static_txt1"), "至尊：") << "the row's name";
    EXPECT_EQ(Text(Window()->GetWindow(), "static_txt4"), T(103120104));
    // Every top reward but the last, then −1, −5, the gift and −7.
    EXPECT_EQ(Strip(), std::vector<int>({501, 502, 503, 504, -1, -5, kGift, -7}));
    // One mask per cell in strip order: the four top rewards are clear because their flag is 1,
    // the four daily cells are dark because theirs is 0.
    EXPECT_EQ(Masks(), std::vector<bool>({false, false, false, false, true, true, true, true}));
    // These are the cells read through a pointer below; the fatal check stops the test before a
    // null one is used.
    for (int cell : {0, 4, 6, 7}) ASSERT_NE(Window()->GetRewardItem(cell), nullptr) << cell;
    EXPECT_EQ(Window()->GetRewardItem(0)->GetLostTime(), 3600);
    EXPECT_EQ(Window()->GetRewardItem(4)->GetItemCurrentNum(), 100);
    EXPECT_EQ(Window()->GetRewardItem(7)->GetItemCurrentNum(), 20);
    EXPECT_EQ(Window()->GetRewardItem(6)->GetIsBind(), 1);
    // Cells are 74 pixels wide and the icon sits in the middle: cell 0 at 37, cell 7 at 555.
    for (const auto& e : Window()->GetRewardIcons())
        EXPECT_FLOAT_EQ(PhysicalToPixel(e.second->getPositionX()), (e.first + 0.5f) * 74.f) << e.first;
    ASSERT_NE(Claim(), nullptr);
    ASSERT_TRUE(Claim()->GetIsEnable());
    EXPECT_EQ(Mark(), "") << "something to claim: the empty mark";
    EXPECT_FALSE(CReceiveVipRewards::CheckIsGet());

    // The tap darkens the masks without waiting for the server but leaves the stored flags alone,
    // so a second tap sends the same request again.
    ASSERT_TRUE(Tap(Claim()));
    EXPECT_EQ(TakeRequests(), std::vector<unsigned int>{147203}) << "the top reward only";
    EXPECT_EQ(Masks(), std::vector<bool>(8, true)) << "every reward darkens at once";
    ASSERT_TRUE(Tap(Claim()));
    EXPECT_EQ(TakeRequests(), std::vector<unsigned int>{147203}) << "the flags wait for the next state";
}

TEST_F(VipRewardsTest, WhatTheStripHoldsFollowsTheHeroAndTheServer)
{
    // The hero's grade and the state's type are set apart on purpose. The strip is chosen by the
    // first, and the claim goes out only when the two agree, with 103 accepted for a state of type
    // 3. In the last row hero 1 meets type 2: the gift is still listed, but nothing is requested.
    struct Case {
        const char* what;
        int hero;
        int type, daily, top;
        std::vector<int> strip;
        std::vector<unsigned int> claim;  // requests of one claim
    } cases[] = {
        {"grade 3 with both open", 3, 3, 1, 1, {501, 502, 503, 504, -1, -5, kGift, -7}, {147203, 147201}},
        {"type 103: no top rewards listed, the claim still goes", 103, 3, 1, 1, {-1, -5, kGift, -7}, {147203, 147201}},
        {"grade 1: the gift alone", 1, 1, 1, 0, {kGift}, {147201}},
        {"grade 2: a gift of template 0 is an item like any other", 2, 2, 1, 0, {0}, {147201}},
        {"a server type of another grade claims nothing", 1, 2, 1, 0, {kGift}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new hub and a new hero, so neither the window's last state nor an
        // earlier grade carries over.
        NewHub();
        delete m_hero;
        m_hero = new Dax::CRole();
        HeroVip(c.hero);
        Open();
        State(c.type, 100, c.daily, c.top);
        EXPECT_EQ(Strip(), c.strip);
        ASSERT_TRUE(Tap(Claim()));
        EXPECT_EQ(TakeRequests(), c.claim);
    }
}

TEST_F(VipRewardsTest, AFullBagShowsOnlyTheNoticeWhileTheTopRewardIsOpen)
{
    HeroVip(3);
    Bag(4, 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    State(3, 100, 1, 1);
    // Empties the queue of what opening posted, leaving the claim's notice as the only message in
    // the check below.
    Posted();
    ASSERT_TRUE(Tap(Claim()));
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Posted(), std::vector<unsigned int>{109101}) << "the bag notice";
    EXPECT_EQ(Masks(), std::vector<bool>(8, false));
    // The state is the same as before, so the bag alone decides: 4 is refused and 5 goes through.
    // The refused tap must leave the masks clear, since nothing was claimed.
    Bag(5, 0);
    ASSERT_TRUE(Tap(Claim()));
    EXPECT_EQ(TakeRequests(), std::vector<unsigned int>({147203, 147201}));
}

TEST_F(VipRewardsTest, NothingLeftMarksTodayAndDisablesTheClaim)
{
    HeroVip(1);
    int64_t now = 1700000000000LL;
    // The clock reads the local through a reference, so adding to now later moves the time without
    // setting the hook again.
    os::SetWallClockForTest([&now] { return now; });
    ASSERT_NO_FATAL_FAILURE(Open());
    State(1, 100, 0, 0);
    ASSERT_NE(Claim(), nullptr);
    EXPECT_FALSE(Claim()->GetIsEnable());
    EXPECT_EQ(Masks(), std::vector<bool>{true});
    // With both flags 0 the window stores a mark for the current day, and CheckIsGet holds only
    // while that day lasts.
    EXPECT_TRUE(CReceiveVipRewards::CheckIsGet());
    const std::string today = Mark();
    EXPECT_EQ(today.size(), 10u);
    // 86,400,000 ms is one full day, so the stored mark no longer matches.
    now += 86400000LL;
    EXPECT_FALSE(CReceiveVipRewards::CheckIsGet()) << "the next day";
    State(1, 100, 1, 0);
    EXPECT_EQ(Mark(), "") << "a claimable reward empties yesterday's mark";
    ASSERT_NE(Claim(), nullptr);
    EXPECT_TRUE(Claim()->GetIsEnable());
    os::SetWallClockForTest(nullptr);
}

TEST_F(VipRewardsTest, TheCountdownStepsOnceASecondAndGetTimeNamesItsUnits)
{
    // Units above the largest one needed are left out, but those below it stay even at zero. 90060
    // is 86400 + 3600 + 60, giving 1, 1, 1 and 0; 3725 is 3600 + 2 × 60 + 5.
    struct Case {
        int seconds;
        std::string text;
    } cases[] = {
        {59, "59" + T(103120106)},
        {3600, "1" + T(103120108) + "0" + T(103120107) + "0" + T(103120106)},
        {90060, "1" + T(103120109) + "1" + T(103120108) + "1" + T(103120107) + "0" + T(103120106)},
        {3725, "1" + T(103120108) + "2" + T(103120107) + "5" + T(103120106)},
        {0, "0" + T(103120106)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dax::GetTime(c.seconds), c.text) << c.seconds;

    HeroVip(1);
    ASSERT_NO_FATAL_FAILURE(Open());
    State(1, 59, 1, 0);
    Dax::CStaticText* label = Child<Dax::CStaticText>(Window()->GetWindow(), "static_txt5");
    const std::string laid = label->GetText();
    // 0.6 s is short of a step; the second call brings the sum to 1.2 s and takes 59 to 58. The
    // 2.5 s frame then takes it to 57, not 56 or 55.
    Window()->Update(0.6f);
    EXPECT_EQ(label->GetText(), laid) << "the layout's text until the first step";
    Window()->Update(0.6f);
    EXPECT_EQ(label->GetText(), "58" + T(103120106));
    EXPECT_EQ(Window()->GetCountdown(), 58u);
    Window()->Update(2.5f);
    EXPECT_EQ(Window()->GetCountdown(), 57u) << "one step however long the frame";
    // Closing drops the window and clears the countdown, while the hub's object stays and can
    // still be asked.
    Send(488);
    EXPECT_EQ(Window()->GetWindow(), nullptr);
    EXPECT_EQ(Window()->GetCountdown(), 0u);
}

TEST_F(VipRewardsTest, GradesShowTheirCardsAndTheLevelUpBuysTheSelectedOne)
{
    HeroVip(1);
    ASSERT_NO_FATAL_FAILURE(Open());
    State(1, 100, 1, 0);
    const std::map<int, Dax::CWidget*>& grades = Window()->GetGradeButtons();
    ASSERT_EQ(grades.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        Dax::CWidgetForm* b = dynamic_cast<Dax::CWidgetForm*>(grades.at(j));
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(PhysicalToPixel(b->getPositionX()), 150.f * j);
        // Each card uses two neighbouring text ids: card 2 takes 10312114 and 10312115.
        EXPECT_EQ(Text(b, "static_txt1"), T(10312110 + 2 * j));
        EXPECT_EQ(Text(b, "static_txt2"), T(10312111 + 2 * j));
    }
    EXPECT_EQ(Child<Dax::CStaticText>(dynamic_cast<Dax::CWidgetForm*>(grades.at(0)), "static_txt1")->GetColor(),
              engine::Color3B(160, 32, 240));
    ASSERT_NE(LevelUp(), nullptr);
    EXPECT_EQ(LevelUp()->GetText(), T(103110003)) << "grade 1 is not above the hero's";
    ASSERT_NE(Window()->GetSelectionFrame(), nullptr);

    ASSERT_TRUE(Tap(grades.at(2)));
    EXPECT_EQ(Window()->GetSelected(), 2);
    EXPECT_FLOAT_EQ(Window()->GetSelectionFrame()->getPositionX(), grades.at(2)->getPositionX());

    // 1020 costs 300 and the hero holds 100, so 200 is missing, the number that message 320
    // carries.
    Mall({{1020, 300}, {1021, 200}});
    Bag(40, 100);
    Posted();
    // The last row keeps the switch on, yet 169 is posted instead of 320: the platform is decisive
    // over the switch.
    struct Case {
        const char* what;
        bool moneySwitch;
        int platform;
        std::vector<hubtest::SPosted> posted;
    } cases[] = {
        {"short of gold, the switch off", false, 1, {{171, Ints({1020, 1})}}},
        {"short of gold, the switch on", true, 1, {{320, Ints({200})}}},
        {"platform 103 toggles the mall", true, 103, {{169, Ints({1, 0})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(c.moneySwitch);
        m_login->m_nPlatformId = c.platform;
        ASSERT_TRUE(Tap(LevelUp()));
        EXPECT_EQ(PostedWith(), c.posted);
    }
}

TEST_F(VipRewardsTest, ACutStateIsDroppedAndAClosedWindowKeepsTheState)
{
    HeroVip(3);
    // The object is made but not opened, so the state arrives while there is no window to show it.
    m_hub->_CreateReceiveVipRewardUI();
    TakeRequests();
    Send(147101, VipState(3, 500, 1, 1));
    EXPECT_EQ(Window()->GetVipInfo().leftSeconds, 500) << "kept while closed";
    EXPECT_EQ(Window()->GetWindow(), nullptr);
    // Type 1 and 9 seconds differ from the kept 3 and 500, so a message read in part would show.
    // The loop tries every shorter length, the empty one included.
    const std::string whole = VipState(1, 9, 0, 0);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Send(147101, whole.substr(0, cut));
        EXPECT_EQ(Window()->GetVipInfo().vipType, 3) << cut;
        EXPECT_EQ(Window()->GetVipInfo().leftSeconds, 500) << cut;
    }
    Send(487);
    ASSERT_NE(Window()->GetWindow(), nullptr);
    EXPECT_EQ(Strip().size(), 8u) << "the last state shows at once";
    EXPECT_EQ(Window()->GetCountdown(), 500u) << "opening keeps the countdown of the state kept while closed";
    Window()->Update(1.1f);
    EXPECT_EQ(Window()->GetCountdown(), 499u);
    EXPECT_EQ(Text(Window()->GetWindow(), "static_txt5"), Dax::GetTime(499)) << "it runs before the answer comes";
}

} // namespace
} // namespace viptest

// The become-VIP window on a bare hub: every top reward whatever the hero's grade, an empty
// list, the buy path by gold (the world's switch plays no part), the recharge by platform,
// the grade buttons, and the close.

#include "VipWindowKit.h"

#include "Config/CItem.h"
#include "Logic/Vip/ToBeVipUI.h"
#include "Utility/Utility.h"

namespace viptest {
namespace {

using Dax::CToBeVipUI;

// Drives the window by sending message ids to a hub and reading back what the window posted.
// Posted messages are only recorded: a test that wants one to take effect has to send it itself.
class ToBeVipTest : public VipWindowTest {
protected:
    // Gives the panel object, or null before the open and after the close. Its GetWindow is the
    // form on screen and can be null while the panel exists.
    CToBeVipUI* Window() { return static_cast<CToBeVipUI*>(const_cast<void*>(Panel("CToBeVipUI"))); }
    // Checks the panel and its form separately, because a failed build leaves the first without
    // the second. The asserts return only from this method, so the tests wrap the call.
    void Open()
    {
        Send(485);
        ASSERT_NE(Window(), nullptr);
        ASSERT_NE(Window()->GetWindow(), nullptr);
    }
    // The template of each reward of the strip; -1 for an icon without its item.
    std::vector<int> Strip()
    {
        std::vector<int> ids;
        for (const auto& e : Window()->GetRewardIcons()) {
            Dax::CItem* item = Window()->GetRewardItem(e.first);
            // The icon's key also finds its item. An icon without one gives -1 instead of being
            // passed over, so a strip with a bare icon does not look like a shorter strip.
            ids.push_back(item ? static_cast<int>(item->GetTempleteId()) : -1);
        }
        return ids;
    }
    Dax::CButton* Button(const char* name) { return Child<Dax::CButton>(Window()->GetWindow(), name); }
};

TEST_F(ToBeVipTest, EveryTopRewardShowsWhateverTheHerosGrade)
{
    for (int type : {0, 1, 3}) {
        SCOPED_TRACE(type);
        // Each pass gets a new hub and a new hero, so neither a window nor a grade from the
        // previous pass can affect the next.
        NewHub();
        delete m_hero;
        m_hero = new Dax::CRole();
        HeroVip(type);
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(Strip(), std::vector<int>({501, 502, 503, 504, 505}));
        ASSERT_NE(Window()->GetRewardItem(0), nullptr);
        ASSERT_NE(Window()->GetRewardItem(4), nullptr);
        EXPECT_EQ(Window()->GetRewardItem(0)->GetLostTime(), 3600);
        EXPECT_EQ(Window()->GetRewardItem(4)->GetItemCurrentNum(), 5);
        EXPECT_EQ(Text(Window()->GetWindow(), "static_txt1"), T(103110001));
        EXPECT_EQ(Text(Window()->GetWindow(), "static_txt4"), T(103110002));
        ASSERT_NE(Button("currency_btn212"), nullptr);
        EXPECT_EQ(Button("currency_btn212")->GetText(), T(103110003));
        EXPECT_EQ(Window()->GetGradeButtons().size(), 3u);
    }
    EXPECT_TRUE(m_sent.empty()) << "the window talks to no server";
}

TEST_F(ToBeVipTest, AnEmptyTopListGivesAnEmptyStripAndAWorkingWindow)
{
    ASSERT_TRUE(fixtures::WriteTopVipRewardList(m_root, {}));
    // The list is read again after the file has been rewritten, and both happen before Open, which
    // builds the strip from it.
    Dax::CTopVipRewardDataMgr::GetInstance()->Init();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Window()->GetRewardIcons().empty());
    Mall({});
    // Empties the record, so the comparison after the tap sees only what the tap posted.
    Posted();
    ASSERT_TRUE(Tap(Button("currency_btn212")));
    // With price 0 even a hero without gold can pay, so the purchase of card 1022 goes out and no
    // shortage is posted.
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({1022, 1})}})) << "a card missing costs 0";
}

TEST_F(ToBeVipTest, BuyingTheSelectedCardGoesByGoldAndRechargeByPlatform)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Mall({{1022, 300}, {1020, 900}});
    // The world's not-enough-gold switch plays no part here.
    Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(false);
    Posted();
    struct Case {
        const char* what;
        int platform;
        int gold;
        const char* button;
        std::vector<hubtest::SPosted> posted;
    } cases[] = {
        {"gold equal to the price", 1, 300, "currency_btn212", {{171, Ints({1022, 1})}}},
        {"one short", 1, 299, "currency_btn212", {{320, Ints({1})}}},
        {"platform 103 buys through the mall", 103, 0, "currency_btn212", {{169, Ints({1, 0})}}},
        {"platform 103 recharges", 103, 0, "currency_btn211", {{173, ""}}},
        {"platform 124 pays directly", 124, 0, "currency_btn211", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_login->m_nPlatformId = c.platform;
        Bag(40, c.gold);
        ASSERT_TRUE(Tap(Button(c.button)));
        EXPECT_EQ(PostedWith(), c.posted);
    }
    // The third grade's card.
    m_login->m_nPlatformId = 1;
    Bag(40, 0);
    ASSERT_TRUE(Tap(Window()->GetGradeButtons().at(2)));
    // The index counts from zero, so 2 is the third grade. Its card, 1020, costs 900, and with no
    // gold the whole 900 is reported missing.
    EXPECT_EQ(Window()->GetSelected(), 2);
    ASSERT_TRUE(Tap(Button("currency_btn212")));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{320, Ints({900})}}));
}

TEST_F(ToBeVipTest, TheCloseButtonPosts486AndTheHubDeletesTheWindow)
{
    const size_t before = Windows();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Windows(), before + 1);
    ASSERT_TRUE(Tap(Button("currency_btn_close_d1")));
    const std::vector<unsigned int> posted = Posted();
    ASSERT_EQ(posted, std::vector<unsigned int>{486});
    // The tap only posts 486, and the window is deleted when the hub receives it. The button's
    // window therefore still exists while its own tap is being handled.
    Send(486);
    EXPECT_FALSE(Has("CToBeVipUI"));
    EXPECT_EQ(Windows(), before) << "its window left the registry";
}

TEST_F(ToBeVipTest, AMissingWidgetLeavesTheWindowClosedWithItsReport)
{
    // The layouts are saved without form_btn before the open message, so the window's first build
    // already lacks it.
    ASSERT_TRUE(uiw::SaveVipAssets(m_root, uiw::LayoutCuts{{"form_btn"}, {}}));
    const size_t before = Windows();
    Send(485);
    ASSERT_NE(Window(), nullptr);
    // The panel stays registered without a form, and the window count is unchanged, so the failed
    // build left no half-made window behind.
    EXPECT_EQ(Window()->GetWindow(), nullptr);
    EXPECT_EQ(Windows(), before);
    EXPECT_NE(ReportText().find("成为VIP界面有误，请查看日志文件"), std::string::npos);
}

} // namespace
} // namespace viptest

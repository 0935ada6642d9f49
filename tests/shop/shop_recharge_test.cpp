// The product panel and the main-screen recharge button, opened through the hub in the
// running client against the loopback game server.
#include <string>
#include <vector>

#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Shop/BuyGold.h"
#include "Logic/Shop/PayUI.h"
#include "Logic/Shop/Recharge.h"
#include "ShopDialogKit.h"
#include "../support/LogLines.h"

namespace shoptest {
namespace {

using Dax::CGameUILogic;
using Dax::CPayUI;
using Dax::CRecharge;

// These two ids create and remove the main-screen button. After a close, both the panel and its
// window are gone until the next open.
const unsigned int kRechargeButtonOpen = 425;
const unsigned int kRechargeButtonClose = 426;

// Opens the product panel by message and reads it through its window. The panel object and the
// window are looked up separately, because one can exist without the other.
class ProductPanel : public ShopDialogTest {
protected:
    // Loads the words the panel shows. In this kit a word reads as t followed by its id, so
    // 106620062 is expected on screen as t106620062.
    void Enter() { ShopDialogTest::Enter({CPayUI::kPriceUnit, CPayUI::kGoldWord, 106620062, 101010056}); }
    // Looked up afresh on each call, so it gives null once the hub has dropped the panel. A
    // pointer kept across a close would not show that.
    CPayUI* Pay() { return Panel<CPayUI>("m_pPayUI"); }
};

TEST_F(ProductPanel, WithoutAPlatformSixTestProductsOfSixShowBesideTheAmountDialog)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Platform(0);
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
    Frames(1);
    ASSERT_NE(Pay(), nullptr);
    EXPECT_NE(Panel<Dax::CBuyGold>("m_pBuyGold"), nullptr);
    ASSERT_NE(Window("pay"), nullptr);
    // Listed in the order of the buttons 211 to 216. The numbers in these names follow no even
    // step, so they cannot be built from the loop index as the button names are.
    const char* const labels[] = {"static_txt_601",  "static_txt_300",  "static_txt_600",
                                  "static_txt_1880", "static_txt_2880", "static_txt_6480"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string button = "currency_btn21" + std::to_string(i + 1);
        // Each of the six shows price 6 with its unit, and 60 with the gold word, which is ten for
        // one. The amounts do not follow the label names: static_txt_6480 also reads 60 here.
        EXPECT_EQ(TextOf("pay", button.c_str()), "6t106620061");
        EXPECT_EQ(TextOf("pay", labels[i]), "60t106620060");
    }
    EXPECT_EQ(TextOf("pay", "static_txt_tzxx"), "t106620062");
    EXPECT_EQ(TextOf("pay", "static_txt_cz"), "t101010056");
    EXPECT_FALSE(DrawnIn(Window("pay")).empty());
    // Close takes both away.
    TakeHandled();
    Tap(Child("pay", "currency_btn_close_u1"));
    // One close message has to remove both panels, since opening without a platform brought up
    // both.
    ASSERT_TRUE(UntilHandled(MsgId::kRechargeClose));
    Frames(1);
    EXPECT_EQ(Pay(), nullptr);
    EXPECT_EQ(Panel<Dax::CBuyGold>("m_pBuyGold"), nullptr);
    EXPECT_EQ(Window("pay"), nullptr);
}

TEST_F(ProductPanel, AFixedProductPlatformWithoutProductsKeepsTheLayoutsLabelsAndOpensOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Platform(CGameUILogic::RechargeChannel(CGameUILogic::kRechargeG2));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
    Frames(1);
    CPayUI* first = Pay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Panel<Dax::CBuyGold>("m_pBuyGold"), nullptr);
    // With no products to show, the label keeps the text it got from the test's layout. It is
    // neither blanked nor filled with a test product.
    EXPECT_EQ(TextOf("pay", "static_txt_601"), "layout static_txt_601");
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
    Frames(1);
    EXPECT_EQ(Pay(), first);
    // An unchanged panel pointer does not rule out a second window, so the forms named pay are
    // counted. Children that are not widget forms give null from the cast and add nothing.
    size_t windows = 0;
    for (engine::Node* child : Windows()->getChildren()) {
        Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
        windows += form && form->GetName() == "pay" ? 1 : 0;
    }
    EXPECT_EQ(windows, 1u);
}

TEST_F(ProductPanel, ALayoutMissingAButtonLeavesNoWindow)
{
    uiw::LayoutCuts cuts;
    cuts.without = {"currency_btn214"};
    // Registered before Enter and the recharge message, so the cut is in place before the panel is
    // first built.
    m_cuts.push_back({uiw::kPayLayout, cuts});
    ASSERT_NO_FATAL_FAILURE(Enter());
    Platform(CGameUILogic::RechargeChannel(CGameUILogic::kRechargeG2));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
    Frames(1);
    // The panel object stays in the hub although its window could not be built. Code that finds
    // the panel must not take that as proof of a visible window.
    ASSERT_NE(Pay(), nullptr) << "the panel waits for 174";
    EXPECT_EQ(Window("pay"), nullptr);
    EXPECT_FALSE(Pay()->Init()) << "and a later build fails the same way";
}

// Each kind of missing widget writes its own report line.
struct MissingCase {
    // Becomes the end of the generated test name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* what;
    const char* widget;
    // The report text is compared as written, including the spaces and the tail, so a change to
    // the client's wording has to be made here too.
    const char* line;
};

class ProductPanelMissing : public ProductPanel, public ::testing::WithParamInterface<MissingCase> {
protected:
    // Counts the matching lines in the report kept under this test's own storage folder, so
    // reports of other tests do not add to it.
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }
};

// Runs once per widget. A build that fails must leave no window and exactly one report line, so a
// client that tried again and reported each time would fail here.
TEST_P(ProductPanelMissing, ReportsTheWidgetItLacks)
{
    uiw::LayoutCuts cuts;
    cuts.without = {GetParam().widget};
    m_cuts.push_back({uiw::kPayLayout, cuts});
    ASSERT_NO_FATAL_FAILURE(Enter());
    Platform(CGameUILogic::RechargeChannel(CGameUILogic::kRechargeG2));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
    Frames(1);
    EXPECT_EQ(Window("pay"), nullptr);
    const std::string line = GetParam().line;
    EXPECT_EQ(ReportLines(line), 1) << line;
    // The close button's line has no tail.
    if (line.find("--RT") == std::string::npos) {
        // Looks for the tailed form as well, so a close button report that gained the tail is
        // caught.
        EXPECT_EQ(ReportLines(line + " --RT"), 0);
    }
}

// A failure is listed as Widgets/ProductPanelMissing.ReportsTheWidgetItLacks/close_button, for
// example. The label case differs from the other two: its line names no resource, so the report
// alone does not tell which label was absent.
INSTANTIATE_TEST_SUITE_P(
    Widgets, ProductPanelMissing,
    ::testing::Values(MissingCase{"close_button", "currency_btn_close_u1",
                                  "PayUI Init():子控件创建失败, 缺少资源: currency_btn_close_u1"},
                      MissingCase{"product_button", "currency_btn214",
                                  "PayUI Init():子控件创建失败, 缺少资源: currency_btn214 --RT"},
                      MissingCase{"product_label", "static_txt_1880", "PayUI Init():子控件创建失败. --RT"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.what); });

// ---- the main-screen button ----

class RechargeButton : public ShopDialogTest {
protected:
    // The platform is set before the open message, so the button's own channel is in force when
    // the message is handled. A failed ASSERT returns only from this method, which is why the
    // tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    void Enter()
    {
        ShopDialogTest::Enter({});
        Platform(CGameUILogic::kRechargeBtnChannel);
        ASSERT_NO_FATAL_FAILURE(Send(kRechargeButtonOpen));
        Frames(1);
    }
    CRecharge* Button() { return Panel<CRecharge>("m_pRecharge"); }
};

TEST_F(RechargeButton, EachTapOpensTheRechargeAndTheButtonSlidesWithTheHud)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Button(), nullptr);
    Dax::CWidgetForm* form = Window("main_charge");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Button()->GetRing(), nullptr) << "no ring pictures: the button stands without";
    // The second tap comes without closing what the first one opened, so the button must keep
    // sending while the recharge is up.
    for (int tap = 0; tap < 2; ++tap) {
        TakeHandled();
        Tap(Child("main_charge", "currency_btn_down_u1"));
        ASSERT_TRUE(UntilHandled(MsgId::kBagWinRecharge));
        // A vector holding one empty string checks two things: exactly one message was handled,
        // and it carried no payload.
        EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge), std::vector<std::string>{std::string()}) << "no payload";
    }
    // The button's channel sells fixed products: its tap opens the product panel.
    Frames(1);
    EXPECT_NE(Panel<CPayUI>("m_pPayUI"), nullptr);
    EXPECT_EQ(Panel<Dax::CBuyGold>("m_pBuyGold"), nullptr);
    const engine::Vec2 home = form->getPosition();
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kHudCollapse));
    // Ten passes of 0.05 s give the slide half a second to finish. The form then stands 200 higher
    // in y and unchanged in x.
    for (int i = 0; i < 10; ++i)
        Pass(0.05f);
    EXPECT_FLOAT_EQ(form->getPositionY(), home.y + 200.f);
    EXPECT_FLOAT_EQ(form->getPositionX(), home.x);
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kHudShowAgain));
    for (int i = 0; i < 10; ++i)
        Pass(0.05f);
    // Compared exactly with the starting point, so a slide that came back with a small offset
    // would fail instead of drifting a little further each time.
    EXPECT_EQ(form->getPosition(), home);
    // A zone that hides the HUD takes the button; the HUD's return brings one back.
    ASSERT_NO_FATAL_FAILURE(Send(kRechargeButtonClose));
    Frames(1);
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Window("main_charge"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Send(kRechargeButtonOpen));
    Frames(1);
    EXPECT_NE(Button(), nullptr);
}

// Enter sets the button's own channel, so the cut widget is the reason that nothing appears.
// Unlike the product panel, which stays in the hub without a window, this one leaves neither panel
// nor window.
TEST_F(RechargeButton, OtherChannelsAndAMissingButtonGetNone)
{
    uiw::LayoutCuts cuts;
    cuts.without = {"currency_btn_down_u1"};
    m_cuts.push_back({uiw::kRechargeButtonLayout, cuts});
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Window("main_charge"), nullptr);
}

}  // namespace
}  // namespace shoptest

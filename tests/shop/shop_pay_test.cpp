// What the shop's recharge hands the platform's payment, read from the stand-in Java
// classes' call log in a child run that starts the JVM.
#include <string>
#include <vector>

#include "JvmChild.h"
#include "JvmHost.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Shop/BuyGold.h"
#include "Logic/Shop/FirstRechargeUI.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/Shop/PayUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "ShopDialogKit.h"
#include "VerUpdate/CMoneyManager.h"
#include "fixtures/MultiChargeMessages.h"

namespace shoptest {
namespace {

// RunChild gets this mark and InChild looks for it. One binary therefore serves as parent and
// child: without the mark only the launching case does any work, with it only the ShopPay cases
// do.
const char* const kChildMark = "VALTO_SHOP_PAY_JVM_CHILD";
// SetUp registers this as the single direct-pay channel. A platform outside that list, such as 1,
// opens the recharge panel from the same buttons.
const int kDirectChannel = 101;

// Starts the child and passes on its result. The skip keeps a child from starting another child.
// The filter ShopPay.* needs the dot right after ShopPay, so it picks the fixture's cases and not
// this one, whose suite is ShopPayJvm. A failing case in the child shows up here only as a
// non-zero exit code.
TEST(ShopPayJvm, CasesPassInAChildWithTheJvm)
{
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "ShopPay.*"), 0) << "see the child's output above";
}

// Puts the client in a state where each field of an expected payment call is known: account li,
// zone 7 and hero 900. The channel list and the money manager's links are static, so TearDown
// resets both for the next case.
class ShopPay : public ShopDialogTest {
protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        // A skip in SetUp leaves out the test body, but googletest still calls TearDown. The base
        // SetUp therefore has to run before this check, because the base TearDown runs in either
        // case.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        // The payments are read from the Java side's call log, so without a JVM the expectations
        // would have nothing to read. Stopping here gives one clear failure with the class path.
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        SMoneyManagerLinks links;
        // The 900 that ends each expected call comes from this link.
        links.pHeroId = [] { return 900ULL; };
        CMoneyManager::SetLinks(links);
        Dax::CBackPackageUILogic::SetDirectPayChannels({kDirectChannel});
    }
    // Undoes SetUp in reverse order, and also runs after a skip, when the list and links were
    // never set. Setting both to empty is valid in that case too.
    void TearDown() override
    {
        Dax::CBackPackageUILogic::SetDirectPayChannels({});
        CMoneyManager::SetLinks(SMoneyManagerLinks());
        ShopDialogTest::TearDown();
    }
    // Hides the base Enter and calls it first, then fills in the login fields that the payment
    // calls carry. Draining last means the next DrainCalls returns only what the test itself
    // caused.
    void Enter(std::initializer_list<int> words = {})
    {
        ShopDialogTest::Enter(words);
        Dax::CLoginData* login = Dax::CLoginData::GetInstance();
        login->m_strAccountName = "li";
        login->m_nZoneId = 7;
        bridgetest::DrainCalls();  // what the world's start asked of the device
    }
};

TEST_F(ShopPay, TheTipsRechargePaysTenOnADirectChannelAndOpensTheRechargeElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        int platform;
        const char* calls;
        size_t recharges;
    } cases[] = {{kDirectChannel, "doSdkPay(li,,valtogoldorder,1000,0,7,900)", 0}, {1, "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Platform(c.platform);
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kGoldShortTip, IntsPayload({300})));
        Frames(1);
        // Forgets the messages handled while the tip opened, so the recharge count below covers
        // the tap alone.
        TakeHandled();
        Tap(Child("vipshop_pay", "currency_btn501"));
        ASSERT_TRUE(UntilHandled(MsgId::kGoldShortTipClose));
        Frames(1);
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge).size(), c.recharges);
        // Sent after both rows, so a recharge panel opened by the tap does not outlive its row.
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kRechargeClose));
    }
}

TEST_F(ShopPay, BuyPaysTheAmountOverTenRaisingItToTheLeastFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Platform(1);
    const struct {
        std::string typed;
        // The typed number is divided by ten and sent a hundredfold: 4560 becomes 456 and goes out
        // as 45600. 57 is under the least amount and is raised first, so it pays the same 1000 as
        // a typed 100 would.
        const char* calls;
    } cases[] = {{"57", "doSdkPay(li,,valtogoldorder,1000,0,7,900)"},
                 {"4560", "doSdkPay(li,,valtogoldorder,45600,0,7,900)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Opened anew for each row, because a purchase closes the panel.
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
        Frames(1);
        Dax::CEditbox* box = Child<Dax::CEditbox>("vipshop_gold", "edit_box");
        ASSERT_NE(box, nullptr);
        // Typed, with the keyboard still up: no correction yet.
        ASSERT_TRUE(box->attachWithIME());
        box->insertText(c.typed.data(), static_cast<int>(c.typed.size()));
        TakeHandled();
        // Calling the handler directly leaves the box attached to the keyboard, so it still holds
        // 57 as typed. The raise to the least amount has to happen inside the purchase itself.
        Panel<Dax::CBuyGold>("m_pBuyGold")->OnBtnBuyClicked();
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        // The purchase asks for the close by message, so the panel goes only once the hub has
        // handled it. Checking for null straight after the click would be too early.
        ASSERT_TRUE(UntilHandled(MsgId::kRechargeClose));
        Frames(1);
        EXPECT_EQ(Panel<Dax::CBuyGold>("m_pBuyGold"), nullptr);
        // The box belonged to the window that has just closed, so the pointer must not be used
        // again.
        box = nullptr;
    }
}

TEST_F(ShopPay, AProductButtonPaysItsProductAndANameOutsideTheSixPaysNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // This channel sells fixed products, so the recharge message brings up the product panel.
    Platform(Dax::CGameUILogic::RechargeChannel(Dax::CGameUILogic::kRechargeG2));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge));
    Frames(1);
    Dax::CPayUI* pay = Panel<Dax::CPayUI>("m_pPayUI");
    ASSERT_NE(pay, nullptr);
    bridgetest::DrainCalls();  // the product list asked for the platform's name
    // The last digit of the name selects the product, counted from zero: 213 sends product 2 and
    // 211 sends product 0.
    Tap(Child("pay", "currency_btn213"));
    EXPECT_EQ(bridgetest::DrainCalls(), "doSdkTypePay(li,2,1,0,7,900)");
    Tap(Child("pay", "currency_btn211"));
    EXPECT_EQ(bridgetest::DrainCalls(), "doSdkTypePay(li,0,1,0,7,900)");
    // A button named past the six, or before them, is no product.
    Dax::CButton* button = Child<Dax::CButton>("pay", "currency_btn216");
    ASSERT_NE(button, nullptr);
    // With 211 as product 0, 210 would be -1 and 219 would be 8. The third name stops before the
    // digit that selects a product.
    for (const char* name : {"currency_btn210", "currency_btn219", "currency_btn21"}) {
        SCOPED_TRACE(name);
        // The handler takes the product from the sender's name, so renaming one real button is
        // enough to try names the layout does not have.
        button->SetName(name);
        pay->_Pay0BtnClicked(button);
        EXPECT_EQ(bridgetest::DrainCalls(), "");
    }
    // Products run from 0 to 5, and these are the nearest values on either side. Calling past the
    // name parsing shows that the range is checked here as well.
    pay->PayBtnClicked(nullptr, 6);
    pay->PayBtnClicked(nullptr, -1);
    EXPECT_EQ(bridgetest::DrainCalls(), "");
    EXPECT_NE(Panel<Dax::CPayUI>("m_pPayUI"), nullptr) << "the panel stays open";
}

// The gift panels' go-recharge buttons: 10 paid at once on a direct channel, the recharge
// panel elsewhere; the panel stays.
TEST_F(ShopPay, TheGiftPanelsGoButtonsPayTenOnADirectChannelAndOpenTheRechargeElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Dax::CFirstRechargeUI::kClaimText}));
    const struct {
        int platform;
        const char* calls;
        size_t recharges;
    } cases[] = {{kDirectChannel, "doSdkPay(li,,valtogoldorder,1000,0,7,900)", 0}, {1, "", 1}};
    fixtures::MultiChargeListMsg list;
    fixtures::MultiChargeLevel level;
    level.threshold = 100;
    list.levels = {level};
    const fixtures::Bytes listBytes = list.Encode();
    const struct {
        const char* panel;
        unsigned int open;
        const char* window;
        const char* button;
    } panels[] = {{"first recharge", MsgId::kFirstRechargeOpen, "firstrecharge_form", "activity_btn_go_u1"},
                  {"cumulative recharge", MsgId::kMultiRechargeOpen, "rechargegift", "currency_btn_go_d1"}};
    for (const auto& p : panels) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.panel) + " on " + std::to_string(c.platform));
            Platform(c.platform);
            ASSERT_NO_FATAL_FAILURE(Send(p.open));
            if (p.open == MsgId::kMultiRechargeOpen) {
                Dax::CMultiCharge* charge = Panel<Dax::CMultiCharge>("m_pMultiCharge");
                ASSERT_NE(charge, nullptr);
                // The list goes straight to the panel instead of through the server. It has to
                // arrive before the frame below and the search for the go button, which is looked
                // up after the list is in.
                charge->MessageProc(MsgId::kMultiChargeList, listBytes.data(), static_cast<unsigned int>(listBytes.size()));
            }
            Frames(1);
            Dax::CWidgetForm* form = Window(p.window);
            ASSERT_NE(form, nullptr);
            // Both logs are emptied once the panel is up, so whatever opening it caused is not
            // counted against the button.
            bridgetest::DrainCalls();
            TakeHandled();
            Tap(Child(p.window, p.button));
            Frames(2);
            EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
            EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge).size(), c.recharges);
            // Comparing with the form found before the tap asks for the same window, not merely
            // for one of that name.
            EXPECT_EQ(Window(p.window), form) << "the panel stays";
            ASSERT_NO_FATAL_FAILURE(Send(MsgId::kRechargeClose));
        }
    }
}

}  // namespace
}  // namespace shoptest

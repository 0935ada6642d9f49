// The promoter's calls to the platform side, against the stand-in Java classes in a child
// run with the JVM: the copy puts exactly the invitation text on the clipboard, sending
// asks for the text-message device and hands the text over only when there is one, and
// the bind sends the platform's device id.

#include "Config/UserDefaultManager.h"
#include "JvmChild.h"
#include "JvmHost.h"
#include "PromoterKit.h"
#include "VerUpdate/updateGlobal.h"

namespace activitytest {
namespace {

// Tells the two runs apart: the parent starts the child under this name, and each case asks
// InChild with it whether it should run.
const char* const kChildMark = "VALTO_ACTIVITY_PROMOTER_JVM_CHILD";

TEST(PromoterSdk, PlatformCasesPassInAChildWithTheJvm)
{
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    // The filter selects only the PromoterJvm cases, so the child does not start a child of its
    // own. A failure in any of them comes back as a result other than 0.
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "PromoterJvm.*"), 0) << "see the child's output above";
}

class PromoterJvm : public PromoterTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but GoogleTest still calls TearDown,
        // which therefore makes the same check.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        PromoterTest::SetUp();
    }
    void TearDown() override
    {
        // A skipped case set nothing up.
        if (jvmchild::InChild(kChildMark))
            PromoterTest::TearDown();
    }
    Dax::CButton* Button(Dax::CWidgetForm* form, const char* name) { return Child<Dax::CButton>(form, name); }
};

TEST_F(PromoterJvm, CopyPutsTheShownTextOnTheClipboard)
{
    ASSERT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("P555", 7))), 1);
    ASSERT_NE(Promo().GetSMSUI(), nullptr);
    const std::string text = Promo().GetSmsText();
    ASSERT_FALSE(text.empty());
    // Forgets the platform calls made so far, so the clipboard call found below can only come from
    // the tap.
    bridgetest::DrainCalls();
    ASSERT_TRUE(Tap(Button(Promo().GetSMSUI(), "currency_btn411")));
    EXPECT_NE(bridgetest::DrainCalls().find("setClipboard(" + text + ")"), std::string::npos);
    EXPECT_EQ(updateGlobal::getInstance()->getClipboard(), text);
}

TEST_F(PromoterJvm, SendingHandsTheTextOverOnlyWithATextMessageDevice)
{
    ASSERT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("P555", 7))), 1);
    const std::string text = Promo().GetSmsText();
    // Only "phone" counts as a device. Both the empty answer and "无" lead to the notice and no
    // message.
    const struct {
        const char* device;
        bool sent;
    } cases[] = {{"无", false}, {"", false}, {"phone", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        bridgetest::SetSystemProperty("valto.machine.10", c.device);
        Send(121);
        ASSERT_NE(Promo().GetConfirmUI(), nullptr);
        // Clears the posts left from opening, so the flags below are set only by this tap.
        Posted();
        bridgetest::DrainCalls();
        ASSERT_TRUE(Tap(Button(Promo().GetConfirmUI(), "currency_btn412")));
        const std::string calls = bridgetest::DrainCalls();
        EXPECT_NE(calls.find("getMachineInfoByType(10)"), std::string::npos) << calls;
        // The text must be handed over exactly when the case expects it, so the two truth values
        // are compared instead of asserting one direction.
        EXPECT_EQ(calls.find("osSendMessage(" + text + ")") != std::string::npos, c.sent) << calls;
        bool notice = false;
        bool closes = false;
        // Looks through all the posts because their number differs: the notice comes only without
        // a device, while the close, 122, comes in every case.
        for (const hubtest::SPosted& p : PostedWith()) {
            notice = notice || (p.id == 109101 && p.payload.find("t110010023") != std::string::npos);
            closes = closes || p.id == 122;
        }
        EXPECT_EQ(notice, !c.sent);
        EXPECT_TRUE(closes);
        // Closes the confirmation by hand, so the next round opens a fresh one with its own device
        // answer.
        Send(122);
    }
}

TEST_F(PromoterJvm, TheBindSendsThePlatformsDeviceId)
{
    CUserDefaultManager* settings = Own<CUserDefaultManager>();
    // Starts from an empty stored id, so the last check can show that the bind wrote nothing
    // there.
    settings->setStringForKey("uuid", "");
    bridgetest::SetSystemProperty("valto.machine.1", "DEV-1");
    SetLevel(39);
    ASSERT_EQ(Data(), 1);
    // An empty list of kind 2 is enough to bring up the view that holds the bind button.
    ASSERT_EQ(Tiers(2, {}), 1);
    Promo().OnPromIdChange("P42");
    Dax::CWidgetForm* view = View();
    ASSERT_NE(view, nullptr) << "the promotion window shows no view";
    TakeSent();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(view, "currency_btn_carmine_u1")));
    // The device id goes first and the promoter id second.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{StringsRequest(198203, {"DEV-1", "P42"})});
    EXPECT_EQ(settings->getStringForKey("uuid", ""), "") << "nothing stored with a device id";
}

} // namespace
} // namespace activitytest

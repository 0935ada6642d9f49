// The lottery panel's copy, rules and go buttons against the stand-in Java classes: the
// codes reach the clipboard (an empty one too) with the copy notice, the two pages open
// in the browser. The JVM needs its own SIGSEGV handling, so the cases run in a child of
// this binary.

#include "LotteryKit.h"

#include "JvmChild.h"
#include "JvmHost.h"

namespace lotterytest {
namespace {

const char* const kChildMark = "VALTO_ACTIVITY_LOTTERY_JVM_CHILD";

TEST(LotteryPlatform, CasesPassInAChildWithTheJvm)
{
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "LotteryPlatformCalls.*"), 0) << "see the child's output above";
}

class LotteryPlatformCalls : public LotteryTest
{
protected:
    void SetUp() override
    {
        LotteryTest::SetUp();
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::DrainCalls();
    }
};

TEST_F(LotteryPlatformCalls, TheButtonsReachTheClipboardAndTheBrowser)
{
    Make(KeyTemplate(), "501", kPeriod, "http://rules.example/r", "http://lottery.example/l");
    m_activity->ParseInfoRet("{\"key\":\"R-1\",\"point\":\"5\",\"key2\":\"\"}");
    ASSERT_TRUE(m_activity->InitActivityFormUI());
    Posted();
    struct Case {
        const char* button;
        std::string calls;
        std::vector<std::pair<int, std::string>> notices;
    } cases[] = {
        {"currency_btn_banner4_d1", "setClipboard(R-1)", {{2, T(111010004)}}},
        {"currency_btn_banner4_u1", "openUrl(http://rules.example/r)", {}},
        {"currency_btn211", "openUrl(http://lottery.example/l)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Tap(In<Dax::CButton>(Panel(), c.button)));
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        EXPECT_EQ(Notices(), c.notices);
    }
    // The account code is empty: its button is disabled, and the copy itself still writes
    // the empty text, with the missing-code notice.
    EXPECT_FALSE(In<Dax::CButton>(Panel(), "currency_btn_banner4_d2")->GetIsEnable());
    m_activity->OnCopyAccountKeyBtnClicked(nullptr);
    EXPECT_EQ(bridgetest::DrainCalls(), "setClipboard()");
    EXPECT_EQ(Notices(), (std::vector<std::pair<int, std::string>>{{2, T(111010003)}}));
}

} // namespace
} // namespace lotterytest

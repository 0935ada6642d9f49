// The options panel's buttons: what each posts and which page of the platform it
// opens, the latter seen in the call log of the stand-in Java classes. The JVM needs
// its own SIGSEGV handling, so those cases run in a child of this binary.

#include "SettingsPanelFixture.h"

#include "JvmChild.h"
#include "JvmHost.h"

using namespace settingstest;

namespace {

const char* const kChildMark = "VALTO_UI_JVM_CHILD";

TEST(SettingsSdk, ButtonCasesPassInAChildWithTheJvm)
{
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "SettingsSdkButtons.*"), 0) << "see the child's output above";
}

class SettingsSdkButtons : public SettingsPanelTest
{
protected:
    void SetUp() override
    {
        SettingsPanelTest::SetUp();
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::DrainCalls();
    }

    // Opens the panel for the platform, taps the button and answers what was posted and
    // which SDK pages were asked for.
    void Press(int platformId, const char* button, std::vector<unsigned int>& posted, std::string& calls)
    {
        m_login->m_nPlatformId = platformId;
        Open();
        ASSERT_TRUE(Tap(Button(button))) << button;
        posted = Posted();
        calls = SdkPages(bridgetest::DrainCalls());
    }

    // The call log without the platform-name queries the bridge makes on its own.
    static std::string SdkPages(const std::string& log)
    {
        std::string out;
        size_t start = 0;
        while (start <= log.size()) {
            size_t end = log.find('\n', start);
            if (end == std::string::npos)
                end = log.size();
            const std::string line = log.substr(start, end - start);
            if (!line.empty() && line != "getPlatformName()")
                out += (out.empty() ? "" : "\n") + line;
            start = end + 1;
        }
        return out;
    }
};

struct ButtonCase {
    const char* what;
    int platformId;
    const char* button;
    std::vector<unsigned int> posted;
    const char* calls;
};

TEST_F(SettingsSdkButtons, EachButtonPostsItsMessageAndOpensItsPage)
{
    // 103 lets its SDK cancel the login; 110 shows the forum and the question buttons.
    const ButtonCase cases[] = {
        {"close", 103, "currency_btn_close_u1", {176}, ""},
        {"update reward", 103, "currency_btn411", {481}, ""},
        {"leave the game", 103, "currency_btn_long_u1", {10043}, "CancelLogin()"},
        {"leave where the SDK cannot cancel", 9999, "currency_btn_long_u1", {10043}, ""},
        {"home page", 103, "currency_btn221", {}, "openUserCenter()"},
        {"forum", 110, "currency_btn2211", {}, "openBBS()"},
        {"question", 110, "currency_btn412", {}, "openFeedBack()"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned int> posted;
        std::string calls;
        Press(c.platformId, c.button, posted, calls);
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(calls, c.calls);
        m_panel.reset();
        EXPECT_EQ(SdkPages(bridgetest::DrainCalls()), "") << "closing opens nothing";
    }
}

} // namespace

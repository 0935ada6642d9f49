// The update screen's answers that reach the platform side, against the stand-in SDK.
#include <cstdlib>
#include <memory>
#include <string>

#include "../kernel/BoxFixture.h"
#include "JvmHost.h"
#include "Message/MsgIds.h"
#include "VerUpdate/CVerUpdate.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

namespace {

// The tests' layout differs between buttons only in name and x; the button is enabled so that it
// can be used.
uiw::Button ScreenButton(const char* name, float x)
{
    uiw::Button b;
    b.name = name;
    b.x = x, b.y = 100, b.width = 120, b.height = 50;
    b.isEnable = true;
    return b;
}

// Builds a small download screen over the box world. The updater slot points at m_updater, so
// creating the screen fills that member and the test can set the updater's result itself.
class UpdateScreenCalls : public lifecycletest::BoxWorldTest {
protected:
    void SetUp() override
    {
        if (std::getenv("VALTO_BRIDGE_MODE") != nullptr) GTEST_SKIP() << "child run without the full jar";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        // An earlier test of this program may have left its text table behind.
        delete Dax::CLanguageWords::GetInstance();
        BoxWorldTest::SetUp();
        uiw::UiWriter screen;
        uiw::Common root;
        root.name = "download";
        root.width = 960, root.height = 640;
        root.isEnable = true;
        screen.Root(root, 3);
        screen.ButtonRec(ScreenButton("enter_btn", 100));
        screen.ButtonRec(ScreenButton("cancle_btn", 300));
        uiw::StaticText intro;
        intro.name = "intro_txt";
        intro.x = 20, intro.y = 200, intro.width = 400, intro.height = 50;
        screen.Text(intro);
        SaveLayout("download.ui", screen);
        // No storage: the worker's run fails at once and is joined before the answers.
        updateGlobal::getInstance()->set_sdCardPath_android("");
        Dax::CVerUpdate::SetUpdaterSlot(&m_updater);
    }

    void TearDown() override
    {
        // TearDown runs even when SetUp skipped. The base SetUp was not reached in that case, so
        // the base TearDown must not run either.
        if (std::getenv("VALTO_BRIDGE_MODE") != nullptr) return;
        // The screen goes before the updater it works with, and the worker is stopped and joined
        // before the updater is deleted, so no thread is left using it.
        m_screen.reset();
        if (m_updater) {
            m_updater->requestStop();
            m_updater->joinWorker();
        }
        delete m_updater;
        m_updater = nullptr;
        // The slot holds the address of a member of this fixture and must not outlive it.
        Dax::CVerUpdate::SetUpdaterSlot(nullptr);
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        BoxWorldTest::TearDown();
    }

    CupdateProcess* m_updater = nullptr;
    std::unique_ptr<Dax::CVerUpdate> m_screen;
};

}  // namespace

// The same answer is given on two channels. Both must post exactly one message to leave the
// update, but only "gfan" may also call OpenDownloadUrl().
TEST_F(UpdateScreenCalls, TooOldApplicationOpensTheDownloadPageOnlyWhereTheChannelHasOne)
{
    const struct {
        const char* platform;
        bool opens;
    } cases[] = {{"gfan", true}, {"desktop", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        bridgetest::SetSystemProperty("valto.platform", c.platform);
        m_screen.reset(Dax::CVerUpdate::Create(false));
        ASSERT_NE(m_screen, nullptr);
        ASSERT_NE(m_updater, nullptr);
        // Joined first, so that the worker's own failure cannot overwrite the result set on the
        // next line.
        m_updater->joinWorker();
        m_updater->setUpdateResult(UPDATE_RESULT_APP_TOO_OLD);
        // This update turns the updater's result into the notice on the screen, and the notice
        // decides what OnOk() does.
        m_screen->Update(0.016f);
        ASSERT_EQ(m_screen->GetInfoType(), Dax::INFO_APP_TOO_OLD);
        // Messages and calls from opening the screen are dropped here, so what is read after
        // OnOk() comes from the answer alone.
        Posted();
        bridgetest::DrainCalls();
        m_screen->OnOk(nullptr);
        const std::string calls = bridgetest::DrainCalls();
        EXPECT_EQ(calls.find("OpenDownloadUrl()") != std::string::npos, c.opens) << calls;
        const std::vector<unsigned> posted = Posted();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0], static_cast<unsigned>(MsgId::kLeaveUpdate));
        // Destroyed before the updater, as in TearDown. The pointer is then cleared so that the
        // next round starts with an empty slot.
        m_screen.reset();
        delete m_updater;
        m_updater = nullptr;
    }
}

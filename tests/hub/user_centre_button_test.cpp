// The user-centre button: when the hub may show it, its window, and the tap that opens
// the channel's user centre (seen in the call log of the stand-in Java classes; the
// JVM needs its own SIGSEGV handling, so those cases run in a child of this binary).

#include "HubFixture.h"

#include <cstdio>

#include "JvmChild.h"
#include "JvmHost.h"
#include "Logic/GameUI/CFaceBookButton.h"
#include "SDK/gui/CButton.h"
#include "ui/HubLayouts.h"

using Dax::CFaceBookButton;

namespace {

// Follows the button from the decision to offer it, through Init and Destroy, to the tap. The
// window cases run in the parent process, while the UserCentreTap cases skip themselves unless
// this mark is set by UserCentreSdk, which starts the child. The mark differs from the survey
// test's, so a child of one group is not taken for a child of the other. The fixture owns the
// button and deletes it before the hub's own TearDown.
const char* const kChildMark = "VALTO_HUB_JVM_CHILD";

class UserCentreButton : public hubtest::HubTest
{
protected:
    // Null when there is no window and also when the window lacks the button, so the cases check
    // GetForm() separately to tell the two apart.
    Dax::CButton* Button() const
    {
        Dax::CWidgetForm* form = m_button ? m_button->GetForm() : nullptr;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild(CFaceBookButton::kButton)) : nullptr;
    }
    void TearDown() override
    {
        m_button.reset();
        HubTest::TearDown();
    }
    std::unique_ptr<CFaceBookButton> m_button;
};

TEST_F(UserCentreButton, OfferedOnlyOnItsChannelWhileTheHideSwitchIsOff)
{
    // Only 121 with the switch off is offered. The neighbouring 122 shows that the channel is
    // matched exactly and not as a lower bound.
    const struct {
        int platform;  // 0: no login data
        bool hidden;
        bool offered;
    } cases[] = {
        {121, false, true}, {121, true, false}, {103, false, false}, {0, false, false}, {122, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.platform) + (c.hidden ? " hidden" : ""));
        // Each pass starts without login data, and platform 0 leaves it that way, so IsOffered()
        // has to cope with a null login.
        m_login.reset();
        if (c.platform != 0) {
            m_login.reset(new Dax::CLoginData());
            m_login->m_nPlatformId = c.platform;
        }
        m_settings->SetHideFaceBook(c.hidden);
        EXPECT_EQ(CFaceBookButton::IsOffered(), c.offered);
    }
}

TEST_F(UserCentreButton, InitShowsTheWindowAndDestroyTakesIt)
{
    ASSERT_TRUE(uiw::SaveFaceBookButtonAssets(m_root));
    m_button.reset(new CFaceBookButton());
    // Constructing the button opens nothing; the window comes only with Init().
    EXPECT_EQ(m_button->GetForm(), nullptr);
    m_button->Init();
    ASSERT_NE(m_button->GetForm(), nullptr);
    EXPECT_TRUE(m_button->GetForm()->isVisible());
    EXPECT_EQ(Windows(), 1u);
    EXPECT_NE(Button(), nullptr);
    m_button->Destroy();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(m_button->GetForm(), nullptr);
    m_button->Destroy();  // twice is safe

    // Deleting a shown button takes its window as well.
    m_button->Init();
    EXPECT_EQ(Windows(), 1u);
    m_button.reset();
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(UserCentreButton, WithoutItsLayoutTheButtonStaysWindowlessAndWithoutTheButtonTheWindowShows)
{
    // No assets have been saved in this case yet, so Init() finds no layout and must leave the
    // form null.
    m_button.reset(new CFaceBookButton());
    m_button->Init();
    EXPECT_EQ(m_button->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);

    uiw::HubLayoutOptions options;
    // The layout exists but lacks the button: the window still opens, merely with nothing to tap.
    options.without.insert(CFaceBookButton::kButton);
    ASSERT_TRUE(uiw::SaveFaceBookButtonAssets(m_root, options));
    m_button.reset(new CFaceBookButton());
    m_button->Init();
    EXPECT_NE(m_button->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_EQ(Button(), nullptr);
}

TEST(UserCentreSdk, TapCasesPassInAChildWithTheJvm)
{
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    // The child's exit code carries the result, so a failed case in the child fails this one; the
    // details are only in the child's output.
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "UserCentreTap.*"), 0) << "see the child's output above";
}

class UserCentreTap : public UserCentreButton
{
protected:
    void SetUp() override
    {
        UserCentreButton::SetUp();
        // Checked after the base SetUp, since TearDown runs for a skipped case as well.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::DrainCalls();
    }
};

TEST_F(UserCentreTap, TheTapOpensTheUserCentreOnlyOnItsChannel)
{
    ASSERT_TRUE(uiw::SaveFaceBookButtonAssets(m_root));
    const struct {
        int platform;
        const char* calls;
    } cases[] = {{121, "openFackBook()"}, {103, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        m_login->m_nPlatformId = c.platform;
        m_button.reset(new CFaceBookButton());
        // Init() is called without asking IsOffered(), so the window also appears on channel 103.
        // The empty call log there shows that the tap checks the channel itself.
        m_button->Init();
        ASSERT_TRUE(Tap(Button()));
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        EXPECT_EQ(Posted(), std::vector<unsigned>{}) << "the tap posts nothing";
    }
}

} // namespace

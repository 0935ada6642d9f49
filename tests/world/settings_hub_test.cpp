// The options panel through the game world: 175 opens it (and closes an open one),
// 176 closes it, and a world that goes with the panel open closes it the same way.

#include "WorldFixture.h"

#include "Logic/Setting/CSettingUI.h"
#include "ui/OptionsLayouts.h"

using namespace worldtest;

namespace {

class SettingsHub : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        WriteLoadingAssets();
        ASSERT_TRUE(uiw::SaveOptionsAssets(m_root));
        ASSERT_NE(CreateWorld(), nullptr);
        m_requests.clear();
        Drain();
    }

    void Post(unsigned int id) { m_world->MessageProc(id, nullptr, 0); }
    Dax::CSettingUI* Panel() { return m_world->GetUILogic().GetSettingUI(); }
    bool OnScreen() { return m_widgets->getWidgetForm("form_options") != nullptr; }
};

TEST_F(SettingsHub, OpenAndCloseMessagesReachThePanelThroughTheWorld)
{
    struct Step {
        unsigned int id;
        bool open;
        size_t reports;  // 125202 requests so far
    };
    const Step steps[] = {
        {176, false, 0},  // nothing open: nothing to close
        {175, true, 0},
        {176, false, 1},
        {175, true, 1},
        {175, false, 2},  // the settings button again closes it
        {175, true, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        Post(s.id);
        EXPECT_EQ(Panel() != nullptr, s.open);
        EXPECT_EQ(OnScreen(), s.open);
        EXPECT_EQ(m_settings->isLocked(), s.open);
        EXPECT_EQ(RequestsWithId(125202).size(), s.reports);
    }
    // The world goes with the panel open.
    DestroyWorld();
    EXPECT_FALSE(OnScreen());
    EXPECT_FALSE(m_settings->isLocked());
    EXPECT_EQ(RequestsWithId(125202).size(), 3u);
}

} // namespace

// The dev server's base package carries the layouts of the gem, gem set and bone-forging
// tips, and the tips open from them with the main screen's sheet as the game has it.

#include "gem_tips_kit.h"
#include "Logic/Tips/DuanGuTips.h"
#include "Logic/Tips/GemTips.h"
#include "TempDir.h"
#include "devserver/DevServer.h"
#include "ui/ImageFixture.h"

namespace gemtipstest {
namespace {

// Each tip object keeps its own window, so all three can be open at once over one hero and one
// resource root.
class GemTipsDevServerTest : public GemTipsTest {
protected:
    void CloseAll() override
    {
        m_gem.CloseTips();
        m_set.CloseTips();
        m_bone.CloseTips();
    }

    Dax::CGemTips m_gem;
    Dax::CGemTitleTips m_set;
    Dax::CDuanGuTips m_bone;
};

TEST_F(GemTipsDevServerTest, TheTipsOpenFromThePackagesLayouts)
{
    // The gem tip lists six levels and its show returns false if a record is missing, so kind 1
    // needs all of them.
    for (int level = 1; level <= 6; ++level)
        m_levels.push_back({1, level, "红" + std::to_string(level), "#ff0000", {level}});
    // The fixture's own sheet and layouts are held back, so the shows below depend on the copies
    // taken from the server.
    m_withSheet = false;
    m_layouts.missing = {"gem_tips.ui", "gem_tips_flip.ui", "gem_suit_tips.ui", "gem_suit_last.ui",
                         "player_duangu.ui"};
    // A fatal failure inside a helper only leaves that helper; this wrapper stops the test too.
    ASSERT_NO_FATAL_FAILURE(Start());
    {
        TempDir demo("valto_gemtips_demo");
        devserver::DevServer servers(demo.path(), "1.0.0");
        ASSERT_TRUE(servers.ok()) << servers.error();
        const std::map<std::string, std::string> files = servers.ResourceFiles();
        for (const char* name : {"ui/960X640/gem_tips.ui", "ui/960X640/gem_tips_flip.ui",
                                 "ui/960X640/gem_suit_tips.ui", "ui/960X640/gem_suit_last.ui",
                                 "ui/960X640/player_duangu.ui", "ui/mainUI.plist", "ui/mainUI.pvr"}) {
            const auto file = files.find(name);
            ASSERT_NE(file, files.end()) << name;
            // The package keys are paths relative to the resource root, so each file lands where
            // the layouts are looked up.
            ASSERT_TRUE(uiw::SaveBytes(m_root + "/" + name, uiw::Bytes(file->second.begin(), file->second.end())));
        }
    }
    // Loaded only after the loop, since the plist needs its texture beside it.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/mainUI.plist"));
    fixtures::GemRecord gem;
    gem.type = 1;
    gem.level = 2;
    ASSERT_NO_FATAL_FAILURE(HeroGems({{0, {gem}}}));
    HeroMount(75);

    // Id 11 is slot 0, hole 0: tens digit less one, units digit less one.
    EXPECT_TRUE(m_gem.ShowTips(11));
    EXPECT_TRUE(m_set.ShowTips(31));
    EXPECT_TRUE(m_bone.ShowTips());
    EXPECT_EQ(WindowCount(), 3u);
    Dax::CProgressUI* bar = In<Dax::CProgressUI>(m_bone.GetWindow(), "currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 50.f);
    // Closed first so that 34 has to build its own window, whose form name the last check reads.
    m_set.CloseTips();
    EXPECT_TRUE(m_set.ShowTips(34));
    ASSERT_NE(m_set.GetWindow(), nullptr);
    EXPECT_EQ(m_set.GetWindow()->GetName(), "form_gem_suit_last");
}

}  // namespace
}  // namespace gemtipstest

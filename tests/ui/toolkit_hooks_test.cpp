// The toolkit reaches the settings, the text table and the public bus only through its
// hooks: installed, they answer from whatever objects exist at the time of the call;
// unset, the toolkit falls back instead of failing.

#include <gtest/gtest.h>

#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/TexturePages.h"
#include "SDK/gui/ToolkitHooks.h"
#include "Utility/ServiceHooks.h"
#include "Utility/Utility.h"
#include "World/LayerHooks.h"

using namespace Dax;

namespace {

// The hooks are shared by the whole process and one test clears them, so they are installed again
// after each test, even a failed one.
class ToolkitHooksTest : public ::testing::Test {
protected:
    void TearDown() override { InstallLayerHooks(); }
};

// Asks before, during and after the life of the settings and the bus. The hooks must look the
// objects up at each call; one that kept a pointer would answer with a destroyed object after the
// inner scope.
TEST_F(ToolkitHooksTest, InstalledHooksFollowTheObjectsOfTheMoment)
{
    InstallLayerHooks();
    float scale = 0;
    engine::Size resolution;
    EXPECT_FALSE(ToolkitScreen(scale, resolution)) << "no settings yet";
    EXPECT_EQ(ToolkitBus(), nullptr);
    {
        CSystemSetting settings;
        settings.SetScale(1920, 1280);
        ASSERT_TRUE(ToolkitScreen(scale, resolution));
        EXPECT_EQ(scale, settings.GetScale());
        EXPECT_EQ(resolution.width, settings.getResolutionSize().width);
        EXPECT_EQ(ToolkitLayoutPath("ui/options.ui"), ConvertUIFile("ui/options.ui"));
        CPublicDispatcher bus;
        // Compares addresses, so a bus other than the live local one would fail.
        EXPECT_EQ(ToolkitBus(), &bus);
    }
    EXPECT_FALSE(ToolkitScreen(scale, resolution)) << "the deleted settings are not asked";
    EXPECT_EQ(ToolkitBus(), nullptr);
    EXPECT_EQ(ToolkitText(106620002), "") << "no text table";
    EXPECT_EQ(GetTexturePages(), nullptr) << "no texture loader";
}

TEST_F(ToolkitHooksTest, UnsetHooksFallBack)
{
    // Both objects exist here, so the empty answers below can only come from the missing hooks.
    CSystemSetting settings;
    CPublicDispatcher bus;
    SetToolkitHooks(SToolkitHooks());
    SetTexturePagesSource(nullptr);
    SetServiceHooks(SServiceHooks());
    float scale = 7;
    engine::Size resolution;
    EXPECT_FALSE(ToolkitScreen(scale, resolution));
    EXPECT_EQ(ToolkitLayoutPath("ui/options.ui"), "ui/options.ui");
    // Without a hook a path comes back unchanged, and a null one becomes an empty string.
    EXPECT_EQ(ToolkitLayoutPath(nullptr), "");
    EXPECT_FALSE(ToolkitFitsScreen("login.ui"));
    EXPECT_EQ(ToolkitText(1), "");
    EXPECT_EQ(ToolkitBus(), nullptr);
    EXPECT_EQ(GetTexturePages(), nullptr);
    std::string path;
    EXPECT_EQ(DocumentPath(path), "/valto");
    UITotalByFlurry("panel");  // goes nowhere
}

// The folder is put in front as it is, so it must bring its own slash. Column comes before row,
// and neither is padded: 2 and 11 give 2_11.
TEST(TexturePageNames, FolderColumnAndRow)
{
    EXPECT_EQ(TexturePageName("animation/npc/3/", 0, 0), "animation/npc/3/0_0.pvr.ccz");
    EXPECT_EQ(TexturePageName("a/", 2, 11), "a/2_11.pvr.ccz");
}

}  // namespace

// What the dev server packs and plays for the guidance demo: its tables unlock function
// 103 at level 2 with the announcement and open a tutorial step with its bubble, its
// level-up and death frames drive them, its answer to the return to the city revives
// the hero, and the host's HUD summary prints the announcement, the bubble and the
// dialog's digits.

#include "DieKit.h"
#include "Kernel/AppDelegate.h"
#include "../hud/DemoAssets.h"
#include "TempDir.h"
#include "devserver/DevServer.h"
#include "devserver/GuidePlay.h"

namespace dietest {
namespace {

class GuideDemoTest : public DieTest {
protected:
    void SetUp() override
    {
        DieTest::SetUp();
        std::vector<std::pair<int, std::string>> texts;
        devserver::AddGuideDemoTexts(texts);
        for (const auto& t : texts)
            Word(t.first, t.second);
    }
    // The tables, layouts and sheets of the package replace the kits'.
    void WriteAssets() override
    {
        DieTest::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"Config/database/openFun.xml", "Config/database/guidance.xml", "ui/960X640/revive.ui",
             "ui/960X640/hintmap_huadong.ui", "ui/960X640/guide_bubble.ui", "ui/960X640/help_newsys.ui",
             "ui/help.plist", "ui/help.vimg", "ui/revive.plist", "ui/revive.vimg"},
            [this](const std::string& name) { return Asset(name); }));
    }
    static std::string Summary() { return hudtest::HostSummary(); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(GuideDemoTest, TheLevelUpUnlocksAndTeachesAndTheDeathDialogCountsUntilTheCity)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_FALSE(G().GetFunIsOpen(devserver::GuidePlay::kUnlockedFunction)) << "locked below level 2";
    EXPECT_FALSE(Has(Summary(), "unlock announcement"));

    ASSERT_TRUE(m_game.send(devserver::GuidePlay::LevelUpFrame()));
    ASSERT_TRUE(UntilHandled(103119));
    Frames(1);
    EXPECT_EQ(Hero()->GetLevel(), devserver::GuidePlay::kUnlockLevel);
    EXPECT_EQ(Gate().GetCurrentId(), devserver::GuidePlay::kUnlockedFunction);
    EXPECT_TRUE(G().IsShown(1));
    std::string summary = Summary();
    EXPECT_TRUE(Has(summary, "  unlock announcement: function 103 \"新功能开启\"\n")) << summary;
    EXPECT_TRUE(Has(summary, std::string("  tutorial bubble 1: \"") + devserver::GuidePlay::kBubbleText + "\"\n"))
        << summary;
    EXPECT_FALSE(Has(summary, "death dialog"));

    ASSERT_TRUE(m_game.send(devserver::GuidePlay::DeathFrame()));
    ASSERT_TRUE(UntilHandled(103115));
    EXPECT_EQ(TextOf("beaten_txt"), std::string("你被玩家") + devserver::GuidePlay::kKillerName + "击败");
    EXPECT_TRUE(Has(Summary(), "  death dialog: countdown 3 0\n")) << Summary();
    Pass(1.f);
    EXPECT_TRUE(Has(Summary(), "  death dialog: countdown 2 9\n")) << Summary();

    ASSERT_NO_FATAL_FAILURE(TapButton("town_btn"));
    const std::vector<loopback::ReceivedFrame> asked = AtServer(103201, 1);
    ASSERT_EQ(asked.size(), 1u);
    const std::string revive = devserver::GuideResponder::Shared().answer(asked[0]);
    ASSERT_FALSE(revive.empty());
    ASSERT_TRUE(m_game.send(revive));
    ASSERT_TRUE(UntilHandled(103102));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(Has(Summary(), "death dialog"));
    // Any other request gets nothing from this responder.
    loopback::ReceivedFrame other = asked[0];
    other.messageId = 103202;
    EXPECT_TRUE(devserver::GuideResponder::Shared().answer(other).empty());
}

} // namespace
} // namespace dietest

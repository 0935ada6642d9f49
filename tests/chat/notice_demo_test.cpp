// What the dev server plays and packs for the notices: its report row and announcement
// show in the client and in the host's HUD summary, and its base package carries the
// notices' layouts.

#include <filesystem>

#include "NoticeKit.h"
#include "Kernel/AppDelegate.h"
#include "../hud/DemoAssets.h"
#include "TempDir.h"
#include "devserver/DevServer.h"
#include "devserver/NoticePlay.h"

namespace noticetest {
namespace {

// The notices' layouts from the dev server's base package instead of the kit's.
class NoticeDemoTest : public NoticeTest {
protected:
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"ui/960X640/notice_down.ui", "ui/960X640/report.ui", "ui/960X640/announcement.ui"},
            [this](const std::string& name) { return Asset(name); }));
    }
    static std::string Summary() { return hudtest::HostSummary(); }
};

TEST_F(NoticeDemoTest, TheReportRowAndTheAnnouncementShowAndTheSummaryPrintsThem)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Notices(), nullptr);
    ASSERT_NE(Notices()->GetReportWindow(), nullptr) << "the package's report layout";
    ASSERT_NE(Notices()->GetAnnouncementWindow(), nullptr) << "the package's announcement layout";
    EXPECT_EQ(std::string::npos, Summary().find("marquee:")) << "nothing announced yet";
    ASSERT_TRUE(m_game.send(devserver::NoticePlay::ReportFrame()));
    ASSERT_TRUE(m_game.send(devserver::NoticePlay::MarqueeFrame()));
    ASSERT_TRUE(UntilHandled(109103, 2));
    Frames(1);
    std::string announced = devserver::NoticePlay::kMarqueeText;
    announced.replace(announced.find("{1}"), 3, devserver::NoticePlay::kMarqueeName);
    EXPECT_EQ((std::vector<std::string>{std::string("1:") + devserver::NoticePlay::kReportText}), Rows());
    EXPECT_EQ(announced, Notices()->GetMarqueeText());
    EXPECT_TRUE(MarqueeShown());
    const std::string summary = Summary();
    EXPECT_NE(std::string::npos, summary.find("marquee: \"" + announced + "\"")) << summary;
    EXPECT_NE(std::string::npos,
              summary.find(std::string("report row 1: \"") + devserver::NoticePlay::kReportText + "\""))
        << summary;
    // A tip from the package's tip layout.
    Posted(1, "背包已满");
    ASSERT_NE(NewestTip(), nullptr);
    EXPECT_NE(nullptr, NewestTip()->pText);
}

} // namespace
} // namespace noticetest

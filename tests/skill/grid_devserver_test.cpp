// The demo's battle skill grid: the dev server's skills and bar fill the grid, the host's
// summary shows it on a line of its own, and a tap's default-skill request reaches the
// server, which prints it.
#include "GridKit.h"

#include "devserver/SkillGridPlay.h"

extern "C" int valto_hudSummary(char* out, int size);

namespace skilltest {
namespace {

class GridDemoTest : public GridTest {
protected:
    void WriteAssets() override
    {
        // The demo's content alone, as the dev server writes it.
        ASSERT_TRUE(devserver::SkillGridPlay::WriteContent(m_assets));
    }
    static std::string Summary()
    {
        const int length = valto_hudSummary(nullptr, 0);
        if (length <= 0)
            return std::string();
        std::string text(static_cast<size_t>(length) + 1, '\0');
        valto_hudSummary(&text[0], length + 1);
        text.resize(static_cast<size_t>(length));
        return text;
    }
    static std::string GridLine(const std::string& summary)
    {
        const size_t at = summary.find("skill grid:");
        if (at == std::string::npos)
            return std::string();
        return summary.substr(at, summary.find('\n', at) - at);
    }
};

TEST_F(GridDemoTest, TheDemoHerosBarFillsTheGridAndATapReachesTheServer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(Button(i)->GetForm(), nullptr) << i;
        EXPECT_NE(Button(i)->GetCoolMask(), nullptr) << i;
    }
    EXPECT_EQ(GridLine(Summary()), "skill grid: set 1, 1:- 2:- 3:- 4:- 5:- 6:- 7:- 8:- 9:- 10:-");
    for (const std::string& frame : devserver::SkillGridPlay::EntryFrames())
        ASSERT_TRUE(m_game.send(frame));
    ASSERT_TRUE(UntilHandled(MsgId::kHeroShortCuts));
    Frames(2);
    EXPECT_EQ(GridLine(Summary()), "skill grid: set 1, 1:2101 2:2102 3:2201 4:2401 5:- 6:2401 7:- 8:- 9:- 10:-");

    TapIcon(1);
    const auto sent = AtServer(MsgId::kSkillSetDefault, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, IntsPayload({2102}));
    EXPECT_EQ(GridLine(Summary()), "skill grid: set 1, 1:2101 2:2102* 3:2201 4:2401 5:- 6:2401 7:- 8:- 9:- 10:-");
    // A blow of its group shows the mask's share on the line.
    CSkillCD blow;
    blow.nSkillId = 2101;
    blow.nCoolGroup = 7;
    blow.fInterval = 2.f;
    Hero()->DispatchEvent(blow);
    Frames(1, 0.5f);
    EXPECT_EQ(GridLine(Summary()),
              "skill grid: set 1, 1:2101~75% 2:2102*~75% 3:2201 4:2401 5:- 6:2401 7:- 8:- 9:- 10:-");

    devserver::SkillGridPlay play;
    testing::internal::CaptureStdout();
    play.tick(m_game);
    play.tick(m_game);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "devserver: default skill 107203 {2102}\n");
}

} // namespace
} // namespace skilltest

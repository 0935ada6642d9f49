// The gem, gem set and bone-forging tips as the tip manager shows them: one close button
// closes them all through client message 19, and the manager's end closes them too.

#include "gem_tips_kit.h"
#include "Logic/Tips/TipsMgr.h"

namespace gemtipstest {
namespace {

// Drives the gem, set and bone tips together through one Dax::CTipsMgr on the kit's stage. SetUp
// writes the tables and layouts and gives the hero a gem and a mount before it builds the manager,
// and the registry's child count then tells how many windows stand. A close button only posts a
// message, so the test itself carries it from the queue to MessageProc.
class GemTipsMgrTest : public GemTipsTest {
protected:
    void SetUp() override
    {
        GemTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Level 3 becomes the record "2_3", which matches the hero's gem below; Start pads the
        // nine attributes left out with 0.
        for (int level = 1; level <= 6; ++level)
            m_levels.push_back({2, level, "翠" + std::to_string(level), "#00ff00", {level}});
        ASSERT_NO_FATAL_FAILURE(Start());
        fixtures::GemRecord gem;
        gem.type = 2;
        gem.level = 3;
        ASSERT_NO_FATAL_FAILURE(HeroGems({{0, {gem}}}));
        HeroMount(60);
        m_tips.reset(new Dax::CTipsMgr());
    }

    // TearDown calls this first, so the manager goes while the hero, the queue and the registry
    // still exist.
    void CloseAll() override { m_tips.reset(); }

    bool AllOpen() const
    {
        return m_tips->GetGemTips().IsOpen() && m_tips->GetGemTitleTips().IsOpen() &&
               m_tips->GetDuanGuTips().IsOpen();
    }
    bool NoneOpen() const
    {
        return !m_tips->GetGemTips().IsOpen() && !m_tips->GetGemTitleTips().IsOpen() &&
               !m_tips->GetDuanGuTips().IsOpen();
    }

    std::unique_ptr<Dax::CTipsMgr> m_tips;
};

TEST_F(GemTipsMgrTest, OneCloseButtonClosesEveryTip)
{
    const char* const kWindows[] = {"gem", "set", "bone"};
    for (const char* which : kWindows) {
        SCOPED_TRACE(which);
        ASSERT_TRUE(m_tips->ShowGemTips(16));
        ASSERT_TRUE(m_tips->ShowGemTitleTips(101));
        ASSERT_TRUE(m_tips->ShowDuanGuTips());
        ASSERT_TRUE(AllOpen());
        EXPECT_EQ(WindowCount(), 3u);
        Dax::CWidgetForm* window = std::string(which) == "gem"   ? m_tips->GetGemTips().GetWindow()
                                   : std::string(which) == "set" ? m_tips->GetGemTitleTips().GetWindow()
                                                                 : m_tips->GetDuanGuTips().GetWindow();
        // Posts made while the tips opened are dropped, so the list read after the tap holds the
        // tap's own.
        entitytest::DrainPosted(m_queue);
        ASSERT_TRUE(TapThrough<TouchAt>(*m_mgr, In<Dax::CButton>(window, "currency_btn_close_u21")));
        const std::vector<entitytest::Posted> posted = entitytest::DrainPosted(m_queue);
        ASSERT_EQ(entitytest::PostedIds(posted), std::vector<unsigned int>{19});
        EXPECT_TRUE(posted[0].payload.empty());
        // Closing happens here, not in the tap. The next pass shows all three again, which also
        // proves that closed tips can reopen.
        EXPECT_TRUE(m_tips->MessageProc(posted[0].id, nullptr, 0));
        EXPECT_TRUE(NoneOpen());
        EXPECT_EQ(WindowCount(), 0u);
    }
}

TEST_F(GemTipsMgrTest, TheManagersEndClosesTheTips)
{
    ASSERT_TRUE(m_tips->ShowGemTips(11));
    ASSERT_TRUE(m_tips->ShowGemTitleTips(34));
    ASSERT_TRUE(m_tips->ShowDuanGuTips());
    EXPECT_EQ(WindowCount(), 3u);
    m_tips.reset();
    EXPECT_EQ(WindowCount(), 0u);
}

}  // namespace
}  // namespace gemtipstest

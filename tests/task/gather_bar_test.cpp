// The gathering bar in the running client: 193 shows it with its duration, each
// "CollectTimeChange" moves it by elapsed over duration (unclamped above 100, empty for
// an instant gathering), a second 193 measures the next step against the new duration
// and keeps the window, 194 removes it, and a bar without its layout, a widget or a
// whole payload.

#include "DialogKit.h"

#include "Activity/TaskUI/GatherUI.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CProgressUI.h"

namespace {

using namespace dialogtest;
using Dax::CGatherUI;

const char* const kBar = "m_pGatherUI";

class GatherBar : public DialogTest {
protected:
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter({}));
        TakeHandled();
    }
    CGatherUI* Bar() { return Panel<CGatherUI>(kBar); }
    static void Gathered(float ms)
    {
        CCollectTimeChange e;
        e.fTime = ms;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(e);
    }
    void Start(int duration) { Deliver(MsgId::kNpcTalkValue, IntPayload(duration)); }
};

TEST_F(GatherBar, FollowsTheTimeGatheredAgainstTheDuration)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Start(5000);
    ASSERT_NE(Bar(), nullptr);
    Dax::CWidgetForm* window = Bar()->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("task_collect"), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getZOrder(), CGatherUI::kDepth);
    EXPECT_FLOAT_EQ(Bar()->GetBar()->GetPercentage(), 0.f);

    struct Step {
        float elapsed;
        float percent;
    } steps[] = {{2500.f, 50.f}, {5000.f, 100.f}, {7500.f, 150.f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.elapsed);
        Gathered(s.elapsed);
        EXPECT_FLOAT_EQ(Bar()->GetElapsed(), s.elapsed);
        EXPECT_FLOAT_EQ(Bar()->GetPercent(), s.percent) << "handed on unclamped";
    }
    EXPECT_FLOAT_EQ(Bar()->GetBar()->GetPercentage(), 100.f) << "the widget draws at most a full bar";

    Deliver(MsgId::kNpcTalkEnd);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("task_collect"), nullptr);
    Gathered(1000.f);  // heard by no one
}

TEST_F(GatherBar, ASecond193KeepsTheWindowAndProgressAndReplacesTheDuration)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Start(5000);
    ASSERT_NE(Bar(), nullptr);
    Dax::CWidgetForm* window = Bar()->GetWindow();
    ASSERT_NE(window, nullptr);
    Gathered(1000.f);
    window->setVisible(false);
    Start(10000);
    EXPECT_EQ(Bar()->GetWindow(), window);
    EXPECT_TRUE(window->isVisible()) << "shown again";
    EXPECT_EQ(Bar()->GetDuration(), 10000);
    EXPECT_FLOAT_EQ(Bar()->GetPercent(), 20.f) << "the progress is not reset";
    Gathered(2500.f);
    EXPECT_FLOAT_EQ(Bar()->GetPercent(), 25.f);
}

TEST_F(GatherBar, AnInstantGatheringShowsAnEmptyBar)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Start(0);
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(Bar()->GetBar(), nullptr);
    for (float elapsed : {0.f, 16.f}) {
        SCOPED_TRACE(elapsed);
        Gathered(elapsed);
        EXPECT_FLOAT_EQ(Bar()->GetPercent(), 0.f);
        EXPECT_FLOAT_EQ(Bar()->GetBar()->GetPercentage(), 0.f);
    }
}

TEST_F(GatherBar, A193WithoutItsDurationIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kNpcTalkValue, std::string("\0\0", 2));
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(Bar()->GetWindow(), nullptr);
    EXPECT_FALSE(Bar()->GetWindow()->isVisible()) << "built hidden, not shown";
    EXPECT_EQ(Bar()->GetDuration(), 0);
    Start(4000);
    EXPECT_TRUE(Bar()->GetWindow()->isVisible());
    Deliver(MsgId::kNpcTalkValue, std::string("\0", 1));
    EXPECT_EQ(Bar()->GetDuration(), 4000) << "a cut duration leaves the last one";
}

// A bar that could not be built: no window, deaf to the gathering, deleted by 194.
class GatherBarBroken : public GatherBar {
protected:
    void ExpectInert()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        Start(5000);
        ASSERT_NE(Bar(), nullptr);
        EXPECT_EQ(Bar()->GetWindow(), nullptr);
        EXPECT_EQ(hudtest::HudTest::Window("task_collect"), nullptr);
        Gathered(2500.f);
        EXPECT_FLOAT_EQ(Bar()->GetElapsed(), 0.f) << "not listening";
        Deliver(MsgId::kNpcTalkEnd);
        EXPECT_EQ(Bar(), nullptr);
    }
};

// Each broken bar needs a client of its own: the assets are written before the launch.
TEST_F(GatherBarBroken, WithoutItsLayout)
{
    m_skipLayouts = {uiw::kTaskCollectLayout};
    ExpectInert();
}

TEST_F(GatherBarBroken, WithoutItsBackground)
{
    m_omitIn = uiw::kTaskCollectLayout;
    m_omit = {"currency_frame_loadground1"};
    ExpectInert();
}

TEST_F(GatherBarBroken, WithoutItsBar)
{
    m_omitIn = uiw::kTaskCollectLayout;
    m_omit = {"currency_frame_load1"};
    ExpectInert();
}

} // namespace

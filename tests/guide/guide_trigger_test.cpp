// When tutorial steps open and close, driven as the game drives them: operator events
// of windows and buttons, level-ups, the loading screen, the hero idling, taps through
// the engine's touch dispatcher and frame time.
#include "GuideKit.h"

#include <climits>

#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace guidetest {
namespace {

class TriggerTest : public GuideTest {
protected:
    int Done(int id) const
    {
        int n = 0;
        for (int d : G().GetDoneList())
            n += d == id ? 1 : 0;
        return n;
    }
    std::string MaskTime() const
    {
        CGuideStrange* mask = CGuideStrange::GetInstance();
        return mask && mask->GetTimeLabel() ? mask->GetTimeLabel()->GetText() : std::string();
    }
};

TEST_F(TriggerTest, WindowCodesOpenCloseAndHostSteps)
{
    StepRow opened = Step(1), hosted = Step(2);
    opened.openUI = 1001;
    opened.exclude = 7;
    hosted.parentUI = 1001;
    hosted.exclude = 7;
    hosted.level = 2;
    m_steps = {opened, hosted};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    EXPECT_FALSE(G().IsShown(1));
    Op(1001, 1);
    EXPECT_TRUE(G().IsShown(1)) << "the bag opened";
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    EXPECT_TRUE(G().IsShown(2));
    Op(1001, 2);
    EXPECT_FALSE(G().IsShown(1));
    EXPECT_EQ(Done(1), 1) << "its window closed: done";
    EXPECT_FALSE(G().IsShown(2));
    EXPECT_TRUE(G().IsPending(2)) << "its host closed: waiting again";
    EXPECT_EQ(Done(2), 0);
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    EXPECT_TRUE(G().IsShown(2)) << "conditions met again";
}

TEST_F(TriggerTest, TimedStepsCloseOnTheFirstFrameAfterTheirSeconds)
{
    StepRow five = Step(1), three = Step(2);
    five.closeType = 0;
    five.closeOperator = 0;
    three.closeType = 3;
    three.closeOperator = 3;
    five.exclude = three.exclude = 7;
    m_steps = {five, three};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Seconds(3);
    EXPECT_TRUE(G().IsShown(2));
    Seconds(1);
    EXPECT_FALSE(G().IsShown(2));
    Seconds(1);
    EXPECT_TRUE(G().IsShown(1)) << "5 s are not more than 5 s";
    Seconds(1);
    EXPECT_FALSE(G().IsShown(1));
    EXPECT_EQ(G().GetDoneList(), (std::list<int>{2, 1}));
}

TEST_F(TriggerTest, AMaskStepCountsDownFromTenAndLocksTheJumpTwice)
{
    struct Case {
        int closeOperator;
        int locks;
    } cases[] = {{0, 2}, {1501, 0}};
    StepRow locked = Step(1), jump = Step(2);
    locked.isStrange = jump.isStrange = 1;
    locked.closeType = jump.closeType = 4;
    locked.closeOperator = 0;
    jump.closeOperator = 1501;
    locked.strangePoint = jump.strangePoint = "100,100,50,50";
    jump.doOverId = 1;
    m_steps = {locked, jump};
    ASSERT_NO_FATAL_FAILURE(Enter());
    const int before = Hero()->GetReferJump();
    ASSERT_NO_FATAL_FAILURE(TaskList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeOperator);
        const int id = c.closeOperator ? 2 : 1;
        ASSERT_TRUE(G().IsShown(id));
        EXPECT_EQ(Hero()->GetReferJump(), before + c.locks);
        Frames(1);
        EXPECT_EQ(MaskTime(), "10");
        Seconds(4);
        EXPECT_EQ(MaskTime(), "6");
        Seconds(6);
        EXPECT_TRUE(G().IsShown(id)) << "at 0 left";
        Seconds(1);
        EXPECT_FALSE(G().IsShown(id)) << "ran out, close type 4 or not";
        EXPECT_EQ(Hero()->GetReferJump(), before);
    }
}

TEST_F(TriggerTest, TapStepsCloseOnAnyTapOrTheirCode)
{
    StepRow tap = Step(1), code = Step(2), inside = Step(3);
    tap.closeType = code.closeType = inside.closeType = 4;
    tap.closeOperator = 13;
    code.closeOperator = 14;
    inside.closeOperator = 0;
    inside.closePoint = "0,0,20,20";
    tap.exclude = code.exclude = inside.exclude = 7;
    m_steps = {tap, code, inside};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Op(14, 0);
    EXPECT_FALSE(G().IsShown(2)) << "its code";
    EXPECT_TRUE(G().IsShown(1));
    TouchAt(engine::Vec2(PixelToPhysical(500), PixelToPhysical(300)));
    EXPECT_FALSE(G().IsShown(1)) << "any tap";
    EXPECT_TRUE(G().IsShown(3)) << "outside its close rectangle";
    TouchAt(engine::Vec2(PixelToPhysical(10), PixelToPhysical(10)));
    EXPECT_FALSE(G().IsShown(3));
}

TEST_F(TriggerTest, ARepeatingStepIsReArmedTwiceAndThenDone)
{
    StepRow loop = Step(1);
    loop.specState = 5;
    loop.specStateTime = 30;
    loop.specRunTotal = 3;
    loop.closeType = 0;
    loop.closeOperator = 1;
    m_steps = {loop};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    std::vector<int> shownAt;
    bool was = false;
    for (int s = 1; s <= 150; ++s) {
        Seconds(1);
        const bool now = G().IsShown(1);
        if (now && !was)
            shownAt.push_back(s);
        was = now;
    }
    ASSERT_EQ(shownAt.size(), 3u);
    // The entry's own frames already count a part of the first 30 s.
    EXPECT_LE(shownAt[0], 30);
    EXPECT_GE(shownAt[0], 25);
    // Each close (2 s after showing) re-arms it for another 30 s, of which the closing
    // frame's second is the first.
    EXPECT_EQ(shownAt[1], shownAt[0] + 2 + 30 - 1);
    EXPECT_EQ(shownAt[2], shownAt[1] + 2 + 30 - 1);
    EXPECT_EQ(Done(1), 3);
    EXPECT_FALSE(G().IsPending(1)) << "not re-armed after the third";
}

// The run total comes from the table: any value, however far below zero, ends the
// repeats at its own count.
TEST_F(TriggerTest, RepeatsStopAtTheirRunTotalWhateverItsValue)
{
    struct Case {
        int runTotal;
        int shows;
    } cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}};
    int id = 0;
    for (const Case& c : cases) {
        StepRow loop = Step(++id);
        loop.specState = 5;
        // Long enough for a frame without it between two showings.
        loop.specStateTime = 3;
        loop.specRunTotal = c.runTotal;
        loop.closeType = 0;
        loop.closeOperator = 1;
        loop.exclude = 7;
        m_steps.push_back(loop);
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    std::vector<int> shows(m_steps.size() + 1, 0);
    std::vector<bool> was(m_steps.size() + 1, false);
    for (int s = 1; s <= 60; ++s) {
        Seconds(1);
        for (size_t i = 1; i < shows.size(); ++i) {
            const bool now = G().IsShown(static_cast<int>(i));
            if (now && !was[i])
                ++shows[i];
            was[i] = now;
        }
    }
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runTotal);
        ++id;
        EXPECT_EQ(shows[id], c.shows);
        EXPECT_EQ(Done(id), c.shows);
        EXPECT_FALSE(G().IsPending(id)) << "no repeat left";
        EXPECT_FALSE(G().IsShown(id));
    }
}

TEST_F(TriggerTest, ExcludedStepsCloseWhenAnotherShows)
{
    StepRow a = Step(1), b = Step(2), c = Step(3);
    a.exclude = b.exclude = 7;
    c.exclude = 0;
    c.openUI = 1002;
    m_steps = {a, b, c};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    EXPECT_TRUE(G().IsShown(1) && G().IsShown(2)) << "exclude 7 stands together";
    Op(1002, 1);
    EXPECT_TRUE(G().IsShown(3));
    EXPECT_FALSE(G().IsShown(1));
    EXPECT_FALSE(G().IsShown(2));
    EXPECT_EQ(G().GetDoneList(), (std::list<int>{1, 2}));
}

TEST_F(TriggerTest, MapAndIdleConditions)
{
    StepRow here = Step(1), there = Step(2), idle = Step(3);
    here.loadMap = hudtest::kMapId;
    there.loadMap = 9999;
    idle.specState = 1;
    idle.specStateTime = 3;
    here.exclude = there.exclude = idle.exclude = 7;
    m_steps = {here, there, idle};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    EXPECT_FALSE(G().IsShown(1));
    ASSERT_EQ(Hero()->GetMapID(), hudtest::kMapId);
    MapLoaded();
    EXPECT_FALSE(G().IsShown(1)) << "ready now; the frame's check shows it";
    Frames(1);
    EXPECT_TRUE(G().IsShown(1));
    EXPECT_FALSE(G().IsShown(2));
    // The hero idles on its own too: start the count from its end.
    // The hero's own ticks come in frames, so the ticks here are counted by the
    // world's update call made right after them.
    Event over("RoleIdleOver", nullptr);
    Hero()->DispatchEvent(over);
    EXPECT_EQ(G().GetIdleCount(), 0);
    Idle();
    Idle();
    G().Update(0.f);
    EXPECT_FALSE(G().IsShown(3));
    Idle();
    G().Update(0.f);
    EXPECT_TRUE(G().IsShown(3)) << "three idle ticks";
    EXPECT_EQ(G().GetIdleCount(), 0) << "the firing resets the count";
}

// The rules call each other inside the dispatches that show and close steps: closing 1
// makes 2 ready, whose showing closes 3 by exclusion, which makes 4 ready and shows it
// from inside 2's showing; later 5's showing closes 4, which re-arms itself, and 4's
// next showing closes 5. A bus listener runs its own check and raises the window's
// event again inside each announcement of it.
class Nester : public CObjectBase {
public:
    void On(COperatorEvent& e)
    {
        if (e.nOperateId == 1001 && e.nValue == 1 && depth < 3) {
            ++depth;
            CGameGuide::GetInstance()->CheckListToThrow(0, 0);
            COperatorEvent inner;
            inner.nOperateId = 1001;
            inner.nValue = 1;
            Dax::CPublicDispatcher::GetInstance()->DispatchEvent(inner);
        }
    }
    int depth = 0;
    CListenerSet set;
};

TEST_F(TriggerTest, NestedRulesSurviveStepsAddedAndRemovedUnderThem)
{
    StepRow one = Step(1), two = Step(2), three = Step(3), four = Step(4), five = Step(5);
    one.exclude = 7;
    three.exclude = 7;
    two.doOverId = 1;
    two.exclude = 0;
    four.doOverId = 3;
    four.exclude = 0;
    four.specState = 5;
    four.specStateTime = 1;
    five.openUI = 1001;
    five.doOverId = 2;
    five.exclude = 0;
    m_steps = {one, two, three, four, five};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Nester nester;
    nester.set.Listen(Dax::CPublicDispatcher::GetInstance(), &nester, &Nester::On);
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Seconds(1);
    ASSERT_TRUE(G().IsShown(1));
    ASSERT_TRUE(G().IsShown(3));
    EXPECT_FALSE(G().IsShown(4)) << "waits for 3";
    Op(90001, 0);
    EXPECT_FALSE(G().IsShown(1));
    EXPECT_TRUE(G().IsShown(2)) << "1 done makes 2 ready";
    EXPECT_FALSE(G().IsShown(3)) << "closed by 2's exclusion";
    EXPECT_TRUE(G().IsShown(4)) << "shown inside 2's showing, before 2 stood";
    Op(90002, 0);
    Op(1001, 1);
    EXPECT_EQ(nester.depth, 3);
    EXPECT_TRUE(G().IsShown(5));
    EXPECT_FALSE(G().IsShown(4)) << "closed by 5's exclusion";
    EXPECT_TRUE(G().IsPending(4)) << "and re-armed";
    Seconds(2);
    EXPECT_TRUE(G().IsShown(4));
    EXPECT_FALSE(G().IsShown(5)) << "closed by 4's exclusion";
    for (int id : {1, 2, 3, 4, 5})
        EXPECT_EQ(Done(id), 1) << id;
}

} // namespace
} // namespace guidetest

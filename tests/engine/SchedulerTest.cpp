#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "Engine/Action.h"
#include "Engine/Node.h"
#include "Engine/Scheduler.h"

using namespace engine;

namespace {
struct Recorder {
    std::vector<std::string> calls;
};
}  // namespace

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersInOrderOfScheduling) {
    Scheduler s;
    Recorder r;
    int t1, t2, u1, u2, u3;
    s.schedule([&](float) { r.calls.push_back("timerA"); }, &t1, "a", 0.f, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("u5"); }, &u1, 5, false);
    s.schedule([&](float) { r.calls.push_back("timerB"); }, &t2, "b", 0.f, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("u-1"); }, &u2, -1, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("u5second"); }, &u3, 5, false);
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"u-1", "u5", "u5second", "timerA", "timerB"}));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthersDuringThePass) {
    Scheduler s;
    Recorder r;
    int a, b, c;
    s.schedule(
        [&](float) {
            r.calls.push_back("a");
            s.unschedule("a", &a);   // itself
            s.unscheduleAllForTarget(&b);  // a later one in the same pass
        },
        &a, "a", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("b"); }, &b, "b", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("c"); }, &c, "c", 0.f, false);
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "c", "c"}));
    EXPECT_FALSE(s.isScheduled("a", &a));
    EXPECT_FALSE(s.isScheduled("b", &b));
}

TEST_F(SchedulerTest, EntriesAddedDuringAPassStartInTheNextPass) {
    Scheduler s;
    Recorder r;
    int a, b, u;
    s.scheduleUpdate(
        [&](float) {
            r.calls.push_back("u");
            if (!s.isScheduled("b", &b)) s.schedule([&](float) { r.calls.push_back("b"); }, &b, "b", 0.f, false);
        },
        &u, 0, false);
    s.schedule(
        [&](float) {
            r.calls.push_back("a");
            s.scheduleUpdate([&](float) { r.calls.push_back("u2"); }, &a, -5, false);
        },
        &a, "a", 0.f, 0, 0.f, false);
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"u", "a"}));
    r.calls.clear();
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"u2", "u", "b"}));
}

TEST_F(SchedulerTest, UpdateReplacingItselfDoesNotRunTwice) {
    Scheduler s;
    int target;
    int first = 0, second = 0;
    s.scheduleUpdate(
        [&](float) {
            ++first;
            s.scheduleUpdate([&](float) { ++second; }, &target, 0, false);
        },
        &target, 0, false);
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, IntervalDelayAndRepeat) {
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        int steps;
        int expectFires;
    };
    const Case cases[] = {
        // Steps of 0.125 s (exact in binary), ten of them.
        {"everyPass", 0.f, Scheduler::kRepeatForever, 0.f, 10, 10},
        {"halfSecond", 0.5f, Scheduler::kRepeatForever, 0.f, 10, 2},
        {"repeatTwiceMeansThreeFires", 0.f, 2, 0.f, 10, 3},
        {"onceAfterDelay", 0.f, 0, 0.35f, 10, 1},
        {"delayThenInterval", 0.25f, Scheduler::kRepeatForever, 0.5f, 10, 4},  // 0.5, 0.75, 1.0, 1.25
        {"delayNotReached", 0.f, 0, 2.f, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        int target;
        int fires = 0;
        s.schedule([&](float) { ++fires; }, &target, "k", c.interval, c.repeat, c.delay, false);
        for (int i = 0; i < c.steps; ++i) s.update(0.125f);
        EXPECT_EQ(fires, c.expectFires);
        bool forever = c.repeat == Scheduler::kRepeatForever;
        if (!forever && fires == static_cast<int>(c.repeat) + 1) {
            EXPECT_FALSE(s.isScheduled("k", &target));
        }
    }
}

TEST_F(SchedulerTest, TimerGetsTimeSinceItLastFired) {
    Scheduler s;
    int target;
    std::vector<float> got;
    s.schedule([&](float dt) { got.push_back(dt); }, &target, "k", 0.25f, false);
    for (int i = 0; i < 6; ++i) s.update(0.1f);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0], 0.3f, 1e-5);
    EXPECT_NEAR(got[1], 0.3f, 1e-5);
}

TEST_F(SchedulerTest, PausedTargetsAreSkippedAndResumeWhereTheyWere) {
    Scheduler s;
    int a, b;
    int fa = 0, fb = 0;
    s.schedule([&](float) { ++fa; }, &a, "k", 0.f, false);
    s.scheduleUpdate([&](float) { ++fb; }, &b, 0, true);
    s.update(0.1f);
    EXPECT_EQ(fa, 1);
    EXPECT_EQ(fb, 0);
    EXPECT_TRUE(s.isTargetPaused(&b));
    s.pauseTarget(&a);
    s.resumeTarget(&b);
    s.update(0.1f);
    EXPECT_EQ(fa, 1);
    EXPECT_EQ(fb, 1);
}

TEST_F(SchedulerTest, MemberFunctionKeysAreDistinct) {
    struct Target {
        int a = 0, b = 0;
        void tickA(float) { ++a; }
        void tickB(float) { ++b; }
    } t;
    Scheduler s;
    s.scheduleSelector(&Target::tickA, &t, 0.f, false);
    s.scheduleSelector(&Target::tickB, &t, 0.f, false);
    s.update(0.1f);
    s.unscheduleSelector(&Target::tickA, &t);
    EXPECT_FALSE(s.isScheduledSelector(&Target::tickA, &t));
    EXPECT_TRUE(s.isScheduledSelector(&Target::tickB, &t));
    s.update(0.1f);
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(t.b, 2);
}

TEST_F(SchedulerTest, UnscheduleAllKeepsTheActionManagerRunning) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(engine::Delay::create(10.f));
    int fires = 0;
    n->schedule([&](float) { ++fires; }, "k");
    director()->getScheduler()->unscheduleAll();
    frames(2);
    EXPECT_EQ(fires, 0);
    ASSERT_EQ(n->numberOfRunningActions(), 1u);
}

TEST_F(SchedulerTest, MainThreadFunctionsFromOtherThreadsRunInTheNextFrameInOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            director()->getScheduler()->performFunctionInMainThread([&order, i] { order.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "never inside the call";
    // A function queued while the batch runs waits for the next frame.
    director()->getScheduler()->performFunctionInMainThread(
        [&] { director()->getScheduler()->performFunctionInMainThread([&] { order.push_back(-1); }); });
    frames(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    frames(1);
    ASSERT_EQ(order.size(), 101u);
    EXPECT_EQ(order.back(), -1);
}

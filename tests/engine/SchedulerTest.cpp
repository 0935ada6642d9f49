/*
 * Checks the order, timing and lifetime rules of Scheduler, mostly by scheduling callbacks that
 * log their names and comparing the log after each update(). One update() is a pass: per-target
 * updates run first by priority, then timers in the order they were scheduled. Much of the rest
 * covers changes made from inside a callback while a pass is running: removals count at once,
 * while new entries wait for the next pass. Most tests drive a local Scheduler by hand; those that
 * need nodes, actions or main-thread functions use the director's scheduler and advance it with
 * frames().
 */
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "Engine/Action.h"
#include "Engine/Node.h"
#include "Engine/Scheduler.h"
#include "alloc/AllocationCount.h"

using namespace engine;

namespace {
// Callbacks append their names here, so one comparison checks both which ran and in what order.
struct Recorder {
    std::vector<std::string> calls;
};
}  // namespace

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersInOrderOfScheduling) {
    Scheduler s;
    Recorder r;
    // Only the addresses of these ints are used: each stands for a target, and the values are not
    // read.
    int t1, t2, u1, u2, u3;
    // An interval of 0 fires in every pass; the last argument is whether the target starts paused.
    s.schedule([&](float) { r.calls.push_back("timerA"); }, &t1, "a", 0.f, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("u5"); }, &u1, 5, false);
    s.schedule([&](float) { r.calls.push_back("timerB"); }, &t2, "b", 0.f, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("u-1"); }, &u2, -1, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("u5second"); }, &u3, 5, false);
    s.update(0.1f);
    // Priority -1 leads, the two at 5 keep the order they were scheduled in, and the timers follow
    // although timerA was scheduled before any update.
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
    // The first pass logs a, which removes itself and b, then c. The second has only c left.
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
            // The check keeps the second pass from scheduling b again, so the entry made in the
            // first pass is the one that runs.
            if (!s.isScheduled("b", &b)) s.schedule([&](float) { r.calls.push_back("b"); }, &b, "b", 0.f, false);
        },
        &u, 0, false);
    // The longer form takes interval, repeat and delay. A repeat of 0 means a single fire, so "a"
    // is missing from the second pass.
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
    // Added from a timer, u2 missed the first pass; at priority -5 it now runs ahead of u at 0.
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
    // The replacement is made in the first pass and runs in the second only. Had it also run in
    // the pass that made it, this would be 2.
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, IntervalDelayAndRepeat) {
    struct Case {
        const char* name;
        float interval;
        // Counts the fires after the first, so 2 gives three fires and 0 gives one.
        unsigned int repeat;
        float delay;
        int steps;
        int expectFires;
    };
    // Ten steps make 1.25 s. A half-second interval fires at 0.5 and 1.0, so twice; a delay of
    // 0.35 is first passed at the third step, 0.375; a delay of 2 is not reached at all.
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
        // A timer with a limit must be gone after its last fire. The case whose delay is not
        // reached has 0 fires against 1 here, so it skips the check.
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
    // The interval of 0.25 is first passed at the third step, and the callback gets the whole 0.3
    // that went by, not the interval. Counting starts afresh from there, so the sixth step gives
    // 0.3 again. The tolerance is there because 0.1 is not exact in binary.
    EXPECT_NEAR(got[0], 0.3f, 1e-5);
    EXPECT_NEAR(got[1], 0.3f, 1e-5);
}

TEST_F(SchedulerTest, PausedTargetsAreSkippedAndResumeWhereTheyWere) {
    Scheduler s;
    int a, b;
    int fa = 0, fb = 0;
    s.schedule([&](float) { ++fa; }, &a, "k", 0.f, false);
    // Scheduled paused, so b sits out the first pass. The two targets then swap states, and the
    // second pass runs b alone.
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
    // Both timers have the same target, so the member function is all that tells them apart. Only
    // tickA may stop: it ends with one call and tickB with two.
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
    // Long enough to be still running after the two frames below.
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
    // Waiting here means that all 100 functions are queued before the frame starts, and that the
    // worker is done with the scheduler.
    worker.join();
    EXPECT_TRUE(order.empty()) << "never inside the call";
    // A function queued while the batch runs waits for the next frame.
    director()->getScheduler()->performFunctionInMainThread(
        [&] { director()->getScheduler()->performFunctionInMainThread([&] { order.push_back(-1); }); });
    frames(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    frames(1);
    // The outer function ran in the first frame and queued the inner one, which brings the total
    // to 101 a frame later.
    ASSERT_EQ(order.size(), 101u);
    EXPECT_EQ(order.back(), -1);
}

TEST_F(SchedulerTest, SameKeyOnTwoTargetsIsTwoTimers) {
    Scheduler s;
    Recorder r;
    int a, b;
    s.schedule([&](float) { r.calls.push_back("a"); }, &a, "k", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("b"); }, &b, "k", 0.f, false);
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "b"}));
    // Scheduling a's key again changes a's timer only.
    s.schedule([&](float) { r.calls.push_back("a2"); }, &a, "k", 1.f, false);
    r.calls.clear();
    // With its interval now 1, a's timer is not due after 0.1, which leaves b alone in the log.
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"b"}));
    s.unschedule("k", &b);
    EXPECT_TRUE(s.isScheduled("k", &a));
    EXPECT_FALSE(s.isScheduled("k", &b));
    // b's new timer comes after a's, which kept its place.
    s.schedule([&](float) { r.calls.push_back("b2"); }, &b, "k", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("a3"); }, &a, "k", 0.f, false);
    r.calls.clear();
    s.update(0.1f);
    // Scheduling an existing key again swaps the callback and interval but not the position, so a3
    // still precedes b2, although b2 was scheduled first.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a3", "b2"}));
    EXPECT_FALSE(s.isScheduled("other", &a));
    // Asking about an address that was never scheduled gives false.
    EXPECT_FALSE(s.isScheduled("k", &r));
}

TEST_F(SchedulerTest, ScheduleUnschedulePauseAndResumeWhileAnUpdateRuns) {
    Scheduler s;
    Recorder r;
    int u, later, a, b, c, d, added;
    bool first = true;
    std::vector<bool> seen;
    s.scheduleUpdate(
        [&](float) {
            r.calls.push_back("u");
            // The changes are made in the first pass only; repeated, they would pause b again
            // after the test resumes it.
            if (!first) return;
            first = false;
            s.schedule([&](float) { r.calls.push_back("added"); }, &added, "k", 0.f, false);
            s.unschedule("k", &a);
            s.pauseTarget(&b);
            s.resumeTarget(&c);
            s.unscheduleUpdate(&later);
            // Answered at once, inside the pass.
            seen = {s.isScheduled("k", &added), s.isScheduled("k", &a), s.hasUpdate(&later), s.isTargetPaused(&b),
                    s.isTargetPaused(&c)};
        },
        &u, 0, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("later"); }, &later, 1, false);
    s.schedule([&](float) { r.calls.push_back("a"); }, &a, "k", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("b"); }, &b, "k", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("c"); }, &c, "k", 0.f, true);
    s.schedule([&](float) { r.calls.push_back("d"); }, &d, "k", 0.f, false);
    s.update(0.1f);
    // The update runs before the timers, so its changes already hold for them: a is removed, b
    // paused and c resumed. The entry added waits for the next pass, and the later update is gone
    // before its turn.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"u", "c", "d"}));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true, false}));
    r.calls.clear();
    s.update(0.1f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"u", "c", "d", "added"}));
    s.resumeTarget(&b);
    r.calls.clear();
    s.update(0.1f);
    // Resuming b puts it back in its old place, before c, not at the end.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"u", "b", "c", "d", "added"}));
}

TEST_F(SchedulerTest, TargetGoneDuringAPassLeavesNothingForTheNextAtItsAddress) {
    Scheduler s;
    Recorder r;
    int killer, gone, after;
    s.scheduleUpdate(
        [&](float) {
            // Once "k" is gone the killer does nothing more, so the replacement timer is set up a
            // single time.
            if (!s.isScheduled("k", &gone)) return;
            r.calls.push_back("killer");
            s.unscheduleAllForTarget(&gone);
            // A new target where the old one was, as freed memory comes back: its timer
            // is its own, starts in the next pass, and its pause state is what it asks.
            s.schedule([&](float) { r.calls.push_back("new"); }, &gone, "other", 0.f, true);
        },
        &killer, 0, false);
    s.scheduleUpdate([&](float) { r.calls.push_back("goneUpdate"); }, &gone, 1, false);
    s.schedule([&](float) { r.calls.push_back("gone"); }, &gone, "k", 0.f, false);
    s.schedule([&](float) { r.calls.push_back("after"); }, &after, "k", 0.f, false);
    s.update(0.1f);
    // Neither the old target's update, due at priority 1, nor its timer may run after the removal,
    // and the new timer must not take over their turn in this pass.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"killer", "after"}));
    EXPECT_FALSE(s.hasUpdate(&gone));
    EXPECT_FALSE(s.isScheduled("k", &gone));
    EXPECT_TRUE(s.isScheduled("other", &gone));
    // The old target was running, so a paused state here shows that nothing of it was carried over
    // to the new one.
    EXPECT_TRUE(s.isTargetPaused(&gone));
    s.resumeTarget(&gone);
    r.calls.clear();
    s.update(0.1f);
    // The new timer was scheduled last, so it comes after "after" even though its address was in
    // use earlier.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"after", "new"}));
}

TEST_F(SchedulerTest, NodeDeletedByAnotherNodesUpdateRunsNoMore) {
    Scene* scene = runScene();
    Node* victim = Node::create();
    Node* killer = Node::create();
    scene->addChild(killer);
    scene->addChild(victim);
    frames(1);  // the scene alone holds them now
    int victimFires = 0, killerFires = 0;
    killer->schedule(
        [&](float) {
            ++killerFires;
            // Cleared after the removal, so later frames do not touch the deleted node.
            if (victim) {
                victim->removeFromParent();  // the last hold: deleted here
                victim = nullptr;
            }
        },
        "kill");
    // Later in the pass than the killer's.
    victim->schedule([&](float) { ++victimFires; }, "tick");
    frames(3);
    EXPECT_EQ(killerFires, 3);
    // The victim's timer was due later in the very pass that deleted it, so a call would have run
    // on behalf of a deleted node.
    EXPECT_EQ(victimFires, 0);
}

TEST_F(SchedulerTest, TargetWithNothingLeftTakesThePauseStateItIsScheduledWith) {
    // A target whose last entry ends (its last fire, an unschedule of each kind) has
    // nothing scheduled: the next schedule sets its pause state again.
    struct Case {
        const char* name;
        // Ends the target's only entry in one particular way. The functions for all targets ignore
        // the pointer.
        std::function<void(Scheduler&, int*)> end;
    };
    const Case cases[] = {
        {"lastFire", [](Scheduler& s, int*) { s.update(0.1f); }},
        {"unschedule", [](Scheduler& s, int* t) { s.unschedule("once", t); }},
        {"unscheduleAllForTarget", [](Scheduler& s, int* t) { s.unscheduleAllForTarget(t); }},
        {"unscheduleAll", [](Scheduler& s, int*) { s.unscheduleAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        int target, fires = 0;
        // Repeat 0 makes this a one-shot, so that a single update is enough to end it in the first
        // case.
        s.schedule([&](float) { ++fires; }, &target, "once", 0.f, 0, 0.f, false);
        c.end(s, &target);
        EXPECT_FALSE(s.isScheduled("once", &target));
        s.schedule([&](float) { ++fires; }, &target, "next", 0.f, true);
        EXPECT_TRUE(s.isTargetPaused(&target));
        // The one-shot fired once in the first case and not in the others, so the check compares
        // with the count so far instead of with 0.
        const int before = fires;
        s.update(0.1f);
        EXPECT_EQ(fires, before);
    }
    // While it still has its update, its state stays.
    Scheduler s;
    int target;
    // This entry sets the target to running. The timer added next asks for paused but is
    // overruled, because the target already has something scheduled. Once both are ended, the same
    // request takes effect.
    s.scheduleUpdate([](float) {}, &target, 0, false);
    s.schedule([](float) {}, &target, "k", 0.f, true);
    EXPECT_FALSE(s.isTargetPaused(&target));
    s.unscheduleUpdate(&target);
    s.unschedule("k", &target);
    s.scheduleUpdate([](float) {}, &target, 0, true);
    EXPECT_TRUE(s.isTargetPaused(&target));
}

TEST_F(SchedulerTest, OrderOfSchedulingHoldsAcrossRemovalsAndReuse) {
    Scheduler s;
    Recorder r;
    int targets[8];
    auto add = [&](int i) {
        // The index is copied into the callback, which runs after this call has returned.
        s.schedule([&r, i](float) { r.calls.push_back("t" + std::to_string(i)); }, &targets[i], "k", 0.f, false);
    };
    for (int i = 0; i < 8; ++i) add(i);
    for (int i = 1; i < 8; i += 2) s.unschedule("k", &targets[i]);
    add(3);
    add(1);
    s.update(0.1f);
    // With the odd ones removed, 0, 2, 4 and 6 keep their order. Timers 3 and 1 count as new, so
    // they go to the end in the order they were added, whatever places they had before.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"t0", "t2", "t4", "t6", "t3", "t1"}));
    // Updates: by priority, ties in order of scheduling, a replaced one at the end of its tie.
    r.calls.clear();
    Scheduler u;
    int a, b, c;
    u.scheduleUpdate([&](float) { r.calls.push_back("a"); }, &a, 0, false);
    u.scheduleUpdate([&](float) { r.calls.push_back("b"); }, &b, 0, false);
    u.scheduleUpdate([&](float) { r.calls.push_back("c"); }, &c, -1, false);
    u.scheduleUpdate([&](float) { r.calls.push_back("a2"); }, &a, 0, false);
    u.update(0.1f);
    // An update scheduled again moves behind b, its equal in priority, unlike a timer, which keeps
    // its place when its key is scheduled again.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"c", "b", "a2"}));
}

TEST_F(SchedulerTest, AnEndedEntryLetsItsCallbackGoAtOnceOrAfterThePassItEndedIn) {
    // What a callback holds is let go as the entry ends, except while a pass runs (the
    // callback may be the one running): then once the pass is over.
    struct Case {
        const char* name;
        std::function<void(Scheduler&, int*)> end;
    };
    const Case cases[] = {
        {"unschedule", [](Scheduler& s, int* t) { s.unschedule("k", t); }},
        {"unscheduleUpdate", [](Scheduler& s, int* t) { s.unscheduleUpdate(t); }},
        {"updateReplaced", [](Scheduler& s, int* t) { s.scheduleUpdate([](float) {}, t, 0, false); }},
        {"unscheduleAllForTarget", [](Scheduler& s, int* t) { s.unscheduleAllForTarget(t); }},
        {"unscheduleAll", [](Scheduler& s, int*) { s.unscheduleAll(); }},
    };
    for (const Case& c : cases) {
        for (bool inPass : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPass ? " in a pass" : " between passes"));
            Scheduler s;
            int target, other;
            auto held = std::make_shared<int>(0);
            // The missing first letter lets this match both "unscheduleUpdate" and
            // "updateReplaced". Those cases need the target to have an update to end; the others
            // start from a timer.
            const bool update = std::string(c.name).find("pdate") != std::string::npos;
            if (update)
                s.scheduleUpdate([held](float) {}, &target, 0, false);
            else
                s.schedule([held](float) {}, &target, "k", 0.f, false);
            std::weak_ptr<int> watch = held;
            // From here the scheduled callback has the only share, so the weak pointer's count
            // tells whether the scheduler still keeps that callback.
            held.reset();
            // Stays at -1 until the entry has been ended, which also lets the callback below see
            // that its work is done.
            long heldAfterEnd = -1;
            if (inPass) {
                // Priority -1 puts this ahead of the target's own update at 0 and of the timers,
                // so the entry is ended before its turn.
                s.scheduleUpdate(
                    [&](float) {
                        if (heldAfterEnd >= 0) return;
                        c.end(s, &target);
                        heldAfterEnd = watch.use_count();
                    },
                    &other, -1, false);
                s.update(0.1f);
                // The entry has ended but its callback is still alive, as the pass is not over.
                EXPECT_EQ(heldAfterEnd, 1);
            } else {
                c.end(s, &target);
                EXPECT_EQ(watch.use_count(), 0);
            }
            s.update(0.1f);
            EXPECT_EQ(watch.use_count(), 0);
        }
    }
}

TEST_F(SchedulerTest, TimersRestartedEveryFrameByManyTargetsAllocateNothing) {
    // Each target ends its timer and starts it again, in a pass and between passes, in an
    // order that differs from frame to frame: the entries and records let go are used again.
    Scheduler s;
    const int kTargets = 300;
    std::vector<int> targets(kTargets);
    int ticks = 0, others = 0;
    auto restart = [&](int i) {
        // Ending "tick" first makes the next call a new entry, while "other" is scheduled over an
        // existing one unless the target was just cleared. Both paths are thus used for each
        // target.
        s.unschedule("tick", &targets[i]);
        s.schedule([&ticks](float) { ++ticks; }, &targets[i], "tick", 0.f, false);
        s.schedule([&others](float) { ++others; }, &targets[i], "other", 0.f, false);
    };
    int driver;
    int frame = 0;
    s.scheduleUpdate(
        [&](float) {
            // 7 and 300 have no common factor, so each target comes up exactly once, and the frame
            // number shifts the start: 0, 7, 14 in frame 0, then 1, 8, 15 in frame 1.
            for (int i = 0; i < kTargets; ++i) restart((i * 7 + frame) % kTargets);
        },
        &driver, 0, false);
    for (int i = 0; i < kTargets; ++i) restart(i);
    long made = 0;
    // The update above holds this same variable by reference, so the loop must count with it and
    // not with one of its own.
    for (frame = 0; frame < 6; ++frame) {
        const long before = t_allocations;
        s.update(0.1f);
        // Between passes, every third target from 299 down to 2 loses all its entries and gets
        // both back, which is 100 targets a frame.
        for (int i = kTargets - 1; i >= 0; i -= 3) {
            s.unscheduleAllForTarget(&targets[i]);
            restart(i);
        }
        // The first two frames may allocate while storage grows to its working size; only the four
        // after them have to do without.
        if (frame >= 2) made += t_allocations - before;
    }
    EXPECT_EQ(made, 0);
    // Each pass's update ends every "tick" before the timers' turn; "other" only changes.
    EXPECT_EQ(ticks, 0);
    // Restarting "other" during a pass does not cost it its turn, so 300 timers over 6 passes give
    // 1800 calls.
    EXPECT_EQ(others, 6 * kTargets);
    for (int i = 0; i < kTargets; ++i) EXPECT_TRUE(s.isScheduled("tick", &targets[i]) && s.isScheduled("other", &targets[i]));
}

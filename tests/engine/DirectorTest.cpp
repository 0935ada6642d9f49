/*
 * Drives the director frame by frame and checks the order of work inside a frame, what is put off
 * to a later point, and how the design is fitted into the window. Several tests also require that
 * frames allocate nothing: they read t_allocations before and after the call in question and
 * compare the difference. Such tests first let storage grow in uncounted frames or calls, so what
 * they measure is reuse. The fixture gives every test a fresh director and checks that no engine
 * object is left afterwards.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Engine/Action.h"
#include "Engine/DrawRecorder.h"
#include "alloc/AllocationCounter.h"
#include "Engine/Node.h"
#include "Engine/Scheduler.h"

using namespace engine;

using DirectorTest = EngineTest;

// Two requests before the frame and one from inside the callback must lead to a single shutdown.
// The first frame runs the callback and then takes the scene down; the second adds nothing to
// either list.
TEST_F(DirectorTest, EndIsDeferredAndCallsTheReleaseCallbackOnceBeforeTheSceneGoes) {
    Scene* scene = runScene();
    std::vector<std::string> order;
    struct Watch : Node {
        std::vector<std::string>* order = nullptr;
        void onExit() override {
            order->push_back("exit");
            Node::onExit();
        }
    };
    Watch* w = createAutoreleased<Watch>();
    // Set before the node joins the scene, since onExit() writes through this pointer.
    w->order = &order;
    scene->addChild(w);
    int calls = 0;
    director()->SetCallBackRelease([&] {
        ++calls;
        order.push_back("release");
        EXPECT_NE(director()->getRunningScene(), nullptr) << "scene still there for the callback";
        director()->end();  // asking again from inside changes nothing
    });
    director()->end();
    director()->end();
    EXPECT_EQ(calls, 0) << "deferred to the next frame";
    EXPECT_FALSE(director()->isEnded());
    EXPECT_NE(director()->getRunningScene(), nullptr);
    director()->frame(1.f / 60.f);
    director()->frame(1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"release", "exit"}));
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, EndPurgesCachesAfterTheScene) {
    runScene();
    std::vector<int> order;
    // Pushes 1 only if the running scene is already gone, and -1 otherwise. The second purger adds
    // 2, which shows that purgers run in the order they were added.
    director()->addCachePurger([&] { order.push_back(director()->getRunningScene() ? -1 : 1); });
    director()->addCachePurger([&] { order.push_back(2); });
    director()->end();
    director()->frame(0.f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// The work is registered as timer, update, action, main, so the expected order can come only from
// the phases of the frame and not from the order of registration. The update priority of 10 does
// not move it behind the timer either.
TEST_F(DirectorTest, FrameRunsActionsThenUpdatesThenTimersThenMainThreadFunctionsThenDraws) {
    Scene* scene = runScene();
    std::vector<std::string> order;
    struct Probe : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
        void draw() override {
            order->push_back("draw");
            Node::draw();
        }
    };
    Probe* p = createAutoreleased<Probe>();
    p->order = &order;
    scene->addChild(p);
    p->schedule([&](float) { order.push_back("timer"); }, "t");
    p->scheduleUpdateWithPriority(10);
    p->runAction(CallFunc::create([&] { order.push_back("action"); }));
    director()->getScheduler()->performFunctionInMainThread([&] { order.push_back("main"); });
    director()->frame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update", "timer", "main", "draw"}));
    EXPECT_EQ(director()->getTotalFrames(), 1u);
}

// The node records one op per frame. If ops piled up, three frames would leave 3 instead of 1.
TEST_F(DirectorTest, RecordedDrawsHoldOnlyTheLastFrame) {
    Scene* scene = runScene();
    struct Painted : Node {
        void draw() override { DrawRecorder::getInstance().recordNode(this, "sprite", "probe"); }
    };
    scene->addChild(createAutoreleased<Painted>());
    for (int i = 0; i < 3; ++i) director()->frame(1.f / 60.f);
    // A long run must not keep every frame's draws.
    EXPECT_EQ(DrawRecorder::getInstance().ops().size(), 1u);
}

TEST_F(DirectorTest, AFrameAfterOneThatDrewMoreThanEverClearsWithoutAllocating) {
    Scene* scene = runScene();
    struct Painted : Node {
        void draw() override { DrawRecorder::getInstance().recordNode(this, "sprite", "probe"); }
    };
    for (int i = 0; i < 5; ++i) scene->addChild(createAutoreleased<Painted>());
    for (int i = 0; i < 3; ++i) director()->frame(1.f / 60.f);
    // Drawn again after the frame (as a second look at the scene does): more ops than any
    // frame before, all of which the next frame's clear keeps for their storage.
    for (int extra = 0; extra < 3; ++extra) {
        // The frame left 5 ops; this adds 5 more, and the op below makes 11, more than the frames
        // before had used.
        scene->visit();
        DrawOp clearOp;
        clearOp.kind = "clear";
        DrawRecorder::getInstance().record(clearOp);
        // Read right before clear(), so the allocations made by the extra draws and the added op
        // are not counted.
        const long before = t_allocations;
        DrawRecorder::getInstance().clear();
        EXPECT_EQ(t_allocations - before, 0) << "round " << extra;
        EXPECT_TRUE(DrawRecorder::getInstance().ops().empty());
        director()->frame(1.f / 60.f);
        EXPECT_EQ(DrawRecorder::getInstance().ops().size(), 5u);
    }
}

TEST_F(DirectorTest, FramesDrawingMoreAndFewerOpsRecordJustTheirOwn) {
    Scene* scene = runScene();
    struct Painted : Node {
        std::string name;
        void draw() override { DrawRecorder::getInstance().recordNode(this, "sprite", name); }
    };
    std::vector<Painted*> painted;
    for (int i = 0; i < 7; ++i) {
        Painted* p = createAutoreleased<Painted>();
        p->name = "probe" + std::to_string(i);
        p->setVisible(false);
        scene->addChild(p);
        painted.push_back(p);
    }
    // More, fewer, none, then the most again: every frame lists exactly its draws, and once
    // the most were drawn a frame takes its ops from those cleared before.
    const size_t counts[] = {5, 2, 7, 0, 3, 7, 1, 7};
    for (size_t round = 0; round < sizeof(counts) / sizeof(counts[0]); ++round) {
        const size_t count = counts[round];
        // Makes the first count nodes visible. Nodes draw in the order they were added, so op i
        // has to belong to painted[i].
        for (size_t i = 0; i < painted.size(); ++i) painted[i]->setVisible(i < count);
        const long before = t_allocations;
        director()->frame(1.f / 60.f);
        const long made = t_allocations - before;
        // Rounds 0 to 2 draw 5, 2 and 7 ops and may allocate. From round 3 on no frame needs more
        // than the 7 already seen, so none may allocate, even when the number rises again from 0
        // to 3 or from 1 to 7.
        if (round > 2) {
            EXPECT_EQ(made, 0) << "round " << round;
        }
        const std::vector<DrawOp>& ops = DrawRecorder::getInstance().ops();
        ASSERT_EQ(ops.size(), count) << "round " << round;
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(ops[i].node, painted[i]);
            EXPECT_EQ(ops[i].detail, painted[i]->name);
            EXPECT_EQ(ops[i].kind, "sprite");
        }
    }
}

// Twelve actions end in one frame after no more than three did before, and that frame may not
// allocate. Any room the purge needs must therefore be there before the frames begin.
TEST_F(DirectorTest, FramesThatStepAndPurgeSlidesOfMoreTargetsThanEverAllocateNothing) {
    Scene* scene = runScene();
    std::vector<Node*> row;
    for (int i = 0; i < 12; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        row.push_back(n);
    }
    frames(2);  // the scene's first frames
    // A few slides first, then more than ever, each started between frames as a message
    // handler starts them; every target's action ends in the same frame and is purged there.
    for (size_t count : {3u, 12u}) {
        // Outside the count: starting an action may allocate, stepping and purging it may not.
        for (size_t i = 0; i < count; ++i) row[i]->runAction(MoveTo::create(0.2f, Vec2(0.f, 10.f)));
        long made = 0;
        // A slide of 0.2 s takes about 12 frames at 60 per second, so 20 frames cover the moves,
        // the frame that purges them and some idle ones.
        for (int f = 0; f < 20; ++f) {
            const long before = t_allocations;
            director()->frame(1.f / 60.f);
            made += t_allocations - before;
        }
        EXPECT_EQ(made, 0) << count << " slides";
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(row[i]->numberOfRunningActions(), 0u);
            EXPECT_FLOAT_EQ(row[i]->getPosition().y, 10.f);
        }
    }
}

TEST_F(DirectorTest, TheFramesAfterOneThatScheduledMoreTimersThanEverAllocateNothing) {
    runScene();
    frames(2);  // the scene's first frames
    Scheduler* scheduler = director()->getScheduler();
    const char* const keys[] = {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"};
    // target serves just as an address that identifies the owner of the timers.
    int target = 0, fired = 0;
    // From inside a frame, as a handled message opens a dialog with its countdown: a few
    // timers first, then more than ever.
    for (size_t count : {3u, 12u}) {
        // count is captured by value because it belongs to the loop. The opener schedules the
        // timers from inside its own call and then takes itself off, so it runs once.
        scheduler->schedule(
            [&, count](float) {
                for (size_t i = 0; i < count; ++i) scheduler->schedule([&fired](float) { ++fired; }, &target, keys[i], 0.f, false);
                scheduler->unschedule("opener", &target);
            },
            &target, "opener", 0.f, false);
        // The opener's frame may allocate; the count starts with the frame after it.
        frames(1);
        // Cleared so that the total does not depend on whether new timers already fire in the
        // frame that made them.
        fired = 0;
        long made = 0;
        for (int f = 0; f < 5; ++f) {
            const long before = t_allocations;
            director()->frame(1.f / 60.f);
            made += t_allocations - before;
        }
        EXPECT_EQ(made, 0) << count << " timers";
        // An interval of 0 fires once per frame: 15 calls for 3 timers and 60 for 12.
        EXPECT_EQ(fired, static_cast<int>(5 * count));
        // The next round uses the same keys again, and target goes out of scope with the test, so
        // no timer may stay behind.
        for (size_t i = 0; i < count; ++i) scheduler->unschedule(keys[i], &target);
    }
}

// The frame drops the reference that create() left to the pool. temp had no other and dies; kept
// has the one from retain(), and its release() deletes it at once, without waiting for a frame.
TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    long before = Object::liveCount();
    Node* temp = Node::create();
    EXPECT_EQ(Object::liveCount(), before + 1);
    Node* kept = Node::create();
    kept->retain();
    director()->frame(0.f);
    EXPECT_EQ(Object::liveCount(), before + 1);
    (void)temp;
    kept->release();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(DirectorTest, ShowAllFitsTheDesignIntoTheFrame) {
    struct Case { Size frame, design; float scale; Rect viewport; };
    // The scale is the smaller of the two ratios and the rest is split evenly into borders. For
    // 854x480 the ratios are about 0.89 and 0.75, so the picture is 720x480 and starts at x = (854
    // - 720) / 2 = 67. For 800x800 the width decides, and the border is (800 - 400) / 2 = 200 in
    // height.
    const Case cases[] = {
        {{960, 640}, {960, 640}, 1.f, Rect(0, 0, 960, 640)},
        {{854, 480}, {960, 640}, 0.75f, Rect(67, 0, 720, 480)},
        {{1920, 1080}, {960, 640}, 1.6875f, Rect(150, 0, 1620, 1080)},
        {{800, 800}, {800, 400}, 1.f, Rect(0, 200, 800, 400)},
    };
    for (const Case& c : cases) {
        director()->setFrameSize(c.frame.width, c.frame.height);
        director()->setDesignResolutionSize(c.design.width, c.design.height);
        EXPECT_FLOAT_EQ(director()->getScaleX(), c.scale);
        EXPECT_EQ(director()->getWinSize(), c.design);
        EXPECT_EQ(director()->getVisibleSize(), c.design);
        EXPECT_EQ(director()->getViewportRect(), c.viewport);
    }
}

TEST_F(DirectorTest, ReplacingTheSceneExitsAndReleasesTheOldOne) {
    long before = Object::liveCount();
    Scene* first = runScene();
    // Keeps the old scene alive so that isRunning() can still be asked after it was replaced.
    first->retain();
    Scene* second = runScene();
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(director()->getRunningScene(), second);
    first->release();
    director()->frame(0.f);
    // One more than at the start: the second scene. The first must be gone once the test's hold
    // and the frame's pool have let go.
    EXPECT_EQ(Object::liveCount(), before + 1);
}

TEST_F(DirectorTest, TeardownLeavesNoLiveObjectsEvenWithRunningWork) {
    long before = Object::liveCount();
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->addChild(Node::create());
    n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.f, Vec2(1, 1)), Delay::create(1.f))));
    n->schedule([](float) {}, "t", 0.5f);
    // With no parent, this node lives on after the first frame through its running action alone,
    // so the teardown has to release the action manager's targets as well as the scene.
    Node* orphan = Node::create();  // never added, running an action
    orphan->runAction(Delay::create(3.f));
    frames(5);
    // TearDown calls this again with no instance left, so a repeated call has to be harmless.
    Director::destroyInstance();
    EXPECT_EQ(Object::liveCount(), before);
}

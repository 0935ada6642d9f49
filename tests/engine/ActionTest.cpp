/*
 * Runs actions on nodes with hand-picked time steps and checks positions, opacity, callback order
 * and running counts. Time moves just when a test calls director()->frame(dt) or, with a manager
 * of its own, m.update(dt), so each expected value can be worked out from the steps. Most tests
 * use the fixture's node, which already sits in a running scene, because the actions of a node
 * outside it do not advance. Later tests cover the harder part: callbacks that remove actions,
 * targets or nodes while the manager is still in the middle of a pass.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Engine/Action.h"
#include "Engine/Node.h"

using namespace engine;

namespace {

// Records start, every update(t) and stop, to check what a composite drives.
class Probe : public ActionInterval {
public:
    // The log is borrowed: the vector has to outlive the action, which writes to it up to its
    // stop().
    Probe(float d, std::string name, std::vector<std::string>* log) : ActionInterval(d), m_name(std::move(name)), m_log(log) {}
    static Probe* create(float d, const std::string& name, std::vector<std::string>* log) {
        return createAutoreleased<Probe>(d, name, log);
    }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        m_log->push_back(m_name + ":start");
    }
    // t is the finished share of the duration, not seconds: a 0.5 s probe that has run 0.25 s gets
    // 0.5. Only the final value is logged, so the number of steps on the way does not change the
    // log.
    void update(float t) override {
        if (t >= 1.f) m_log->push_back(m_name + ":end");
        last = t;
    }
    void stop() override {
        m_log->push_back(m_name + ":stop");
        ActionInterval::stop();
    }
    float last = -1.f;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

}  // namespace

// Gives each test one node in a running scene. The fixture does not retain it; the scene holds it
// until TearDown destroys the director.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        // Has to come first: the base destroys the old director, and a scene started before that
        // would go with it.
        EngineTest::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    Node* node = nullptr;
};

// Compares with EXPECT_EQ rather than a tolerance, so an action has to land on its end value
// itself and not on a sum of rounded steps.
TEST_F(ActionTest, IntervalActionsLandExactlyOnTheirEndValues) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(1.f, Vec2(33.3f, -7.7f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(33.3f, -7.7f)); }},
        {"MoveBy", [] { return MoveBy::create(0.7f, Vec2(100.f, 50.f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110.f, 70.f)); }},
        {"FadeTo", [] { return FadeTo::create(0.9f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same state. MoveBy depends on it: (10, 20) plus (100, 50)
        // gives the expected (110, 70).
        node->setPosition(10.f, 20.f);
        node->setOpacity(128);
        Action* a = node->runAction(c.make());
        // The node lets go of a finished action, and isDone() is read after that, so the test
        // needs a hold of its own.
        a->retain();
        // Uneven steps that overshoot the end.
        const float steps[] = {0.013f, 0.4f, 0.0f, 0.29f, 0.77f};
        // The running sums are 0.013, 0.413, 0.413, 0.703 and 1.473 s. The 0.5 s fades and the 0.7
        // s move therefore end on the fourth step, and the fifth must not push them further; the
        // other two end on the fifth.
        for (float dt : steps) director()->frame(dt);
        c.check(node);
        EXPECT_TRUE(a->isDone());
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        a->release();
    }
}

// Two separate runAction calls advance side by side. After a quarter of the second the move is at
// 0.25 * (100, 200) = (25, 50) and the opacity at 0.25 * 200 = 50.
TEST_F(ActionTest, MidwayValuesAreInterpolated) {
    node->setPosition(0.f, 0.f);
    node->setOpacity(0);
    node->runAction(MoveTo::create(1.f, Vec2(100.f, 200.f)));
    node->runAction(FadeTo::create(1.f, 200));
    director()->frame(0.25f);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3);
    EXPECT_EQ(node->getOpacity(), 50);
}

TEST_F(ActionTest, SequenceFinishesEachActionBeforeTheNextStarts) {
    std::vector<std::string> log;
    // The trailing nullptr is accepted but not required; the other Sequence::create calls here
    // leave it out. Of the 0.75 s step, a uses 0.5 s, the call none, and b gets the remaining 0.25
    // s, half of its length.
    node->runAction(Sequence::create(Probe::create(0.5f, "a", &log),
                                     CallFunc::create([&] { log.push_back("call"); }),
                                     Probe::create(0.5f, "b", &log), nullptr));
    // One step across the boundary: a ends and stops, the call fires, then b starts.
    director()->frame(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:end", "a:stop", "call", "b:start"}));
    director()->frame(0.25f);
    EXPECT_EQ(log.back(), "b:stop");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Sixty float steps of 1/60 need not add up to exactly 1, yet the call must come in frame 60 and
// not slip to 61. A zero delay still waits for the first frame.
TEST_F(ActionTest, CallFuncAfterDelayFiresOnTheFrameTheDelayEnds) {
    struct Case { float delay; int frameExpected; };
    for (Case c : {Case{1.f, 60}, Case{0.5f, 30}, Case{0.f, 1}}) {
        SCOPED_TRACE(c.delay);
        int firedAt = 0;
        int frame = 0;
        // The callback reads frame by reference when it fires. If it ran inside runAction, frame
        // would still be 0 and firedAt would stay 0.
        node->runAction(Sequence::create(Delay::create(c.delay), CallFunc::create([&] { firedAt = frame; })));
        for (frame = 1; frame <= 70; ++frame) director()->frame(1.f / 60.f);
        EXPECT_EQ(firedAt, c.frameExpected);
    }
}

// A step of no time is enough to run a whole chain of instant actions. CallFuncN must hand over
// the sequence's target, or -2 shows up in the order; if Show ran before Hide, the node would end
// up invisible.
TEST_F(ActionTest, SequenceOfInstantActionsRunsInOrderInOneStep) {
    std::vector<int> order;
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }), Hide::create(),
                                     CallFuncN::create([&](Node* n) { order.push_back(n == node ? 2 : -2); }),
                                     Show::create(), CallFunc::create([&] { order.push_back(3); })));
    node->setVisible(true);
    director()->frame(0.f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(node->isVisible());
}

// The second 0.05 s completes the delay, and Hide takes effect in that same frame rather than in
// the one after.
TEST_F(ActionTest, HideAndShowAtTheEndOfASequence) {
    node->runAction(Sequence::create(Delay::create(0.1f), Hide::create()));
    director()->frame(0.05f);
    EXPECT_TRUE(node->isVisible());
    director()->frame(0.05f);
    EXPECT_FALSE(node->isVisible());
}

// A Spawn is as long as its longest part, here 2 s. After 1 s the move is complete and stays at
// 10, while the fade is halfway: 255 - 200 / 2 = 155.
TEST_F(ActionTest, SpawnRunsSideBySideAndLastsForTheLongest) {
    node->setPosition(0.f, 0.f);
    node->setOpacity(255);
    Action* spawn = node->runAction(Spawn::create(MoveBy::create(1.f, Vec2(10.f, 0.f)), FadeTo::create(2.f, 55)));
    spawn->retain();  // the node lets go of it once done
    director()->frame(1.f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getOpacity(), 155);
    EXPECT_FALSE(spawn->isDone());
    director()->frame(1.f);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    spawn->release();
}

// One frame of 0.5 s is one full round of the inner sequence. With 3 repeats, 2 steps leave it
// unfinished, and 10 steps still give 3 calls, the other seven adding nothing.
TEST_F(ActionTest, RepeatRunsTheInnerActionTheGivenTimes) {
    struct Case { unsigned int times; int steps; int expectCalls; bool done; };
    for (Case c : {Case{3, 2, 2, false}, Case{3, 3, 3, true}, Case{3, 10, 3, true}, Case{1, 1, 1, true}}) {
        SCOPED_TRACE(c.times);
        int calls = 0;
        // The first case leaves its Repeat unfinished. Left running, it would keep moving the node
        // and count into a variable of a round that has ended.
        node->stopAllActions();
        node->setPosition(0.f, 0.f);
        Action* r = node->runAction(Repeat::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(1.f, 0.f)), CallFunc::create([&] { ++calls; })), c.times));
        r->retain();
        for (int i = 0; i < c.steps; ++i) director()->frame(0.5f);
        EXPECT_EQ(calls, c.expectCalls);
        // Each round's MoveBy starts where the last one stopped, so x grows by 1 per call.
        EXPECT_FLOAT_EQ(node->getPositionX(), static_cast<float>(c.expectCalls));
        EXPECT_EQ(r->isDone(), c.done);
        r->release();
    }
    node->stopAllActions();
}

TEST_F(ActionTest, RepeatForeverCarriesOverTimePastEachRound) {
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(Delay::create(0.3f), CallFunc::create([&] { ++calls; }))));
    for (int i = 0; i < 10; ++i) director()->frame(0.1f);  // 1.0 s: rounds end at 0.3, 0.6, 0.9
    EXPECT_EQ(calls, 3);
    // A RepeatForever counts as one running action however many rounds it has made, and does not
    // finish by itself.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Action* a = Delay::create(5.f);
    a->setTag(7);
    node->runAction(a);
    node->runAction(Delay::create(5.f));
    EXPECT_EQ(node->getActionByTag(7), a);
    // An unknown tag gives null rather than some other action, and the untagged delay is not
    // matched either.
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The callback drops the very sequence it is called from, so the step must cope with its own
// action being removed halfway through.
TEST_F(ActionTest, CallbacksMayStopAndStartActionsOnTheirOwnTarget) {
    int laterSteps = 0;
    Action* other = Delay::create(10.f);
    other->setTag(2);
    // The callback stops everything on the node (itself included) and starts a new action.
    node->runAction(other);
    // If the stopped sequence went on to its second call, laterSteps would be -100. Instead one
    // action is left after the frame, the newly started one, and its 0.1 s delay ends in the next
    // frame to make laterSteps 1.
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         node->stopAllActions();
                                         node->runAction(Sequence::create(Delay::create(0.1f), CallFunc::create([&] {
                                                                              ++laterSteps;
                                                                          })));
                                     }),
                                     CallFunc::create([&] { laterSteps = -100; })));
    director()->frame(0.f);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(laterSteps, 0);
    director()->frame(0.1f);
    EXPECT_EQ(laterSteps, 1);
}

// Removing with cleanup also stops the node's actions, so the sequence ends after its first call
// although the manager is still stepping it.
TEST_F(ActionTest, CallbackMayRemoveItsOwnTargetFromTheScene) {
    Node* victim = Node::create();
    node->addChild(victim);
    bool after = false;
    victim->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                       CallFunc::create([&] { after = true; })));
    director()->frame(0.f);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_FALSE(after) << "cleanup stops the rest of the sequence";
}

TEST_F(ActionTest, ActionsOfANodeOffTheSceneWaitUntilItEnters) {
    Node* off = Node::create();
    off->setPosition(0.f, 0.f);
    // The node has no parent and is autoreleased, so its action's entry in the manager is what
    // keeps it alive past the end of the next frame.
    off->runAction(MoveBy::create(1.f, Vec2(10.f, 0.f)));
    director()->frame(0.5f);
    EXPECT_EQ(off->getPositionX(), 0.f);
    node->addChild(off);
    director()->frame(0.5f);
    // The half second spent off the scene is not made up: the move is at 5, not 10.
    EXPECT_FLOAT_EQ(off->getPositionX(), 5.f);
}

// Time passed while paused is lost to actions, not saved for resume(): two frames of 0.5 s move
// the node by 5 instead of 10.
TEST_F(ActionTest, PausedDirectorFreezesActions) {
    node->setPosition(0.f, 0.f);
    node->runAction(MoveBy::create(1.f, Vec2(10.f, 0.f)));
    director()->pause();
    director()->frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    director()->resume();
    director()->frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
}

namespace {
// A node that tells when it goes.
class Watched : public Node {
public:
    // The flag is borrowed and written by the destructor, so it must outlive the node.
    explicit Watched(bool* gone) : m_gone(gone) {}
    ~Watched() override { *m_gone = true; }

private:
    bool* m_gone;
};
}  // namespace

// Both targets carry the same tags, so each lookup and removal has to go by target as well as tag.
// No director frame runs here, which keeps the autoreleased nodes alive for the whole test.
TEST_F(ActionTest, TargetsWithTheSameKindsOfActionsKeepThemApart) {
    ActionManager m;
    Node* a = Node::create();
    Node* b = Node::create();
    Action* moves[2];
    Node* targets[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        targets[i]->setPosition(0.f, 0.f);
        Action* wait = Delay::create(5.f);
        wait->setTag(7);
        moves[i] = MoveBy::create(1.f, Vec2(10.f, 0.f));
        moves[i]->setTag(8);
        // The last argument says whether the target starts paused.
        m.addAction(wait, targets[i], false);
        m.addAction(moves[i], targets[i], false);
    }
    EXPECT_EQ(m.getActionByTag(8, a), moves[0]);
    EXPECT_EQ(m.getActionByTag(8, b), moves[1]);
    m.removeActionByTag(7, a);
    EXPECT_EQ(m.getActionByTag(7, a), nullptr);
    ASSERT_NE(m.getActionByTag(7, b), nullptr);
    EXPECT_EQ(m.numberOfRunningActionsInTarget(a), 1u);
    EXPECT_EQ(m.numberOfRunningActionsInTarget(b), 2u);
    m.pauseTarget(a);
    // The paused target gets none of this time, while the other covers 0.5 * 10 = 5.
    m.update(0.5f);
    EXPECT_EQ(a->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(b->getPositionX(), 5.f);
    m.removeAllActionsFromTarget(b);
    EXPECT_EQ(m.numberOfRunningActionsInTarget(b), 0u);
    EXPECT_EQ(m.getActionByTag(8, b), nullptr);
    EXPECT_EQ(m.getActionByTag(8, a), moves[0]);
    m.resumeTarget(a);
    // Now the roles are swapped: a moves on from 0 to 5, and b stays at 5 because its actions were
    // taken away.
    m.update(0.5f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 5.f);
    EXPECT_FLOAT_EQ(b->getPositionX(), 5.f);
    // A target with nothing left comes back with new actions of its own.
    Action* again = MoveBy::create(1.f, Vec2(0.f, 4.f));
    m.addAction(again, b, true);
    EXPECT_EQ(m.numberOfRunningActionsInTarget(b), 1u);
    m.update(0.5f);
    EXPECT_EQ(b->getPositionY(), 0.f) << "added paused";
    m.resumeTarget(b);
    m.update(0.5f);
    EXPECT_FLOAT_EQ(b->getPositionY(), 2.f);
    // By now a's move has had its full second and ended by itself, so what is left to remove is
    // b's half-finished one.
    m.removeAllActions();
    EXPECT_EQ(m.numberOfRunningActionsInTarget(a), 0u);
    EXPECT_EQ(m.numberOfRunningActionsInTarget(b), 0u);
}

// Changes made inside a pass must show in lookups at once, even though the manager may put off the
// real clean-up until the pass is over.
TEST_F(ActionTest, LookUpsDuringAStepSeeWhatTheStepChanged) {
    ActionManager m;
    Node* first = Node::create();
    Node* later = Node::create();
    Node* fresh = Node::create();
    later->setPosition(0.f, 0.f);
    fresh->setPosition(0.f, 0.f);
    Action* laterMove = MoveBy::create(1.f, Vec2(10.f, 0.f));
    laterMove->setTag(3);
    std::vector<unsigned int> seen;
    Action* seenTag = nullptr;
    // The first target's turn: takes the later target's actions away and gives the fresh
    // one its first, then asks about both.
    m.addAction(CallFunc::create([&] {
                    m.removeActionByTag(3, later);
                    Action* move = MoveBy::create(1.f, Vec2(0.f, 10.f));
                    move->setTag(4);
                    m.addAction(move, fresh, false);
                    // Counted inside the callback, while the pass is still running: 0 for the
                    // target that lost its action, 1 for the one just given its first.
                    seen = {m.numberOfRunningActionsInTarget(later), m.numberOfRunningActionsInTarget(fresh)};
                    seenTag = m.getActionByTag(4, fresh);
                }),
                first, false);
    m.addAction(laterMove, later, false);
    m.update(0.5f);
    EXPECT_EQ(seen, (std::vector<unsigned int>{0u, 1u}));
    ASSERT_NE(seenTag, nullptr);
    EXPECT_EQ(later->getPositionX(), 0.f) << "taken away before its turn";
    EXPECT_EQ(fresh->getPositionY(), 0.f) << "a target given actions during the pass starts in the next";
    EXPECT_EQ(m.numberOfRunningActionsInTarget(first), 0u);
    EXPECT_EQ(m.getActionByTag(4, fresh), seenTag);
    // The second pass is the first one for fresh, which covers 0.5 * 10 = 5.
    m.update(0.5f);
    EXPECT_FLOAT_EQ(fresh->getPositionY(), 5.f);
    EXPECT_EQ(later->getPositionX(), 0.f);
    m.removeAllActions();
}

TEST_F(ActionTest, TargetDeletedDuringAStepLeavesNothingBehind) {
    ActionManager m;
    bool gone = false;
    Node* killer = Node::create();
    // Made with new, so the test owns one reference. It may give that up only after addAction,
    // once the manager holds the node too.
    Node* victim = new Watched(&gone);
    victim->setPosition(0.f, 0.f);
    m.addAction(MoveBy::create(1.f, Vec2(10.f, 0.f)), victim, false);
    victim->release();  // the manager's hold is the last
    Node* next = nullptr;
    m.addAction(CallFunc::create([&] {
                    m.removeAllActionsFromTarget(victim);
                    EXPECT_FALSE(gone) << "held until the pass ends";
                }),
                killer, false);
    // After the killer's: its turn comes with nothing left to run.
    m.addAction(MoveBy::create(1.f, Vec2(1.f, 0.f)), victim, false);
    m.update(0.5f);
    EXPECT_TRUE(gone) << "let go at the end of the pass";
    // A new node, perhaps where the old one was: its actions are its own.
    next = Node::create();
    next->setPosition(0.f, 0.f);
    m.addAction(MoveBy::create(1.f, Vec2(4.f, 0.f)), next, false);
    EXPECT_EQ(m.numberOfRunningActionsInTarget(next), 1u);
    m.update(0.5f);
    EXPECT_FLOAT_EQ(next->getPositionX(), 2.f);
    m.removeAllActions();
}

TEST_F(ActionTest, NodeLetGoWhileTheManagerDropsItsTargetsFindsNoActionsOfItsOwn) {
    // The scene's hold goes in a step; the manager's, at the end of the pass, deletes it, and
    // its destructor asks the manager for its actions again.
    bool gone = false;
    Node* victim = new Watched(&gone);
    node->addChild(victim);
    victim->release();
    victim->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                       Delay::create(1.f)));
    // A second target in the same pass shows that the manager's records survive the deletion: its
    // action is still there and moves on to 5.
    Node* other = Node::create();
    node->addChild(other);
    other->setPosition(0.f, 0.f);
    other->runAction(MoveBy::create(1.f, Vec2(10.f, 0.f)));
    director()->frame(0.f);
    EXPECT_TRUE(gone);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
    director()->frame(0.5f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 5.f);
}

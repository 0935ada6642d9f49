/*
 * Exercises the node tree of the engine: child ordering, drawing order, ownership, enter and exit,
 * timers and actions, and the transforms between a node and its ancestors. Most cases build a
 * small tree, act on it and check its state, stepping frames where time matters. The ordering and
 * transform groups run from tables of named cases, and the two larger ones compare the engine with
 * a reference: a full sort by depth and arrival, or a second tree whose transforms were not read
 * up front. Nodes come mostly from create(), so the autorelease pool holds a reference until it
 * drains, and tests retain what must outlive that.
 */
#include <cmath>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "EngineFixture.h"
#include "Engine/Action.h"
#include "Engine/Layer.h"
#include "Engine/Node.h"

using namespace engine;

namespace {

// Counts each callback before passing enter and exit on to Node, whose versions are still needed
// to do the engine's own work. update() is driven by scheduleUpdate(), while tick() has to be
// scheduled by its member pointer, so the two counters tell the two kinds of timer apart.
class CountingNode : public Node {
public:
    static CountingNode* create() { return createAutoreleased<CountingNode>(); }
    void onEnter() override {
        ++entered;
        Node::onEnter();
    }
    void onExit() override {
        ++exited;
        Node::onExit();
    }
    void update(float) override { ++updates; }
    void tick(float) { ++ticks; }
    int entered = 0, exited = 0, updates = 0, ticks = 0;
};

// Reads the child list as it stands and never sorts it, so a test can see the order both before
// and after sortAllChildren().
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

// A child that takes the nodes it laid beside itself out of their shared parent when it
// goes, as an item box does with the grid and picture it puts into its form.
class SiblingKeeper : public Node {
public:
    // Removal comes before release: the reference taken in keep() guarantees that the node still
    // exists when it is told to leave its parent, even if the parent has already let go of it.
    ~SiblingKeeper() override {
        for (Node* node : kept) {
            node->removeFromParentAndCleanup(true);
            node->release();
        }
    }
    // Each call takes one reference, which the destructor gives back with one release per entry in
    // kept.
    void keep(Node* node) {
        node->retain();
        kept.push_back(node);
    }
    std::vector<Node*> kept;
};

}  // namespace

using NodeTest = EngineTest;

TEST_F(NodeTest, SortIsByZThenArrivalAndOnlyOnDemand) {
    Node* parent = Node::create();
    // Tags number the children in order of arrival, so a list of tags shows at once how ties were
    // settled: z 2 is shared by 1, 3 and 6, z 0 by 2 and 5.
    struct { int z, tag; } adds[] = {{2, 1}, {0, 2}, {2, 3}, {-1, 4}, {0, 5}, {2, 6}};
    for (auto& a : adds) parent->addChild(Node::create(), a.z, a.tag);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "sorted before visit";
    parent->sortAllChildren();
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 2, 5, 1, 3, 6}));

    // A reordered child goes behind its new peers, even at an unchanged z.
    parent->getChildByTag(3)->setZOrder(-1);
    parent->sortAllChildren();
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 3, 2, 5, 1, 6}));
    // The depth stays 0 here, yet the call counts as a new arrival: 2 and 5 swap places.
    parent->reorderChild(parent->getChildByTag(2), 0);
    parent->sortAllChildren();
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 3, 5, 2, 1, 6}));
}

// A crowd of children taking their depth again, frame after frame, as the map's walkers do:
// each frame's sort must give what sorting by (z, last arrival) from scratch gives.
struct ReorderCase {
    const char* name;
    int children;
    // Number of steps taken; the order is also checked once before the first of them.
    int frames;
    // The z of child i at the start.
    std::function<int(int i)> start;
    // The children that take a depth again in a frame, in that order, and their new z.
    std::function<void(int frame, std::mt19937& random, std::vector<int>& z, std::vector<int>& order)> step;
};

class ReorderTest : public EngineTest, public ::testing::WithParamInterface<ReorderCase> {};

// Keeps a model beside the real parent: z and arrival hold, for each child index, its depth and
// the number of its latest placement. After each sort the child list must equal the indices sorted
// by that pair.
TEST_P(ReorderTest, EachSortGivesTheOrderOfZThenLastArrival) {
    const ReorderCase& c = GetParam();
    Node* parent = Node::create();
    std::vector<int> z(static_cast<size_t>(c.children)), arrival(z.size());
    int arrivals = 0;
    for (int i = 0; i < c.children; ++i) {
        z[i] = c.start(i);
        arrival[i] = ++arrivals;
        // The tag is the child's index, which lets getChildByTag(i) find it later and lets
        // tagsOf() be compared directly with a list of indices.
        parent->addChild(Node::create(), z[i], i);
    }
    // A fixed seed makes a failing frame come up again on the next run.
    std::mt19937 random(7);
    // Frame 0 takes no step, so it checks the sort of the children as first added.
    for (int f = 0; f <= c.frames; ++f) {
        if (f > 0) {
            std::vector<int> order;
            c.step(f, random, z, order);
            for (int i : order) {
                // The number rises for each reorder, also at an unchanged z, and must follow the
                // sequence in order: that sequence decides ties.
                arrival[i] = ++arrivals;
                parent->reorderChild(parent->getChildByTag(i), z[i]);
            }
        }
        parent->sortAllChildren();
        std::vector<int> expected(z.size());
        for (int i = 0; i < c.children; ++i) expected[i] = i;
        // Arrival numbers are unique, so no two children compare equal and std::sort, though not
        // stable, has just one possible result.
        std::sort(expected.begin(), expected.end(),
                  [&](int a, int b) { return z[a] != z[b] ? z[a] < z[b] : arrival[a] < arrival[b]; });
        ASSERT_EQ(tagsOf(parent), expected) << "frame " << f;
    }
}

namespace {
// Gives the indices 0 to n-1 in rising order, the basis for steps in which the whole crowd is
// placed again.
std::vector<int> everyOne(int n) {
    std::vector<int> all(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) all[i] = i;
    return all;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Crowds, ReorderTest,
    ::testing::Values(
        // Every walker takes its depth each frame in the same order; a few step to the next row.
        ReorderCase{"walkersDrifting", 300, 20, [](int i) { return -(i % 16) * 25; },
                    [](int, std::mt19937& random, std::vector<int>& z, std::vector<int>& order) {
                        // Six draws of one row up or down, 25 units each. The same child may be
                        // drawn twice, so fewer than six may end up moved.
                        for (int k = 0; k < 6; ++k) z[random() % z.size()] += (random() % 2 ? 25 : -25);
                        order = everyOne(static_cast<int>(z.size()));
                    }},
        // The same, in a new order each frame: ties follow it.
        ReorderCase{"tiesInShuffledOrder", 200, 10, [](int i) { return i % 3; },
                    [](int, std::mt19937& random, std::vector<int>& z, std::vector<int>& order) {
                        order = everyOne(static_cast<int>(z.size()));
                        // With 200 children on three depths, nearly the whole order rests on ties.
                        // The model numbers arrivals from this same shuffled list, so the check
                        // does not depend on how the library shuffles.
                        std::shuffle(order.begin(), order.end(), random);
                    }},
        // Far more moves than a nearly sorted list needs: the whole crowd turns around.
        ReorderCase{"crowdTurnsAround", 400, 3, [](int i) { return i; },
                    [](int, std::mt19937&, std::vector<int>& z, std::vector<int>& order) {
                        // Depths 0 to 399 become 0 to -399, which reverses the list completely;
                        // the next frame turns it back.
                        for (int& v : z) v = -v;
                        order = everyOne(static_cast<int>(z.size()));
                    }},
        // A few go from the front to the back, the rest stay untouched.
        ReorderCase{"fewGoFar", 300, 4, [](int i) { return i; },
                    [](int f, std::mt19937&, std::vector<int>& z, std::vector<int>& order) {
                        for (int k = 0; k < 3; ++k) {
                            // Frame 1 moves children 3, 4 and 5, frame 2 moves 6, 7 and 8. Adding
                            // 1000 puts them beyond the highest starting depth of 299, and behind
                            // those sent earlier.
                            const int i = (f * 3 + k) % static_cast<int>(z.size());
                            z[i] += 1000;
                            order.push_back(i);
                        }
                    }},
        // Random depths for everyone, every frame.
        ReorderCase{"scattered", 250, 5, [](int i) { return (i * 37) % 11; },
                    [](int, std::mt19937& random, std::vector<int>& z, std::vector<int>& order) {
                        // Depths run from -25 to 24, so 250 children have to share 50 values and
                        // ties are certain.
                        for (int& v : z) v = static_cast<int>(random() % 50) - 25;
                        order = everyOne(static_cast<int>(z.size()));
                        std::shuffle(order.begin(), order.end(), random);
                    }},
        ReorderCase{"three", 3, 6, [](int i) { return 2 - i; },
                    [](int f, std::mt19937&, std::vector<int>& z, std::vector<int>& order) {
                        // The start depths are 2, 1, 0. In frame 3 child 0 drops to 1 and is
                        // placed before child 1, which also has 1, so the order changes from 2, 1,
                        // 0 to 2, 0, 1.
                        z[f % 3] = f % 2;
                        order = {f % 3, (f + 1) % 3};
                    }}),
    [](const ::testing::TestParamInfo<ReorderCase>& info) { return std::string(info.param.name); });

// The draw list should hold the negative child, then the scene itself, then the others by depth,
// with a before c because both have z 1 and a came first. Neither the hidden node nor its child
// may appear, although the child's own visibility was never changed.
TEST_F(NodeTest, VisitDrawsNegativeZBeforeParentAndSkipsHidden) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* hidden = Node::create();
    Node* underHidden = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, -1);
    scene->addChild(hidden, 0);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    scene->addChild(c, 1);
    // A frame of zero length is enough to sort, visit and fill the draw list without moving time
    // on.
    director()->frame(0.f);
    std::vector<const Node*> expected = {b, scene, a, c};
    EXPECT_EQ(director()->getDrawList(), expected);
}

// A refused addChild() must leave both sides untouched: the child keeps its first parent, and
// neither p2 nor p1 gains an entry.
TEST_F(NodeTest, AddChildRefusesSecondParentAndSelf) {
    Node* p1 = Node::create();
    Node* p2 = Node::create();
    Node* child = Node::create();
    p1->addChild(child);
    p2->addChild(child);
    p1->addChild(p1);
    EXPECT_EQ(child->getParent(), p1);
    EXPECT_EQ(p1->getChildrenCount(), 1u);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ParentRetainsChildren) {
    long before = Object::liveCount();
    // Made with new, so the test owns this reference and the drain below cannot destroy the
    // parent.
    Node* parent = new Node();
    Node* child = Node::create();
    parent->addChild(child);
    // Drops the pool's reference to the child, leaving the parent's as the single one counted
    // next.
    PoolManager::getInstance()->drain();
    EXPECT_EQ(child->retainCount(), 1u);
    EXPECT_EQ(child->getParent(), parent);
    // The last reference to the parent goes, and the child must go with it for the live count to
    // return to its start.
    parent->release();
    EXPECT_EQ(Object::liveCount(), before);
}

// The keeper's destructor edits the parent's child list while the parent is being torn down. One
// kept sibling stands before the keeper and one after it, so removal is tried on both sides of the
// position being released.
TEST_F(NodeTest, AParentGoingReleasesEachChildOnceThoughAChildTakesItsSiblingsOut) {
    const long before = Object::liveCount();
    Node* parent = new Node();
    Node* earlier = Node::create();
    parent->addChild(earlier);
    SiblingKeeper* keeper = new SiblingKeeper();
    keeper->keep(earlier);
    parent->addChild(keeper);
    // Gives up the test's reference so that the parent alone owns the keeper, and releasing the
    // parent runs its destructor.
    keeper->release();
    // Laid in after the keeper stands, as a redraw does, and still in the pool.
    Node* later = Node::create();
    keeper->keep(later);
    parent->addChild(later);
    Node* bystander = Node::create();
    // Lets the bystander outlive the parent, so its parent pointer and count can still be read
    // afterwards.
    bystander->retain();
    parent->addChild(bystander);
    parent->release();
    // The pool still holds references to earlier, later and bystander. Draining after the teardown
    // brings a release too many or too few to light in the counts below.
    PoolManager::getInstance()->drain();
    EXPECT_EQ(bystander->getParent(), nullptr);
    EXPECT_EQ(bystander->retainCount(), 1u) << "only the test's own reference is left";
    bystander->release();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Scene* scene = runScene();
    CountingNode* parent = CountingNode::create();
    CountingNode* child = CountingNode::create();
    // Joining a parent that is off the scene does not start the child; it enters once, together
    // with the parent, when the scene takes them in.
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->entered, 1);
    // Both nodes can still be read after this, since the pool has not been drained since they were
    // created.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exited, 1);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersOfTheSubtree) {
    Scene* scene = runScene();
    // expectActions is what the child still reports while off the scene: without cleanup its
    // action stays registered but makes no progress.
    struct Case { bool cleanup; int expectTicks; unsigned int expectActions; };
    for (Case c : {Case{true, 0, 0u}, Case{false, 0, 1u}}) {
        SCOPED_TRACE(c.cleanup);
        CountingNode* parent = CountingNode::create();
        CountingNode* child = CountingNode::create();
        parent->addChild(child);
        scene->addChild(parent);
        // Gives the child one of each kind of work: a member timer, the per-frame update and an
        // action.
        child->schedule(&CountingNode::tick);
        child->scheduleUpdate();
        child->runAction(MoveBy::create(10.f, Vec2(10.f, 0.f)));
        // The parent's reference from the scene is about to go and frames run afterwards, so the
        // test holds one of its own until the end of the pass.
        parent->retain();
        parent->removeFromParentAndCleanup(c.cleanup);
        frames(3);
        // Off the scene, nothing runs either way; with cleanup nothing is left to run.
        EXPECT_EQ(child->ticks, c.expectTicks);
        EXPECT_EQ(child->updates, 0);
        EXPECT_EQ(child->numberOfRunningActions(), c.expectActions);
        EXPECT_EQ(child->isScheduled(&CountingNode::tick), !c.cleanup);
        // Back on the scene: only the node removed without cleanup resumes.
        scene->addChild(parent);
        frames(1);
        EXPECT_EQ(child->ticks, c.cleanup ? 0 : 1);
        // The move covers 10 units in 10 seconds, so a single frame gives a small positive x if
        // the action resumed and leaves x at 0 if it was cleaned up.
        EXPECT_EQ(child->getPositionX() > 0.f, !c.cleanup);
        // Takes the subtree off the scene again so the second pass does not run beside the first
        // one's nodes.
        parent->removeFromParent();
        parent->release();
    }
}

TEST_F(NodeTest, RemoveAllChildrenCleansEachChild) {
    Scene* scene = runScene();
    CountingNode* a = CountingNode::create();
    CountingNode* b = CountingNode::create();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(Delay::create(5.f));
    b->schedule(&CountingNode::tick);
    // Removal drops the scene's references; these keep both nodes readable for the checks.
    a->retain();
    b->retain();
    scene->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(a->exited, 1);
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_FALSE(b->isScheduled(&CountingNode::tick));
    EXPECT_EQ(a->getParent(), nullptr);
    a->release();
    b->release();
}

TEST_F(NodeTest, GetChildByTagReturnsFirstOrNull) {
    Node* parent = Node::create();
    Node* first = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(Node::create(), 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    // The null check comes first because the comparison with first would also pass on a null
    // result. Together they prove that just one of the two nodes tagged 7 was removed.
    EXPECT_NE(parent->getChildByTag(7), nullptr);
    EXPECT_NE(parent->getChildByTag(7), first);
}

// One placement of a node, with a point in its own space and the same point as its parent should
// see it. The anchor is a fraction of size, rot is in degrees.
struct TransformCase {
    const char* name;
    Vec2 pos, anchor;
    Size size;
    float sx, sy, rot;
    Vec2 local, parentExpected;
};

class TransformTest : public EngineTest, public ::testing::WithParamInterface<TransformCase> {};

// Maps the point out and back. In scaleAboutAnchor the anchor lies at (50, 25), so local (100, 50)
// is (50, 25) away from it; scaled by 2 and 3 that is (100, 75), and adding the position (100,
// 100) gives (200, 175).
TEST_P(TransformTest, NodeToParentAndBack) {
    const TransformCase& c = GetParam();
    Node* n = Node::create();
    n->setPosition(c.pos);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScaleX(c.sx);
    n->setScaleY(c.sy);
    n->setRotation(c.rot);
    Vec2 p = n->nodeToParentTransform().apply(c.local);
    EXPECT_NEAR(p.x, c.parentExpected.x, 1e-3);
    EXPECT_NEAR(p.y, c.parentExpected.y, 1e-3);
    // The way back needs an invertible transform, so a case added to the table must not have a
    // scale of zero.
    Vec2 back = n->parentToNodeTransform().apply(p);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformTest,
    ::testing::Values(
        TransformCase{"translate", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {1, 2}, {11, 22}},
        TransformCase{"anchorCentre", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 25}, {100, 100}},
        TransformCase{"scaleAboutAnchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, {100, 50}, {200, 175}},
        // Positive rotation turns clockwise (y up): local +x ends up pointing down.
        TransformCase{"rotate90", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
        TransformCase{"rotateAboutAnchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 180, {20, 20}, {40, 40}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldConversionsRoundTripThroughNestedNodes) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setPosition(100.f, 50.f);
    root->setScale(2.f);
    mid->setPosition(10.f, 10.f);
    mid->setRotation(30.f);
    leaf->setPosition(5.f, -3.f);
    leaf->setScaleY(0.5f);
    Vec2 local(7.f, 4.f);
    Vec2 world = leaf->convertToWorldSpace(local);
    // By hand: each step into its parent.
    Vec2 inMid = leaf->nodeToParentTransform().apply(local);
    Vec2 inRoot = mid->nodeToParentTransform().apply(inMid);
    Vec2 expected = root->nodeToParentTransform().apply(inRoot);
    EXPECT_NEAR(world.x, expected.x, 1e-3);
    EXPECT_NEAR(world.y, expected.y, 1e-3);
    Vec2 back = leaf->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, local.x, 1e-3);
    EXPECT_NEAR(back.y, local.y, 1e-3);
}

TEST_F(NodeTest, LayerIgnoresAnchorAndBoundingBoxFollowsScale) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    layer->setPosition(10.f, 20.f);
    // The layer's local origin must land exactly on its position, with no shift by a fraction of
    // its window-sized content.
    Vec2 origin = layer->convertToWorldSpace(Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(origin.x, 10.f);
    EXPECT_FLOAT_EQ(origin.y, 20.f);

    Node* n = Node::create();
    n->setContentSize(Size(40.f, 20.f));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100.f, 100.f);
    n->setScale(2.f);
    // The 40 by 20 size doubles to 80 by 40 around the centre (100, 100), so the box runs from
    // (60, 80) to (140, 120). The far corner counts as inside, a tenth beyond it does not.
    Rect box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 60.f);
    EXPECT_FLOAT_EQ(box.origin.y, 80.f);
    EXPECT_FLOAT_EQ(box.size.width, 80.f);
    EXPECT_FLOAT_EQ(box.size.height, 40.f);
    EXPECT_TRUE(box.containsPoint(Vec2(140.f, 120.f)));
    EXPECT_FALSE(box.containsPoint(Vec2(140.1f, 120.f)));
}

TEST(RectTest, IntersectionIncludesTouchingEdges) {
    struct { Rect a, b; bool hit; } cases[] = {
        {Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), true},
        {Rect(0, 0, 10, 10), Rect(10, 0, 5, 5), true},
        {Rect(0, 0, 10, 10), Rect(10.5f, 0, 5, 5), false},
        {Rect(0, 0, 10, 10), Rect(2, 2, 1, 1), true},
        {Rect(0, 0, 10, 10), Rect(0, -6, 10, 5), false},
    };
    // The second pair shares the edge x = 10 and hits, the third leaves a gap of 0.5 and the last
    // ends at y = -1, so both miss. Swapping the two must not change the answer.
    for (auto& c : cases) {
        EXPECT_EQ(c.a.intersectsRect(c.b), c.hit);
        EXPECT_EQ(c.b.intersectsRect(c.a), c.hit);
    }
}

TEST_F(NodeTest, ColorLayerKeepsColourAndOpacity) {
    ColorLayer* layer = ColorLayer::create(Color4B(10, 20, 30, 128), 50.f, 60.f);
    EXPECT_EQ(layer->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_EQ(layer->getContentSize(), Size(50.f, 60.f));
    // A fade of no duration must reach its end value in the single frame below, and change the
    // alpha while leaving the colour alone.
    layer->runAction(FadeTo::create(0.f, 200));
    runScene()->addChild(layer);
    frames(1);
    EXPECT_EQ(layer->getColor4B(), Color4B(10, 20, 30, 200));
}

namespace {

// root <- mid <- leaf, and a second root to move the leaf to; each with its own geometry.
struct Tree {
    // These are plain pointers without a reference of their own: root and other live by the pool,
    // so the pool must not be drained while a Tree is in use.
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    Node* other = Node::create();
    Tree() {
        root->addChild(mid);
        mid->addChild(leaf);
        root->setPosition(100.f, 50.f);
        root->setScale(1.5f);
        mid->setPosition(10.f, 20.f);
        mid->setRotation(30.f);
        mid->setContentSize(Size(40.f, 30.f));
        mid->setAnchorPoint(Vec2(0.25f, 0.5f));
        leaf->setPosition(5.f, -3.f);
        leaf->setContentSize(Size(16.f, 8.f));
        // Size and anchor are both non-zero so that changing either one shifts the leaf; with a
        // zero size a new anchor would have no effect.
        leaf->setAnchorPoint(Vec2(0.5f, 0.5f));
        leaf->setScaleY(0.5f);
        other->setPosition(-30.f, 7.f);
        other->setRotation(-45.f);
    }
    // Every transform read once, as a frame's draws do.
    void read() const {
        for (const Node* n : {root, mid, leaf, other}) {
            n->nodeToWorldTransform();
            n->nodeToParentTransform();
        }
    }
};

// Compares field by field with a tolerance of a few float steps, tight enough because both sides
// are computed from the same inputs.
void expectSame(const AffineTransform& got, const AffineTransform& want) {
    EXPECT_FLOAT_EQ(got.a, want.a);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.c, want.c);
    EXPECT_FLOAT_EQ(got.d, want.d);
    EXPECT_FLOAT_EQ(got.tx, want.tx);
    EXPECT_FLOAT_EQ(got.ty, want.ty);
}

}  // namespace

TEST_F(NodeTest, TransformsFollowEveryChangeAfterTheyWereRead) {
    // The same change made to a tree whose transforms were read before and to a fresh
    // one: both give the same transforms, which differ from the ones before the change.
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    };
    // Each change must really alter the leaf's world transform, which the loop checks. For
    // example, a leaf size of 50 by 20 moves its anchor from (8, 4) to (25, 10) although the
    // anchor fraction stays at a half.
    const Case cases[] = {
        {"leafPosition", [](Tree& t) { t.leaf->setPosition(9.f, 4.f); }},
        {"leafPositionX", [](Tree& t) { t.leaf->setPositionX(-2.f); }},
        {"leafScale", [](Tree& t) { t.leaf->setScale(3.f); }},
        {"leafScaleX", [](Tree& t) { t.leaf->setScaleX(-1.f); }},
        {"leafScaleY", [](Tree& t) { t.leaf->setScaleY(2.f); }},
        {"leafRotation", [](Tree& t) { t.leaf->setRotation(60.f); }},
        {"leafAnchor", [](Tree& t) { t.leaf->setAnchorPoint(Vec2(1.f, 0.f)); }},
        {"leafContentSizeMovesItsAnchor", [](Tree& t) { t.leaf->setContentSize(Size(50.f, 20.f)); }},
        {"leafIgnoresAnchor", [](Tree& t) { t.leaf->ignoreAnchorPointForPosition(true); }},
        {"parentPosition", [](Tree& t) { t.mid->setPosition(-8.f, 12.f); }},
        {"parentRotation", [](Tree& t) { t.mid->setRotation(-90.f); }},
        {"parentAnchor", [](Tree& t) { t.mid->setAnchorPoint(Vec2(0.f, 1.f)); }},
        {"rootScale", [](Tree& t) { t.root->setScale(0.75f); }},
        {"rootPosition", [](Tree& t) { t.root->setPosition(0.f, 300.f); }},
        {"movedToAnotherParent",
         [](Tree& t) {
             // The reference carries the leaf across the gap between parents. It has to leave the
             // old one first, as addChild() refuses a node that already has a parent.
             t.leaf->retain();
             t.leaf->removeFromParentAndCleanup(false);
             t.other->addChild(t.leaf);
             t.leaf->release();
         }},
        {"removedFromItsParent",
         [](Tree& t) {
             t.leaf->retain();
             t.leaf->removeFromParent();
             // Passes the reference to the pool instead of releasing it, so the leaf can still be
             // read once the change returns.
             t.leaf->autorelease();
         }},
        {"parentRemovedFromRoot",
         [](Tree& t) {
             t.mid->retain();
             // Afterwards mid has no parent, so the leaf's world transform must be made of leaf
             // and mid alone.
             t.root->removeAllChildren();
             t.mid->autorelease();
         }},
        // The parent read alone after its change, then the root changed: the leaf still follows.
        {"parentReadAloneThenRootChanged",
         [](Tree& t) {
             t.mid->setScaleX(2.f);
             t.mid->nodeToWorldTransform();
             t.root->setRotation(15.f);
         }},
        // The leaf read between two changes of the root, the parent never read alone.
        {"leafReadBetweenTwoRootChanges",
         [](Tree& t) {
             t.root->setPosition(-40.f, 5.f);
             t.leaf->nodeToWorldTransform();
             t.root->setScaleY(2.f);
         }},
        // Moved under a parent whose transform was computed as often as its old one's.
        {"movedUnderAParentReadAsOften",
         [](Tree& t) {
             t.leaf->retain();
             t.leaf->removeFromParentAndCleanup(false);
             t.root->addChild(t.leaf);
             t.leaf->release();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no change carries over into the next one.
        Tree read, fresh;
        read.read();
        // Held as a copy, since it is compared with the transform after the change.
        const AffineTransform before = read.leaf->nodeToWorldTransform();
        c.change(read);
        c.change(fresh);
        expectSame(read.leaf->nodeToWorldTransform(), fresh.leaf->nodeToWorldTransform());
        expectSame(read.leaf->nodeToParentTransform(), fresh.leaf->nodeToParentTransform());
        expectSame(read.mid->nodeToWorldTransform(), fresh.mid->nodeToWorldTransform());
        const AffineTransform after = read.leaf->nodeToWorldTransform();
        // One differing field is enough. Without this check, a case whose change had no effect
        // would pass even if stale transforms were returned.
        EXPECT_TRUE(after.a != before.a || after.b != before.b || after.c != before.c || after.d != before.d ||
                    after.tx != before.tx || after.ty != before.ty)
            << "the change changes nothing";
        // And what a point becomes is the product of the steps up to the root.
        Vec2 local(3.f, 2.f), expected = local;
        // Follows getParent() until it is null, so the same loop also fits the cases where the
        // leaf has moved to another parent or stands alone.
        for (const Node* n = read.leaf; n; n = n->getParent()) expected = n->nodeToParentTransform().apply(expected);
        const Vec2 world = read.leaf->convertToWorldSpace(local);
        EXPECT_NEAR(world.x, expected.x, 1e-3);
        EXPECT_NEAR(world.y, expected.y, 1e-3);
    }
}

/*
 * Checks how RefPtr keeps an Object's retain count through construction, copy, move, reset and
 * release. Probes add to a counter as they are destroyed, so a test can tell a dropped reference
 * from a dead object. Each test makes objects with a known count, applies one kind of handle
 * operation, then reads retainCount() and the counter. The last two tests look at order instead:
 * what a slot holds while the object it let go of is being destroyed or is leaving its parent.
 */
#include <utility>

#include "EngineFixture.h"
#include "Engine/Action.h"
#include "Engine/Node.h"
#include "Engine/RefPtr.h"

using engine::Node;
using engine::Object;
using engine::RefPtr;

namespace {

// Counts its own destruction and records what a watched slot held at that moment.
class Probe : public Object {
public:
    // Both pointers are borrowed and are used in the destructor, so the counter and the watched
    // slot must outlive the probe. Several probes may share one counter, which then gives their
    // total.
    explicit Probe(int* gone, RefPtr<Probe>* watched = nullptr) : m_gone(gone), m_watched(watched) {}
    ~Probe() override {
        ++*m_gone;
        if (m_watched) slotAtDeath = m_watched->get();
    }
    // Static because the probe is gone by the time a test reads this.
    static Probe* slotAtDeath;

private:
    int* m_gone;
    RefPtr<Probe>* m_watched;
};
Probe* Probe::slotAtDeath = nullptr;

class SubProbe : public Probe {
public:
    using Probe::Probe;
};

// A node that reads a slot when it leaves its parent.
class ExitWatcher : public Node {
public:
    static ExitWatcher* create() { return engine::createAutoreleased<ExitWatcher>(); }
    void onExit() override {
        // Read before the base class handles the exit, so the value is the slot's state on entry
        // to onExit.
        seen = slot ? slot->get() : nullptr;
        exited = true;
        Node::onExit();
    }
    RefPtr<ExitWatcher>* slot = nullptr;
    // The value 1 is neither null nor a real node, so a null here after the removal proves that
    // onExit ran and found the slot empty. It is only compared, not dereferenced.
    Node* seen = reinterpret_cast<Node*>(1);
    bool exited = false;
};

}  // namespace

using RefPtrTest = EngineTest;

TEST_F(RefPtrTest, TakingRetainsAndLettingGoReleases) {
    int gone = 0;
    Probe* raw = new Probe(&gone);  // the creator's reference
    {
        RefPtr<Probe> held(raw);
        EXPECT_EQ(raw->retainCount(), 2u);
        EXPECT_EQ(held.get(), raw);
        EXPECT_TRUE(held);
        Probe* asRaw = held;  // reads as the pointer it holds
        EXPECT_EQ(asRaw, raw);
    }
    EXPECT_EQ(raw->retainCount(), 1u);
    EXPECT_EQ(gone, 0);
    raw->release();
    EXPECT_EQ(gone, 1);

    RefPtr<Probe> empty;
    RefPtr<Probe> fromNull(nullptr);
    EXPECT_FALSE(empty);
    EXPECT_EQ(fromNull.get(), nullptr);
}

TEST_F(RefPtrTest, CopiesShareAndEachLetsGoOfItsOwn) {
    int gone = 0;
    RefPtr<Probe> a = RefPtr<Probe>::adopt(new Probe(&gone));
    EXPECT_EQ(a->retainCount(), 1u) << "adopt takes the creator's reference without retaining";
    RefPtr<Probe> b(a);
    EXPECT_EQ(a->retainCount(), 2u);
    EXPECT_EQ(b.get(), a.get());

    RefPtr<Probe> c = RefPtr<Probe>::adopt(new Probe(&gone));
    c = a;  // the object c held goes, a's gains one
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(a->retainCount(), 3u);

    RefPtr<Probe>& alias = c;
    c = alias;  // self-assignment keeps the count
    EXPECT_EQ(a->retainCount(), 3u);

    RefPtr<SubProbe> sub = RefPtr<SubProbe>::adopt(new SubProbe(&gone));
    // Built from a handle to a derived type, it shares the same object: the count goes from 1 to
    // 2.
    RefPtr<Probe> base(sub);
    EXPECT_EQ(sub->retainCount(), 2u);
    base = nullptr;
    EXPECT_EQ(sub->retainCount(), 1u);

    b.reset();
    c.reset();
    EXPECT_EQ(a->retainCount(), 1u);
    a = nullptr;
    sub = nullptr;
    // Three probes were made: the one c first held died when a was assigned to it, the other two
    // die here.
    EXPECT_EQ(gone, 3);
}

TEST_F(RefPtrTest, MovesHandTheReferenceOver) {
    int gone = 0;
    RefPtr<Probe> a = RefPtr<Probe>::adopt(new Probe(&gone));
    Probe* raw = a.get();
    RefPtr<Probe> b(std::move(a));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(raw->retainCount(), 1u);

    RefPtr<Probe> c = RefPtr<Probe>::adopt(new Probe(&gone));
    c = std::move(b);  // c's old object goes; the moved one keeps its single count
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(c.get(), raw);
    EXPECT_EQ(raw->retainCount(), 1u);

    RefPtr<Probe>& alias = c;
    c = std::move(alias);  // self-move keeps the object
    EXPECT_EQ(c.get(), raw);
    EXPECT_EQ(raw->retainCount(), 1u);

    RefPtr<Probe> d;
    d.swap(c);
    EXPECT_EQ(d.get(), raw);
    EXPECT_EQ(c.get(), nullptr);

    Probe* handed = d.detach();  // the caller now owns the reference
    EXPECT_EQ(d.get(), nullptr);
    EXPECT_EQ(handed->retainCount(), 1u);
    EXPECT_EQ(gone, 1);
    handed->release();
    EXPECT_EQ(gone, 2);
}

TEST_F(RefPtrTest, ResetToTheOnlyHeldObjectKeepsIt) {
    int gone = 0;
    // Adopting leaves the count at 1, so the handle is the only thing keeping the object alive
    // during the reset.
    RefPtr<Probe> held = RefPtr<Probe>::adopt(new Probe(&gone));
    Probe* raw = held.get();
    // A release before the retain would free it here.
    held.reset(raw);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(held->retainCount(), 1u);
    held = raw;
    EXPECT_EQ(gone, 0);
    held = nullptr;
    EXPECT_EQ(gone, 1);
}

TEST_F(RefPtrTest, ADestructorRunByTheReleaseSeesTheSlotChanged) {
    int gone = 0;
    RefPtr<Probe> slot;
    // The slot has to exist before the probe that is given its address.
    slot = RefPtr<Probe>::adopt(new Probe(&gone, &slot));
    int otherGone = 0;
    Probe* next = new Probe(&otherGone);
    // A marker that matches neither null nor a probe, so a destructor that did not record the slot
    // would show.
    Probe::slotAtDeath = reinterpret_cast<Probe*>(1);
    slot.reset(next);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(Probe::slotAtDeath, next);
    // Gives up the creator's reference; the slot's own is then the last, and clearing the slot
    // destroys the object.
    next->release();
    slot = nullptr;
    EXPECT_EQ(otherGone, 1);
}

TEST_F(RefPtrTest, RemoveAndReleaseEmptiesTheSlotBeforeTheNodeLeaves) {
    engine::Scene* scene = runScene();
    RefPtr<ExitWatcher> slot(ExitWatcher::create());
    ExitWatcher* node = slot;
    node->slot = &slot;
    node->retain();  // keep it readable after the slot lets go
    // Drops the pool's reference after the slot and the test have taken theirs, so that the counts
    // checked below are exact.
    engine::PoolManager::getInstance()->drain();
    scene->addChild(node);
    // An endless action cannot finish by itself, so a count of 0 later must come from the removal.
    node->runAction(engine::RepeatForever::create(engine::Delay::create(1.f)));
    ASSERT_EQ(node->numberOfRunningActions(), 1u);

    engine::RemoveAndRelease(slot);
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_TRUE(node->exited);
    EXPECT_EQ(node->seen, nullptr) << "the removal saw the slot still holding the node";
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "removed without clean-up";
    // The one left is the test's own retain; the scene's and the slot's are gone.
    EXPECT_EQ(node->retainCount(), 1u) << "the slot's reference was not released";
    node->release();

    // An empty slot and a node without a parent.
    engine::RemoveAndRelease(slot);
    RefPtr<Node> orphan(Node::create());
    engine::PoolManager::getInstance()->drain();
    ASSERT_EQ(orphan->retainCount(), 1u);
    // Taken after the drain, so the fall by one belongs to RemoveAndRelease alone.
    long live = Object::liveCount();
    engine::RemoveAndRelease(orphan);
    EXPECT_EQ(orphan.get(), nullptr);
    EXPECT_EQ(Object::liveCount(), live - 1);
}

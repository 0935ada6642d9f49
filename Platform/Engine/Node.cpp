#include "Engine/Node.h"

#include <algorithm>
#include <cmath>

#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

namespace engine {

namespace {
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// The children as they were when a walk over them began (a callback may add or remove
// some); lists of a text's size are copied onto the stack, not the heap.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Node*>& children) : m_size(children.size())
    {
        if (m_size <= kOnStack) {
            std::copy(children.begin(), children.end(), m_small);
            m_list = m_small;
        } else {
            m_large = children;
            m_list = m_large.data();
        }
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    Node* const* begin() const { return m_list; }
    Node* const* end() const { return m_list + m_size; }

private:
    static const size_t kOnStack = 32;
    Node* m_small[kOnStack];
    std::vector<Node*> m_large;
    Node** m_list;
    size_t m_size;
};

// A node's first bytes, which a visit reads (its vtable, children, z order and flags), asked
// for a sibling ahead: in a crowd the nodes lie far apart and each would wait on memory.
const size_t kAhead = 2;
inline void prefetchNode(const Node* node) {
    const char* at = reinterpret_cast<const char*>(node);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
}
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Timers must not outlive their target; the director may already be gone.
    if (Director* d = Director::peekInstance()) {
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getActionManager()->removeAllActionsFromTarget(this);
    }
    // Taken out first, every parent cleared before any release: a child's destructor may
    // take its siblings out of this node (an icon box takes the sprites it laid beside it).
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* child : children) {
        child->m_parent = nullptr;
        child->worldChanged();
    }
    for (Node* child : children) child->release();
    if (m_userObject) m_userObject->release();
}

void Node::setUserObject(Object* obj) {
    if (obj) obj->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = obj;
}

// ---- children ----

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // A node has one parent; adding it twice would corrupt both trees.
    if (!child || child == this || child->m_parent) return;
    insertChild(child, zOrder);
    child->m_tag = tag;
    child->m_parent = this;
    child->worldChanged();
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    m_reorderDirty = true;
    child->retain();
    child->m_zOrder = zOrder;
    child->m_arrival = ++m_arrivalCounter;
    m_children.push_back(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    m_children.erase(m_children.begin() + static_cast<long>(index));
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    child->worldChanged();
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Taken out first: onExit of one child may touch its siblings.
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
        child->worldChanged();
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    m_reorderDirty = true;
    // A reordered child goes behind its new z-order peers.
    child->m_arrival = ++m_arrivalCounter;
    child->m_zOrder = zOrder;
}

void Node::setZOrder(int zOrder) {
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

void Node::sortAllChildren() {
    if (!m_reorderDirty) return;
    m_reorderDirty = false;
    // Arrivals differ among siblings, so the order is total: any sort gives the one order,
    // and ties stay in order of arrival without the buffer a stable sort takes.
    auto before = [](const Node* a, const Node* b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_arrival < b->m_arrival;
    };
    // Children that take their depth again every frame (the map's walkers) are nearly in
    // order: an insertion sort reads each of them once or so, where a plain sort reads each
    // scattered child log n times. Past a few moves per child, the plain sort.
    const size_t count = m_children.size();
    Node** list = m_children.data();
    size_t budget = 4 * count + 16;
    for (size_t i = 1; i < count; ++i) {
        if (i + kAhead < count) prefetchNode(list[i + kAhead]);
        Node* child = list[i];
        size_t j = i;
        for (; j > 0 && before(child, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = child;
        const size_t moved = i - j;
        if (moved > budget) {
            std::sort(list, list + count, before);
            return;
        }
        budget -= moved;
    }
}

// ---- geometry ----

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

// parent <- node: translate(position) * rotate(-rotation) * scale * translate(-anchor in points);
// with the anchor ignored for position, the anchor offset is added back.
AffineTransform Node::nodeToParentTransform() const {
    if (m_toParentValid) return m_toParent;
    Vec2 anchor = getAnchorPointInPoints();
    float x = m_position.x, y = m_position.y;
    if (m_ignoreAnchor) {
        x += anchor.x;
        y += anchor.y;
    }
    float radians = -m_rotation * static_cast<float>(M_PI) / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    AffineTransform t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    m_toParent = t;
    m_toParentValid = true;
    return t;
}

// The parent's world transform after this node's own: each node's is computed once after a
// change of its own geometry, its parent or any node above it.
std::atomic<unsigned long long> Node::s_worldEpoch{1};

const AffineTransform& Node::worldTransform() const {
    const unsigned long long epoch = s_worldEpoch.load(std::memory_order_relaxed);
    if (m_checkedEpoch == epoch && m_toWorldValid) return m_toWorld;
    m_checkedEpoch = epoch;
    if (!m_parent) {
        if (!m_toWorldValid) {
            m_toWorld = nodeToParentTransform();
            m_toWorldValid = true;
            ++m_worldStamp;
        }
        return m_toWorld;
    }
    const AffineTransform& above = m_parent->worldTransform();
    if (!m_toWorldValid || m_parentStamp != m_parent->m_worldStamp) {
        m_toWorld = above.concat(nodeToParentTransform());
        m_parentStamp = m_parent->m_worldStamp;
        m_toWorldValid = true;
        ++m_worldStamp;
    }
    return m_toWorld;
}

AffineTransform Node::nodeToWorldTransform() const { return worldTransform(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return worldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

// ---- life cycle ----

void Node::onEnter() {
    m_running = true;
    resumeSchedulerAndActions();
    for (Node* child : ChildSnapshot(m_children)) {
        child->retain();
        if (child->m_parent == this && !child->m_running) child->onEnter();
        child->release();
    }
}

void Node::onExit() {
    for (Node* child : ChildSnapshot(m_children)) {
        child->retain();
        if (child->m_parent == this && child->m_running) child->onExit();
        child->release();
    }
    pauseSchedulerAndActions();
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : ChildSnapshot(m_children)) child->cleanup();
}

void Node::prefetchAfter(size_t i) const {
    if (i + kAhead < m_children.size()) prefetchNode(m_children[i + kAhead]);
}

void Node::visit() {
    if (!m_visible) return;
    sortAllChildren();
    for (size_t k = 0; k < kAhead && k < m_children.size(); ++k) prefetchNode(m_children[k]);
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) {
        prefetchAfter(i);
        m_children[i]->visit();
    }
    draw();
    for (; i < m_children.size(); ++i) {
        prefetchAfter(i);
        m_children[i]->visit();
    }
}

void Node::draw() { Director::getInstance()->recordDraw(this); }

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    if (Director* d = Director::peekInstance()) d->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (Director* d = Director::peekInstance()) d->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Director* d = Director::peekInstance()) d->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    Director* d = Director::peekInstance();
    return d ? d->getActionManager()->getActionByTag(tag, const_cast<Node*>(this)) : nullptr;
}

unsigned int Node::numberOfRunningActions() const {
    Director* d = Director::peekInstance();
    return d ? d->getActionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this)) : 0;
}

// ---- timers ----

void Node::scheduleKeyed(std::function<void(float)> callback, const std::string& key, float interval,
                         unsigned int repeat, float delay) {
    scheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, !m_running);
}

void Node::unscheduleKeyed(const std::string& key) {
    if (Director* d = Director::peekInstance()) d->getScheduler()->unschedule(key, this);
}

bool Node::isScheduledKeyed(const std::string& key) const {
    Director* d = Director::peekInstance();
    return d && d->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllSelectors() {
    if (Director* d = Director::peekInstance()) d->getScheduler()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !m_running);
}

void Node::unscheduleUpdate() {
    if (Director* d = Director::peekInstance()) d->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float dt) { (void)dt; }

void Node::pauseSchedulerAndActions() {
    if (Director* d = Director::peekInstance()) {
        d->getScheduler()->pauseTarget(this);
        d->getActionManager()->pauseTarget(this);
    }
}

void Node::resumeSchedulerAndActions() {
    if (Director* d = Director::peekInstance()) {
        d->getScheduler()->resumeTarget(this);
        d->getActionManager()->resumeTarget(this);
    }
}

}  // namespace engine

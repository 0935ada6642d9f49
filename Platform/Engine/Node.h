#pragma once
// Scene-graph node. A parent retains its children. Children are kept in order of
// arrival and sorted lazily (z order, then arrival; stable) at visit() or
// sortAllChildren(). A node is "running" while it is in the running scene: it is
// then entered (onEnter) and its timers and actions run; outside, they are paused.
// Positions are in the parent's space, y up; rotation in degrees, clockwise.

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Scheduler.h"
#include "Engine/Types.h"

namespace engine {

class Action;
class Touch;

class Node : public Object {
public:
    static const int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // cleanup: stop the child's (and its descendants') actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // First child with the tag in order of arrival, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    unsigned int getChildrenCount() const { return static_cast<unsigned int>(m_children.size()); }
    Node* getParent() const { return m_parent; }
    void setParent(Node* parent) {
        m_parent = parent;
        worldChanged();
    }
    virtual void reorderChild(Node* child, int zOrder);
    virtual void sortAllChildren();

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_zOrder; }
    // Through the parent, so that its children are sorted again.
    virtual void setZOrder(int zOrder);
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    Object* getUserObject() const { return m_userObject; }
    // Retained.
    void setUserObject(Object* obj);

    // Geometry
    virtual void setPosition(const Vec2& p) {
        // Set to what it is (entities place their shows every frame): the transforms stay.
        if (sameBits(p.x, m_position.x) && sameBits(p.y, m_position.y)) return;
        m_position = p;
        geometryChanged();
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const { *x = m_position.x; *y = m_position.y; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    // Normalised: (0, 0) bottom left, (1, 1) top right of the content.
    virtual void setAnchorPoint(const Vec2& p) {
        m_anchorPoint = p;
        geometryChanged();
    }
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Moves the anchor's point.
    virtual void setContentSize(const Size& s) {
        m_contentSize = s;
        geometryChanged();
    }
    const Size& getContentSize() const { return m_contentSize; }
    // When set, the position places the bottom-left corner whatever the anchor (layers, scenes).
    void ignoreAnchorPointForPosition(bool ignore) {
        m_ignoreAnchor = ignore;
        geometryChanged();
    }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setScale(float s) {
        m_scaleX = s;
        m_scaleY = s;
        geometryChanged();
    }
    // Meaningful when x and y scales are equal; returns the x scale.
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float s) {
        m_scaleX = s;
        geometryChanged();
    }
    virtual void setScaleY(float s) {
        m_scaleY = s;
        geometryChanged();
    }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees) {
        m_rotation = degrees;
        geometryChanged();
    }
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(unsigned char o) { m_opacity = o; }
    unsigned char getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    const Color3B& getColor() const { return m_color; }

    // Transforms, each computed once after a change of what it depends on.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(Touch* touch) const;
    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect boundingBox() const;

    // Life cycle
    bool isRunning() const { return m_running; }
    // Resumes timers and actions, then enters the children.
    virtual void onEnter();
    // Exits the children, then pauses timers and actions.
    virtual void onExit();
    // Stops actions and timers of this node and all descendants.
    virtual void cleanup();

    // Drawing (headless): visit sorts, visits children with z < 0, draws itself, then
    // the rest. Invisible nodes and their children are skipped. draw() records the node
    // in the director's draw list.
    virtual void visit();
    virtual void draw();

    // Actions (through the director's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // Timers (through the director's scheduler); paused while the node is not running.
    template <class T>
    void schedule(void (T::*selector)(float)) {
        schedule(selector, 0.f);
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval) {
        schedule(selector, interval, Scheduler::kRepeatForever, 0.f);
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay) {
        T* self = static_cast<T*>(this);
        scheduleKeyed([self, selector](float dt) { (self->*selector)(dt); }, Scheduler::selectorKey(selector), interval,
                      repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0.f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unscheduleKeyed(Scheduler::selectorKey(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isScheduledKeyed(Scheduler::selectorKey(selector));
    }
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0.f) {
        scheduleKeyed(std::move(callback), key, interval, Scheduler::kRepeatForever, 0.f);
    }
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
        scheduleKeyed(std::move(callback), key, 0.f, 0, delay);
    }
    void unschedule(const std::string& key) { unscheduleKeyed(key); }
    bool isScheduled(const std::string& key) const { return isScheduledKeyed(key); }
    void unscheduleAllSelectors();
    // Calls update(dt) every frame.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pauses / resumes this node's timers and actions.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    void scheduleKeyed(std::function<void(float)> callback, const std::string& key, float interval,
                       unsigned int repeat, float delay);
    void unscheduleKeyed(const std::string& key);
    bool isScheduledKeyed(const std::string& key) const;
    // Subclasses that write the geometry's fields themselves call this after.
    void geometryChanged() {
        m_toParentValid = false;
        worldChanged();
    }
    // Drops this node's world transform. Its descendants find out when they are read: each
    // keeps the stamp of the parent's transform it was computed from, so a node that moves
    // touches nothing below it. Any such change anywhere starts a new epoch; a transform
    // checked in the current one is good without a walk up to the root.
    void worldChanged() {
        m_toWorldValid = false;
        s_worldEpoch.store(s_worldEpoch.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    // The kept world transform, brought up to date from the root down.
    const AffineTransform& worldTransform() const;
    void prefetchAfter(size_t i) const;
    static bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    // What a visit and a sort read of every node (its z order and arrival, its children
    // and flags) and what a draw reads (its colour, opacity and world transform) come
    // first, right after the object's own few bytes: a scene of thousands of nodes is
    // walked with fewer cache lines.
    int m_zOrder = 0;
    std::vector<Node*> m_children;
    unsigned long m_arrival = 0;  // order of arrival at the parent, for the stable sort
    bool m_visible = true;
    bool m_reorderDirty = false;
    mutable bool m_toWorldValid = false;
    mutable bool m_toParentValid = false;
    unsigned char m_opacity = 255;
    Color3B m_color;
    mutable AffineTransform m_toWorld;
    // Counts the computations of m_toWorld; m_parentStamp is the parent's count when this
    // node's was computed.
    mutable unsigned int m_worldStamp = 0;
    mutable unsigned int m_parentStamp = 0;
    mutable unsigned long long m_checkedEpoch = 0;
    Node* m_parent = nullptr;

    mutable AffineTransform m_toParent;
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    int m_tag = kInvalidTag;
    // Nodes live on the main thread; atomic only so that a stray change elsewhere is no race.
    static std::atomic<unsigned long long> s_worldEpoch;
    unsigned long m_arrivalCounter = 0;
    void* m_userData = nullptr;
    Object* m_userObject = nullptr;
};

}  // namespace engine

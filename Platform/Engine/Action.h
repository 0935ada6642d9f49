#pragma once
// Actions change a node over time; the ActionManager steps them once per frame.
// An interval action maps elapsed/duration to t in [0, 1] and calls update(t); t = 1
// always comes last and gives the exact end value. Elapsed time starts counting with
// the first step after the action was started.

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Types.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static const int kInvalidTag = -1;

    Action() = default;
    ~Action() override = default;

    virtual void startWithTarget(Node* target);
    // Called once the action is done (or by a composite when its part ends).
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt);
    // t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }

protected:
    float m_duration = 0.f;
};

// Takes no time: step() applies update(1) once.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    void step(float dt) override;

private:
    bool m_done = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_elapsed >= m_duration; }
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    double m_elapsed = 0.0;  // double: 60 steps of 1/60 s must reach 1 s
};

class Delay : public ActionInterval {
public:
    static Delay* create(float duration);
    explicit Delay(float duration) : ActionInterval(duration) {}
};

// Base of Sequence and Spawn: holds (retains) the parts, null entries skipped, and the
// create() forms (a trailing nullptr is accepted).
template <class Self>
class CompositeAction : public ActionInterval {
public:
    static Self* create(std::initializer_list<FiniteTimeAction*> actions) {
        return createWithArray(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... A>
    static Self* create(FiniteTimeAction* first, A... rest) {
        return create({first, rest...});
    }
    static Self* createWithArray(const std::vector<FiniteTimeAction*>& actions) {
        return createAutoreleased<Self>(actions);
    }
    static Self* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create({one, two}); }

    ~CompositeAction() override {
        for (FiniteTimeAction* a : m_actions) a->release();
    }

protected:
    CompositeAction(float duration, const std::vector<FiniteTimeAction*>& actions) : ActionInterval(duration) {
        for (FiniteTimeAction* a : actions) {
            if (!a) continue;
            a->retain();
            m_actions.push_back(a);
        }
    }
    std::vector<FiniteTimeAction*> m_actions;
};

// Runs its actions one after another; at each boundary the finished action gets update(1)
// and stop() before the next one starts, so instant actions between them fire in order.
class Sequence : public CompositeAction<Sequence> {
public:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<double> m_ends;  // end time of each action
    size_t m_next = 0;           // first action not yet finished
    bool m_current = false;      // m_actions[m_next] was started
};

// Runs its actions side by side; lasts as long as the longest.
class Spawn : public CompositeAction<Spawn> {
public:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<bool> m_finished;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    Repeat(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override { return m_total >= m_times; }

private:
    FiniteTimeAction* m_inner;
    unsigned int m_times;
    unsigned int m_total = 0;  // finished repetitions
    bool m_innerRunning = false;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : m_fn(std::move(fn)) {}
    void update(float t) override;

private:
    std::function<void()> m_fn;
};

// The function gets the action's target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    explicit CallFuncN(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}
    void update(float t) override;

private:
    std::function<void(Node*)> m_fn;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

// Opacity from the target's value at start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    FadeTo(float duration, unsigned char opacity) : ActionInterval(duration), m_to(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    unsigned char m_from = 0;
    unsigned char m_to;
};

// From 0 to 255 (the start opacity is set to 0).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    void startWithTarget(Node* target) override;
};

// From the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_end(position) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    Vec2 m_end;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_start;
    Vec2 m_delta;
};

// Steps every running action once per frame. A target is retained while it has actions.
// Adding, removing or stopping actions from inside a step (a CallFunc, say) is safe:
// actions added to a target during the pass start stepping in the next pass.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on the target at once.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    unsigned int numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element;
    // The target's element while it is listed, or null.
    std::shared_ptr<Element> find(Node* target) const;
    Element* peek(Node* target) const;
    void purgeEmpty();
    void keepRoom();

    std::vector<std::shared_ptr<Element>> m_elements;  // in order of first action
    // The elements above by target, so that a look-up never walks every target of the
    // process; an element leaves it when it leaves the list.
    std::unordered_map<Node*, std::shared_ptr<Element>> m_byTarget;
    bool m_inPass = false;
    // The copy each pass works on, one per depth of nested passes, kept for its storage.
    std::vector<std::vector<std::shared_ptr<Element>>> m_passLists;
    size_t m_passDepth = 0;
    // The elements a purge drops, kept for its storage.
    std::vector<std::shared_ptr<Element>> m_dropped;
};

}  // namespace engine

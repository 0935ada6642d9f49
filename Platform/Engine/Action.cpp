#include "Engine/Action.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Engine/AnimationEnd.h"
#include "Engine/Node.h"

namespace engine {

namespace {
std::atomic<bool> g_endAtOnce{false};
}  // namespace

void SetAnimationsEndAtOnceForTest(bool on) { g_endAtOnce.store(on, std::memory_order_relaxed); }
bool AnimationsEndAtOnce() { return g_endAtOnce.load(std::memory_order_relaxed); }

// ---- Action ----

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() { m_target = nullptr; }

void Action::step(float dt) { (void)dt; }

void Action::update(float t) { (void)t; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    update(1.f);
    m_done = true;
}

ActionInterval::ActionInterval(float duration) { m_duration = duration > 0.f ? duration : 0.f; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    if (AnimationsEndAtOnce()) m_elapsed = std::max(m_elapsed, static_cast<double>(m_duration));
    double t = m_duration > 0.f ? m_elapsed / m_duration : 1.0;
    update(static_cast<float>(std::min(1.0, std::max(0.0, t))));
}

Delay* Delay::create(float duration) { return createAutoreleased<Delay>(duration); }

// ---- Sequence ----

namespace {
float sumDurations(const std::vector<FiniteTimeAction*>& actions) {
    float d = 0.f;
    for (FiniteTimeAction* a : actions)
        if (a) d += a->getDuration();
    return d;
}

float maxDuration(const std::vector<FiniteTimeAction*>& actions) {
    float d = 0.f;
    for (FiniteTimeAction* a : actions)
        if (a) d = std::max(d, a->getDuration());
    return d;
}
}  // namespace

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : CompositeAction(sumDurations(actions), actions) {
    double end = 0.0;
    for (FiniteTimeAction* a : m_actions) {
        end += a->getDuration();
        m_ends.push_back(end);
    }
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_next = 0;
    m_current = false;
}

void Sequence::stop() {
    if (m_current && m_next < m_actions.size()) m_actions[m_next]->stop();
    m_current = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = m_target;
    double now = t >= 1.f ? (m_ends.empty() ? 0.0 : m_ends.back()) : t * static_cast<double>(m_duration);
    // Finish every action whose end has been reached, in order.
    while (m_next < m_actions.size() && (m_ends[m_next] <= now || t >= 1.f)) {
        FiniteTimeAction* a = m_actions[m_next];
        a->retain();  // a callback inside may stop the whole sequence
        if (!m_current) a->startWithTarget(target);
        m_current = false;
        ++m_next;
        a->update(1.f);
        a->stop();
        a->release();
        if (m_target != target) return;  // stopped from inside
    }
    if (m_next >= m_actions.size()) return;
    FiniteTimeAction* a = m_actions[m_next];
    double start = m_next == 0 ? 0.0 : m_ends[m_next - 1];
    if (!m_current) {
        a->startWithTarget(target);
        m_current = true;
    }
    double d = a->getDuration();
    a->update(d > 0.0 ? static_cast<float>((now - start) / d) : 0.f);
}

// ---- Spawn ----

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : CompositeAction(maxDuration(actions), actions) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    Node* target = m_target;
    double now = t * static_cast<double>(m_duration);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* a = m_actions[i];
        double d = a->getDuration();
        bool ends = t >= 1.f || now >= d;
        a->retain();
        a->update(ends ? 1.f : static_cast<float>(now / d));
        if (ends) {
            m_finished[i] = true;
            a->stop();
        }
        a->release();
        if (m_target != target) return;
    }
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAutoreleased<Repeat>(action, times);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0.f), m_inner(action), m_times(times) {
    if (m_inner) m_inner->retain();
    if (!m_inner) m_times = 0;
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_total = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (m_times == 0) return;
    Node* target = m_target;
    double d = m_inner->getDuration();
    // Repetitions completed by now (all of them at t = 1).
    unsigned int due = t >= 1.f ? m_times
                       : d > 0.0 ? static_cast<unsigned int>(std::floor(t * static_cast<double>(m_duration) / d))
                                 : m_times;
    due = std::min(due, m_times);
    while (m_total < due) {
        if (!m_innerRunning) m_inner->startWithTarget(target);
        m_innerRunning = false;
        ++m_total;
        m_inner->update(1.f);
        m_inner->stop();
        if (m_target != target) return;
    }
    if (m_total >= m_times) return;
    if (!m_innerRunning) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
    double local = t * static_cast<double>(m_duration) - m_total * d;
    m_inner->update(static_cast<float>(std::min(1.0, std::max(0.0, local / d))));
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

RepeatForever::RepeatForever(ActionInterval* action) : m_inner(action) {
    if (m_inner) m_inner->retain();
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

void RepeatForever::stop() {
    if (m_inner && m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!m_inner) return;
    Node* target = m_target;
    m_inner->step(dt);
    if (m_target != target || !m_inner->isDone()) return;
    // Carry the time past the end into the next round (one round per step at most).
    double over = m_inner->getElapsed() - m_inner->getDuration();
    m_inner->stop();
    m_inner->startWithTarget(target);
    if (over > 0.0 && m_inner->getDuration() > 0.f) m_inner->step(static_cast<float>(over));
}

// ---- Instant actions ----

CallFunc* CallFunc::create(std::function<void()> fn) { return createAutoreleased<CallFunc>(std::move(fn)); }

void CallFunc::update(float t) {
    (void)t;
    if (m_fn) {
        auto fn = m_fn;  // the call may release this action
        fn();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return createAutoreleased<CallFuncN>(std::move(fn)); }

void CallFuncN::update(float t) {
    (void)t;
    if (m_fn) {
        auto fn = m_fn;
        fn(m_target);
    }
}

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float t) {
    (void)t;
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float t) {
    (void)t;
    if (m_target) m_target->setVisible(false);
}

// ---- Interval actions ----

FadeTo* FadeTo::create(float duration, unsigned char opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target ? target->getOpacity() : 0;
}

void FadeTo::update(float t) {
    if (!m_target) return;
    float v = m_from + (static_cast<float>(m_to) - m_from) * t;
    m_target->setOpacity(static_cast<unsigned char>(std::lround(std::min(255.f, std::max(0.f, v)))));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_from = 0;
    if (target) target->setOpacity(0);
}

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_target) return;
    if (t >= 1.f) {
        m_target->setPosition(m_end);
        return;
    }
    m_target->setPosition(m_start + (m_end - m_start) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    m_target->setPosition(m_start + m_delta * t);
}

// ---- ActionManager ----

struct ActionManager::Element {
    Node* target = nullptr;  // retained while the element lives
    std::vector<Action*> actions;  // retained; null once removed
    bool paused = false;
    bool gone = false;
    size_t live() const {
        size_t n = 0;
        for (Action* a : actions) n += a ? 1 : 0;
        return n;
    }
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

std::shared_ptr<ActionManager::Element> ActionManager::find(Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

ActionManager::Element* ActionManager::peek(Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    std::shared_ptr<Element> e = find(target);
    if (!e) {
        e = std::make_shared<Element>();
        e->target = target;
        e->paused = paused;
        target->retain();
        m_elements.push_back(e);
        m_byTarget.emplace(target, e);
        keepRoom();
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

namespace {
// A removed action is stopped, so that a composite stepping it right now stops driving its parts.
void dropAction(Action*& slot) {
    Action* a = slot;
    slot = nullptr;
    if (a->getTarget()) a->stop();
    a->release();
}
}  // namespace

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (const auto& e : m_elements) {
        if (e->gone) continue;
        for (Action*& a : e->actions) {
            if (a == action) {
                dropAction(a);
                purgeEmpty();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    std::shared_ptr<Element> e = find(target);
    if (!e) return;
    for (Action*& a : e->actions) {
        if (a && a->getTag() == tag) {
            dropAction(a);
            break;
        }
    }
    purgeEmpty();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    std::shared_ptr<Element> e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i]) dropAction(e->actions[i]);
    purgeEmpty();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& e : m_elements)
        if (!e->gone) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const Element* e = peek(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const Element* e = peek(target);
    return e ? static_cast<unsigned int>(e->live()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = peek(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = peek(target)) e->paused = false;
}

void ActionManager::purgeEmpty() {
    // Outside a pass, empty elements go at once (releasing the target may destroy it).
    if (m_inPass) return;
    // The kept storage, taken for this purge: a purge that a release below runs finds it
    // empty and grows its own, which is kept in turn when it is the larger.
    std::vector<std::shared_ptr<Element>> dropped;
    dropped.swap(m_dropped);
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        if ((*it)->gone || (*it)->live() == 0) {
            // Out of the index with the list: a release below may give the target new actions.
            auto listed = m_byTarget.find((*it)->target);
            if (listed != m_byTarget.end() && listed->second == *it) m_byTarget.erase(listed);
            dropped.push_back(*it);
            it = m_elements.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& e : dropped) {
        if (!e->gone) {
            e->gone = true;
            e->target->release();
        }
    }
    dropped.clear();
    if (dropped.capacity() > m_dropped.capacity()) m_dropped.swap(dropped);
}

void ActionManager::keepRoom() {
    // Grown where an action is added (which allocates anyway), so that neither the next
    // pass's copy nor a purge of every target grows in a frame; never during a pass,
    // whose copy is being walked.
    if (m_inPass) return;
    if (m_passLists.empty()) m_passLists.resize(1);
    m_passLists[0].reserve(m_elements.capacity());
    m_dropped.reserve(m_elements.capacity());
}

void ActionManager::update(float dt) {
    bool outer = !m_inPass;
    m_inPass = true;
    if (m_passLists.size() <= m_passDepth) m_passLists.resize(m_passDepth + 1);
    // By index: a nested pass may grow m_passLists.
    const size_t depth = m_passDepth++;
    m_passLists[depth].assign(m_elements.begin(), m_elements.end());
    for (size_t k = 0; k < m_passLists[depth].size(); ++k) {
        const std::shared_ptr<Element>& e = m_passLists[depth][k];
        if (e->gone || e->paused) continue;
        // Only the actions present when the target's turn came run in this pass.
        size_t count = e->actions.size();
        for (size_t i = 0; i < count && !e->gone && !e->paused; ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->retain();
            a->step(dt);
            if (a->isDone() && i < e->actions.size() && e->actions[i] == a) {
                a->stop();
                // stop() may have removed it already.
                if (i < e->actions.size() && e->actions[i] == a) {
                    e->actions[i] = nullptr;
                    a->release();
                }
            }
            a->release();
        }
    }
    --m_passDepth;
    m_passLists[depth].clear();
    if (outer) {
        m_inPass = false;
        for (const auto& e : m_elements) {
            auto& v = e->actions;
            v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        }
        purgeEmpty();
        // Targets given actions during the pass: room for them in the next one.
        keepRoom();
    }
}

}  // namespace engine

#include "Engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

bool Scheduler::targetHasEntries(void* target) const {
    for (const EntryPtr& e : m_updates)
        if (!e->dead && e->target == target) return true;
    for (const EntryPtr& e : m_timers)
        if (!e->dead && e->target == target) return true;
    return false;
}

void Scheduler::setPausedIfNew(void* target, bool paused) {
    if (!targetHasEntries(target)) m_paused[target] = paused;
}

void Scheduler::schedule(Callback callback, void* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    for (const EntryPtr& e : m_timers) {
        if (!e->dead && e->target == target && e->key == key) {
            e->callback = std::move(callback);
            e->interval = interval;
            e->repeat = repeat;
            e->delay = delay;
            return;
        }
    }
    setPausedIfNew(target, paused);
    EntryPtr e = std::make_shared<Entry>();
    e->target = target;
    e->key = key;
    e->callback = std::move(callback);
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    m_timers.push_back(e);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (const EntryPtr& e : m_timers)
        if (e->target == target && e->key == key) e->dead = true;
    compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    for (const EntryPtr& e : m_timers)
        if (!e->dead && e->target == target && e->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    for (const EntryPtr& e : m_updates) {
        if (!e->dead && e->target == target) e->dead = true;
    }
    compact();
    setPausedIfNew(target, paused);
    EntryPtr e = std::make_shared<Entry>();
    e->target = target;
    e->callback = std::move(callback);
    e->priority = priority;
    // After every entry of the same or lower priority: ties run in order of scheduling.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const EntryPtr& x) { return p < x->priority; });
    m_updates.insert(at, e);
}

void Scheduler::unscheduleUpdate(void* target) {
    for (const EntryPtr& e : m_updates)
        if (e->target == target) e->dead = true;
    compact();
}

bool Scheduler::hasUpdate(void* target) const {
    for (const EntryPtr& e : m_updates)
        if (!e->dead && e->target == target) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (const EntryPtr& e : m_updates)
        if (e->target == target) e->dead = true;
    for (const EntryPtr& e : m_timers)
        if (e->target == target) e->dead = true;
    m_paused.erase(target);
    compact();
}

void Scheduler::unscheduleAll() {
    // The system entry (the action manager) stays.
    for (const EntryPtr& e : m_updates)
        if (e->priority != kPrioritySystem) e->dead = true;
    for (const EntryPtr& e : m_timers) e->dead = true;
    m_paused.clear();
    compact();
}

void Scheduler::pauseTarget(void* target) { m_paused[target] = true; }

void Scheduler::resumeTarget(void* target) {
    auto it = m_paused.find(target);
    if (it != m_paused.end()) it->second = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    auto it = m_paused.find(target);
    return it != m_paused.end() && it->second;
}

void Scheduler::compact() {
    // Entries are only erased outside a pass; the pass works on its own copy meanwhile.
    if (m_inPass) return;
    auto dead = [](const EntryPtr& e) { return e->dead; };
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), dead), m_updates.end());
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), dead), m_timers.end());
}

void Scheduler::update(float dt) {
    bool outer = !m_inPass;
    m_inPass = true;
    std::vector<EntryPtr> updates = m_updates;
    std::vector<EntryPtr> timers = m_timers;
    for (const EntryPtr& e : updates) {
        if (e->dead || isTargetPaused(e->target)) continue;
        Callback cb = e->callback;  // a copy: the callback may replace itself
        cb(dt);
    }
    for (const EntryPtr& e : timers) {
        if (e->dead || isTargetPaused(e->target)) continue;
        e->elapsed += dt;
        float due = (!e->started && e->delay > 0.f) ? e->delay : e->interval;
        if (e->elapsed < due) continue;
        float elapsed = e->elapsed;
        e->elapsed = 0.f;
        e->started = true;
        ++e->fired;
        // Marked before the call, so that a re-schedule from inside the callback makes a fresh timer.
        if (e->repeat != kRepeatForever && e->fired > e->repeat) e->dead = true;
        Callback cb = e->callback;
        cb(elapsed);
    }
    if (outer) {
        m_inPass = false;
        compact();
    }
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(m_mainMutex);
    m_mainFunctions.push_back(std::move(fn));
}

void Scheduler::runFunctionsInMainThread() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mainMutex);
        batch.swap(m_mainFunctions);
    }
    for (auto& fn : batch) fn();
}

}  // namespace engine

#include "Engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
const size_t kKeptStates = 64;
const size_t kMaxSpareStates = 1024;
}  // namespace

Scheduler::Scheduler() {
    // States kept from the start for the targets a frame pauses at once (a tree of glyphs
    // leaving the scene): pausing them allocates nothing.
    m_paused.reserve(kKeptStates);
    for (size_t i = 0; i < kKeptStates; ++i) {
        void* key = reinterpret_cast<void*>(i + 1);
        m_paused.emplace(key, true);
        m_spareStates.push_back(m_paused.extract(key));
    }
}

Scheduler::~Scheduler() = default;

bool Scheduler::targetHasEntries(void* target) const {
    for (const EntryPtr& e : m_updates)
        if (!e->dead && e->target == target) return true;
    for (const EntryPtr& e : m_timers)
        if (!e->dead && e->target == target) return true;
    return false;
}

void Scheduler::setPaused(void* target, bool paused) {
    // Only paused targets hold a state (none reads as running): a resumed one gives its
    // state back for the next pause.
    if (!paused) {
        PausedMap::node_type node = m_paused.extract(target);
        if (node && m_spareStates.size() < kMaxSpareStates) m_spareStates.push_back(std::move(node));
        return;
    }
    auto it = m_paused.find(target);
    if (it != m_paused.end()) {
        it->second = true;
        return;
    }
    if (m_spareStates.empty()) {
        m_paused.emplace(target, paused);
        return;
    }
    PausedMap::node_type node = std::move(m_spareStates.back());
    m_spareStates.pop_back();
    node.key() = target;
    node.mapped() = paused;
    m_paused.insert(std::move(node));
}

void Scheduler::setPausedIfNew(void* target, bool paused) {
    if (!targetHasEntries(target)) setPaused(target, paused);
}

Scheduler::EntryPtr Scheduler::takeEntry() {
    if (m_spare.empty()) return std::make_shared<Entry>();
    EntryPtr e = std::move(m_spare.back());
    m_spare.pop_back();
    e->target = nullptr;
    e->key.clear();
    e->callback = nullptr;
    e->invoke = nullptr;
    e->priority = 0;
    e->interval = 0.f;
    e->delay = 0.f;
    e->elapsed = 0.f;
    e->repeat = kRepeatForever;
    e->fired = 0;
    e->started = false;
    e->dead = false;
    return e;
}

void Scheduler::scheduleTimer(Callback callback, Invoke invoke, void* target, std::string_view key, float interval,
                              unsigned int repeat, float delay, bool paused) {
    for (const EntryPtr& e : m_timers) {
        if (!e->dead && e->target == target && e->key == key) {
            e->callback = std::move(callback);
            e->invoke = invoke;
            e->interval = interval;
            e->repeat = repeat;
            e->delay = delay;
            return;
        }
    }
    setPausedIfNew(target, paused);
    EntryPtr e = takeEntry();
    e->target = target;
    e->key.assign(key.data(), key.size());
    e->callback = std::move(callback);
    e->invoke = invoke;
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    m_timers.push_back(std::move(e));
    keepRoom();
}

void Scheduler::unschedule(std::string_view key, void* target) {
    for (const EntryPtr& e : m_timers)
        if (e->target == target && e->key == key) e->dead = true;
    compact();
}

bool Scheduler::isScheduled(std::string_view key, void* target) const {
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
    EntryPtr e = takeEntry();
    e->target = target;
    e->callback = std::move(callback);
    e->priority = priority;
    // After every entry of the same or lower priority: ties run in order of scheduling.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const EntryPtr& x) { return p < x->priority; });
    m_updates.insert(at, e);
    keepRoom();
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
    PausedMap::node_type node = m_paused.extract(target);
    if (node && m_spareStates.size() < kMaxSpareStates) m_spareStates.push_back(std::move(node));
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

void Scheduler::pauseTarget(void* target) { setPaused(target, true); }

void Scheduler::resumeTarget(void* target) { setPaused(target, false); }

bool Scheduler::isTargetPaused(void* target) const {
    auto it = m_paused.find(target);
    return it != m_paused.end() && it->second;
}

void Scheduler::compact() {
    // Entries are only erased outside a pass; the pass works on its own copy meanwhile.
    if (m_inPass) return;
    // A dead entry nothing else holds is kept for reuse, its callback let go now.
    const size_t kMaxSpare = 1024;
    auto dead = [this](EntryPtr& e) {
        if (!e->dead) return false;
        if (e.use_count() == 1 && m_spare.size() < kMaxSpare) {
            e->callback = nullptr;
            m_spare.push_back(std::move(e));
        }
        return true;
    };
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), dead), m_updates.end());
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), dead), m_timers.end());
}

void Scheduler::keepRoom() {
    // Grown where an entry is added (which allocates anyway) or at the end of the pass that
    // added it, so that the next pass's copies fit; never during a pass, whose copies are
    // being walked.
    if (m_inPass) return;
    if (m_passLists.empty()) m_passLists.resize(1);
    m_passLists[0].updates.reserve(m_updates.capacity());
    m_passLists[0].timers.reserve(m_timers.capacity());
}

void Scheduler::update(float dt) {
    bool outer = !m_inPass;
    m_inPass = true;
    if (m_passLists.size() <= m_passDepth) m_passLists.resize(m_passDepth + 1);
    // By index: a nested pass may grow m_passLists.
    const size_t depth = m_passDepth++;
    m_passLists[depth].updates.assign(m_updates.begin(), m_updates.end());
    m_passLists[depth].timers.assign(m_timers.begin(), m_timers.end());
    for (size_t i = 0; i < m_passLists[depth].updates.size(); ++i) {
        const EntryPtr& e = m_passLists[depth].updates[i];
        if (e->dead || isTargetPaused(e->target)) continue;
        // Called in place: an update's callback is never replaced, scheduling again
        // makes a new entry, and the pass's list keeps this one alive.
        e->callback(dt);
    }
    for (size_t i = 0; i < m_passLists[depth].timers.size(); ++i) {
        const EntryPtr& e = m_passLists[depth].timers[i];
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
        if (e->invoke) {
            // The key stays while the call runs: the entry is never reused during a pass.
            e->invoke(e->target, e->key.data(), elapsed);
            continue;
        }
        Callback cb = e->callback;  // a copy: the callback may replace itself
        cb(elapsed);
    }
    --m_passDepth;
    // Let go of the entries now, the lists' storage stays.
    m_passLists[depth].updates.clear();
    m_passLists[depth].timers.clear();
    if (outer) {
        m_inPass = false;
        compact();
        keepRoom();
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

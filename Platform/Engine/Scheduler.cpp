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
    // Room for every record kept: giving one back never allocates.
    m_spareTargets.reserve(kMaxSpareStates);
}

Scheduler::~Scheduler() = default;

const Scheduler::TargetEntries* Scheduler::entriesOf(void* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : &it->second;
}

Scheduler::TargetEntries& Scheduler::entriesFor(void* target) {
    auto it = m_byTarget.find(target);
    if (it != m_byTarget.end()) return it->second;
    if (m_spareTargets.empty()) {
        // Room for a few timers from the start: records change hands as targets come and go.
        TargetEntries& t = m_byTarget[target];
        t.timers.reserve(4);
        return t;
    }
    TargetMap::node_type node = std::move(m_spareTargets.back());
    m_spareTargets.pop_back();
    node.key() = target;
    return m_byTarget.insert(std::move(node)).position->second;
}

Scheduler::Entry* Scheduler::findTimer(void* target, std::string_view key) const {
    if (const TargetEntries* t = entriesOf(target))
        for (Entry* e : t->timers)
            if (e->key == key) return e;
    return nullptr;
}

void Scheduler::kill(Entry* e) {
    if (e->dead) return;
    e->dead = true;
    ++m_dead;
    auto it = m_byTarget.find(e->target);
    if (it != m_byTarget.end()) {
        TargetEntries& t = it->second;
        if (t.update == e) {
            t.update = nullptr;
        } else {
            auto at = std::find(t.timers.begin(), t.timers.end(), e);
            if (at != t.timers.end()) {
                *at = t.timers.back();
                t.timers.pop_back();
            }
        }
        if (t.empty()) {
            TargetMap::node_type node = m_byTarget.extract(it);
            if (m_spareTargets.size() < kMaxSpareStates) m_spareTargets.push_back(std::move(node));
        }
    }
    // A pass may be running this very callback: it goes with the compaction after the pass.
    if (m_inPass) return;
    // Moved out first: letting it go may come back here.
    Callback gone;
    gone.swap(e->callback);
}

bool Scheduler::targetHasEntries(void* target) const { return entriesOf(target) != nullptr; }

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
    // The dead entries are the spares not yet taken back.
    if (m_spare.empty() && m_dead > 0) compact();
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
    if (Entry* e = findTimer(target, key)) {
        e->callback = std::move(callback);
        e->invoke = invoke;
        e->interval = interval;
        e->repeat = repeat;
        e->delay = delay;
        return;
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
    entriesFor(target).timers.push_back(e.get());
    m_timers.push_back(std::move(e));
    keepRoom();
}

// Dead entries stay in the lists, skipped, until the compaction after the pass (or until a
// new entry wants their room): removing each at once would walk the lists every time.
void Scheduler::unschedule(std::string_view key, void* target) {
    if (Entry* e = findTimer(target, key)) kill(e);
}

bool Scheduler::isScheduled(std::string_view key, void* target) const { return findTimer(target, key) != nullptr; }

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    if (const TargetEntries* t = entriesOf(target))
        if (t->update) kill(t->update);
    setPausedIfNew(target, paused);
    EntryPtr e = takeEntry();
    e->target = target;
    e->callback = std::move(callback);
    e->priority = priority;
    // After every entry of the same or lower priority: ties run in order of scheduling.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const EntryPtr& x) { return p < x->priority; });
    entriesFor(target).update = e.get();
    m_updates.insert(at, e);
    keepRoom();
}

void Scheduler::unscheduleUpdate(void* target) {
    if (const TargetEntries* t = entriesOf(target))
        if (t->update) kill(t->update);
}

bool Scheduler::hasUpdate(void* target) const {
    const TargetEntries* t = entriesOf(target);
    return t && t->update;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // One at a time, looked up again each time: a callback let go may unschedule more.
    while (const TargetEntries* t = entriesOf(target)) kill(t->update ? t->update : t->timers.front());
    PausedMap::node_type node = m_paused.extract(target);
    if (node && m_spareStates.size() < kMaxSpareStates) m_spareStates.push_back(std::move(node));
}

void Scheduler::unscheduleAll() {
    // The system entry (the action manager) stays. Over copies: a callback let go may
    // schedule more, which stay.
    {
        const std::vector<EntryPtr> updates = m_updates, timers = m_timers;
        for (const EntryPtr& e : updates)
            if (e->priority != kPrioritySystem) kill(e.get());
        for (const EntryPtr& e : timers) kill(e.get());
    }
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
    if (m_dead == 0) return;
    m_dead = 0;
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
    PassLists& lists = m_passLists[depth];
    lists.updates.clear();
    for (const EntryPtr& e : m_updates) lists.updates.push_back(e.get());
    lists.timers.clear();
    for (const EntryPtr& e : m_timers) lists.timers.push_back(e.get());
    for (size_t i = 0; i < m_passLists[depth].updates.size(); ++i) {
        Entry* e = m_passLists[depth].updates[i];
        if (e->dead || isTargetPaused(e->target)) continue;
        // Called in place: an update's callback is never replaced, scheduling again
        // makes a new entry, and no entry goes before the pass ends.
        e->callback(dt);
    }
    for (size_t i = 0; i < m_passLists[depth].timers.size(); ++i) {
        Entry* e = m_passLists[depth].timers[i];
        if (e->dead || isTargetPaused(e->target)) continue;
        e->elapsed += dt;
        float due = (!e->started && e->delay > 0.f) ? e->delay : e->interval;
        if (e->elapsed < due) continue;
        float elapsed = e->elapsed;
        e->elapsed = 0.f;
        e->started = true;
        ++e->fired;
        // Marked before the call, so that a re-schedule from inside the callback makes a fresh timer.
        if (e->repeat != kRepeatForever && e->fired > e->repeat) kill(e);
        if (e->invoke) {
            // The key stays while the call runs: the entry is never reused during a pass.
            e->invoke(e->target, e->key.data(), elapsed);
            continue;
        }
        Callback cb = e->callback;  // a copy: the callback may replace itself
        cb(elapsed);
    }
    --m_passDepth;
    // The lists' storage stays for the next pass.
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

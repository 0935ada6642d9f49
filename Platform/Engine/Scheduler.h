#pragma once
// Per-frame updates and interval timers, keyed by (target, key). A target is any
// pointer (never dereferenced, never retained): its owner unschedules it before it dies
// (Node does so in cleanup() and in its destructor).
//
// Order of one update(dt) pass, fixed:
//   1. update entries by priority, lower first; equal priorities in order of scheduling;
//   2. timers in order of scheduling.
// Entries scheduled during a pass first run in the next pass; entries unscheduled during
// a pass (by themselves or by others) do not run again, not even later in the same pass.
// Paused targets are skipped. performFunctionInMainThread may be called from any thread;
// the director runs those functions once per frame, after the pass.

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    typedef std::function<void(float)> Callback;
    // A timer with this repeat never stops by itself.
    static const unsigned int kRepeatForever = UINT_MAX - 1;
    // Priority of the action manager's update: before every other update.
    static const int kPrioritySystem = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Timer: fires when `delay` (or, with no delay, `interval`) has elapsed, then every
    // `interval` seconds (0 = every pass), at most once per pass, with the time since it
    // last fired; it fires repeat + 1 times in all, then is removed. Scheduling an existing
    // (target, key) changes its interval, repeat and delay. `paused` sets the target's pause
    // state when the target has nothing scheduled yet.
    void schedule(Callback callback, void* target, std::string_view key, float interval, unsigned int repeat,
                  float delay, bool paused) {
        scheduleTimer(std::move(callback), nullptr, target, key, interval, repeat, delay, paused);
    }
    void schedule(Callback callback, void* target, std::string_view key, float interval, bool paused) {
        schedule(std::move(callback), target, key, interval, kRepeatForever, 0.f, paused);
    }
    void unschedule(std::string_view key, void* target);
    bool isScheduled(std::string_view key, void* target) const;

    // Member-function timers: the key is the member function itself.
    template <class T>
    static std::string selectorKey(void (T::*selector)(float)) {
        std::string key(sizeof(selector), '\0');
        std::memcpy(&key[0], &selector, sizeof(selector));
        return key;
    }
    // The same key's bytes on the stack, for the calls that only look it up.
    template <class T>
    struct SelectorBytes {
        explicit SelectorBytes(void (T::*selector)(float)) { std::memcpy(bytes, &selector, sizeof(selector)); }
        std::string_view view() const { return std::string_view(bytes, sizeof(bytes)); }
        char bytes[sizeof(void (T::*)(float))];
    };
    // The timer calls the member through its key's bytes: no callable is stored for it.
    template <class T>
    void scheduleSelector(void (T::*selector)(float), T* target, float interval, bool paused,
                          unsigned int repeat = kRepeatForever, float delay = 0.f) {
        scheduleTimer(Callback(), &invokeSelector<T>, target, SelectorBytes<T>(selector).view(), interval, repeat,
                      delay, paused);
    }
    template <class T>
    void unscheduleSelector(void (T::*selector)(float), T* target) {
        unschedule(SelectorBytes<T>(selector).view(), target);
    }
    template <class T>
    bool isScheduledSelector(void (T::*selector)(float), T* target) const {
        return isScheduled(SelectorBytes<T>(selector).view(), target);
    }

    // Per-frame update; one per target (scheduling again replaces the callback and priority).
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    // Calls target->update(dt).
    template <class T>
    void scheduleUpdateForTarget(T* target, int priority, bool paused) {
        scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void unscheduleUpdate(void* target);
    bool hasUpdate(void* target) const;

    void unscheduleAllForTarget(void* target);
    // Everything but the system-priority updates.
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Any thread. Run in order of calls by runFunctionsInMainThread.
    void performFunctionInMainThread(std::function<void()> fn);
    // Main thread (the director, once per frame). Functions queued meanwhile wait for the next call.
    void runFunctionsInMainThread();

    // One pass (see the order above).
    void update(float dt);

private:
    typedef void (*Invoke)(void* target, const char* key, float dt);
    template <class T>
    static void invokeSelector(void* target, const char* key, float dt) {
        void (T::*selector)(float);
        std::memcpy(&selector, key, sizeof(selector));
        (static_cast<T*>(target)->*selector)(dt);
    }
    void scheduleTimer(Callback callback, Invoke invoke, void* target, std::string_view key, float interval,
                       unsigned int repeat, float delay, bool paused);

    struct Entry {
        void* target = nullptr;
        std::string key;
        Callback callback;
        Invoke invoke = nullptr;  // instead of the callback, for a member-function timer
        int priority = 0;
        float interval = 0.f;
        float delay = 0.f;
        float elapsed = 0.f;
        unsigned int repeat = kRepeatForever;
        unsigned int fired = 0;
        bool started = false;
        bool dead = false;
    };
    typedef std::shared_ptr<Entry> EntryPtr;

    // A target's live entries, so that a look-up by target or by (target, key) never walks
    // every entry of the process; the lists above keep the order in which entries run.
    struct TargetEntries {
        Entry* update = nullptr;
        std::vector<Entry*> timers;  // at most one per key
        bool empty() const { return !update && timers.empty(); }
    };
    typedef std::unordered_map<void*, TargetEntries> TargetMap;
    const TargetEntries* entriesOf(void* target) const;
    // The target's record, made in a node of the map let go before when there is one.
    TargetEntries& entriesFor(void* target);
    Entry* findTimer(void* target, std::string_view key) const;
    // Marks the entry dead and takes it out of its target's record; outside a pass its
    // callback goes at once (the entry itself at the next compaction).
    void kill(Entry* e);

    bool targetHasEntries(void* target) const;
    void setPausedIfNew(void* target, bool paused);
    void compact();
    void keepRoom();
    // A fresh entry, from the entries compacted away when there are any (their key's
    // storage kept), so that timers restarted each frame allocate nothing.
    EntryPtr takeEntry();

    std::vector<EntryPtr> m_updates;  // sorted by priority, stable
    std::vector<EntryPtr> m_timers;   // in order of scheduling
    std::vector<EntryPtr> m_spare;
    TargetMap m_byTarget;
    // Nodes of targets whose entries all went, kept with their lists' storage.
    std::vector<TargetMap::node_type> m_spareTargets;
    size_t m_dead = 0;  // dead entries still in the lists above
    // The copies each pass works on, one pair per depth of nested passes, kept across
    // frames for their storage. Plain pointers: no entry is let go while a pass runs.
    struct PassLists {
        std::vector<Entry*> updates, timers;
    };
    std::vector<PassLists> m_passLists;
    size_t m_passDepth = 0;
    typedef std::unordered_map<void*, bool> PausedMap;
    // Records a target's pause state, in a node of the map let go before when there is one.
    void setPaused(void* target, bool paused);
    PausedMap m_paused;
    // Nodes of targets gone, kept so that nodes leaving and entering the stage allocate nothing.
    std::vector<PausedMap::node_type> m_spareStates;
    bool m_inPass = false;

    std::mutex m_mainMutex;
    std::vector<std::function<void()>> m_mainFunctions;
};

}  // namespace engine

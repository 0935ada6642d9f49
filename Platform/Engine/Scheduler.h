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
    void schedule(Callback callback, void* target, const std::string& key, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(Callback callback, void* target, const std::string& key, float interval, bool paused) {
        schedule(std::move(callback), target, key, interval, kRepeatForever, 0.f, paused);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Member-function timers: the key is the member function itself.
    template <class T>
    static std::string selectorKey(void (T::*selector)(float)) {
        std::string key(sizeof(selector), '\0');
        std::memcpy(&key[0], &selector, sizeof(selector));
        return key;
    }
    template <class T>
    void scheduleSelector(void (T::*selector)(float), T* target, float interval, bool paused,
                          unsigned int repeat = kRepeatForever, float delay = 0.f) {
        schedule([target, selector](float dt) { (target->*selector)(dt); }, target, selectorKey(selector), interval,
                 repeat, delay, paused);
    }
    template <class T>
    void unscheduleSelector(void (T::*selector)(float), T* target) {
        unschedule(selectorKey(selector), target);
    }
    template <class T>
    bool isScheduledSelector(void (T::*selector)(float), T* target) const {
        return isScheduled(selectorKey(selector), target);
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
    struct Entry {
        void* target = nullptr;
        std::string key;
        Callback callback;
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

    bool targetHasEntries(void* target) const;
    void setPausedIfNew(void* target, bool paused);
    void compact();

    std::vector<EntryPtr> m_updates;  // sorted by priority, stable
    std::vector<EntryPtr> m_timers;   // in order of scheduling
    std::unordered_map<void*, bool> m_paused;
    bool m_inPass = false;

    std::mutex m_mainMutex;
    std::vector<std::function<void()>> m_mainFunctions;
};

}  // namespace engine

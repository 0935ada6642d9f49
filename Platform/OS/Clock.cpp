/*
 * Reads the POSIX thread and real-time clocks, unless a replacement function is installed.
 * Replacements sit in two mutex-guarded slots, which every reading checks first.
 */
#include "OS/Clock.h"

#include <ctime>
#include <memory>
#include <mutex>

namespace os {

namespace {
std::mutex g_mutex;
std::shared_ptr<std::function<int64_t()>> g_cpuOverride;
std::shared_ptr<std::function<int64_t()>> g_wallOverride;

// Returns a shared copy so the caller runs the function outside the lock; a concurrent replacement
// cannot destroy it mid-call.
std::shared_ptr<std::function<int64_t()>> load(const std::shared_ptr<std::function<int64_t()>>& slot) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return slot;
}

void store(std::shared_ptr<std::function<int64_t()>>* slot, std::function<int64_t()> clock) {
    std::shared_ptr<std::function<int64_t()>> next;
    // An empty function leaves the pointer null, which readers take as the real clock.
    if (clock) next = std::make_shared<std::function<int64_t()>>(std::move(clock));
    std::lock_guard<std::mutex> lock(g_mutex);
    *slot = std::move(next);
}
}  // namespace

int64_t ThreadCpuTicks() {
    if (auto fn = load(g_cpuOverride)) return (*fn)();
    timespec ts{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0) return 0;
    // Widened before multiplying to stay in 64 bits; 2 s and 5000000 ns give 2005000.
    return static_cast<int64_t>(ts.tv_sec) * kTicksPerSecond + ts.tv_nsec / 1000;
}

int64_t WallMillis() {
    if (auto fn = load(g_wallOverride)) return (*fn)();
    timespec ts{};
    // Real time can jump either way when the system clock is set.
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int64_t WallMicros() {
    if (auto fn = load(g_wallOverride)) return (*fn)() * 1000;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void SetThreadCpuClockForTest(std::function<int64_t()> clock) { store(&g_cpuOverride, std::move(clock)); }

void SetWallClockForTest(std::function<int64_t()> clock) { store(&g_wallOverride, std::move(clock)); }

}  // namespace os

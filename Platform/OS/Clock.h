#pragma once
// Clocks for time budgets and stamps. ThreadCpuTicks is the calling thread's own processor
// time: the process-wide clock() would charge network and loader threads to the caller.
// Each clock can be replaced by a test; an empty function restores the real one.

#include <cstdint>
#include <functional>

namespace os {

// 1000 ticks per millisecond.
const int64_t kTicksPerMs = 1000;
const int64_t kTicksPerSecond = 1000000;

int64_t ThreadCpuTicks();
int64_t WallMillis();
int64_t WallMicros();

void SetThreadCpuClockForTest(std::function<int64_t()> clock);
// Replaces the wall clock in milliseconds; WallMicros then gives that value * 1000.
void SetWallClockForTest(std::function<int64_t()> clock);

}  // namespace os

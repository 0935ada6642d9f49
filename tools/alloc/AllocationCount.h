#pragma once
// The counts of AllocationCounter.h, for the other source files of a binary one of whose
// files includes that header (which does the counting). They read this thread's count
// through ThisThreadAllocations: a binary without the counter then fails to link instead
// of reading a count that never moves.

#include <atomic>

inline std::atomic<long> g_allocations{0};
// This thread's share of them: a benchmark with servers on other threads reads its own.
inline thread_local long t_allocations = 0;
// Called on each of this thread's allocations while set: a benchmark that names where a
// frame allocated takes a backtrace in it. Null costs one load.
inline thread_local void (*t_allocationProbe)() = nullptr;

long ThisThreadAllocations();

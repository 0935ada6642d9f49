#include "OS/Random.h"

#include <stdlib.h>

#include <mutex>

namespace os {

namespace {
std::mutex g_mutex;
std::function<long()> g_override;
// Zeroed like the C library's own state, so an unseeded sequence is the same as its one.
drand48_data g_state;
}  // namespace

long lrand48() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_override) return g_override();
    long v = 0;
    ::lrand48_r(&g_state, &v);
    return v;
}

void srand48(long seed) {
    std::lock_guard<std::mutex> lock(g_mutex);
    ::srand48_r(seed, &g_state);
}

void SetRandomForTest(std::function<long()> source) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_override = std::move(source);
}

}  // namespace os

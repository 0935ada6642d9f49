/*
 * Keeps a process-wide list of the message boxes shown, guarded by one mutex so that any thread
 * may add, count, copy or clear them.
 */
#include "Engine/Alert.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::vector<Alert::Box> g_history;
}  // namespace

void Alert::show(const std::string& title, const std::string& text) {
    // Held over both the print and the append, so stderr and the history agree on the order.
    std::lock_guard<std::mutex> lock(g_mutex);
    std::fprintf(stderr, "[alert] %s: %s\n", title.c_str(), text.c_str());
    g_history.push_back(Box{title, text});
}

std::vector<Alert::Box> Alert::history() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_history;
}

void Alert::clearHistory() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_history.clear();
}

size_t Alert::countWithTitle(const std::string& title) {
    std::lock_guard<std::mutex> lock(g_mutex);
    size_t n = 0;
    for (const Box& b : g_history) n += b.title == title ? 1 : 0;
    return n;
}

}  // namespace engine

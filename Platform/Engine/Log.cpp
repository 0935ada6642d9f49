/*
 * Formats each message outside the lock, then echoes and stores it under one mutex; readers get a
 * copy of the bounded list.
 */
#include "Engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {

namespace {
const size_t kKeep = 10000;
std::mutex g_mutex;
std::deque<Log::Entry> g_entries;
bool g_echo = true;
}  // namespace

void Log::print(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // vsnprintf uses up its va_list, so the measuring pass gets a copy.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    // Zero or an error (negative) leaves the text empty, but the entry is still logged. The extra
    // byte holds the terminator: n = 3 needs 4.
    if (n > 0) {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), fmt, args);
        text.resize(static_cast<size_t>(n));
    }
    va_end(args);
    std::string t = tag ? tag : "";
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_echo) std::fprintf(stderr, "%s: %s\n", t.c_str(), text.c_str());
    g_entries.push_back(Entry{t, text});
    if (g_entries.size() > kKeep) g_entries.pop_front();
}

std::vector<Log::Entry> Log::entries() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::vector<Entry>(g_entries.begin(), g_entries.end());
}

void Log::clearEntries() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_entries.clear();
}

void Log::setEcho(bool on) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_echo = on;
}

}  // namespace engine

#pragma once
// OS log stand-in: one line per call to stderr ("tag: text") and to a capture list for tests.

#include <string>
#include <vector>

namespace engine {

class Log {
public:
    struct Entry {
        std::string tag;
        std::string text;
    };
    static void print(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Copies of the captured lines, oldest first (the newest 10000 are kept).
    static std::vector<Entry> entries();
    static void clearEntries();
    // stderr echo (on by default).
    static void setEcho(bool on);
};

}  // namespace engine

#pragma once
// Modal message box stand-in: records the box, prints it to stderr and returns at once.

#include <string>
#include <vector>

namespace engine {

class Alert {
public:
    struct Box {
        std::string title;
        std::string text;
    };
    static void show(const std::string& title, const std::string& text);
    // Copies of the boxes shown so far, oldest first.
    static std::vector<Box> history();
    static void clearHistory();
    // Boxes with this title shown so far.
    static size_t countWithTitle(const std::string& title);
};

}  // namespace engine

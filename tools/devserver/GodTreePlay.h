#pragma once
// The game server's side of the fruit tree in the demo. It answers the own-tree request
// 133201 with eight fruits (slots 1 and 4 dry, slot 2 ripe) as 133101, the guild-tree
// request 133204 with a guild tree of two ripe and two dry fruits as 133103, and a water or
// pick of an own fruit 133202 {op, id} with that fruit watered or picked as 133102,
// recording the request, and a guild fruit's water or pick 133205 {op, id, key} (the key
// the guild tree gave it) likewise; a picked guild fruit leaves the guild tree. A cut
// request or an unknown fruit is not answered. Each answer is printed on a line. The demo's
// own tree starts with nothing to pick and no speed-up left, so its to-do entry waits for
// the debug command that ripens a fruit.

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "loopback/GodTreeMessages.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The fruit groups' table, an empty pack table and the window's own sheet under dir.
bool WriteGodTreeContent(const std::string& dir);

class GodTreeResponder {
public:
    // ripe: slot 2 starts ripe with one speed-up used; else nothing is ripe and the day's
    // six speed-ups are used.
    explicit GodTreeResponder(bool ripe = true);

    // The answer frames to a fruit-tree request; "" for other requests or a cut one.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);

    // The own tree's fruit in slot ripens now: the whole tree as 133101, "" for no such slot.
    std::string Ripen(int slot);

    loopback::OwnTree own();
    // The 133202 requests taken so far, as {op, fruit id}.
    std::vector<std::pair<int, int64_t>> actions();
    loopback::GuildTree guild();
    // The 133205 requests taken so far, as {op, fruit id}.
    std::vector<std::pair<int, int64_t>> guildActions();

    static GodTreeResponder& Shared();

private:
    std::mutex m_mutex;
    loopback::OwnTree m_own;
    loopback::GuildTree m_guild;
    std::vector<std::pair<int, int64_t>> m_actions;
    std::vector<std::pair<int, int64_t>> m_guildActions;
};

}  // namespace devserver

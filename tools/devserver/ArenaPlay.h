#pragma once
// The game server's side of the arena in the demo: the ranking request (177201) is answered
// with the hero at rank 16 below five rivals of ranks 11 to 15 (177101); a challenge (177202)
// is won at once (177102) and counts one attempt; the end of a replay (177205) is printed.
// The base package gets the arena's layouts and the figures' pictures.

#include <cstdint>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

bool WriteArenaContent(const std::string& dir);

class ArenaResponder {
public:
    explicit ArenaResponder(unsigned long long heroId) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

private:
    unsigned long long m_heroId;
    int32_t m_used = 0;
    uint64_t m_fights = 0;
};

}  // namespace devserver

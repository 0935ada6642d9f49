#pragma once
// The game server's side of the rankings in the demo: a ranking request (142201) is
// answered with that type's lists (142101): three players in the top list, the hero
// among them, and two around the hero; a worship (142202) raises the player's total
// and the worships used that day (142102), ten at most. The base package gets the
// ranking window's layouts and sheet.

#include <cstdint>
#include <map>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

bool WriteRankingContent(const std::string& dir);

class RankingResponder {
public:
    explicit RankingResponder(unsigned long long heroId) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

private:
    unsigned long long m_heroId;
    uint8_t m_used = 0;
    std::map<unsigned long long, int32_t> m_totals;
};

}  // namespace devserver

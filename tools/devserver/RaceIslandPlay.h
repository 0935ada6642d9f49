#pragma once
// The game server's side of the contest island. RaceIslandResponder answers the client's
// 157201 at once: 0 (enter) with the island's state (157101), the event's time left
// (157106) and the move onto map 42123; 1 (leave) with the move back to the map and
// tile it was made with. The client's arrival on the island opens its windows.

#include <string>
#include <utility>
#include <vector>

#include "maps/MapWriter.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class RaceIslandResponder {
public:
    enum { kIsland = 42123, kArrivalX = 15, kArrivalY = 10, kLeftSeconds = 1800, kCoolDown = 60, kRate = 30 };
    static constexpr const char* kHolder = "青龙帮";
    static constexpr long long kHolderId = 7701;

    RaceIslandResponder(int homeMap, int homeX, int homeY) : m_nHomeMap(homeMap), m_nHomeX(homeX), m_nHomeY(homeY) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids and
    // for a request too short to name its operation.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The island's frames on entering: 157101 and 157106.
    static std::string StateFrames();
    // The island for the map table: its left columns are experience areas.
    static mapw::MapEntry IslandMap();
    // The island windows' texts.
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);

private:
    int m_nHomeMap, m_nHomeX, m_nHomeY;
};

}  // namespace devserver

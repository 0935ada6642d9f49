#pragma once
// The game server's side of the flood zone (zone 3005, map 42124). FloodZoneResponder
// answers the application (128211 {2, 3005}) with the application record while queueing
// and when matched (128120 states 1 and 2) and the move onto map 42124; once the client
// has loaded that map (101207) it sends the battle's live figures (103130 of kind 4012).
// Other kinds of 128211 (0, 1), other zones and short requests get nothing.

#include <mutex>
#include <string>

#include "maps/MapWriter.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class FloodZoneResponder {
public:
    enum { kZone = 3005, kFloodMap = 42124, kArrivalX = 12, kArrivalY = 12, kHeroLevel = 45 };

    // Reply bytes (server frames) to a frame of the game server; empty for everything
    // that is not the flood zone's.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The zone's map for the map table.
    static mapw::MapEntry FloodMap();
    // The application (128120) of the demo hero in a state, and the live figures.
    static std::string ApplyFrame(int state);
    static std::string FiguresFrame();

    static FloodZoneResponder& Shared();

private:
    std::mutex m_mutex;
    bool m_bMoving = false;  // sent onto the map; the figures follow its load
};

}  // namespace devserver

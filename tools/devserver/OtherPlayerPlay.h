#pragma once
// The game server's side of looking at another player in the demo: a view request
// (103203) for one of the players in view is answered with his record (kind 0, 103108)
// and his mount record (kind 1, 126112), a world search (118215) with a list of
// players (118111), a rename (103218) with its success (103127) and the rename card's
// ask (103219) with the records of the rename-card panel (103142, open type 2). The base
// package gets the other player's panel, its menu and compare view, the guild-flag tip
// and the rename card's windows.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

// The layouts under dir; call it after the writers of the shared sheets.
bool WriteOtherPlayerContent(const std::string& dir);

class OtherPlayerResponder {
public:
    // A player of the search list besides the passers-by of the map.
    static const unsigned long long kPlayerId = 920;

    explicit OtherPlayerResponder(unsigned long long heroId) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

private:
    unsigned long long m_heroId;
};

// The searched-for player comes into view beside the hero, on whatever map it stands, a
// while after the client's first request of a given id: the passers-by stand on the demo
// map only, and a slow build may still have the hero on the second map then.
class OtherPlayerVisit {
public:
    OtherPlayerVisit(uint32_t trigger, std::chrono::milliseconds after) : m_trigger(trigger), m_after(after) {}

    // His appearance (101101) a few tiles from the hero's tile.
    static std::string AppearFrame(int heroTileX, int heroTileY);

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game, int heroTileX, int heroTileY);

private:
    uint32_t m_trigger;
    std::chrono::milliseconds m_after;
    bool m_triggered = false;
    bool m_sent = false;
    std::chrono::steady_clock::time_point m_since;
};

}  // namespace devserver

#pragma once
// The game server's side of looking at another player in the demo: a view request
// (103203) for one of the players in view is answered with his record (kind 0, 103108)
// and his mount record (kind 1, 126112), a world search (118215) with a list of
// players (118111), a rename (103218) with its success (103127) and the rename card's
// ask (103219) with the records of the rename-card panel (103142, open type 2). The base
// package gets the other player's panel, its menu and compare view, the guild-flag tip
// and the rename card's windows.

#include <string>
#include <vector>

namespace loopback {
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

}  // namespace devserver

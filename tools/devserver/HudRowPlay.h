#pragma once
// The game server's side of the HUD demo: once the client has loaded the map the hero
// is sent to, it changes the hero's HP and experience (the head shows "1.5W/2W", the
// bar "(12.30%)") and puts a boss and a player in view beside the hero, for the portrait
// and the nearby list. The base package gets the head's, bar's, switch's and row's
// layouts and sheets and the level table.

#include <cstddef>
#include <string>
#include <vector>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

// Layouts, sheets ("ui/mainUI.plist" among them) and "res/d_character.res" under dir.
bool WriteHudRowContent(const std::string& dir);

class HudRowPlay {
public:
    // The boss's template (a row of type 3 in the demo's monster table) and the two ids.
    enum { kBossTemplate = 7002, kBossId = 6301, kPlayerId = 930 };
    // Where they stand: three tiles right of and three tiles below the arrival tile.
    static const int kBossTileDx = 3, kPlayerTileDy = 3;

    HudRowPlay(int mapId, int arrivalX, int arrivalY);

    // Every pass of the game loop with the map the hero is on: sends the frames once,
    // after the client has reported this map loaded (101207).
    void Tick(loopback::ProtocolServer& game, int heroMapId);

    // The frames, in order: HP 15999 of 20000, experience 123, the boss, the player.
    std::vector<std::string> Frames() const;
    bool Sent() const { return m_bSent; }

private:
    int m_nMapId;
    int m_nX, m_nY;
    bool m_bArmed = false;
    bool m_bSent = false;
    size_t m_nLoadsBefore = 0;
};

}  // namespace devserver

#pragma once
// The game server's side of the country war on map 20017. The war opens with the debug
// command "&war" (Open: the war state 1, 146107), which lets the court page's war button
// ask to enter (146201 {1}); that ask starts the war (146101) and takes the hero onto the
// war map (Tick). Once the client has loaded the map the battle information comes with the
// seal held by a named player (146104), the hero's war reward (146110) and the seal's place
// (146111). A siege-car shot (146202) lands at its target as the hero's own (146106) and
// moves the seal one tile east (146111); the ranking ask (146207) gets three rows (146114);
// the ask to leave (146201 {2}) takes the hero back to the map and tile it left. The
// country-list ask (146203) is the court's (CountryCourtPlay): nothing here answers it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

class CountryResponder {
public:
    using Clock = std::chrono::steady_clock;
    enum { kSide = 1, kHolder = 7001, kSealX = 5000, kSealY = 2500, kZhenQi = 300, kExperience = 4500 };
    // The arrival lies inside the demo map too: the client places a transfer's end on the grid of
    // the map it leaves.
    enum { kWarMap = 20017, kArrivalX = 24, kArrivalY = 20 };

    explicit CountryResponder(uint64_t heroId = 900) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids, for a
    // shot too short to name its target and for an ask to enter or leave that does not fit
    // where the hero is.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The war state frame of an opened war (146107 {1}).
    std::string Open();

    // Every pass of the game loop: the battle information once the war map has loaded, and
    // transfer frames for the caller to send when an answered ask moves the hero
    // (TargetMap() names where they take it); the hero stands on `mapId` at tile (x, y).
    std::vector<std::string> Tick(loopback::ProtocolServer& game, int mapId, int x, int y);
    int TargetMap() const;

    // The war's impact and seal effects, added to the effect tables under root.
    static bool WriteEffects(const std::string& root);

    static CountryResponder& Shared();

private:
    enum State { kHome, kEntering, kLoading, kOnWarMap, kLeaving };
    std::string BattleFrames() const;

    mutable std::mutex m_mutex;
    uint64_t m_heroId;
    int m_nSealX = kSealX;
    bool m_bStarted = false;  // 146101 sent
    State m_state = kHome;
    size_t m_nLoads = 0;  // 101207 frames when the hero was taken onto the war map
    int m_nFromMap = 0, m_nFromX = 0, m_nFromY = 0;
    int m_nTarget = 0;
};

}  // namespace devserver

#pragma once
// The game server's side of the country war on map 20017. CountryResponder answers at once:
// the country-list ask (146203) with the country list (146105); the first one also starts
// the war (146101), and the one the start brings gives the battle information with the seal
// held by a named player (146104), the hero's war reward (146110) and the seal's place
// (146111). A siege-car shot (146202) lands at its target as the hero's own (146106) and moves
// the seal one tile east (146111); the ranking ask (146207) gets three rows (146114).

#include <cstdint>
#include <mutex>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class CountryResponder {
public:
    enum { kSide = 1, kHolder = 7001, kSealX = 5000, kSealY = 2500, kZhenQi = 300, kExperience = 4500 };

    explicit CountryResponder(uint64_t heroId = 900) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids and for
    // a shot too short to name its target.
    std::string answer(const loopback::ReceivedFrame& frame);

    static CountryResponder& Shared();

private:
    std::mutex m_mutex;
    uint64_t m_heroId;
    int m_nAsks = 0;
    int m_nSealX = kSealX;
};

}  // namespace devserver

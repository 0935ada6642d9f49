#pragma once
// The game server's side of the seven-warrior boss search. SevenWarriorResponder answers
// at once: the search information request (151204) with the floor's searches done and
// free flag (151105), a search (151205) with one search more (151105, the first search of
// a floor is free) and the hero's fight spirit raised by the search's reward (151104).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class SevenWarriorResponder {
public:
    enum { kFirstZone = 4001, kLastZone = 4007, kSearches = 5, kSpiritStart = 120, kSpiritPerSearch = 15 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids, for a
    // request too short to name its floor and for a floor outside 4001-4007.
    std::string answer(const loopback::ReceivedFrame& frame);

    static SevenWarriorResponder& Shared();

private:
    std::string info(int zone) const;

    std::mutex m_mutex;
    std::map<int, int> m_done;  // searches made per floor
    int m_nSpirit = kSpiritStart;
};

}  // namespace devserver

#pragma once
// The game server's side of a story-zone run, as far as the zone itself goes. Once the
// client has asked to enter a story zone (128202 {1000, 0}; any the story play lists), its next map report
// (101207: it has loaded the zone's map) is answered with the zone's record (128101), its
// monster goal (128102: kGoalKills of kMonster), the kills so far (128109), the time spent
// (128110) and the goal monster in view (101102). A strike at that monster (102201) kills
// it (114108) and counts it (128109); the last kill finishes the zone (128103). The leave
// request (128204) ends the run; the way back to the map the hero came from is the story
// play's (StoryZonePlay).

#include <cstdint>
#include <mutex>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class ZoneTypeResponder {
public:
    enum { kZone = 1000, kStoryMap = 43001, kMonster = 7001, kGoalKills = 1 };
    static const uint64_t kMonsterEntity = 43101;
    static const uint64_t kHeroId = 900;

    // Reply bytes (server frames) to a frame of the game server; empty for everything it
    // does not answer (the entry and the leave request are only noted).
    std::string answer(const loopback::ReceivedFrame& frame);
    bool InZone() const;

    static ZoneTypeResponder& Shared();
    // The zone types' windows and the goal monster's picture, into the base package.
    static bool WriteContent(const std::string& dir);

private:
    mutable std::mutex m_mutex;
    bool m_bEntering = false;
    bool m_bInZone = false;
    int m_nKills = 0;
    int m_nZone = kZone;  // the story zone entered last
};

}  // namespace devserver

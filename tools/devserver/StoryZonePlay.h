#pragma once
// The game server's side of a story-zone run in the demo. The client's entry into story
// zone 1000 (128202 {1000, 0}) takes the hero onto the zone's map 43001; kResultMs after
// the client has loaded it the run's result comes (128103: one reward item, the card
// window's figures); the card the player picks (128203) is answered with the chosen
// reward (128104); leaving (128204) takes the hero back to the map and tile it left.
// Any other entry (another zone, a one-zone sweep) is not answered.
// The story zones 1000-1003 stand in the zone table; their records come only with the
// debug command that gives them (ZonePlay), so the to-do list reminds of their entries
// from then on.

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ZoneRecords.h"
#include "maps/MapWriter.h"

namespace fixtures {
class TableWriter;
}

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class StoryZonePlay {
public:
    using Clock = std::chrono::steady_clock;
    enum { kZone = 1000, kStoryMap = 43001, kResultMs = 3000, kRewardItem = 7, kArrivalX = 10, kArrivalY = 10 };

    // Sends the timed messages due at `now` and returns transfer frames for the caller to
    // send (TargetMap() names where they take the hero); the hero stands on `mapId` at
    // tile (x, y).
    std::vector<std::string> Tick(loopback::ProtocolServer& game, Clock::time_point now, int mapId, int x, int y);
    int TargetMap() const { return m_nTarget; }
    // The zones' maps for the map table: each story zone has its own (kStoryMap for the
    // first), since the client knows a zone by its map.
    static std::vector<mapw::MapEntry> StoryMaps();
    static int MapOf(int zone) { return kStoryMap + (zone - kZone); }
    // The story zones' rows (type 1, in list order) for the zone table.
    static void AddZones(fixtures::TableWriter& zones);
    // Their records: the first two passed with three and two stars, their entries used
    // today; the third never entered (two entries left), the fourth still shut.
    static std::vector<fixtures::RaidZoneRecord> Records();
    // The story window's texts for the demo's text table.
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);
    // Whether `zone` is one of the story zones the table lists: each plays the same run.
    static bool IsListed(int zone);
    // The reward cards' flip effect ("ui/fanpai"): the display closes only after a turned
    // card's flip has played.
    static bool WriteEffects(const std::string& root);
    // The 128103 and 128104 frames.
    static std::string ResultFrame(int zone = kZone);
    static std::string ChosenFrame();

private:
    enum State { kIdle, kLoading, kRunning, kDone };
    State m_state = kIdle;
    int m_nZone = kZone;    // the zone entered last
    size_t m_nEntries = 0;  // 128202 frames seen
    size_t m_nPicks = 0;    // 128203 frames seen
    size_t m_nLeaves = 0;   // 128204 frames seen
    size_t m_nLoads = 0;    // 101207 frames when the hero was taken in
    Clock::time_point m_at;
    int m_nFromMap = 0, m_nFromX = 0, m_nFromY = 0;
    int m_nTarget = 0;
};

}  // namespace devserver

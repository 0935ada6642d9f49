#pragma once
// The game server's side of the zone manager in the demo: after each map report (100204)
// the zone records (128106) of the two evening zones (and the story zones' once a debug
// command has given them); the seven-warrior reward request
// (128214) is answered with that zone's pending count (128108), a group entry (128211
// kind 1) with the team-zone invitation (128117, the hero inviting) and each decision
// (128212) with the answer notice (128118) of the hero. The sword formation's map 42111
// stands behind a transfer point of the second map. The base package gets the zone
// windows' layouts.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/MapLayouts.h"
#include "maps/MapWriter.h"

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

// The zone windows' layouts under dir.
bool WriteZoneContent(const std::string& dir);

class ZoneResponder {
public:
    enum { kHeroId = 900, kSevenWarriorZone = 4003, kDecideSeconds = 30, kEntrySeconds = 10 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

    static ZoneResponder& Shared();

private:
    std::mutex m_mutex;
};

class ZonePlay {
public:
    enum { kSwordMap = 42111 };

    // The zone records once after every map report not yet answered.
    void Tick(loopback::ProtocolServer& game);
    // The 128106 frame: zones 3002 and 3003, each entered once today, and with `story` the
    // story zones' records too.
    static std::string RecordsFrame(bool story = false);
    // From now on the records hold the story zones': they come at once, followed by the
    // pending-rewards list (128108, none pending), on which the client checks its zone
    // reminders.
    void GiveStoryRecords(loopback::ProtocolServer& game);
    // The 128108 frame that follows them.
    static std::string NothingPendingFrame();

    // The sword formation's map and the transfer points between it and `fromMap`: one
    // on `fromMap` at (x, y), one back beside the formation's arrival.
    static mapw::MapEntry SwordMap();
    static std::vector<fixtures::TransferRowSpec> SwordPoints(int fromMap, int x, int y, int backX, int backY);
    // The sword-formation HUD's labels for the demo's text table.
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);

private:
    size_t m_nReports = 0;
    bool m_bStory = false;
};

// The demo's visit of the sword formation, after its last step: once kDelayMs after the
// first frame with id `afterId` the server takes the hero onto map 42111 (101117/101120,
// onto the arrival tile of the formation's point), and kStayMs after the client has
// loaded it (101207) back onto the map and tile it left; once loaded, the run's progress
// (103130: 37 of 120 kills, loop 2) comes for its HUD. A hero that has left the formation
// by its own road is not taken back.
class SwordVisit {
public:
    using Clock = std::chrono::steady_clock;
    enum { kDelayMs = 2500, kStayMs = 2500 };

    explicit SwordVisit(uint32_t afterId) : m_nAfterId(afterId) {}

    // The transfer frames due at `now`, else nothing; the hero stands on `mapId` at tile
    // (x, y). TargetMap() names where they take it.
    std::vector<std::string> Tick(loopback::ProtocolServer& game, Clock::time_point now, int mapId, int x, int y);
    // The 103130 frame of the run's progress.
    static std::string ProgressFrame();
    int TargetMap() const { return m_nTarget; }
    bool Done() const { return m_state == kDone; }

private:
    enum State { kWaiting, kDue, kInside, kStaying, kDone };
    uint32_t m_nAfterId;
    State m_state = kWaiting;
    Clock::time_point m_at;
    size_t m_nLoads = 0;  // 101207 frames when the hero was taken in
    int m_nFromMap = 0;
    int m_nFromX = 0;
    int m_nFromY = 0;
    int m_nTarget = 0;
};

}  // namespace devserver

#pragma once
// The game server's side of the zone manager in the demo: after each map report (100204)
// the zone records (128106) of the two evening zones; the seven-warrior reward request
// (128214) is answered with that zone's pending count (128108), a group entry (128211
// kind 1) with the team-zone invitation (128117, the hero inviting) and each decision
// (128212) with the answer notice (128118) of the hero. The sword formation's map 42111
// stands behind a transfer point of the second map. The base package gets the zone
// windows' layouts.

#include <cstddef>
#include <mutex>
#include <string>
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
    // The 128106 frame: zones 3002 and 3003, each entered once today.
    static std::string RecordsFrame();

    // The sword formation's map and the transfer points between it and `fromMap`: one
    // on `fromMap` at (x, y), one back beside the formation's arrival.
    static mapw::MapEntry SwordMap();
    static std::vector<fixtures::TransferRowSpec> SwordPoints(int fromMap, int x, int y, int backX, int backY);

private:
    size_t m_nReports = 0;
};

}  // namespace devserver

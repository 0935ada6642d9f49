#pragma once
// The game server's side of the sand-field page. SandFieldResponder answers requests at
// once: the record request (175201) with a record of battles 1-4 passed (175101), the ask
// for help candidates (175203) with their list (175103), a help request (175204) with its
// delivery (175116) and the partner's yes (175105, which makes the client challenge with
// the partner), a sweep (175211) with the battle's reward (175111). SandFieldPlay plays what takes time: the record after each map report, and a
// challenge (175206) from the enter warning to the reward on the battle map.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "maps/MapWriter.h"

namespace fixtures {
class TableWriter;
}

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

class SandFieldResponder {
public:
    static constexpr int kHighest = 5003;
    static constexpr int kBattleSeconds = 120;
    // The partner who answers every help request, whatever role it names.
    static constexpr const char* kPartnerName = "[S1]赵一";
    static constexpr uint64_t kPartnerId = 9301;

    // The battles' rows (5000-5099, each with the boss and reward lists), the country
    // window with its sand-field tab and the sand-field windows, into the base package.
    // The rows' container another window brought is kept, so this goes after them.
    // `moreZones` adds other zones' rows to the same table.
    static bool WriteContent(const std::string& dir, void (*moreZones)(fixtures::TableWriter&) = nullptr);
    // The battles' boss and the items of their reward lists (each its own picture).
    static void AddMonsters(fixtures::TableWriter& monsters);
    static void AddItems(fixtures::TableWriter& items);
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);
    enum { kBoss = 13501, kBossLevel = 42, kBadge = 20701, kChest = 20702 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids and
    // for a request too short to name its battle.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The 175101 frame of the record.
    static std::string RecordFrame();
    // The 175103 frame of the help candidates; the first is the partner.
    static std::string CandidatesFrame();
};

// A challenge, only ever on the client's 175206: the enter warning (175117, kind 2 alone,
// 1 with the partner the request names) at once; when its kEnterSeconds have run out the
// hero goes onto the battle map 60000; once the client has loaded it (101207), the
// battle's progress (175110); kBattleMs later its end (175111, the battle's id as the
// value to collect with). Collecting (175202) or leaving (175210 {0}) takes the hero back
// to the map and tile it left. A challenge while one runs is not answered.
class SandFieldPlay {
public:
    using Clock = std::chrono::steady_clock;
    enum { kBattleMap = 60000, kEnterSeconds = 3, kBattleMs = 4000, kArrivalX = 10, kArrivalY = 10 };
    static constexpr const char* kReward = "7,2;8,1";

    // Sends the timed messages due at `now` and returns transfer frames for the caller to
    // send (TargetMap() names where they take the hero); the hero stands on `mapId` at
    // tile (x, y).
    std::vector<std::string> Tick(loopback::ProtocolServer& game, Clock::time_point now, int mapId, int x, int y);
    int TargetMap() const { return m_nTarget; }
    // The battle map for the map table.
    static mapw::MapEntry BattleMap();

private:
    enum State { kIdle, kEntering, kLoading, kFighting, kWon };
    State m_state = kIdle;
    size_t m_nReports = 0;     // 100204 frames answered with the record
    size_t m_nChallenges = 0;  // 175206 frames seen
    size_t m_nLoads = 0;       // 101207 frames when the hero was taken in
    size_t m_nCollects = 0;    // 175202 frames seen
    size_t m_nExits = 0;       // 175210 frames seen
    Clock::time_point m_at;
    int m_nZone = 0;
    int m_nFromMap = 0, m_nFromX = 0, m_nFromY = 0;
    int m_nTarget = 0;
};

}  // namespace devserver

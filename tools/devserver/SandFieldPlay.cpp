/*
 * Provides the sand field's tables and pictures, its fixed replies and the course of a timed
 * battle. SandFieldResponder answers requests for the record, help and sweeps from the frame
 * alone, while SandFieldPlay::Tick polls the server's received frames and moves a battle from idle
 * through entering, loading and fighting to won. Each kind of frame has a counter of those already
 * seen, so a request takes effect in one pass. Tick sends messages itself but returns the transfer
 * frames to its caller, which must also tell it the hero's current map and tile.
 */
#include "devserver/SandFieldPlay.h"

#include <cstdio>

#include "devserver/DungeonPlay.h"

#include "fixtures/ResWriter.h"
#include "fixtures/SandFieldRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ZoneTipRows.h"
#include "loopback/ProtocolServer.h"
#include "ui/ArenaLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/SandFieldLayouts.h"

namespace devserver {

namespace {

const uint32_t kMapReport = 100204;
const uint32_t kMapLoaded = 101207;
const uint32_t kRecordAsk = 175201;
const uint32_t kCollect = 175202;
const uint32_t kCandidatesAsk = 175203;
const uint32_t kAskHelp = 175204;
const uint32_t kChallenge = 175206;
const uint32_t kExit = 175210;
const uint32_t kSweep = 175211;
const int kTile = 25;

// Reads a big-endian Int32 at byte offset at. If the payload is too short it returns false and
// leaves out unchanged, so callers can use it as the condition for answering.
bool ReadI32(const std::string& s, size_t at, int32_t& out)
{
    if (s.size() < at + 4) return false;
    uint32_t v = 0;
    for (size_t i = at; i < at + 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[i]);
    out = static_cast<int32_t>(v);
    return true;
}

// The eight-byte counterpart, used for the role id that follows the four-byte zone, hence offset 4
// in its callers.
bool ReadU64(const std::string& s, size_t at, uint64_t& out)
{
    if (s.size() < at + 8) return false;
    out = 0;
    for (size_t i = at; i < at + 8; ++i) out = (out << 8) | static_cast<unsigned char>(s[i]);
    return true;
}

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

void Say(const char* line)
{
    std::printf("devserver: %s\n", line);
    std::fflush(stdout);
}

}  // namespace

bool SandFieldResponder::WriteContent(const std::string& dir, void (*moreZones)(fixtures::TableWriter&))
{
    // Every battle has the same boss; the first-pass list (the tab's strip) grows by ten.
    fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
    for (int zone = 5000; zone <= 5099; ++zone) {
        // Zones 5000 to 5099 are battles 1 to 100. Zone 5004 gives n = 5: its row holds 5 badges,
        // then 10 badges with one chest, then a single badge.
        const int n = zone - 4999;
        zones.AddRow(fixtures::SandFieldZoneRow(
            zone, std::to_string(kBoss), std::to_string(kBadge) + "_" + std::to_string(n),
            std::to_string(kBadge) + "_" + std::to_string(n * 2) + ";" + std::to_string(kChest) + "_1",
            std::to_string(kBadge) + "_1", "沙场第" + std::to_string(n) + "战的守将"));
    }
    // The callback may be null; other zones have to be added before the table is written below.
    if (moreZones)
        moreZones(zones);
    DungeonResponder::AddZones(zones);  // the dungeon panel's zones share the table
    // The reward items' pictures, their boxes' ground and the list's selection frame ride in
    // the sheet the tab loads: the shared sheets that hold the ground come and go with
    // other windows.
    const std::vector<uiw::SheetFrame> pictures =
        uiw::FrameStrip({"item_" + std::to_string(kBadge) + ".png", "item_" + std::to_string(kChest) + ".png",
                         "currency_grid_min.png", "currency_btn2.png"},
                        60, 60);
    // The four 60 by 60 pictures lie side by side, which makes the strip 240 by 60; a further
    // picture needs a wider strip. The chain stops at the first step that fails, and the result is
    // then false.
    return zones.WriteFile(dir + "/res/d_clone_activity.res") && uiw::SaveArenaLayout(dir, "country.ui") &&
           uiw::ExtendSheet(dir + "/ui/shachangbaizhan.plist", "shachangbaizhan.pvr", pictures, 240, 60) &&
           uiw::SaveSandFieldAssets(dir);
}

void SandFieldResponder::AddMonsters(fixtures::TableWriter& monsters)
{
    // The id is the kBoss that the zone rows name, so the monster table must get this row for the
    // battles' boss to be found.
    monsters.AddRow(fixtures::LayoutRow(monsters.columns(),
                                        {{1, kBoss}, {2, "沙场守将"}, {5, 3}, {7, std::to_string(kBoss)}, {14, kBossLevel}}));
}

void SandFieldResponder::AddItems(fixtures::TableWriter& items)
{
    const std::pair<int, const char*> rewards[] = {{kBadge, "沙场战功"}, {kChest, "沙场宝箱"}};
    for (const auto& r : rewards)
        items.AddRow(fixtures::LayoutRow(items.columns(),
                                         {{1, r.first}, {2, r.second}, {3, 2}, {6, 99}, {15, 1}, {46, r.first}}));
}

void SandFieldResponder::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{111300013, "挑战"},
                               {111300015, "求援"},
                               {111300016, "下一奖励"},
                               {111300018, "返回"},
                               {111300019, "剩余挑战%d次"},
                               {111300020, "剩余求援%d次"},
                               {111300025, "第%d战求援"},
                               {111300036, "%d秒"}});
}

std::string SandFieldResponder::CandidatesFrame()
{
    // The same two candidates are offered for every battle. The first uses kPartnerId and
    // kPartnerName, which the record's help list and the enter warning share.
    return Frame(175103, fixtures::ScbzInviteListMessage(0, {{kPartnerId, kPartnerName, 60, 3, 52000},
                                                             {9302, "[S2]钱二", 58, 2, 47000}}));
}

std::string SandFieldResponder::RecordFrame()
{
    return Frame(175101, fixtures::ScbzInfoMessage(kHighest, 5, 3,
                                                   {{kPartnerId, kPartnerName, 5000, 61}, {9302, "[S2]钱二", 5001, 95}},
                                                   {{5000, 75, 1}, {5001, 130, 0}, {5002, 88, 1}}));
}

// Replies depend on the frame alone, not on a running battle. The payload reads are part of the
// conditions, so a request too short for its fields falls through to the empty reply.
std::string SandFieldResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId == kRecordAsk) {
        Say("sand field record, battles 1-4 passed (175101)");
        return RecordFrame();
    }
    int32_t zone = 0;
    uint64_t role = 0;
    if (frame.messageId == kCandidatesAsk && ReadI32(frame.payload, 0, zone)) {
        std::printf("devserver: sand field help candidates for battle %d (175103)\n", static_cast<int>(zone));
        std::fflush(stdout);
        return CandidatesFrame();
    }
    if (frame.messageId == kAskHelp && ReadI32(frame.payload, 0, zone) && ReadU64(frame.payload, 4, role)) {
        std::printf("devserver: sand field help asked of %llu for battle %d: delivered and accepted (175116, 175105)\n",
                    static_cast<unsigned long long>(role), static_cast<int>(zone));
        std::fflush(stdout);
        fixtures::ScbzLook look;
        look.sex = 0;
        // The invitation's delivery goes before its acceptance, both in one reply, so help is
        // granted at once whoever was asked.
        return Frame(175116, fixtures::ScbzInviteToSelfMessage(zone, role, 0)) +
               Frame(175105, fixtures::ScbzInviteResponseMessage(zone, role, 1, look));
    }
    if (frame.messageId == kSweep && ReadI32(frame.payload, 0, zone)) {
        std::printf("devserver: sand field battle %d swept (175111)\n", static_cast<int>(zone));
        std::fflush(stdout);
        // A sweep ends with the same 175111 message as a won battle, and with the same reward.
        return Frame(175111, fixtures::ScbzFinishMessage(zone, SandFieldPlay::kReward));
    }
    return std::string();
}

mapw::MapEntry SandFieldPlay::BattleMap()
{
    mapw::MapEntry map;
    map.id = kBattleMap;
    map.name = "沙场";
    map.grid = mapw::MapGrid(30, 20);
    return map;
}

// Call it on every pass of the game loop. Time comes from now alone, so the enter warning and the
// battle last as long as the caller's clock says.
std::vector<std::string> SandFieldPlay::Tick(loopback::ProtocolServer& game, Clock::time_point now, int mapId, int x,
                                             int y)
{
    std::vector<std::string> transfer;
    const size_t reports = game.framesWithId(kMapReport).size();
    // Several reports since the last pass get a single record. This runs before the challenges are
    // read, so one arriving in the same pass finds the state idle and is accepted.
    if (reports > m_nReports) {
        // A client that enters again stands on its entry map, out of any battle.
        m_nReports = reports;
        m_state = kIdle;
        game.send(SandFieldResponder::RecordFrame());
        Say("map reported: the sand field record (175101)");
    }
    const std::vector<loopback::ReceivedFrame> challenges = game.framesWithId(kChallenge);
    for (; m_nChallenges < challenges.size(); ++m_nChallenges) {
        int32_t zone = 0;
        uint64_t partner = 0;
        const std::string& p = challenges[m_nChallenges].payload;
        // A challenge that comes during a battle or is too short is skipped but still counted, so
        // it is not taken up later when the state is idle again.
        if (m_state != kIdle || !ReadI32(p, 0, zone) || !ReadU64(p, 4, partner))
            continue;
        m_nZone = zone;
        m_state = kEntering;
        m_at = now + std::chrono::seconds(kEnterSeconds);
        // Partner id 0 means fighting alone: an empty name and mode 2. Any other id gives mode 1
        // and kPartnerName, whichever id was sent.
        game.send(Frame(175117, fixtures::ScbzEnterMessage(zone, partner ? SandFieldResponder::kPartnerName : "",
                                                           kEnterSeconds, partner ? 1 : 2)));
        std::printf("devserver: sand field battle %d challenged%s: the enter warning (175117)\n",
                    static_cast<int>(zone), partner ? " with a partner" : " alone");
        std::fflush(stdout);
    }
    const size_t collects = game.framesWithId(kCollect).size();
    const bool collected = collects > m_nCollects;
    // The counter moves on in every state, so a collect sent before the win is used up and cannot
    // end the battle as soon as it is won.
    m_nCollects = collects;
    bool left = false;
    const std::vector<loopback::ReceivedFrame> exits = game.framesWithId(kExit);
    // An exit counts only if its first byte is 0. The flag lasts for this pass, so an exit sent
    // while idle or entering has no later effect.
    for (; m_nExits < exits.size(); ++m_nExits)
        left = left || (!exits[m_nExits].payload.empty() && exits[m_nExits].payload[0] == 0);
    switch (m_state) {
    case kIdle:
        break;
    case kEntering:
        if (now < m_at)
            break;
        // The return tile is taken when the warning ends, not at the challenge, since the hero may
        // have walked in between.
        m_nFromMap = mapId, m_nFromX = x, m_nFromY = y;
        // Loads reported so far are noted before the transfer is handed out, so that only a later
        // report starts the battle.
        m_nLoads = game.framesWithId(kMapLoaded).size();
        transfer.push_back(fixtures::TransferStartFrame(kBattleMap));
        transfer.push_back(fixtures::TransferEndFrame(1, kArrivalX * kTile + kTile / 2, kArrivalY * kTile + kTile / 2));
        m_nTarget = kBattleMap;
        m_state = kLoading;
        break;
    case kLoading:
    case kFighting:
    case kWon:
        // The caller must pass kBattleMap as mapId from the pass after the transfer was returned;
        // with the old map still reported, the battle would be dropped here.
        if (mapId != kBattleMap) {
            m_state = kIdle;  // taken off the battle map by another road
            break;
        }
        // Collecting takes the hero back only after the win, while an exit does so during loading
        // and fighting too.
        if ((collected && m_state == kWon) || left) {
            transfer.push_back(fixtures::TransferStartFrame(m_nFromMap));
            transfer.push_back(
                fixtures::TransferEndFrame(1, m_nFromX * kTile + kTile / 2, m_nFromY * kTile + kTile / 2));
            m_nTarget = m_nFromMap;
            m_state = kIdle;
            break;
        }
        // m_at held the end of the warning and now takes the end of the battle. The win is an else
        // branch, so it comes in a later pass than the progress message at the earliest.
        if (m_state == kLoading && game.framesWithId(kMapLoaded).size() > m_nLoads) {
            game.send(Frame(175110, fixtures::ScbzDpsAndSecMessage(m_nZone, SandFieldResponder::kBattleSeconds)));
            m_state = kFighting;
            m_at = now + std::chrono::milliseconds(kBattleMs);
            Say("the battle map is loaded: the battle's progress (175110)");
        } else if (m_state == kFighting && now >= m_at) {
            game.send(Frame(175111, fixtures::ScbzFinishMessage(m_nZone, kReward)));
            m_state = kWon;
            Say("the sand field battle is won: its reward (175111)");
        }
        break;
    }
    return transfer;
}

}  // namespace devserver

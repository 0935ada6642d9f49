/*
 * Plays the server's part for zone messages in three independent ways. The responder maps one
 * request frame to reply bytes and keeps nothing between requests. The records play is polled: it
 * compares the number of map reports received with the number it has dealt with and sends the
 * records when that has grown. The sword visit is also polled, as a one-way state machine that
 * returns transfer frames to its caller and relies on being told the hero's map and tile on each
 * tick.
 */
#include "devserver/ZonePlay.h"

#include <cstdio>

#include "devserver/StoryZonePlay.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ZoneRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/ZoneLayouts.h"

namespace devserver {

namespace {

const uint32_t kMapReport = 100204;
const uint32_t kRecords = 128106;
const uint32_t kPending = 128108;
const uint32_t kInvite = 128117;
const uint32_t kAnswer = 128118;
const uint32_t kGroupEntry = 128211;
const uint32_t kChoice = 128212;
const uint32_t kRewardAsk = 128214;
const int kRefuse = 1;
const uint32_t kMapLoaded = 101207;
const uint32_t kZoneText = 103130;
const int kSwordText = 4010;  // the formation's kind of zone text
// Tile edge in pixels. Transfers name pixels, so a tile becomes tile * 25 + 12, its middle:
// arrival tile 5 gives 137.
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// Big-endian integers of a request's payload (after its id), 0 past its end.
int32_t Int32At(const std::string& p, size_t at)
{
    // The whole integer must fit, so a payload cut in the middle of a field reads as 0 and not as
    // a partial number.
    if (p.size() < at + 4)
        return 0;
    // Built unsigned, with each byte cast first, so a byte of 0x80 or more cannot sign-extend over
    // the higher ones. Bytes 00 00 0F A3 give 4003.
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(p[at + i]);
    return static_cast<int32_t>(v);
}

}  // namespace

bool WriteZoneContent(const std::string& dir) { return uiw::SaveZoneAssets(dir); }

ZoneResponder& ZoneResponder::Shared()
{
    static ZoneResponder responder;
    return responder;
}

std::string ZoneResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& p = frame.payload;
    switch (frame.messageId) {
    // The requested zone is only printed; the reply names kSevenWarriorZone with count 0 whatever
    // was asked.
    case kRewardAsk:
        std::printf("devserver: zone reward request 128214 {%d}\n", Int32At(p, 0));
        std::fflush(stdout);
        return Frame(kPending, fixtures::ZonePendingRewardsMessage({{kSevenWarriorZone, 0}}));
    case kGroupEntry: {
        // One kind byte, then the 32-bit zone: five bytes at least. Checking the size first also
        // keeps p[0] from being read on an empty payload.
        if (p.size() < 5 || p[0] != 1)
            return std::string();
        const int zone = Int32At(p, 1);
        std::printf("devserver: group entry of zone %d: the team's invitation\n", zone);
        std::fflush(stdout);
        return Frame(kInvite, fixtures::ZoneTeamInviteMessage(kHeroId, "演示侠客", zone, kDecideSeconds, kEntrySeconds));
    }
    case kChoice: {
        if (p.size() < 5)
            return std::string();
        const int choice = static_cast<unsigned char>(p[0]);
        const int zone = Int32At(p, 1);
        std::printf("devserver: team-zone choice %d for zone %d\n", choice, zone);
        std::fflush(stdout);
        // Only choice 1 sets the notice's flag to 1; every other value, unknown ones included,
        // goes out as 0.
        return Frame(kAnswer, fixtures::ZoneTeamAnswerMessage(choice == kRefuse ? 1 : 0, kHeroId, zone));
    }
    default:
        return std::string();
    }
}

std::string ZonePlay::RecordsFrame(bool story)
{
    std::vector<fixtures::RaidZoneRecord> records(2);
    records[0].zoneId = 3002;
    records[0].used = 1;
    records[1].zoneId = 3003;
    records[1].used = 1;
    if (story) {
        const std::vector<fixtures::RaidZoneRecord> more = StoryZonePlay::Records();
        records.insert(records.end(), more.begin(), more.end());
    }
    return Frame(kRecords, fixtures::ZoneRecordsMessage(records));
}

std::string ZonePlay::NothingPendingFrame() { return Frame(kPending, fixtures::ZonePendingRewardsMessage({})); }

void ZonePlay::GiveStoryRecords(loopback::ProtocolServer& game)
{
    // Set before sending and never cleared, so the records that later map reports bring keep the
    // story zones. m_nReports is left alone: a report still waiting gets its own frame on the next
    // tick.
    m_bStory = true;
    game.send(RecordsFrame(true));
    game.send(NothingPendingFrame());
    std::printf("devserver: debug command: the story zones' records (128106), nothing pending (128108)\n");
    std::fflush(stdout);
}

void ZonePlay::Tick(loopback::ProtocolServer& game)
{
    // This relies on the server's received frames accumulating. Reports that arrive between two
    // ticks are covered by one records frame, since the count is caught up in one go: going from 1
    // to 3 sends once.
    const size_t reports = game.framesWithId(kMapReport).size();
    if (reports <= m_nReports)
        return;
    m_nReports = reports;
    game.send(RecordsFrame(m_bStory));
}

mapw::MapEntry ZonePlay::SwordMap()
{
    mapw::MapEntry map;
    map.id = kSwordMap;
    map.name = "剑阵";
    map.grid = mapw::MapGrid(30, 20);
    return map;
}

// The order of the rows matters: SwordVisit::Tick takes element 0 as the way in and reads its
// arrival tile. Element 1 leads back to (backX, backY) on fromMap.
std::vector<fixtures::TransferRowSpec> ZonePlay::SwordPoints(int fromMap, int x, int y, int backX, int backY)
{
    std::vector<fixtures::TransferRowSpec> points(2);
    points[0].id = 1101;
    points[0].mapId = fromMap;
    points[0].x = x, points[0].y = y;
    points[0].targetMap = kSwordMap;
    points[0].ax = 5, points[0].ay = 5;
    points[0].name = "入剑阵";
    points[1].id = 1102;
    points[1].mapId = kSwordMap;
    points[1].x = 25, points[1].y = 15;
    points[1].targetMap = fromMap;
    points[1].ax = backX, points[1].ay = backY;
    points[1].name = "出剑阵";
    return points;
}

void ZonePlay::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{104810001, "击杀剑阵守卫，推进剑阵进度"},
                               {104610001, "剑阵进度："},
                               {104810003, "剑阵守卫生命："},
                               {104610002, "当前波次："}});
}

std::string SwordVisit::ProgressFrame()
{
    return Frame(kZoneText, fixtures::ZoneTextMessage(kSwordText, 1,
                                                      "{\"kill\":37,\"loop\":2,\"max\":120,\"nextloop\":1,"
                                                      "\"zonemodelid\":3003}"));
}

// Makes at most one state change per call. Transfer frames are returned for the caller to send,
// while the progress frame goes out through game directly. The caller should pass kSwordMap as
// mapId from the tick after the entry frames, because any other map in kInside or kStaying ends
// the visit.
std::vector<std::string> SwordVisit::Tick(loopback::ProtocolServer& game, Clock::time_point now, int mapId, int x,
                                          int y)
{
    std::vector<std::string> frames;
    switch (m_state) {
    case kWaiting:
        if (!game.framesWithId(m_nAfterId).empty()) {
            m_state = kDue;
            // The delay runs from the tick that notices the trigger frame, not from the frame's
            // arrival.
            m_at = now + std::chrono::milliseconds(kDelayMs);
        }
        break;
    case kDue: {
        if (now < m_at)
            break;
        // A hero already in the formation needs no transfer, and there would be no outside tile to
        // return to.
        if (mapId == ZonePlay::kSwordMap) {
            m_state = kDone;
            break;
        }
        // Kept now because later ticks report positions inside the formation; the way back is
        // built from these three.
        m_nFromMap = mapId;
        m_nFromX = x;
        m_nFromY = y;
        // Counted before the entry frames leave, so earlier map loads are not taken for the
        // formation's. With 2 loads so far, kInside waits for a third.
        m_nLoads = game.framesWithId(kMapLoaded).size();
        const fixtures::TransferRowSpec in = ZonePlay::SwordPoints(mapId, x, y, x, y)[0];
        frames.push_back(fixtures::TransferStartFrame(ZonePlay::kSwordMap));
        frames.push_back(fixtures::TransferEndFrame(1, in.ax * kTile + kTile / 2, in.ay * kTile + kTile / 2));
        m_nTarget = ZonePlay::kSwordMap;
        m_state = kInside;
        break;
    }
    case kInside:
        if (mapId != ZonePlay::kSwordMap) {
            m_state = kDone;
        } else if (game.framesWithId(kMapLoaded).size() > m_nLoads) {
            m_state = kStaying;
            // The stay is timed from the load seen, so a slow load does not shorten it.
            m_at = now + std::chrono::milliseconds(kStayMs);
            game.send(ProgressFrame());
            std::printf("devserver: the sword formation's progress (103130): 37 of 120 kills, loop 2\n");
            std::fflush(stdout);
        }
        break;
    case kStaying:
        if (mapId != ZonePlay::kSwordMap) {
            m_state = kDone;
        } else if (now >= m_at) {
            frames.push_back(fixtures::TransferStartFrame(m_nFromMap));
            // Back to the middle of the tile left: column 10 becomes pixel 262.
            frames.push_back(fixtures::TransferEndFrame(1, m_nFromX * kTile + kTile / 2, m_nFromY * kTile + kTile / 2));
            m_nTarget = m_nFromMap;
            m_state = kDone;
        }
        break;
    // Final state: an object makes one visit, and another needs a new SwordVisit.
    case kDone:
        break;
    }
    return frames;
}

}  // namespace devserver

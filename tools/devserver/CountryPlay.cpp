/*
 * Runs the country war as a state machine with two callers. answer handles the client's frames: an
 * accepted ask to enter or leave just sets kEntering or kLeaving, while shots and ranking asks are
 * answered on the spot. Tick, called from the game loop, turns those two states into transfer
 * frames and moves the state on. A full round is kHome, kEntering, kLoading, kOnWarMap, kLeaving
 * and kHome again. m_mutex guards the state, the seal and the target map.
 */
#include "devserver/CountryPlay.h"

#include "devserver/PlayFields.h"
#include "devserver/SkillBookPlay.h"
#include "fixtures/CountryRecords.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/WorldStateRecords.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kWarBegin = 146101;
const uint32_t kWarState = 146107;
const uint32_t kBattleInfo = 146104;
const uint32_t kImpact = 146106;
const uint32_t kReward = 146110;
const uint32_t kSeal = 146111;
const uint32_t kRank = 146114;
const uint32_t kEnterAsk = 146201;
const uint32_t kMapLoaded = 101207;
const uint32_t kShot = 146202;
const uint32_t kRankAsk = 146207;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// Pixels along one side of a tile. Transfers end at a tile's centre, in whole pixels: tile 24
// gives 24 * 25 + 12 = 612.
const int kTile = 25;

// Both coordinates travel as signed 16-bit values, so x has to stay within 32767.
std::string Seal(int x)
{
    return Frame(kSeal, fixtures::ByteWriter().I16(static_cast<int16_t>(x)).I16(CountryResponder::kSealY).bytes());
}

}  // namespace

CountryResponder& CountryResponder::Shared()
{
    static CountryResponder responder;
    return responder;
}

bool CountryResponder::WriteEffects(const std::string& root)
{
    // The siege car's impact over the hit area, and the seal on the court page (looping).
    std::vector<fixtures::EffectRecord> effects;
    for (const char* key : {"hit/150", "hit/151", "other/yuxi"}) {
        fixtures::EffectRecord e;
        e.key = key;
        e.action = 1;
        e.blend = 1;
        effects.push_back(e);
    }
    // back() is "other/yuxi", so that key must stay last in the list above; the two hit effects
    // keep blend 1.
    effects.back().blend = 0;
    effects.back().loop = -1;
    return AddEffectFolders(root, effects);
}

std::string CountryResponder::Open()
{
    PlaySay("country war opens: the court's war button leads onto 20017");
    return Frame(kWarState, fixtures::ByteWriter().U8(1).bytes());
}

// Holds the last transfer's destination, 0 before the first one. The game loop reads it after Tick
// has returned frames.
int CountryResponder::TargetMap() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nTarget;
}

// Reads m_nSealX without locking, so the caller must hold m_mutex, as Tick does. The seal goes
// where earlier shots have moved it, not back to its start.
std::string CountryResponder::BattleFrames() const
{
    fixtures::CountryBattleInfoSpec info;
    info.side = kSide;
    info.holder = kHolder;
    info.name = "守玺人";
    info.sealX = static_cast<int16_t>(m_nSealX);
    info.sealY = kSealY;
    info.held = 95;
    info.end = 3600;
    return Frame(kBattleInfo, fixtures::CountryBattleInfoMessage(info)) +
           Frame(kReward, fixtures::CountryRewardMessage(kZhenQi, kExperience)) + Seal(m_nSealX);
}

std::string CountryResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (frame.messageId) {
    case kEnterAsk: {
        int32_t way = 0;
        if (!PlayFields(frame.payload).U8(way))
            return std::string();
        // Entering is accepted from kHome alone, so a repeated ask during a pending transfer
        // changes nothing.
        if (way == 1 && m_state == kHome) {
            m_state = kEntering;
            PlaySay("the hero asks to enter the country war: onto map 20017");
            // The war's start is sent once per responder. Later entries get an empty answer, yet
            // the state has changed and Tick still makes the transfer.
            if (m_bStarted)
                return std::string();
            m_bStarted = true;
            return Frame(kWarBegin, fixtures::Bytes());
        }
        // Leaving is accepted while the map still loads, but not in kEntering: Tick has not yet
        // noted where this trip started.
        if (way == 2 && (m_state == kLoading || m_state == kOnWarMap)) {
            m_state = kLeaving;
            PlaySay("the hero leaves the country war");
        }
        return std::string();
    }
    case kShot: {
        PlayFields in(frame.payload);
        int32_t key = 0, type = 0, x = 0, y = 0;
        // All four fields must be read before anything changes, so a truncated shot leaves the
        // seal in place.
        if (!in.I32(key) || !in.U8(type) || !in.I32(x) || !in.I32(y))
            return std::string();
        PlaySay("siege car shot lands");
        // Moved before the reply is built, so the seal frame carries the new place: the first shot
        // takes it from 5000 to 5025.
        m_nSealX += 25;
        return Frame(kImpact, fixtures::CountryImpactMessage(static_cast<uint8_t>(type), x, y, m_heroId)) +
               Seal(m_nSealX);
    }
    case kRankAsk: {
        std::vector<fixtures::CountryRankRow> rows(3);
        const char* names[3][2] = {{"龙城", "甲"}, {"虎堡", "乙"}, {"鹰台", "丙"}};
        // The third row (i = 2) gets id 102, rank 3 and the counts 20, 18, 19000 and 4500.
        for (int i = 0; i < 3; ++i) {
            rows[i].first = names[i][0];
            rows[i].second = names[i][1];
            rows[i].id = static_cast<uint64_t>(100 + i);
            rows[i].rank = i + 1;
            rows[i].count1 = 30 - 5 * i;
            rows[i].count2 = 10 + 4 * i;
            rows[i].count3 = 25000 - 3000 * i;
            rows[i].count4 = 1500 * (i + 1);
        }
        return Frame(kRank, fixtures::CountryRankMessage(rows));
    }
    default:
        return std::string();
    }
}

std::vector<std::string> CountryResponder::Tick(loopback::ProtocolServer& game, int mapId, int x, int y)
{
    // The server's lock is never taken while ours is held: its reply handler takes ours.
    const size_t loads = game.framesWithId(kMapLoaded).size();
    std::vector<std::string> transfer;
    std::string battle;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (m_state) {
        case kHome:
            break;
        case kEntering:
            // The way back has to be noted now, while the arguments still describe the place the
            // hero is leaving.
            m_nFromMap = mapId, m_nFromX = x, m_nFromY = y;
            // The baseline for kLoading: with 3 load reports so far, it waits for a fourth, so an
            // older map's report does not count.
            m_nLoads = loads;
            transfer.push_back(fixtures::TransferStartFrame(kWarMap));
            transfer.push_back(
                fixtures::TransferEndFrame(1, kArrivalX * kTile + kTile / 2, kArrivalY * kTile + kTile / 2));
            m_nTarget = kWarMap;
            m_state = kLoading;
            break;
        case kLoading:
            // The map id alone is too early: the game loop switches it as soon as it takes the
            // transfer, before the client has loaded the map.
            if (mapId == kWarMap && loads > m_nLoads) {
                battle = BattleFrames();
                m_state = kOnWarMap;
            }
            break;
        case kOnWarMap:
            if (mapId != kWarMap)
                m_state = kHome;  // taken off the war map by another road
            break;
        case kLeaving:
            // The hero is already off the war map, so no transfer is needed.
            if (mapId != kWarMap) {
                m_state = kHome;
                break;
            }
            // Back to the noted tile: (10, 5) becomes the pixel (262, 137).
            transfer.push_back(fixtures::TransferStartFrame(m_nFromMap));
            transfer.push_back(
                fixtures::TransferEndFrame(1, m_nFromX * kTile + kTile / 2, m_nFromY * kTile + kTile / 2));
            m_nTarget = m_nFromMap;
            // Home at once, without waiting for the client's load report, so a new ask to enter is
            // accepted from here on.
            m_state = kHome;
            break;
        }
    }
    // The battle information is sent from here, while the transfer is returned because the caller
    // queues it and updates its own map and hero position.
    if (!battle.empty())
        game.send(battle);
    return transfer;
}

}  // namespace devserver

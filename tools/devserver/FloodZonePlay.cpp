/*
 * Plays the server in a two-step exchange: an accepted application is answered with the queue
 * state, the match and the transfer in one reply, and the map load that follows is answered with
 * the battle's figures. m_bMoving ties the two steps together under m_mutex, so the figures go out
 * once for an accepted application.
 */
#include "devserver/FloodZonePlay.h"

#include <cstdint>

#include "devserver/PlayFields.h"
#include "fixtures/FloodZoneTexts.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ZoneRecords.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kEntry = 128211;
const uint32_t kApply = 128120;
const uint32_t kZoneText = 103130;
const uint32_t kMapLoaded = 101207;
const int32_t kFloodKind = 2;  // the flood zone's kind of 128211
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

}  // namespace

FloodZoneResponder& FloodZoneResponder::Shared()
{
    static FloodZoneResponder responder;
    return responder;
}

mapw::MapEntry FloodZoneResponder::FloodMap()
{
    mapw::MapEntry map;
    map.id = kFloodMap;
    map.name = "水淹七军";
    map.grid = mapw::MapGrid(40, 30);
    return map;
}

std::string FloodZoneResponder::ApplyFrame(int state)
{
    return Frame(kApply, fixtures::FloodApplyMessage({"演示侠客"}, {kHeroLevel}, state));
}

std::string FloodZoneResponder::FiguresFrame()
{
    fixtures::FloodFigures figures;
    figures.groupMark = 1;
    figures.curKill1 = 3, figures.curKill2 = 5;
    figures.addUpDeath1 = 4, figures.addUpDeath2 = 2;
    figures.addUpKill1 = 6, figures.addUpKill2 = 9;
    return Frame(kZoneText, fixtures::FloodFiguresMessage(figures));
}

std::string FloodZoneResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (frame.messageId == kMapLoaded) {
        // Without an accepted application before it, a map load gets an empty reply; the flag is
        // cleared below so that a second load does not bring the figures again.
        if (!m_bMoving)
            return std::string();
        m_bMoving = false;
        PlaySay("the flood zone's map is loaded: the battle's figures (103130 kind 4012)");
        return FiguresFrame();
    }
    if (frame.messageId != kEntry)
        return std::string();
    PlayFields in(frame.payload);
    int32_t kind = 0, zone = 0;
    // The reads stop at the first that fails, so a short payload is turned away before kind or
    // zone is compared.
    if (!in.U8(kind) || !in.I32(zone) || kind != kFloodKind || zone != kZone)
        return std::string();
    m_bMoving = true;
    PlaySay("flood zone 3005 applied for: queued, matched, and the hero goes onto map 42124");
    // The arrival is the middle of tile 12: 12 * 25 + 25 / 2 = 312 on both axes.
    return ApplyFrame(1) + ApplyFrame(2) + fixtures::TransferStartFrame(kFloodMap) +
           fixtures::TransferEndFrame(1, kArrivalX * kTile + kTile / 2, kArrivalY * kTile + kTile / 2);
}

}  // namespace devserver

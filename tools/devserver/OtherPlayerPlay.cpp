/*
 * Plays the other players of the demo from fixed data. OtherPlayerResponder turns one request
 * frame into one reply frame and keeps nothing but the hero's id, so equal requests get equal
 * replies. OtherPlayerVisit is separate and runs by polling: it waits for a trigger frame, lets a
 * delay pass and sends one appearance. Both take the name and id of player 920 from the same
 * constants, so the search result, the record and the figure on the map agree.
 */
#include "devserver/OtherPlayerPlay.h"

#include <algorithm>
#include <cstdio>

#include "devserver/PlayClock.h"
#include "fixtures/OtherPlayerMessages.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/SearchRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/OtherPlayerLayouts.h"
#include "ui/RenameCardLayouts.h"

namespace devserver {

namespace {

const char* const kName = "白衣剑客";

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// Reads eight bytes, most significant first. It stops at the end of the payload, so a short one
// yields the value of the bytes present; 103203 checks the length beforehand.
uint64_t ReadU64(const std::string& p, size_t at)
{
    uint64_t v = 0;
    for (size_t i = at; i < at + 8 && i < p.size(); ++i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

std::string NameOf(uint64_t id)
{
    switch (id) {
        case 910: return "路人甲";
        case 911: return "路人乙";
        case OtherPlayerResponder::kPlayerId: return kName;
        default: return "侠客" + std::to_string(id);
    }
}

fixtures::OtherPlayerRecord Record(uint64_t id)
{
    fixtures::OtherPlayerRecord r;
    r.id = static_cast<int64_t>(id);
    r.name = NameOf(id);
    r.level = 45;
    r.exp = 3000000000LL;
    r.chapter = 2;
    r.fightPower = 1234567;
    r.attributes.items = {{5, 5200}, {6, 1800}, {7, 300}, {11, 420}, {12, 260}, {13, 35}, {14, 48}, {16, 100},
                          {17, 120}};
    r.guildId = 77;
    r.guildName = "青云门";
    r.realm = 1;
    r.spouse = "";
    return r;
}

fixtures::OtherHorseRecord Horse(uint64_t id)
{
    fixtures::OtherHorseRecord h;
    h.id = static_cast<int64_t>(id);
    h.layer = 1;
    h.grade = 1;
    h.duangu = 60;
    return h;
}

}  // namespace

bool WriteOtherPlayerContent(const std::string& dir)
{
    return uiw::SaveOtherPlayerAssets(dir) && uiw::SaveOtherPlayerMenuAssets(dir) && uiw::SaveCompareAssets(dir) &&
           uiw::SaveGuildFlagTipAssets(dir) && uiw::SaveRenameCardAssets(dir) && uiw::SaveOtherPlayerSheets(dir);
}

std::string OtherPlayerResponder::answer(const loopback::ReceivedFrame& frame)
{
    const std::string& p = frame.payload;
    switch (frame.messageId) {
        case 103203: {  // UInt64 player id, UInt8 kind
            // Eight id bytes and the kind byte at index 8 make nine; with a shorter payload p[8]
            // would lie past the data.
            if (p.size() < 9)
                return std::string();
            const uint64_t id = ReadU64(p, 0);
            const bool mount = static_cast<unsigned char>(p[8]) == 1;
            std::printf("devserver: 103203 {%llu, %d} answered with %s\n", static_cast<unsigned long long>(id),
                        mount ? 1 : 0, mount ? "126112" : "103108");
            std::fflush(stdout);
            return mount ? Frame(126112, Horse(id).Encode()) : Frame(103108, Record(id).Encode());
        }
        case 118215: {  // UInt8 mode, UInt8 panel byte, name, ...
            fixtures::WorldSearchList list;
            // The panel byte is echoed, with 2 used when it is missing. The searched name isn't
            // read, so each search finds the same two players.
            list.panelByte = p.size() >= 2 ? static_cast<uint8_t>(p[1]) : 2;
            list.players = {{static_cast<int64_t>(kPlayerId), 45, kName, 1}, {910, 20, "路人甲", 1}};
            std::printf("devserver: 118215 answered with 118111: two players\n");
            std::fflush(stdout);
            return Frame(118111, list.Encode());
        }
        case 103218: {  // the new name
            std::string name;
            if (p.size() >= 4) {
                const size_t n = (static_cast<size_t>(static_cast<unsigned char>(p[0])) << 24) |
                                 (static_cast<size_t>(static_cast<unsigned char>(p[1])) << 16) |
                                 (static_cast<size_t>(static_cast<unsigned char>(p[2])) << 8) |
                                 static_cast<size_t>(static_cast<unsigned char>(p[3]));
                // Comparing n with what remains, after the size check above, avoids a sum that
                // could wrap. A length of 6 needs at least ten bytes in all; a longer claim leaves
                // name empty and the request unanswered.
                if (n <= p.size() - 4)
                    name = p.substr(4, n);
            }
            if (name.empty())
                return std::string();
            std::printf("devserver: 103218 answered with 103127: renamed\n");
            std::fflush(stdout);
            // The new name goes into the reply only; the responder doesn't store it.
            return Frame(103127, fixtures::RenameRecord(m_heroId, name, 1));
        }
        case 103219: {
            fixtures::RenameCardList list;
            list.openType = 2;
            fixtures::RenameCardRecord first;
            first.changeType = 1;
            first.name1 = "旧名";
            first.name2 = "演示侠客";
            list.records = {first};
            std::printf("devserver: 103219 answered with 103142: the rename-card panel\n");
            std::fflush(stdout);
            return Frame(103142, list.Encode());
        }
        default:
            return std::string();
    }
}

std::string OtherPlayerVisit::AppearFrame(int heroTileX, int heroTileY)
{
    const int kTilePixel = 25;
    fixtures::PlayerAppearRecord player;
    player.name = kName;
    // The passers-by's level: the nearby list puts him after them, on its last row.
    player.level = 1;
    // Three tiles west and two north of the hero, inside the map's first tiles.
    player.x = static_cast<int16_t>(std::max(heroTileX - 3, 1) * kTilePixel);
    // From hero tile (10, 8) he stands at tile (7, 6), pixels (175, 150). Near the edge std::max
    // holds each tile at 1 or more, so a hero at (2, 2) gives (25, 25).
    player.y = static_cast<int16_t>(std::max(heroTileY - 2, 1) * kTilePixel);
    player.guild = 77;
    fixtures::ByteWriter w;  // the player's id leads its record
    w.U64(OtherPlayerResponder::kPlayerId);
    w.Raw(player.Encode());
    return Frame(101101, w.bytes());
}

void OtherPlayerVisit::tick(loopback::ProtocolServer& game, int heroTileX, int heroTileY)
{
    // Latches on the first pass that finds the trigger frame, so the delay counts from that pass
    // and later frames don't restart it.
    if (!m_triggered && !game.framesWithId(m_trigger).empty()) {
        m_triggered = true;
        m_since = PlayClock::Now();
    }
    if (!m_triggered || m_sent || PlayClock::Now() - m_since < m_after)
        return;
    m_sent = true;
    // Uses the hero's tile of this pass, not of the trigger, so he appears where the hero stands
    // now.
    game.send(AppearFrame(heroTileX, heroTileY));
    std::printf("devserver: player %llu \"%s\" comes into view beside the hero (101101)\n",
                static_cast<unsigned long long>(OtherPlayerResponder::kPlayerId), kName);
    std::fflush(stdout);
}

}  // namespace devserver

/*
 * Plays the game server's part for the arena: it writes the pictures the client needs, then
 * answers the ranking and challenge requests and prints the end of a replay. The ranking is a
 * fixed scene of rivals around the hero, apart from the count of used attempts. Each challenge
 * raises that count, so the next ranking request shows it, and gives the fight a new key.
 */
#include "devserver/ArenaPlay.h"

#include <cstdio>
#include <vector>

#include "loopback/ArenaMessages.h"
#include "loopback/ProtocolServer.h"
#include "ui/ArenaLayouts.h"
#include "ui/ImageFixture.h"

namespace devserver {

namespace {

// Reads big-endian, the first byte being the highest. The loop also stops at the end of the
// string, so a short payload gives a number made of the bytes present, and 0 when there are none.
uint64_t ReadU64(const std::string& s, size_t at)
{
    uint64_t v = 0;
    for (size_t i = at; i < at + 8 && i < s.size(); ++i) v = (v << 8) | static_cast<unsigned char>(s[i]);
    return v;
}

int32_t ReadI32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = at; i < at + 4 && i < s.size(); ++i) v = (v << 8) | static_cast<unsigned char>(s[i]);
    return static_cast<int32_t>(v);
}

// The looks follow from the rank, so rivals differ but stay the same on every request: rank 11
// gets sex 1, fight power 54500 and mount grade 3; rank 12 gets sex 2, 54000 and grade 1.
loopback::RankingSnapshot Rival(uint64_t id, const std::string& name, int rank)
{
    loopback::RankingSnapshot s;
    s.playerId = id;
    s.name = name;
    s.topIdx = rank;
    s.level = 40;
    s.sex = static_cast<uint8_t>(rank % 2 ? 1 : 2);
    s.fightPower = 60000 - rank * 500;
    s.mountGrade = rank % 3 + 1;
    return s;
}

}  // namespace

bool WriteArenaContent(const std::string& dir)
{
    if (!uiw::SaveArenaAssets(dir)) return false;
    std::vector<std::string> pictures = {"player/player_print_player/player_print_player1.pvr.ccz",
                                         "player/player_print_player/player_print_player2.pvr.ccz"};
    // Rival() gives mount grades 1 to 3, which lie within the pictures 0 to 4 written here.
    for (int m = 0; m <= 4; ++m) pictures.push_back("mounts/" + std::to_string(m) + ".pvr.ccz");
    for (const std::string& p : pictures)
        if (!uiw::SaveBytes(dir + "/" + p, uiw::CczWrap(uiw::PvrV2Header(128, 192, 0x12)))) return false;
    return true;
}

std::string ArenaResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId == 177201) {
        loopback::ArenaState state;
        state.topIdx = 16;
        state.usedTimes = m_used;
        state.maxTimes = 15;
        state.canGetAward = 1;
        loopback::ArenaLogEntry won;
        won.flagA = 1;
        won.number = 12;
        won.time = 1398945600;
        won.name = "[S2]李四";
        state.log = {won};
        const std::vector<loopback::RankingSnapshot> rivals = {
            Rival(9211, "[S1]赵一", 11), Rival(9212, "[S2]钱二", 12), Rival(9213, "[S1]孙三", 13),
            Rival(9214, "[S3]李四", 14), Rival(9215, "[S2]周五", 15)};
        std::printf("devserver: arena ranking, the hero at rank 16 (177101)\n");
        std::fflush(stdout);
        return loopback::EncodeServerFrame(177101, loopback::EncodeArenaList(state, rivals, {{1, "[S1]天下", 99000}}));
    }
    if (frame.messageId == 177202) {
        // The payload is the challenged rank in 4 bytes, then the opponent's id in 8, hence the
        // offsets 0 and 4.
        const int32_t rank = ReadI32(frame.payload, 0);
        loopback::ArenaFight fight;
        fight.opponent = ReadU64(frame.payload, 4);
        // Incremented before use, so the first fight has key 1 and no two fights of one responder
        // share a key.
        fight.key = ++m_fights;
        fight.values[1] = 20;   // prestige won
        fight.values[2] = rank; // the new rank
        ++m_used;
        std::printf("devserver: arena challenge of rank %d won (177102)\n", static_cast<int>(rank));
        std::fflush(stdout);
        return loopback::EncodeServerFrame(177102, loopback::EncodeArenaFight(fight));
    }
    if (frame.messageId == 177205) {
        std::printf("devserver: arena replay %llu seen (177205)\n",
                    static_cast<unsigned long long>(ReadU64(frame.payload, 0)));
        std::fflush(stdout);
    }
    return std::string();
}

}  // namespace devserver

#pragma once
// The game server's arena messages (module 177) and the prestige message 104115, as payloads
// without the message id, big-endian. 177101: the hero's state (seven Int32, Int16 n history
// entries), Int16 n snapshots (the ranking snapshot's layout, RankingMessages.h), Int16 n
// top-ten rows (Int32 rank, String name, Int32 fight power). 177103: Int64. 177104: Int32,
// Int32, String. 104115: Int32 prestige. 177102 (the fight): five Int32 (result, three values
// the result dialog shows, one unused), Int64 opponent, Int64 fight key.
// Requests: 177201 and 177203 nothing; 177202 Int32 place, UInt64 player; 177204 Int32 kind;
// 177205 UInt64 fight key.
// The damaged forms come from NoticeCuts / NoticeGarbled (NoticeMessages.h).

#include <cstdint>
#include <string>
#include <vector>

#include "loopback/RankingMessages.h"

namespace loopback {

struct ArenaLogEntry {
    int32_t reserved[3] = {0, 0, 0};
    int32_t flagA = 0, flagB = 0, number = 0;
    int32_t time = 0;
    std::string name = "[S1]rival";
    int64_t reserved64 = 0;
};

struct ArenaState {
    int32_t topIdx = 16;
    int32_t reserved = 0;
    int32_t canGetAward = 0;
    int32_t usedTimes = 0;
    int32_t maxTimes = 15;
    int32_t coolDown = 0;
    int32_t buyTimes = 0;
    std::vector<ArenaLogEntry> log;
};

struct ArenaTopTen {
    int32_t topIdx = 1;
    std::string name = "[S1]top";
    int32_t fightPower = 0;
};

std::string EncodeArenaList(const ArenaState& state, const std::vector<RankingSnapshot>& players,
                            const std::vector<ArenaTopTen>& topTen);
std::string EncodeArenaAward(uint64_t reserved);
std::string EncodeArenaPurchased(int32_t a, int32_t b, const std::string& text);
std::string EncodeArenaPrestige(int32_t prestige);

struct ArenaFight {
    int32_t result = 1;  // 0: the hero lost
    int32_t values[4] = {0, 0, 0, 0};
    uint64_t opponent = 0;
    uint64_t key = 0;
};
std::string EncodeArenaFight(const ArenaFight& fight);

// Requests as the client writes them, the message id first.
std::string EncodeArenaChallengeRequest(int32_t place, uint64_t playerId);
std::string EncodeArenaPurchaseRequest(int32_t kind);

}  // namespace loopback

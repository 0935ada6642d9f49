#pragma once
// The game server's ranking messages (module 142) as payloads without the message id,
// big-endian. 142101 carries a ranked-player snapshot per entry:
//   UInt8 unused, UInt8 worships used, UInt8 type, then four lists, each Int16 n and n
//   snapshots. 142102: UInt8 unused, UInt8 worships used, Int64 player, Int32 total.
// Requests: 142201 Int8 type; 142202 UInt64 player.
// The damaged forms come from NoticeCuts / NoticeGarbled (NoticeMessages.h).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/PlayerRecords.h"

namespace loopback {

struct RankingPetSkill {
    uint64_t id = 1;
    int32_t templateId = 1;
    int32_t level = 1;
    std::vector<std::pair<int32_t, int32_t>> adds;
};

struct RankingMountSkill {
    int16_t level = 1;
    int32_t modelId = 0;
    int32_t exp = 0;
};

// One full snapshot of a player; lists written with their own sizes.
struct RankingSnapshot {
    uint64_t playerId = 1;
    int32_t webVip = 0;
    std::string name = "[S1]name";
    int32_t mapModel = 0;
    uint8_t topType = 1;
    uint8_t worshipped = 0;
    uint8_t worshipNum = 0;
    int32_t allWorship = 0;
    int32_t topIdx = 1;
    int32_t level = 1;
    uint8_t sex = 1;
    int32_t country = 0;
    int64_t exp = 0;
    int32_t base7[7] = {};  // zhenqi, avatar, chapter, king-city buff, vip, prestige, money
    int32_t skill[7] = {};  // total, mozi, mozi back, longyuan, longyuan back, section, level
    int32_t fightPower = 0;
    int32_t fp3[3] = {};    // attribute, equipment, skill fight power
    int32_t petModel = 0, petLevel = 0, petHt = 0;
    int32_t petAdds[6] = {};  // hp, mp, attack, defence, crit, dodge
    std::vector<RankingPetSkill> petSkills;
    // Entries written as given after the skills (a zero-id entry ends the reader's list).
    int32_t maxKill = 0, maxKillTime = 0;
    int32_t killPlace[4] = {};  // map, monster, x, y
    std::vector<std::pair<int32_t, int32_t>> arrowRows;
    int32_t mountGrade = 0, mountLevel = 0;
    std::vector<RankingMountSkill> mountSkills;
    std::vector<fixtures::EquipmentRecord> mountEquip;
    std::vector<std::pair<int32_t, int32_t>> attributes;
    std::string guildName, guildBanner;
    std::vector<fixtures::EquipmentRecord> worn;
    // (place, gem count) rows, each gem written with zeros.
    std::vector<std::pair<int8_t, int16_t>> gemPlaces;
    std::vector<std::pair<int32_t, int32_t>> mountWeaponSkills;
    int16_t boneLevel = 0;
    std::string spouse;
    int32_t ring = 0, married = 0;
    // (index, skill, level)
    struct Amulet {
        int8_t index;
        int32_t skill, level;
    };
    std::vector<Amulet> amulets;
    std::vector<std::pair<uint8_t, uint32_t>> cloakStones, starStones;
};

std::string EncodeRankingSnapshot(const RankingSnapshot& s);
std::string EncodeRankingReply(uint8_t used, uint8_t type, const std::vector<std::vector<RankingSnapshot>>& lists);
std::string EncodeWorshipReply(uint8_t used, uint64_t playerId, int32_t total);

}  // namespace loopback

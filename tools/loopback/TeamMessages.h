#pragma once
// The game server's team messages, as payloads (without the message id), big-endian:
//   118101  UInt64 team id, Int16 count, member entries
//   118102  UInt64 first id, UInt64 second id, String32 name, Int32 level (118104 the same)
//   118103  the same four, then the rest of the inviter's member entry from the map id on
//   118108  Int16 count, map-team entries
//   118109  Int16 count, map-player entries
//   118110  Int16 n, names; Int16 n, Int16 levels; Int16 n, UInt8 lines
//   118112  UInt64 member id, Int16 x, Int16 y, UInt8
//   118113  UInt8 auto-apply, UInt8 auto-invite
// Counts are written as given (kListSize: the list's own size) in 16 bits, so a test can lie;
// a test cuts a payload with substr.

#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

const int kListSize = 1 << 20;

struct TeamMemberEntry {
    uint64_t id = 0;
    std::string name;
    int32_t level = 1;
    int32_t mapId = 0;
    int32_t line = 1;
    int16_t x = 0;
    int16_t y = 0;
    int64_t sceneId = 0;
    int32_t extra = 0;
    uint8_t sex = 1;
    int32_t armour = 0;
    int32_t weapon = 0;
    uint8_t lookByte = 0;
    int32_t mount = 0;
    int32_t mountWeapon = 0;
    int32_t looks[3] = {0, 0, 0};
    int16_t mountStage = 0;
    int32_t lookValue = 0;
    int32_t cloak = 0;
    int32_t starArray = 0;
    uint8_t lastByte = 0;
};

struct MapTeamEntry {
    uint64_t teamId = 0;
    uint64_t captainId = 0;
    int32_t extra = 0;
    std::string captainName;
    uint8_t members = 2;
    int16_t captainLevel = 1;
    int16_t highestLevel = 1;
    int16_t averageLevel = 1;
    uint8_t extraByte = 0;
};

struct MapPlayerEntry {
    uint64_t id = 0;
    int16_t level = 1;
    int32_t extra = 0;
    uint8_t teamState = 0;
    std::string name;
    std::string guild;
    uint8_t line = 1;
};

std::string TeamMembersPayload(uint64_t teamId, const std::vector<TeamMemberEntry>& members, int count = kListSize);
std::string TeamAskPayload(uint64_t first, uint64_t second, const std::string& name, int32_t level);
std::string TeamInvitationPayload(uint64_t first, uint64_t second, const std::string& name, int32_t level);
std::string MapTeamsPayload(const std::vector<MapTeamEntry>& teams, int count = kListSize);
std::string MapPlayersPayload(const std::vector<MapPlayerEntry>& players, int count = kListSize);
std::string TappedTeamPayload(const std::vector<std::string>& names, const std::vector<int16_t>& levels,
                              const std::vector<uint8_t>& lines);
std::string TeamPositionPayload(uint64_t memberId, int16_t x, int16_t y);
std::string TeamSwitchesPayload(uint8_t autoApply, uint8_t autoInvite);

}  // namespace loopback

#pragma once
// The game server's mount-weapon messages, as payloads (without the message id). Big-endian:
//   155101  Int64 role id, Int16 stage, Int16 worn rank, UInt8 worn, Int32 seconds left,
//           Int32 bless, Int16 n, n skills (Int32 id, Int32 level)
//   155102  Int64 role id, Int16 rank, UInt8 worn
//   155103  Int32
//   155104  UInt8 done, Int32 bless, Int32 bless gained, Int32 second gain, UInt8 gain kind
//   155106  UInt8 kind, Int32 code, String32 text
// The skill count is written as given (-1: the list's own size), so a test can lie.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

struct HorseWeaponRecord {
    uint64_t roleId = 0;
    int16_t stage = 0;
    int16_t wornRank = 0;
    uint8_t worn = 0;
    int32_t secondsLeft = 0;
    int32_t bless = 0;
    std::vector<std::pair<int32_t, int32_t>> skills;  // id, level
    int skillCount = -1;
};

std::string HorseWeaponInfoPayload(const HorseWeaponRecord& r);
std::string HorseWeaponWornPayload(uint64_t roleId, int16_t rank, uint8_t worn);
std::string HorseWeaponNotePayload(int32_t value);

struct HorseWeaponStageUpResult {
    uint8_t done = 0;
    int32_t bless = 0;
    int32_t gained = 0;
    int32_t secondGain = 0;
    uint8_t kind = 0;
};
std::string HorseWeaponStageUpResultPayload(const HorseWeaponStageUpResult& r);
std::string HorseWeaponStageUpRefusedPayload(uint8_t kind, int32_t code, const std::string& text);

} // namespace loopback

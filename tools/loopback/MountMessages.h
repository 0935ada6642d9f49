#pragma once
// The game server's mount messages, as payloads (without the message id). Big-endian:
//   126101  Int64 role id, Int16 stage, Int16 grade, Int8, UInt16 n, n skill entries
//           (Int16 level, Int32 id, Int32 exp), UInt16 m, m equipment records
//           (fixtures::EquipmentRecord), Int32 bless, Int32, Int16, Int16, UInt8 trainings
//           today, Int32 cool-down s, Int32 cool-down price, Int32, Int16 bonus level
//   126102  UInt8 seconds
//   126104  Int32, Int32
//   126105  Int8 success, Int32 bless, Int8 kind, Int32 exp, Int32 item, Int32 count, Int32 money
//   126106  Int8, UInt16 n, n skill entries;  126107  Int8, one skill entry
//   126113  Int8 draws, Int32 price, Int32 price
// Counts are written as given (-1: the list's own size), so a test can lie.

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/PlayerRecords.h"

namespace loopback {

struct HorseSkillEntry {
    int16_t level = 0;
    int32_t skillId = 0;
    int32_t exp = 0;
};

struct HorseRecord {
    uint64_t roleId = 0;
    int16_t stage = 0;
    int16_t grade = 0;
    int8_t kept = 0;
    std::vector<HorseSkillEntry> skills;
    int skillCount = -1;
    std::vector<fixtures::EquipmentRecord> equips;
    int equipCount = -1;
    int32_t bless = 0;
    int32_t kept2 = 0;
    int16_t kept3 = 0, kept4 = 0;
    uint8_t trainsToday = 0;
    int32_t cdSeconds = 0;
    int32_t cdPrice = 0;
    int32_t kept5 = 0;
    int16_t bonusLevel = 0;
};

std::string HorseInfoPayload(const HorseRecord& r);
std::string RideCountdownPayload(uint8_t seconds);
std::string HorseLayerUpOpenPayload(int32_t a = 0, int32_t b = 0);

struct HorseAdvanceResult {
    int8_t success = 0;
    int32_t bless = 0;
    int8_t kind = 0;
    int32_t exp = 0;
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t money = 0;
};
std::string HorseAdvanceResultPayload(const HorseAdvanceResult& r);
std::string HorseSkillListPayload(const std::vector<HorseSkillEntry>& skills, int count = -1);
std::string HorseSkillOnePayload(const HorseSkillEntry& skill);
std::string HorseSkillPanelPayload(int8_t draws, int32_t price1, int32_t price2);

} // namespace loopback

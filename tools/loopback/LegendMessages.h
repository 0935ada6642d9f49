#pragma once
// The game server's legend-weapon messages, as payloads (without the message id).
// Big-endian; strings an Int32 byte length and the bytes.
//   173101  UInt64 role, Int32 array id, Int32 seconds left, Int32 bless, Int32 bless seconds,
//           Int16 n, n x (UInt8 grid, Int32 stone)
//   173102  UInt8 result, Int32 bless, Int32 bless gained, Int32 experience, Int32 bless seconds
//   173103  UInt8 result, Int16 n, n x (UInt8 grid, Int32 stone), UInt64 item
//   173104  UInt64 player, Int32 array id          173105  UInt8 result
//   162101  Int64, Int16 level, Int16 layer, Int8 flag, Int32 seconds, Int32 bless,
//           Int32 HUD skill index, Int32 HUD count, Int16 n, n x (Int8 slot, Int32 skill, Int32 level)
//   162103  Int32 bless
//   162104  Int8 result, Int32 bless, Int32 gained, Int32 experience, Int8 effect
//   162106  Int8, Int32, String                     162107  Int8 position, Int16 n, n skills
//   162108  Int32 HUD skill index, Int32 HUD count
//   170101  Int64 player, Int32 cloak, Int32 seconds, Int32 bless, Int32 bless seconds,
//           Int16 n, n x (Int8 grid, Int32 stone)
//   170102  Int8 result, Int32 bless, Int32 gained, Int32 experience, Int32 bless seconds
//   170103  Int8 result, Int16 n, n stones, Int64
//   170104  Int64 player, Int32 cloak
//   151101  Int32, Int32 bow level, Int32 group, Int32 lit, Int32, Int32, Int16 n, n x (Int32 kind, Int32 count)
//   151102  Int32, Int32 group, Int32 lit           151103  Int32, Int32, Int32
//   151104  Int32, Int16 n, n spirits                151105  Int32 times, Int32 zone, Int32 flag

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

struct LegendStone {
    uint8_t grid = 0;
    int32_t stone = 0;
};

struct StarArrayState {
    uint64_t role = 0;
    int32_t arrayId = 0;
    int32_t seconds = 0;
    int32_t bless = 0;
    int32_t blessSeconds = 0;
    std::vector<LegendStone> stones;
};

struct HiddenWeaponSkill {
    int8_t slot = 0;
    int32_t skill = 0;
    int32_t level = 0;
};

struct HiddenWeaponState {
    int16_t level = 0;
    int16_t layer = 0;
    int8_t flag = 0;
    int32_t seconds = 0;
    int32_t bless = 0;
    int32_t skillIndex = 0;
    int32_t count = 0;
    std::vector<HiddenWeaponSkill> skills;
};

struct CloakState {
    int64_t player = 0;
    int32_t cloakId = 0;
    int32_t seconds = 0;
    int32_t bless = 0;
    int32_t blessSeconds = 0;
    std::vector<LegendStone> stones;
};

struct ArrowState {
    int32_t level = 0;
    int32_t group = 0;
    int32_t lit = 0;
    int32_t bowMain = 0, bowSub = 0;
    std::vector<std::pair<int32_t, int32_t> > spirits;  // kind, count
};

std::string StarArrayInfoPayload(const StarArrayState& state);
std::string StarArrayLevelUpPayload(uint8_t result, int32_t bless, int32_t gained, int32_t exp, int32_t blessSeconds);
std::string StarStoneSetPayload(uint8_t result, const std::vector<LegendStone>& stones, uint64_t item);
std::string StarArrayOtherPayload(uint64_t player, int32_t arrayId);
std::string StarStoneCombinePayload(uint8_t result);

std::string HiddenWeaponInfoPayload(const HiddenWeaponState& state);
std::string HiddenWeaponBlessPayload(int32_t bless);
std::string HiddenWeaponStageUpPayload(int8_t result, int32_t bless, int32_t gained, int32_t exp, int8_t effect);
std::string HiddenWeaponErrorPayload(int8_t code, int32_t value, const std::string& text);
std::string HiddenWeaponSkillsPayload(int8_t position, const std::vector<HiddenWeaponSkill>& skills);
std::string HiddenWeaponIcoPayload(int32_t skillIndex, int32_t count);

std::string CloakInfoPayload(const CloakState& state);
std::string CloakLevelUpPayload(int8_t result, int32_t bless, int32_t gained, int32_t exp, int32_t blessSeconds);
std::string CloakStoneSetPayload(int8_t result, const std::vector<LegendStone>& stones, int64_t value);
std::string CloakOtherPayload(int64_t player, int32_t cloakId);

std::string ArrowInfoPayload(const ArrowState& state);
std::string ArrowStarPayload(int32_t group, int32_t lit);
std::string ArrowBowPayload(int32_t main, int32_t sub);
std::string ArrowSpiritsPayload(const std::vector<std::pair<int32_t, int32_t> >& spirits);
std::string ArrowSearchPayload(int32_t times, int32_t zone, int32_t flag);

}  // namespace loopback

#pragma once
// The game server's treasure-hunt messages of module 143, as payloads (without the
// message id). Big-endian; every count is written as given (-1: the list's own size), so
// a test can lie about it.
//   143103  Int32 seconds since the last free throw, Int32 task, UInt8 cell, UInt8 throws,
//           the look: UInt8 sex, Int32 armour, Int32 weapon, UInt8, 5 x Int32, Int16,
//           3 x Int32, Int8
//   143102  UInt8 number, UInt8 throws, Int32 seconds since the last free throw
//   143101  Int8 direction, UInt8 cell, Int32 value, Int8 follow-up
//   143105  UInt8 fork id, Int8 direction
//   143106  Int32 cell kind, Int16 n, n x reward (Int32 x5, Int16 m, m x (UInt8, Int32)),
//           Int32 buff id

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

struct HuntBoard {
    int32_t elapsed = 0;
    int32_t task = -1;
    uint8_t cell = 1;
    uint8_t throws = 12;
    uint8_t sex = 1;
    int32_t armour = 0;
    int32_t weapon = 0;
};
std::string HuntBoardPayload(const HuntBoard& b);

std::string HuntThrowPayload(uint8_t number, uint8_t throws, int32_t elapsed);
std::string HuntStepPayload(int8_t direction, uint8_t cell, int32_t value, int8_t follow);
std::string HuntForkPayload(uint8_t forkId, int8_t direction);

struct HuntReward {
    HuntReward() {}
    HuntReward(int32_t first_, int32_t kind_, int32_t amount_, std::vector<std::pair<uint8_t, int32_t>> attributes_ = {})
        : first(first_), kind(kind_), amount(amount_), attributes(std::move(attributes_)) {}
    int32_t first = 0;
    int32_t kind = 0;    // -8..-1 a currency, above 0 an item template
    int32_t amount = 0;
    std::vector<std::pair<uint8_t, int32_t>> attributes;
};
std::string HuntRewardPayload(int32_t cellKind, const std::vector<HuntReward>& rewards, int32_t buffId,
                              int count = -1);

}  // namespace loopback

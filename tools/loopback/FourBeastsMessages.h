#pragma once
// The game server's four-beasts messages, as payloads (without the message id), big-endian:
//   178101  Int16 count, count beast states
//   178102  a beast state, Int8 stage rose (1), Int8 go on (0 ends a run)
// A beast state: Int32 type, Int32 stage, Int32 bless value, Int16 extra count, the extras.
// The count is written as given (-1: the list's own size), so a test can lie.

#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

struct BeastState {
    int32_t type = 1;
    int32_t level = 0;
    int32_t bless = 0;
    std::vector<int32_t> extras;
};

std::string BeastStatesPayload(const std::vector<BeastState>& states, int count = -1);
std::string BeastResultPayload(const BeastState& state, int8_t rose, int8_t goOn);

}  // namespace loopback

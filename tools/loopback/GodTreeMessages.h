#pragma once
// The game server's fruit-tree messages of module 133, as payloads (without the message
// id). Big-endian; strings an Int32 length and the bytes; every count is written as given
// (-1: the list's own size), so a test can lie about it.
//   fruit   Int64 id, UInt8 kind, Int32 seconds to ripe, UInt8 dry, Int16 n, n x Int32 group,
//           Int16 n, n x reward (Int32 x5, Int16 n, n x (UInt8 kind, Int32 value)),
//           Int32 yield, Int64 key, String text
//   133101  Int16 n, n x fruit, Int32 next pick, Int32 cool-down, Int32 speed-ups used
//   133102  fruit, UInt8 action, Int32 value, Int32 second value
//   133103  Int16 n, ripe fruits, Int16 m, dry fruits, Int32 picks used
//   133104  Int64 fruit id, UInt8, Int32 reward index
//   133105  String, Int32, String, Int32
//   133106  Int64, Int32, UInt8
//   133107  Int16 n, n x (UInt32 time, UInt32 group, UInt8 type, UInt32 number, Int64 actor,
//           String actor name, UInt8 flag, Int32 reward kind, UInt32 amount)
//   133108  UInt8      133109  Int32      133110  Int16 n, n x (Int32 item, Int32 count)

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

struct TreeReward {
    int32_t first = 0;
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t fourth = 0;
    int32_t strengthLevel = 0;
    std::vector<std::pair<uint8_t, int32_t>> attributes;
    int attributeCount = -1;
};

struct TreeFruit {
    int64_t id = 0;
    uint8_t kind = 0;  // 0 ordinary, 1 silver, 2 gold
    int32_t ripeLeft = 0;
    uint8_t needWater = 0;
    std::vector<int32_t> groups;
    int groupCount = -1;
    std::vector<TreeReward> rewards;
    int rewardCount = -1;
    int32_t yieldPercent = 0;
    int64_t key = 0;
    std::string text;
};

struct OwnTree {
    std::vector<TreeFruit> fruits;
    int fruitCount = -1;
    int32_t nextPick = 0;
    int32_t coolDown = 0;
    int32_t speedUps = 0;
};

struct GuildTree {
    std::vector<TreeFruit> ripe;
    std::vector<TreeFruit> dry;
    int ripeCount = -1;
    int dryCount = -1;
    int32_t picksUsed = 0;
};

struct TreeLogEntry {
    uint32_t time = 0;
    uint32_t group = 0;
    uint8_t type = 0;
    uint32_t number = 0;
    int64_t actor = 0;
    std::string actorName;
    uint8_t flag = 0;
    int32_t rewardKind = 0;
    uint32_t amount = 0;
};

std::string TreeFruitBytes(const TreeFruit& f);
std::string OwnTreePayload(const OwnTree& t);
std::string SingleFruitPayload(const TreeFruit& f, uint8_t action, int32_t value, int32_t value2);
std::string GuildTreePayload(const GuildTree& t);
std::string FruitRewardPayload(int64_t fruitId, uint8_t value, int32_t index);
std::string LastNextFruitPayload(const std::string& lastName, int32_t lastTime, const std::string& nextName,
                                 int32_t nextTime);
std::string FruitRipePayload(int64_t id, int32_t value, uint8_t flag);
std::string TreeLogPayload(const std::vector<TreeLogEntry>& entries, int count = -1);
std::string TreeErrorPayload(uint8_t code);
std::string TreePicksUsedPayload(int32_t used);
std::string ContinuousRipePayload(const std::vector<std::pair<int32_t, int32_t>>& rows, int count = -1);

// A fruit with the usual fields filled for its slot: id, kind by slot (6 silver, 7 gold),
// one group, one reward.
TreeFruit SampleFruit(int64_t id, int slot, int32_t ripeLeft, bool dry);

}  // namespace loopback

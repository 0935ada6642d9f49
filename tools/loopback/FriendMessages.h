#pragma once
// The game server's friend messages, as payloads (without the message id), big-endian:
//   119101  the hero's own record, UInt16 count, relation records
//   119102  Int8 result (0 done), one relation record
//   119103  UInt8 (not read), UInt8 list + 1, Int64 player id
//   119104  UInt8 (not read), UInt8 list + 1, Int64 id, String32 name, Int32 level, the
//           requester's looks (nine fields kept, five more)
// A relation record: Int64 id, Int32, String32 name, Int32 fans, Int32 level, Int32, UInt8,
// UInt8, Int32 map, String32, Int32 score, Int32, UInt8 state, UInt8 list + 1, UInt8 slot.
// Counts are written as given (kFriendListSize: the list's own size) in 16 bits, so a test
// can lie; a test cuts a payload with substr.

#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

const int kFriendListSize = 1 << 20;

struct FriendRecord {
    uint64_t id = 0;
    std::string name;
    int32_t fans = 0;
    int32_t level = 0;
    uint8_t extra = 0;
    int32_t mapId = 0;
    std::string extraText;
    int32_t score = 0;
    uint8_t state = 1;
    uint8_t listByte = 1;  // the list + 1
    uint8_t slot = 0;
};

std::string FriendRecordBytes(const FriendRecord& r);
std::string FriendsListPayload(const FriendRecord& own, const std::vector<FriendRecord>& records,
                               int count = kFriendListSize);
std::string FriendAddedPayload(int8_t result, const FriendRecord& record);
std::string FriendRemovedPayload(uint8_t listByte, uint64_t playerId);
std::string FriendRequestPayload(uint8_t listByte, uint64_t playerId, const std::string& name, int32_t level);

// The dev server's list: six friends (slots 0-5, two of them offline) and an enemy, for a
// hero of the given id and level.
std::string DevFriendsListPayload(uint64_t heroId, const std::string& heroName, int32_t heroLevel);

}  // namespace loopback

/*
 * Builds friend payloads around one relation record layout, shared by the hero's own entry, the
 * list and the added message. Record appends to a writer already in use, and the public functions
 * put their own fields before or after it. DevFriendsListPayload fills sample records and passes
 * them to FriendsListPayload.
 */
#include "loopback/FriendMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

void Record(fixtures::ByteWriter& w, const FriendRecord& r)
{
    // The constant zeros hold places on the wire that FriendRecord has no field for; dropping one
    // would move every later field.
    w.U64(r.id).I32(0).String32(r.name).I32(r.fans).I32(r.level).I32(0).U8(r.extra).U8(0);
    w.I32(r.mapId).String32(r.extraText).I32(r.score).I32(0).U8(r.state).U8(r.listByte).U8(r.slot);
}

}  // namespace

std::string FriendRecordBytes(const FriendRecord& r)
{
    fixtures::ByteWriter w;
    Record(w, r);
    return Text(w);
}

std::string FriendsListPayload(const FriendRecord& own, const std::vector<FriendRecord>& records, int count)
{
    fixtures::ByteWriter w;
    Record(w, own);
    // The marker 1048576 lies outside 16 bits, so every real count from 0 to 65535 can still be
    // forced. The loop below writes all records regardless.
    w.U16(static_cast<uint16_t>(count == kFriendListSize ? static_cast<int>(records.size()) : count));
    for (const FriendRecord& r : records)
        Record(w, r);
    return Text(w);
}

std::string FriendAddedPayload(int8_t result, const FriendRecord& record)
{
    fixtures::ByteWriter w;
    w.I8(result);
    Record(w, record);
    return Text(w);
}

std::string FriendRemovedPayload(uint8_t listByte, uint64_t playerId)
{
    // listByte is written as passed, so the caller supplies the list number already raised by one.
    fixtures::ByteWriter w;
    w.U8(0).U8(listByte).U64(playerId);
    return Text(w);
}

std::string FriendRequestPayload(uint8_t listByte, uint64_t playerId, const std::string& name, int32_t level)
{
    fixtures::ByteWriter w;
    w.U8(0).U8(listByte).U64(playerId).String32(name).I32(level);
    // Looks: sex, armour, weapon, a byte, mount, mount weapon, three looks; then the five
    // fields the client drops.
    w.U8(1).I32(0).I32(0).U8(0).I32(0).I32(0).I32(0).I32(0).I32(0);
    w.I16(0).I32(0).I32(0).I32(0).I8(0);
    return Text(w);
}

std::string DevFriendsListPayload(uint64_t heroId, const std::string& heroName, int32_t heroLevel)
{
    FriendRecord own;
    own.id = heroId;
    own.name = heroName;
    own.level = heroLevel;
    own.fans = 3;
    // Replaces the default of 1, which would place the hero's own record in the first list.
    own.listByte = 0;
    static const char* const kNames[6] = {"林冲", "鲁智深", "武松", "燕青", "花荣", "李逵"};
    std::vector<FriendRecord> records;
    for (int i = 0; i < 6; ++i) {
        FriendRecord r;
        r.id = 20001 + static_cast<uint64_t>(i);
        r.name = kNames[i];
        // Levels step by two from just below the hero: for level 30 they are 28, 30, 32, 34, 36
        // and 38.
        r.level = heroLevel - 2 + 2 * i;
        r.mapId = 3001;
        // The first four get state 1 and the last two 0.
        r.state = i < 4 ? 1 : 0;
        r.listByte = 1;
        r.slot = static_cast<uint8_t>(i);
        records.push_back(r);
    }
    // The enemy keeps the default state 1 and slot 0, and its id lies apart from the friends'
    // 20001 to 20006.
    FriendRecord enemy;
    enemy.id = 20101;
    enemy.name = "高俅";
    enemy.level = heroLevel + 10;
    enemy.mapId = 3001;
    enemy.score = -5;
    enemy.listByte = 2;
    records.push_back(enemy);
    return FriendsListPayload(own, records);
}

}  // namespace loopback

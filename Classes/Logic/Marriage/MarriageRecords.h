#pragma once
// The marriage messages the client reads (module 163). Every reader fills the record it is
// handed only when the payload held it whole; a message cut short or garbled leaves it as it
// was, and the caller drops the message. Layouts (big-endian, strings an Int32 length and
// the bytes, counts Int16 and a negative count lists nothing):
//   163101  UInt64 target, String name, UInt16 level, String guild, Int32 portrait
//   163102  UInt64 proposer, String name, UInt16 level, String guild, Int32 ring, Int32 portrait
//   163103  Int32 new ring
//   163108  Int16 n, n x (Int64 wedding, Int32 start time, Int8 type, Int8 state, String first name,
//           String second name, Int32 value)
//   163109  String spouse name, Int32 spouse portrait (read by the husband only)
//   163114  UInt64 spouse, String spouse name, Int64 second value, Int32 third value, Int32 ring
//   163119  Int16 n, n x Int64 player
//   163120  UInt8 state (1 online, 2 offline)
//   163124  Int64 location (its low 32 bits the map), Int32 unused
//   163110  the spouse's full record (the other-player record), a leave list, Int32 unused
//   163111  Int64 player, a leave list
//   163116  UInt8 map, UInt8 star, Int16 rounds, Int32 strength map, Int32 strength star
//   163117  Int32 unused, Int16 n, n x (Int64 id, Int32 skill, Int32 level, Int16 m, m x 2 Int32)
//   163107  Int16 n, n x (Int64 giver, String name, Int32 value, Int32 value), Int32 total, Int8 flag
//   163112  String first, String second, Int32 value, Int64 wedding, Int64 other, Int32 value, Int8 type
//   163113  String first, String second, 3 x Int32, Int64 first, Int64 second, Int8 type
//   163122  3 x Int8
//   a leave list: UInt16 n, n x (Int32 time, String sender, String text, Int8 mark, Int64 number)

#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "Logic/OtherPlayer/OtherPlayerRecords.h"
#include "Utility/SkillBuffInfo.h"

// One card of a proposal: the target's (163101) or a received proposal's (163102).
struct SReqMarryPlayerInfo {
    unsigned long long llPlayerId = ~0ull;
    std::string strName;
    unsigned short wLevel = 0xFFFF;
    std::string strGuildName;
    int nRingId = -1;  // received proposals only
    int nPortrait = -1;
};

// One leave message between the spouses.
struct SMarriageLeaveMsgInfo {
    int nTime = 0;  // seconds since 1970 UTC
    std::string strName;  // who wrote it
    std::string strText;
    signed char cMark = 0;
    long long llNumber = 0;
};

namespace Dax {

// 163101 (withRing false) and 163102 (withRing true).
bool ReadReqMarryPlayer(const void* payload, unsigned int length, bool withRing, SReqMarryPlayerInfo& out);
bool ReadMarryRecord(const void* payload, unsigned int length, SMarryInfo& out);
bool ReadNewRing(const void* payload, unsigned int length, int& ring);

struct SMarrySuccessInfo {
    std::string strSpouseName;
    int nSpousePortrait = -1;
};
bool ReadMarrySuccess(const void* payload, unsigned int length, SMarrySuccessInfo& out);

// One wedding of the list.
struct SMarriageWeddingInfo {
    unsigned long long llWeddingId = 0;
    int nStartTime = 0;  // seconds since 1970 UTC
    unsigned char byType = 0;   // 1-3
    unsigned char byState = 0;  // 0-2
    std::string strFirstName;
    std::string strSecondName;
    int nValue = 0;
};
bool ReadWeddingList(const void* payload, unsigned int length, std::vector<SMarriageWeddingInfo>& out);

bool ReadWeddingDressList(const void* payload, unsigned int length, std::vector<unsigned long long>& out);
bool ReadMateOnline(const void* payload, unsigned int length, unsigned char& state);
bool ReadMateLocation(const void* payload, unsigned int length, long long& location);

// A leave list at the parser's position, appended to `out` only when it was whole.
bool ReadLeaveMsgs(CDataParse& in, std::vector<SMarriageLeaveMsgInfo>& out);
// 163110 whole: the record, then the leave list.
bool ReadSpouseInfo(const void* payload, unsigned int length, SOtherInfo& record,
                    std::vector<SMarriageLeaveMsgInfo>& messages);
bool ReadNewLeaveMsgs(const void* payload, unsigned int length, long long& playerId,
                      std::vector<SMarriageLeaveMsgInfo>& messages);

// 163116: where the spouse stands on the heart-method star maps.
struct SMateStarMapInfo {
    unsigned char byMap = 0;
    unsigned char byStar = 0;
    SLongYuanStrengthInfo strength;
};
bool ReadMateStarMap(const void* payload, unsigned int length, SMateStarMapInfo& out);
// 163117: the spouse's martial skills, appended to `out` only when whole.
bool ReadMateSkills(const void* payload, unsigned int length, std::vector<SSkillInfo>& out);

// One received wedding gift (163107).
struct SMarriageRedEnvelopeInfo {
    unsigned long long llGiverId;
    std::string strGiverName;
    int nValue1;
    int nValue2;
    SMarriageRedEnvelopeInfo() : llGiverId(0), nValue1(0), nValue2(0) {}
};
// The gifts and the total, filled only when the message was whole.
bool ReadGiftList(const void* payload, unsigned int length, std::vector<SMarriageRedEnvelopeInfo>& out, int& total);

// One wedding's details for the give-gift form (163112).
struct SWeddingInfo {
    std::string strFirstName;
    std::string strSecondName;
    int nValue1 = 0;
    unsigned long long llWeddingId = ~0ull;
    unsigned long long llOtherId = ~0ull;
    int nValue2 = 0;
    unsigned char byType = 0;
};
bool ReadWeddingInfo(const void* payload, unsigned int length, SWeddingInfo& out);

// One feast offer (163113).
struct SWeddingFoodInfo {
    std::string strFirstName;
    std::string strSecondName;
    int nValue1 = 0;
    int nValue2 = 0;
    int nValue3 = 0;
    unsigned long long llFirstId = ~0ull;
    unsigned long long llSecondId = ~0ull;
    unsigned char byType = 0;
};
bool ReadEatingInfo(const void* payload, unsigned int length, SWeddingFoodInfo& out);
// 163122: three bytes the client does not use; false when they are not all there.
bool ReadWeddingNotice(const void* payload, unsigned int length);

}  // namespace Dax

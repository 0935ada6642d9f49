#ifndef VALTO_UTILITY_SKILLBUFFINFO_H
#define VALTO_UTILITY_SKILLBUFFINFO_H

#include <cstdint>
#include <utility>
#include <vector>

namespace Dax {

class CDataParse;

// One skill as entity, pet and ranking messages carry it.
struct SSkillInfo
{
    uint64_t llInstanceId = 0; // non-zero when valid
    int nSkillId = 0;          // non-zero when valid
    int nLevel = 0;
    float fCoolDown = 0.0f;    // seconds left, counted down by the owner
    int16_t nEffectCount = 0;  // as read; effects holds the pairs
    std::vector<std::pair<int32_t, int32_t> > effects;
};

// One buff record.
struct SBuffInfo
{
    uint64_t llInstanceId = 0;
    int nBuffId = 0;
    int32_t nValue = 0;
    double dTime = 0.0;
    int32_t nValue2 = 0;
    int32_t nValue3 = 0;
    int32_t nValue4 = 0;
    int16_t nPairCount = 0;    // as read; pairs holds them
    std::vector<std::pair<int8_t, int32_t> > pairs;
};

// Wire (big-endian): u64 instance id, i32 skill id, i32 level, i16 n, n x (i32, i32).
// False without reading further when either id is 0; false (reported, no pairs kept)
// when the data ends inside the pair list.
bool ReadSkillInfoFromDataParser(CDataParse& parse, SSkillInfo& info);
// Wire: u64 instance id, i32 buff id, i32 value, i32 time, 3 x i32, i16 n, n x (i8, i32).
// False (reported) without reading further when either id is 0.
// A record cut short anywhere (a pair count beyond the bytes left included) is
// refused the same way, its pairs left empty.
bool ReadBuffInfoFromDataParser(CDataParse& parse, SBuffInfo& info);
// The same record from field 2 on (113105 sends the instance id apart); the
// caller has set info.llInstanceId.
bool ReadBuffInfoTailFromDataParser(CDataParse& parse, SBuffInfo& info);

} // namespace Dax

#endif

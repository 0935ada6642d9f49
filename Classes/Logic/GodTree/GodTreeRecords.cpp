/*
 * Turns packet payloads into the tree's records. The functions that take a payload parse into a
 * local record and hand it over only if no read failed, so a short packet leaves the caller's
 * record as it was. Fruit lists pass from ReadFruitList through ReadFruitInfo to
 * ReadFruitInfoRest, and these three write straight into their target. The order of the reads is
 * the packet's layout and must not be changed. SFruitInfo manages its reward list by its own
 * copying and clearing, on which the lists and hand-overs rely.
 */
#include "Logic/GodTree/GodTreeRecords.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

// A negative count lists nothing; entries are read one by one, so a count larger than
// the data stops at the end without reserving for it.
int Count(CDataParse& in)
{
    const int n = in.ReadINT16();
    return n < 0 ? 0 : n;
}

}  // namespace

// The rewards are let go through ClearFruitInfo, not just by the vector, so copies have to go
// through CopyFruitRewardList too.
SFruitInfo::~SFruitInfo() { ClearFruitInfo(vecReward); }

SFruitInfo::SFruitInfo(const SFruitInfo& other)
    : llFruitID(other.llFruitID),
      byKind(other.byKind),
      nRipeLeftTime(other.nRipeLeftTime),
      byNeedWater(other.byNeedWater),
      vecGroupID(other.vecGroupID),
      nYieldPercent(other.nYieldPercent),
      llKey(other.llKey),
      strText(other.strText)
{
    // vecReward is left out of the initialisers and starts empty. A new field has to be added
    // here, in the assignment and in Clear.
    CopyFruitRewardList(other.vecReward, vecReward);
}

SFruitInfo& SFruitInfo::operator=(const SFruitInfo& other)
{
    // On self-assignment the reward list would be both source and target of the copy below.
    if (this == &other)
        return *this;
    llFruitID = other.llFruitID;
    byKind = other.byKind;
    nRipeLeftTime = other.nRipeLeftTime;
    byNeedWater = other.byNeedWater;
    vecGroupID = other.vecGroupID;
    CopyFruitRewardList(other.vecReward, vecReward);
    nYieldPercent = other.nYieldPercent;
    llKey = other.llKey;
    strText = other.strText;
    return *this;
}

void SFruitInfo::Clear()
{
    llFruitID = 0;
    byKind = 0;
    nRipeLeftTime = 0;
    byNeedWater = 0;
    vecGroupID.clear();
    ClearFruitInfo(vecReward);
    nYieldPercent = 0;
    llKey = 0;
    strText.clear();
}

void SManFruitInfo::Clear()
{
    for (SFruitInfo& fruit : vecFruit)
        fruit.Clear();
    vecFruit.clear();
    nNextPickTime = 0;
    nSpeedUpCoolDown = 0;
    nSpeedUpCount = 0;
}

void SBangHuiFruitInfo::Clear()
{
    for (SFruitInfo& fruit : vecRipe)
        fruit.Clear();
    vecRipe.clear();
    for (SFruitInfo& fruit : vecDry)
        fruit.Clear();
    vecDry.clear();
    nPickCount = 0;
    stLastNext.strLastName.clear();
    stLastNext.nLastTime = 0;
    stLastNext.strNextName.clear();
    stLastNext.nNextTime = 0;
}

// Reads what follows the fruit's ID, for use once the ID has been read. Groups are added to the
// list, so out should start empty.
bool ReadFruitInfoRest(CDataParse& in, SFruitInfo& out)
{
    out.byKind = in.ReadUINT8();
    out.nRipeLeftTime = in.ReadINT();
    out.byNeedWater = in.ReadUINT8();
    const int groups = Count(in);
    for (int i = 0; i < groups && !in.Failed(); ++i) {
        const int group = in.ReadINT();
        // A value from a failed read is not kept. With a count of 3 and data for 2, two groups are
        // stored and the function then returns false.
        if (!in.Failed())
            out.vecGroupID.push_back(group);
    }
    if (in.Failed() || !ReadFruitRewardList(in, out.vecReward))
        return false;
    out.nYieldPercent = in.ReadINT();
    out.llKey = static_cast<long long>(in.ReadINT_64());
    out.strText = in.ReadString();
    return !in.Failed();
}

bool ReadFruitInfo(CDataParse& in, SFruitInfo& out)
{
    out.llFruitID = static_cast<long long>(in.ReadINT_64());
    return !in.Failed() && ReadFruitInfoRest(in, out);
}

// Adds to out as it goes: with a count of 5 and data for 2 it returns false with two fruits
// already in the list. The callers here pass a local record and drop it.
bool ReadFruitList(CDataParse& in, std::vector<SFruitInfo>& out)
{
    const int n = Count(in);
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SFruitInfo fruit;
        if (!ReadFruitInfo(in, fruit))
            return false;
        out.push_back(fruit);
    }
    return !in.Failed();
}

bool ReadManFruitInfo(const void* payload, unsigned int length, SManFruitInfo& out)
{
    // A null payload is parsed with length 0, whatever length was given.
    CDataParse in(payload, payload ? length : 0, true);
    SManFruitInfo read;
    if (!ReadFruitList(in, read.vecFruit))
        return false;
    read.nNextPickTime = in.ReadINT();
    read.nSpeedUpCoolDown = in.ReadINT();
    read.nSpeedUpCount = in.ReadINT();
    if (in.Failed())
        return false;
    // The old fruits are cleared with their rewards first; the swap then moves the new list over
    // without copying its fruits.
    out.Clear();
    out.vecFruit.swap(read.vecFruit);
    out.nNextPickTime = read.nNextPickTime;
    out.nSpeedUpCoolDown = read.nSpeedUpCoolDown;
    out.nSpeedUpCount = read.nSpeedUpCount;
    return true;
}

bool ReadSingleFruitInfo(const void* payload, unsigned int length, SSingleFruitInfo& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    SSingleFruitInfo read;
    if (!ReadFruitInfo(in, read.stFruit))
        return false;
    read.byAction = in.ReadUINT8();
    read.nActionValue = in.ReadINT();
    read.nActionValue2 = in.ReadINT();
    if (in.Failed())
        return false;
    out = read;
    return true;
}

bool ReadBangHuiFruitInfo(const void* payload, unsigned int length, SBangHuiFruitInfo& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    SBangHuiFruitInfo read;
    // The ripe list comes first in the packet, then the dry one; if the first fails the second is
    // not read.
    if (!ReadFruitList(in, read.vecRipe) || !ReadFruitList(in, read.vecDry))
        return false;
    read.nPickCount = in.ReadINT();
    if (in.Failed())
        return false;
    // A new guild tree starts clear, its last and next fruit included (133105 brings them).
    out.Clear();
    out.vecRipe.swap(read.vecRipe);
    out.vecDry.swap(read.vecDry);
    out.nPickCount = read.nPickCount;
    return true;
}

bool ReadLastNextFruitInfo(const void* payload, unsigned int length, SLastNextFruitInfo& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    SLastNextFruitInfo read;
    read.strLastName = in.ReadString();
    read.nLastTime = in.ReadINT();
    read.strNextName = in.ReadString();
    read.nNextTime = in.ReadINT();
    // One test after four reads is enough because a failure stays set until the end. The fields
    // are not looked at before it.
    if (in.Failed())
        return false;
    out = read;
    return true;
}

bool ReadGuildFruitLog(const void* payload, unsigned int length, std::vector<SGuildFruitLog>& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    std::vector<SGuildFruitLog> read;
    const int n = Count(in);
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SGuildFruitLog entry;
        entry.nTime = in.ReadUINT();
        entry.nGroupID = in.ReadUINT();
        entry.byLogType = in.ReadUINT8();
        entry.nNumber = in.ReadUINT();
        entry.llActorID = static_cast<long long>(in.ReadINT_64());
        entry.strActorName = in.ReadString();
        entry.byFlag = in.ReadUINT8();
        entry.nRewardKind = static_cast<int>(in.ReadUINT());
        entry.nRewardAmount = in.ReadUINT();
        // Tested for each entry, so a half-read one ends the whole log and the caller keeps the
        // old one.
        if (in.Failed())
            return false;
        read.push_back(entry);
    }
    if (in.Failed())
        return false;
    // The new log replaces the old one and is not added to it; an empty packet list therefore
    // empties it.
    out.swap(read);
    return true;
}

bool ReadContinuousRipe(const void* payload, unsigned int length, std::vector<SRewardbriefinfo>& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    std::vector<SRewardbriefinfo> read;
    const int n = Count(in);
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SRewardbriefinfo row;
        row.nFirst = in.ReadINT();
        row.nSecond = in.ReadINT();
        // The row is kept only if both numbers were read; the test after the loop then rejects a
        // list that broke off.
        if (!in.Failed())
            read.push_back(row);
    }
    if (in.Failed())
        return false;
    out.swap(read);
    return true;
}

bool ReadFruitRewardResult(const void* payload, unsigned int length, SFruitRewardResult& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    SFruitRewardResult read;
    read.llFruitID = in.ReadINT_64();
    read.byValue = in.ReadUINT8();
    read.nIndex = in.ReadINT();
    if (in.Failed())
        return false;
    out = read;
    return true;
}

}  // namespace Dax

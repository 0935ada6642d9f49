/*
 * Turns the payloads of marriage messages into plain records. The readers take the fields in the
 * fixed order of the message into local values, ask the parser once at the end whether anything
 * failed, and only then hand the result to the caller. A false return therefore leaves the
 * caller's outputs as they were. ReadLeaveMsgs works on a parser already under way, because its
 * list sits in the middle of larger messages. Most lists replace what the caller held, but
 * ReadLeaveMsgs and ReadMateSkills add to it.
 */
#include "Logic/Marriage/MarriageRecords.h"

#include "SDK/core/CDataParse.h"

#include <utility>

namespace Dax {

// The flag must match the message, since the ring lies between the guild name and the portrait.
// Read a message that has a ring without the flag, and the ring's id would be taken for the
// portrait.
bool ReadReqMarryPlayer(const void* payload, unsigned int length, bool withRing, SReqMarryPlayerInfo& out)
{
    CDataParse in(payload, length, true);
    SReqMarryPlayerInfo card;
    card.llPlayerId = in.ReadINT_64();
    card.strName = in.ReadString();
    card.wLevel = in.ReadUINT16();
    card.strGuildName = in.ReadString();
    if (withRing)
        card.nRingId = in.ReadINT();
    card.nPortrait = in.ReadINT();
    if (in.Failed())
        return false;
    out = card;
    return true;
}

bool ReadMarryRecord(const void* payload, unsigned int length, SMarryInfo& out)
{
    CDataParse in(payload, length, true);
    SMarryInfo info;
    info.llId = in.ReadINT_64();
    info.strName = in.ReadString();
    info.llSecondId = in.ReadINT_64();
    info.nValue1 = in.ReadINT();
    // ReadMarryInfo passes this value on as the ring.
    info.nValue2 = in.ReadINT();
    if (in.Failed())
        return false;
    out = info;
    return true;
}

bool ReadNewRing(const void* payload, unsigned int length, int& ring)
{
    CDataParse in(payload, length, true);
    const int read = in.ReadINT();
    if (in.Failed())
        return false;
    ring = read;
    return true;
}

bool ReadMarrySuccess(const void* payload, unsigned int length, SMarrySuccessInfo& out)
{
    CDataParse in(payload, length, true);
    SMarrySuccessInfo info;
    info.strSpouseName = in.ReadString();
    info.nSpousePortrait = in.ReadINT();
    if (in.Failed())
        return false;
    out = info;
    return true;
}

bool ReadWeddingList(const void* payload, unsigned int length, std::vector<SMarriageWeddingInfo>& out)
{
    CDataParse in(payload, length, true);
    // The count is signed: zero or a negative number skips the loop and gives an empty list, which
    // still counts as success and empties the caller's.
    const int n = in.ReadINT16();
    std::vector<SMarriageWeddingInfo> list;
    // With a count of 3 and bytes for two entries, the third read fails, its half-filled entry is
    // pushed and the loop stops; the check below then discards the whole list.
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SMarriageWeddingInfo w;
        w.llWeddingId = in.ReadINT_64();
        w.nStartTime = in.ReadINT();
        w.byType = in.ReadUINT8();
        w.byState = in.ReadUINT8();
        w.strFirstName = in.ReadString();
        w.strSecondName = in.ReadString();
        w.nValue = in.ReadINT();
        list.push_back(w);
    }
    if (in.Failed())
        return false;
    out.swap(list);
    return true;
}

bool ReadWeddingDressList(const void* payload, unsigned int length, std::vector<unsigned long long>& out)
{
    CDataParse in(payload, length, true);
    const int n = in.ReadINT16();
    std::vector<unsigned long long> ids;
    // One by one: a count larger than the bytes stops at the end without reserving for it.
    for (int i = 0; i < n && !in.Failed(); ++i)
        ids.push_back(in.ReadINT_64());
    if (in.Failed())
        return false;
    out.swap(ids);
    return true;
}

bool ReadMateOnline(const void* payload, unsigned int length, unsigned char& state)
{
    CDataParse in(payload, length, true);
    const unsigned char read = in.ReadUINT8();
    if (in.Failed())
        return false;
    state = read;
    return true;
}

bool ReadMateLocation(const void* payload, unsigned int length, long long& location)
{
    CDataParse in(payload, length, true);
    const long long read = static_cast<long long>(in.ReadINT_64());
    // The value is not used, but reading it makes a payload that ends before it fail.
    in.ReadINT();
    if (in.Failed())
        return false;
    location = read;
    return true;
}

// Reads a 16-bit count and that many messages from where the parser stands, and appends them.
// After a false return the parser has failed partway, so the caller has to give up the whole
// payload, as both callers here do.
bool ReadLeaveMsgs(CDataParse& in, std::vector<SMarriageLeaveMsgInfo>& out)
{
    const unsigned int n = in.ReadUINT16();
    std::vector<SMarriageLeaveMsgInfo> read;
    for (unsigned int i = 0; i < n && !in.Failed(); ++i) {
        SMarriageLeaveMsgInfo m;
        m.nTime = in.ReadINT();
        m.strName = in.ReadString();
        m.strText = in.ReadString();
        // The byte is taken as signed, so 255 becomes -1.
        m.cMark = static_cast<signed char>(in.ReadUINT8());
        m.llNumber = static_cast<long long>(in.ReadINT_64());
        read.push_back(m);
    }
    if (in.Failed())
        return false;
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

bool ReadSpouseInfo(const void* payload, unsigned int length, SOtherInfo& record,
                    std::vector<SMarriageLeaveMsgInfo>& messages)
{
    // A null payload is treated as zero bytes long, whatever length says.
    CDataParse in(payload, payload ? length : 0, true);
    SOtherInfo r;
    std::vector<SMarriageLeaveMsgInfo> list;
    // The order is that of the payload: the record, then the messages. If the record fails, the
    // messages are not tried.
    if (!ReadOtherInfo(in, r) || !ReadLeaveMsgs(in, list))
        return false;
    in.ReadINT();
    if (in.Failed())
        return false;
    // Both outputs change only here, after the closing int has been read, so the caller never gets
    // a new record with old messages.
    record = std::move(r);
    messages.swap(list);
    return true;
}

bool ReadNewLeaveMsgs(const void* payload, unsigned int length, long long& playerId,
                      std::vector<SMarriageLeaveMsgInfo>& messages)
{
    CDataParse in(payload, payload ? length : 0, true);
    const long long id = static_cast<long long>(in.ReadINT_64());
    std::vector<SMarriageLeaveMsgInfo> list;
    if (in.Failed() || !ReadLeaveMsgs(in, list))
        return false;
    playerId = id;
    // The local list started empty, so the caller's messages are replaced although ReadLeaveMsgs
    // itself appends.
    messages.swap(list);
    return true;
}

bool ReadMateStarMap(const void* payload, unsigned int length, SMateStarMapInfo& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    SMateStarMapInfo r;
    r.byMap = in.ReadUINT8();
    r.byStar = in.ReadUINT8();
    r.strength.nLevel = in.ReadINT16();
    r.strength.nValue1 = in.ReadINT();
    r.strength.nValue2 = in.ReadINT();
    if (in.Failed())
        return false;
    out = r;
    return true;
}

bool ReadMateSkills(const void* payload, unsigned int length, std::vector<SSkillInfo>& out)
{
    CDataParse in(payload, payload ? length : 0, true);
    // This leading value is dropped; it has to be read to reach the count behind it.
    in.ReadINT();
    const int n = in.ReadINT16();
    std::vector<SSkillInfo> read;
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SSkillInfo s;
        s.llInstanceId = in.ReadINT_64();
        s.nSkillId = in.ReadINT();
        s.nLevel = in.ReadINT();
        s.nEffectCount = in.ReadINT16();
        // Pair by pair: a count beyond the bytes stops at their end.
        for (int k = 0; k < s.nEffectCount && !in.Failed(); ++k) {
            const int32_t a = in.ReadINT();
            const int32_t b = in.ReadINT();
            s.effects.push_back({a, b});
        }
        read.push_back(std::move(s));
    }
    if (in.Failed())
        return false;
    // The skills are added behind those already in the list. A caller who wants only the new ones
    // must clear it first.
    for (SSkillInfo& s : read)
        out.push_back(std::move(s));
    return true;
}

bool ReadGiftList(const void* payload, unsigned int length, std::vector<SMarriageRedEnvelopeInfo>& out, int& total)
{
    CDataParse in(payload, length, true);
    const int n = in.ReadINT16();
    std::vector<SMarriageRedEnvelopeInfo> gifts;
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SMarriageRedEnvelopeInfo g;
        g.llGiverId = in.ReadINT_64();
        g.strGiverName = in.ReadString();
        g.nValue1 = in.ReadINT();
        g.nValue2 = in.ReadINT();
        gifts.push_back(g);
    }
    // The total stands behind the last gift, so it is right only when the loop has read each entry
    // in full. The byte after it is dropped, yet a payload without it is refused.
    const int sum = in.ReadINT();
    in.ReadINT8();
    if (in.Failed())
        return false;
    out.swap(gifts);
    total = sum;
    return true;
}

bool ReadWeddingInfo(const void* payload, unsigned int length, SWeddingInfo& out)
{
    CDataParse in(payload, length, true);
    SWeddingInfo info;
    info.strFirstName = in.ReadString();
    // The names open this message as they do in ReadEatingInfo, but there three ints come before
    // the two ids and here only one, so the two layouts are not interchangeable.
    info.strSecondName = in.ReadString();
    info.nValue1 = in.ReadINT();
    info.llWeddingId = in.ReadINT_64();
    info.llOtherId = in.ReadINT_64();
    info.nValue2 = in.ReadINT();
    info.byType = in.ReadUINT8();
    if (in.Failed())
        return false;
    out = info;
    return true;
}

bool ReadEatingInfo(const void* payload, unsigned int length, SWeddingFoodInfo& out)
{
    CDataParse in(payload, length, true);
    SWeddingFoodInfo info;
    info.strFirstName = in.ReadString();
    info.strSecondName = in.ReadString();
    info.nValue1 = in.ReadINT();
    info.nValue2 = in.ReadINT();
    info.nValue3 = in.ReadINT();
    info.llFirstId = in.ReadINT_64();
    info.llSecondId = in.ReadINT_64();
    info.byType = in.ReadUINT8();
    if (in.Failed())
        return false;
    out = info;
    return true;
}

// Nothing is handed back but whether the three bytes are there; their values are dropped.
bool ReadWeddingNotice(const void* payload, unsigned int length)
{
    CDataParse in(payload, length, true);
    in.ReadINT8();
    in.ReadINT8();
    in.ReadINT8();
    return !in.Failed();
}

}  // namespace Dax

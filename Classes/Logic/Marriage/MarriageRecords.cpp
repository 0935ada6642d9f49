#include "Logic/Marriage/MarriageRecords.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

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
    const int n = in.ReadINT16();
    std::vector<SMarriageWeddingInfo> list;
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
    in.ReadINT();
    if (in.Failed())
        return false;
    location = read;
    return true;
}

}  // namespace Dax

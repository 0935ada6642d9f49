/*
 * Turns the raw bytes of a chat message into one SChatBaseInfo. Each line reader clears the
 * record, takes its own leading fields in wire order and hands the same stream to a shared tail,
 * which reads the text, the nested link list and the flags. The read position is the only guide to
 * where a field lies, so reads cannot be reordered or left out. Failure is judged after the last
 * field, so a record may be partly filled when a reader returns false.
 */
#include "Logic/ChatLogic/ChatTypes.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

// Both strings must live outside this record: Clear() empties the record's own strings before the
// arguments are copied.
void SChatBaseInfo::MakeClientRecord(int channel, const std::string& senderName, const std::string& content) {
    Clear();
    nChannel = channel;
    ullSenderId = kChatClientSenderId;
    strSenderName = senderName;
    strContent = content;
    bClientMade = true;
}

namespace {

void ReadAttribute(CDataParse& in, SAtrribut& out) {
    out.nType = in.ReadINT();
    out.nGrade = in.ReadINT();
}

void ReadGem(CDataParse& in, SGemInfo& out) {
    out.ullItemId = in.ReadINT_64();
    out.byte1 = in.ReadUINT8();
    out.byte2 = in.ReadUINT8();
    out.nValue = in.ReadINT();
    out.byte3 = in.ReadUINT8();
    out.byte4 = in.ReadUINT8();
}

// Reads count entries, keeping the first ten; stops at the first read past the end.
template <typename T, typename Read>
void ReadBounded(CDataParse& in, short count, T (&slots)[10], Read read) {
    // Takes the entries beyond the array so the stream still moves past them: with count 12,
    // entries 0 to 9 land in slots and 10 and 11 overwrite each other here. A zero or negative
    // count reads nothing.
    T skipped;
    for (int i = 0; i < count && !in.Failed(); ++i)
        read(in, i < 10 ? slots[i] : skipped);
}

void ReadLink(CDataParse& in, SGoodsInfoRes& link) {
    link.nKind = in.ReadINT();
    link.nExplain = in.ReadINT();
    ItemInfoBase& item = link.item;
    item.ullItemId = in.ReadINT_64();
    item.nTempletId = in.ReadINT();
    item.nCount = in.ReadINT();
    item.nTipValue = in.ReadINT();
    item.byBound = in.ReadUINT8();
    item.byStrengthen = in.ReadUINT8();
    item.byAttrCount = in.ReadUINT8();
    item.byFullAppend = in.ReadUINT8();
    item.nExpiry = in.ReadINT();
    // The count is an argument, so it is taken from the stream before the first entry is read.
    ReadBounded(in, in.ReadINT16(), item.attrs, ReadAttribute);
    item.bySpare = in.ReadUINT8();
    item.strText = in.ReadString();
    ReadBounded(in, in.ReadINT16(), link.gems, ReadGem);
}

}  // namespace

bool ReadChatLinks(CDataParse& in, SChatBaseInfo& record) {
    ReadBounded(in, in.ReadINT16(), record.links, ReadLink);
    return !in.Failed();
}

namespace {

// Both layouts end alike: content, links, GM flag and the two flags.
bool ReadLineTail(CDataParse& in, SChatBaseInfo& record) {
    record.strContent = in.ReadString();
    // The result is not looked at here because Failed() is asked again after the last flag.
    ReadChatLinks(in, record);
    record.byGM = in.ReadUINT8();
    record.nFlagE = in.ReadINT();
    record.nFlagF = in.ReadINT();
    return !in.Failed();
}

}  // namespace

bool ReadChatLine(const void* payload, unsigned int length, SChatBaseInfo& record) {
    record.Clear();
    CDataParse in(payload, length);
    record.sVipType = in.ReadINT16();
    record.nChannel = in.ReadINT();
    record.ullSenderId = in.ReadINT_64();
    record.nValueA = in.ReadINT();
    record.nValueB = in.ReadINT();
    record.nPost = in.ReadINT();
    record.nValueC = in.ReadINT();
    record.ullPartnerId = in.ReadINT_64();
    record.nValueD = in.ReadINT();
    record.strSenderName = in.ReadString();
    record.strPartnerName = in.ReadString();
    record.sPartnerVipType = in.ReadINT16();
    return ReadLineTail(in, record);
}

// The same fields as 111101 in another order: the channel comes first, the VIP type follows the
// values, and nValueB comes after nValueC. The two lists cannot be merged.
bool ReadPrivateLine(const void* payload, unsigned int length, SChatBaseInfo& record) {
    record.Clear();
    CDataParse in(payload, length);
    record.nChannel = in.ReadINT();
    record.ullSenderId = in.ReadINT_64();
    record.strSenderName = in.ReadString();
    record.nValueA = in.ReadINT();
    record.nPost = in.ReadINT();
    record.nValueC = in.ReadINT();
    record.nValueB = in.ReadINT();
    record.sVipType = in.ReadINT16();
    record.ullPartnerId = in.ReadINT_64();
    record.nValueD = in.ReadINT();
    record.strPartnerName = in.ReadString();
    record.sPartnerVipType = in.ReadINT16();
    return ReadLineTail(in, record);
}

}  // namespace Dax

/*
 * Encodes mail messages as big-endian bytes appended to a string. The Put helpers build on each
 * other down to single bytes, and the two Encode methods and the request builders lay out fields
 * with them. Server messages leave out the message id, while requests begin with it.
 */
#include "loopback/MailRecords.h"

namespace loopback {

namespace {

void Put8(std::string& s, uint8_t v) { s += static_cast<char>(v); }
void Put16(std::string& s, uint16_t v)
{
    Put8(s, static_cast<uint8_t>(v >> 8));
    Put8(s, static_cast<uint8_t>(v));
}
// Writes the high half first: 0x01020304 becomes 0x0102 and then 0x0304, giving bytes 01 02 03 04.
void Put32(std::string& s, uint32_t v)
{
    Put16(s, static_cast<uint16_t>(v >> 16));
    Put16(s, static_cast<uint16_t>(v));
}
void Put64(std::string& s, uint64_t v)
{
    Put32(s, static_cast<uint32_t>(v >> 32));
    Put32(s, static_cast<uint32_t>(v));
}
void PutString(std::string& s, const std::string& text)
{
    Put32(s, static_cast<uint32_t>(text.size()));
    s += text;
}

} // namespace

std::string MailList::Encode() const
{
    std::string s;
    Put8(s, static_cast<uint8_t>(result));
    // A set count replaces only this number. With two entries and a count of 5, the message
    // announces five and still carries two.
    Put16(s, static_cast<uint16_t>(count ? *count : static_cast<int16_t>(entries.size())));
    for (const MailListEntry& e : entries) {
        Put64(s, e.id);
        PutString(s, e.title);
        PutString(s, e.sender);
        // The fixed values from here to the pair count fill fields that MailListEntry does not
        // offer.
        Put8(s, 1);
        Put8(s, 0);
        Put32(s, 1700000000);
        Put8(s, 0);
        Put16(s, static_cast<uint16_t>(e.pairCount ? *e.pairCount : static_cast<int16_t>(e.pairs.size())));
        for (const auto& p : e.pairs) {
            Put32(s, static_cast<uint32_t>(p.first));
            Put32(s, static_cast<uint32_t>(p.second));
        }
    }
    return s;
}

// Only the bind byte varies. The record is always 15 bytes, the last four being the zero length of
// an empty string.
std::string PlainItemRecord(uint8_t bind)
{
    std::string s;
    Put8(s, bind);
    Put8(s, 0);
    Put8(s, 0);
    Put8(s, 0);
    Put32(s, 0);
    Put16(s, 0);
    Put8(s, 0);
    PutString(s, "");
    return s;
}

std::string MailDetail::Encode() const
{
    std::string s;
    Put8(s, static_cast<uint8_t>(result));
    Put64(s, id);
    Put64(s, 0);
    Put64(s, 0);
    PutString(s, first);
    PutString(s, "unused");
    PutString(s, second);
    PutString(s, third);
    // The fillers 1 to 7 all differ, so a reader that skips or swaps one of these fields gets a
    // recognisably different number.
    Put8(s, 1);
    Put8(s, 2);
    Put32(s, 3);
    Put8(s, 4);
    Put32(s, 5);
    Put8(s, 6);
    Put8(s, 7);
    Put16(s, static_cast<uint16_t>(count ? *count : static_cast<int16_t>(attachments.size())));
    for (const MailAttachment& a : attachments) {
        Put64(s, a.instance);
        Put32(s, static_cast<uint32_t>(a.templateId));
        Put32(s, static_cast<uint32_t>(a.count));
        Put32(s, 0);
        // The record is appended without a length prefix, so a reader must parse it to find where
        // the next attachment starts.
        s += a.record;
    }
    return s;
}

std::string MailListRequest()
{
    std::string s;
    Put32(s, 124151);
    return s;
}

std::string MailDetailRequest(uint64_t id)
{
    std::string s;
    Put32(s, 124152);
    Put64(s, id);
    return s;
}

std::string MailCollectRequest(uint64_t id)
{
    std::string s;
    Put32(s, 124153);
    Put64(s, id);
    Put64(s, ~0ULL);
    return s;
}

} // namespace loopback

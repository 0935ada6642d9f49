#pragma once
// The mail messages of module 124 as the game server writes them (payloads after the
// message id), and the client's requests as the server reads them:
//   124101  Int8 result, Int16 n, n entries {UInt64 id, String, String, Int8, Int8, Int32,
//           Int8, Int16 m, m pairs of Int32}
//   124102  Int8 result, UInt64 id, UInt64, UInt64, String first, String, String second,
//           String third, Int8, Int8, Int32, Int8, Int32, Int8, Int8, Int16 k, k attachments
//           {UInt64 instance, Int32 template, Int32 count, Int32, the item's instance record}
//   124151  the id alone; 124152 UInt64 mail id; 124153 UInt64 mail id, UInt64 all ones
// The count fields can be given apart from the entries, so a test writes a message whose
// count lies about what follows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace loopback {

struct MailListEntry {
    uint64_t id = 0;
    std::string title = "title";
    std::string sender = "sender";
    std::vector<std::pair<int32_t, int32_t>> pairs;
    std::optional<int16_t> pairCount;  // the Int16 written; none: pairs.size()
};

struct MailList {
    int8_t result = 0;
    std::vector<MailListEntry> entries;
    std::optional<int16_t> count;  // the Int16 written; none: entries.size()
    std::string Encode() const;
};

// A plain item's instance record: bind, level, append, full, lost time, no pairs, extra,
// no parameters.
std::string PlainItemRecord(uint8_t bind = 0);

struct MailAttachment {
    uint64_t instance = 0;
    int32_t templateId = 0;
    int32_t count = 1;
    std::string record = PlainItemRecord();
};

struct MailDetail {
    int8_t result = 0;
    uint64_t id = 0;
    std::string first = "first";
    std::string second = "second";
    std::string third = "third";
    std::vector<MailAttachment> attachments;
    std::optional<int16_t> count;  // the Int16 written; none: attachments.size()
    std::string Encode() const;
};

std::string MailListRequest();
std::string MailDetailRequest(uint64_t id);
std::string MailCollectRequest(uint64_t id);

} // namespace loopback

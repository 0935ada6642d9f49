#pragma once
// The game server's chat messages as the client reads them: the chat line 111101, the
// private line 111103 (both with their link list) and the name change 103144, the part
// after the message id, in wire order. A spec can write any count in place of a list's
// size, and a payload can be cut to any length, so tests and seeds reach the readers'
// short and garbled paths from the same writer.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

struct ChatGemSpec {
    uint64_t itemId = 0;
    uint8_t byte1 = 0, byte2 = 0;
    int32_t value = 0;
    uint8_t byte3 = 0, byte4 = 0;
};

struct ChatLinkSpec {
    int32_t kind = 0;  // 0: an item link
    int32_t explain = 0;
    uint64_t itemId = 0;
    int32_t templateId = 0;
    int32_t count = 1;
    int32_t tipValue = 0;
    uint8_t bound = 0, strengthen = 0, attrCount = 0, fullAppend = 0;
    int32_t expiry = 0;
    std::vector<std::pair<int32_t, int32_t> > attrs;  // type, grade
    uint8_t spare = 0;
    std::string text;
    std::vector<ChatGemSpec> gems;
    // Written in place of the sizes of attrs and gems when set.
    std::optional<int16_t> attrCountField, gemCountField;
};

struct ChatLineSpec {
    int16_t vip = 0;
    int32_t channel = 0;
    uint64_t senderId = 0;
    int32_t valueA = 0, valueB = 0, post = 0, valueC = 0;
    uint64_t partnerId = 0;
    int32_t valueD = 0;
    std::string senderName;
    std::string partnerName;
    int16_t partnerVip = 0;
    std::string content;  // each 0x0C marks the place of the next link
    std::vector<ChatLinkSpec> links;
    std::optional<int16_t> linkCountField;  // in place of links.size() when set
    uint8_t gm = 0;
    int32_t flagE = 0, flagF = 0;

    std::string ChatLine() const;     // 111101
    std::string PrivateLine() const;  // 111103: the same fields in the private order
};

const uint32_t kChatLineId = 111101;
const uint32_t kPrivateLineId = 111103;
const uint32_t kNameChangeId = 103144;

// 103144: old name, new name.
std::string NameChange(const std::string& oldName, const std::string& newName);
// The link list alone: count, then each link.
std::string ChatLinks(const std::vector<ChatLinkSpec>& links, std::optional<int16_t> countField = std::nullopt);

// The first length bytes of a payload (all of it when shorter).
std::string CutAt(const std::string& payload, std::size_t length);
// The payload with bytes overwritten from offset on (what lies past the end is dropped).
std::string Garbled(const std::string& payload, std::size_t offset, const std::string& bytes);

}  // namespace loopback

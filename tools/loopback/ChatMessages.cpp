/*
 * Builds chat payloads through a small big-endian writer. Both line layouts draw on the same spec
 * and embed the link list made by ChatLinks, which in turn writes each link with its attributes
 * and gems. CutAt and Garbled work on any finished payload afterwards and leave their input
 * unchanged.
 */
#include "loopback/ChatMessages.h"

namespace loopback {

namespace {

class Out {
public:
    Out& U8(uint8_t v)
    {
        m_bytes.push_back(static_cast<char>(v));
        return *this;
    }
    // Wider integers split into halves, high half first, down to U8, so the order doesn't depend
    // on the host: U32(0x01020304) appends 01 02 03 04.
    Out& U16(uint16_t v) { return U8(uint8_t(v >> 8)).U8(uint8_t(v)); }
    Out& U32(uint32_t v) { return U16(uint16_t(v >> 16)).U16(uint16_t(v)); }
    Out& U64(uint64_t v) { return U32(uint32_t(v >> 32)).U32(uint32_t(v)); }
    Out& I16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
    Out& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Out& Str(const std::string& s)
    {
        U32(static_cast<uint32_t>(s.size()));
        m_bytes += s;
        return *this;
    }
    // Adds no length, unlike Str; the link list already begins with its own count.
    Out& Raw(const std::string& s)
    {
        m_bytes += s;
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Presence decides, not value: a field set to 0 is written as 0 even when the list has entries.
int16_t CountOf(std::optional<int16_t> field, std::size_t size)
{
    return field ? *field : static_cast<int16_t>(size);
}

void Link(Out& out, const ChatLinkSpec& link)
{
    out.I32(link.kind).I32(link.explain);
    out.U64(link.itemId).I32(link.templateId).I32(link.count).I32(link.tipValue);
    // attrCount is a separate byte of the link and isn't derived from attrs; the count that
    // precedes the pairs comes next.
    out.U8(link.bound).U8(link.strengthen).U8(link.attrCount).U8(link.fullAppend);
    out.I32(link.expiry);
    out.I16(CountOf(link.attrCountField, link.attrs.size()));
    for (const std::pair<int32_t, int32_t>& attr : link.attrs)
        out.I32(attr.first).I32(attr.second);
    out.U8(link.spare).Str(link.text);
    out.I16(CountOf(link.gemCountField, link.gems.size()));
    for (const ChatGemSpec& gem : link.gems)
        out.U64(gem.itemId).U8(gem.byte1).U8(gem.byte2).I32(gem.value).U8(gem.byte3).U8(gem.byte4);
}

}  // namespace

std::string ChatLinks(const std::vector<ChatLinkSpec>& links, std::optional<int16_t> countField)
{
    Out out;
    out.I16(CountOf(countField, links.size()));
    // Every link is written whatever the count says, so a forced count of 5 over two links yields
    // 5 and then two links.
    for (const ChatLinkSpec& link : links)
        Link(out, link);
    return out.bytes();
}

std::string ChatLineSpec::ChatLine() const
{
    Out out;
    out.I16(vip).I32(channel).U64(senderId).I32(valueA).I32(valueB).I32(post).I32(valueC);
    out.U64(partnerId).I32(valueD).Str(senderName).Str(partnerName).I16(partnerVip).Str(content);
    out.Raw(ChatLinks(links, linkCountField));
    out.U8(gm).I32(flagE).I32(flagF);
    return out.bytes();
}

std::string ChatLineSpec::PrivateLine() const
{
    Out out;
    // The sender's name follows the id directly here, and valueB and vip come after valueC;
    // swapping any of these would shift what a reader finds.
    out.I32(channel).U64(senderId).Str(senderName).I32(valueA).I32(post).I32(valueC).I32(valueB).I16(vip);
    out.U64(partnerId).I32(valueD).Str(partnerName).I16(partnerVip).Str(content);
    out.Raw(ChatLinks(links, linkCountField));
    out.U8(gm).I32(flagE).I32(flagF);
    return out.bytes();
}

std::string NameChange(const std::string& oldName, const std::string& newName)
{
    return Out().Str(oldName).Str(newName).bytes();
}

std::string CutAt(const std::string& payload, std::size_t length)
{
    return payload.substr(0, length < payload.size() ? length : payload.size());
}

std::string Garbled(const std::string& payload, std::size_t offset, const std::string& bytes)
{
    std::string out = payload;
    // The length never grows: "abcd" with "XY" at offset 3 becomes "abcX".
    for (std::size_t i = 0; i < bytes.size() && offset + i < out.size(); ++i)
        out[offset + i] = bytes[i];
    return out;
}

}  // namespace loopback

/*
 * Encodes notice messages whose field layout depends on the message id, wraps them in server
 * frames and builds the JSON text such notices can carry. It also derives damaged payloads, either
 * cut short or with bytes overwritten, from a valid one. The damaged copies depend only on the
 * arguments, so a failing case can be repeated.
 */
#include "loopback/NoticeMessages.h"

#include "loopback/ProtocolServer.h"

namespace loopback {

namespace {

// Writes the low bytes of v, highest first: v = 0x0102 with bytes = 2 gives 01 02.
void Put(std::string& out, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutString(std::string& out, const std::string& s)
{
    Put(out, static_cast<uint32_t>(s.size()), 4);
    out += s;
}

// Escapes quotes and backslashes so they cannot end the JSON string early; other bytes are copied
// unchanged.
std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

std::string EncodeNotice(const NoticeMessage& notice)
{
    std::string out;
    const uint32_t id = notice.id;
    // This id has an empty payload, without even a parameter count.
    if (id == 109110)
        return out;
    // With ownCount set, the given count is written whatever the number of parameters that follow.
    const int32_t count = notice.ownCount ? notice.count : static_cast<int32_t>(notice.params.size());
    if (id > 109110) {
        Put(out, notice.type, 1);
        Put(out, static_cast<uint32_t>(notice.value), 4);
        PutString(out, notice.text);
    } else {
        // Ids 109107 to 109109 carry no type byte, and of the ids below 109110 only 109102 has a
        // value, placed after the text. For 109102 with text "hi" and no parameters the size is 1
        // + 4 + 2 + 4 + 2 = 13 bytes.
        if (id < 109107)
            Put(out, notice.type, 1);
        PutString(out, notice.text);
        if (id == 109102)
            Put(out, static_cast<uint32_t>(notice.value), 4);
    }
    Put(out, static_cast<uint16_t>(count), 2);
    for (const std::string& p : notice.params)
        PutString(out, p);
    return out;
}

std::string NoticeFrame(const NoticeMessage& notice) { return EncodeServerFrame(notice.id, EncodeNotice(notice)); }

// Elements are inserted as they stand, so each must already be valid JSON, such as the results of
// JsonPlayer or JsonMap.
std::string NoticeJson(const std::string& t, const std::vector<std::string>& elements)
{
    std::string out = "{\"t\":" + Quoted(t) + ",\"ps\":[";
    for (size_t i = 0; i < elements.size(); ++i)
        out += (i ? "," : "") + elements[i];
    return out + "]}";
}

std::string JsonPlayer(const std::string& name, int vipLevel)
{
    return "{\"idx\":0,\"type\":1,\"name\":" + Quoted(name) + ",\"viplv\":" + std::to_string(vipLevel) + "}";
}

std::string JsonMap(uint32_t mapId)
{
    return "{\"idx\":1,\"type\":2,\"mapid\":" + std::to_string(mapId) + ",\"viplv\":0}";
}

// Returns every proper prefix, from the empty string to one byte short of the whole; an empty
// payload gives no cuts.
std::vector<std::string> NoticeCuts(const std::string& payload)
{
    std::vector<std::string> out;
    for (size_t n = 0; n < payload.size(); ++n)
        out.push_back(payload.substr(0, n));
    return out;
}

std::vector<std::string> NoticeGarbled(const std::string& payload, unsigned seed, int copies)
{
    std::vector<std::string> out;
    // Adding 1 gives seed 0 a non-zero start; the xorshift steps below would never leave zero.
    uint32_t state = seed * 2654435761u + 1u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int c = 0; c < copies; ++c) {
        std::string copy = payload;
        if (!copy.empty()) {
            // Makes one to four overwrites. They may hit the same position or write the byte
            // already there, so a copy can equal the original; its length never changes.
            const int changes = 1 + static_cast<int>(next() % 4);
            for (int i = 0; i < changes; ++i)
                copy[next() % copy.size()] = static_cast<char>(next() & 0xff);
        }
        out.push_back(copy);
    }
    return out;
}

}  // namespace loopback

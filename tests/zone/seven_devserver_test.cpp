// The dev server's seven-warrior search, read back with the client's reader: the
// information of a floor, each search one more with the fight spirit raised, the first
// free, no search past the table's five, and requests too short or of another zone left
// unanswered.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SDK/core/CDataParse.h"
#include "devserver/SevenWarriorPlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::SevenWarriorResponder;
using fixtures::ByteWriter;

uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The server frames of a reply: id and payload each; a cut frame ends the list with id 0.
std::vector<std::pair<uint32_t, std::string>> Split(const std::string& reply)
{
    std::vector<std::pair<uint32_t, std::string>> out;
    size_t at = 0;
    while (at < reply.size()) {
        if (reply.size() - at < 8 || reply.size() - at < 4u + Be32(reply, at)) {
            out.push_back({0, std::string()});
            break;
        }
        const uint32_t length = Be32(reply, at);
        out.push_back({Be32(reply, at + 4), reply.substr(at + 8, length - 4)});
        at += 4u + length;
    }
    return out;
}

loopback::ReceivedFrame Asked(uint32_t id, const fixtures::Bytes& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

struct Info {
    int done = -1, zone = -1, flag = -1;
};

// 151105 as the bow logic reads it.
Info ReadInfo(const std::string& payload)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    Info info;
    info.done = in.ReadINT();
    info.zone = in.ReadINT();
    info.flag = in.ReadINT();
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(in.End());
    return info;
}

// The first fight-spirit figure of 151104.
int ReadSpirit(const std::string& payload)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    in.ReadINT();
    const short n = in.ReadINT16();
    EXPECT_EQ(n, 1);
    in.ReadINT();
    const int amount = in.ReadINT();
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(in.End());
    return amount;
}

TEST(SevenWarriorDevServer, EachSearchCountsOneMoreAndRaisesTheFightSpirit)
{
    SevenWarriorResponder server;
    auto frames = Split(server.answer(Asked(151204, ByteWriter().I32(4002).bytes())));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, 151105u);
    Info info = ReadInfo(frames[0].second);
    EXPECT_EQ(info.done, 0);
    EXPECT_EQ(info.zone, 4002);
    EXPECT_EQ(info.flag, 1) << "the first search is free";

    int spirit = SevenWarriorResponder::kSpiritStart;
    for (int n = 1; n <= SevenWarriorResponder::kSearches; ++n) {
        frames = Split(server.answer(Asked(151205, ByteWriter().I32(0).I32(4002).bytes())));
        ASSERT_EQ(frames.size(), 2u) << n;
        EXPECT_EQ(frames[0].first, 151105u);
        info = ReadInfo(frames[0].second);
        EXPECT_EQ(info.done, n);
        EXPECT_EQ(info.zone, 4002);
        EXPECT_EQ(info.flag, 0);
        EXPECT_EQ(frames[1].first, 151104u);
        spirit += SevenWarriorResponder::kSpiritPerSearch;
        EXPECT_EQ(ReadSpirit(frames[1].second), spirit) << n;
    }
    // Past the last search only the information comes back.
    frames = Split(server.answer(Asked(151205, ByteWriter().I32(0).I32(4002).bytes())));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(ReadInfo(frames[0].second).done, SevenWarriorResponder::kSearches);
    // Another floor keeps its own count.
    frames = Split(server.answer(Asked(151204, ByteWriter().I32(4007).bytes())));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(ReadInfo(frames[0].second).done, 0);
}

TEST(SevenWarriorDevServer, ShortRequestsAndOtherZonesGetNoAnswer)
{
    SevenWarriorResponder server;
    const struct {
        uint32_t id;
        fixtures::Bytes payload;
    } cases[] = {
        {151204, ByteWriter().I16(4001).bytes()},
        {151204, ByteWriter().I32(4000).bytes()},
        {151204, ByteWriter().I32(4008).bytes()},
        {151205, ByteWriter().I32(0).bytes()},
        {151205, ByteWriter().I32(0).I32(1000).bytes()},
        {151206, ByteWriter().I32(4001).bytes()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(server.answer(Asked(c.id, c.payload)).empty()) << c.id << " " << c.payload.size();
}

} // namespace

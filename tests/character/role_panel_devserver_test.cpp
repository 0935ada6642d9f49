// The dev server's answer to the hero panel's take-off: the piece asked comes off, and the
// first take-off raises the demo's hero to the level of the activity hub's ranking entry.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devserver/RolePanelPlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace {

uint64_t Be(const std::string& s, size_t at, size_t bytes)
{
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The frames of a reply as (id, payload), in order (4-byte length, 4-byte id, payload).
std::vector<std::pair<uint32_t, std::string>> Frames(const std::string& reply)
{
    std::vector<std::pair<uint32_t, std::string>> out;
    size_t at = 0;
    while (at + 8 <= reply.size()) {
        const size_t length = static_cast<size_t>(Be(reply, at, 4));
        out.emplace_back(static_cast<uint32_t>(Be(reply, at + 4, 4)), reply.substr(at + 8, length - 4));
        at += 4 + length;
    }
    EXPECT_EQ(at, reply.size()) << "whole frames";
    return out;
}

loopback::ReceivedFrame Asked(uint32_t id, const fixtures::Bytes& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

TEST(RolePanelDevServer, ATakeOffComesBackAndTheFirstRaisesTheHero)
{
    devserver::RolePanelResponder play(900);
    const fixtures::Bytes sword = fixtures::ByteWriter().U64(0x0102030405060708ULL).bytes();
    std::vector<std::pair<uint32_t, std::string>> frames = Frames(play.answer(Asked(106202, sword)));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, 106102u);
    ASSERT_EQ(frames[0].second.size(), 12u) << "the piece's id and a 32-bit field";
    EXPECT_EQ(Be(frames[0].second, 0, 8), 0x0102030405060708ULL);
    EXPECT_EQ(frames[1].first, 103119u);
    const std::string level = frames[1].second;
    ASSERT_EQ(level.size(), 18u);
    EXPECT_EQ(Be(level, 0, 8), 900u) << "the hero";
    EXPECT_EQ(Be(level, 8, 2), 1u) << "one attribute";
    EXPECT_EQ(Be(level, 10, 4), 1u) << "the level";
    EXPECT_EQ(Be(level, 14, 4), static_cast<uint64_t>(devserver::RolePanelResponder::kLevelAfterTakeOff));

    // Later take-offs only take the piece off; a cut request and other ids get nothing.
    frames = Frames(play.answer(Asked(106202, fixtures::ByteWriter().U64(77).bytes())));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, 106102u);
    EXPECT_EQ(Be(frames[0].second, 0, 8), 77u);
    EXPECT_TRUE(play.answer(Asked(106202, fixtures::ByteWriter().U32(77).bytes())).empty());
    EXPECT_TRUE(play.answer(Asked(104203, sword)).empty());
}

}  // namespace

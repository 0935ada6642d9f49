// The dev server's team answers: each request the client sends against the frames it gets
// back, the one invitation, and the automatic answer heard.

#include <gtest/gtest.h>

#include <string>

#include "devserver/TeamPlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"
#include "loopback/TeamMessages.h"

namespace {

// The ids of the server frames in a reply, in order (4-byte length, 4-byte id, payload).
std::vector<uint32_t> FrameIds(const std::string& reply)
{
    std::vector<uint32_t> ids;
    size_t at = 0;
    auto be32 = [&](size_t p) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(reply[p + i]);
        return v;
    };
    while (at + 8 <= reply.size()) {
        const uint32_t length = be32(at);
        ids.push_back(be32(at + 4));
        at += 4 + length;
    }
    EXPECT_EQ(at, reply.size()) << "whole frames";
    return ids;
}

loopback::ReceivedFrame Asked(uint32_t id, const std::string& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

TEST(TeamDevServer, AnswersOnlyWhatTheClientAsks)
{
    devserver::TeamResponder play(900);
    const std::string emptyString(4, '\0');
    struct Case {
        uint32_t id;
        std::vector<uint32_t> frames;
    } cases[] = {
        {118211, {118101}},
        {118212, {118108, 118103}},  // the one invitation comes with the first list
        {118212, {118108}},
        {118213, {118109}},
        {118205, {}},
        {118216, {}},
        {100204, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FrameIds(play.answer(Asked(c.id, emptyString))), c.frames);
    }
    EXPECT_EQ(play.answersHeard(), 1);
}

TEST(TeamDevServer, TheListsAreTheDemosTeamsAndPlayers)
{
    devserver::TeamResponder play(900);
    const std::string team = play.answer(Asked(118211, std::string(8, '\0')));
    // Frame: length, id, then the 118101 payload: team id, count 2, the captain, then the hero.
    ASSERT_GT(team.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(team[16]), 0);
    EXPECT_EQ(static_cast<unsigned char>(team[17]), 2) << "a team of two";
    const std::string players = play.answer(Asked(118213, std::string(4, '\0')));
    EXPECT_EQ(static_cast<unsigned char>(players[9]), 5) << "five players";
    const std::string teams = play.answer(Asked(118212, std::string(4, '\0')));
    EXPECT_EQ(static_cast<unsigned char>(teams[9]), 2) << "two teams";
}

}  // namespace

// The dev server's arena answers: the ranking it sends for the demo, the challenge it lets the
// hero win, and the replay's end it only hears.

#include <gtest/gtest.h>

#include <string>

#include "Logic/Challenge/ChallengeLogicDef.h"
#include "SDK/core/CDataParse.h"
#include "devserver/ArenaPlay.h"
#include "loopback/ArenaMessages.h"
#include "loopback/ProtocolServer.h"

namespace {

// The bytes are joined most significant first: 00 02 B3 CD gives 177101. The cast to unsigned char
// keeps a byte of 0x80 or more from sign-extending over the ones already read. The caller must
// know that four bytes follow, since the index is not checked.
uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The one server frame of a reply: its id and payload.
std::pair<uint32_t, std::string> OneFrame(const std::string& reply)
{
    // Too short for a length and an id, the reply gives id 0, which the id checks in the test then
    // reject. The length counts the id and the payload but not itself, hence the 4 added to it.
    if (reply.size() < 8) return {0, std::string()};
    const uint32_t length = Be32(reply, 0);
    EXPECT_EQ(reply.size(), 4u + length) << "one whole frame";
    return {Be32(reply, 4), reply.substr(8)};
}

loopback::ReceivedFrame Asked(uint32_t id, const std::string& payload = std::string())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

}  // namespace

TEST(ArenaDevServer, TheRankingPutsTheHeroBelowFiveRivalsAndAWonChallengeCountsAnAttempt)
{
    devserver::ArenaResponder arena(900);
    const auto list = OneFrame(arena.answer(Asked(177201)));
    ASSERT_EQ(list.first, 177101u);
    {
        Dax::SResSweepTopListToClient reply;
        Dax::CDataParse in(list.second.data(), static_cast<unsigned int>(list.second.size()));
        ASSERT_TRUE(reply.Update(in));
        // The parse must use up the payload, so a surplus field at the end fails as well as a
        // missing one.
        EXPECT_TRUE(in.End());
        EXPECT_EQ(reply.stSweepInfo.nTopidx, 16);
        EXPECT_EQ(reply.stSweepInfo.nUsedTimes, 0);
        EXPECT_EQ(reply.stSweepInfo.nCanGetAward, 1);
        ASSERT_EQ(reply.vTopListBean.size(), 5u);
        EXPECT_EQ(reply.vTopListBean[0]->nTopidx, 11);
        EXPECT_EQ(reply.vTopListBean[4]->nTopidx, 15);
        EXPECT_EQ(reply.stSweepInfo.vLogList.size(), 1u);
    }

    const std::string challenge = loopback::EncodeArenaChallengeRequest(12, 9212).substr(4);
    // The same challenge is sent twice and only the fight key moves, from 1 to 2. The payload is
    // compared whole, so the fields not set here must hold ArenaFight's defaults.
    for (uint64_t key = 1; key <= 2; ++key) {
        const auto fight = OneFrame(arena.answer(Asked(177202, challenge)));
        ASSERT_EQ(fight.first, 177102u);
        loopback::ArenaFight won;
        won.opponent = 9212;
        won.key = key;
        won.values[1] = 20;
        won.values[2] = 12;
        EXPECT_EQ(fight.second, loopback::EncodeArenaFight(won));
    }
    const auto again = OneFrame(arena.answer(Asked(177201)));
    Dax::SResSweepTopListToClient reply;
    Dax::CDataParse in(again.second.data(), static_cast<unsigned int>(again.second.size()));
    ASSERT_TRUE(reply.Update(in));
    EXPECT_EQ(reply.stSweepInfo.nUsedTimes, 2);

    // An empty string means that no frame goes back.
    EXPECT_EQ(arena.answer(Asked(177205, std::string(8, '\1'))), "");
    EXPECT_EQ(arena.answer(Asked(142201, std::string(1, '\1'))), "");
}

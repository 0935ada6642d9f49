// The dev server's classic battle, read back with the client's reader: the information
// request gets the battle information with its eight layers, each with the demo's boss
// and a first-pass reward; other requests are left to the other plays.

#include <gtest/gtest.h>

#include <string>

#include "Logic/zone/ClassicBattleLogic.h"
#include "Message/MsgIds.h"
#include "devserver/ClassicBattlePlay.h"
#include "loopback/ProtocolServer.h"

namespace {

uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

loopback::ReceivedFrame Asked(uint32_t id)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    return f;
}

TEST(ClassicBattleDevServer, TheInformationRequestGetsEightLayersTheClientReads)
{
    const devserver::ClassicBattleResponder responder(7001, 20001);
    const std::string reply = responder.answer(Asked(MsgId::kClassicBattleInfoAsk));
    ASSERT_GE(reply.size(), 8u);
    const uint32_t length = Be32(reply, 0);
    ASSERT_EQ(reply.size(), 4u + length) << "one frame";
    EXPECT_EQ(Be32(reply, 4), static_cast<uint32_t>(MsgId::kClassicBattleInfo));
    const std::string payload = reply.substr(8);
    Dax::SClassicBattleInfoMsg info;
    ASSERT_TRUE(info.Read(payload.data(), static_cast<unsigned int>(payload.size())));
    EXPECT_EQ(info.nCurLayer, devserver::ClassicBattleResponder::kLayersPassed);
    ASSERT_EQ(info.layers.size(), 8u);
    for (const Dax::SClassicBattleInfo& layer : info.layers)
        EXPECT_EQ(layer.strBossInfo.substr(0, 5), "7001_") << "the demo's monster is every boss";
    EXPECT_EQ(info.layers[0].strRewardInfo.substr(0, 6), "20001,") << "an item with its count and bind";
    EXPECT_EQ(info.layers[1].strRewardInfo, "-10000,1,0") << "the skill book";

    for (uint32_t other : {165202u, 165204u, 165205u, 151204u})
        EXPECT_TRUE(responder.answer(Asked(other)).empty()) << other;
}

} // namespace

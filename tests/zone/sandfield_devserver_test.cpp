// The dev server's sand-field answers, read back with the client's own readers: the record
// for the page, the enter warning and progress of a challenge, the reward of a sweep, and
// nothing for a request that does not name its battle.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CDataParse.h"
#include "devserver/SandFieldPlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace {

uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The server frames of a reply: id and payload each; a cut frame ends the list with id 0.
std::vector<std::pair<uint32_t, std::string>> Frames(const std::string& reply)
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

loopback::ReceivedFrame Asked(uint32_t id, const std::string& payload = std::string())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

template <class T>
bool ReadWhole(T& record, const std::string& payload)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    return record.UpdateInfo(in) && in.End();
}

std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(SandFieldDevServer, TheRecordChallengeAndSweepAreAnsweredWithMessagesTheClientReads)
{
    devserver::SandFieldResponder server;
    const auto record = Frames(server.answer(Asked(175201)));
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(record[0].first, 175101u);
    Dax::MsgResZoneShaChangbaizhanInfo info;
    ASSERT_TRUE(ReadWhole(info, record[0].second));
    EXPECT_EQ(info.nHighestZone, devserver::SandFieldResponder::kHighest);
    EXPECT_GT(info.nChallengesLeft, 0);
    EXPECT_EQ(info.vecFirstPass.size(), 2u);
    EXPECT_EQ(info.vecSelf.size(), 3u);

    const auto challenge = Frames(server.answer(Asked(175206, Str(fixtures::ByteWriter().I32(5004).U64(0).bytes()))));
    ASSERT_EQ(challenge.size(), 2u);
    ASSERT_EQ(challenge[0].first, 175117u);
    Dax::MsgResScbzEnter enter;
    ASSERT_TRUE(ReadWhole(enter, challenge[0].second));
    EXPECT_EQ(enter.nZoneId, 5004);
    EXPECT_EQ(enter.cKind, 2) << "alone";
    ASSERT_EQ(challenge[1].first, 175110u);
    Dax::MsgResScbzDpsAndSec progress;
    ASSERT_TRUE(ReadWhole(progress, challenge[1].second));
    EXPECT_EQ(progress.nZoneId, 5004);
    EXPECT_EQ(progress.nSeconds, devserver::SandFieldResponder::kBattleSeconds);

    const auto sweep = Frames(server.answer(Asked(175211, Str(fixtures::ByteWriter().I32(5001).bytes()))));
    ASSERT_EQ(sweep.size(), 1u);
    ASSERT_EQ(sweep[0].first, 175111u);
    Dax::MsgResScbzFinish finish;
    ASSERT_TRUE(ReadWhole(finish, sweep[0].second));
    EXPECT_EQ(finish.nValue, 5001);
    EXPECT_EQ(finish.strReward, "7,2;8,1");
}

TEST(SandFieldDevServer, ARequestThatDoesNotNameItsBattleOrAnotherIdGetsNothing)
{
    devserver::SandFieldResponder server;
    EXPECT_TRUE(server.answer(Asked(175206, std::string(3, '\0'))).empty());
    EXPECT_TRUE(server.answer(Asked(175211)).empty());
    EXPECT_TRUE(server.answer(Asked(175202, std::string(4, '\0'))).empty());
}

}  // namespace

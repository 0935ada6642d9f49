// The dev server's mount-weapon answers: a table of requests against the kept record (the
// bytes of each answer, the state after it, what is left unanswered), and the record it
// sends read whole by the client's reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "SDK/core/CDataBuff.h"
#include "devserver/HorseWeaponPlay.h"
#include "loopback/HorseWeaponMessages.h"
#include "loopback/ProtocolServer.h"

using devserver::HorseWeaponResponder;

namespace {

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

std::string Request(std::initializer_list<int> ints, std::initializer_list<int> bytes = {}, int shortFirst = -1)
{
    Dax::CDataBuff b;
    if (shortFirst >= 0)
        b.PushShort(static_cast<short>(shortFirst));
    for (int v : ints)
        b.PushInt(v);
    for (int v : bytes)
        b.PushChar(static_cast<char>(v));
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

TEST(HorseWeaponDevServer, AnswersEachRequestFromTheKeptRecord)
{
    HorseWeaponResponder play(900);
    loopback::HorseWeaponRecord expect = HorseWeaponResponder::DemoRecord(900);
    ASSERT_EQ(expect.stage, 2);

    EXPECT_EQ(play.Answer(155201, ""), Frame(155101, loopback::HorseWeaponInfoPayload(expect)));

    // Wear rank 2, take it off; rank 3 is not reached, a cut request and another action go unanswered.
    EXPECT_EQ(play.Answer(155202, Request({}, {1}, 2)), Frame(155102, loopback::HorseWeaponWornPayload(900, 2, 1)));
    EXPECT_EQ(play.Answer(155202, Request({}, {0}, 2)), Frame(155102, loopback::HorseWeaponWornPayload(900, 2, 0)));
    EXPECT_EQ(play.Answer(155202, Request({}, {1}, 3)), "");
    EXPECT_EQ(play.Answer(155202, Request({}, {}, 2)), "");
    EXPECT_EQ(play.Answer(155202, Request({}, {2}, 1)), "");
    EXPECT_EQ(play.record().wornRank, 2);
    EXPECT_EQ(play.record().worn, 0);

    // Group skills: only slots 2 and 3 and skills 10010-10016.
    EXPECT_EQ(play.Answer(155205, Request({1, 10013})), "");
    EXPECT_EQ(play.Answer(155205, Request({2, 10017})), "");
    EXPECT_EQ(play.Answer(155205, Request({2})), "");
    expect.wornRank = 2;
    expect.worn = 0;
    expect.skills.push_back({10013, 1});
    EXPECT_EQ(play.Answer(155205, Request({2, 10013})), Frame(155101, loopback::HorseWeaponInfoPayload(expect)));

    // Stage-up: two attempts add bless, the third reaches rank 3 and the record follows.
    loopback::HorseWeaponStageUpResult stay;
    stay.gained = HorseWeaponResponder::kBlessStep;
    stay.secondGain = 5;
    stay.kind = 1;
    stay.bless = expect.bless + HorseWeaponResponder::kBlessStep;
    EXPECT_EQ(play.Answer(155204, Request({}, {0})), Frame(155104, loopback::HorseWeaponStageUpResultPayload(stay)));
    stay.bless += HorseWeaponResponder::kBlessStep;
    EXPECT_EQ(play.Answer(155204, Request({}, {1})), Frame(155104, loopback::HorseWeaponStageUpResultPayload(stay)));
    loopback::HorseWeaponStageUpResult done = stay;
    done.done = 1;
    done.bless = 0;
    expect.stage = 3;
    expect.bless = 0;
    EXPECT_EQ(play.Answer(155204, Request({}, {0})),
              Frame(155104, loopback::HorseWeaponStageUpResultPayload(done)) +
                  Frame(155101, loopback::HorseWeaponInfoPayload(expect)));
    EXPECT_EQ(play.Answer(155204, ""), "");
    // Other modules are not its.
    EXPECT_EQ(play.Answer(126201, ""), "");
}

TEST(HorseWeaponDevServer, ItsRecordIsOneTheClientTakes)
{
    const std::string payload = loopback::HorseWeaponInfoPayload(HorseWeaponResponder::DemoRecord(900));
    Dax::SRoleHorseWeaponInfo info;
    ASSERT_TRUE(Dax::CHorseWeaponLogic::ReadRoleInfo(payload.data(), static_cast<unsigned int>(payload.size()), info));
    EXPECT_EQ(info.roleId, 900);
    EXPECT_EQ(info.info.stage, 2);
    EXPECT_EQ(info.info.worn, 1);
    EXPECT_EQ(info.info.skills.size(), 2u);
}

} // namespace

// The dev server's zone play: what it answers to the zone requests, the records it sends
// after each map report, the sword formation's transfer points, and a team-zone decision
// carried through the client and the dev server's answer back into the invitation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SDK/core/CDataParse.h"
#include "ZoneWindowKit.h"
#include "devserver/ZonePlay.h"

namespace {

using devserver::ZonePlay;
using devserver::ZoneResponder;

loopback::ReceivedFrame Request(uint32_t id, const fixtures::Bytes& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

std::string ServerFrame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

TEST(ZoneDevServer, AnswersTheZoneRequests)
{
    ZoneResponder responder;
    const struct {
        const char* what;
        uint32_t id;
        fixtures::Bytes payload;
        std::string reply;
    } cases[] = {
        {"the seven-warrior reward", MsgId::kZoneRewardAsk, fixtures::ByteWriter().I32(4).bytes(),
         ServerFrame(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{4003, 0}}))},
        {"a group entry", 128211, fixtures::ByteWriter().I8(1).I32(3002).bytes(),
         ServerFrame(MsgId::kZoneTeamInviteServ, fixtures::ZoneTeamInviteMessage(900, "演示侠客", 3002, 30, 10))},
        {"a single entry", 128211, fixtures::ByteWriter().I8(0).I32(3002).bytes(), std::string()},
        {"a cut group entry", 128211, fixtures::ByteWriter().I8(1).I16(0).bytes(), std::string()},
        {"an agreement", MsgId::kZoneTeamChoice, fixtures::ByteWriter().I8(2).I32(3002).bytes(),
         ServerFrame(MsgId::kZoneTeamAnswerServ, fixtures::ZoneTeamAnswerMessage(0, 900, 3002))},
        {"a refusal", MsgId::kZoneTeamChoice, fixtures::ByteWriter().I8(1).I32(3003).bytes(),
         ServerFrame(MsgId::kZoneTeamAnswerServ, fixtures::ZoneTeamAnswerMessage(1, 900, 3003))},
        {"a cut choice", MsgId::kZoneTeamChoice, fixtures::ByteWriter().I8(2).bytes(), std::string()},
        {"another module's request", 104201, fixtures::Bytes(), std::string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(responder.answer(Request(c.id, c.payload)), c.reply);
    }
}

TEST(ZoneDevServer, TheSwordFormationStandsBehindAPointAndLeadsBack)
{
    const std::vector<fixtures::TransferRowSpec> points = ZonePlay::SwordPoints(10002, 1, 28, 3, 26);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].mapId, 10002);
    EXPECT_EQ(points[0].targetMap, ZonePlay::kSwordMap);
    EXPECT_EQ(points[1].mapId, ZonePlay::kSwordMap);
    EXPECT_EQ(points[1].targetMap, 10002);
    EXPECT_EQ(points[1].ax, 3);
    EXPECT_EQ(points[1].ay, 26);
    EXPECT_EQ(ZonePlay::SwordMap().id, ZonePlay::kSwordMap);
    // The records name the two evening zones, entered once each.
    const std::string frame = ZonePlay::RecordsFrame();
    std::vector<fixtures::RaidZoneRecord> records(2);
    records[0].zoneId = 3002;
    records[0].used = 1;
    records[1].zoneId = 3003;
    records[1].used = 1;
    EXPECT_EQ(frame, ServerFrame(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage(records)));
}

class ZonePlayRun : public zonewin::ZoneWindowTest {
protected:
    void SetUp() override
    {
        ZoneWindowTest::SetUp();
        m_game.setReplyHandler([](const loopback::ReceivedFrame& f) { return ZoneResponder::Shared().answer(f); });
    }
};

TEST_F(ZonePlayRun, TheRecordsFollowEachMapReport)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ZonePlay play;
    play.Tick(m_game);
    ASSERT_TRUE(UntilHandled(MsgId::kZoneRecords));
    play.Tick(m_game);
    Frames(5);
    EXPECT_EQ(HandledCount(MsgId::kZoneRecords), 1u) << "one answer per report";
}

TEST_F(ZonePlayRun, TheServersAnswerToAnAgreementStartsTheEntryCountdown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Team({501, hudtest::kHeroId}));
    ServerSends(MsgId::kZoneTeamInviteServ, zonewin::Str(fixtures::ZoneTeamInviteMessage(501, "队长", 3002, 30, 10)));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneTeamInvite));
    Frames(1);
    Dax::CWidgetForm* form = Window("form_party_zone");
    ASSERT_NE(form, nullptr);
    Tap(Child<Dax::CWidget>(form, "currency_btn411"));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneTeamAnswer)) << "the dev server answers the decision";
    Frames(1);
    EXPECT_EQ(Text(form, "static_txt_zt_2"), "t104420015");
    EXPECT_EQ(Text(form, "static_txt_tz").substr(0, 10), "t101720132");
}

} // namespace

// The dev server's zone play: what it answers to the zone requests, the records it sends
// after each map report, the sword formation's transfer points, and a team-zone decision
// carried through the client and the dev server's answer back into the invitation; the
// demo's visit of the sword formation, there and back by the transfer messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "SDK/core/CDataParse.h"
#include "ZoneWindowKit.h"
#include "devserver/ZonePlay.h"
#include "fixtures/TransferWorld.h"

namespace {

using devserver::SwordVisit;
using zonewin::kSwordMap;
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

// The visit starts after a frame the client has sent (the map report here), takes the hero
// onto the formation, whose HUD opens, waits for the client's load of it, and brings the
// hero back to the tile where it stood, on the map it left.
TEST_F(ZonePlayRun, TheVisitTakesTheHeroOntoTheSwordFormationAndBackWhereItStood)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    using std::chrono::milliseconds;
    SwordVisit before(MsgId::kMapLoadedReport);
    const SwordVisit::Clock::time_point t0;
    EXPECT_TRUE(before.Tick(m_game, t0 + milliseconds(60000), hudtest::kMapId, 7, 9).empty())
        << "nothing before the client's frame";

    SwordVisit visit(MsgId::kLoadingDone);
    EXPECT_TRUE(visit.Tick(m_game, t0, hudtest::kMapId, 7, 9).empty());
    EXPECT_TRUE(visit.Tick(m_game, t0 + milliseconds(SwordVisit::kDelayMs - 1), hudtest::kMapId, 7, 9).empty());
    const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
    const std::vector<std::string> in =
        visit.Tick(m_game, t0 + milliseconds(SwordVisit::kDelayMs), hudtest::kMapId, 7, 9);
    ASSERT_EQ(in, (std::vector<std::string>{fixtures::TransferStartFrame(kSwordMap),
                                            fixtures::TransferEndFrame(1, 5 * 25 + 12, 5 * 25 + 12)}));
    EXPECT_EQ(visit.TargetMap(), kSwordMap);
    for (const std::string& frame : in)
        ASSERT_TRUE(m_game.send(frame));
    // The formation's HUD opens once the zone has taken the map, a frame or more after the load.
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return m_game.framesWithId(MsgId::kMapLoadedReport).size() > loads && Window("form_sxjz") != nullptr;
    })) << "the client loads the formation and opens its HUD";
    ASSERT_EQ(Hero()->GetMapID(), kSwordMap);

    // The stay counts from the client's load, which brings the run's progress to the HUD.
    const SwordVisit::Clock::time_point t1 = t0 + milliseconds(10000);
    EXPECT_TRUE(visit.Tick(m_game, t1, kSwordMap, 5, 5).empty());
    ASSERT_TRUE(UntilHandled(MsgId::kZoneText));
    Frames(1);
    EXPECT_TRUE(Drawn(Window("form_sxjz"), "static_txt_fbjdbfb", "30%"));
    EXPECT_TRUE(Drawn(Window("form_sxjz"), "static_txt_sybcsz", "2"));
    EXPECT_TRUE(visit.Tick(m_game, t1 + milliseconds(SwordVisit::kStayMs - 1), kSwordMap, 5, 5).empty());
    const std::vector<std::string> out = visit.Tick(m_game, t1 + milliseconds(SwordVisit::kStayMs), kSwordMap, 5, 5);
    ASSERT_EQ(out, (std::vector<std::string>{fixtures::TransferStartFrame(hudtest::kMapId),
                                             fixtures::TransferEndFrame(1, 7 * 25 + 12, 9 * 25 + 12)}));
    EXPECT_EQ(visit.TargetMap(), hudtest::kMapId);
    EXPECT_TRUE(visit.Done());
    for (const std::string& frame : out)
        ASSERT_TRUE(m_game.send(frame));
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return Hero()->GetMapID() == hudtest::kMapId && Window("form_sxjz") == nullptr && Hero()->GetTileX() == 7 &&
               Hero()->GetTileY() == 9;
    })) << "back on the tile it left, the formation's HUD closed; the hero on map " << Hero()->GetMapID()
        << " at (" << Hero()->GetTileX() << ", " << Hero()->GetTileY() << ")";
    EXPECT_TRUE(visit.Tick(m_game, t1 + milliseconds(60000), hudtest::kMapId, 7, 9).empty()) << "once";
}

// A hero already on the formation, or gone from it by its own road, is not moved.
TEST_F(ZonePlayRun, TheVisitLeavesAHeroThatIsNotWhereItExpects)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    using std::chrono::milliseconds;
    const SwordVisit::Clock::time_point t0;
    const milliseconds due(SwordVisit::kDelayMs);
    const milliseconds stay(SwordVisit::kStayMs);

    SwordVisit inside(MsgId::kLoadingDone);
    inside.Tick(m_game, t0, hudtest::kMapId, 7, 9);
    EXPECT_TRUE(inside.Tick(m_game, t0 + due, kSwordMap, 5, 5).empty()) << "already there";
    EXPECT_TRUE(inside.Done());

    // Taken in, then the hero's own walk leads it out before the stay is over.
    for (const size_t loaded : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(loaded ? "after the load" : "before the load");
        SwordVisit gone(MsgId::kLoadingDone);
        gone.Tick(m_game, t0, hudtest::kMapId, 7, 9);
        const std::vector<std::string> in = gone.Tick(m_game, t0 + due, hudtest::kMapId, 7, 9);
        ASSERT_EQ(in.size(), 2u);
        if (loaded) {
            const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
            for (const std::string& frame : in)
                ASSERT_TRUE(m_game.send(frame));
            ASSERT_TRUE(FramesUntil([&] {
                Pass(0.1f);
                return m_game.framesWithId(MsgId::kMapLoadedReport).size() > loads;
            }));
            EXPECT_TRUE(gone.Tick(m_game, t0 + due, kSwordMap, 5, 5).empty());
        }
        EXPECT_TRUE(gone.Tick(m_game, t0 + due + stay, 10002, 3, 26).empty());
        EXPECT_TRUE(gone.Done());
        EXPECT_TRUE(gone.Tick(m_game, t0 + due + stay + stay, 10002, 3, 26).empty());
    }
}

} // namespace

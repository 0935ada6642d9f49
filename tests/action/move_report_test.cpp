// The hero's walk as the game server sees it: the move report 101201 and the
// stop report 101205 go through a real connection with the game server's frame
// codec to a loopback server, whose recorded bytes are checked.

#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "Activity/ActivityManage.h"
#include "Activity/RoleMoveActivity.h"
#include "HeroMoveFixture.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "loopback/ProtocolServer.h"

namespace {

using loopback::ClientFraming;
using loopback::ProtocolServer;
using loopback::ReceivedFrame;
using PathSeek::Position;

// Sent after the requests under test: once it has arrived, so has everything before it.
const unsigned int kMarker = 999001;

// Two bytes, the higher first: 537 is 0x0219 and becomes 02 19. Bits above the lowest 16 are
// dropped.
std::string BE16(int v) {
    std::string s(2, '\0');
    s[0] = static_cast<char>((v >> 8) & 0xFF);
    s[1] = static_cast<char>(v & 0xFF);
    return s;
}

std::string Bytes(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// Start point, step count, steps, reserved 0.
std::string MoveReport(int x, int y, const std::vector<unsigned char>& steps) {
    // The count is the number of step bytes, not of tiles. With no steps the report is still 10
    // bytes: three 16-bit numbers and the four zeros.
    return BE16(x) + BE16(y) + BE16(static_cast<int>(steps.size())) + Bytes(steps) + std::string(4, '\0');
}

// A new server and connection for each test, so the frames it has recorded start from none. The
// tests drive the hero by frames and then read the payloads back through AtServer.
class MoveReportTest : public movetest::HeroMoveBase {
protected:
    void SetUp() override {
        HeroMoveBase::SetUp();
        m_server.reset(new ProtocolServer(ClientFraming::Identified));
        // The connection is given the address of the member codec, so the codec has to outlive its
        // use.
        m_conn.SetAnalyticPacketEx(&m_codec);
        ASSERT_EQ(m_conn.Connect("127.0.0.1", m_server->port()), 0);
        ASSERT_TRUE(m_server->waitForConnections(1, std::chrono::milliseconds(5000)));
        // The server seeing the connection does not mean the client side has finished connecting,
        // so its state is polled for about a second at most.
        for (int i = 0; i < 500 && m_conn.GetState() != CCommunicationC::STATE_CONNECTED; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(m_conn.GetState(), CCommunicationC::STATE_CONNECTED);
        // The hook reports the full length on success and -1 on failure. It captures this fixture,
        // so TearDown removes it before the connection goes.
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            return m_conn.Send(request, length) == 0 ? static_cast<int>(length) : -1;
        });
    }
    void TearDown() override {
        Dax::SetSendToServerHook(nullptr);
        m_conn.Destroy();
        m_server.reset();
        HeroMoveBase::TearDown();
    }

    // The frames of an id that reached the server before the marker sent now.
    std::vector<ReceivedFrame> AtServer(unsigned int id) {
        // This relies on a connection delivering its frames in order. The server keeps earlier
        // markers, so the wait is for one more than last time. The frames returned are those since
        // the start of the test, not since the last call.
        Dax::CDataBuff marker;
        marker.PushInt(static_cast<int>(kMarker));
        SendMsgToServer(marker.GetData(), static_cast<unsigned int>(marker.GetLength()), 0);
        ++m_markers;
        EXPECT_TRUE(m_server->waitForFramesWithId(kMarker, m_markers, std::chrono::milliseconds(5000)));
        return m_server->framesWithId(id);
    }

    void Walk(const std::vector<Position>& points) {
        // The points are the corners of the way, beginning with the hero's own tile; straight
        // stretches between them need no points of their own.
        std::list<PathSeek::PathwayNode> way;
        for (const Position& p : points) way.push_back(PathSeek::PathwayNode(p.x, p.y, PathSeek::EDirection_None));
        m_hero->StartMove(way, true);
    }
    // Frames until the queue is empty, at most n.
    // Frames while the walk or its stand action is at the head, at most n.
    void WalkOut(int n, float dt = 1.f / 60.f) {
        // The limit n keeps a walk that never ends from hanging the test; the checks after it fail
        // instead.
        for (int i = 0; i < n && (HeadType() == Dax::EActivity_RoleMove || HeadType() == Dax::EActivity_State); ++i)
            Frames(1, dt);
    }

    std::unique_ptr<ProtocolServer> m_server;
    CDorvanAnalyticPacket_IDCode m_codec;
    CCommunicationC m_conn;
    size_t m_markers = 0;
};

// A step byte holds the direction in its upper three bits and the run length in the lower five.
// Right is 2, so four tiles right are 2 << 5 | 4 = 0x44. A run holds at most 31 tiles: 70 right is
// split into 31, 31 and 8. A full run of 31 is followed by another byte even when nothing is left,
// hence the 0x40.
TEST_F(MoveReportTest, TheStartPointAndTheRunLengthSteps) {
    struct Case {
        const char* what;
        std::vector<Position> way;
        std::vector<unsigned char> steps;
    } cases[] = {
        {"right 4 then up 4", {{10, 10}, {14, 10}, {14, 6}}, {0x44, 0x04}},
        {"31 right: a full byte and an empty one", {{10, 10}, {41, 10}}, {0x5F, 0x40}},
        {"30 right", {{10, 10}, {40, 10}}, {0x5E}},
        {"70 right", {{5, 10}, {75, 10}}, {0x5F, 0x5F, 0x48}},
        {"3 up-left", {{10, 10}, {7, 7}}, {0xE3}},
        {"down-left 2 then left 3", {{10, 10}, {8, 12}, {5, 12}}, {0xA2, 0xC3}},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        // The queue and the way are both emptied, so a case does not carry on the walk of the one
        // before.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->GetPathWay().ClearPathWay();
        Place(c.way.front().x, c.way.front().y);
        Walk(c.way);
        Frames(1);  // the walk starts and reports
        ++sent;
        const std::vector<ReceivedFrame> frames = AtServer(MsgId::kHeroMoveRequest);
        ASSERT_EQ(frames.size(), sent) << c.what;
        // A tile is 25 wide and the report names its point 12 in, so tile 10 is sent as 262.
        EXPECT_EQ(frames.back().payload,
                  MoveReport(c.way.front().x * 25 + 12, c.way.front().y * 25 + 12, c.steps))
            << c.what;
    }
}

TEST_F(MoveReportTest, ALongWayIsReportedInStretchesOfAHundredWayPoints) {
    // 250 way points a tile apart, snaking right along row 1, left along row 2,
    // right along row 3 and left along row 4, 70 to a row.
    std::vector<Position> way;
    for (int row = 1; way.size() < 250; ++row)
        for (int i = 0; i < 70 && way.size() < 250; ++i) way.push_back(Position(row % 2 ? 1 + i : 70 - i, row));
    // An odd row runs from x 1 to 70 and an even one back from 70 to 1, so changing rows is a
    // single step down. The 250th point is the 40th of row 4, at (31, 4).
    Place(1, 1);
    m_hero->_SetMoveSpeed(400);
    Walk(way);
    ASSERT_EQ(m_hero->GetPathWay().GetPathNum(), 250);
    WalkOut(5000, 0.02f);
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), way.back());

    const std::vector<ReceivedFrame> frames = AtServer(MsgId::kHeroMoveRequest);
    ASSERT_EQ(frames.size(), 3u);
    struct Stretch {
        // A later stretch begins one way point before the last one reported: the first ends at 100
        // and the second starts at 99. That gives 99, 100 and 52 steps.
        size_t from, to;  // way point numbers from 1: the hero's tile, the last one reported
    } stretches[] = {{1, 100}, {99, 199}, {198, 250}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::vector<unsigned char> steps;
        for (size_t n = stretches[i].from + 1; n <= stretches[i].to; ++n) {
            // The numbers start at 1 and the vector at 0, so this is the step from way point n - 1
            // to n. The steps are not merged into runs, since the way points lie a tile apart: a
            // step right is 0x41.
            const Position a = way[n - 2], b = way[n - 1];
            const int code = b.x > a.x ? 2 : b.x < a.x ? 6 : 4;  // right, left, down
            steps.push_back(static_cast<unsigned char>(code << 5 | 1));
        }
        const Position start = way[stretches[i].from - 1];
        EXPECT_EQ(frames[i].payload, MoveReport(start.x * 25 + 12, start.y * 25 + 12, steps));
    }
}

TEST_F(MoveReportTest, ACancelReportsTheNextTileOnceAndWalksThere) {
    Place(20, 8);
    Walk({{20, 8}, {30, 8}});
    Frames(3);
    ASSERT_EQ(m_hero->GetDirection(), PathSeek::EDirection_Right);
    ASSERT_EQ(m_hero->GetTileX(), 20);
    m_hero->CancelAllActivity();
    // The second cancel finds the walk already winding down and must not send another stop.
    m_hero->CancelAllActivity();
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Leave);
    WalkOut(200);
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), Position(21, 8));
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), 21 * 25 + 13.f);
    EXPECT_FLOAT_EQ(m_hero->GetPixelY(), 8 * 25 + 13.f);

    const std::vector<ReceivedFrame> stops = AtServer(MsgId::kHeroStopRequest);
    ASSERT_EQ(stops.size(), 1u);
    // The hero is on tile 20 facing right, so the stop names tile 21: 21 * 25 + 12 = 537 and 8 *
    // 25 + 12 = 212. The hero itself comes to rest at 13 within the tile, one further than
    // reported.
    EXPECT_EQ(stops[0].payload, BE16(537) + BE16(212));
    EXPECT_EQ(AtServer(MsgId::kHeroMoveRequest).size(), 1u);
}

TEST_F(MoveReportTest, ACancelFacingOffTheMapStopsOnTheOwnTile) {
    Place(2, 8);
    Walk({{2, 8}, {0, 8}});
    // Stops on the frame that reaches tile 0, while the walk is still running, so the cancel comes
    // with the hero facing x = -1.
    for (int i = 0; i < 200 && m_hero->GetTileX() != 0; ++i) Frames(1);
    ASSERT_EQ(m_hero->GetTileX(), 0);
    ASSERT_EQ(m_hero->GetDirection(), PathSeek::EDirection_Left);
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleMove);
    m_hero->CancelAllActivity();
    WalkOut(200);
    EXPECT_NE(HeadType(), Dax::EActivity_RoleMove) << "the wind-down ends";
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), Position(0, 8));
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), 13.f);
    EXPECT_FLOAT_EQ(m_hero->GetPixelY(), 8 * 25 + 13.f);

    const std::vector<ReceivedFrame> stops = AtServer(MsgId::kHeroStopRequest);
    ASSERT_EQ(stops.size(), 1u);
    // The own tile is reported in place of the one off the map: 0 * 25 + 12 = 12.
    EXPECT_EQ(stops[0].payload, BE16(12) + BE16(212));
}

TEST_F(MoveReportTest, ANewWayWhileWindingDownRestartsTheSameWalk) {
    Place(20, 8);
    Walk({{20, 8}, {30, 8}});
    Frames(3);
    Dax::CActivity* walk = m_hero->GetCurActivity();
    m_hero->CancelAllActivity();
    ASSERT_EQ(walk->GetActivityStatus(), Dax::EActivity_Leave);
    Walk({{20, 8}, {20, 12}});
    EXPECT_EQ(m_hero->GetCurActivity(), walk);
    EXPECT_EQ(walk->GetActivityStatus(), Dax::EActivity_Wait);
    // Taken off the queue in order and put back: one walk, at the head.
    Dax::CActivityManage& queue = m_hero->GetActivityMgr();
    // The queue can only be looked through by taking it apart, so the activities are popped,
    // counted and put back in the same order for the walk to go on.
    std::vector<Dax::CActivity*> all;
    while (Dax::CActivity* a = queue.PopCurActivity()) all.push_back(a);
    int walks = 0;
    for (Dax::CActivity* a : all)
        if (a->GetActivityType() == Dax::EActivity_RoleMove) ++walks;
    for (Dax::CActivity* a : all) queue.InsertActivity(a);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(all.front(), walk);
    Frames(1);  // the restart reports the new way
    WalkOut(400);
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), Position(20, 12));

    const std::vector<ReceivedFrame> moves = AtServer(MsgId::kHeroMoveRequest);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].payload, MoveReport(512, 212, {0x4A}));
    // Both reports start at tile 20, as the hero had not left it: 20 * 25 + 12 = 512. The first is
    // ten right, 0x4A; the second four down, 4 << 5 | 4 = 0x84. The cancel between them accounts
    // for the one stop.
    EXPECT_EQ(moves[1].payload, MoveReport(512, 212, {0x84}));
    EXPECT_EQ(AtServer(MsgId::kHeroStopRequest).size(), 1u);
}

TEST_F(MoveReportTest, AnEmptyWayStillReportsWithNoSteps) {
    Place(6, 6);
    m_hero->AppendActivity(new Dax::CRoleMoveActivity());
    // The first frame starts the walk and sends the report, and the second finds no way to follow
    // and ends it.
    Frames(1);
    Frames(1);
    EXPECT_NE(HeadType(), Dax::EActivity_RoleMove) << "over on its first running frame";
    const std::vector<ReceivedFrame> moves = AtServer(MsgId::kHeroMoveRequest);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].payload, MoveReport(162, 162, {}));
}

}  // namespace

// What the game server receives from the hero's jumps and errands: the jump
// report 101202, the NPC talk 140201, the pick-up 104211, the meditation
// request 136201 and the invitation 136202, sent through a real connection with
// the game server's frame codec to a loopback server whose bytes are checked.

#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Activity/OpenNpcTaskBox.h"
#include "Activity/PickMsgSendAct.h"
#include "Activity/RequestSitdown.h"
#include "Activity/RoleCollect.h"
#include "Activity/RoleJumpActiviy.h"
#include "Activity/SendMsgAct.h"
#include "EntityKit.h"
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
const unsigned int kMarker = 999002;

// High byte first, each byte masked out of the int: 363 is 0x016B and gives 01 6B.
std::string BE16(int v) { return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
// The upper 32 bits go first, then the lower: 7001 gives six zero bytes, then 1B 59.
std::string BE64(unsigned long long v) { return loopback::BE32(static_cast<uint32_t>(v >> 32)) + loopback::BE32(static_cast<uint32_t>(v)); }

// Kind, two points, reserved 0.
std::string JumpReport(int kind, int sx, int sy, int tx, int ty) {
    // The 2 is the number of points that follow, so a report is 4 + 2 + 8 + 4 = 18 bytes. The four
    // zero bytes are built with an explicit count because a string literal would end at its first
    // NUL.
    return loopback::BE32(static_cast<uint32_t>(kind)) + BE16(2) + BE16(sx) + BE16(sy) + BE16(tx) + BE16(ty) +
           std::string(4, '\0');
}

// An action of a fixed type that runs until it is cancelled.
class Fixed : public Dax::CActivity {
public:
    explicit Fixed(Dax::Activity_Type type) : m_type(type) {}
    bool DoActivity(float) override { return true; }
    Dax::Activity_Type GetActivityType() override { return m_type; }

private:
    Dax::Activity_Type m_type;
};

// A request goes from the hero's action through the send hook into m_conn, is framed by m_codec,
// crosses the loopback socket and is read back from m_server with AtServer.
class ErrandServerTest : public movetest::HeroMoveBase {
protected:
    void SetUp() override {
        HeroMoveBase::SetUp();
        // The server comes before the client because Connect needs the port it listens on.
        m_server.reset(new ProtocolServer(ClientFraming::Identified));
        m_conn.SetAnalyticPacketEx(&m_codec);
        ASSERT_EQ(m_conn.Connect("127.0.0.1", m_server->port()), 0);
        ASSERT_TRUE(m_server->waitForConnections(1, std::chrono::milliseconds(5000)));
        // The server seeing the connection does not prove that the client side has reached
        // STATE_CONNECTED, so the state is polled as well, at most 500 times 2 ms, about a second.
        for (int i = 0; i < 500 && m_conn.GetState() != CCommunicationC::STATE_CONNECTED; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(m_conn.GetState(), CCommunicationC::STATE_CONNECTED);
        // Send reports success as 0, while the hook hands back the number of bytes taken, or -1 on
        // failure.
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            return m_conn.Send(request, length) == 0 ? static_cast<int>(length) : -1;
        });
        Register();
    }
    // The actions are cleared while the hook still has a live connection behind it. The hook goes
    // before m_conn is destroyed because its lambda reaches m_conn through this.
    void TearDown() override {
        m_hero->GetActivityMgr().ClearAllActivity();
        Dax::SetSendToServerHook(nullptr);
        m_conn.Destroy();
        m_server.reset();
        HeroMoveBase::TearDown();
    }

    // The payloads of an id that reached the server before a marker sent now.
    std::vector<std::string> AtServer(unsigned int id) {
        // A marker is a bare id without payload. It travels on the same connection as the
        // requests, and TCP keeps their order.
        Dax::CDataBuff marker;
        marker.PushInt(static_cast<int>(kMarker));
        SendMsgToServer(marker.GetData(), static_cast<unsigned int>(marker.GetLength()), 0);
        // The wait counts all markers of the test, so the second call waits for two; waiting for
        // one again would be satisfied by the old marker.
        ++m_markers;
        EXPECT_TRUE(m_server->waitForFramesWithId(kMarker, m_markers, std::chrono::milliseconds(5000)));
        std::vector<std::string> payloads;
        // The server keeps its frames, so the result grows through a test: the jump test sees 1,
        // then 2, then 3 reports.
        for (const ReceivedFrame& f : m_server->framesWithId(id)) payloads.push_back(f.payload);
        return payloads;
    }
    // Null when the queue is empty or its head is another action; the type check is what makes the
    // static_cast valid.
    Dax::CJumpActivity* Jump() {
        Dax::CActivity* head = m_hero->GetCurActivity();
        return head && head->GetActivityType() == Dax::EActivity_RoleJump ? static_cast<Dax::CJumpActivity*>(head) : nullptr;
    }

    std::unique_ptr<ProtocolServer> m_server;
    CDorvanAnalyticPacket_IDCode m_codec;
    CCommunicationC m_conn;
    size_t m_markers = 0;
};

TEST_F(ErrandServerTest, TheJumpReportTellsTheKindAndBothPoints) {
    // Pixel 262 is one short of the tile's centre, 10 * 25 + 13 = 263. The report must therefore
    // start at 262, the hero's own position, while the target (14, 10) becomes the tile centre
    // 363, 263.
    Place(10, 10, 262.f, 262.f);
    m_hero->AppendActivity(new Dax::CRoleJumpActiviy(m_hero, Position(10, 10), Position(14, 10)));
    // A frame of zero length starts the jump without moving the hero, so the start point is still
    // exact.
    Frames(1, 0.f);
    std::vector<std::string> reports = AtServer(MsgId::kHeroJumpRequest);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], JumpReport(1, 262, 262, 363, 263)) << "a jump from the ground";

    // In the air: a second jump from where the hero is, truncated.
    Frames(1, 0.05f);
    ASSERT_NE(Jump(), nullptr);
    const int x = static_cast<int>(m_hero->GetPixelX()), y = static_cast<int>(m_hero->GetPixelY());
    // If the hero had not moved, a report that repeated the old start point would pass unnoticed.
    ASSERT_NE(x, 262);
    Jump()->SetSecondJump(Position(14, 14));
    Frames(1, 0.f);
    reports = AtServer(MsgId::kHeroJumpRequest);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], JumpReport(2, x, y, 363, 363)) << "a second jump in the air";

    // Landing from the second jump: the next one starts from the ground again.
    for (int i = 0; i < 200 && m_hero->GetActionID() != 32; ++i) Frames(1);
    // The loop also stops after 200 frames, so this tells a landing from a timeout.
    ASSERT_EQ(static_cast<int>(m_hero->GetActionID()), 32);
    const int lx = static_cast<int>(m_hero->GetPixelX()), ly = static_cast<int>(m_hero->GetPixelY());
    EXPECT_NEAR(lx, 363, 1);
    EXPECT_NEAR(ly, 363, 1);
    Jump()->SetSecondJump(Position(18, 14));
    Frames(1, 0.f);
    reports = AtServer(MsgId::kHeroJumpRequest);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], JumpReport(1, lx, ly, 463, 363));
}

TEST_F(ErrandServerTest, TalkGatherAndPickUpCarryTheirIds) {
    // Eight different bytes, so a swapped order or a lost half shows in the payload.
    const unsigned long long kNpc = 0x0102030405060708ull;
    m_hero->AppendActivity(new Dax::OpenNpcTaskBox(30001, 5, kNpc));
    Frames(2);
    EXPECT_EQ(AtServer(MsgId::kNpcTalkRequest), std::vector<std::string>{BE64(kNpc)});
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->AppendActivity(new Dax::CRoleCollect(1000, 40002, 0x8000000000000001ull));
    Frames(1);
    // Gathering sends the same message id as talking, so both payloads stand in one list. The id
    // is sent as given, although this test puts no such NPC on the map.
    EXPECT_EQ(AtServer(MsgId::kNpcTalkRequest), std::vector<std::string>({BE64(kNpc), BE64(0x8000000000000001ull)}));

    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->AppendActivity(new Dax::CPickMsgSendAct(7001));
    Frames(1);
    EXPECT_TRUE(AtServer(MsgId::kPickRequest).empty()) << "the first frame is the start";
    Frames(1);
    EXPECT_EQ(AtServer(MsgId::kPickRequest), std::vector<std::string>{BE64(7001)});
}

TEST_F(ErrandServerTest, TheMeditationRequestAfterACancelAndAfterAMinuteOfStanding) {
    // The move holds the head of the queue, so the sit-down request behind it is still waiting
    // when the cancel comes.
    m_hero->AppendActivity(new Fixed(Dax::EActivity_Move));
    m_hero->AppendActivity(new Dax::CRequestSitdown());
    Frames(1);
    m_hero->CancelAllActivity();
    Frames(1);
    EXPECT_EQ(AtServer(MsgId::kRequestSitdown), std::vector<std::string>{std::string()})
        << "cancelled before it ran, it still asks when it is the head";

    // Standing idle for a minute asks again.
    m_hero->GetActivityMgr().ClearAllActivity();
    // 119 frames of 0.5 s make 59.5 s, just short of the minute; the five frames below bring it to
    // 62 s.
    Frames(119, 0.5f);
    EXPECT_EQ(AtServer(MsgId::kRequestSitdown).size(), 1u);
    Frames(5, 0.5f);
    EXPECT_EQ(AtServer(MsgId::kRequestSitdown), std::vector<std::string>(2, std::string()));
}

TEST_F(ErrandServerTest, TheInvitationNamesTheMeditatingPlayer) {
    // The upper half is zero and the top bit of the lower half is set, so a sign extension would
    // turn the leading zeros into FF bytes.
    const unsigned long long kPartner = 0x00000000DEADBEEFull;
    entitytest::TestEntity* partner = new entitytest::TestEntity(kPartner, Dax::ECT_PLAYER, false);
    // The partner counts as meditating through the type of its head action alone, which Fixed
    // supplies.
    partner->AppendActivity(new Fixed(Dax::EActivity_PlayerSitdown));
    ASSERT_TRUE(m_registry->AddEntity(partner));
    m_hero->AppendActivity(new Dax::CSendMsgAct(kPartner));
    Frames(3);
    EXPECT_EQ(AtServer(MsgId::kSitdownInvite), std::vector<std::string>{BE64(kPartner)});
}

}  // namespace

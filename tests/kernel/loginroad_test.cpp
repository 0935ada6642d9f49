/*
 * Drives the client from the login world into the game world against two loopback servers and
 * checks what each end sees. The fixture launches the client, feeds it a login list through
 * message 22, and its helpers raise the login events on CLogin that open each connection. The
 * servers accept on threads of their own, so tests run frames or wait until a state or a count is
 * reached before they compare. The last part checks, with no client running, which message ids are
 * accepted for each connection kind.
 */
#include "KernelFixture.h"

#include "Logic/Login/CLogin.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "loopback/ProtocolServer.h"
#include "World/CGameWorld.h"
#include "World/CLoginWorld.h"

using namespace kerneltest;

namespace {

using std::chrono::milliseconds;

// The body is three big-endian 32-bit fields, 12 bytes. The tests vary the first and the last; the
// middle one stays 7.
std::string HeartbeatReply(uint32_t serverSeconds, uint32_t flag)
{
    return loopback::EncodeServerFrame(100108, loopback::BE32(serverSeconds) + loopback::BE32(7) +
                                                   loopback::BE32(flag));
}

// The client in the login world, with a login server and a game server on loopback.
class LoginRoad : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        m_logic = LaunchToLogin();
        ASSERT_NE(m_logic, nullptr);
        // The list message is a bool and then one string: port|host entries split by commas, the
        // word Login, a line break, and the game server text. With this list
        // GetGameServerListText() gives "GAME".
        Dax::CDataBuff list;
        list.PushBool(true);
        list.PushString(std::to_string(m_login.port()) + "|127.0.0.1Login\r\nGAME");
        ::SendMsg(22, list.GetData(), static_cast<unsigned>(list.GetLength()));
        // The message is handled inside a frame, so the entry count is read only after one has
        // run.
        Frames(1);
        ASSERT_EQ(m_logic->GetLoginProxySize(), 1);
    }

    void TearDown() override
    {
        // The dispatcher holds a pointer to m_loading, which dies with the fixture, so the
        // listener is taken off first. GoogleTest calls TearDown even when SetUp failed, hence the
        // null test.
        if (Dax::CPublicDispatcher::GetInstance())
            Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&m_loading);
        KernelTest::TearDown();
    }

    // A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
    void ConnectLogin()
    {
        CConectLoginServer event;
        Dax::CLogin::GetInstance()->DispatchEvent(event);
        ASSERT_TRUE(FramesUntil([] { return Dax::CLogin::GetInstance()->IsLoginServerConnected(); }));
        // The client may see its connect complete before the server's accept thread has run.
        ASSERT_TRUE(m_login.waitForConnections(1, milliseconds(3000)));
    }

    // Works without ConnectLogin() before it, as the heartbeat test shows. On return the success
    // event has been dispatched but the world has not switched yet: callers must run frames first.
    void EnterGame(int mapId)
    {
        CConectGameServer connect;
        connect.strAddress = "127.0.0.1";
        connect.nPort = m_game.port();
        Dax::CLogin::GetInstance()->DispatchEvent(connect);
        ASSERT_TRUE(m_game.waitForConnections(1, milliseconds(3000)));
        // The server may accept before the client's own connect completes.
        ASSERT_TRUE(FramesUntil([this] {
            return m_logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED;
        }));
        // Listening starts before the success event is dispatched, so the load event cannot slip
        // by unseen.
        Dax::CPublicDispatcher::GetInstance()->AddEventListener(CLoginBeginLoadingGameWorld::EventName, &m_loading,
                                                                &EventRecorder::OnEvent);
        m_loading.onEvent = [this](Event& e) { m_mapId = static_cast<CLoginBeginLoadingGameWorld&>(e).nMapId; };
        CCGameSuccessed entered;
        entered.nMapId = mapId;
        Dax::CLogin::GetInstance()->DispatchEvent(entered);
    }

    CMainLogic* m_logic = nullptr;
    // Both servers exist before SetUp runs, which is why their ports can already go into the list.
    // Their framings count length differently: a length field of 12 goes with an 8-byte payload at
    // the login server, but with an empty one at the game server.
    loopback::ProtocolServer m_login{loopback::ClientFraming::Plain};
    loopback::ProtocolServer m_game{loopback::ClientFraming::Identified};
    EventRecorder m_loading;
    int m_mapId = 0;
};

TEST_F(LoginRoad, LoginServerConnectionUsesThePlainCodec)
{
    ConnectLogin();
    EXPECT_EQ(m_login.connectionCount(), 1u);
    EXPECT_EQ(m_logic->GetConnectKind(), CMainLogic::kConnLogin);
    // SavaData goes out on the open connection; the plain frame parses at the server.
    Dax::CSystemSetting::GetInstance()->setClientValue(Dax::CLIENT_SWITCH_1024, true);
    Dax::CSystemSetting::GetInstance()->SavaData();
    ASSERT_TRUE(m_login.waitForFramesWithId(125202, 1, milliseconds(3000)));
    loopback::ReceivedFrame frame = m_login.framesWithId(125202)[0];
    // The payload is two 32-bit fields, 8 bytes, so the length counts 4 bytes besides it.
    EXPECT_EQ(frame.lengthField, 12u);
    EXPECT_EQ(frame.payload, loopback::BE32(1024) + loopback::BE32(0));
}

TEST_F(LoginRoad, GameSuccessSwitchesThenHandsTheMapToTheNewWorld)
{
    ConnectLogin();
    EnterGame(1234);
    // One frame is enough for the switch but not for the load event, which the checks below rely
    // on: the world is already a CGameWorld while the recorder is still empty.
    Frames(1);
    EXPECT_EQ(m_logic->GetGameStatu(), Dax::EGS_GAME);
    ASSERT_NE(dynamic_cast<Dax::CGameWorld*>(m_logic->GetWorld()), nullptr);
    EXPECT_TRUE(m_loading.names.empty()) << "message 12 ends the frame of the switch";
    // The world's start can use up a frame's message time (slow builds): the next frames go on.
    ASSERT_TRUE(kerneltest::FramesUntil([this] { return !m_loading.names.empty(); }));
    ASSERT_EQ(m_loading.names.size(), 1u);
    EXPECT_EQ(m_mapId, 1234);

    // The new world reports the loaded map: flag 0 and the visible size truncated.
    ASSERT_TRUE(m_game.waitForFramesWithId(100204, 1, milliseconds(3000)));
    // One flag byte and two 32-bit sizes, 9 bytes. The flag is built with a count because a "\0"
    // literal would turn into an empty string.
    EXPECT_EQ(m_game.framesWithId(100204)[0].payload,
              std::string(1, '\0') + loopback::BE32(1024) + loopback::BE32(576));
    EXPECT_EQ(m_logic->GetConnectKind(), CMainLogic::kConnGame);
}

TEST_F(LoginRoad, HeartbeatReplyWithFlagOneAnswersOnce)
{
    EnterGame(1);
    // The frames let the switch to the game world take place before the replies are sent.
    Frames(2);
    m_game.send(HeartbeatReply(1000000, 0));
    m_game.send(HeartbeatReply(1000000, 1));
    ASSERT_TRUE(FramesUntil([this] { return m_game.framesWithId(100212).size() >= 1; }));
    // The wait above ends at the first answer. These extra frames give a second one, wrongly drawn
    // by the flag 0 reply, time to show up in the count.
    Frames(5);
    std::vector<loopback::ReceivedFrame> answers = m_game.framesWithId(100212);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].payload.empty());
    EXPECT_EQ(answers[0].lengthField, 12u) << "identified frame of the id alone";
}

TEST_F(LoginRoad, ControlIdsFromTheGameServerAreDropped)
{
    EnterGame(1);
    Frames(2);
    ASSERT_EQ(m_logic->GetGameStatu(), Dax::EGS_GAME);
    EventRecorder lists;
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CServerListOverEvent::EventName, &lists,
                                                            &EventRecorder::OnEvent);
    // Laid out like the list in SetUp, so only its origin can get it refused. Handled, it would
    // add its entry to the list and make the count 2 instead of 1.
    Dax::CDataBuff forged;
    forged.PushBool(true);
    forged.PushString("1|10.6.6.6Login\r\nEVIL");
    std::string body(forged.GetData(), static_cast<size_t>(forged.GetLength()));
    m_game.send(loopback::EncodeServerFrame(22, body));
    m_game.send(loopback::EncodeServerFrame(2, ""));
    m_game.send(loopback::EncodeServerFrame(7, ""));
    // Serves as a marker: frames on one connection arrive in order, so once this reply is answered
    // the three before it have been dealt with, and the checks below need no fixed delay.
    m_game.send(HeartbeatReply(5000, 1));
    ASSERT_TRUE(FramesUntil([this] { return m_game.framesWithId(100212).size() >= 1; }));

    EXPECT_EQ(m_logic->GetGameStatu(), Dax::EGS_GAME);
    EXPECT_TRUE(lists.names.empty());
    EXPECT_EQ(m_logic->GetLoginProxySize(), 1);
    EXPECT_EQ(m_logic->GetGameServerListText(), "GAME");
    std::string log = LogText("MainLogic.zip");
    EXPECT_NE(log.find("dropped message 22 from server"), std::string::npos) << log;
    EXPECT_NE(log.find("dropped message 2 from server"), std::string::npos) << log;
    // The recorder is local and TearDown removes only m_loading, so it has to come off before it
    // goes out of scope.
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&lists);
}

TEST_F(LoginRoad, LoginEntryIsPickedByTheSeededGenerator)
{
    Dax::CDataBuff more;
    more.PushBool(true);
    // Message 22 adds to the list: one entry from SetUp and three here make 4. Ports 1 and 2 do
    // not lead to m_login, so picking either would leave its connection count at 0.
    more.PushString("1|127.0.0.1,2|127.0.0.1," + std::to_string(m_login.port()) + "|127.0.0.1Login\r\nGAME");
    ::SendMsg(22, more.GetData(), static_cast<unsigned>(more.GetLength()));
    Frames(1);
    ASSERT_EQ(m_logic->GetLoginProxySize(), 4);
    // Set before ConnectLogin() because the entry is picked when the connect event is handled. The
    // remainder is 3, the index of the entry with the real port.
    os::SetRandomForTest([] { return 7L; });  // 7 % 4: the last entry
    ConnectLogin();
    // The client's connect can complete before the server's accept has counted it.
    EXPECT_TRUE(FramesUntil([this] { return m_login.connectionCount() >= 1u; }));
    EXPECT_EQ(m_login.connectionCount(), 1u);
}

// Derives from KernelTest directly, so no list message is sent and the login list stays empty.
class EmptyLoginList : public KernelTest {};

TEST_F(EmptyLoginList, AsksToExitInsteadOfConnecting)
{
    CMainLogic* logic = LaunchToLogin();
    EventRecorder question;
    int answer = 0;
    question.onEvent = [&](Event& e) { answer = static_cast<CMessageBoxYesNoEvent&>(e).nMsgId; };
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CMessageBoxYesNoEvent::EventName, &question,
                                                            &EventRecorder::OnEvent);
    CConectLoginServer event;
    Dax::CLogin::GetInstance()->DispatchEvent(event);
    // No frame runs between the event and this check: the question is raised within the
    // DispatchEvent call itself.
    ASSERT_EQ(question.names.size(), 1u);
    EXPECT_EQ(answer, 23);
    EXPECT_EQ(logic->GetConnectKind(), CMainLogic::kConnNone);
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&question);
}

struct IdCase {
    int kind;
    unsigned id;
    bool accepted;
};

class ServerIdFilter : public ::testing::TestWithParam<IdCase> {};

TEST_P(ServerIdFilter, AcceptsOnlyServerIds)
{
    EXPECT_EQ(CMainLogic::IsAcceptedServerId(GetParam().kind, GetParam().id), GetParam().accepted);
}

// The cases sit on both sides of the edges. For kind 2, 99999 is refused and 100000 taken. For
// kind 1, 10004 and 10006 are taken but 10005 is not, so the low ids do not form one range. 10004
// is tried with all three kinds and passes only for kind 1.
INSTANTIATE_TEST_SUITE_P(
    Ids, ServerIdFilter,
    ::testing::Values(IdCase{2, 100000, true}, IdCase{2, 100108, true}, IdCase{2, 99999, false}, IdCase{2, 2, false},
                      IdCase{2, 9, false}, IdCase{2, 22, false}, IdCase{2, 531, false}, IdCase{2, 10004, false},
                      IdCase{1, 10004, true}, IdCase{1, 10006, true}, IdCase{1, 10005, false},
                      IdCase{1, 10000, false}, IdCase{1, 8, false}, IdCase{1, 125101, true},
                      IdCase{0, 10004, false}));

}  // namespace

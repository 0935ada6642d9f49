// The whole login road in the client's main loop, against a login server and a
// game server on loopback answering as the dev server does: the platform
// account, the sign-in, the game-server login with the issued sign, a role
// created for the empty account and the entry into the game world.

#include "KernelFixture.h"

#include "Logic/Login/CLogin.h"
#include "Logic/Login/LoginEditions.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "World/CGameWorld.h"
#include "devserver/LoginServers.h"
#include "loopback/ProtocolServer.h"

using namespace kerneltest;

namespace {

using std::chrono::milliseconds;

// Stands for the login windows: records what the flow asks of them; the test
// then does what the player would.
class RoadWindows : public Dax::CLoginWindows
{
public:
    void OpenServerSelection() override { calls.push_back("servers"); }
    void OpenNewRoleWindow() override { calls.push_back("newRole"); }
    std::vector<std::string> calls;
};

class LoginRoadTest : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        m_login.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_servers.answerLogin(f); });
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_servers.answerGame(f); });
        m_logic = LaunchToLogin();
        ASSERT_NE(m_logic, nullptr);
        // In place of the login world's windows (their own tests walk them).
        Dax::CLogin::SetWindows(&m_windows);
        const std::string game = std::to_string(m_game.port());
        Dax::CDataBuff list;
        list.PushBool(true);
        list.PushString(std::to_string(m_login.port()) + "|127.0.0.1Login\r\n1|演示服|127.0.0.1|" + game +
                        "|x|新|3,2|维护服|127.0.0.1|" + game + "|x|修|3");
        ::SendMsg(MsgId::kServerList, list.GetData(), static_cast<unsigned>(list.GetLength()));
        Frames(1);
    }

    void TearDown() override
    {
        Dax::CLogin::SetWindows(nullptr);
        if (Login())
            Login()->m_pAccountForm = nullptr;
        if (m_accountForm)
            m_accountForm->release();
        KernelTest::TearDown();
    }

    Dax::CLogin* Login() const { return Dax::CLogin::GetInstance(); }

    CMainLogic* m_logic = nullptr;
    devserver::LoginServers m_servers{10001, "1.0.0"};
    loopback::ProtocolServer m_login{loopback::ClientFraming::Plain};
    loopback::ProtocolServer m_game{loopback::ClientFraming::Identified};
    RoadWindows m_windows;
    // The account window the player sees while the game server is reached.
    Dax::CWidgetForm* m_accountForm = nullptr;
};

TEST_F(LoginRoadTest, FromThePlatformAccountIntoTheGameWorld)
{
    ASSERT_NE(Login(), nullptr);
    // The platform login started (530) on the demo channel and answers on its own thread.
    Dax::CLoginData::GetInstance()->m_nPlatformId = 0;
    std::thread sdk([this] {
        const std::string& token = m_servers.token();
        Dax::CLogin::SetName(m_servers.userId(), m_servers.account().c_str(), 0, token.data(),
                             static_cast<int>(token.size()));
    });
    sdk.join();

    // 531 -> connect -> 10003 -> 10006 and 10004.
    ASSERT_TRUE(FramesUntil([this] { return m_windows.calls.size() == 1; }));
    EXPECT_EQ(m_windows.calls[0], "servers");
    ASSERT_EQ(m_login.framesWithId(10003).size(), 1u);
    Dax::CLoginData* data = Dax::CLoginData::GetInstance();
    EXPECT_EQ(data->m_strLoginSign.size(), 32u);
    ASSERT_NE(Login()->GetCurrentServer(1), nullptr);
    EXPECT_EQ(Login()->GetCurrentServer(1)->m_status, 7);
    EXPECT_EQ(Login()->GetCurrentServer(2)->m_status, 1);
    EXPECT_TRUE(Login()->m_recentServers.empty());

    // The player enters server 1, as the selection window does.
    m_accountForm = new Dax::CWidgetForm();
    Login()->m_pAccountForm = m_accountForm;
    data->m_nZoneId = 1;
    Login()->m_selServerId = 1;
    CConectGameServer connect;
    connect.strAddress = Login()->GetCurrentServer(1)->m_ip;
    connect.nPort = Login()->GetCurrentServer(1)->m_port;
    Login()->DispatchEvent(connect);

    // 3 -> 100208 with the login server's sign -> 100101 without a role.
    ASSERT_TRUE(FramesUntil([this] { return m_windows.calls.size() == 2; }));
    EXPECT_EQ(m_windows.calls[1], "newRole");
    EXPECT_TRUE(m_servers.gameLoggedIn());

    // The new-role window sends its name: 100110 and the list with the role -> 100202 -> 100102.
    Login()->SendNewRole("演示者");
    ASSERT_TRUE(FramesUntil([this] { return m_logic->GetGameStatu() == Dax::EGS_GAME; }));
    ASSERT_TRUE(m_game.waitForFramesWithId(100202, 1, milliseconds(3000)));
    ASSERT_NE(dynamic_cast<Dax::CGameWorld*>(m_logic->GetWorld()), nullptr);
    EXPECT_EQ(Login(), nullptr) << "the login world went with its module";
}

TEST_F(LoginRoadTest, AWrongTokenIsRefusedByTheLoginServer)
{
    Dax::CLoginData::GetInstance()->m_nPlatformId = 0;
    Dax::CLogin::SetName(m_servers.userId(), m_servers.account().c_str(), 0, "forged", 6);
    ASSERT_TRUE(FramesUntil([this] { return m_login.framesWithId(10003).size() == 1; }));
    ASSERT_TRUE(FramesUntil([] { return Dax::CLoginData::GetInstance()->m_strAccountName.empty(); }));
    EXPECT_TRUE(m_windows.calls.empty());
    EXPECT_TRUE(Dax::CLoginData::GetInstance()->m_strLoginSign.empty());
    EXPECT_TRUE(Login()->m_accountName.empty());
}

} // namespace

#include "KernelFixture.h"

#include "Logic/Login/CLogin.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "devserver/DevServer.h"
#include "loopback/ProtocolServer.h"

using namespace kerneltest;

namespace {

using std::chrono::milliseconds;

TEST(DevServerRoutes, AnswersByPathAndEchoesStatistics)
{
    EXPECT_EQ(devserver::StatisticsEcho("/Game-Statistics/statistics/add-statisticsinfo.do?gid=1&mainType=4&subType=42"
                                        "&value=x"),
              "mainType=4&subType=42");
    devserver::HttpServer http;
    http.setServerList("LIST");
    bool found = false;
    EXPECT_EQ(http.answer("/serverlist.txt?x=1", &found), "LIST");
    EXPECT_TRUE(found);
    http.answer("/../etc/passwd", &found);
    EXPECT_FALSE(found);
}

// The whole road against the demo servers: logo, update screen, login world with
// the fetched list, login server, game server, game world.
class MainRoad : public KernelTest {};

TEST_F(MainRoad, FromStartUpToTheGameWorld)
{
    devserver::DevServer servers(m_assets, "1.0.0");
    ASSERT_TRUE(servers.ok()) << servers.error();
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGO);
    Frames(125);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
    // The switch list; the statistics address comes with the tables the update brings.
    ASSERT_TRUE(FramesUntil([&] { return !servers.http().requests().empty(); })) << "switches";
    EXPECT_EQ(servers.http().requests()[0], "/switches.txt");

    PostUpdateDone("", "", true);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    EXPECT_EQ(logic->GetAppVersion(), "1.0.0") << "read from appVersion.xml";
    ASSERT_TRUE(FramesUntil([&] { return logic->GetLoginProxySize() == 1; }));
    const std::string gamePort = std::to_string(servers.game().port());
    EXPECT_EQ(logic->GetGameServerListText(),
              "1|演示服|127.0.0.1|" + gamePort + "|x|新|3,2|维护服|127.0.0.1|" + gamePort + "|x|修|3");

    CConectLoginServer login;
    Dax::CLogin::GetInstance()->DispatchEvent(login);
    ASSERT_TRUE(FramesUntil([] { return Dax::CLogin::GetInstance()->IsLoginServerConnected(); }));
    // The client may see its connect complete before the server's accept thread has run.
    EXPECT_TRUE(servers.login().waitForConnections(1, milliseconds(3000)));
    EXPECT_EQ(servers.login().connectionCount(), 1u);

    CCLoginSuccessed ok;
    Dax::CLogin::GetInstance()->DispatchEvent(ok);
    CConectGameServer game;
    game.strAddress = "127.0.0.1";
    game.nPort = servers.game().port();
    Dax::CLogin::GetInstance()->DispatchEvent(game);
    ASSERT_TRUE(servers.game().waitForConnections(1, milliseconds(3000)));
    // The server may accept before the client's own connect completes.
    ASSERT_TRUE(FramesUntil(
        [&] { return logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; }));
    CCGameSuccessed entered;
    entered.nMapId = 10001;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    // The 12 of the login success ends one frame, the 12 of the game success the next.
    ASSERT_TRUE(FramesUntil([&] { return !servers.game().framesWithId(100204).empty(); }));
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
    EXPECT_TRUE(servers.login().waitForClientClose(0, milliseconds(3000))) << "login connection closed on success";
}

}  // namespace

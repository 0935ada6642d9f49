// The road into the game world against loopback servers: the update outcome leads
// to the login world, the game server's connect and entry to the game world, the
// first map is loaded from generated files, the loading-done report reaches the
// server, the heartbeat slows to 30 s, the server's hero data gives the registered
// hero, and a map change keeps only the hero.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../entity/EntityKit.h"
#include "Engine/RefPtr.h"
#include "../kernel/KernelFixture.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "ShowObject/SceneMgr.h"
#include "World/CGameWorld.h"
#include "World/GameMap.h"
#include "devserver/DevServer.h"
#include "fixtures/AreaRecords.h"
#include "fixtures/HeroRecords.h"
#include "loopback/ProtocolServer.h"
#include "maps/MapWriter.h"

namespace {

using std::chrono::milliseconds;

const int kMapId = 2001;
const int kSecondMapId = 2002;

class Road : public kerneltest::KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        mapw::MapSetWriter maps;
        mapw::MapEntry first;
        first.id = kMapId;
        first.grid = mapw::MapGrid(60, 40);
        maps.Add(first);
        mapw::MapEntry second;
        second.id = kSecondMapId;
        second.grid = mapw::MapGrid(20, 20);
        maps.Add(second);
        ASSERT_TRUE(maps.Write(m_assets));
    }

    kerneltest::EventRecorder m_loading;
    loopback::ProtocolServer m_login{loopback::ClientFraming::Plain};
    loopback::ProtocolServer m_game{loopback::ClientFraming::Identified};
};

TEST_F(Road, FromTheUpdateOutcomeToTheHeroOnItsMap)
{
    // 854 x 480 gives the design size 1024.8 x 576.
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    PostUpdateDone("", "1.0.0", true);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);

    CConectGameServer connect;
    connect.strAddress = "127.0.0.1";
    connect.nPort = m_game.port();
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    ASSERT_TRUE(m_game.waitForConnections(1, milliseconds(3000)));
    ASSERT_TRUE(kerneltest::FramesUntil(
        [&] { return logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; }));
    EXPECT_EQ(logic->GetCommunication().GetActiveTime(), milliseconds(10000)) << "10 s after a connect";

    CCGameSuccessed entered;
    entered.nMapId = kMapId;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    ASSERT_TRUE(kerneltest::FramesUntil([&] { return !m_game.framesWithId(100204).empty(); }));
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
    Dax::CGameWorld* world = dynamic_cast<Dax::CGameWorld*>(logic->GetWorld());
    ASSERT_NE(world, nullptr);

    // The generated map is the one loaded.
    ASSERT_NE(Dax::GameMap::GetInstance(), nullptr);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), kMapId);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetXTiledNum(), 60);
    EXPECT_EQ(Dax::CRole::GetInstance()->GetMapID(), kMapId);
    // Loading done as the server read it: flag 0, the visible 1024.8 x 576 truncated.
    const std::vector<loopback::ReceivedFrame> done = m_game.framesWithId(100204);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].payload, std::string(1, '\0') + loopback::BE32(1024) + loopback::BE32(576));
    // 298 has stretched the heartbeat.
    ASSERT_TRUE(kerneltest::FramesUntil(
        [&] { return logic->GetCommunication().GetActiveTime() == milliseconds(30000); }));

    // The server's hero data: the hero is registered under its id.
    fixtures::HeroEnterRecord hero;
    hero.heroId = 900;
    fixtures::Bytes record = hero.Encode();
    m_game.send(loopback::EncodeServerFrame(103107, std::string(record.begin(), record.end())));
    ASSERT_TRUE(kerneltest::FramesUntil([] {
        Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
        return registry && registry->GetEntity(900) != nullptr;
    }));
    Dax::CRole* registered = Dax::CRole::GetInstance();
    EXPECT_EQ(Dax::CEntityManager::GetInstance()->GetEntity(900), registered);
    EXPECT_TRUE(world->GetUILogic().IsInited()) << "the hero's data starts the UI hub";

    // The server's area batch puts the players around the hero on the map.
    fixtures::AreaBatch batch;
    batch.players.resize(2);
    batch.players[0].id = 701;
    batch.players[1].id = 702;
    fixtures::Bytes area = batch.Encode();
    m_game.send(loopback::EncodeServerFrame(101125, std::string(area.begin(), area.end())));
    ASSERT_TRUE(kerneltest::FramesUntil([] {
        Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
        return registry && registry->GetEntity(701) != nullptr && registry->GetEntity(702) != nullptr;
    })) << "both players of the batch registered";

    // A map change keeps the hero, drops everything else, empties the map layer.
    bool otherGone = false;
    auto* other = new entitytest::TestEntity(901, Dax::ECT_MONSTER);
    other->deleted = &otherGone;
    Dax::CEntityManager::GetInstance()->PushEntity(other);
    Dax::CSceneMgr* scenes = Dax::CSceneMgr::GetInstance();
    engine::RefPtr<engine::Node> stray(engine::Node::create());  // kept alive to see where it goes
    scenes->AddChild(stray, Dax::ELayer_Map, 0);
    registered->SetMapID(kSecondMapId);
    // The client message, as the hero's map change posts it.
    world->MessageProc(MsgId::kChangeMap, nullptr, 0);
    EXPECT_TRUE(otherGone);
    EXPECT_EQ(Dax::CEntityManager::GetInstance()->GetEntity(900), registered);
    EXPECT_EQ(Dax::CEntityManager::GetInstance()->GetEntity(701), nullptr);
    EXPECT_EQ(Dax::CEntityManager::GetInstance()->GetEntityChache().size(), 1u);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), kSecondMapId);
    engine::Node* layer = scenes->GetScene()->GetMapNode();
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_NE(layer->getChildren()[0], stray);
    EXPECT_EQ(stray->getParent(), nullptr) << "taken off the map layer";
}

// The demo servers: once the client reports the demo map loaded, the game server
// plays the hero's data on it.
TEST_F(Road, TheDemoGameServerPlaysTheHeroOnceTheMapIsLoaded)
{
    devserver::DevServer servers(m_assets, "1.0.0");
    ASSERT_TRUE(servers.ok()) << servers.error();
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    Frames(125);  // the logo's two seconds of fading in
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
    PostUpdateDone("", "1.0.0", true);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    CConectGameServer connect;
    connect.strAddress = "127.0.0.1";
    connect.nPort = servers.game().port();
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    ASSERT_TRUE(servers.game().waitForConnections(1, milliseconds(3000)));
    ASSERT_TRUE(kerneltest::FramesUntil(
        [&] { return logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; }));
    // Nothing is played before the map is reported loaded.
    Frames(5);
    EXPECT_EQ(Dax::CRole::GetInstance(), nullptr);

    CCGameSuccessed entered;
    entered.nMapId = devserver::DevServer::kDemoMapId;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    ASSERT_TRUE(kerneltest::FramesUntil([] {
        Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
        return registry && registry->GetEntity(900) != nullptr;
    }));
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), static_cast<int>(devserver::DevServer::kDemoMapId));
    EXPECT_EQ(Dax::CRole::GetInstance()->GetName(), "演示侠客");
    EXPECT_EQ(servers.game().framesWithId(100204).size(), 1u);
}

} // namespace

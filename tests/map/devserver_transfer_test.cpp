// The dev server's two maps against the whole client: the hero travels from the
// demo map to the second map and back through the transfer points, the game
// server answering each walk onto a point with the transfer start and end.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "../kernel/KernelFixture.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Files.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "Logic/Login/CLogin.h"
#include "Logic/MapLogic/TransferLogic.h"
#include "SDK/core/Events.h"
#include "World/CGameWorld.h"
#include "World/GameMap.h"
#include "devserver/DevServer.h"
#include "devserver/HubPlay.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"

namespace {

using devserver::DevServer;
using PathSeek::Position;
using std::chrono::milliseconds;

class DevServerTransfer : public kerneltest::KernelTest {
protected:
    // Game time runs frame by frame while the server answers on its own thread: on a
    // loaded machine a few thousand fast frames can pass before one answer lands, so
    // the wait ends only when both the frames and a stretch of real time are spent.
    bool FramesUntil(const std::function<bool()>& cond, int most = 3000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < most || std::chrono::steady_clock::now() < until; ++i) {
            if (cond())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return cond();
    }
    static Dax::CRole* Hero() { return Dax::CRole::GetInstance(); }
    static int LoadedMap() { return Dax::GameMap::GetInstance() ? Dax::GameMap::GetInstance()->GetMapID() : 0; }
    static bool Travelling() { return Hero()->HasActivity(Dax::EActivity_MapSearch); }
};

TEST_F(DevServerTransfer, TheHeroTravelsToTheSecondMapAndBack)
{
    DevServer servers(m_assets, "1.0.0");
    ASSERT_TRUE(servers.ok()) << servers.error();
    // The update is skipped below: lay out what its base package would install.
    for (const auto& file : servers.ResourceFiles()) {
        const std::string path = m_assets + "/" + file.first;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(uiw::SaveBytes(path, uiw::Bytes(file.second.begin(), file.second.end()))) << file.first;
    }
    servers.setTransferPace(0);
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
    CCGameSuccessed entered;
    entered.nMapId = DevServer::kDemoMapId;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    ASSERT_TRUE(FramesUntil([] { return Dax::CTransferLogic::GetInstance() != nullptr && Hero(); }));
    Dax::CTransferLogic* flow = Dax::CTransferLogic::GetInstance();
    EXPECT_EQ(flow->GetMarkedMapId(), static_cast<int>(DevServer::kDemoMapId));
    EXPECT_EQ(flow->GetGroundEffects().size(), 1u) << "the demo map's one point wears its effect";
    Hero()->_SetMoveSpeed(400);
    // The hub's start asks for the guild state with the id a placed hero reports (149201).
    ASSERT_TRUE(servers.game().waitForFramesWithId(149201, 1, milliseconds(3000)));
    const size_t guildAsks = servers.game().framesWithId(149201).size();

    ASSERT_TRUE(Hero()->StartMove(DevServer::kSecondMapId, Position(20, 15), true));
    ASSERT_TRUE(FramesUntil([] { return LoadedMap() == static_cast<int>(DevServer::kSecondMapId); }));
    ASSERT_TRUE(FramesUntil([] { return !Travelling(); }));
    EXPECT_EQ(Hero()->GetMapID(), static_cast<int>(DevServer::kSecondMapId));
    EXPECT_EQ(Position(Hero()->GetTileX(), Hero()->GetTileY()), Position(20, 15));
    EXPECT_TRUE(servers.game().waitForFramesWithId(149201, guildAsks + 1, milliseconds(3000)));
    EXPECT_TRUE(servers.game().waitForFramesWithId(101207, 1, milliseconds(3000)));
    EXPECT_EQ(flow->GetMarkedMapId(), static_cast<int>(DevServer::kSecondMapId));

    // Back again: the demo map's monster is played anew once the hero is there.
    ASSERT_TRUE(Hero()->StartMove(DevServer::kDemoMapId, Position(40, 20), true));
    ASSERT_TRUE(FramesUntil([] { return !Travelling() && LoadedMap() == static_cast<int>(DevServer::kDemoMapId); }));
    EXPECT_EQ(Position(Hero()->GetTileX(), Hero()->GetTileY()), Position(40, 20));
    // The ask is sent as the hero is placed; the server's thread may take it a moment later.
    EXPECT_TRUE(servers.game().waitForFramesWithId(149201, guildAsks + 2, milliseconds(3000)));
    EXPECT_EQ(servers.game().framesWithId(149201).size(), guildAsks + 2);
    ASSERT_TRUE(FramesUntil([] {
        Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
        return registry && registry->GetEntity(DevServer::kDemoMonsterId) != nullptr;
    }));
}

// After an update every file is read from the storage: the base package alone must
// hold what the game world reads at its start (the loading window, the maps).
TEST_F(DevServerTransfer, TheBasePackageAloneStartsTheGameWorld)
{
    DevServer servers(m_assets, "1.0.0");
    ASSERT_TRUE(servers.ok()) << servers.error();
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    Frames(125);  // the logo's two seconds of fading in
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
    PostUpdateDone("res_a", "1.0.0", false);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    const std::string probe = engine::Files::getInstance()->fullPathForFilename("probe");
    ASSERT_EQ(probe.find(m_assets), std::string::npos) << "read from the storage, not the application";
    const std::string res = probe.substr(0, probe.size() - std::string("probe").size());
    for (const auto& file : servers.ResourceFiles()) {
        const std::string path = res + file.first;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(uiw::SaveBytes(path, uiw::Bytes(file.second.begin(), file.second.end()))) << file.first;
    }
    CConectGameServer connect;
    connect.strAddress = "127.0.0.1";
    connect.nPort = servers.game().port();
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    ASSERT_TRUE(servers.game().waitForConnections(1, milliseconds(3000)));
    ASSERT_TRUE(kerneltest::FramesUntil(
        [&] { return logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; }));
    CCGameSuccessed entered;
    entered.nMapId = DevServer::kDemoMapId;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    ASSERT_TRUE(FramesUntil([&] { return !servers.game().framesWithId(100204).empty(); }))
        << "the game world reported its map loaded";
    EXPECT_NE(dynamic_cast<Dax::CGameWorld*>(logic->GetWorld()), nullptr);
    EXPECT_EQ(LoadedMap(), static_cast<int>(DevServer::kDemoMapId));
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetXTiledNum(), 60) << "the demo map's own grid was read";
    Dax::CLoadResRewardDataMgr* reward = Dax::CLoadResRewardDataMgr::GetInstance();
    ASSERT_NE(reward, nullptr) << "the world's resource loading made the download-reward table";
    EXPECT_EQ(reward->GetRewardList().size(), devserver::HubResponder::RewardStages("1.0.0").size());
}

}  // namespace

#pragma once
// The whole client in the game world against a loopback game server, on maps
// joined by transfer points: the server's frames reach the world through the
// real connection and what the client sends is read back from the server. The
// wall clock is the test's.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../kernel/KernelFixture.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Login/CLogin.h"
#include "Logic/MapLogic/TransferLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "World/CGameWorld.h"
#include "World/GameMap.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/ResWriter.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace transfertest {

using std::chrono::milliseconds;

const int kHeroId = 900;

// What the public bus raised of the map change, in order, with what held then.
struct Raised {
    std::string name;
    int flag = 0;        // MAPCHANGEREVENT's flag
    int mapLoaded = 0;   // the current map's id at that moment
    bool screenUp = false;
};

class BusLog : public CObjectBase {
public:
    void OnShowUI(Event& event)
    {
        CChangMapShowUIEvent* shown = dynamic_cast<CChangMapShowUIEvent*>(&event);
        Add(event.name, shown ? shown->nFlag : 0);
    }
    void OnOver(Event& event) { Add(event.name, 0); }
    void Add(const std::string& name, int flag)
    {
        Raised r;
        r.name = name;
        r.flag = flag;
        r.mapLoaded = Dax::GameMap::GetInstance() ? Dax::GameMap::GetInstance()->GetMapID() : 0;
        Dax::CTransferLogic* flow = Dax::CTransferLogic::GetInstance();
        r.screenUp = flow && flow->GetLoadingForm();
        events.push_back(r);
    }
    size_t Count(const std::string& name) const
    {
        size_t n = 0;
        for (const Raised& r : events)
            n += r.name == name ? 1 : 0;
        return n;
    }
    std::vector<Raised> events;
};

class TransferRoad : public kerneltest::KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        os::SetWallClockForTest([this] { return m_nowMs; });
        ASSERT_TRUE(fixtures::WriteTransferWorld(m_assets, Maps(), Points()));
        // A table text with a "%s" must not be read as a printf format.
        ASSERT_TRUE(fixtures::WriteText(Asset("Config/database/Language.csv"),
                                        fixtures::LanguageCsv({{107020010, "正在进入新地图"},
                                                               {107020011, "%s加载中%d%%"}})));
    }

    void TearDown() override
    {
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance())
            bus->RemoveEventListener(&m_bus);
        KernelTest::TearDown();
    }

    // The maps, and the points joining them, of every test here; a test may change them in
    // its SetUp before this fixture's.
    virtual std::vector<mapw::MapEntry> Maps() const
    {
        std::vector<mapw::MapEntry> maps;
        const int sizes[3][3] = {{kFirstMap, 40, 20}, {kSecondMap, 30, 30}, {kThirdMap, 30, 20}};
        for (const auto& s : sizes) {
            mapw::MapEntry m;
            m.id = s[0];
            m.name = "map" + std::to_string(s[0]);
            m.grid = mapw::MapGrid(s[1], s[2]);
            maps.push_back(m);
        }
        return maps;
    }
    virtual std::vector<fixtures::TransferRowSpec> Points() const
    {
        std::vector<fixtures::TransferRowSpec> points;
        // One point on the first map, eight on the second, one on the third.
        points.push_back(Point(101, kFirstMap, 30, 10, kSecondMap, 2, 2));
        for (int i = 0; i < 8; ++i)
            points.push_back(Point(201 + i, kSecondMap, 20 + i, 25, i == 0 ? kThirdMap : kFirstMap, 1, 1));
        points.push_back(Point(301, kThirdMap, 5, 5, kFirstMap, 3, 3));
        return points;
    }
    static fixtures::TransferRowSpec Point(int id, int map, int x, int y, int target, int ax, int ay)
    {
        fixtures::TransferRowSpec p;
        p.id = id;
        p.mapId = map;
        p.x = x, p.y = y;
        p.targetMap = target;
        p.ax = ax, p.ay = ay;
        return p;
    }

    static constexpr int kFirstMap = 3001;
    static constexpr int kSecondMap = 3002;
    static constexpr int kThirdMap = 3003;

    // Launches the client into the game world on a map with the hero at a tile.
    void EnterWorld(int mapId, int tileX, int tileY)
    {
        m_logic = Launch();
        ASSERT_NE(m_logic, nullptr);
        PostUpdateDone("", "1.0.0", true);
        Frames(1);
        ASSERT_EQ(m_logic->GetGameStatu(), Dax::EGS_LOGIN);
        CConectGameServer connect;
        connect.strAddress = "127.0.0.1";
        connect.nPort = m_game.port();
        Dax::CLogin::GetInstance()->DispatchEvent(connect);
        ASSERT_TRUE(m_game.waitForConnections(1, milliseconds(3000)));
        ASSERT_TRUE(kerneltest::FramesUntil(
            [&] { return m_logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; }));
        CCGameSuccessed entered;
        entered.nMapId = mapId;
        Dax::CLogin::GetInstance()->DispatchEvent(entered);
        ASSERT_TRUE(kerneltest::FramesUntil([&] { return !m_game.framesWithId(100204).empty(); }));
        m_world = dynamic_cast<Dax::CGameWorld*>(m_logic->GetWorld());
        ASSERT_NE(m_world, nullptr);

        fixtures::HeroEnterRecord hero;
        hero.heroId = kHeroId;
        hero.pixelX = static_cast<uint16_t>(tileX * 25 + 12);
        hero.pixelY = static_cast<uint16_t>(tileY * 25 + 12);
        fixtures::Bytes record = hero.Encode();
        m_game.send(loopback::EncodeServerFrame(103107, std::string(record.begin(), record.end())));
        ASSERT_TRUE(kerneltest::FramesUntil([] { return Dax::CTransferLogic::GetInstance() != nullptr; }))
            << "the hero's data builds the HUD with the map-change flow";
        // The hub's start asks for the guild state with the id a placed hero reports (149201):
        // the transfer's own reports are the ones after it.
        ASSERT_TRUE(m_game.waitForFramesWithId(149201, 1, milliseconds(3000)));
        m_earlier[149201] = m_game.framesWithId(149201).size();
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        ASSERT_NE(bus, nullptr);
        bus->AddEventListener(CChangMapShowUIEvent::EventName, &m_bus, &BusLog::OnShowUI);
        bus->AddEventListener(CCTransferOverEvent::EventName, &m_bus, &BusLog::OnOver);
        ASSERT_NE(Hero(), nullptr);
        ASSERT_EQ(Hero()->GetMapID(), mapId);
    }

    static Dax::CRole* Hero() { return Dax::CRole::GetInstance(); }
    static Dax::CTransferLogic* Flow() { return Dax::CTransferLogic::GetInstance(); }
    static int LoadedMap() { return Dax::GameMap::GetInstance() ? Dax::GameMap::GetInstance()->GetMapID() : 0; }

    // The frames of an id that reached the server since the hero entered, after waiting
    // for n of them.
    std::vector<loopback::ReceivedFrame> AtServer(uint32_t id, size_t n)
    {
        const size_t earlier = m_earlier.count(id) ? m_earlier[id] : 0;
        EXPECT_TRUE(m_game.waitForFramesWithId(id, n + earlier, milliseconds(3000))) << id;
        std::vector<loopback::ReceivedFrame> frames = m_game.framesWithId(id);
        frames.erase(frames.begin(), frames.begin() + static_cast<long>(std::min(earlier, frames.size())));
        return frames;
    }
    std::map<uint32_t, size_t> m_earlier;

    // Runs frames until cond, at most `most` of them, or without a count (0) until both a
    // generous number of frames and a stretch of real time passed: the server answers on its
    // own thread, which a loaded machine delays past any count of fast frames.
    bool FramesUntil(const std::function<bool()>& cond, int most = 0)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; most > 0 ? i < most : (i < 2000 || std::chrono::steady_clock::now() < until); ++i) {
            if (cond())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return cond();
    }

    int64_t m_nowMs = 1700000000000LL;
    loopback::ProtocolServer m_game{loopback::ClientFraming::Identified};
    CMainLogic* m_logic = nullptr;
    Dax::CGameWorld* m_world = nullptr;
    BusLog m_bus;
};

} // namespace transfertest

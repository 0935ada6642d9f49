// Times the whole client's frame in the game world as the demo stands once its HUD is
// up: the dev server's demo map and plays, the HUD with the function-button row, the
// skill grid, the buff bar, the task tracker and the chat strip, and 300 players and
// monsters walking in view; a chat line and a monster's walk arrive every second (game
// time). The client's frame is the director's frame (the main logic's queue, the world,
// the hub, the visit of the engine's scene); the baseline in the same run is the same
// scene visited alone, right after each frame.
//
// Prints ns per frame of both, their ratio, and the heap allocations (this thread's) per
// steady frame, a frame in which no message was handled. Fails on an allocation in a
// steady frame, never on the ratio.
//   bench_world_frame [--quick]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Kernel/AppDelegate.h"
#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"
#include "alloc/AllocationCounter.h"
#include "devserver/ChatPlay.h"
#include "devserver/DevServer.h"
#include "fixtures/AreaRecords.h"
#include "fixtures/MonsterRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"
#include "ui/LoadingAssets.h"

extern "C" int valto_hudSummary(char* out, int size);
extern "C" int valto_hudRowUp();

namespace {

typedef std::chrono::steady_clock Clock;

const float kFrame = 1.f / 60.f;
const int kWalkers = 300;
const int kDemoMonsterTemplate = 7001;  // the demo's monster row

double Nanos(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

bool Fail(const char* what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "bench_world_frame: %s\n", what);
    return false;
}

void Frame() { engine::Director::getInstance()->frame(kFrame); }

// Runs frames (with a short pause, as a device's frame gives the servers' threads time)
// until cond holds or the wall-clock timeout passes.
template <class Cond>
bool FramesUntil(Cond cond, std::chrono::milliseconds timeout)
{
    const Clock::time_point until = Clock::now() + timeout;
    while (Clock::now() < until) {
        if (cond())
            return true;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

std::string Summary()
{
    const int length = valto_hudSummary(nullptr, 0);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    valto_hudSummary(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// A walk east and west by turns along the mover's row: runs are direction << 5 | steps.
std::vector<uint8_t> BackAndForth(int firstEast)
{
    std::vector<uint8_t> runs;
    for (int i = 0; i < 40; ++i)
        runs.push_back(fixtures::MonsterRun((i + firstEast) % 2 == 0 ? 2 : 6, 6));
    return runs;
}

// 101110: the mover's id, its pixel, then the runs.
std::string WalkFrame(uint64_t id, int pixelX, int pixelY, const std::vector<uint8_t>& runs)
{
    fixtures::ByteWriter w;
    w.U64(id);
    w.I16(static_cast<int16_t>(pixelX));
    w.I16(static_cast<int16_t>(pixelY));
    w.I16(static_cast<int16_t>(runs.size()));
    for (uint8_t run : runs)
        w.U8(run);
    const fixtures::Bytes& bytes = w.bytes();
    return loopback::EncodeServerFrame(101110, std::string(bytes.begin(), bytes.end()));
}

struct Walker {
    uint64_t id;
    int pixelX, pixelY;
};

// 150 players and 150 monsters on a grid of tiles around the hero, inside the view and
// the map, each one walking from where it stands.
std::vector<Walker> PlaceWalkers(int heroX, int heroY, int mapW, int mapH, fixtures::AreaBatch& batch)
{
    std::vector<Walker> walkers;
    const int left = std::max(1, std::min(heroX - 14, mapW - 30));
    const int top = std::max(1, std::min(heroY - 7, mapH - 16));
    for (int i = 0; i < kWalkers; ++i) {
        const int tx = left + (i % 20) * 3 / 2 + (i / 20) % 2;
        const int ty = top + i / 20;
        const Walker w = {static_cast<uint64_t>(20000 + i), tx * 25 + 12, ty * 25 + 12};
        walkers.push_back(w);
        if (i % 2 == 0) {
            fixtures::PlayerEntry player;
            player.id = w.id;
            player.record.name = "行人" + std::to_string(i);
            player.record.x = static_cast<int16_t>(w.pixelX);
            player.record.y = static_cast<int16_t>(w.pixelY);
            player.record.moveSpeed = 120;
            batch.players.push_back(player);
        } else {
            fixtures::MonsterAppearRecord monster;
            monster.id = w.id;
            monster.templateId = kDemoMonsterTemplate;
            monster.mapId = devserver::DevServer::kDemoMapId;
            monster.x = static_cast<int16_t>(w.pixelX);
            monster.y = static_cast<int16_t>(w.pixelY);
            monster.moveSpeed = 120;
            batch.monsters.push_back(monster);
        }
    }
    return walkers;
}

bool Run(bool quick, const std::string& root)
{
    const std::string assets = root + "/assets";
    const std::string storage = root + "/storage";
    if (std::system(("mkdir -p '" + assets + "' '" + storage + "'").c_str()) != 0)
        return Fail("no folders");
    devserver::DevServer servers(assets, "1.0.0");
    if (!servers.ok())
        return Fail(servers.error().c_str());
    // The base package's files where the client reads them, as after the update.
    for (const auto& file : servers.ResourceFiles())
        if (!uiw::SaveBytes(assets + "/" + file.first, uiw::Bytes(file.second.begin(), file.second.end())))
            return Fail("the base package cannot be written");
    if (!uiw::SaveLoadingAssets(assets))
        return Fail("the loading window cannot be written");
    CLoging::Inst().SetRootPath(storage + "/");
    engine::Log::setEcho(false);
    updateGlobal::getInstance()->set_resource_subfolder("");
    updateGlobal::getInstance()->set_is_read_from_app(true);
    engine::Files::getInstance()->setAssetRoot(assets);
    engine::Files::getInstance()->setStorageRoot(storage);

    // The road of the demo: logo, update screen, login world, the game server, the map.
    valto_nativeInit(854, 480, storage.c_str());
    CMainLogic* logic = CMainLogic::GetInstance();
    if (!logic)
        return Fail("no main logic");
    if (!FramesUntil([&] { return logic->GetGameStatu() == Dax::EGS_UPDATE; }, std::chrono::seconds(10)))
        return Fail("the update screen did not come");
    Dax::CDataBuff done;
    done.PushBool(true);
    done.PushString("");
    done.PushBool(true);
    done.PushString("");
    ::SendMsg(9, done.GetData(), static_cast<unsigned>(done.GetLength()));
    Frame();
    if (logic->GetGameStatu() != Dax::EGS_LOGIN)
        return Fail("the login world did not come");
    CConectGameServer connect;
    connect.strAddress = "127.0.0.1";
    connect.nPort = servers.game().port();
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    if (!servers.game().waitForConnections(1, std::chrono::milliseconds(3000)) ||
        !FramesUntil([&] { return logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; },
                     std::chrono::seconds(5)))
        return Fail("no game server connection");
    CCGameSuccessed entered;
    entered.nMapId = devserver::DevServer::kDemoMapId;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    // The HUD up, the function-button row standing and the chat strip's two lines in.
    if (!FramesUntil([] { return Dax::CRole::GetInstance() && valto_hudSummary(nullptr, 0) > 0; },
                     std::chrono::seconds(10)))
        return Fail("the HUD did not come up");
    // The head's round button makes the row (235), as a tap on it does; the row stays
    // for 20 s without a tap, longer than the timed frames.
    Dax::CDataBuff rowAsk;
    rowAsk.PushInt(0);  // mode
    rowAsk.PushBool(false);  // not through the switch
    rowAsk.PushShort(0);
    ::SendMsg(MsgId::kMainButtonsAsk, rowAsk.GetData(), static_cast<unsigned>(rowAsk.GetLength()));
    if (!FramesUntil([] { return valto_hudRowUp() != 0; }, std::chrono::seconds(5)))
        return Fail("the function-button row did not stand");
    // The chat strip's lines come a few seconds after the entry.
    FramesUntil([] { return false; },
                std::chrono::milliseconds((devserver::ChatPlay::kHornLineAfter + 1) * 1000));

    // The walkers around the hero, all walking.
    Dax::CRole* hero = Dax::CRole::GetInstance();
    fixtures::AreaBatch batch;
    const std::vector<Walker> walkers = PlaceWalkers(hero->GetTileX(), hero->GetTileY(), 60, 40, batch);
    const fixtures::Bytes area = batch.Encode();
    servers.game().send(loopback::EncodeServerFrame(101125, std::string(area.begin(), area.end())));
    for (size_t i = 0; i < walkers.size(); ++i)
        servers.game().send(WalkFrame(walkers[i].id, walkers[i].pixelX, walkers[i].pixelY,
                                      BackAndForth(static_cast<int>(i % 2))));
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    if (!FramesUntil([&] { return registry->GetEntity(walkers.back().id) != nullptr; }, std::chrono::seconds(20)))
        return Fail("the walkers did not appear");
    FramesUntil([] { return false; }, std::chrono::milliseconds(300));
    std::printf("%s\n", Summary().c_str());

    long handled = 0;
    CMainLogic::SetHandledObserver([&handled](unsigned int, const void*, unsigned int) { ++handled; });
    const int frames = quick ? 600 : 1080;
    Clock::duration ours{}, visit{}, steady{};
    long steadyFrames = 0, steadyAllocations = 0, worstAllocations = 0;
    engine::Director* director = engine::Director::getInstance();
    size_t turn = 0;
    for (int f = 0; f < frames; ++f) {
        // A chat line and a monster's walk every second of game time.
        if (f % 60 == 30) {
            servers.game().send(devserver::ChatPlay::WorldLineFrame());
            const Walker& w = walkers[(2 * turn + 1) % walkers.size()];
            servers.game().send(WalkFrame(w.id, w.pixelX, w.pixelY, BackAndForth(static_cast<int>(turn % 2))));
            ++turn;
        }
        handled = 0;
        const long before = t_allocations;
        const Clock::time_point t0 = Clock::now();
        director->frame(kFrame);
        const Clock::time_point t1 = Clock::now();
        const long made = t_allocations - before;
        director->getRunningScene()->visit();
        const Clock::time_point t2 = Clock::now();
        ours += t1 - t0;
        visit += t2 - t1;
        if (handled == 0) {
            ++steadyFrames;
            steady += t1 - t0;
            steadyAllocations += made;
            worstAllocations = std::max(worstAllocations, made);
        }
    }
    CMainLogic::SetHandledObserver(nullptr);

    size_t inView = 0;
    for (const Walker& w : walkers)
        inView += registry->GetEntity(w.id) ? 1 : 0;
    const double oursNs = Nanos(ours) / frames;
    const double visitNs = Nanos(visit) / frames;
    std::printf("frames %d, walkers %zu of %d registered, steady frames %ld\n", frames, inView, kWalkers,
                steadyFrames);
    std::printf("client frame:   %12.1f ns/frame (steady frames %.1f)\n", oursNs,
                steadyFrames ? Nanos(steady) / steadyFrames : 0.0);
    std::printf("scene visit:    %12.1f ns/frame\n", visitNs);
    std::printf("ratio:          %12.2f\n", visitNs > 0 ? oursNs / visitNs : 0.0);
    std::printf("heap allocations per steady frame: %.2f (at most %ld in one)\n",
                steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0, worstAllocations);
    if (steadyFrames == 0)
        return Fail("no steady frame");
    if (steadyAllocations != 0)
        return Fail("a steady frame allocated");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    char pattern[] = "/tmp/bench_world_XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (!tmp)
        return Fail("no temporary folder") ? 0 : 1;
    const std::string root = tmp;
    const bool ok = Run(quick, root);
    valto_shutdown();
    delete CMainLogic::GetInstance();
    if (std::system(("rm -rf '" + root + "'").c_str()) != 0)
        std::fprintf(stderr, "bench_world_frame: %s stays\n", root.c_str());
    return ok ? 0 : 1;
}

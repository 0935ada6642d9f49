#include "SequenceClient.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Settings.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "FuzzSupport.h"
#include "Kernel/AppDelegate.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"
#include "devserver/DevServer.h"
#include "fixtures/PlistWriter.h"

namespace fuzz {

const int SequenceClient::kFirstMap = devserver::DevServer::kDemoMapId;
const int SequenceClient::kSecondMap = devserver::DevServer::kSecondMapId;

namespace {

// Once the main loop takes this, the queue before it is empty; the main logic handles it
// itself (a slower heartbeat, which no server sees here), so no world hears it.
const unsigned kDrainMarker = MsgId::kMapLoaded;
// Where nothing listens (a port below 1024 that no unprivileged process may take):
// a connection a step starts is refused at once.
const char* const kDeadPort = "1";

const int64_t kStartMs = 1700000000000LL;
int64_t g_nowMs = kStartMs;
std::map<unsigned, int> g_handled;

std::string Storage()
{
    return AssetRoot() + "/storage";
}

void ResetEngine()
{
    // The HTTP worker hands replies to the director: it stops first.
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::Settings::destroyInstance();
    engine::Files::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::NotificationCenter::destroyInstance();
}

// The demo's assets, with the servers it names taken down: the login server and the
// server-list address point where nothing answers, and there is no logo to wait out.
void WriteDemoAssets()
{
    {
        devserver::DevServer dev(AssetRoot());
        if (!dev.ok()) Fail("the dev server's assets were not written");
        for (const auto& file : dev.ResourceFiles())
            WriteAsset(file.first, file.second);
    }
    fixtures::PlistWriter config;
    config.Section("serverconfig").SetString("serverlist", std::string("http://127.0.0.1:") + kDeadPort + "/list.txt");
    config.Section("font").SetString("format", "DroidSans").SetInteger("size", 0);
    config.Section("config")
        .SetString("LoginServerIP", "127.0.0.1")
        .SetInteger("LoginServerPort", 1)
        .SetString("PlatformList", "0=desktop")
        .SetString("PlatformQianzui", "0=")
        .SetString("BigAreaAgent", "valto")
        .SetString("GameSignKey", "vt-demo-sign-key-0123456789-abcdefghijklmnopqrstuvwxyz-57");
    if (!config.WriteFile(AssetRoot() + "/Config/database/loginConfig.xml")) Fail("no login config");
    ::unlink((AssetRoot() + "/Pro_logo.png").c_str());
    WriteAsset("storage/LogFiles/.keep", "");
}

std::string ServerListPayload()
{
    // The dev server's document on dead ports: two game servers, the second in maintenance.
    const std::string doc = std::string(kDeadPort) + "|127.0.0.1Login\r\n1|演示服|127.0.0.1|" + kDeadPort +
                            "|x|新|3,2|维护服|127.0.0.1|" + kDeadPort + "|x|修|3";
    Dax::CDataBuff payload;
    payload.PushBool(true);
    payload.PushString(doc);
    return std::string(payload.GetData(), static_cast<size_t>(payload.GetLength()));
}

// The client started as the platform side starts it, taken through the update outcome to
// the login world, the server list in hand.
void Launch()
{
    engine::Files::getInstance()->setAssetRoot(AssetRoot());
    engine::Files::getInstance()->setStorageRoot(Storage());
    CLoging::Inst().Destroy();
    CLoging::Inst().SetRootPath(Storage() + "/");
    // Quiet unless VALTO_SEQ_ECHO is set: a run of millions of inputs would print each line.
    engine::Log::setEcho(std::getenv("VALTO_SEQ_ECHO") != nullptr);
    updateGlobal::getInstance()->set_resource_subfolder("");
    updateGlobal::getInstance()->set_is_read_from_app(true);
    valto_nativeInit(960, 640, Storage().c_str());
    CMainLogic* logic = CMainLogic::GetInstance();
    if (!logic) Fail("the client did not start");
    CMainLogic::SetHandledObserver([](unsigned id, const void*, unsigned) { ++g_handled[id]; });
    Dax::CDataBuff done;
    done.PushBool(true);
    done.PushString("");
    done.PushBool(true);
    done.PushString("1.0.0");
    logic->SendMsg(MsgId::kUpdateDone, done.GetData(), static_cast<unsigned>(done.GetLength()));
    engine::Director::getInstance()->frame(1.0f / 60.0f);
    if (logic->GetGameStatu() != Dax::EGS_LOGIN) Fail("the client did not reach the login world");
    // The list request fails on the dead port; the dev server's document then comes as a
    // fetched one does, and every later login world starts from it.
    for (int i = 0; i < 2000 && g_handled[MsgId::kServerList] == 0; ++i) {
        engine::Director::getInstance()->frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::string list = ServerListPayload();
    logic->SendMsg(MsgId::kServerList, list.data(), static_cast<unsigned>(list.size()));
    engine::Director::getInstance()->frame(1.0f / 60.0f);
}

void Shutdown()
{
    CMainLogic::SetHandledObserver(nullptr);
    valto_shutdown();
    delete CMainLogic::GetInstance();
    delete Dax::CSystemSetting::GetInstance();
    ResetEngine();
}

void CollectVisible(engine::Node* node, std::vector<Dax::CWidget*>& out)
{
    if (!node->isVisible())
        return;
    if (Dax::CWidget* widget = dynamic_cast<Dax::CWidget*>(node))
        out.push_back(widget);
    for (engine::Node* child : node->getChildren())
        CollectVisible(child, out);
}

} // namespace

SequenceClient& SequenceClient::Get()
{
    static SequenceClient* client = new SequenceClient();
    return *client;
}

SequenceClient::SequenceClient()
{
    AssetRoot();
    WriteDemoAssets();
    // One input plays the same way every time: the clocks and the random source are ours,
    // and no handler ever looks slow, so a frame drains the whole queue.
    os::SetWallClockForTest([] { return g_nowMs; });
    os::SetRandomForTest([]() -> long { return 0; });
    os::SetThreadCpuClockForTest([]() -> int64_t { return 0; });
    Launch();
    // The client's threads wait on static conditions: they stop before those go.
    std::atexit(Shutdown);
}

void SequenceClient::_Leave()
{
    engine::Director* director = engine::Director::getInstance();
    if (director->isEndRequested() || director->isEnded()) {
        // The last input ended the client (its exit question answered): a new one starts.
        Shutdown();
        Launch();
    }
    CMainLogic* logic = CMainLogic::GetInstance();
    logic->GetCommunication().Close();
    logic->_SetGameStatu(Dax::EGS_NONE);
    AfterInput();
    g_handled.clear();
    // Every input starts at the same hour: timers that survive the worlds see no gap.
    g_nowMs = kStartMs;
}

void SequenceClient::EnterLogin()
{
    _Leave();
    CMainLogic::GetInstance()->_SetGameStatu(Dax::EGS_LOGIN);
    Frames(2);
    Settle();
}

void SequenceClient::EnterGame()
{
    _Leave();
    CMainLogic* logic = CMainLogic::GetInstance();
    logic->_SetGameStatu(Dax::EGS_GAME);
    int mapId = kFirstMap;
    logic->SendMsg(MsgId::kFirstMap, &mapId, sizeof(mapId));
    // The map loads on the loader's thread, which a slower build (a sanitizer's) takes longer
    // over: frames until it is in, with a wall-clock cap rather than a count.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool loaded = false;
    while (!(loaded = _FramesUntilHandled(MsgId::kMapLoaded, 60)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!loaded) Fail("the demo map did not load");
    static const std::string hero = [] {
        const std::string frame = devserver::DevServer::MapContentFrames().front();
        return frame.substr(8);
    }();
    ServerSends(MsgId::kHeroData, hero);
    Frames(2);
    Settle();
    if (!Dax::CRole::GetInstance()) Fail("the dev server's hero did not enter");
}

void SequenceClient::ServerSends(unsigned id, const std::string& payload)
{
    // An exact copy, as the connection's thread hands it over.
    std::string frame(4 + payload.size(), '\0');
    for (int i = 0; i < 4; ++i)
        frame[static_cast<size_t>(i)] = static_cast<char>((id >> (24 - 8 * i)) & 0xFF);
    frame.replace(4, payload.size(), payload);
    CMainLogic* logic = CMainLogic::GetInstance();
    logic->RecvCallBack(&logic->GetCommunication(), &frame[0], static_cast<unsigned>(frame.size()));
}

void SequenceClient::Post(unsigned id, const std::string& payload)
{
    CMainLogic::GetInstance()->SendMsg(id, payload.empty() ? nullptr : payload.data(),
                                       static_cast<unsigned>(payload.size()));
}

void SequenceClient::Frames(int n, float dt)
{
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < n && !director->isEnded(); ++i) {
        g_nowMs += static_cast<int64_t>(dt * 1000.f);
        director->frame(dt);
    }
}

void SequenceClient::TouchAt(const engine::Vec2& gl)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 view = director->convertToUI(gl);
    director->getTouchDispatcher()->touchesBegan(7, view.x, view.y);
    director->getTouchDispatcher()->touchesEnded(7, view.x, view.y);
}

std::vector<Dax::CWidget*> SequenceClient::VisibleWidgets() const
{
    std::vector<Dax::CWidget*> out;
    if (Dax::CWidgetMgr* mgr = Dax::CWidgetMgr::GetInstance())
        if (mgr->isVisible())
            for (engine::Node* window : mgr->getChildren())
                CollectVisible(window, out);
    return out;
}

std::string TakeBytes(InputCursor& in, size_t most)
{
    const size_t want = in.Word() % (most + 1);
    const char* at = reinterpret_cast<const char*>(in.Rest());
    return std::string(at, in.Take(want));
}

unsigned TakeId(InputCursor& in)
{
    unsigned id = 0;
    for (int i = 0; i < 4; ++i)
        id = (id << 8) | in.Byte();
    return id;
}

void SequenceClient::FramesStep(InputCursor& in)
{
    const int n = 1 + in.Byte() % 8;
    Frames(n, (in.Byte() + 1) / 60.0f);
}

void SequenceClient::TapStep(InputCursor& in)
{
    const std::vector<Dax::CWidget*> widgets = VisibleWidgets();
    const uint16_t pick = in.Word();
    if (widgets.empty())
        return;
    Dax::CWidget* widget = widgets[pick % widgets.size()];
    const engine::Size& s = widget->getContentSize();
    TouchAt(widget->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
    Frames(1);
}

void SequenceClient::TouchStep(InputCursor& in)
{
    const float x = in.Word() * 960.0f / 65536.0f;
    const float y = in.Word() * 640.0f / 65536.0f;
    TouchAt(engine::Vec2(x, y));
    Frames(1);
}

void SequenceClient::Settle()
{
    CMainLogic* logic = CMainLogic::GetInstance();
    // A refused connection is told within milliseconds; its outcome is on the queue then.
    for (int i = 0; i < 2000 && logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTING; ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    if (logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED)
        logic->GetCommunication().Close();
    if (engine::Director::getInstance()->isEndRequested())
        return;  // the client exits: its queue goes with it
    logic->SendMsg(kDrainMarker, nullptr, 0);
    if (!_FramesUntilHandled(kDrainMarker, 8)) Fail("the main queue did not drain");
}

int SequenceClient::HandledCount(unsigned id) const
{
    const auto it = g_handled.find(id);
    return it == g_handled.end() ? 0 : it->second;
}

bool SequenceClient::_FramesUntilHandled(unsigned id, int most)
{
    const int before = HandledCount(id);
    for (int i = 0; i < most; ++i) {
        if (engine::Director::getInstance()->isEndRequested())
            return false;
        Frames(1);
        if (HandledCount(id) > before)
            return true;
    }
    return false;
}

void CheckRegistry(bool heroEntered)
{
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    Dax::CRole* hero = Dax::CRole::GetInstance();
    if (!registry) {
        Check(!heroEntered || !hero, "the hero stands outside any registry");
        return;
    }
    int heroKeys = 0;
    for (const auto& entry : registry->GetEntityChache()) {
        Dax::CEntity* entity = entry.second;
        Check(entity != nullptr, "a null entity is registered");
        // A virtual call: a freed entity shows to the sanitizer here.
        (void)entity->ClassType();
        Check(entity->GetEntityID() == entry.first, "an entity is filed under another id");
        heroKeys += entity == hero ? 1 : 0;
    }
    for (Dax::CEntity* temp : registry->GetTempEntities()) {
        Check(temp != nullptr, "a null client entity is registered");
        (void)temp->ClassType();
    }
    // The login world's showcase role is no registered hero.
    if (hero && (heroEntered || heroKeys > 0)) {
        Check(heroKeys == 1, "the hero is not registered exactly once");
        Check(registry->GetEntity(hero->GetEntityID()) == hero, "the hero is not filed under its own id");
    }
}

} // namespace fuzz

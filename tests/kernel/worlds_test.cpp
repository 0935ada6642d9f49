/*
 * Checks the login world, the repair update, the public event bus and the control messages. The
 * login world and bus tests build these objects by themselves, without a client, and so also
 * supply what a launch would provide, such as the widget manager or the main message queue. The
 * rest launch the whole client and steer it with numbered messages and frames. Events are followed
 * through an EventRecorder, posted messages by draining the queue.
 */
#include "KernelFixture.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Login/CDisplacement.h"
#include "Logic/Login/CLogin.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CLoginData.h"
#include "World/CGameWorld.h"
#include "World/CLoginWorld.h"

using namespace kerneltest;
using Dax::CLoginData;
using Dax::CLogin;
using Dax::CLoginWorld;

namespace {

class LoginWorld : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        m_widgets = new Dax::CWidgetMgr();
    }
    void TearDown() override
    {
        // The world goes before the singletons that came up with it, and the widget manager after
        // them. A test that deletes its world itself has to clear m_world, or it is deleted twice
        // here.
        delete m_world;
        delete Dax::CDisplacement::Getinstance();
        delete Dax::CLanguageWords::GetInstance();
        delete Dax::CExchangeFileMgr::GetInstance();
        m_widgets->release();
        KernelTest::TearDown();
    }
    // The recorder listens to the world, not to CLogin, so what it sees has passed through the
    // relay. m_world must be created first.
    void Relay(EventRecorder& recorder)
    {
        const std::string names[] = {CConectLoginServer::EventName, CCLoginSuccessed::EventName,
                                     CLoginFailed::EventName, CCGameSuccessed::EventName,
                                     CConectGameServer::EventName};
        for (const std::string& name : names)
            m_world->AddEventListener(name, &recorder, &EventRecorder::OnEvent);
    }

    Dax::CWidgetMgr* m_widgets = nullptr;
    CLoginWorld* m_world = nullptr;
};

TEST_F(LoginWorld, RelaysTheFiveEventsWithTheSameObject)
{
    m_world = CLoginWorld::Create("1.0");
    ASSERT_NE(m_world, nullptr);
    ASSERT_NE(CLogin::GetInstance(), nullptr);
    EXPECT_EQ(CLogin::GetInstance()->GetVersion(), "1.0");
    EventRecorder recorder;
    Relay(recorder);

    CConectLoginServer login;
    CCLoginSuccessed ok;
    CLoginFailed failed;
    CCGameSuccessed entered;
    entered.nMapId = 77;
    CConectGameServer game;
    game.strAddress = "gs.example";
    Event* raised[] = {&login, &ok, &failed, &entered, &game};
    for (Event* event : raised) {
        CLogin::GetInstance()->DispatchEvent(*event);
        // Addresses are compared, not names: the relay hands on the very object that was raised,
        // so fields of the derived events, such as nMapId 77, reach the listener.
        EXPECT_EQ(recorder.last, event) << event->name;
    }
    EXPECT_EQ(recorder.names.size(), 5u);
    EXPECT_EQ(static_cast<CCGameSuccessed*>(raised[3])->nMapId, 77);

    // Destroy cuts the relay but leaves CLogin, which still dispatches below; the next test shows
    // it gone once the world is deleted.
    m_world->Destroy();
    recorder.names.clear();
    CLogin::GetInstance()->DispatchEvent(login);
    EXPECT_TRUE(recorder.names.empty()) << "no relay after Destroy";
}

TEST_F(LoginWorld, SecondWorldBuildsANewLoginButKeepsTheDialogs)
{
    m_world = CLoginWorld::Create("1.0");
    Dax::CDisplacement* dialogs = Dax::CDisplacement::Getinstance();
    ASSERT_NE(dialogs, nullptr);
    m_world->Destroy();
    delete m_world;
    m_world = nullptr;
    EXPECT_EQ(CLogin::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CDisplacement::Getinstance(), dialogs);

    m_world = CLoginWorld::Create("1.1");
    ASSERT_NE(CLogin::GetInstance(), nullptr);
    EXPECT_EQ(CLogin::GetInstance()->GetVersion(), "1.1");
    EXPECT_EQ(Dax::CDisplacement::Getinstance(), dialogs);
}

TEST_F(LoginWorld, UnclaimedTouchIsNotClaimed)
{
    m_world = CLoginWorld::Create("1.0");
    engine::Touch touch(1);
    touch.startAt(engine::Vec2(10.f, 10.f));
    EXPECT_FALSE(m_world->ccTouchBegan(&touch, nullptr));
}

TEST_F(LoginWorld, AccountMessageFillsLoginDataAndAsksForTheLoginServer)
{
    CProducerAndConsumer queue;
    Dax::SetMainMessageQueue(&queue);
    CLoginData data;
    m_world = CLoginWorld::Create("1.0");
    EventRecorder recorder;
    Relay(recorder);

    const std::string token = "tok-123";
    CLogin::SetName(42, "fox", 9, token.c_str(), static_cast<int>(token.size()));
    CLogin::SetName(43, nullptr, 0, token.c_str(), 3);
    void* entry = nullptr;
    unsigned size = 0;
    ASSERT_TRUE(queue.Consumer(entry, size));
    Dax::CDataParse in(entry, size);
    ASSERT_EQ(in.ReadUINT(), 531u);
    // An entry starts with the four-byte message id; the world gets only the payload behind it.
    // The entry is given back after the call, as the payload points into it.
    m_world->MessageProc(531, static_cast<char*>(entry) + 4, size - 4);
    queue.GarbageHandle(entry, size);
    EXPECT_FALSE(queue.Consumer(entry, size)) << "a null name posts nothing";

    EXPECT_EQ(data.m_llAccountNum1, 42u);
    EXPECT_EQ(data.m_strAccountName, "fox");
    EXPECT_EQ(data.m_llAccountNum2, 9u);
    EXPECT_EQ(std::string(data.GetLoginToken(), static_cast<size_t>(data.GetLoginTokenLength())), token);
    ASSERT_EQ(recorder.names.size(), 1u);
    EXPECT_EQ(recorder.names[0], CConectLoginServer::EventName);
    Dax::SetMainMessageQueue(nullptr);
}

TEST_F(LoginWorld, OversizedOrInconsistentTokenIsRefused)
{
    CLoginData data;
    m_world = CLoginWorld::Create("1.0");
    EventRecorder recorder;
    Relay(recorder);
    // stated is the length the message claims, held the number of bytes it carries. 2048 and 5000
    // agree but are too long, 10 against 4 disagree, and -1 is negative; since 2048 is refused, a
    // token has to be shorter than that.
    struct Bad {
        int stated;
        int held;
    } cases[] = {{2048, 2048}, {5000, 5000}, {10, 4}, {-1, 0}};
    for (const Bad& c : cases) {
        Dax::CDataBuff b;
        b.PushUInt64(1);
        b.PushString("fox");
        b.PushInt(c.stated);
        b.PushInt(c.held);
        std::string bytes(static_cast<size_t>(c.held), 'x');
        b.PushData(bytes.data(), c.held);
        b.PushUInt64(2);
        m_world->MessageProc(531, b.GetData(), static_cast<unsigned>(b.GetLength()));
        EXPECT_TRUE(recorder.names.empty()) << c.stated;
        // The name comes before the token in the payload, so an empty name shows that it is not
        // stored when the token is refused.
        EXPECT_TRUE(data.m_strAccountName.empty()) << c.stated;
    }
}

class RepairUpdate : public KernelTest {};

// Messages 6 and 8, queued in that order, lead through the game world to the repair screen. The
// repair takes down the managers that entering the login brought up, and a second update result
// builds them again.
TEST_F(RepairUpdate, FromTheGameWorldDestroysTheWorldBeforeTheManagers)
{
    CMainLogic* logic = Launch();
    PostUpdateDone();
    Frames(1);
    ASSERT_TRUE(logic->IsResInited());
    Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
    ASSERT_NE(templates, nullptr);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic("music/bgm/20001.mp3.bt", true);
    // Played so that there is something to stop: effects keep their entry after stopping, so it
    // can be found by its id below.
    unsigned effect = audio->playEffect("music/other/502.mp3.bt");
    ::SendMsg(6, nullptr, 0);
    ::SendMsg(8, nullptr, 0);
    // The game world's start can use up a frame's message time (slow builds).
    ASSERT_TRUE(kerneltest::FramesUntil([logic] { return logic->GetGameStatu() == Dax::EGS_UPDATE_REPAIR; }));
    EXPECT_TRUE(audio->isEnded());
    // The map music stopped; the repair screen starts the login music of its own.
    EXPECT_NE(audio->getBackgroundMusic().find("music/bgm/login.mp3.bt"), std::string::npos);
    ASSERT_EQ(audio->effects().size(), 1u);
    EXPECT_EQ(audio->effects()[0].id, effect);
    EXPECT_TRUE(audio->effects()[0].stopped);
    EXPECT_FALSE(logic->IsResInited());
    EXPECT_EQ(Dax::CTempletMgr::GetInstance(), nullptr);
    PostUpdateDone();
    Frames(1);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    EXPECT_TRUE(logic->IsResInited());
    EXPECT_NE(Dax::CTempletMgr::GetInstance(), nullptr);
}

class PublicBus : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        Dax::SetMainMessageQueue(&m_queue);
        m_bus = new Dax::CPublicDispatcher();
        m_bus->InitEventListener();
        m_settings = new Dax::CSystemSetting();
    }
    void TearDown() override
    {
        delete m_bus;
        Dax::SetMainMessageQueue(nullptr);
        KernelTest::TearDown();
    }
    // Empties the queue and returns the ids in the order they come out, so each call reports only
    // what was posted since the last one.
    std::vector<unsigned> Posted()
    {
        std::vector<unsigned> ids;
        void* entry = nullptr;
        unsigned size = 0;
        while (m_queue.Consumer(entry, size)) {
            Dax::CDataParse in(entry, size);
            ids.push_back(in.ReadUINT());
            m_queue.GarbageHandle(entry, size);
        }
        return ids;
    }
    CProducerAndConsumer m_queue;
    Dax::CPublicDispatcher* m_bus = nullptr;
    Dax::CSystemSetting* m_settings = nullptr;
};

TEST_F(PublicBus, MissingMapResourcesOfferTheDownloadOrANotice)
{
    CCLoadMapResError missing;
    m_bus->DispatchEvent(missing);
    // Before the first-show flag is cleared the event posts 481; afterwards the same event gives
    // 109101 instead.
    EXPECT_EQ(Posted(), std::vector<unsigned>{481});
    m_settings->SetFirstShowDownloadUI(false);
    m_bus->DispatchEvent(missing);
    EXPECT_EQ(Posted(), std::vector<unsigned>{109101});
}

TEST_F(PublicBus, IsTheOneInstanceUntilDeleted)
{
    EXPECT_EQ(Dax::CPublicDispatcher::GetInstance(), m_bus);
    // A second bus raises an alert but still takes over as the instance. Deleting it leaves no
    // instance, so deleting the first one raises the second alert.
    Dax::CPublicDispatcher* second = new Dax::CPublicDispatcher();
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), 1u);
    EXPECT_EQ(Dax::CPublicDispatcher::GetInstance(), second);
    delete second;
    EXPECT_EQ(Dax::CPublicDispatcher::GetInstance(), nullptr);
    // The first one is no longer the instance: deleting it is reported.
    delete m_bus;
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), 2u);
    // TearDown deletes m_bus, so the deleted pointer needs a new bus.
    m_bus = new Dax::CPublicDispatcher();
    EXPECT_EQ(Dax::CPublicDispatcher::GetInstance(), m_bus);
}

}  // namespace

namespace {

class ControlIds : public KernelTest {};

TEST_F(ControlIds, LeavingTheUpdateScreenEndsTheDirectorAndShutsDownOnce)
{
    CMainLogic* logic = Launch();
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
    ::SendMsg(24, nullptr, 0);
    // The first frame handles message 24 and only requests the end; the director is ended after
    // the second, and its release callback shuts the client down.
    Frames(1);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
    Frames(1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    // The release callback ran the shutdown: the world and the bus are gone.
    EXPECT_EQ(logic->GetWorld(), nullptr);
    EXPECT_EQ(Dax::CPublicDispatcher::GetInstance(), nullptr);
    // false says that there was nothing left to shut down.
    EXPECT_FALSE(logic->UnInit());
}

TEST_F(ControlIds, ExitRequestSilencesTheClientAndAsksThePlatformToExit)
{
    // The login starts its music only with its configuration file.
    WriteLoginConfig("");
    CMainLogic* logic = LaunchToLogin();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    audio->playEffect("music/other/403.mp3.bt", true);
    ::SendMsg(2, nullptr, 0);
    Frames(1);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isEnded());
    for (const engine::AudioEngine::Effect& e : audio->effects())
        EXPECT_TRUE(e.stopped) << e.path;
    // The platform side closes the application; the client itself goes on until then.
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    EXPECT_NE(logic->GetWorld(), nullptr);
}

TEST_F(ControlIds, TouchesAreOfferedToTheWorldOnly)
{
    // The logo keeps the client without a world; without the file the update screen would come at
    // once and bring one.
    WriteLogo();
    CMainLogic* logic = Launch();
    ASSERT_EQ(logic->GetWorld(), nullptr);
    engine::Touch touch(3);
    touch.startAt(engine::Vec2(5.f, 5.f));
    EXPECT_FALSE(logic->ccTouchBegan(&touch, nullptr)) << "no world: not claimed";
}

}  // namespace

// Managers across the statuses, pause and resume, and the shutdown of a running client.

#include "KernelFixture.h"
#include "ManagerTable.h"

#include "Config/BuffDataMgr.h"
#include "Config/ChatTuiGao.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/ConfigOnOff.h"
#include "Config/EffectInfoMgr.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/GemDataMgr.h"
#include "Config/HorseData.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/OpenCellData.h"
#include "Config/SkillDataMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/StrengDataMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Login/CDisplacement.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Transfer/TransferPathSearch.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CGlobalData.h"
#include "Engine/AudioEngine.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Logic/Login/CLogin.h"
#include "SDK/font/CFontManager.h"
#include "SDK/net/CCommunicationC.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "World/CGameWorld.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "loopback/ProtocolServer.h"
#include "loopback/RawHttpResponder.h"
#include "SDK/gui/CWidgetForm.h"
#include "ui/UiWriter.h"

using namespace kerneltest;
using lifecycletest::CSingletonRecorder;
using lifecycletest::Everything;
using lifecycletest::SManager;
using lifecycletest::SNamed;

namespace {

using std::chrono::milliseconds;

// Shared helpers for tests that follow the managers made on entering the login world. The list is
// read from the main logic's own creation table, so a row added there with a probe is covered here
// too.
class Lifecycle : public KernelTest {
protected:
    // Addresses in table order, null for a manager that does not exist. Two equal snapshots mean
    // that the managers were kept in place between them.
    static std::vector<const void*> Snapshot()
    {
        std::vector<const void*> out;
        for (const SManager& m : Everything())
            out.push_back(m.instance());
        return out;
    }

    // Uses EXPECT, not ASSERT, so one run names each manager in the wrong state.
    static void ExpectAll(bool exist)
    {
        for (const SManager& m : Everything())
            EXPECT_EQ(m.instance() != nullptr, exist) << m.name;
    }

    // Ids the main logic posts while fn runs, read from a queue of the test's own.
    static std::vector<unsigned> PostedDuring(const std::function<void()>& fn)
    {
        CProducerAndConsumer mine;
        CProducerAndConsumer* main = Dax::GetMainMessageQueue();
        // With the queue swapped, what fn posts is kept from the main loop: a later frame will not
        // act on it. The old queue goes back before the entries are read.
        Dax::SetMainMessageQueue(&mine);
        fn();
        Dax::SetMainMessageQueue(main);
        std::vector<unsigned> ids;
        void* entry = nullptr;
        unsigned size = 0;
        while (mine.Consumer(entry, size)) {
            // The id is the first field of an entry. The entry is handed back only after it has
            // been read, as the parser works on that memory.
            Dax::CDataParse in(entry, size);
            ids.push_back(in.ReadUINT());
            mine.GarbageHandle(entry, size);
        }
        return ids;
    }

    size_t AssertBoxes() const { return engine::Alert::countWithTitle("Assert error"); }
};

TEST_F(Lifecycle, EveryEntryIntoTheLoginWorldKeepsTheSameManagers)
{
    CMainLogic* logic = LaunchToLogin();
    ExpectAll(true);
    std::vector<const void*> first = Snapshot();
    // Taken after the first entry, so the comparison at the end covers the two further round trips
    // and not the launch.
    size_t boxes = AssertBoxes();
    for (int again = 0; again < 2; ++again) {
        ::SendMsg(MsgId::kEnterGame, nullptr, 0);
        Frames(1);
        ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
        ::SendMsg(MsgId::kLeaveGame, nullptr, 0);
        Frames(1);
        ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
        EXPECT_EQ(Snapshot(), first);
    }
    EXPECT_EQ(AssertBoxes(), boxes) << "a manager was constructed twice";
}

// Runs the repair update from both worlds, because the managers have to go whether or not a game
// world is on top of the login data.
TEST_F(Lifecycle, RepairUpdateDeletesTheManagersAndTheNextEntryMakesThemAgain)
{
    struct Case {
        const char* from;
        bool viaGameWorld;
    } cases[] = {{"login world", false}, {"game world", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CMainLogic* logic = LaunchToLogin();
        if (c.viaGameWorld) {
            ::SendMsg(MsgId::kEnterGame, nullptr, 0);
            Frames(1);
            ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
        }
        ::SendMsg(MsgId::kRepairUpdate, nullptr, 0);
        Frames(1);
        EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE_REPAIR);
        // The flag and the managers must change together: the entry after the update relies on the
        // flag to know that they have to be made again.
        EXPECT_FALSE(logic->IsResInited());
        ExpectAll(false);
        // What start-up made survives the repair update.
        EXPECT_NE(Dax::CMemoryMonitor::GetInstance(), nullptr);
        EXPECT_NE(Dax::CLanguageWords::GetInstance(), nullptr);
        EXPECT_NE(Dax::CLoadResource::GetInstance(), nullptr);

        // The same message that ended the first update screen also ends the repair, and leads back
        // to the login world.
        PostUpdateDone();
        Frames(1);
        EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
        EXPECT_TRUE(logic->IsResInited());
        ExpectAll(true);
        // Each case ends with a full shutdown inside the loop, so that the next LaunchToLogin
        // starts from nothing. The engine's file folders are lost in ResetEngine; Launch sets them
        // again.
        valto_shutdown();
        delete CMainLogic::GetInstance();
        ResetEngine();
    }
}

TEST_F(Lifecycle, DirectorReleaseRunsTheShutdownOnce)
{
    CMainLogic* logic = LaunchToLogin();
    ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    // The first frame handles the message and the second ends the director, which is what sets off
    // the shutdown.
    Frames(2);
    ExpectAll(false);
    EXPECT_EQ(Dax::CMemoryMonitor::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CSystemSetting::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CPublicDispatcher::GetInstance(), nullptr);
    EXPECT_EQ(logic->GetWorld(), nullptr);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isEnded());
    EXPECT_EQ(Dax::CLoadResource::GetInstance(), nullptr);  // GetInstance also reports it missing
    // False says that the shutdown has already run. The main logic object itself is still there
    // and is deleted by the test.
    EXPECT_FALSE(logic->UnInit());
    delete logic;
    EXPECT_EQ(CMainLogic::GetInstance(), nullptr);
}

// The destructor ends the sound engine itself, also when the release's shutdown ran
// before and something played again in between.
TEST_F(Lifecycle, DestructorEndsTheSoundEngineAfterAnEarlierRelease)
{
    CMainLogic* logic = LaunchToLogin();
    ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    Frames(2);
    ASSERT_FALSE(logic->UnInit()) << "the release must have run the shutdown";
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic("sound/after_release.mp3", true);
    // The id is kept so that the check below can tell that the last entry of the effect list is
    // this very sound.
    const unsigned effect = audio->playEffect("sound/after_release.wav", true);
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    delete logic;
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Stopped effects stay in the list with a mark, so the list must not be empty even after the
    // engine was ended.
    ASSERT_FALSE(audio->effects().empty());
    EXPECT_EQ(audio->effects().back().id, effect);
    EXPECT_TRUE(audio->effects().back().stopped);
}

TEST_F(Lifecycle, DestroyingWithoutAReleaseShutsDownFromTheDestructor)
{
    LaunchToLogin();
    ::SendMsg(MsgId::kEnterGame, nullptr, 0);
    Frames(1);
    // No exit message was sent and the game world is still running, so the destructor has the
    // whole shutdown to do.
    delete CMainLogic::GetInstance();
    ExpectAll(false);
    EXPECT_EQ(Dax::CMemoryMonitor::GetInstance(), nullptr);
    EXPECT_EQ(CMainLogic::GetInstance(), nullptr);
}

TEST_F(Lifecycle, ShutdownStopsEveryThreadBeforeFreeingWhatItCallsBack)
{
    // A statistics request left hanging, a live login connection that keeps
    // sending, a one-shot report on its way and the loader thread busy with
    // texture sets for the texture manager, all at the moment of exit.
    loopback::RawHttpResponder http;
    // The reply is held back for three seconds, which keeps the request open while the rest of the
    // test runs.
    http.setDefault(loopback::RawHttpResponse::Stall(milliseconds(3000)));
    // Written before the launch, since the client takes the statistics address from this table
    // once it runs.
    WriteStatisticsServer(http.port());
    loopback::ProtocolServer login{loopback::ClientFraming::Plain};
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    // Waits until the request has really arrived, otherwise the exit might find nothing hanging.
    // The frames run meanwhile take no game time.
    ASSERT_TRUE(FramesUntil([&] { return http.requestCount() >= 1; }));
    PostUpdateDone();
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);

    Dax::CDataBuff list;
    list.PushBool(true);
    // The list names the port the loopback server was given, so the login that follows connects to
    // it.
    list.PushString(std::to_string(login.port()) + "|127.0.0.1Login\r\nGAME");
    ::SendMsg(22, list.GetData(), static_cast<unsigned>(list.GetLength()));
    Frames(1);
    CConectLoginServer connect;
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    // The connection is made in the background; the test goes on only when the login reports it as
    // up.
    ASSERT_TRUE(FramesUntil([] { return Dax::CLogin::GetInstance()->IsLoginServerConnected(); }));
    // Heartbeat replies keep the parse thread posting into the main queue.
    for (int i = 0; i < 20; ++i)
        login.send(loopback::EncodeHeartbeatReply(static_cast<uint32_t>(i), 0));
    char report[] = "report";
    // sizeof counts the closing zero too, so 7 bytes are passed for the six letters.
    logic->SaveDataToLoginServ(report, sizeof(report));
    Dax::CLoadResource* textures = Dax::CLoadResource::GetInstance();
    ASSERT_NE(textures, nullptr);
    for (int i = 0; i < 200; ++i) {
        std::string folder = "role/" + std::to_string(i) + "/";
        // Each finished set is reported through a member function of the texture manager. The
        // loader thread must therefore have stopped before that manager is deleted.
        Dax::CLoadResData::GetInstance()->LoadResData(folder.c_str(), 8, textures,
                                                      &Dax::CLoadResource::DecompressCallBack);
    }

    ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    Frames(2);
    // Seen from the server's side: the client must close the socket itself, within three seconds.
    EXPECT_TRUE(login.waitForClientClose(0, milliseconds(3000))) << "the release must end the connection";
    EXPECT_FALSE(logic->UnInit());
    delete logic;
    ExpectAll(false);
}

// The login world with the question box open on its layout.
class QuestionBox : public Lifecycle {
protected:
    // Saves a small layout with one button, launches to the login world and raises the question
    // event. Returns the box, or null if it does not exist, so callers assert on it before use.
    Dax::CMessageBoxYesNo* AskAtLogin()
    {
        uiw::UiWriter w;
        uiw::Common root;
        root.name = "updatanews";
        root.width = 400, root.height = 200;
        w.Root(root, 1);
        uiw::Button confirm;
        confirm.name = "currency_btn211";
        confirm.width = 100, confirm.height = 40;
        w.ButtonRec(confirm);
        EXPECT_TRUE(w.Save(Asset("ui/960X640/updatanews.ui")));
        CMainLogic* logic = Launch();
        // Unlike the defaults, this outcome has an empty resource path and reads from the app, so
        // the engine keeps to the asset folder where the layout was just saved.
        PostUpdateDone("", "1.0.0", true);
        Frames(1);
        EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);

        CMessageBoxYesNoEvent ask;
        ask.nMsgId = 175;
        ask.strText = "question";
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(ask);
        Dax::CMessageBoxYesNo* box = Dax::CMessageBoxYesNo::Getinstance();
        // EXPECT is needed here: ASSERT returns without a value and cannot stand in a function
        // that returns a pointer.
        EXPECT_NE(box, nullptr);
        EXPECT_NE(box ? box->GetWindow() : nullptr, nullptr);
        return box;
    }
};

TEST_F(QuestionBox, WindowGoesWhenItsCloseMessageComesBack)
{
    Dax::CMessageBoxYesNo* box = AskAtLogin();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetWindow(), nullptr);
    // Calls the close handler directly with the button as its sender, as a tap on it would.
    box->CloseTishi(box->GetWindow()->GetChild("currency_btn211"));
    // The handler only posts a message. The window outlives the call and goes when the next frame
    // handles that message, so it is not destroyed beneath the button that is being handled.
    EXPECT_NE(box->GetWindow(), nullptr);
    Frames(1);
    EXPECT_EQ(box->GetWindow(), nullptr);
}

TEST_F(QuestionBox, ExitConfirmedClosesTheWindowBeforeTheDirectorEnds)
{
    Dax::CMessageBoxYesNo* box = AskAtLogin();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetWindow(), nullptr);
    ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    Frames(1);
    // The director ends on the next frame, which deletes the box.
    ASSERT_EQ(Dax::CMessageBoxYesNo::Getinstance(), box);
    // The box is still alive here but its window is already gone, which shows that the message
    // closed it and not the deletion a frame later.
    EXPECT_EQ(box->GetWindow(), nullptr);
    Frames(1);
    EXPECT_EQ(Dax::CMessageBoxYesNo::Getinstance(), nullptr);
}

TEST_F(Lifecycle, PauseReleasesTheFontsAndResumeBringsThemBack)
{
    struct Case {
        const char* where;
        bool inGame;
        // The ids OnResume must post: in the login world it cancels the login under way, in the
        // game world it posts nothing.
        std::vector<unsigned> onResume;
    } cases[] = {{"login world", false, {MsgId::kCancelLogin}}, {"game world", true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CMainLogic* logic = LaunchToLogin();
        if (c.inGame) {
            ::SendMsg(MsgId::kEnterGame, nullptr, 0);
            Frames(1);
            ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
        }
        ASSERT_NE(CFontManager::Instance()->_GetFont(0), nullptr);
        // OnPause itself posts the resume message. Caught in the private queue it is never
        // handled, so the font stays released until OnResume is called by hand.
        EXPECT_EQ(PostedDuring([&] { logic->OnPause(); }), std::vector<unsigned>{MsgId::kResume});
        EXPECT_EQ(CFontManager::Instance()->_GetFont(0), nullptr);
        EXPECT_EQ(PostedDuring([&] { logic->OnResume(); }), c.onResume);
        EXPECT_NE(CFontManager::Instance()->_GetFont(0), nullptr);

        // Through the queue as the platform does it: 10071 brings the font back on the next frame.
        logic->OnPause();
        // This time the resume message went to the real queue, and the frame handles it without a
        // call to OnResume.
        Frames(1);
        EXPECT_NE(CFontManager::Instance()->_GetFont(0), nullptr);
        valto_shutdown();
        delete CMainLogic::GetInstance();
        ResetEngine();
    }
}

// The fixed orders of the life cycle, as the client must keep them.
using namespace Dax;

// The managers in the order entry to the login world must construct them. Singletons missing from
// this list are ignored by the recorder's Of, so it fixes the order of these and says nothing
// about others.
const std::vector<SNamed>& LoginEntryCreations()
{
    static const std::vector<SNamed> order = {
        NAMED(CTempletMgr),
        NAMED(CSkillDataMgr),
        NAMED(CEffectInfoMgr),
        NAMED(CLYXinFaDataMgr),
        NAMED(CLYXinFaExpDataMgr),
        NAMED(CBuffDataMgr),
        NAMED(CEquipAppendDataMgr),
        NAMED(CTransferPathSearch),
        NAMED(CMonsterDropprobMgr),
        NAMED(CHorseDataMgr),
        NAMED(COpenCellData),
        NAMED(CGemDataMgr),
        NAMED(CStrengDataMgr),
        NAMED(CRealmBreakDataMgr),
        NAMED(CRealmBasicDataMgr),
        NAMED(CAniAutoReleaseMgr),
        NAMED(CTaskExplorEpalaceMgr),
        NAMED(CTaskExplorEpalaceMapMgr),
        NAMED(CTaskExplorEpalaceRewardsMgr),
        NAMED(CCommonAttributeDataMgr),
        NAMED(CCommonLevelUpDataMgr),
        NAMED(CMessageBoxYesNo),
        NAMED(CRoleTeam),
        NAMED(CCurrentMapTeam),
        NAMED(CCurrentMapPlayer),
        NAMED(CZoneManager),
        NAMED(CChatTuoGao),
        NAMED(CSpriteTreePacket),
        NAMED(CCollectLogic),
    };
    return order;
}

// Not the creation order reversed: the templates come first in both. The differences matter, such
// as the explore rewards going before the map here but being made after it. The horse weapon logic
// is deleted although entry to the login world does not list it.
const std::vector<SNamed>& RepairDeletions()
{
    static const std::vector<SNamed> order = {
        NAMED(CTempletMgr),
        NAMED(CSkillDataMgr),
        NAMED(CEffectInfoMgr),
        NAMED(CLYXinFaDataMgr),
        NAMED(CLYXinFaExpDataMgr),
        NAMED(CBuffDataMgr),
        NAMED(CEquipAppendDataMgr),
        NAMED(CTransferPathSearch),
        NAMED(CMonsterDropprobMgr),
        NAMED(CTaskExplorEpalaceMgr),
        NAMED(CTaskExplorEpalaceRewardsMgr),
        NAMED(CTaskExplorEpalaceMapMgr),
        NAMED(CRealmBreakDataMgr),
        NAMED(CRealmBasicDataMgr),
        NAMED(CCommonAttributeDataMgr),
        NAMED(CCommonLevelUpDataMgr),
        NAMED(CHorseDataMgr),
        NAMED(CHorseWeaponLogic),
        NAMED(COpenCellData),
        NAMED(CGemDataMgr),
        NAMED(CStrengDataMgr),
        NAMED(CAniAutoReleaseMgr),
        NAMED(CZoneManager),
        NAMED(CRoleTeam),
        NAMED(CCurrentMapTeam),
        NAMED(CCurrentMapPlayer),
        NAMED(CMessageBoxYesNo),
        NAMED(CChatTuoGao),
        NAMED(CSpriteTreePacket),
        NAMED(CCollectLogic),
    };
    return order;
}

// Longer than the repair list, because the exit also takes what start-up made, such as the global
// data, the settings and the language words. The question box goes before the dispatcher, and the
// loader, CLoadResData, well before the texture manager it calls back, CLoadResource, which is
// last.
const std::vector<SNamed>& ExitDeletions()
{
    static const std::vector<SNamed> order = {
        NAMED(CTempletMgr),
        NAMED(CConfigOnOff),
        NAMED(CAdPromotion),
        NAMED(CDisplacement),
        NAMED(CGlobalData),
        NAMED(CSceneMgr),
        NAMED(CTransferPathSearch),
        NAMED(CMonsterDropprobMgr),
        NAMED(CEquipAppendDataMgr),
        NAMED(CSkillDataMgr),
        NAMED(CEffectInfoMgr),
        NAMED(CLYXinFaDataMgr),
        NAMED(CLYXinFaExpDataMgr),
        NAMED(CBuffDataMgr),
        NAMED(CTaskExplorEpalaceMgr),
        NAMED(CTaskExplorEpalaceRewardsMgr),
        NAMED(CTaskExplorEpalaceMapMgr),
        NAMED(CRealmBreakDataMgr),
        NAMED(CRealmBasicDataMgr),
        NAMED(CCommonAttributeDataMgr),
        NAMED(CCommonLevelUpDataMgr),
        NAMED(CLoadResData),
        NAMED(CMessageBoxYesNo),
        NAMED(CPublicDispatcher),
        NAMED(CPresageLogic),
        NAMED(Sarnik::CLog),
        NAMED(CHorseDataMgr),
        NAMED(COpenCellData),
        NAMED(CGemDataMgr),
        NAMED(CStrengDataMgr),
        NAMED(CMemoryMonitor),
        NAMED(CSystemSetting),
        NAMED(CRoleTeam),
        NAMED(CCurrentMapTeam),
        NAMED(CCurrentMapPlayer),
        NAMED(CZoneManager),
        NAMED(CChatTuoGao),
        NAMED(CSpriteTreePacket),
        NAMED(CLanguageWords),
        NAMED(CExchangeFileMgr),
        NAMED(CCollectLogic),
        NAMED(CWidgetMgr),
        NAMED(CAniAutoReleaseMgr),
        NAMED(CLoadResource),
    };
    return order;
}

TEST_F(Lifecycle, LoginWorldEntryCreatesTheManagersInTheirOrder)
{
    CMainLogic* logic = LaunchToLogin();
    // The launch has already made the managers, so they are deleted first; the recorder then sees
    // one complete creation from an empty state.
    ASSERT_TRUE(logic->UnInitRes());
    CSingletonRecorder made(true);
    ASSERT_TRUE(logic->InitRes());
    // A missing, repeated or swapped entry shows up as the first index where the two lists part.
    lifecycletest::ExpectOrder(made.Of(LoginEntryCreations()), CSingletonRecorder::Names(LoginEntryCreations()));
}

TEST_F(Lifecycle, RepairUpdateDeletesTheManagersInTheirOrder)
{
    CMainLogic* logic = LaunchToLogin();
    ::SendMsg(MsgId::kEnterGame, nullptr, 0);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
    // Made by hand if absent, so that its deletion can be recorded. The pointer is not kept,
    // because the constructor registers the object and UnInitRes deletes it.
    if (!CHorseWeaponLogic::GetInstance())
        new CHorseWeaponLogic();
    // With false the recorder reports destructions instead of constructions.
    CSingletonRecorder gone(false);
    ASSERT_TRUE(logic->UnInitRes());
    lifecycletest::ExpectOrder(gone.Of(RepairDeletions()), CSingletonRecorder::Names(RepairDeletions()));
}

TEST_F(Lifecycle, ExitDeletesEverythingInItsOrder)
{
    CMainLogic* logic = LaunchToLogin();
    CLoadResData::GetInstance();  // made by the first texture request
    CSingletonRecorder gone(false);
    // Called directly rather than through the exit message. True means that this call did the
    // shutdown; TearDown then deletes the main logic.
    ASSERT_TRUE(logic->UnInit());
    lifecycletest::ExpectOrder(gone.Of(ExitDeletions()), CSingletonRecorder::Names(ExitDeletions()));
}

TEST_F(Lifecycle, WithoutTheGlobalConstantsInitStopsAtOnce)
{
    // Makes the creation of this one type fail, which stands for a start that breaks off in the
    // middle.
    SetSingletonCreateFault([](const std::type_info& type) { return type == typeid(CGlobalData); });
    CMainLogic* logic = Launch();
    // Cleared straight after the launch, so that the fault cannot reach anything created later in
    // the process.
    SetSingletonCreateFault(nullptr);
    // The main logic exists even though its start broke off, and it still has to be shut down.
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(CGlobalData::GetInstance(), nullptr);
    // What comes before the constants is there.
    EXPECT_NE(Sarnik::CLog::GetInstance(), nullptr);
    EXPECT_NE(CMemoryMonitor::GetInstance(), nullptr);
    EXPECT_NE(CWidgetMgr::GetInstance(), nullptr);
    // Nothing after them was made.
    EXPECT_EQ(CSingleton<CSceneMgr>::GetInstance(), nullptr);
    EXPECT_EQ(CPublicDispatcher::GetInstance(), nullptr);
    EXPECT_EQ(CPresageLogic::GetInstance(), nullptr);
    // Asked through the base template, because the class's own GetInstance also reports a missing
    // instance.
    EXPECT_EQ(CSingleton<CLoadResource>::GetInstance(), nullptr);
    EXPECT_EQ(CExchangeFileMgr::GetInstance(), nullptr);
    EXPECT_EQ(CConfigOnOff::Getinstance(), nullptr);
    EXPECT_EQ(CAdPromotion::GetInstance(), nullptr);
    // The shutdown copes with the half-made start.
    EXPECT_TRUE(logic->UnInit());
    delete logic;
    EXPECT_EQ(CMainLogic::GetInstance(), nullptr);
}

TEST_F(Lifecycle, WithoutRoomForTheToDoListInitStopsThere)
{
    // The fault comes some steps later than in the test before: the constants, the scene manager
    // and the dispatcher now exist, and the break falls between them and the texture manager.
    SetSingletonCreateFault([](const std::type_info& type) { return type == typeid(CPresageLogic); });
    CMainLogic* logic = Launch();
    SetSingletonCreateFault(nullptr);
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(CPresageLogic::GetInstance(), nullptr);
    // Made before the list.
    EXPECT_NE(CGlobalData::GetInstance(), nullptr);
    EXPECT_NE(CSingleton<CSceneMgr>::GetInstance(), nullptr);
    EXPECT_NE(CPublicDispatcher::GetInstance(), nullptr);
    // The start went no further.
    EXPECT_EQ(CSingleton<CLoadResource>::GetInstance(), nullptr);
    EXPECT_EQ(CExchangeFileMgr::GetInstance(), nullptr);
    EXPECT_EQ(CConfigOnOff::Getinstance(), nullptr);
    EXPECT_EQ(CAdPromotion::GetInstance(), nullptr);
    // True again: no shutdown ran before this one, and it has to pass over the singletons that
    // were not made.
    EXPECT_TRUE(logic->UnInit());
    delete logic;
    EXPECT_EQ(CMainLogic::GetInstance(), nullptr);
}

} // namespace

/*
 * Starts the client through the kernel fixture and checks what start-up leaves behind: sizes and
 * fonts, filled hooks, the order of the screens, and how pause, resume and a repeated start are
 * handled. The client tests launch, step by a number of frames and read the result back from the
 * singletons. PostUpdateDone queues the result of the update, which takes the client from the
 * update screen into the login world. The design sizes and the notification centre are checked
 * without a client.
 */
#include "KernelFixture.h"

#include "Engine/Settings.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/ToolkitHooks.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/ServiceHooks.h"
#include "Utility/Utility.h"

using namespace kerneltest;

namespace {

struct FrameCase {
    float frameW, frameH;
    float designW, designH;
};

class DesignSize : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DesignSize, FollowsTheFrameWidth)
{
    const FrameCase& c = GetParam();
    float w = 0, h = 0;
    AppDelegate::DesignSizeForFrame(c.frameW, c.frameH, &w, &h);
    EXPECT_FLOAT_EQ(w, c.designW);
    EXPECT_FLOAT_EQ(h, c.designH);
}

// The pairs 800/801 and 854/855 pin the widths that are scaled: 854 x 480 becomes 1.2 times as
// large, 1024.8 x 576, while 855 x 480 keeps its own size. 640 x 360 gives 960 x 576 too, which is
// no single factor (1.5 and 1.6).
INSTANTIATE_TEST_SUITE_P(Frames, DesignSize,
                         ::testing::Values(FrameCase{800, 480, 960, 576}, FrameCase{640, 360, 960, 576},
                                           FrameCase{801, 480, 801, 480}, FrameCase{854, 480, 1024.8f, 576},
                                           FrameCase{855, 480, 855, 480}, FrameCase{1280, 720, 1280, 720}));

class StartUp : public KernelTest {};

TEST_F(StartUp, FrameOf854GivesWideDesignScaleAndFont)
{
    CMainLogic* logic = Launch(854, 480);
    ASSERT_NE(logic, nullptr);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_FLOAT_EQ(director->getDesignResolutionSize().width, 1024.8f);
    EXPECT_FLOAT_EQ(director->getDesignResolutionSize().height, 576.0f);

    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->getResolutionSize().width, 1024.8f);
    // The map camera takes the same design size: what is "in view" for the auto fight.
    EXPECT_FLOAT_EQ(Dax::CViewPort::GetInstance()->GetViewSize().width, 1024.8f);
    EXPECT_FLOAT_EQ(Dax::CViewPort::GetInstance()->GetViewSize().height, 576.0f);
    // The two numbers in this name are the divisors of the scale below. 1024 / 960 is about 1.07
    // and 576 / 640 is 0.9, so the height decides.
    EXPECT_EQ(settings->getResolution(), "960X640");
    // min(1024 / 960, 576 / 640): the width is truncated first.
    EXPECT_FLOAT_EQ(settings->GetScale(), 0.9f);
    ASSERT_NE(Dax::CWidgetMgr::GetInstance(), nullptr);
    EXPECT_FLOAT_EQ(Dax::CWidgetMgr::GetInstance()->getScaleX(), 0.9f);

    // A 1024 x 576 window takes 17 less the configured size (0 here).
    ASSERT_NE(CFontManager::Instance()->_GetFont(0), nullptr);
    EXPECT_FLOAT_EQ(CFontManager::Instance()->_GetFont(0)->GetFontSize(), PixelToPhysical(17.0f));
}

// The product has no test environment to fill the lower layers' hooks: the main logic must.
TEST_F(StartUp, TheMainLogicFillsTheLowerLayersHooks)
{
    // Both tables go back to their defaults before the launch, so that hooks set earlier cannot
    // make the checks below pass.
    Dax::SetToolkitHooks(Dax::SToolkitHooks());
    SetServiceHooks(SServiceHooks());
    Launch();
    EXPECT_NE(Dax::GetToolkitHooks().pText, nullptr);
    ASSERT_NE(GetServiceHooks().pStoragePath, nullptr);
    std::string folder;
    DocumentPath(folder);
    EXPECT_EQ(folder, Storage("valto"));
}

TEST_F(StartUp, OtherWindowsTakeTheLargerFont)
{
    Launch(1280, 720);
    ASSERT_NE(CFontManager::Instance()->_GetFont(0), nullptr);
    EXPECT_FLOAT_EQ(CFontManager::Instance()->_GetFont(0)->GetFontSize(), PixelToPhysical(22.0f));
}

TEST_F(StartUp, LogoFadesForTwoSecondsOfFrameTime)
{
    // The file has to be there before the launch; without it the logo is skipped, as the next test
    // shows.
    WriteLogo();
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGO);
    Frames(110);  // 1.83 s
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGO);
    // 125 frames in all are about 2.08 s at 60 frames a second, so the end of the fade lies
    // between the two checks.
    Frames(15);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
    EXPECT_NE(logic->GetWorld(), nullptr);
}

TEST_F(StartUp, NoLogoGoesToTheUpdateScreenAtOnce)
{
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_UPDATE);
}

TEST_F(StartUp, NothingIsDrainedWhileTheLogoShows)
{
    WriteLogo();
    CMainLogic* logic = Launch();
    PostUpdateDone();
    Frames(30);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGO);
    Frames(100);
    // The fade ended: the update screen came, then the queued 9 took the client on.
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
}

TEST_F(StartUp, SecondStartUpCallKeepsTheRunningClient)
{
    int foreground = 0;
    // A non-null start value that is never dereferenced, so the null check at the end proves that
    // the observer was called with null.
    engine::Object* sent = reinterpret_cast<engine::Object*>(1);
    engine::NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground",
                                                           [&](engine::Object* object) {
                                                               ++foreground;
                                                               sent = object;
                                                           });
    CMainLogic* first = Launch();
    AppDelegate* app = AppDelegate::GetInstance();
    EXPECT_EQ(foreground, 0) << "the first start is no return to the foreground";
    // The native entry is called a second time; it must keep both objects and send one
    // notification with a null object.
    valto_nativeInit(854, 480, m_storage.c_str());
    EXPECT_EQ(AppDelegate::GetInstance(), app);
    EXPECT_EQ(CMainLogic::GetInstance(), first);
    EXPECT_EQ(foreground, 1);
    EXPECT_EQ(sent, nullptr);
    // The lambda refers to locals of this test, so it must be gone before they are.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Graphics listeners may drop themselves or others while the notification runs.
TEST(ForegroundNotification, ObserversRemovedDuringThePostAreNotCalledAgain)
{
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    // While the post runs, a removes b, which was registered after it, and adds c. b must be
    // skipped and c must wait for the next post, so the first post reaches one observer.
    center->addObserver(&a, "event_come_to_foreground", [&](engine::Object*) {
        calls.push_back("a");
        center->removeObserver(&b, "event_come_to_foreground");
        center->addObserver(&c, "event_come_to_foreground", [&](engine::Object*) { calls.push_back("c"); });
    });
    center->addObserver(&b, "event_come_to_foreground", [&](engine::Object*) { calls.push_back("b"); });
    center->addObserver(&b, "other", [&](engine::Object*) { calls.push_back("other"); });

    EXPECT_EQ(center->postNotification("event_come_to_foreground"), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    calls.clear();
    center->removeAllObservers(&a);
    EXPECT_EQ(center->postNotification("event_come_to_foreground"), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
    // b was removed for one name only, so its observer of the other name still answers.
    EXPECT_EQ(center->postNotification("other"), 1);
    // The observers left over refer to locals here, so the centre goes before they do.
    engine::NotificationCenter::destroyInstance();
}

TEST_F(StartUp, OnlyTheFirstRunQueuesTheStartUpRecord)
{
    CMainLogic* logic = Launch();
    EXPECT_EQ(logic->GetStatisticsCount(), 1u);
    // Shutdown and reset imitate a restart of the application. The flag checked at the end has to
    // survive them, so that a later run can be told from the first.
    valto_shutdown();
    ResetEngine();

    logic = Launch();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->GetStatisticsCount(), 0u);
    EXPECT_EQ(engine::Settings::getInstance()->getIntegerForKey("StatisticsFalg", 0), 1);
}

TEST_F(StartUp, ClientNineEntersTheLoginWorldWithResourcesOnce)
{
    CMainLogic* logic = Launch();
    // The two arguments come back below as resource subfolder and app version.
    PostUpdateDone("res_b", "2.1.0");
    Frames(1);
    EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    EXPECT_TRUE(logic->IsResInited());
    EXPECT_EQ(logic->GetAppVersion(), "2.1.0");
    // Leaving the update screen handed its outcome to the bridge.
    EXPECT_EQ(updateGlobal::getInstance()->get_resource_subfolder(), "res_b");
    EXPECT_FALSE(updateGlobal::getInstance()->get_is_read_from_app());
    Dax::CWorld* world = logic->GetWorld();
    ASSERT_NE(world, nullptr);

    // Entering the same status again changes nothing.
    logic->_SetGameStatu(Dax::EGS_LOGIN);
    EXPECT_EQ(logic->GetWorld(), world);
}

TEST_F(StartUp, BackgroundPausesAndForegroundResumes)
{
    CMainLogic* logic = Launch();
    PostUpdateDone();
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    valto_onPause();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(CFontManager::Instance()->_GetFont(0), nullptr);
    valto_onResume();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    Frames(1);
    EXPECT_NE(CFontManager::Instance()->_GetFont(0), nullptr);
}

// The login world started the login music; the background stops it and the
// foreground brings it back only while switch 8 is clear.
struct MusicCase {
    bool musicOff;
    bool playingAfterForeground;
};

// StartUp already derives from the gtest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class MusicAcrossBackground : public StartUp, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicAcrossBackground, FollowsSwitchEight)
{
    // The login starts its music only with its configuration file.
    WriteLoginConfig("");
    CMainLogic* logic = Launch();
    PostUpdateDone();
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_LOGIN);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    EXPECT_NE(audio->getBackgroundMusic().find("music/bgm/login.mp3.bt"), std::string::npos);

    // Set only once the login music plays, so it is the resume, not the login, that has to obey
    // it. The pause leaves the music stopped either way.
    Dax::CSystemSetting::GetInstance()->setClientValue(Dax::CLIENT_MUSIC_OFF, GetParam().musicOff);
    valto_onPause();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    valto_onResume();
    EXPECT_EQ(audio->isBackgroundMusicPlaying(), GetParam().playingAfterForeground);
}

INSTANTIATE_TEST_SUITE_P(Switch, MusicAcrossBackground,
                         ::testing::Values(MusicCase{false, true}, MusicCase{true, false}));

}  // namespace

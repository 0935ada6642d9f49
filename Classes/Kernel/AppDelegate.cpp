/*
 * Starts the game client on a host's call and passes pause, resume and shutdown on to it. The C
 * functions at the end are the entry points: the first valto_nativeInit stores the frame size and
 * storage path, then runs the launch, which picks the design size, shares it with the settings and
 * map camera, and creates and starts the main logic. Pause and resume do nothing until the
 * delegate exists.
 */
#include "Kernel/AppDelegate.h"

#include "Config/UserDefaultManager.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/NotificationCenter.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/Map/ViewPort.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"

using Dax::CSystemSetting;

AppDelegate::AppDelegate() : CSingleton(Dax::SSingletonTakeOver())
{
}

AppDelegate::~AppDelegate()
{
    // The launch creates the main logic without keeping a pointer, so its singleton is the handle
    // for deleting it here.
    CMainLogic::DestroyInstance();
}

void AppDelegate::setAndroid_sdcardpath(std::string path)
{
    updateGlobal::getInstance()->set_sdCardPath_android(path);
}

void AppDelegate::DesignSizeForFrame(float frameWidth, float frameHeight, float* width, float* height)
{
    // Frames up to 800 wide get a fixed 960 by 576, which is 800 by 480 times 1.2. A width of
    // exactly 854 gets 1024.8, again 1.2 times. Other widths keep the frame's size: 1280 by 720
    // stays 1280 by 720.
    if (frameWidth <= 800.0f) {
        *width = 960.0f;
        *height = 576.0f;
    } else if (frameWidth == 854.0f) {
        *width = 1024.8f;
        *height = 576.0f;
    } else {
        *width = frameWidth;
        *height = frameHeight;
    }
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    const int platform = kPlatformAndroid;
    // The constructor registers the object as the singleton, so the new pointer is not stored and
    // is fetched again below.
    if (!CSystemSetting::GetInstance())
        new CSystemSetting();
    CSystemSetting* settings = CSystemSetting::GetInstance();

    float width = 0.0f;
    float height = 0.0f;
    if (platform == kPlatformIPad) {
        director->setFrameSize(1024.0f, 768.0f);
        width = 1024.0f;
        height = 768.0f;
        director->setDesignResolutionSize(width, height);
    } else {
        engine::Size frame = director->getFrameSize();
        DesignSizeForFrame(frame.width, frame.height, &width, &height);
        director->setDesignResolutionSize(width, height);
    }
    // Settings and camera get the size before the main logic is created, so its start-up can
    // already read it.
    settings->setResolutionSize(engine::Size(width, height));
    // The map camera and the auto fight's search for monsters in view read it.
    if (Dax::CViewPort* camera = Dax::CViewPort::GetInstance())
        camera->SetViewSize(Dax::GameSize(width, height));

    new CMainLogic();
    CMainLogic* logic = CMainLogic::GetInstance();
    if (logic) {
        updateGlobal* bridge = updateGlobal::getInstance();
        std::string device = bridge->getAndroidMobileInfo(AndroidMobileInfo_DeviceId);
        std::string platName = bridge->getPlatName();
        std::string version = bridge->getAndroidMobileInfo(AndroidMobileInfo_Version);
        logic->SetStatisticsIdentity(device, platName, version);
        static const tag_AndroidMobileInfo kRest[] = {AndroidMobileInfo_5, AndroidMobileInfo_6, AndroidMobileInfo_3,
                                                      AndroidMobileInfo_4, AndroidMobileInfo_7, AndroidMobileInfo_9,
                                                      AndroidMobileInfo_2, AndroidMobileInfo_10};
        // Three fields come first and the eight kinds of kRest follow in array order, giving
        // eleven values between commas. An empty answer keeps its comma, so the later fields do
        // not shift.
        std::string value = device + "," + platName + "," + version;
        for (tag_AndroidMobileInfo kind : kRest)
            value += "," + bridge->getAndroidMobileInfo(kind);
        logic->AddStatisticsData(1, 16, value);
        CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
        if (store) {
            store->setIntegerForKey("StatisticsFalg", 1);
            store->saveData();
        }
        // Started last, once the identity and the first statistics record are in place.
        logic->Start();
    }
    director->setAnimationInterval(1.0 / 60.0);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    CMainLogic* logic = CMainLogic::GetInstance();
    if (logic) {
        // Data is saved before the logic is told of the pause.
        logic->saveData();
        logic->OnPause();
    }
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director::getInstance()->resume();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // The value is written only when music is not switched off, so a player's choice of silence
    // survives the resume.
    if (settings && !settings->getClientValue(Dax::CLIENT_MUSIC_OFF))
        settings->setClientValue(Dax::CLIENT_MUSIC_OFF, false);
}

extern "C" {

void valto_nativeInit(int width, int height, const char* storagePath)
{
    // A second call comes from a re-created drawing surface: the game goes on,
    // only the engine's graphics listeners hear of it.
    if (AppDelegate::GetInstance()) {
        engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
        return;
    }
    // Must come before the launch, which derives the design size from the director's frame size.
    engine::Director::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    AppDelegate* app = new AppDelegate();
    // A std::string cannot be built from a null pointer, so a null path becomes an empty one.
    app->setAndroid_sdcardpath(storagePath ? storagePath : "");
    app->applicationDidFinishLaunching();
}

void valto_onPause()
{
    if (AppDelegate::GetInstance())
        AppDelegate::GetInstance()->applicationDidEnterBackground();
}

void valto_onResume()
{
    if (AppDelegate::GetInstance())
        AppDelegate::GetInstance()->applicationWillEnterForeground();
}

int valto_gameStatus()
{
    CMainLogic* logic = CMainLogic::GetInstance();
    // A 0 can mean that there is no main logic yet.
    return logic ? static_cast<int>(logic->GetGameStatu()) : 0;
}

void valto_shutdown()
{
    AppDelegate::DestroyInstance();
}

} // extern "C"

#pragma once
// A client started the way the platform side starts it, in folders of its own,
// with loopback servers on demand. Every test ends with no main logic left.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Alert.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Settings.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Kernel/AppDelegate.h"
#include "Logic/Setting/CSystemSetting.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CLoging.h"
#include "SDK/net/CHttpCommunication.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"
#include "fixtures/Layouts.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "ui/ImageFixture.h"
#include "ui/LoadingAssets.h"

#include "TempDir.h"

namespace kerneltest {

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::string dir = path.substr(0, path.rfind('/'));
    std::string cmd = "mkdir -p '" + dir + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Polls cond on this thread for up to timeout, running frames of dt meanwhile: of no time
// unless the caller says, since how many frames the wait takes is the machine's.
inline bool FramesUntil(const std::function<bool()>& cond, std::chrono::milliseconds timeout = std::chrono::seconds(5),
                        float dt = 0.f)
{
    auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (cond())
            return true;
        engine::Director::getInstance()->frame(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = m_dir.path();
        m_assets = m_root + "/assets";
        m_storage = m_root + "/storage";
        ASSERT_EQ(std::system(("mkdir -p '" + m_assets + "' '" + m_storage + "'").c_str()), 0);
        ResetEngine();
        UseFolders();
        // The game world cannot start without its loading window.
        ASSERT_TRUE(uiw::SaveLoadingAssets(m_assets));
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_storage + "/");
        engine::Log::clearEntries();
        engine::Log::setEcho(false);
        engine::Alert::clearHistory();
        updateGlobal::getInstance()->set_resource_subfolder("");
        updateGlobal::getInstance()->set_is_read_from_app(true);
        // The main loop cuts a frame short once its handlers used 40 ms of processor time;
        // under sanitizers on a loaded machine one handler can, and a test's "two frames
        // later" would then fail. A counting clock keeps budgets out of tests that do not
        // set their own.
        os::SetThreadCpuClockForTest([] {
            static std::atomic<int64_t> ticks{0};
            return ticks.fetch_add(1);
        });
        m_liveBefore = engine::Object::liveCount();
    }

    void TearDown() override
    {
        valto_shutdown();
        delete CMainLogic::GetInstance();
        delete Dax::CSystemSetting::GetInstance();
        os::SetThreadCpuClockForTest(nullptr);
        os::SetWallClockForTest(nullptr);
        os::SetRandomForTest(nullptr);
        ResetEngine();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
        CLoging::Inst().Destroy();
        engine::Log::setEcho(true);
    }

    static void ResetEngine()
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

    // Points the engine's files at the test folders (after a ResetEngine too).
    void UseFolders()
    {
        engine::Files::getInstance()->setAssetRoot(m_assets);
        engine::Files::getInstance()->setStorageRoot(m_storage);
    }

    // A log file of this run: the update screen moves the log root to the game's
    // folder, and files opened before stay where they were.
    std::string LogText(const std::string& name) const
    {
        return ReadFile(m_storage + "/LogFiles/" + name) + ReadFile(m_storage + "/valto/LogFiles/" + name);
    }

    std::string Asset(const std::string& rel) const { return m_assets + "/" + rel; }
    std::string Storage(const std::string& rel) const { return m_storage + "/" + rel; }

    // loginConfig.xml with the server-list address (empty: no serverconfig section).
    void WriteLoginConfig(const std::string& serverListUrl)
    {
        fixtures::PlistWriter plist;
        plist.Section("font").SetString("format", "DroidSans").SetInteger("size", 0);
        if (!serverListUrl.empty())
            plist.Section("serverconfig").SetString("serverlist", serverListUrl);
        WriteText(Asset("Config/database/loginConfig.xml"), plist.Xml());
    }

    void WriteLogo()
    {
        ASSERT_TRUE(uiw::SaveBytes(Asset("Pro_logo.png"), uiw::PngHeader(64, 32)));
    }

    // Global constants 505 and 506: where statistics go.
    void WriteStatisticsServer(unsigned short port)
    {
        fixtures::TableWriter table(fixtures::layouts::GlobalData());
        table.AddRow({505, 0, "http://127.0.0.1"});
        table.AddRow({506, static_cast<int>(port), ""});
        ASSERT_TRUE(table.WriteFile(Asset("res/d_global.res")));
    }

    // Starts the client as the platform side does; the logo status is left at once
    // unless the test wrote the logo.
    CMainLogic* Launch(int width = 854, int height = 480)
    {
        UseFolders();
        valto_nativeInit(width, height, m_storage.c_str());
        return CMainLogic::GetInstance();
    }

    // Launched and taken to the login world by the update outcome.
    CMainLogic* LaunchToLogin()
    {
        CMainLogic* logic = Launch();
        EXPECT_NE(logic, nullptr);
        PostUpdateDone();
        Frames(1);
        EXPECT_EQ(logic ? logic->GetGameStatu() : Dax::EGS_NONE, Dax::EGS_LOGIN);
        WriteLoadingAssetsWhereRead();
        return logic;
    }

    // The loading window's files in the folder the engine now reads from (the
    // update outcome may have moved it to the resource folder on storage).
    static void WriteLoadingAssetsWhereRead()
    {
        const std::string layout = "ui/960X640/loading.ui";
        const std::string full = engine::Files::getInstance()->fullPathForFilename(layout);
        ASSERT_GT(full.size(), layout.size());
        ASSERT_TRUE(uiw::SaveLoadingAssets(full.substr(0, full.size() - layout.size() - 1)));
    }

    void Frames(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->frame(dt);
    }

    // Posts client message 9 as the updater's worker does.
    static void PostUpdateDone(const std::string& resPath = "res_a", const std::string& version = "1.0.0",
                               bool readFromApp = false)
    {
        Dax::CDataBuff payload;
        payload.PushBool(true);
        payload.PushString(resPath);
        payload.PushBool(readFromApp);
        payload.PushString(version);
        ::SendMsg(9, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
    }

    TempDir m_dir{"valto_kernel"};
    std::string m_root;
    std::string m_assets;
    std::string m_storage;
    long m_liveBefore = 0;
};

// Records the events of one name raised on a dispatcher.
class EventRecorder : public CObjectBase {
public:
    void OnEvent(Event& event)
    {
        names.push_back(event.name);
        last = &event;
        if (onEvent)
            onEvent(event);
    }
    std::vector<std::string> names;
    Event* last = nullptr;
    std::function<void(Event&)> onEvent;
};

} // namespace kerneltest

#pragma once
// Shared set-up of the entity tests: a temporary asset root for map fixtures, a
// 960 x 640 director with the game scene, the public bus, and a recorder of the
// bus events by name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Alert.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Event.h"
#include "ShowObject/SceneMgr.h"
#include "TempDir.h"
#include "Utility/Utility.h"
#include "maps/MapWriter.h"

namespace entitytest {

class BusRecorder : public CObjectBase {
public:
    void OnEvent(Event& event) {
        names.push_back(event.name);
        if (onEvent) onEvent(event);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& s : names)
            if (s == name) ++n;
        return n;
    }
    std::vector<std::string> names;
    std::function<void(Event&)> onEvent;
};

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        engine::PoolManager::getInstance()->drain();
        m_liveBefore = engine::Object::liveCount();
        m_dir.reset(new TempDir("valto_entity"));
        ASSERT_FALSE(m_dir->path().empty());
        m_root = m_dir->path();
        engine::Files::getInstance()->setAssetRoot(m_root);
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(960.f, 640.f);
        director->setDesignResolutionSize(960.f, 640.f);
        SetRetina(false);
        m_scenes = new Dax::CSceneMgr();
        ASSERT_TRUE(m_scenes->Init());
        m_bus = new Dax::CPublicDispatcher();
        engine::Alert::clearHistory();
    }

    void TearDown() override {
        for (auto& entry : m_listened) m_bus->RemoveEventListener(entry, &m_recorder);
        delete m_bus;
        delete m_scenes;
        os::SetWallClockForTest(nullptr);
        engine::PoolManager::getInstance()->drain();
        ResetEngine();
        engine::PoolManager::getInstance()->drain();
        SetRetina(false);
        m_dir.reset();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    static void ResetEngine() {
        // The HTTP worker hands replies to the director: it stops first (the hub asks for the
        // promoter list at its start).
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::Files::destroyInstance();
    }

    void Listen(const std::string& name) {
        m_bus->AddEventListener(name, &m_recorder, &BusRecorder::OnEvent);
        m_listened.push_back(name);
    }

    // A touch at a design point (y up).
    static void TouchAt(engine::Touch& touch, float x, float y) { touch.setTouchInfo(engine::Vec2(x, 640.f - y)); }

    void WriteMaps(const mapw::MapSetWriter& maps) { ASSERT_TRUE(maps.Write(m_root)); }

    std::unique_ptr<TempDir> m_dir;
    std::string m_root;
    long m_liveBefore = 0;
    Dax::CSceneMgr* m_scenes = nullptr;
    Dax::CPublicDispatcher* m_bus = nullptr;
    BusRecorder m_recorder;
    std::vector<std::string> m_listened;
};

// A grid from rows, failing the test on a bad picture.
inline mapw::MapGrid Grid(const std::vector<std::string>& rows) {
    mapw::MapGrid grid;
    std::string error;
    EXPECT_TRUE(mapw::MapGrid::FromAscii(rows, grid, &error)) << error;
    return grid;
}

}  // namespace entitytest

#pragma once
// Shared set-up of the map tests: a temporary asset root and a 960 x 640
// director with a running scene; engine objects must all be gone afterwards.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/TextureCache.h"
#include "TempDir.h"
#include "Utility/Utility.h"
#include "World/CLoadResData.h"

namespace maptest {

// How long a test waits for a loader thread: generous for a busy sanitizer build;
// a passing wait returns at once.
constexpr std::chrono::seconds kLoaderPatience(60);

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::PoolManager::getInstance()->drain();
        m_liveBefore = engine::Object::liveCount();
        m_tmp.reset(new TempDir("map"));
        m_root = m_tmp->path();
        ASSERT_FALSE(m_root.empty());
        engine::Files::getInstance()->setAssetRoot(m_root);
        director()->setFrameSize(960.f, 640.f);
        director()->setDesignResolutionSize(960.f, 640.f);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        SetRetina(false);
    }

    void TearDown() override {
        delete Dax::CLoadResData::GetInstance();  // joins the loader thread first
        director()->frame(0.f);                   // hand-backs queued by the loaders
        engine::TextureCache::destroyInstance();
        director()->frame(0.f);
        engine::PoolManager::getInstance()->drain();
        engine::Director::destroyInstance();
        engine::PoolManager::getInstance()->drain();
        engine::Files::destroyInstance();
        m_tmp.reset();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Runs frames until done() or the patience ran out.
    bool runUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + kLoaderPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            director()->frame(0.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::unique_ptr<TempDir> m_tmp;
    std::string m_root;
    engine::Scene* m_scene = nullptr;

private:
    long m_liveBefore = 0;
};

}  // namespace maptest

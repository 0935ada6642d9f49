#pragma once
// Shared set-up of the animation tests: a temporary asset root holding the
// animation fixture set, a 960 x 640 director with a running scene, the parsed
// file cache, the texture-set loader and the keep-alive manager.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Alert.h"
#include "TempDir.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/KeypadDispatcher.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "OS/Clock.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "Utility/Utility.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "anim/AnimWriter.h"

// How long a test waits for the loader thread: generous, since a busy sanitizer
// build may leave it unscheduled for seconds; a passing wait returns at once.
constexpr std::chrono::seconds kLoaderPatience(60);

class AnimTest : public ::testing::Test {
protected:
    static constexpr const char* kVersion = "7";

    void SetUp() override
    {
        engine::Director::destroyInstance();
        engine::PoolManager::getInstance()->drain();
        m_liveBefore = engine::Object::liveCount();
        m_tmp.reset(new TempDir("anim"));
        m_root = m_tmp->path();
        ASSERT_FALSE(m_root.empty());
        engine::Files::getInstance()->setAssetRoot(m_root);
        ASSERT_TRUE(animw::WriteAnimFixtureSet(m_root, kVersion));
        director()->setFrameSize(960.f, 640.f);
        director()->setDesignResolutionSize(960.f, 640.f);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        SetRetina(false);
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion(kVersion);
        m_keep.reset(new Dax::CAniAutoReleaseMgr());
        engine::Alert::clearHistory();
    }

    void TearDown() override
    {
        os::SetThreadCpuClockForTest(nullptr);
        delete Dax::CLoadResData::GetInstance(); // joins the loader thread first
        director()->frame(0.f);                  // hand-backs queued by the loader
        m_keep.reset();
        m_loader.reset();
        engine::PoolManager::getInstance()->drain();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::destroyInstance();
        engine::KeypadDispatcher::destroyInstance();
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        engine::Files::destroyInstance();
        SetRetina(false);
        m_tmp.reset();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    std::string asset(const std::string& rel) const { return m_root + "/" + rel; }

    void frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
            director()->frame(dt);
    }

    // Runs frames (with the loader's upload step) until done() or the loader's patience ran out.
    bool runUntil(const std::function<bool()>& done)
    {
        auto end = std::chrono::steady_clock::now() + kLoaderPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            m_loader->LoadResource();
            director()->frame(0.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::Texture* cached(const std::string& rel) const
    {
        return engine::TextureCache::getInstance()->textureForKey(rel);
    }

    std::unique_ptr<TempDir> m_tmp;
    std::string m_root;
    engine::Scene* m_scene = nullptr;
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;

private:
    long m_liveBefore = 0;
};

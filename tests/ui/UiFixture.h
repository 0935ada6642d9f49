#pragma once
// Shared set-up of the toolkit tests: a temporary asset root, a 960 x 640
// director with a running scene, the settings at 960 x 640, font 0 and a
// sprite sheet of a few frames.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Alert.h"
#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"
#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CDrag.h"
#include "Utility/Utility.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

#include "TempDir.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::destroyInstance();
        m_liveBefore = engine::Object::liveCount();
        m_tmp.reset(new TempDir("uicore"));
        ASSERT_FALSE(m_tmp->path().empty());
        m_root = m_tmp->path();
        engine::Files::getInstance()->setAssetRoot(m_root);
        director()->setFrameSize(960.f, 640.f);
        director()->setDesignResolutionSize(960.f, 640.f);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        SetRetina(false);
        m_settings.reset(new Dax::CSystemSetting());
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_fonts.reset(new CFontManager());
        ASSERT_TRUE(m_fonts->RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true));
        writeSheet();
        engine::Alert::clearHistory();
        engine::DrawRecorder::getInstance().clear();
    }

    void TearDown() override
    {
        m_drag.reset();
        m_fonts->Uninitialize();
        m_fonts.reset();
        m_settings.reset();
        delete Dax::CExchangeFileMgr::GetInstance();
        // A transfer still under way (the promoter list the hub asks for at its start) holds
        // its request and reply until it ends: end it while its reply can still be dropped.
        engine::HttpClient::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::destroyInstance();
        engine::Files::destroyInstance();
        engine::DrawRecorder::getInstance().clear();
        SetRetina(false);
        m_tmp.reset();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    std::string asset(const std::string& rel) const { return m_root + "/" + rel; }

    // Layout "ui/<name>" as the loader reads it for 960X640.
    void saveLayout(const std::string& name, const uiw::UiWriter& w)
    {
        ASSERT_TRUE(w.Save(asset("ui/960X640/" + name)));
    }

    void saveText(const std::string& rel, const std::string& text)
    {
        ASSERT_TRUE(uiw::SaveText(asset(rel), text));
    }

    // Frames "bg.png" 100 x 50, "icon.png" 40 x 40 and "bar.png" 30 x 10 of "ui/sheet.vimg".
    void writeSheet()
    {
        ASSERT_TRUE(uiw::SaveBytes(asset("ui/sheet.vimg"), uiw::TinyImage(256, 256)));
        std::vector<uiw::SheetFrame> frames(3);
        frames[0].name = "bg.png";
        frames[0].x = 0, frames[0].y = 0, frames[0].w = 100, frames[0].h = 50;
        frames[1].name = "icon.png";
        frames[1].x = 100, frames[1].y = 0, frames[1].w = 40, frames[1].h = 40;
        frames[2].name = "bar.png";
        frames[2].x = 0, frames[2].y = 60, frames[2].w = 30, frames[2].h = 10;
        saveText("ui/sheet.plist", uiw::SheetPlist("sheet.vimg", frames));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));
    }

    size_t assertBoxes() const { return engine::Alert::countWithTitle("Assert error"); }

    // A touch at a design point (y up); the registry converts from view pixels.
    struct TouchAt {
        explicit TouchAt(float x, float y) : touch(new engine::Touch(1))
        {
            touch->startAt(engine::Vec2(x, 640.f - y));
        }
        ~TouchAt() { touch->release(); }
        void moveTo(float x, float y) { touch->setTouchInfo(engine::Vec2(x, 640.f - y)); }
        engine::Touch* operator->() { return touch; }
        engine::Touch* get() { return touch; }
        engine::Touch* touch;
    };

    void drain() { engine::PoolManager::getInstance()->drain(); }

    void makeDrag() { m_drag.reset(new Dax::CDrag()); }

    std::unique_ptr<TempDir> m_tmp;
    std::string m_root;
    engine::Scene* m_scene = nullptr;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    std::unique_ptr<CFontManager> m_fonts;
    struct DragDeleter {
        void operator()(Dax::CDrag* d) const { d->release(); }
    };
    std::unique_ptr<Dax::CDrag, DragDeleter> m_drag;

private:
    long m_liveBefore = 0;
};

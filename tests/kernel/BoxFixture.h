/*
 * Builds the shared UI singletons by hand over a temporary asset folder, and deletes them after
 * the test. SetUp lays the engine down first, then the settings, fonts, widget registry, event bus
 * and text table, and last installs the fixture's own queue as the main one. A test saves layouts,
 * sends touches to widgets with Tap and reads the result from Posted, which empties the queue.
 * TearDown detaches the queue before anything else and ends by comparing the live engine objects
 * with the count SetUp took.
 */
#pragma once
// A bare UI world for the shared singletons: a 960 x 640 director with a
// running scene, font 0, the widget registry, the event bus, the UI text
// table and a main queue the test reads back.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Alert.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "fixtures/ConfigLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

#include "TempDir.h"

namespace lifecycletest {

class BoxWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A director left from before goes before the count is taken; counted in, its objects
        // would raise the baseline and the final comparison would fail.
        engine::Director::destroyInstance();
        m_liveBefore = engine::Object::liveCount();
        m_root = m_dir.path();
        ASSERT_FALSE(m_root.empty());
        engine::Files::getInstance()->setAssetRoot(m_root);
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(960.f, 640.f);
        director->setDesignResolutionSize(960.f, 640.f);
        director->runWithScene(engine::Scene::create());
        m_settings = new Dax::CSystemSetting();
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_fonts = new CFontManager();
        ASSERT_TRUE(m_fonts->RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true));
        // A static flag shared by the buttons of the whole process, so TearDown has to set it
        // back.
        Dax::CButton::m_bPlayAudio = false;
        m_widgets = new Dax::CWidgetMgr();
        m_bus = new Dax::CPublicDispatcher();
        ASSERT_TRUE(uiw::SaveText(Asset("Config/database/Language.csv"),
                                  fixtures::LanguageCsv({{106620004, "确定"}, {106620059, "取消"}})));
        m_words = new Dax::CLanguageWords();
        Dax::SetMainMessageQueue(&m_queue);
        engine::Alert::clearHistory();
    }

    void TearDown() override
    {
        // The queue is a member of the fixture, so the global pointer must not outlive it; nothing
        // the deletions below might post reaches it either.
        Dax::SetMainMessageQueue(nullptr);
        delete m_words;
        delete m_bus;
        m_widgets->removeAllChildrenWithCleanup(true);
        m_widgets->release();
        m_fonts->Uninitialize();
        delete m_fonts;
        delete m_settings;
        // The fixture makes no such manager itself. This removes one that a test caused to exist,
        // and deleting null does nothing.
        delete Dax::CExchangeFileMgr::GetInstance();
        Dax::CButton::m_bPlayAudio = true;
        engine::Director::destroyInstance();
        engine::Files::destroyInstance();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    std::string Asset(const std::string& rel) const { return m_root + "/" + rel; }

    void SaveLayout(const std::string& name, const uiw::UiWriter& w)
    {
        ASSERT_TRUE(w.Save(Asset("ui/960X640/" + name)));
    }

    // Ids posted to the main queue since the last call, oldest first.
    std::vector<unsigned> Posted()
    {
        std::vector<unsigned> ids;
        void* data = nullptr;
        unsigned size = 0;
        while (m_queue.Consumer(data, size)) {
            // An entry under four bytes holds no id: it is left out of the result but still handed
            // back below.
            if (size >= 4) {
                const unsigned char* p = static_cast<const unsigned char*>(data);
                // The id is stored high byte first: 00 00 27 57 reads as 10071.
                ids.push_back((unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3]);
            }
            m_queue.GarbageHandle(data, size);
        }
        return ids;
    }

    // A tap in the middle of a widget, as the registry hands it down.
    static void Tap(Dax::CWidget* widget)
    {
        // A failed ASSERT leaves Tap alone, not the test that called it.
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        // The touch handlers are given world coordinates: a 100 x 40 widget is hit at its local
        // (50, 20), converted.
        engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        ASSERT_TRUE(widget->OnTouchBegan(at));
        widget->OnTouchEnded(at);
    }

    size_t AssertBoxes() const { return engine::Alert::countWithTitle("Assert error"); }

    TempDir m_dir{"valto_box"};
    std::string m_root;
    Dax::CSystemSetting* m_settings = nullptr;
    CFontManager* m_fonts = nullptr;
    Dax::CWidgetMgr* m_widgets = nullptr;
    Dax::CPublicDispatcher* m_bus = nullptr;
    Dax::CLanguageWords* m_words = nullptr;
    CProducerAndConsumer m_queue;

private:
    long m_liveBefore = 0;
};

} // namespace lifecycletest

#pragma once
// The gem, gem set and bone-forging tips on a small stage: a 960 x 640 director, the
// public bus, font 0, the widget registry, the text table (every id reads "t<id>"
// unless a test gives it a text), the gem level table, the hero with the gem records of
// the all-gems message and a mount record, the tips' layouts and pictures, and the main
// queue, so a test reads what a close button posts.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../entity/EntityFixture.h"
#include "Config/GemDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/GemInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "LogLines.h"
#include "Logic/Setting/CSystemSetting.h"
#include "PostedMessages.h"
#include "SDK/core/CLoging.h"
#include "SDK/font/CFontManager.h"
#include "Engine/Alert.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "WidgetTap.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/GemRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/GemTipLayouts.h"

namespace gemtipstest {

inline std::string T(int id) { return "t" + std::to_string(id); }

inline std::string Colour(const engine::Color3B& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// One level record of the gem table: its name, "#rrggbb" colour and ten attribute values.
struct SGemLevel {
    int kind;
    int level;
    std::string name;
    std::string colour;
    std::vector<int> attrs;
};

class GemTipsTest : public entitytest::EntityTest {
protected:
    // A touch at a design point (y up), as the registry takes it.
    struct TouchAt {
        TouchAt(float x, float y) : touch(new engine::Touch(1)) { touch->startAt(engine::Vec2(x, 640.f - y)); }
        ~TouchAt() { touch->release(); }
        engine::Touch* get() { return touch; }
        engine::Touch* touch;
    };

    void SetUp() override
    {
        EntityTest::SetUp();
        if (HasFatalFailure())
            return;
        CLoging::Inst().SetRootPath(m_root);
        m_fonts.reset(new CFontManager());
        ASSERT_TRUE(m_fonts->RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true));
        m_settings.reset(new Dax::CSystemSetting());
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_mgr = new Dax::CWidgetMgr();
        m_drag = new Dax::CDrag();
        Dax::SetMainMessageQueue(&m_queue);
        m_hero = new Dax::CRole();
    }

    void TearDown() override
    {
        CloseAll();
        m_gems.reset();
        m_words.reset();
        delete m_hero;
        m_hero = nullptr;
        Dax::SetMainMessageQueue(nullptr);
        entitytest::DrainPosted(m_queue);
        Dax::CDrag::ReleaseInstance(m_drag);
        m_drag = nullptr;
        if (m_mgr) {
            m_mgr->removeAllChildrenWithCleanup(true);
            m_mgr->release();
            m_mgr = nullptr;
        }
        engine::PoolManager::getInstance()->drain();
        m_settings.reset();
        if (m_fonts)
            m_fonts->Uninitialize();
        m_fonts.reset();
        CLoging::Inst().Destroy();
        EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), 0u);
        EntityTest::TearDown();
    }

    // The panels a test opened; closed before the registry goes.
    virtual void CloseAll() {}

    // Writes the text table, the gem table, the layouts and the pictures, then loads the
    // text and gem tables. The ids of TextIds read "t<id>" unless m_text gives them a text.
    void Start(bool withGemTable = true)
    {
        std::map<int, std::string> texts = m_text;
        for (int id : TextIds())
            texts.insert({id, T(id)});
        const std::vector<std::pair<int, std::string> > rows(texts.begin(), texts.end());
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(rows)));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());

        const std::vector<fixtures::Column> columns = fixtures::GemUpTableColumns();
        fixtures::TableWriter table(columns);
        for (const SGemLevel& l : m_levels) {
            std::vector<std::pair<int, fixtures::Cell> > cells = {
                {1, std::to_string(l.kind) + "_" + std::to_string(l.level)}, {2, l.name}, {6, l.colour}};
            for (int i = 0; i < 10; ++i)
                cells.push_back({18 + i, i < static_cast<int>(l.attrs.size()) ? l.attrs[i] : 0});
            table.AddRow(fixtures::LayoutRow(columns, cells));
        }
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_gem_up.res"));
        m_gems.reset();
        if (withGemTable)
            m_gems.reset(new Dax::CGemDataMgr());

        ASSERT_TRUE(uiw::SaveGemTipLayouts(m_root, m_layouts));
        if (m_withSheet) {
            ASSERT_TRUE(uiw::SaveGemTipSheet(m_root + "/ui/gemtips.plist"));
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/gemtips.plist"));
        }
    }

    virtual std::vector<int> TextIds() const { return {}; }

    // The hero's gems as the all-gems message brings them: pieces by slot.
    void HeroGems(const std::vector<std::pair<uint8_t, std::vector<fixtures::GemRecord> > >& pieces)
    {
        fixtures::GemAllMessage message;
        message.pieces = pieces;
        const fixtures::Bytes bytes = message.Encode();
        ASSERT_TRUE(Dax::ApplyAllGemInfo(*m_hero, bytes.data(), static_cast<unsigned int>(bytes.size())));
    }

    void HeroMount(short duangu)
    {
        Dax::SPlayHorseInfo* horse = new Dax::SPlayHorseInfo();
        horse->nHorseduangu = duangu;
        m_hero->SetHorseInfo(horse);
    }

    // The widget of a window, by name and kind; null when it is not there.
    template <class W>
    static W* In(Dax::CWidgetForm* window, const std::string& name)
    {
        return window ? dynamic_cast<W*>(window->GetChild(name)) : nullptr;
    }
    static std::string TextIn(Dax::CWidgetForm* window, const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(window, name);
        return text ? text->GetText() : "<no " + name + ">";
    }
    static std::string ColourIn(Dax::CWidgetForm* window, const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(window, name);
        return text ? Colour(text->GetColor()) : "<no " + name + ">";
    }

    bool Registered(Dax::CWidgetForm* window) const { return window && window->getParent() == m_mgr; }
    size_t WindowCount() const { return m_mgr->getChildren().size(); }

    // A tap on a widget through the registry, and the ids it posted.
    std::vector<unsigned int> TapPosts(Dax::CWidget* widget)
    {
        entitytest::DrainPosted(m_queue);
        EXPECT_TRUE(TapThrough<TouchAt>(*m_mgr, widget));
        return entitytest::PostedIds(entitytest::DrainPosted(m_queue));
    }

    // The report's lines holding text since the last ClearReport.
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_root, "Report.zip", text); }
    void ClearReport()
    {
        CLoging::Inst().Destroy();
        std::remove((m_root + "/LogFiles/Report.zip").c_str());
    }

    std::map<int, std::string> m_text;
    std::vector<SGemLevel> m_levels;
    uiw::GemTipLayoutOptions m_layouts;
    bool m_withSheet = true;  // the tips' pictures and the bar's fill
    Dax::CRole* m_hero = nullptr;
    Dax::CWidgetMgr* m_mgr = nullptr;
    Dax::CDrag* m_drag = nullptr;
    CProducerAndConsumer m_queue;
    std::unique_ptr<CFontManager> m_fonts;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<Dax::CGemDataMgr> m_gems;
};

}  // namespace gemtipstest

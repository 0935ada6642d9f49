#pragma once
// What the meditation panel tests share: the auto-play kit's hero (registered, with
// its bag, templates and a loopback game server that records every request), the
// widget registry, the panels' layouts and sheet, the pill (9224) and ningquanlu
// (18174) item templates, the panels' UI texts, the effect records and animation
// folders of the kind animations and the condensing flight, the text-image sheet of
// the income digits, the tip manager, and a way to play what the hub would forward.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AutoPlayKit.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "ShowObject/ShowObject.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "World/CLoadResource.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "ui/AutoPlayLayouts.h"
#include "ui/BossTipLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/MeditationLayouts.h"

namespace meditationtest {

using namespace autoplaytest;

const int kPill = 9224, kNingQuanLu = 18174;

// Scale and action of the kind animations and of the condensing flight, as the
// effect table holds them.
const int kAloneAction = 5, kBeautyAction = 6, kPlayerAction = 7, kFlightAction = 8;
const float kAloneScale = 0.5f, kFlightScale = 2.f;

// The operation events and notices raised on the public bus.
class BusLog : public CObjectBase {
public:
    void OnReport(CReportMessageEvent& e) { reports.push_back({e.nType, e.strText}); }
    void OnOperator(COperatorEvent& e) { operations.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::pair<int, std::string>> reports;
    std::vector<std::pair<int, int>> operations;
    CListenerSet listeners;
};

class MeditationTest : public AutoPlayTest {
protected:
    void SetUp() override {
        AutoPlayTest::SetUp();
        m_widgets = new Dax::CWidgetMgr();
        m_widgets->onEnter();  // as on the running scene: the windows' actions run
        ASSERT_TRUE(uiw::WriteShuangxiuBtnLayout(Layout("ui/shuangxiubtn.ui")));
        ASSERT_TRUE(uiw::WriteShuangxiuBtnTipsLayout(Layout("ui/shuangxiubtntips.ui")));
        ASSERT_TRUE(uiw::WriteShuangxiuBoxLayout(Layout("ui/shuangxiubox.ui")));
        ASSERT_TRUE(uiw::WriteShuangxiuFlipLayout(Layout("ui/shuangxiuflip.ui")));
        ASSERT_TRUE(uiw::WriteShuangxiuFaceLayout(Layout("ui/shuangxiuboxface.ui")));
        ASSERT_TRUE(uiw::WriteItemsBarLayout(Layout("ui/itemsbar.ui")));
        ASSERT_TRUE(uiw::WriteNingDanLayout(Layout("ui/ningdan.ui")));
        ASSERT_TRUE(uiw::WriteZqQuYongLayout(Layout("ui/zqquyong.ui")));
        ASSERT_TRUE(uiw::WriteNingDanTipsLayout(Layout("ui/ningdan_tips.ui")));
        ASSERT_TRUE(uiw::WriteDaZuoSheet(m_root + "/ui/dazuo.plist"));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/dazuo.plist"));
        WriteTextImage();
        WritePillItems();
        WriteMeditationTexts();
        WriteEffectsAndFolders();
        if (!Dax::CTipsMgr::GetInstance()) m_tips.reset(new Dax::CTipsMgr());
        m_bus.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_bus, &BusLog::OnReport);
        m_bus.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_bus, &BusLog::OnOperator);
        Drain();
        m_sent.clear();
    }
    void TearDown() override {
        m_bus.listeners.Clear();
        m_tips.reset();
        Drain();
        m_widgets->removeAllChildrenWithCleanup(true);
        m_widgets->release();
        AutoPlayTest::TearDown();
    }

    std::string Layout(const char* file) { return m_root + "/" + Dax::ConvertUIFile(file); }

    // A text of an open tip's window and whether a widget of it shows.
    static std::string TipText(Dax::CWidgetForm* window, const char* name) {
        Dax::CStaticText* t = window ? dynamic_cast<Dax::CStaticText*>(window->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    static bool TipShows(Dax::CWidgetForm* window, const char* name) {
        Dax::CWidget* w = window ? window->GetChild(name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }

    // The UI texts: each is its id in brackets, so a test reads which text went where;
    // a few hold conversions to show how they are filled.
    void WriteMeditationTexts() {
        std::vector<std::pair<int, std::string>> texts;
        for (int id : {104110001, 104120001, 104120002, 104120003, 104120004, 104120005, 104120006, 104120007,
                       104120008, 104120009, 104120010, 104120011, 104120013, 104120014, 104110011, 104110002,
                       104110003, 104110004, 104110005, 104110006, 104120029, 104110022, 104110007, 104110014,
                       104110008, 104110010, 104120028})
            texts.push_back({id, "[" + std::to_string(id) + "]"});
        texts.push_back({104120018, "真气%d"});
        texts.push_back({104120020, "剩余%d%s%n"});
        texts.push_back({104110009, "来自%s的%n"});
        texts.push_back({104120021, "%d级需%d个"});
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(texts)));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
    }
    static std::string T(int id) { return "[" + std::to_string(id) + "]"; }

    // The hero's worn items as the hero fixture has them, the pill and the ningquanlu item.
    void WritePillItems() {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, herotest::kHeroArmour}, {2, "armour"}, {3, 1}, {14, 2}, {47, "301"}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, herotest::kHeroWeapon}, {2, "weapon"}, {3, 1}, {14, 1}, {47, "501"}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kPill}, {2, "真气丹"}, {3, 2}, {6, 99}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kNingQuanLu}, {2, "凝泉露"}, {3, 2}, {6, 99}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
    }

    // The kind animations and the flight: their effect records and folders, listed in the
    // texture table with the looks the display fixture needs.
    void WriteEffectsAndFolders() {
        std::vector<fixtures::EffectRecord> records(7);
        records[0].key = "other/31", records[0].scene = 1;
        records[1].key = "other/53", records[1].action = 57;
        records[2].key = "uer/18", records[2].action = 57;
        records[3].key = "other/61", records[3].action = kAloneAction, records[3].scale = kAloneScale;
        records[4].key = "other/62", records[4].action = kBeautyAction, records[4].scale = 3.0;
        records[5].key = "other/63", records[5].action = kPlayerAction, records[5].scale = 3.0;
        records[6].key = "ui/267", records[6].action = kFlightAction, records[6].scale = kFlightScale;
        ASSERT_TRUE(fixtures::WriteEffectTable(m_root, records));
        m_effects.reset();
        m_effects.reset(new Dax::CEffectInfoMgr());
        std::vector<std::string> folders = Looks();
        for (const char* f : {"animation/effect/other/61/", "animation/effect/other/62/", "animation/effect/other/63/",
                              "animation/effect/ui/267/", "animation/effect/ui/lk/"})
            folders.push_back(f);
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", folders));
        m_loader->InitWithVersion("7");
    }

    void WriteTextImage() {
        std::vector<uiw::SheetFrame> frames;
        int x = 0;
        auto add = [&](const std::string& name) {
            uiw::SheetFrame f;
            f.name = name;
            f.x = x, f.y = 0, f.w = 10, f.h = 10;
            x += 10;
            frames.push_back(f);
        };
        add("6_zhenqi.png");
        add("6_exp.png");
        add("violet_plus.png");
        add("green_plus.png");
        for (int d = 0; d < 10; ++d) add("violetnum_" + std::to_string(d) + ".png");
        for (int d = 0; d < 10; ++d) add("green_" + std::to_string(d) + ".png");
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/textimage.pvr", uiw::TinyImage(256, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/textimage.plist", uiw::SheetPlist("textimage.pvr", frames)));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/textimage.plist"));
    }

    // Engine actions and the hero's show run for a span of frame time.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 0.001f; t += dt) {
            engine::Director::getInstance()->getActionManager()->update(dt);
            if (CShowObject* show = m_hero->GetShowObject()) show->OnUpdate(dt);
        }
    }

    // The payload a server message reaches the client with over the loopback server.
    std::string Played(unsigned int id, const std::string& payload) {
        const std::string got = m_link.Play(id, payload);
        EXPECT_GE(got.size(), 4u);
        return got.size() >= 4 ? got.substr(4) : std::string();
    }

    static std::string Str(const std::string& s) { return loopback::BE32(static_cast<uint32_t>(s.size())) + s; }

    Dax::CWidgetMgr* m_widgets = nullptr;
    std::unique_ptr<Dax::CTipsMgr> m_tips;
    BusLog m_bus;
};

}  // namespace meditationtest

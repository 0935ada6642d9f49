#pragma once
// The classic battle in the running client: the world of HudFixture with the classic
// battle's layouts (a test may cut widgets from them), its sheets, the bosses of the
// layers in the monster table, a reward item with its icon, zone 4009 in the zone table
// with the test's map list, the layer maps 42127 (with its map layout) and 42128, texts
// "t<id>" with formats where the windows fill in numbers, and module 165 from the
// loopback game server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "ZoneMapKit.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ClassicBattleRecords.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/ClassicBattleLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/SandFieldLayouts.h"

namespace classicbattle {

const int kFirstLayerMap = 42127;
const int kSecondLayerMap = 42128;
const int kBossBase = 7300;  // layer i's boss is kBossBase + i, at level 40 + i
const int kRewardItem = 7;
const int kCopper = -1;
const int kGold = -2;
const char* const kMain = "jingdianzhanyi_main";
const char* const kConfirm = "jingdianzhanyi_tiaozhan";
const char* const kProcess = "jingdianzhanyi_tip";
const char* const kPass = "jingdianzhanyi_lingqu";

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class ClassicBattleTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({110110001, 110110002, 110110003, 110110004, 110110005, 110110006, 110110007, 110110008, 110910001,
               110110009, 110110010, 110110012, 110110013, 110110014, 110110015, 110110016, 110110018, 110110020,
               103620023, 104420026, 104420027, 104420029, 104420030});
        Word(110110011, "进度%.0f%%");
        Word(110110017, "%d分%d秒");
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        for (int id : {kFirstLayerMap, kSecondLayerMap}) {
            mapw::MapEntry m;
            m.id = id;
            m.name = "layer" + std::to_string(id);
            m.grid = mapw::MapGrid(40, 30);
            m.writeLayout = id == kFirstLayerMap;
            maps.push_back(m);
        }
        return maps;
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveClassicBattleAssets(m_assets, m_cuts));
        ASSERT_TRUE(uiw::SaveSandFieldLayout(m_assets, uiw::kSandFieldAskLayout));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_assets));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz",
                                     uiw::FrameStrip({"item_7.png"}, 16, 16), 16, 16));
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                         {{1, kRewardItem}, {2, "奖品"}, {3, 2}, {6, 99}, {15, 1}, {46, kRewardItem}}));
        // Copper and gold are item templates of their own negative ids.
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                         {{1, kCopper}, {2, "铜钱"}, {3, 2}, {6, 99}, {15, 1}, {46, kRewardItem}}));
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                         {{1, kGold}, {2, "元宝"}, {3, 2}, {6, 99}, {15, 1}, {46, kRewardItem}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        for (int i = 0; i < 8; ++i) {
            fixtures::MonsterPanelSpec spec;
            spec.id = kBossBase + i;
            spec.name = "守将" + std::to_string(i + 1);
            spec.type = 3;
            spec.level = 40 + i;
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        if (m_withZone) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = Dax::CClassicBattleLogic::kZoneId;
            spec.type = 4;
            spec.name = "经典战役";
            spec.more = {{3, m_zoneMaps}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
    }

    static Dax::CClassicBattleLogic* Battle() { return Dax::CClassicBattleLogic::GetInstance(); }

    // ---- the server ----

    // Waits run frames of no time: the exit countdown moves only with the test's Pass,
    // however many frames a loaded machine takes to carry a message.
    bool Still(const std::function<bool()>& cond)
    {
        for (int i = 0; i < 4000; ++i) {
            if (cond())
                return true;
            Frames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return cond();
    }
    bool Handled(unsigned int id, size_t n = 1)
    {
        return Still([&] { return HandledCount(id) >= n; });
    }

    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(Handled(id, seen + 1)) << id;
        Frames(1, 0.f);
    }
    void Info(int layer, const std::vector<fixtures::ClassicLayer>& layers)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleInfo, fixtures::ClassicBattleInfoMessage(layer, layers)));
    }
    static std::vector<fixtures::ClassicLayer> Layers(size_t n)
    {
        std::vector<fixtures::ClassicLayer> all = fixtures::ClassicEightLayers(kBossBase, kRewardItem);
        while (all.size() < n)
            all.push_back(all.back());
        all.resize(n);
        return all;
    }
    // The payloads of the requests of one id the server got since the hero entered, once n are there.
    std::vector<std::string> Requests(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(f.payload);
        return out;
    }

    // A client message, handled, and a frame for what it posted.
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t seen = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(Handled(id, seen + 1)) << id;
        Frames(1, 0.f);
    }
    // The main window through the hub (359, as the reminder's tap posts it) over the records.
    void OpenMain(int layer, const std::vector<fixtures::ClassicLayer>& layers)
    {
        ASSERT_NO_FATAL_FAILURE(Info(layer, layers));
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kPresageClassicBattle));
        ASSERT_NE(Window(kMain), nullptr);
    }

    // ---- the windows ----

    template <class T>
    static T* In(const char* window, const char* name)
    {
        Dax::CWidgetForm* root = Window(window);
        return root ? dynamic_cast<T*>(root->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidget* w)
    {
        if (Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(w))
            return t->GetText();
        return "<none>";
    }
    static std::string Text(const char* window, const char* name) { return TextOf(In<Dax::CWidget>(window, name)); }
    static std::string TextIn(Dax::CWidgetForm* form, const char* name)
    {
        return TextOf(form ? dynamic_cast<Dax::CWidget*>(form->GetChild(name)) : nullptr);
    }
    static bool Shown(const char* window, const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(window, name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    // Whether the widget drew last frame a sprite of the frame.
    static bool DrewFrame(const engine::Node* n, const std::string& frame)
    {
        for (const engine::DrawOp& op : DrawnIn(n))
            if (op.kind == "sprite" && op.detail == frame)
                return true;
        return false;
    }
    // Whether the text widget holds the text and drew its glyphs last frame.
    static bool DrewText(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return t && t->GetText() == text && !DrawnIn(t).empty();
    }
    void TapIn(const char* window, const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(window, name);
        ASSERT_NE(w, nullptr) << name;
        Tap(w);
        Frames(2, 0.f);
    }

    uiw::LayoutCuts m_cuts;
    std::string m_zoneMaps = "[42127]";
    bool m_withZone = true;
};

} // namespace classicbattle

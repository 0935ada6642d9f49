#pragma once
// The reward cards, the zone countdown, the zone clock and the sweep window in the running
// client: the world of HudFixture with their layouts and sheet (a test may leave widgets
// or whole files out), a zone table whose zones carry the activity types 1, 2 and 4, the
// items 1001 and 1002, the flip effect "ui/fanpai" with its folder, and texts "t<id>"
// for the ids the windows read (111800001 takes a number).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/ImageFixture.h"
#include "ui/ItemTipLayouts.h"
#include "ui/ZoneCardLayouts.h"

namespace zonecards {

const char* const kCards = "form_zone_pass";
const char* const kCountdown = "form_zone_time";
const char* const kClock = "form_zone_main_time";
const char* const kSweep = "form_zone_sweep";
const int kDaily = 1003;   // type 1; rewards -1_500;-4_1200;1001_2;-2_7
const int kTyped2 = 1004;  // type 2
const int kFlood = 3005;   // type 4, same rewards
const int kItem = 1001;
const int kAnswer = 1002;
const int kFlipAction = 12;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

struct ZoneRow {
    int id;
    int type;
    int lengthMs;  // column 5: the countdown's length
    int totalMs;   // column 18: the total shown
    std::string rewards;
    std::string firstClear;
};

class ZoneCardTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({104420019, 104420020, 104420021, 104420022, 103610057, 103610054, 103610055, 103610056, 103610048,
               103610049, 104420004, 104420005, 104420002, 104420003, 103610044});
        Word(111800001, "剩%d秒");
    }

    virtual std::vector<ZoneRow> Zones() const
    {
        const std::string list = "-1_500;-4_1200;1001_2;-2_7";
        return {{kDaily, 1, 600000, 900000, list, "1002_1"},
                {kTyped2, 2, 500, 90000000, "", ""},
                {kFlood, 4, 0, 0, list, ""}};
    }

    void WriteAssets() override
    {
        for (const std::string& file : uiw::ZoneCardLayoutFiles()) {
            if (m_absent.count(file))
                continue;
            ASSERT_TRUE(uiw::SaveZoneCardLayout(m_assets, file, m_omit[file])) << file;
        }
        ASSERT_TRUE(uiw::SaveZoneCardSheet(m_assets));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));  // the reward icons open item tips
        // The sweep bar's picture, in the shared sheet loaded at start.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/currency2.plist", "currency2.pvr",
                                     uiw::FrameStrip({"currency_frame_load.png"}, 40, 10), 40, 10));
        // The items' pictures, in the window's sheet for the test.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/zone.plist", "zone.pvr",
                                     uiw::FrameStrip({"item_1001.png", "item_1002.png"}, 40, 40), 80, 40));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (const ZoneRow& z : Zones()) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = z.id;
            spec.type = z.type;
            spec.name = "zone" + std::to_string(z.id);
            spec.reward = z.rewards;
            spec.more = {{5, z.lengthMs}, {18, z.totalMs}, {27, z.firstClear}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        for (int id : {kItem, kAnswer})
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "奖品" + std::to_string(id)}, {3, 2}, {6, 99}, {15, 1},
                                              {46, id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        if (!m_noFlip) {
            fixtures::EffectRecord flip;
            flip.key = "ui/fanpai";
            flip.action = kFlipAction;
            ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, {flip}));
            ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", {"animation/effect/ui/fanpai/"}));
        }
    }

    // ---- the windows through the hub ----

    // The reward result as the zone manager hands it on (378).
    static std::string Result(int zoneId, int deaths = 3, int figure = 77, uint8_t kind = 0)
    {
        fixtures::ZoneItemRecord item;
        item.templateId = kItem;
        item.attributes = {{1, 10}};
        item.text = "x";
        return Str(fixtures::ZoneRewardItemsMessage({item}, kind, zoneId, deaths, figure));
    }
    void OpenCards(const std::string& payload)
    {
        Post(MsgId::kZoneRewardCards, payload);
        Frames(2);
    }
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t seen = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
    }
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    // Frames of a second; the cards' countdown ticks on each.
    void Seconds(int n)
    {
        for (int i = 0; i < n; ++i)
            Pass(1.0f);
    }
    // Frames in small steps until the condition holds or the span passed.
    bool Within(float seconds, const std::function<bool()>& cond, float dt = 0.1f)
    {
        for (float t = 0; t < seconds; t += dt) {
            if (cond())
                return true;
            Pass(dt);
        }
        return cond();
    }

    // ---- reading ----

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const std::string& name)
    {
        T* w = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string();
    }
    static bool Shown(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CWidget* w = Child<Dax::CWidget>(form, name);
        return w && w->isVisible();
    }
    // A reward cell added to the window: its icon's template key, its count text and
    // where it stands.
    struct Cell {
        int key;
        std::string count;
        engine::Vec2 at;
    };
    static std::vector<Cell> Cells(Dax::CWidgetForm* form, int onlyKey = -1)
    {
        std::vector<Cell> out;
        for (engine::Node* child : form ? form->getChildren() : std::vector<engine::Node*>()) {
            Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(child);
            if (!cell || cell->GetName() != "zone_pass_grid")
                continue;
            Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(cell->GetChild("icon_tb"));
            Dax::CStaticText* count = dynamic_cast<Dax::CStaticText*>(cell->GetChild("static_txt_11"));
            if (onlyKey >= 0 && (!icon || icon->getKey() != onlyKey))
                continue;
            out.push_back({icon ? icon->getKey() : -1, count ? count->GetText() : std::string(), cell->getPosition()});
        }
        return out;
    }
    static engine::Vec2 At(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CWidget* w = Child<Dax::CWidget>(form, name);
        return w ? w->getPosition() : engine::Vec2(-1, -1);
    }

    std::map<std::string, std::vector<std::string>> m_omit;  // widgets left out, by file
    std::map<std::string, bool> m_absent;                     // files not written
    bool m_noFlip = false;                                    // no flip effect folder
};

} // namespace zonecards

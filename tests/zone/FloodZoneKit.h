#pragma once
// The flood zone's windows in the running client: the world of HudFixture with the flood
// zone's layouts (a test may leave widgets or whole files out), zone 3005 in the zone
// table, texts "t<id>" for the ids the windows read, the zone's map 42124 and the road
// onto it (101117/101120 from the loopback game server), and the figures the server sends
// there (103130 of kind 4012).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "ZoneMapKit.h"
#include "Logic/zone/FloodZoneAdapterUI.h"
#include "Logic/zone/FloodZoneUI.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/FloodZoneTexts.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/FloodZoneLayouts.h"

namespace floodtest {

const int kFloodMap = 42124;
const char* const kInfo = "watergirder_info";
const char* const kMatch = "watergirder_matching";
const char* const kWait = "main_btn_fbwait";

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class FloodZoneTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({104910001, 104910002, 104910003, 104910004, 104910005, 104910006, 104910007, 104910008, 104420012,
               104420013, 104420014, 104420015});
        // The score texts keep one integer conversion each, as the table writes them.
        Word(104420006, "我方击杀%d");
        Word(104420007, "我方死亡%d");
        Word(104420008, "我方总杀%d");
        Word(104420009, "敌方击杀%d");
        Word(104420010, "敌方死亡%d");
        Word(104420011, "敌方总杀%d");
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry m;
        m.id = kFloodMap;
        m.name = "水淹七军";
        m.grid = mapw::MapGrid(40, 30);
        maps.push_back(m);
        return maps;
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveFloodZoneAssets(m_assets, m_cuts));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        if (m_withZoneRow) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = 3005;
            spec.type = 3;
            spec.name = "水淹七军";
            spec.dailyTimes = 1;
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
    }

    // ---- the road ----

    // A 103130 from the server, handled.
    void ServerText(const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(MsgId::kZoneText);
        ServerSends(MsgId::kZoneText, Str(payload));
        ASSERT_TRUE(UntilHandled(MsgId::kZoneText, seen + 1));
        Frames(2);
    }
    // An application message (128120) from the server, handled.
    void Apply(const std::vector<std::string>& names, const std::vector<int32_t>& levels, int state)
    {
        const size_t seen = HandledCount(MsgId::kFloodZoneApply);
        ServerSends(MsgId::kFloodZoneApply, Str(fixtures::FloodApplyMessage(names, levels, state)));
        ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneApply, seen + 1));
        Frames(2, 0.f);
    }

    // ---- the windows ----

    Dax::CFloodZoneUI* Hud()
    {
        return static_cast<Dax::CFloodZoneUI*>(const_cast<void*>(Hub().FindPanel("m_pFloodZoneUI")));
    }
    Dax::CFloodZoneAdapterUI* Matching()
    {
        return static_cast<Dax::CFloodZoneAdapterUI*>(const_cast<void*>(Hub().FindPanel("m_pFloodZoneAdapterUI")));
    }
    static Dax::CZoneManager* Zones() { return Dax::CZoneManager::GetInstance(); }

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const std::string& name)
    {
        T* w = form ? dynamic_cast<T*>(form->GetChild(name.c_str())) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string("<none>");
    }
    static bool Shown(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CWidget* w = Child<Dax::CWidget>(form, name);
        return w && w->isVisible();
    }
    // Whether the text widget drew that text last frame, one glyph per character.
    static bool Drawn(Dax::CWidgetForm* form, const std::string& name, const std::string& text)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return GlyphsDrawn(t, name, text);
    }
    // Whether anything of the form was drawn last frame.
    static bool Drew(Dax::CWidgetForm* form) { return form && !DrawnIn(form).empty(); }

    uiw::LayoutCuts m_cuts;
    bool m_withZoneRow = true;
};

} // namespace floodtest

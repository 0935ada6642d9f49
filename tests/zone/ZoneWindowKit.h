#pragma once
// The zone windows in the running client: the world of HudFixture with the zone
// layouts (a test may leave widgets or whole files out), a zone table of the evening
// zones, texts "t<id>" for the ids the windows read, a team around the hero, and the
// roads into the zone maps (101117/101120 from the loopback game server).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "ZoneMapKit.h"
#include "Logic/Team/RoleTeam.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/ZoneLayouts.h"

namespace zonewin {

const int kSwordMap = 42111;
const int kBaGuaMap = 42001;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class ZoneWindowTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({106520001, 106520002, 101710050, 101710051, 101710052, 101710053, 101710054, 101710055, 101710056,
               101710057, 104420015, 101720126, 101720127, 101720128, 101720129, 101720130, 101720131, 101720132,
               200020008, 104810001, 104610001, 104810003, 104610002, 104710001, 104710002, 104710003,
               104710004});
        Word(104720100, "剩余%d分%d秒");
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        for (int id : {kSwordMap, kBaGuaMap}) {
            mapw::MapEntry m;
            m.id = id;
            m.name = "map" + std::to_string(id);
            m.grid = mapw::MapGrid(40, 30);
            maps.push_back(m);
        }
        return maps;
    }

    void WriteAssets() override
    {
        for (const std::string& file : uiw::ZoneLayoutFiles()) {
            if (m_absent.count(file))
                continue;
            ASSERT_TRUE(uiw::SaveZoneLayout(m_assets, file, m_omit[file])) << file;
        }
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        const struct {
            int id;
            const char* name;
        } rows[] = {{3002, "八卦阵"}, {3004, "梅花阵"}, {7, "迷宫"}, {1003, "日常三"}};
        for (const auto& r : rows) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = r.id;
            spec.type = r.id == 1003 ? 1 : 3;
            spec.name = r.name;
            spec.dailyTimes = 2;
            spec.more = {{12, 1}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
    }

    // ---- the world ----

    // The hero's team: the hero's troop id and the members in order (ids, names "m<i>",
    // levels 10 + i).
    void Team(const std::vector<unsigned long long>& ids)
    {
        ASSERT_NE(Hero(), nullptr);
        Hero()->_SetTroopID(77);
        Dax::CRoleTeam* team = Dax::CRoleTeam::GetInstance();
        ASSERT_NE(team, nullptr);
        team->GetMemberInfoVec().clear();
        for (size_t i = 0; i < ids.size(); ++i) {
            Dax::STeamMemberInfo m;
            m.llPlayerId = ids[i];
            m.strName = "m" + std::to_string(i);
            m.nLevel = 10 + static_cast<int>(i);
            team->GetMemberInfoVec().push_back(m);
        }
    }

    // ---- reading the windows ----

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        T* w = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string();
    }
    // Whether the text widget shows that text and drew it last frame, one glyph per
    // character.
    static bool Drawn(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return GlyphsDrawn(t, name, text);
    }
    static bool Shown(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CWidget* w = Child<Dax::CWidget>(form, name);
        return w && w->isVisible();
    }

    std::map<std::string, std::vector<std::string>> m_omit;  // widgets left out, by file
    std::map<std::string, bool> m_absent;                     // files not written
};

} // namespace zonewin

#pragma once
// The story zone and its windows in the running client: the world of HudFixture with the
// monster HUD's layout (a test may leave widgets out), the clock, countdown and sweep
// layouts, the story-dungeon tips, story zones 1000 (map 43001) and 1005 (map 43002) in
// the zone table, monster templates 20103 (plain), 20104 (boss), 20105 (no goal in the
// zone) and 7001 (the dev server's), texts "t<id>", and the roads onto the zone maps from
// the loopback game server.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "ZoneMapKit.h"
#include "Logic/zone/ScenarioZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/MonsterRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "fixtures/ZoneTypeMessages.h"
#include "ui/BossTipLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/ZoneCardLayouts.h"
#include "ui/ZoneTypeLayouts.h"

namespace zonetype {

const int kStoryMap = 43001;    // zone 1000
const int kPlainStory = 43002;  // zone 1005, which has no reference figure
const int kZone = 1000;
const int kPlainZone = 1005;
const int kMonster = 20103;
const int kBoss = 20104;
const int kStranger = 20105;
const int kPlayMonster = 7001;  // the dev server's goal monster
const char* const kHud = uiw::kStoryMonsterHudForm;
const char* const kSweep = "form_zone_sweep";
const char* const kClock = "form_zone_main_time";
const char* const kCountdown = "form_zone_time";

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// What the zone raised on the public bus.
struct BusRecord : public CObjectBase {
    struct Stop {
        bool stop;
        int seconds;
    };
    std::vector<Stop> stops;
    int passes = 0;
    CListenerSet listeners;

    void Start()
    {
        CEventDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        listeners.Listen(bus, this, &BusRecord::OnStop);
        listeners.Listen(bus, this, &BusRecord::OnPast);
    }
    void OnStop(CZoneStopTimer& e) { stops.push_back({e.bStop, e.nSeconds}); }
    void OnPast(CZonePast&) { ++passes; }
};

class ZoneTypeTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({103610052, 103610053, 104420002, 104420003, 103610044, 104420004, 104420005, 103610049, 103610019,
               103610020, 103610021, 103610022, 103610023});
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        for (int id : {kStoryMap, kPlainStory}) {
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
        ASSERT_TRUE(uiw::SaveZoneCardAssets(m_assets));
        // The sweep bar's picture, in the shared sheet loaded at start.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/currency2.plist", "currency2.pvr",
                                     uiw::FrameStrip({"currency_frame_load.png"}, 40, 10), 40, 10));
        for (const std::string& file : uiw::ZoneTypeLayoutFiles())
            ASSERT_TRUE(uiw::SaveZoneTypeLayout(m_assets, file, m_omit[file])) << file;
        ASSERT_TRUE(uiw::SaveZoneTypeSheet(m_assets, {kMonster, kBoss, kStranger}));
        ASSERT_TRUE(uiw::SaveBossTipLayouts(m_assets));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (const auto& z : {std::make_pair(kZone, kStoryMap), std::make_pair(kPlainZone, kPlainStory)}) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = z.first;
            spec.type = 1;
            spec.name = "剧情" + std::to_string(z.first);
            // A countdown of an hour: a shorter one asks to leave every second.
            spec.more = {{3, "[" + std::to_string(z.second) + "]"}, {5, 3600000}, {18, 3600000}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        const struct {
            int id;
            const char* name;
            int type;
        } rows[] = {{kMonster, "山贼", 1}, {kBoss, "山贼头目", 3}, {kStranger, "路人", 1}, {kPlayMonster, "狼", 1}};
        for (const auto& r : rows) {
            fixtures::MonsterPanelSpec spec;
            spec.id = r.id;
            spec.name = r.name;
            spec.type = r.type;
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
    }

    // ---- the world ----

    // A server message, once the main loop has taken it.
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t seen = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }

    // The hero carried onto a map by the server; the frames run `dt` long until the map's
    // zone is entered and the monster HUD's opening (373) was handled, so the frame time
    // since the entry stays within a frame or two.
    void TransferTo(int mapId, float dt = 1.0f / 60.0f)
    {
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(mapId)));
        ASSERT_TRUE(UntilHandled(MsgId::kHeroTransferStart));
        const size_t opened = HandledCount(MsgId::kStoryMonsterHudOpen);
        ServerSends(MsgId::kHeroTransferEnd, Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
        ASSERT_TRUE(FramesUntil([&] {
            m_nowMs += static_cast<int64_t>(dt * 1000.f);
            Frames(1, dt);
            return HandledCount(MsgId::kStoryMonsterHudOpen) > opened;
        })) << "the zone of map " << mapId << " is entered";
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetMapID(), mapId);
    }

    static Dax::ScenarioZone* Zone()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::ScenarioZone*>(zones->GetCurZoneObj()) : nullptr;
    }

    // A monster of a template beside the hero on the current map.
    void AddMonster(unsigned long long id, int templateId)
    {
        fixtures::MonsterAppearRecord r;
        r.id = id;
        r.templateId = templateId;
        r.name = "m" + std::to_string(id);
        r.mapId = static_cast<int32_t>(Hero()->GetMapID());
        r.hp = r.maxHp = 1000;
        ServerSends(101102, Str(r.Encode()));
        ASSERT_TRUE(FramesUntil([&] { return Registry() && Registry()->GetEntity(id); })) << "monster " << id;
    }
    // The entity picked, as the entity layer tells it.
    static void Pick(unsigned long long id)
    {
        CEntityClicked clicked;
        clicked.llEntityId = id;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(clicked);
    }
    static void Hit(int damage)
    {
        CZoneDamage event(damage);
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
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
    static bool DrawnText(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return GlyphsDrawn(t, name, text);
    }

    std::map<std::string, std::vector<std::string>> m_omit;  // widgets left out, by file
};

} // namespace zonetype

#pragma once
// The drill ground in the running client: the world of HudFixture with the ranking HUD's
// and result window's layouts (a test may leave widgets out or write them as plain
// texts), the drill's sprite sheet, zone 2001 on map 30005 whose record counts down
// 3000000, the drill-ground table (record 4: 15 taken off, record 5: 7 added, record 6:
// 123 added), level records with the meditation experience 5 (level 1) and 100000 (level 2),
// texts "t<id>", and the road onto map 30005 from the loopback game server.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CharacterMgr.h"
#include "Engine/Sprite.h"
#include "Logic/zone/JiaoChangeZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneTipRows.h"
#include "fixtures/ZoneTypeMessages.h"
#include "ui/ZoneTypeLayouts.h"

namespace drill {

const int kDrillMap = 30005;
const int kZone = 2001;
const int kChallengeTime = 3000000;
const int kShortenRecord = 4;  // 15 taken off
const int kExtendRecord = 5;   // 7 added
const int kWideRecord = 6;     // 123 added: one digit too many
const int kTextKind = 4003;
const char* const kRank = uiw::kDrillRankForm;
const char* const kResult = uiw::kDrillResultForm;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// One attached picture on the UI layer.
struct Picture {
    std::string frame;
    float x, y, scale;
    bool operator==(const Picture& o) const
    {
        return frame == o.frame && x == o.x && y == o.y && scale == o.scale;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Picture& p)
{
    return os << p.frame << " at (" << p.x << ", " << p.y << ") x" << p.scale;
}

// The drill's pictures on the UI layer: its sheet's digit and "jc_" frames, in the
// order they went up.
inline std::vector<Picture> Pictures()
{
    std::vector<Picture> out;
    Dax::CSceneMgr* scenes = Dax::CSceneMgr::GetInstance();
    engine::Node* ui = scenes ? scenes->GetUINode() : nullptr;
    if (!ui)
        return out;
    for (engine::Node* child : ui->getChildren()) {
        engine::Sprite* s = dynamic_cast<engine::Sprite*>(child);
        if (!s)
            continue;
        const std::string& f = s->getFrameName();
        if (f.rfind("jc_", 0) == 0 || f.rfind("currency_no_1_", 0) == 0)
            out.push_back({f, s->getPositionX(), s->getPositionY(), s->getScale()});
    }
    return out;
}
inline std::vector<std::string> FrameNames(const std::vector<Picture>& pictures)
{
    std::vector<std::string> out;
    for (const Picture& p : pictures)
        out.push_back(p.frame);
    return out;
}
// A picture at design pixels, unscaled.
inline Picture At(const std::string& frame, float x, float y)
{
    return {frame, PixelToPhysical(x), PixelToPhysical(y), 1.f};
}

// The update kinds the zone raised, in order.
struct UpdateRecord : public CObjectBase {
    std::vector<int> kinds;
    // Pictures up when the result (kind 4) was raised.
    std::vector<Picture> atResult;
    CListenerSet listeners;

    void Start() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &UpdateRecord::On); }
    void On(CJCDataUpdate& e)
    {
        kinds.push_back(e.nType);
        if (e.nType == 4)
            atResult = Pictures();
    }
};

class DrillTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        std::vector<int> ids;
        for (int id = 104510001; id <= 104510017; ++id)
            ids.push_back(id);
        for (int id = 104520001; id <= 104520005; ++id)
            ids.push_back(id);
        for (int id : ids)
            Word(id, "t" + std::to_string(id));
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry m;
        m.id = kDrillMap;
        m.name = "map" + std::to_string(kDrillMap);
        m.grid = mapw::MapGrid(40, 30);
        maps.push_back(m);
        return maps;
    }

    void WriteAssets() override
    {
        for (const std::string& file : uiw::DrillLayoutFiles())
            ASSERT_TRUE(uiw::SaveDrillLayout(m_assets, file, m_omit[file], m_asText[file])) << file;
        ASSERT_TRUE(uiw::SaveDrillSheet(m_assets));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        fixtures::ZoneActivitySpec spec;
        spec.zoneId = kZone;
        spec.type = 3;
        spec.name = "校场";
        spec.more = {{3, "[" + std::to_string(kDrillMap) + "]"}, {5, 600000}, {18, kChallengeTime}};
        zones.AddRow(fixtures::ZoneActivityRow(spec));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        const std::vector<fixtures::Column> drillColumns = fixtures::JiaochangTableColumns();
        fixtures::TableWriter drill(drillColumns);
        drill.AddRow(fixtures::LayoutRow(drillColumns, {{1, kShortenRecord}, {11, 15}, {13, 0}}));
        drill.AddRow(fixtures::LayoutRow(drillColumns, {{1, kExtendRecord}, {11, 0}, {13, 7}}));
        drill.AddRow(fixtures::LayoutRow(drillColumns, {{1, kWideRecord}, {11, 0}, {13, 123}}));
        ASSERT_TRUE(drill.WriteFile(Asset("res/d_jiaochang.res")));
        fixtures::TableWriter levels(fixtures::CharacterTableColumns());
        // Levels 1 and 2 with their meditation experience.
        levels.AddRow(fixtures::LayoutRow(fixtures::CharacterTableColumns(), {{1, 1}, {13, 5}}));
        levels.AddRow(fixtures::LayoutRow(fixtures::CharacterTableColumns(), {{1, 2}, {13, 100000}}));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_character.res")));
        // The level table is read once per process: this test's replaces an earlier test's.
        Dax::CCharacterMgr::GetInstance()->Init();
    }

    // ---- the world ----

    // A server message, once the main loop has taken it; the frames that wait for it are
    // `dt` long (0: no frame time passes however many the wait takes).
    void Server(unsigned int id, const fixtures::Bytes& payload, float dt = 1.0f / 60.0f)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        bool taken = false;
        for (int i = 0; i < 4000 && !taken; ++i) {
            taken = HandledCount(id) > seen;
            if (!taken) {
                Frames(1, dt);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ASSERT_TRUE(taken) << id;
        Frames(1, dt);
    }
    void TextAtRest(int subKind, const std::string& json)
    {
        Server(MsgId::kZoneText, fixtures::ZoneTextMessage(kTextKind, subKind, json), 0.f);
    }
    // A drill text of the server (103130, kind 4003).
    void Text(int subKind, const std::string& json) { Server(MsgId::kZoneText, fixtures::ZoneTextMessage(kTextKind, subKind, json)); }
    void Ranking(const std::vector<fixtures::DrillRankRow>& rows)
    {
        Server(MsgId::kDrillGroundRanking, fixtures::DrillRankingMessage(fixtures::DrillRankingJson(rows)));
    }

    // The hero carried onto a map by the server, frames of `dt` until the map is the hero's
    // and the message that shows its zone was entered (or the last one left) was handled.
    void TransferTo(int mapId, unsigned int enteredBy, float dt = 1.0f / 60.0f)
    {
        // Leaving a zone posts its message when the transfer starts, so the count is taken first.
        const size_t seen = HandledCount(enteredBy);
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(mapId)));
        ASSERT_TRUE(UntilHandled(MsgId::kHeroTransferStart));
        ServerSends(MsgId::kHeroTransferEnd, Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
        ASSERT_TRUE(FramesUntil([&] {
            m_nowMs += static_cast<int64_t>(dt * 1000.f);
            Frames(1, dt);
            // Leaving posts its message before the map changes.
            return HandledCount(enteredBy) > seen && Dax::GameMap::GetInstance()->GetMapID() == mapId;
        })) << "map " << mapId;
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetMapID(), mapId);
        Frames(1, dt);
    }
    void EnterDrill() { TransferTo(kDrillMap, MsgId::kNearListAway); }

    static Dax::CJiaoChangeZone* Zone()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::CJiaoChangeZone*>(zones->GetCurZoneObj()) : nullptr;
    }

    // ---- reading the windows ----

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        T* w = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The text a widget drew last frame, empty when it drew none.
    static std::string Drawn(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        if (!t)
            return std::string();
        size_t glyphs = 0;
        for (const engine::DrawOp& op : DrawnIn(t))
            glyphs += op.kind == "sprite" ? 1 : 0;
        size_t characters = 0;
        for (unsigned char c : t->GetText())
            characters += (c & 0xC0) != 0x80 ? 1 : 0;
        return glyphs == characters && glyphs > 0 ? t->GetText() : std::string();
    }

    std::map<std::string, std::vector<std::string>> m_omit;    // widgets left out, by file
    std::map<std::string, std::vector<std::string>> m_asText;  // widgets written as plain texts
};

} // namespace drill

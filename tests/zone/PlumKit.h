#pragma once
// The plum-blossom formation in the running client: the world of the zone-type kit with
// the formation's map 42121 (large enough for every formation tile), its three layouts
// (a test may leave widgets out) and the map's sheet, and format texts for the HUD's
// figures ("p%d", "v%d", "b%d", the countdowns "r%d:%d:%d" and "z%d:%d:%d").

#include <map>
#include <string>
#include <vector>

#include "Eneity/Mover.h"
#include "Logic/zone/MeiHuaInfo.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/MeihuaBtn.h"
#include "Logic/zone/MeihuaUI.h"
#include "SDK/gui/CButton.h"
#include "ZoneTypeKit.h"

namespace plum {

const int kMap = Dax::CMeiHuaXuanWu::kMapId;
const char* const kHud = uiw::kPlumHudForm;
const char* const kMapWindow = uiw::kPlumMapForm;
const char* const kButton = uiw::kPlumButtonForm;
const int kFormationTemplates[] = {15042, 15043, 15044, 15045};

class PlumTest : public zonetype::ZoneTypeTest {
protected:
    void SetUp() override
    {
        ZoneTypeTest::SetUp();
        Word(111200001, "p%d");
        Word(111200005, "v%d");
        Word(111200008, "b%d");
        Word(111200009, "z%d:%d:%d");
        Word(111200011, "r%d:%d:%d");
        Words({111200002, 111200004, 111200006, 111200010, 111200101, 111200102});
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = ZoneTypeTest::Maps();
        mapw::MapEntry m;
        m.id = kMap;
        m.name = "梅花玄武阵";
        m.grid = mapw::MapGrid(140, 130);
        maps.push_back(m);
        return maps;
    }

    void WriteAssets() override
    {
        ZoneTypeTest::WriteAssets();
        ASSERT_TRUE(uiw::SavePlumLayouts(m_assets, m_plumOmit));
        // The monster table again, with the formation's monsters and bosses: a monster of
        // an unknown template does not stand where its record says.
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        std::vector<std::pair<int, std::string>> rows = {{zonetype::kMonster, "山贼"},
                                                         {zonetype::kBoss, "山贼头目"},
                                                         {zonetype::kStranger, "路人"},
                                                         {zonetype::kPlayMonster, "狼"}};
        for (int id : kFormationTemplates)
            rows.push_back({id, "阵" + std::to_string(id)});
        for (int id = 15001; id <= 15041; ++id)
            rows.push_back({id, "首领" + std::to_string(id)});
        for (const auto& r : rows) {
            fixtures::MonsterPanelSpec spec;
            spec.id = r.first;
            spec.name = r.second;
            spec.type = r.first == zonetype::kBoss || (r.first >= 15001 && r.first <= 15041) ? 3 : 1;
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
    }

    // The hero carried onto the formation's map by the server, until the zone's entry
    // made the HUD and the map button through the hub.
    void EnterFormation()
    {
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(kMap)));
        ASSERT_TRUE(UntilHandled(MsgId::kHeroTransferStart));
        const size_t opened = HandledCount(MsgId::kFormationButtonToggle);
        ServerSends(MsgId::kHeroTransferEnd, zonetype::Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kFormationButtonToggle) > opened; }))
            << "the formation is entered";
        ASSERT_NE(Formation(), nullptr);
    }

    static Dax::CMeiHuaXuanWu* Formation()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::CMeiHuaXuanWu*>(zones->GetCurZoneObj()) : nullptr;
    }

    // The formation's information text from the server, once the zone has it.
    void Info(const std::string& json)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneText, fixtures::PlumZoneTextMessage(json)));
    }

    // A monster from the server on a tile of the map.
    void MonsterOn(unsigned long long id, int templateId, int tileX, int tileY, int hp = 1000)
    {
        fixtures::MonsterAppearRecord r;
        r.id = id;
        r.templateId = templateId;
        r.name = "m" + std::to_string(id);
        r.mapId = kMap;
        r.x = static_cast<int16_t>(tileX * Dax::CMover::kTilePixel + Dax::CMover::kTilePixel / 2);
        r.y = static_cast<int16_t>(tileY * Dax::CMover::kTilePixel + Dax::CMover::kTilePixel / 2);
        r.hp = hp;
        r.maxHp = 1000;
        ServerSends(MsgId::kMonsterAppear, zonetype::Str(r.Encode()));
        ASSERT_TRUE(FramesUntil([&] { return Registry() && Registry()->GetEntity(id); })) << "monster " << id;
        Dax::CEntity* e = Registry()->GetEntity(id);
        ASSERT_EQ(e->GetTileX(), tileX) << id;
        ASSERT_EQ(e->GetTileY(), tileY) << id;
    }
    // The whole formation, cell c holding template kFormationTemplates[c % 4], ids 6000 + c (the hero is 900).
    void FullFormation()
    {
        for (int c = 0; c < Dax::CMeiHuaInfo::kCells; ++c) {
            const PathSeek::Position tile = Dax::CMeiHuaInfo::CellTile(c);
            ASSERT_NO_FATAL_FAILURE(MonsterOn(6000 + c, kFormationTemplates[c % 4], tile.x, tile.y));
        }
    }
    // A formation monster taken out of view by the server.
    void Remove(unsigned long long id)
    {
        ServerSends(MsgId::kMonsterLeave, zonetype::Str(fixtures::ByteWriter().I16(1).U64(id).bytes()));
        ASSERT_TRUE(FramesUntil([&] { return !Registry()->GetEntity(id); })) << "monster " << id << " leaves";
    }

    std::map<std::string, std::vector<std::string>> m_plumOmit;  // widgets left out, by file
};

} // namespace plum

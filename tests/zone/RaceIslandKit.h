#pragma once
// The contest island in the running client: the dungeon world with the island's map
// 42123 (its tiles' experience areas in columns), its windows' layouts (a test may cut
// widgets from one file), the level table's meditation gains, the flag NPC's template,
// and the roads onto the island and back (101117/101120 from the loopback server).
// Frames run with no time unless a test passes time itself, and the process-wide
// countdown carries are aligned to 0 before a test starts counting.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "DungeonKit.h"
#include "Config/CharacterMgr.h"
#include "Logic/activity_zones/RaceIslandLogic.h"
#include "Eneity/Npc.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/RaceIslandRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/RaceIslandLayouts.h"

namespace raceisland {

const int kIsland = Dax::CRaceIslandLogic::kIslandMap;
const int kPrisonMap = 42122;  // a zone map of type 8
const uint64_t kFlagId = 6101;
// Columns 0-9 of the island give rate 60, 10-19 rate 30, the rest nothing.
const int kRate60X = 5, kRate30X = 15, kNoRateX = 25;
// The level table's meditation experience and zhenqi.
const int kExp40 = 11, kZhenQi40 = 7, kExp50 = 13, kZhenQi50 = 9;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class RaceIslandTest : public dungeontest::DungeonTest {
protected:
    void SetUp() override
    {
        DungeonTest::SetUp();
        for (int id = 105010001; id <= 105010039; ++id)
            m_words[id] = "t" + std::to_string(id);
        Words({105020001, 105020002, 105020003, 105020004, 105020005});
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = DungeonTest::Maps();
        if (m_withIsland) {
            mapw::MapEntry island;
            island.id = kIsland;
            island.name = "比武岛";
            island.grid = mapw::MapGrid(40, 30);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 20; ++x)
                    island.grid.at(x, y).e = static_cast<uint8_t>((x < 10 ? 1 : 2) << 2);
            maps.push_back(island);
        }
        mapw::MapEntry prison;
        prison.id = kPrisonMap;
        prison.name = "监狱";
        prison.grid = mapw::MapGrid(40, 30);
        maps.push_back(prison);
        return maps;
    }

    void WriteAssets() override
    {
        DungeonTest::WriteAssets();
        for (const auto& file : m_islandCuts)
            ASSERT_TRUE(uiw::SaveRaceIslandLayout(m_assets, file.first, file.second)) << file.first;
        const std::vector<fixtures::Column> columns = fixtures::CharacterTableColumns();
        fixtures::TableWriter levels(columns);
        levels.AddRow(fixtures::LayoutRow(columns, {{1, 39}, {13, 3}, {14, 2}}));
        levels.AddRow(fixtures::LayoutRow(columns, {{1, 40}, {13, kExp40}, {14, kZhenQi40}}));
        levels.AddRow(fixtures::LayoutRow(columns, {{1, 50}, {13, kExp50}, {14, kZhenQi50}}));
        for (const LevelGains& more : m_moreLevels)
            levels.AddRow(fixtures::LayoutRow(columns, {{1, more.level}, {13, more.exp}, {14, more.zhenqi}}));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_character.res")));
        // The level table is read once per process: this test's replaces an earlier test's.
        Dax::CCharacterMgr::GetInstance()->Init();
        fixtures::TableWriter npcs(fixtures::NpcTableColumns());
        fixtures::NpcPanelSpec flag;
        flag.id = Dax::CRaceIslandLogic::kFlagNpc;
        flag.mapId = kIsland;
        flag.name = "帮旗";
        npcs.AddRow(fixtures::NpcPanelRow(flag));
        ASSERT_TRUE(npcs.WriteFile(Asset("res/d_npc.res")));
    }

    // ---- the world ----

    Dax::CRaceIslandLogic* Island()
    {
        return static_cast<Dax::CRaceIslandLogic*>(const_cast<void*>(Hub().FindPanel("m_pRaceIslandLogic")));
    }
    static Dax::CWidgetForm* Info() { return Window("biwudao_xingxi"); }
    static Dax::CWidgetForm* Entry() { return Window("biwudao"); }
    static Dax::CWidgetForm* LeaveWindow() { return Window("biwudao_quit"); }
    static Dax::CWidgetForm* Notice() { return Window("huodongtishi"); }

    // Frames of no time until the condition holds or a wall-clock cap passed.
    bool Until(const std::function<bool()>& cond)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            if (cond())
                return true;
            Frames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return cond();
    }

    // A server message, handled, and the client messages it posted handled too.
    void Sends(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t before = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(Until([&] { return HandledCount(id) > before; })) << "server message " << id;
        Frames(2, 0.f);
    }
    void PostNow(unsigned int id)
    {
        Post(id);
        Frames(2, 0.f);
    }

    // The carries grew while nothing counted (the entry's frames have time): a second
    // with something to count takes both back to 0.
    void Align()
    {
        fixtures::RaceIslandAll all;
        all.leftTime = 100;
        all.coolDown = 100;
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
        // A carry of a second or more took one off on arrival and went back to 0; either
        // way the next second takes one off and leaves 0.
        Pass(1.0f);
        ASSERT_EQ(Dax::CRaceIslandLogic::GetLeftTimeCarry(), 0.f);
        ASSERT_EQ(Dax::CRaceIslandLogic::GetCDTimeCarry(), 0.f);
        const int left = Island()->GetData().nLeftTime;
        ASSERT_TRUE(left == 98 || left == 99) << left;
        // Frames of no time from here count nothing: the state is known.
        all.leftTime = 99;
        all.coolDown = 99;
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
        ASSERT_EQ(Island()->GetData().nLeftTime, 99);
    }

    // The hero carried onto a map at a tile by the server, as a transfer does it.
    void TransferTo(int mapId, int tileX = kRate30X, int tileY = 10)
    {
        const size_t starts = HandledCount(MsgId::kHeroTransferStart);
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(mapId)));
        ASSERT_TRUE(Until([&] { return HandledCount(MsgId::kHeroTransferStart) > starts; }));
        const fixtures::Bytes end = fixtures::ByteWriter()
                                        .I32(1)
                                        .I16(static_cast<int16_t>(tileX * 25 + 12))
                                        .I16(static_cast<int16_t>(tileY * 25 + 12))
                                        .bytes();
        const size_t ends = HandledCount(MsgId::kHeroTransferEnd);
        ServerSends(MsgId::kHeroTransferEnd, Str(end));
        ASSERT_TRUE(Until([&] {
            return HandledCount(MsgId::kHeroTransferEnd) > ends && Dax::GameMap::GetInstance() &&
                   Dax::GameMap::GetInstance()->GetMapID() == mapId;
        })) << "the transfer ends on map " << mapId;
        Frames(3, 0.f);
    }

    // The flag NPC in view on the current map.
    void AddFlag()
    {
        fixtures::NpcAppearRecord r;
        r.entityId = kFlagId;
        r.templateId = Dax::CRaceIslandLogic::kFlagNpc;
        r.name = "帮旗";
        ServerSends(101129, Str(r.Encode()));
        ASSERT_TRUE(Until([&] { return Registry() && Registry()->GetEntity(kFlagId); })) << "the flag NPC";
    }
    static Dax::CNpc* Flag()
    {
        return Registry() ? dynamic_cast<Dax::CNpc*>(Registry()->GetEntity(kFlagId)) : nullptr;
    }

    // ---- reading the windows ----

    static std::string TextOf(Dax::CWidgetForm* form, const char* name) { return TextIn(form, name); }
    // The requests 157201 the server got since the hero entered, as their operations.
    std::vector<int> IslandRequests(size_t wait = 0)
    {
        std::vector<int> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kRaceIslandEnter, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()));
            const int op = in.ReadINT();
            EXPECT_FALSE(in.Failed());
            out.push_back(op);
        }
        return out;
    }

    struct LevelGains {
        int level, exp, zhenqi;
    };
    std::vector<LevelGains> m_moreLevels;  // rows a test adds to the level table
    bool m_withIsland = true;
    std::map<std::string, uiw::LayoutCuts> m_islandCuts;  // island files written with their own cuts
};

} // namespace raceisland

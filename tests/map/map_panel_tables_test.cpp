// The map panel's tables: level texts and averages, the NPC and transfer queries, the
// hidden ids, and tables that are damaged, missing or cut short.
#include "MapPanelFixture.h"

#include <algorithm>

namespace mappaneltest {
namespace {

// Tests the table reader by itself, without opening a panel. A test fills the fixture's row lists,
// calls Load and queries m_res. Tests with a damaged file write the files first, spoil one, and
// then use a reader of their own, because Load would write the good files over the spoiled one.
class MapResTest : public MapPanelTest {
protected:
    void SetUp() override {
        MapPanelTest::SetUp();
        words[101520007] = "级";
        words[107020027] = "首领";
    }
    bool Load() {
        WriteAssets();
        // A fresh reader for each load, so no rows of an earlier one can remain.
        m_res.reset(new Dax::CMapRes());
        return m_res->Initialize();
    }
    std::unique_ptr<Dax::CMapRes> m_res;
};

// The level text and the average take their special cases separately, so a map can be special in
// one and ordinary in the other. Map 20016 shows it: its text is fixed at 60, while its average
// still comes from the row, (70 + 80) / 2 = 75.
TEST_F(MapResTest, LevelTextsAndAveragesFollowTheMapKind) {
    minimap.push_back({30001, "", 30, 45, "", "0"});
    // By its row this map would average (5 + 9) / 2 = 7. The expected 1 shows that the fixed value
    // wins over the table.
    minimap.push_back({20002, "", 5, 9, "", "0"});
    minimap.push_back({20016, "", 70, 80, "", "0"});
    ASSERT_TRUE(Load());
    struct Case {
        int mapId;
        std::string level;
        int average;
    };
    const Case cases[] = {
        {30001, "(30级~45级)", 37},  // (30 + 45) / 2 in integers
        {99999, "", 0},              // no panel row
        {40005, "首领", 140},        // a boss map
        {43010, "首领", 140},
        {42004, "(1级)", 0},         // the folded maps are level 1 but have no row
        {20002, "(1级)", 1},
        {20016, "(60级)", 75},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_res->GetForLevel(c.mapId), c.level) << c.mapId;
        EXPECT_EQ(m_res->GetAverageLevel(c.mapId), c.average) << c.mapId;
    }
    // The group of boss maps ends at 40011, and 43000 is outside although 43010 above is treated
    // as one.
    EXPECT_TRUE(Dax::CMapRes::GetIsBossMap(40011));
    EXPECT_FALSE(Dax::CMapRes::GetIsBossMap(40012));
    EXPECT_FALSE(Dax::CMapRes::GetIsBossMap(43000));
}

// With two rows for one map the queries differ: the text and GetMonsterVecter use the first row,
// 10 to 20, and the average uses the last, (40 + 60) / 2 = 50. Making them share one lookup would
// change one of these results.
TEST_F(MapResTest, TheLastRowOfAMapGivesTheAverageAndTheFirstTheLevelText) {
    minimap.push_back({30002, "", 10, 20, "", "0"});
    minimap.push_back({30002, "", 40, 60, "", "0"});
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_res->GetForLevel(30002), "(10级~20级)");
    EXPECT_EQ(m_res->GetAverageLevel(30002), 50);
    EXPECT_EQ(m_res->GetMonsterVecter(30002).nMaxLevel, 20);
}

TEST_F(MapResTest, NpcsShownInTheListLeaveOutShowPlaceThree) {
    npcs.push_back({1, kMapId, 3, 4, "a", "ta", 1});
    npcs.push_back({2, kMapId, 5, 6, "b", "tb", 3});
    npcs.push_back({3, kMapId, 7, 8, "c", "tc", 2});
    // This row has a show place that is listed, but it belongs to another map and must be left out
    // for that reason alone.
    npcs.push_back({4, 1002, 9, 9, "d", "td", 1});
    ASSERT_TRUE(Load());
    const std::vector<Dax::NpcInfo> list = m_res->GetNpcVecter(kMapId);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].nNpcId, 1);
    EXPECT_EQ(list[0].strTitle, "ta");
    EXPECT_EQ(list[1].nNpcId, 3);
    EXPECT_EQ(list[1].nShowPlace, 2);
    EXPECT_EQ(list[1].nX, 7);
    EXPECT_EQ(list[1].nY, 8);
    // Columns the panel does not show still come from their own places.
    EXPECT_EQ(list[0].nValue1, 923);
    EXPECT_EQ(list[0].nValue2, 936);
    EXPECT_EQ(list[0].nValue3, 937);
}

TEST_F(MapResTest, TransferPointsReadTheirPositionAndArrivalTexts) {
    minimap.push_back({1002, "", 30, 45, "", "0"});
    fixtures::TransferRowSpec a;
    // The position is {x,y}#range. The arrival is {x,y}#first@second, so this one reads as (40,
    // 22) with the numbers 3 and 1.
    a.id = 11, a.mapId = kMapId, a.position = "{12,34}#5", a.targetMap = 1002, a.arrival = "{40,22}#3@1", a.name = "东门";
    fixtures::TransferRowSpec b;
    b.id = 12, b.mapId = kMapId, b.position = "{7,8}", b.targetMap = 0, b.arrival = "", b.name = "西门";
    fixtures::TransferRowSpec c;
    // Starts on map 1002, so a query for kMapId must not return it.
    c.id = 13, c.mapId = 1002, c.position = "{1,1}#1", c.arrival = "{2,2}#1@1";
    transfers = {a, b, c};
    ASSERT_TRUE(Load());
    const std::vector<Dax::TranUseInfo> points = m_res->GetTransferVecter(kMapId);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].nId, 11);
    EXPECT_EQ(points[0].pos.x, 12.f);
    EXPECT_EQ(points[0].pos.y, 34.f);
    EXPECT_EQ(points[0].nRange, 5);
    EXPECT_EQ(points[0].arrivePos.x, 40.f);
    EXPECT_EQ(points[0].arrivePos.y, 22.f);
    EXPECT_EQ(points[0].nArrive1, 3);
    EXPECT_EQ(points[0].nArrive2, 1);
    EXPECT_EQ(points[0].strName, "东门");
    // The level text is that of the target map 1002, not of the map the point stands on. The
    // second point leads to map 0, which has no row, and so has an empty text.
    EXPECT_EQ(points[0].strLevel, "(30级~45级)");
    // A missing range reads 0; an empty arrival is (0, 0) with numbers 2 and 1.
    EXPECT_EQ(points[1].nRange, 0);
    EXPECT_EQ(points[1].arrivePos.x, 0.f);
    EXPECT_EQ(points[1].arrivePos.y, 0.f);
    EXPECT_EQ(points[1].nArrive1, 2);
    EXPECT_EQ(points[1].nArrive2, 1);
    EXPECT_EQ(points[1].strLevel, "");
}

// The last column is text. Zero, empty, negative and non-numeric values all add nothing, and the
// remaining ids keep the order of the rows.
TEST_F(MapResTest, HiddenIdsAboveZeroJoinTheList) {
    minimap.push_back({1, "", 1, 1, "", "0"});
    minimap.push_back({2, "", 1, 1, "", ""});
    minimap.push_back({3, "", 1, 1, "", "3001"});
    minimap.push_back({4, "", 1, 1, "", "-5"});
    minimap.push_back({5, "", 1, 1, "", "boss"});
    minimap.push_back({6, "", 1, 1, "", "3002"});
    ASSERT_TRUE(Load());
    EXPECT_EQ(m_res->GetNoAppearID(), (std::vector<int>{3001, 3002}));
}

TEST_F(MapResTest, MonstersAreFoundByTemplateAndUnknownOnesAreEmpty) {
    fixtures::MonsterPanelSpec wolf;
    wolf.id = 7001, wolf.name = "狼", wolf.type = 3, wolf.level = 40, wolf.inMiniMap = 2;
    monsters.push_back(wolf);
    ASSERT_TRUE(Load());
    const Dax::MonsterInfo found = m_res->GetMonsterInfo(7001);
    EXPECT_EQ(found.nTemplateId, 7001);
    EXPECT_EQ(found.strName, "狼");
    EXPECT_EQ(found.strText, "c3");
    EXPECT_EQ(found.nInMiniMap, 2);
    EXPECT_EQ(found.nMonsterType, 3);
    EXPECT_EQ(found.nLevel, 40);
    // An unknown template gives back an empty record and not an error, so callers tell it by the
    // id 0. A map without a panel row answers the same way.
    EXPECT_EQ(m_res->GetMonsterInfo(7002).nTemplateId, 0);
    EXPECT_EQ(m_res->GetMonsterVecter(123).nMapId, 0);
    EXPECT_EQ(m_res->GetMonsterVecter(123).strMonsters, "");
}

// A table whose row count promises more rows than its data holds keeps the rows before
// the damage, says so in the log, and the later tables still load.
TEST_F(MapResTest, ADamagedTableKeepsItsGoodRowsAndTheLaterTablesLoad) {
    npcs.push_back({1, kMapId, 3, 4, "a", "ta", 1});
    WriteAssets();
    fixtures::TableWriter mini(fixtures::MiniMapShowTableColumns());
    mini.AddRow(fixtures::MiniMapShowRow({30001, "", 30, 45, "", "9"}));
    mini.AddRow(fixtures::MiniMapShowRow({30002, "", 50, 60, "", "0"}));
    // The count claims a million rows while the data ends after two. Reading has to stop at the
    // end of the data and may not rely on the count.
    mini.SetStatedRowCount(1000000);
    ASSERT_TRUE(mini.WriteFile(m_root + "/res/d_minimapshow.res"));
    m_configLog.clear();
    Dax::CMapRes res;
    // Damage inside a table does not fail the load; only a table that cannot be read at all does.
    EXPECT_TRUE(res.Initialize());
    EXPECT_EQ(res.GetMiniMapRows().size(), 2u);
    EXPECT_EQ(res.GetNoAppearID(), (std::vector<int>{9}));
    EXPECT_EQ(res.GetNpcVecter(kMapId).size(), 1u);
    bool logged = false;
    // The line is matched by its beginning only, log name and table name, so the wording after it
    // is free to change.
    for (const std::string& line : m_configLog) logged = logged || line.find("mapres.log:d_minimapshow.res") == 0;
    EXPECT_TRUE(logged) << "the damage is not logged";
}

TEST_F(MapResTest, ARowCutShortIsDroppedAndReadingStops) {
    WriteAssets();
    fixtures::TableWriter npc(fixtures::NpcTableColumns());
    npc.AddRow(fixtures::NpcPanelRow({1, kMapId, 3, 4, "a", "ta", 1}));
    npc.AddRow(fixtures::NpcPanelRow({2, kMapId, 5, 6, "b", "tb", 1}));
    // The bytes are cut before compression. The file still inflates without error, and the loss
    // shows up only when the second row is read.
    fixtures::Bytes plain = npc.Plain();
    plain.resize(plain.size() - 3);  // the second row loses its last column's bytes
    ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_npc.res", fixtures::ZlibCompress(plain)));
    Dax::CMapRes res;
    EXPECT_TRUE(res.Initialize());
    const std::vector<Dax::NpcInfo> list = res.GetNpcVecter(kMapId);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].nNpcId, 1);
}

TEST_F(MapResTest, ATableThatDoesNotInflateIsEmptyAndLogged) {
    minimap.push_back({30001, "", 30, 45, "", "0"});
    npcs.push_back({1, kMapId, 3, 4, "a", "ta", 1});
    WriteAssets();
    // These bytes are no zlib stream: the low four bits of the first byte name the compression
    // method, and they would have to be 8 for deflate.
    ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_minimapshow.res", fixtures::Bytes{1, 2, 3, 4, 5, 6, 7}));
    m_configLog.clear();
    Dax::CMapRes res;
    EXPECT_TRUE(res.Initialize());
    EXPECT_TRUE(res.GetMiniMapRows().empty());
    // The NPC table is read after the spoiled one, so its row shows that loading went on.
    EXPECT_EQ(res.GetNpcVecter(kMapId).size(), 1u);
    EXPECT_FALSE(m_configLog.empty());
}

TEST_F(MapResTest, AMissingTableFailsAndLeavesTheLaterOnesUnread) {
    npcs.push_back({1, kMapId, 3, 4, "a", "ta", 1});
    WriteAssets();
    // The NPC table comes after the transfer table in the load order. Its good row stays unread
    // because the load ends at the first table that is missing.
    ASSERT_EQ(std::remove((m_root + "/res/d_transfer.res").c_str()), 0);
    m_configLog.clear();
    Dax::CMapRes res;
    EXPECT_FALSE(res.Initialize());
    EXPECT_TRUE(res.GetAllNpc().empty());
    bool logged = false;
    for (const std::string& line : m_configLog) logged = logged || line == "mapres.log:初始化失败 Initialize";
    EXPECT_TRUE(logged);
}

// A table that cannot be read: the read error goes to the configuration log, the table's
// failure and the failed load to the panel's log; a damaged table's line to the panel's log.
TEST_F(MapResTest, EachFailureGoesToItsOwnLog) {
    // Each case lists the complete log in order. An extra line, a missing one or a swapped pair
    // fails the comparison.
    const struct {
        const char* what;
        const char* file;
        bool remove;  // else written empty
        bool loads;
        std::vector<std::string> lines;
    } cases[] = {
        {"a missing table", "d_npc.res", true, false,
         {"Config.log:d_npc.res文件全路径获得失败", "mapres.log:d_npc.res读取失败", "mapres.log:初始化失败 Initialize"}},
        {"an empty table", "d_transfer.res", false, false,
         {"Config.log:d_transfer.res文件打开失败", "mapres.log:d_transfer.res读取失败",
          "mapres.log:初始化失败 Initialize"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew on each pass, which restores the file that the case before removed or
        // emptied.
        WriteAssets();
        const std::string path = m_root + "/res/" + c.file;
        if (c.remove)
            ASSERT_EQ(std::remove(path.c_str()), 0);
        else
            ASSERT_TRUE(fixtures::WriteBytes(path, fixtures::Bytes{}));
        m_configLog.clear();
        Dax::CMapRes res;
        EXPECT_EQ(res.Initialize(), c.loads);
        EXPECT_EQ(m_configLog, c.lines);
    }
    // Data that does not inflate: the table stays empty, still counts as read, and the
    // panel's log names it.
    WriteAssets();
    // The full set was written again just before this. The last case left d_transfer.res empty,
    // and with that file the load would fail before the monster table mattered.
    ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_monster.res", fixtures::Bytes{1, 2, 3, 4, 5, 6, 7}));
    m_configLog.clear();
    Dax::CMapRes res;
    EXPECT_TRUE(res.Initialize());
    EXPECT_NE(std::find(m_configLog.begin(), m_configLog.end(), "mapres.log:d_monster.res解压失败"), m_configLog.end());
}

}  // namespace
}  // namespace mappaneltest

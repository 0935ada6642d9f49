// Zone activity, fight-spirit, drill-ground and treasure-hunt tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Config/JiaoChangeDataMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Config/ZoneDataMgr.h"
#include "config_fixture.h"

using namespace Dax;
using fixtures::Cell;
using fixtures::Row;

namespace {

// Puts id, type and map list into columns 1 to 3 and adds the caller's extra cells. Columns left
// out get LayoutRow's filler, which tests below rely on: 900 plus the column number for numbers,
// such as 905 for column 5, and "c" plus the number for texts, such as "c29".
Row Zone(int id, int type, const std::string& maps, std::vector<std::pair<int, Cell>> more = {}) {
    more.insert(more.begin(), {{1, id}, {2, type}, {3, maps}});
    return fixtures::LayoutRow(fixtures::CloneActivityTableColumns(), more);
}

Row Spirit(int level, int type, int spirit) {
    return fixtures::LayoutRow(fixtures::FightspiritTableColumns(), {{2, level}, {3, type}, {4, spirit}});
}

}  // namespace

class ZoneTables : public ConfigFixture {
protected:
    // Both tables must be on disk before Init() reads them, so the order here matters. Calling
    // Load() without spirits still writes a fight-spirit table, just one with no rows, and Init()
    // still returns 1.
    void Load(const std::vector<Row>& zones, const std::vector<Row>& spirits = {}) {
        WriteTable("d_clone_activity.res", fixtures::CloneActivityTableColumns(), zones);
        WriteTable("d_fightspirit.res", fixtures::FightspiritTableColumns(), spirits);
        m_mgr.reset(new ZoneDataMgr());
        ASSERT_EQ(m_mgr->Init(), 1);
    }
    void TearDown() override {
        m_mgr.reset();
        ConfigFixture::TearDown();
    }
    std::unique_ptr<ZoneDataMgr> m_mgr;
};

// Load() is not used, so neither table exists. Init() returns 0, lookups give null, and both file
// names reach the log, so failing on one table does not keep the other from being tried.
TEST_F(ZoneTables, MissingTablesLogToTheZoneLog) {
    ZoneDataMgr zones;
    EXPECT_EQ(zones.Init(), 0);
    EXPECT_EQ(zones.GetZoneData(1), nullptr);
    EXPECT_EQ(zones.GetQiYaoData(1, 1), nullptr);
    const std::vector<std::string> lines = LogLines("ZoneDataMgr.log");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "d_fightspirit.res文件全路径获得失败"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "d_clone_activity.res文件全路径获得失败"), lines.end());
}

TEST_F(ZoneTables, ZoneRowsAndTypeLists) {
    // The last row repeats id 1 with type 5. The first row wins, so zone 1 keeps type 1 and its
    // name.
    Load({Zone(1, 1, "[100,101]", {{4, "副本"}, {12, 2}, {13, -1}}), Zone(2, 3, "[200]"), Zone(3, 1, "[300]"),
          Zone(1, 5, "[999]")});
    const SActivityResData* z = m_mgr->GetZoneData(1);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->strName, "副本");
    EXPECT_EQ(z->nType, 1);
    EXPECT_EQ(z->nSingle, 2);
    EXPECT_LT(z->nDayTimes, 0);
    EXPECT_EQ(z->strBossText, "c29");
    EXPECT_EQ(m_mgr->GetZoneData(4), nullptr);
    // A record that was not read from a table starts with nSingle at 1; the 2 checked above came
    // from column 12.
    EXPECT_EQ(SActivityResData().nSingle, 1);

    std::vector<SActivityResData*> list;
    // A null output list is ignored.
    m_mgr->GetZoneData_Type(1, nullptr);
    m_mgr->GetZoneData_Type(1, &list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->nZoneId, 1);
    EXPECT_EQ(list[1]->nZoneId, 3);
    // Results are appended, so a second call with the same list gives 2 + 2 = 4 entries. Callers
    // that reuse a list must clear it themselves.
    m_mgr->GetZoneData_Type(1, &list);
    EXPECT_EQ(list.size(), 4u);

    // Clear() empties the map lookup as well as the zones. The pointers in z and list are not used
    // after it.
    m_mgr->Clear();
    EXPECT_EQ(m_mgr->GetZoneData(1), nullptr);
    EXPECT_FALSE(m_mgr->IsZoneMap(100));
}

TEST_F(ZoneTables, MapLists) {
    // IsZoneMap() looks through the number elements of zones of both types, while
    // GetScenarioZoneID() compares just the first element of type-1 lists. So 101 is a zone map
    // but gives scenario 0, and 200 gives 0 because its zone has type 2. The string "300" is no
    // match, 3.5 is cut to 3, a comment inside the list is accepted, and text that is not JSON or
    // not an array adds no maps.
    Load({Zone(1, 1, "[100,101]"), Zone(2, 2, "[200, /* kept */ 201]"), Zone(3, 1, "[\"300\", 301, 3.5, {\"a\":1}]"),
          Zone(4, 1, "not json"), Zone(5, 1, "{\"m\":400}"), Zone(6, 2, "[ 600]"), Zone(7, 1, "[700]")});
    struct {
        int map;
        bool zoneMap;
        int scenario;
    } cases[] = {
        {100, true, 1}, {101, true, 0},  {200, true, 0},  {201, true, 0},  {300, false, 0},
        {301, true, 0}, {3, true, 0},    {400, false, 0}, {600, true, 0},  {700, true, 7},
        {0, false, 3},  // a type-1 list that does not start with a number reads as 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_mgr->IsZoneMap(c.map), c.zoneMap) << c.map;
        EXPECT_EQ(m_mgr->GetScenarioZoneID(c.map), c.scenario) << c.map;
    }
}

// A patched table may nest its map list beyond what the JSON reader allows; that list is
// not an array of ids, and the rows around it are still searched.
TEST_F(ZoneTables, MapListNestedTooDeepIsNoList) {
    Load({Zone(1, 2, std::string(5000, '[') + "7" + std::string(5000, ']')), Zone(2, 1, "[700]")});
    EXPECT_FALSE(m_mgr->IsZoneMap(7));
    EXPECT_TRUE(m_mgr->IsZoneMap(700));
    EXPECT_EQ(m_mgr->GetScenarioZoneID(700), 2);
}

TEST_F(ZoneTables, RewardListsAndBoss) {
    // Reward text is split at ';' and then at '_'. "1001_2", "x_y" and "1003_4_9" give three
    // entries, the last with its third number ignored, while "1002" has no count and the empty
    // piece has nothing, so both are skipped. Columns 17, 27 and 28 feed the three reward types,
    // and column 25 holds the boss ids.
    Load({Zone(1, 1, "[1]", {{17, "1001_2;1002;;x_y;1003_4_9"}, {27, ""}, {28, "5_6"}, {25, "3001,3002"}}),
          Zone(2, 1, "[2]", {{25, ""}})});
    // Starts with one element to show that the call appends: 1 + 3 = 4.
    std::vector<SScbzRewardInfo> out(1);
    EXPECT_TRUE(m_mgr->GetScbzRewardByType(1, ESRT_REWARD1, out));
    ASSERT_EQ(out.size(), 4u);  // not cleared first
    EXPECT_EQ(out[1].nItemId, 1001);
    EXPECT_EQ(out[1].nCount, 2);
    EXPECT_EQ(out[2].nItemId, 0);  // texts that are not numbers
    EXPECT_EQ(out[3].nItemId, 1003);
    EXPECT_EQ(out[3].nCount, 4);

    std::vector<SScbzRewardInfo> other;
    EXPECT_FALSE(m_mgr->GetScbzRewardByType(1, ESRT_REWARD2, other));
    EXPECT_TRUE(m_mgr->GetScbzRewardByType(1, ESRT_REWARD3, other));
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].nCount, 6);
    // Types outside the three reward lists return false and leave the output as it was.
    for (int type : {0, 4}) {
        EXPECT_FALSE(m_mgr->GetScbzRewardByType(1, static_cast<EScbzRewardType>(type), other)) << type;
        EXPECT_EQ(other.size(), 1u);
    }
    EXPECT_FALSE(m_mgr->GetScbzRewardByType(9, ESRT_REWARD1, other));

    // The first id of "3001,3002" is taken. An empty list and an unknown zone both give 0.
    EXPECT_EQ(m_mgr->GetBossIDByZoneID(1), 3001);
    EXPECT_EQ(m_mgr->GetBossIDByZoneID(2), 0);
    EXPECT_EQ(m_mgr->GetBossIDByZoneID(3), 0);
}

TEST_F(ZoneTables, FightSpiritKeepsTheLastMatch) {
    // Type 7 has level 1 twice, and the later row supplies the spirit value 30. The maximum level
    // is taken over all rows of the type, so it is 5 even though the lookup asked for level 1.
    Load({}, {Spirit(1, 7, 10), Spirit(5, 7, 20), Spirit(1, 7, 30), Spirit(9, 8, 40)});
    SQiYaoSearch* s = m_mgr->GetQiYaoData(7, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nSpirit, 30);
    EXPECT_EQ(s->nMaxLevel, 5);
    EXPECT_EQ(s->nGold, 905);
    ASSERT_NE(m_mgr->GetQiYaoData(8, 9), nullptr);
    EXPECT_EQ(m_mgr->GetQiYaoData(8, 9)->nMaxLevel, 9);
    // Level 9 exists under type 8 alone, so type and level must match in the same row.
    EXPECT_EQ(m_mgr->GetQiYaoData(7, 9), nullptr);
}

TEST(ZoneOpenTime, Groups) {
    // A text needs exactly five bracketed groups: four or six are refused. In the week group
    // "w7w8w" keeps 7 and drops both the 8, which is no weekday, and the bare "w", while "*"
    // leaves the list empty. Only the span 00:00-23:59 in these rows sets the whole-day flag.
    struct {
        const char* text;
        bool ok;
        bool anyYear;
        std::vector<int> week;
        int sh, sm, eh, em;
        bool whole;
    } cases[] = {
        {"[*][*][*][w1w3w5][10:30-12:00]", true, true, {1, 3, 5}, 10, 30, 12, 0, false},
        {"[2026][*][*][*][00:00-23:59]", true, false, {}, 0, 0, 23, 59, true},
        {"[*][*][*][w7w8w][20:00-21:15]", true, true, {7}, 20, 0, 21, 15, false},
        {"[*][*][*][10:00-12:00]", false, false, {}, 0, 0, 0, 0, false},
        {"[*][*][*][*][*][10:00-12:00]", false, false, {}, 0, 0, 0, 0, false},
        {"", false, false, {}, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SZoneOpenTime t;
        ASSERT_EQ(t.Parse(c.text), c.ok) << c.text;
        // For refused texts just the return value is checked; the fields are left unexamined.
        if (!c.ok) continue;
        EXPECT_EQ(t.bAny[0], c.anyYear) << c.text;
        EXPECT_EQ(t.weekDays, c.week) << c.text;
        EXPECT_EQ(t.startHour, c.sh) << c.text;
        EXPECT_EQ(t.startMinute, c.sm) << c.text;
        EXPECT_EQ(t.endHour, c.eh) << c.text;
        EXPECT_EQ(t.endMinute, c.em) << c.text;
        EXPECT_EQ(t.bWholeDay, c.whole) << c.text;
    }
    SZoneOpenTime t;
    ASSERT_TRUE(t.Parse("[2026][12][*][w2][08:00-09:00]"));
    // The raw text of a group is kept beside its wildcard flag.
    EXPECT_EQ(t.group[1], "12");
    EXPECT_TRUE(t.bAny[2]);
    EXPECT_FALSE(t.bAny[1]);
}

class HuntTables : public ConfigFixture {};

TEST_F(HuntTables, DrillGroundInstanceOnlyInsideTheZone) {
    // With no object alive the call returns null and also raises one assert box. The expected text
    // contains the position of that assertion in its source, so moving it there changes this
    // expectation.
    EXPECT_EQ(CJiaoChangeDataMgr::GetInstance(), nullptr);
    ASSERT_EQ(AssertTexts().size(), 1u);
    EXPECT_EQ(AssertTexts()[0], "Classes/Config/JiaoChangeDataMgr function:GetInstance line:39");

    WriteTable("d_jiaochang.res", fixtures::JiaochangTableColumns(),
               {fixtures::LayoutRow(fixtures::JiaochangTableColumns(), {{1, 4}, {11, 3}})});
    {
        // The instance is the object itself, not one made on demand, so GetInstance() works while
        // this scope is open. The box count checked after the scope shows that nothing inside it
        // asserted.
        CJiaoChangeDataMgr drill;
        EXPECT_EQ(CJiaoChangeDataMgr::GetInstance(), &drill);
        ASSERT_NE(drill.GetInfoByID(4), nullptr);
        EXPECT_EQ(drill.GetInfoByID(4)->nShortenNum, 3);
        EXPECT_EQ(drill.GetInfoByID(4)->nExtendNum, 913);
        EXPECT_EQ(drill.GetInfoByID(5), nullptr);
    }
    EXPECT_EQ(AssertTexts().size(), 1u);
}

TEST_F(HuntTables, BoardTasksAndRewards) {
    WriteTable("d_explorepalace_map.res", fixtures::ExplorepalaceMapTableColumns(),
               {fixtures::LayoutRow(fixtures::ExplorepalaceMapTableColumns(), {{1, 1}, {6, 1003}})});
    auto task = [](int id, const char* kill) {
        return fixtures::LayoutRow(fixtures::TaskExplorepalaceTableColumns(), {{1, id}, {4, kill}});
    };
    // The kill text is split at '@' and the first piece at '_'. In "3001_0_101_20_30" the fields
    // at index 0, 2, 3 and 4 are monster, map, tile x and tile y.
    WriteTable("d_task_explorepalace.res", fixtures::TaskExplorepalaceTableColumns(),
               {task(1, "3001_0_101_20_30@3002_0_1_2_3"), task(2, ""), task(3, "1_2_3"), task(4, "@@")});
    auto reward = [](int id) { return fixtures::LayoutRow(fixtures::ExplorepalaceRewardsTableColumns(), {{1, id}}); };
    WriteTable("d_explorepalace_rewards.res", fixtures::ExplorepalaceRewardsTableColumns(),
               {reward(1), reward(2), reward(9)});
    // The managers are created after their tables have been written, so the data is there whether
    // it is read now or at the first lookup.
    CTaskExplorEpalaceMapMgr board;
    CTaskExplorEpalaceMgr tasks;
    CTaskExplorEpalaceRewardsMgr rewards;

    ASSERT_NE(board.GetInfoByID(1), nullptr);
    EXPECT_EQ(board.GetInfoByID(1)->nKind, 1003);
    EXPECT_EQ(board.GetInfoByID(2), nullptr);

    ASSERT_NE(tasks.GetInfoByID(1), nullptr);
    EXPECT_EQ(tasks.GetInfoByID(1)->nKept3, 903);
    EXPECT_EQ(tasks.GetInfoByID(1)->nGold, 910);
    // GetKillData() hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<SExplorEpalaceKill> kill(tasks.GetKillData(1));
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->nMonsterId, 3001);
    EXPECT_EQ(kill->nMapId, 101);
    EXPECT_EQ(kill->nTileX, 20);
    EXPECT_EQ(kill->nTileY, 30);
    // An empty text, a text of separators alone and an unknown id all give null.
    EXPECT_EQ(tasks.GetKillData(2), nullptr);
    EXPECT_EQ(tasks.GetKillData(4), nullptr);
    EXPECT_EQ(tasks.GetKillData(7), nullptr);
    // "1_2_3" has too few fields, yet the result is an object, not null. Its monster id stays 0
    // and does not become 1, so callers cannot take a non-null result as complete data.
    std::unique_ptr<SExplorEpalaceKill> shortKill(tasks.GetKillData(3));
    ASSERT_NE(shortKill, nullptr);
    EXPECT_EQ(shortKill->nMonsterId, 0);

    // Rows are found by id, not by position: id 9 is the third row, and asking for 3 finds
    // nothing.
    ASSERT_NE(rewards.GetRewardByID(9), nullptr);
    EXPECT_EQ(rewards.GetRewardByID(9)->strKept6, "c6");
    EXPECT_EQ(rewards.GetRewardByID(3), nullptr);
}

TEST_F(HuntTables, MissingTablesLogTheirOwnLines) {
    // The table was not written, so the lookup fails softly with null and the reason goes to a log
    // named after the class.
    CTaskExplorEpalaceMgr tasks;
    EXPECT_EQ(tasks.GetInfoByID(1), nullptr);
    const std::vector<std::string> lines = LogLines("CTaskExplorEpalaceMgr.log");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CTaskExplorEpalaceMgr::_Init get the full path failed!!!"),
              lines.end());
}

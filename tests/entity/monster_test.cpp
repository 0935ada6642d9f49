// Monsters: the table row, the appear record, the module 114 messages, death
// by type and kind with the delayed removal, relive, the banner rule, the
// turn-to labels, the skill list and the map entry events.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <vector>

#include "Activity/BeBeatBackActivity.h"
#include "Activity/FeignDeathActivity.h"
#include "Activity/MonsterDisappear.h"
#include "DeepJson.h"
#include "MonsterFixture.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "World/LayerHooks.h"
#include "SDK/core/CLoging.h"
#include "OS/Clock.h"
#include "OS/Random.h"

namespace monstertest {

using Dax::CMonster;

// The queued removal, or null.
const Dax::CMonsterDisappear* Removal(TestMonster& m) {
    // The queue is walked by taking actions off its head and putting them back in order.
    Dax::CActivityManage& queue = m.GetActivityMgr();
    std::vector<Dax::CActivity*> taken;
    while (Dax::CActivity* a = queue.PopCurActivity()) taken.push_back(a);
    // The pointer stays usable after the loop because the same object goes back into the queue,
    // which still holds it. It is good only until the queue drops that action, so callers read the
    // delay at once. With several removals queued, the last one would be returned.
    const Dax::CMonsterDisappear* found = nullptr;
    for (Dax::CActivity* a : taken) {
        if (a->GetActivityType() == Dax::EActivity_MonsterDisappear) found = static_cast<Dax::CMonsterDisappear*>(a);
        queue.InsertActivity(a);
    }
    return found;
}

// ---- the table row ----

TEST_F(MonsterTest, TheRowFillsEveryKeptColumn) {
    TestMonster m;
    // Each pair is a column number and its value. The values are mostly distinct, so a column read
    // from the wrong place shows up as a wrong getter. The last column is JSON text, which the
    // monster turns into its skill list.
    const fixtures::Bytes row = RowBytes(Row({{1, kTemplateId}, {2, "灰狼"}, {4, 0}, {5, 3}, {6, 17}, {7, "wolf"},
                                              {8, "12"}, {9, "atk"}, {10, "beatk"}, {11, "dead"}, {14, 30},
                                              {15, 800}, {16, 60}, {17, 40}, {18, 5}, {19, 6}, {20, 7}, {21, 8},
                                              {22, 9}, {23, 11}, {24, 12}, {25, 13}, {26, 150}, {34, "table text"},
                                              {44, "每日12点"}, {48, "[{\"触发\":\"血少\"},{\"冷却\":3}]"}}));
    Dax::CDataParse parse(row.data(), static_cast<unsigned int>(row.size()));
    ASSERT_TRUE(m.InitTemplate(parse));
    // The row has to be used up to its last byte: a column read with the wrong width or left out
    // would leave bytes over or shift those behind it.
    EXPECT_TRUE(parse.End());
    EXPECT_EQ(m.GetTempleteId(), static_cast<unsigned>(kTemplateId));
    EXPECT_EQ(m.GetName(), "灰狼");
    EXPECT_FALSE(m.GetIsInMiniMap());
    EXPECT_EQ(m.GetMonsterType(), 3);
    EXPECT_EQ(m.GetTableValue(), 17);
    EXPECT_EQ(m.GetActionStr(), "wolf");
    EXPECT_EQ(m.GetHeadStr(), "12");
    EXPECT_EQ(m.GetPortraitID(), 12);
    EXPECT_EQ(m.GetAttackStr(), "atk");
    EXPECT_EQ(m.GetBeAttackStr(), "beatk");
    EXPECT_EQ(m.GetDeadStr(), "dead");
    EXPECT_EQ(m.GetLevel(), 30);
    // One table column fills both the current and the maximum value, so a monster fresh from the
    // table is at full HP, MP and SP.
    EXPECT_EQ(m.GetHP(), 800);
    EXPECT_EQ(m.GetMaxpHP(), 800);
    EXPECT_EQ(m.GetMP(), 60);
    EXPECT_EQ(m.GetMaxMP(), 60);
    EXPECT_EQ(m.GetSP(), 40);
    EXPECT_EQ(m.GetMaxSP(), 40);
    // Attack is the sum of columns 18 to 20, 5 + 6 + 7 = 18, and defence the sum of columns 21 and
    // 22, 8 + 9 = 17. The 18 here is that sum and not a column number.
    EXPECT_EQ(m.GetAttack(), 18);
    EXPECT_EQ(m.GetDefence(), 17);
    EXPECT_EQ(m.GetCrit(), 11);
    EXPECT_EQ(m.GetDodge(), 12);
    EXPECT_EQ(m.GetAttackSpeed(), 13);
    EXPECT_EQ(m.GetMoveSpeed(), 150);
    EXPECT_EQ(m.GetTableText(), "table text");
    EXPECT_EQ(m.GetBossRefreshTime(), "每日12点");
    // Each object of the array gives one entry. The second object has no trigger member and still
    // takes its place as an empty text, so the positions in the list match those in the array.
    EXPECT_EQ(m.GetSkillList(), (CMonster::StringList{"血少", ""}));
    // The number in the path is the portrait id, 12, taken from the head text in column 8.
    EXPECT_EQ(m.GetHeadImage(), "head/monster/monsterhead_12.png.bt");
}

TEST_F(MonsterTest, TheRowLevelKeepsItsLowByteAndRefuses255) {
    // The level is cut to its low byte first and compared with 255 afterwards: 0x10a gives 0x0a =
    // 10, while 0x1ff gives 0xff = 255 and is refused like a plain 255. A refused level stays at
    // 0, and 254 is the highest one that gets through.
    const struct {
        int column;
        int level;
    } cases[] = {{30, 30}, {255, 0}, {0x1ff, 0}, {0x10a, 10}, {0, 0}, {254, 254}};
    for (const auto& c : cases) {
        TestMonster m;
        const fixtures::Bytes row = RowBytes(Row({{14, c.column}}));
        Dax::CDataParse parse(row.data(), static_cast<unsigned int>(row.size()));
        ASSERT_TRUE(m.InitTemplate(parse));
        EXPECT_EQ(m.GetLevel(), c.level) << "column " << c.column;
    }
}

TEST_F(MonsterTest, HugeTableAndRecordValuesStayInRange) {
    TestMonster m;
    const fixtures::Bytes row = RowBytes(
        Row({{15, INT32_MAX}, {18, INT32_MAX}, {19, INT32_MAX}, {20, 5}, {21, INT32_MIN}, {22, INT32_MIN}}));
    Dax::CDataParse parse(row.data(), static_cast<unsigned int>(row.size()));
    ASSERT_TRUE(m.InitTemplate(parse));
    // The three attack columns add up to INT32_MAX + INT32_MAX + 5, far past an int, and the sum
    // is held at INT32_MAX. The two defence columns add up to twice INT32_MIN and are held at 0.
    // Adding them in 32 bits would overflow before any limit could be applied.
    EXPECT_EQ(m.GetAttack(), INT32_MAX);
    EXPECT_EQ(m.GetDefence(), 0);
    EXPECT_EQ(m.GetHP(), INT32_MAX);

    // The same monster takes the record on top of the row, so its HP goes from INT32_MAX to 0.
    // That shows the negative value was read and raised to 0, not skipped.
    fixtures::MonsterAppearRecord record;
    record.hp = INT32_MIN;
    record.maxHp = INT32_MIN;
    const fixtures::Bytes bytes = record.Encode();
    Dax::CDataParse recordParse(bytes.data(), static_cast<unsigned int>(bytes.size()));
    ASSERT_TRUE(m.InitInstance(&recordParse));
    EXPECT_EQ(m.GetHP(), 0);
    EXPECT_EQ(m.GetMaxpHP(), 0);
    // The largest int is accepted from a message as both maximum and current value, so the limits
    // above do not cut off legal values.
    EXPECT_TRUE(Deliver(m, MsgId::kMonsterHPMax, fixtures::MonsterMaxMsg(kMonsterId, INT32_MAX, INT32_MAX)));
    EXPECT_EQ(m.GetHP(), INT32_MAX);
}

TEST_F(MonsterTest, ACutRowIsRefused) {
    const fixtures::Bytes row = RowBytes(Row({{1, kTemplateId}}));
    // The cuts leave nothing, three bytes, half of the row, and everything but the last byte. One
    // missing byte at the very end is enough to refuse the row.
    for (size_t cut : {size_t(0), size_t(3), row.size() / 2, row.size() - 1}) {
        TestMonster m;
        Dax::CDataParse parse(row.data(), static_cast<unsigned int>(cut));
        EXPECT_FALSE(m.InitTemplate(parse)) << "cut at " << cut;
        EXPECT_TRUE(m.GetSkillList().empty());
    }
}

TEST_F(MonsterTest, TheSkillListTakesOnlyAnArrayOfObjects) {
    // Both texts need a named variable that lives as long as the table below, because the cases
    // hold plain pointers into them.
    const std::string deep = DeepJsonArrays();
    const std::string deepTrigger = "[" + DeepJsonMember("触发") + "]";
    const struct {
        const char* text;
        CMonster::StringList list;
    } cases[] = {
        {"[{\"触发\":\"a\"},{\"x\":1},{\"触发\":\"b\"}]", {"kept", "a", "", "b"}},
        {"[{\"触发\":5}]", {"kept", ""}},
        {"[]", {"kept"}},
        {"", {"kept"}},
        {"not json", {"kept"}},
        {"{\"触发\":\"a\"}", {"kept"}},
        {"[1, 2]", {"kept"}},
        {"[{\"触发\":\"a\"}, \"b\"]", {"kept"}},
        {"\"text\"", {"kept"}},
        {"// a comment only\n[{\"触发\":\"c\"}]", {"kept", "c"}},
        {deep.c_str(), {"kept"}},
        {deepTrigger.c_str(), {"kept"}},
    };
    // Each case starts from a list that already holds one entry. A good text adds to it and a
    // refused text leaves it as it was, so the result tells "nothing added" from "list cleared".
    // One element that is no object refuses the whole array: with an object and then a plain
    // string, even the leading object's trigger is not taken. A trigger that is a number counts as
    // an empty text.
    for (const auto& c : cases) {
        TestMonster m;
        m._ParseSkillList("[{\"触发\":\"kept\"}]");
        m._ParseSkillList(c.text);
        EXPECT_EQ(m.GetSkillList(), c.list) << c.text;
    }
}

// ---- the appear record and Copy ----

TEST_F(MonsterTest, EmptyRecordTextsKeepTheTemplates) {
    TestMonster templ;
    const fixtures::Bytes row = RowBytes(Row({{1, kTemplateId}, {2, "灰狼"}, {5, 2}, {7, "wolf"}, {8, "12"}}));
    Dax::CDataParse rowParse(row.data(), static_cast<unsigned int>(row.size()));
    ASSERT_TRUE(templ.InitTemplate(rowParse));

    const struct {
        const char *name, *action, *head;
        const char *wantName, *wantAction;
        int wantPortrait;
    } cases[] = {
        {"", "", "", "灰狼", "wolf", 12},
        {"狼王", "", "", "狼王", "wolf", 12},
        {"", "bear", "", "灰狼", "bear", 12},
        {"", "", "34", "灰狼", "wolf", 34},
    };
    for (const auto& c : cases) {
        TestMonster m;
        // Copy has to come before InitInstance: it brings in the template's texts, and the record
        // then replaces just those it has a text for. In the other order the template would
        // overwrite the record.
        m.Copy(&templ);
        fixtures::MonsterAppearRecord record;
        record.name = c.name;
        record.action = c.action;
        record.head = c.head;
        const fixtures::Bytes bytes = record.Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE(m.InitInstance(&parse));
        EXPECT_EQ(m.GetName(), c.wantName);
        EXPECT_EQ(m.GetActionStr(), c.wantAction);
        EXPECT_EQ(m.GetPortraitID(), c.wantPortrait);
        EXPECT_EQ(m.GetMonsterType(), 2) << "copied from the template";
    }
}

TEST_F(MonsterTest, TheRecordSetsPositionAttributesAndFacing) {
    fixtures::MonsterAppearRecord record;
    // The level loses its high byte here as it does in the table row: 0x133 becomes 0x33, which is
    // 51.
    record.level = 0x133;
    record.x = 260;
    record.y = 130;
    record.hp = 300;
    record.maxHp = 400;
    record.mp = 20;
    record.maxMp = 30;
    record.sp = 5;
    record.maxSp = 6;
    record.moveSpeed = 90;
    // The record carries the direction in the server's numbering, so the test converts it with
    // DirectC2S. InitInstance has to turn it back for the facing to come out as left.
    record.direction = static_cast<int8_t>(Dax::GameMap::DirectC2S(PathSeek::EDirection_Left));
    std::unique_ptr<TestMonster> m = Build(record);
    EXPECT_EQ(m->GetEntityID(), record.id);
    EXPECT_EQ(m->GetLevel(), 0x33);
    // A tile is 25 pixels wide: 260 / 25 gives 10 and 130 / 25 gives 5. The pixel position stays
    // exactly as sent and is not moved to the tile's centre.
    EXPECT_EQ(m->GetTileX(), 10);
    EXPECT_EQ(m->GetTileY(), 5);
    EXPECT_FLOAT_EQ(m->GetPixelX(), 260.f);
    EXPECT_FLOAT_EQ(m->GetPixelY(), 130.f);
    EXPECT_EQ(m->GetHP(), 300);
    EXPECT_EQ(m->GetMaxpHP(), 400);
    EXPECT_EQ(m->GetMP(), 20);
    EXPECT_EQ(m->GetMaxMP(), 30);
    EXPECT_EQ(m->GetSP(), 5);
    EXPECT_EQ(m->GetMaxSP(), 6);
    EXPECT_EQ(m->GetMoveSpeed(), 90);
    EXPECT_EQ(m->GetDirection(), PathSeek::EDirection_Left);
}

TEST_F(MonsterTest, NoRunsStandsAndRunsStartFromTheOwnTile) {
    fixtures::MonsterAppearRecord standing;
    std::unique_ptr<TestMonster> still = Build(standing);
    EXPECT_TRUE(still->ways.empty());
    EXPECT_EQ(still->GetActionID(), Dax::EActionID_Stand);
    EXPECT_FALSE(still->HasActivity(Dax::EActivity_Move));

    fixtures::MonsterAppearRecord walking;
    // 10 * 25 + 13 = 263 is the middle of tile 10, so the start tile does not hang on rounding at
    // a tile's edge.
    walking.x = 10 * 25 + 13;
    walking.y = 10 * 25 + 13;
    const int right = Dax::GameMap::DirectC2S(PathSeek::EDirection_Right);
    walking.runs = {fixtures::MonsterRun(right, 3)};
    std::unique_ptr<TestMonster> walker = Build(walking);
    ASSERT_EQ(walker->ways.size(), 1u);
    const PathSeek::PathwayList& way = walker->ways[0];
    // The way holds the start tile and then one node for the end of each run, not one for each
    // tile passed. Three tiles to the right from (10, 10) therefore give two nodes, the second at
    // (13, 10). The start node has no direction because nothing leads to it.
    ASSERT_EQ(way.size(), 2u);
    EXPECT_EQ(way[0].GetPosition(), PathSeek::Position(10, 10));
    EXPECT_EQ(way[0].eDirection, PathSeek::EDirection_None);
    EXPECT_EQ(way[1].GetPosition(), PathSeek::Position(13, 10));
    EXPECT_TRUE(walker->HasActivity(Dax::EActivity_Move));
}

TEST_F(MonsterTest, APositionOffTheMapStandsOnItsNearestTile) {
    // The tile is held to 0..79 on each axis: -30 goes to tile 0, and 2500 / 25 = 100 goes to tile
    // 79. The last case is on the map already, since 1999 / 25 = 79, and checks the corner. Each
    // run goes one tile inward from the tile reached, so it is legal only if it starts from the
    // corrected tile.
    const struct {
        int16_t x, y;
        PathSeek::EDirection run;
        PathSeek::Position tile;
    } cases[] = {{-30, 40, PathSeek::EDirection_Right, {0, 1}},
                 {30000, 40, PathSeek::EDirection_Left, {79, 1}},
                 {40, 2500, PathSeek::EDirection_Up, {1, 79}},
                 {1999, 1999, PathSeek::EDirection_UpLeft, {79, 79}}};
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        record.x = c.x;
        record.y = c.y;
        record.runs = {fixtures::MonsterRun(Dax::GameMap::DirectC2S(c.run), 1)};
        std::unique_ptr<TestMonster> m = Build(record);
        EXPECT_EQ(PathSeek::Position(m->GetTileX(), m->GetTileY()), c.tile) << c.x << ", " << c.y;
        ASSERT_EQ(m->ways.size(), 1u) << c.x << ", " << c.y;
        // The walk has to start on the same corrected tile as the monster stands on. A way built
        // from the raw position would begin off the map.
        EXPECT_EQ(m->ways[0].front().GetPosition(), c.tile);
        // A run off the map is dropped: only a start stays, so nobody walks.
        fixtures::MonsterAppearRecord outward = record;
        // Each direction is swapped for its opposite, so the one-tile run now crosses the edge the
        // monster stands at. The last branch is the corner case, where up-left becomes down-right.
        outward.runs = {fixtures::MonsterRun(Dax::GameMap::DirectC2S(static_cast<PathSeek::EDirection>(
                                                 c.run == PathSeek::EDirection_Right ? PathSeek::EDirection_Left
                                                 : c.run == PathSeek::EDirection_Left ? PathSeek::EDirection_Right
                                                 : c.run == PathSeek::EDirection_Up   ? PathSeek::EDirection_Down
                                                                                      : PathSeek::EDirection_DownRight)),
                                             1)};
        std::unique_ptr<TestMonster> stays = Build(outward);
        EXPECT_TRUE(stays->ways.empty()) << c.x << ", " << c.y;
        EXPECT_EQ(stays->GetActionID(), Dax::EActionID_Stand);
    }
}

TEST_F(MonsterTest, ARunCountBeyondTheRecordStopsAtItsEnd) {
    fixtures::MonsterAppearRecord record;
    record.x = 10 * 25 + 13;
    record.y = 10 * 25 + 13;
    record.runs = {fixtures::MonsterRun(Dax::GameMap::DirectC2S(PathSeek::EDirection_Down), 2)};
    // The record claims 40 runs and holds a single byte of them. The loop over the runs has to end
    // with the data, not with the count.
    record.runCount = 40;
    record.buffCount = 0;
    fixtures::Bytes bytes = record.Encode();
    bytes.resize(bytes.size() - 2);  // no buff count: the runs run into the end
    TestMonster m;
    Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // Running out of data inside the runs does not refuse the record. The fields before them have
    // been read whole, and the one real run still counts: two tiles down from (10, 10) ends at
    // (10, 12).
    ASSERT_TRUE(m.InitInstance(&parse));
    ASSERT_EQ(m.ways.size(), 1u);
    EXPECT_EQ(m.ways[0].back().GetPosition(), PathSeek::Position(10, 12));
}

// Adds a log of its own to the monster fixture, so a test can count the lines reported while a
// record was read. The log is pointed at the fixture's directory before each test and closed again
// after it.
class MonsterBuffTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // The log is dropped before its root path is set, so no state from an earlier test stays
        // in use. The base SetUp has to run first because the path comes from m_root.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the log is closed while the fixture it writes
        // into still stands.
        CLoging::Inst().Destroy();
        MonsterTest::TearDown();
    }
    // Counts the lines of the report file that contain the text; a line holding it twice counts
    // once. A file that was never written cannot be opened and gives 0.
    int ReportLines(const std::string& text) {
        // The log is closed first so that what was reported can be read back from the file. SetUp
        // sets the root path after such a close, so call this at the end of a test, when no more
        // reports are to come.
        CLoging::Inst().Destroy();
        std::ifstream in(m_root + "/LogFiles/Report.zip");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Sets the two ids that decide whether a buff is accepted. All other fields keep the record's
    // defaults.
    static fixtures::BuffRecord Buff(uint64_t instance, int32_t id) {
        fixtures::BuffRecord b;
        b.instanceId = instance;
        b.buffId = id;
        return b;
    }
};

TEST_F(MonsterBuffTest, TheBuffListStopsAtTheFirstRefusalWithOneReport) {
    // A buff with instance id 0 or buff id 0 is refused, and reading stops there. In the second
    // case 13 is lost although it is good itself, and the second bad buff brings no second report.
    // The last case claims six buffs and holds one: running out of data ends the list without a
    // report. A count of -1 stands for the real length of the list.
    const struct {
        std::vector<fixtures::BuffRecord> buffs;
        int count;
        std::vector<unsigned long long> kept;
        int reports;
    } cases[] = {
        {{Buff(11, 1), Buff(12, 2)}, -1, {11, 12}, 0},
        {{Buff(11, 1), Buff(0, 2), Buff(13, 3), Buff(0, 4)}, -1, {11}, 1},
        {{Buff(11, 0), Buff(12, 2)}, -1, {}, 1},
        {{Buff(11, 1)}, 6, {11}, 0},
    };
    // All cases write to one report file, which is read once at the end, so the expected numbers
    // are added up: 0 + 1 + 1 + 0 = 2.
    int expectedReports = 0;
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        record.buffs = c.buffs;
        record.buffCount = c.count;
        std::unique_ptr<TestMonster> m = Build(record);
        std::vector<unsigned long long> kept;
        for (const auto& b : m->GetBuffList()) kept.push_back(b.llInstanceId);
        EXPECT_EQ(kept, c.kept);
        expectedReports += c.reports;
    }
    EXPECT_EQ(ReportLines("解析[5001]的Buff数据失败"), expectedReports);
}

// A run that leaves the map is dropped with the runs after it, but their bytes
// are still the record's: the buff list that follows must be read from its place.
TEST_F(MonsterBuffTest, RunsDroppedOffTheMapKeepTheBuffsThatFollow) {
    const int left = Dax::GameMap::DirectC2S(PathSeek::EDirection_Left);
    const int right = Dax::GameMap::DirectC2S(PathSeek::EDirection_Right);
    const int down = Dax::GameMap::DirectC2S(PathSeek::EDirection_Down);
    // The monster starts on tile (1, 1). Five tiles to the left leave the map at once, so the good
    // run behind them goes too and there is no way at all. In the second case two tiles to the
    // right reach (3, 1), the 30 to the left are dropped with the run after them, and the start
    // and one end remain: two nodes.
    const struct {
        std::vector<uint8_t> runs;
        size_t wayNodes;  // 0: nobody walks
    } cases[] = {
        {{fixtures::MonsterRun(left, 5), fixtures::MonsterRun(right, 2)}, 0},
        {{fixtures::MonsterRun(right, 2), fixtures::MonsterRun(left, 30), fixtures::MonsterRun(down, 1)}, 2},
        {{fixtures::MonsterRun(down, 1), fixtures::MonsterRun(left, 9)}, 2},
    };
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        record.x = 1 * 25 + 13;
        record.y = 1 * 25 + 13;
        record.runs = c.runs;
        record.buffs = {Buff(11, 1), Buff(12, 2)};
        std::unique_ptr<TestMonster> m = Build(record);
        std::vector<unsigned long long> kept;
        for (const auto& b : m->GetBuffList()) kept.push_back(b.llInstanceId);
        // Both buffs have to arrive in every case. If reading stopped at the dropped run, the run
        // bytes left over would be taken for the buff count.
        EXPECT_EQ(kept, (std::vector<unsigned long long>{11, 12})) << c.runs.size() << " runs";
        EXPECT_EQ(m->ways.empty() ? size_t(0) : m->ways[0].size(), c.wayNodes) << c.runs.size() << " runs";
    }
    EXPECT_EQ(ReportLines("解析[5001]的Buff数据失败"), 0);
}

// The portrait id is the head text's decimal value, held to int where the text runs past
// it; a negative value keeps the portrait id as it was.
TEST_F(MonsterTest, TheHeadTextGivesThePortraitId) {
    // Two of the numbers show that the value is not just cut to 32 bits. 4294967308 is 2^32 + 12
    // and -4294967284 is -2^32 + 12, so both would turn into 12. Instead the first is held at
    // INT_MAX, and the second is negative and leaves the 0 of a new monster. Digits count up to
    // the first other character, and a text without leading digits gives 0.
    const struct {
        const char* head;
        int portrait;
    } cases[] = {{"12", 12}, {"12ab", 12}, {"ab", 0}, {"99999999999", INT_MAX}, {"4294967308", INT_MAX},
                 {"-4294967284", 0}};
    for (const auto& c : cases) {
        TestMonster templ;
        const fixtures::Bytes row = RowBytes(Row({{1, kTemplateId}, {8, c.head}}));
        Dax::CDataParse rowParse(row.data(), static_cast<unsigned int>(row.size()));
        ASSERT_TRUE(templ.InitTemplate(rowParse));
        EXPECT_EQ(templ.GetPortraitID(), c.portrait) << "row " << c.head;

        // The same texts go in through the record on a monster without a template, because the
        // table row and the appear record each set the portrait id.
        TestMonster m;
        fixtures::MonsterAppearRecord record;
        record.head = c.head;
        const fixtures::Bytes bytes = record.Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE(m.InitInstance(&parse));
        EXPECT_EQ(m.GetPortraitID(), c.portrait) << "record " << c.head;
    }
}

TEST_F(MonsterTest, ACutRecordIsDroppedWhole) {
    fixtures::MonsterAppearRecord good;
    good.hp = 111;
    const fixtures::Bytes full = good.Encode();
    // Every cut inside the fields before the runs.
    const size_t header = full.size() - 2 - 2;
    // The four bytes taken off the end are the empty run count and the empty buff count, two bytes
    // each. A record cut there is not tested here, since a missing buff count is accepted. Steps
    // of five bytes land both between fields and inside them.
    for (size_t cut = 0; cut < header; cut += 5) {
        TestMonster m;
        Dax::CDataParse parse(full.data(), static_cast<unsigned int>(cut));
        EXPECT_FALSE(m.InitInstance(&parse)) << "cut at " << cut;
        // Id and HP are still 0, so nothing is taken over before all the fields ahead of the runs
        // have been read. A half-read record must not leave a monster with an id and no values.
        EXPECT_EQ(m.GetEntityID(), 0u);
        EXPECT_EQ(m.GetHP(), 0);
    }
    TestMonster m;
    // No data at all is refused as well, with false and not with a crash.
    EXPECT_FALSE(m.InitInstance(nullptr));
}

TEST_F(MonsterTest, TurnToBitsNameTheirTexts) {
    // Bit n stands for the text with number n, and the texts come out from the lowest bit up.
    // 0x105 has bits 0, 2 and 8 set. Bit 9 (0x200) has no text and adds nothing, so -1 with all
    // its bits set still gives just the nine known ones.
    const struct {
        int flags;
        CMonster::StringList texts;
    } cases[] = {
        {0, {}},
        {1, {"turn0"}},
        {0x105, {"turn0", "turn2", "turn8"}},
        {0x200, {}},
        {-1, {"turn0", "turn1", "turn2", "turn3", "turn4", "turn5", "turn6", "turn7", "turn8"}},
    };
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        record.turnTo = c.flags;
        std::unique_ptr<TestMonster> m = Build(record);
        EXPECT_EQ(m->GetTurnToInfo(), c.texts) << c.flags;
    }
}

// ---- messages ----

TEST_F(MonsterTest, AttributeMessagesSetValuesAndRaiseTheirKind) {
    // The seven numbers are the full state after the message, starting from 500/500, 50/50, 20/20
    // and speed 120, so a message that touches a neighbouring value fails too. An event is its
    // kind, the current value and the maximum. The messages for a new maximum carry the maximum
    // first and the current value second: 900, 800 gives 800 of 900. Move speed raises no event.
    const struct {
        unsigned int id;
        fixtures::Bytes payload;
        int hp, maxHp, mp, maxMp, sp, maxSp, speed;
        std::vector<AttrEvents::Attr> events;
    } cases[] = {
        {MsgId::kMonsterHP, fixtures::MonsterValueMsg(kMonsterId, 123), 123, 500, 50, 50, 20, 20, 120, {{1, 123, 500}}},
        {MsgId::kMonsterMP, fixtures::MonsterValueMsg(kMonsterId, 7), 500, 500, 7, 50, 20, 20, 120, {{2, 7, 50}}},
        {MsgId::kMonsterSP, fixtures::MonsterValueMsg(kMonsterId, 3), 500, 500, 50, 50, 3, 20, 120, {{3, 3, 20}}},
        {MsgId::kMonsterHPMax, fixtures::MonsterMaxMsg(kMonsterId, 900, 800), 800, 900, 50, 50, 20, 20, 120,
         {{1, 800, 900}}},
        {MsgId::kMonsterMPMax, fixtures::MonsterMaxMsg(kMonsterId, 90, 80), 500, 500, 80, 90, 20, 20, 120,
         {{2, 80, 90}}},
        {MsgId::kMonsterSPMax, fixtures::MonsterMaxMsg(kMonsterId, 40, 30), 500, 500, 50, 50, 30, 40, 120,
         {{3, 30, 40}}},
        {MsgId::kMonsterMoveSpeed, fixtures::MonsterValueMsg(kMonsterId, 60), 500, 500, 50, 50, 20, 20, 60, {}},
    };
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        std::unique_ptr<TestMonster> m = Build(record);
        AttrEvents events;
        events.Watch(*m);
        EXPECT_TRUE(Deliver(*m, c.id, c.payload)) << c.id;
        EXPECT_EQ(m->GetHP(), c.hp) << c.id;
        EXPECT_EQ(m->GetMaxpHP(), c.maxHp) << c.id;
        EXPECT_EQ(m->GetMP(), c.mp) << c.id;
        EXPECT_EQ(m->GetMaxMP(), c.maxMp) << c.id;
        EXPECT_EQ(m->GetSP(), c.sp) << c.id;
        EXPECT_EQ(m->GetMaxSP(), c.maxSp) << c.id;
        EXPECT_EQ(m->GetMoveSpeed(), c.speed) << c.id;
        EXPECT_EQ(events.values, c.events) << c.id;
        // The listener is a local declared after the monster, so it is destroyed first. It has to
        // be taken off before that, or the monster would keep a pointer to a dead object.
        m->RemoveEventListener(CDeffenderAttrChanged::EventName, &events);

        // Cut short by one byte: nothing changes, nothing is raised.
        std::unique_ptr<TestMonster> other = Build(record);
        AttrEvents none;
        none.Watch(*other);
        fixtures::Bytes cut = c.payload;
        cut.pop_back();
        // The return value is left open on purpose: what counts for a short message is that the
        // values stay and no listener is called.
        Deliver(*other, c.id, cut);
        EXPECT_EQ(other->GetHP(), 500);
        EXPECT_EQ(other->GetMP(), 50);
        EXPECT_EQ(other->GetSP(), 20);
        EXPECT_EQ(other->GetMoveSpeed(), 120);
        EXPECT_TRUE(none.values.empty()) << c.id;
        other->RemoveEventListener(CDeffenderAttrChanged::EventName, &none);
    }
}

TEST_F(MonsterTest, OtherIdsGoDownTheChain) {
    fixtures::MonsterAppearRecord record;
    std::unique_ptr<TestMonster> m = Build(record);
    // False tells the caller that the id was not handled here, even though the payload itself is
    // well formed.
    EXPECT_FALSE(Deliver(*m, 999999, fixtures::MonsterValueMsg(kMonsterId, 1)));
}

// ---- death ----

TEST_F(MonsterTest, DeathByTypeAndKind) {
    // Constant 22 is the removal delay in seconds for a death in place, constant 24 the one after
    // a knock-back. They differ so that a mix-up shows in the removal column.
    WriteGlobals({{22, 4}, {24, 7}});
    const struct {
        int type;
        int kind;
        Dax::EStateType state;
        int head;       // type of the head action, -1 none
        float removal;  // delay of the queued removal, -1 none
    } cases[] = {
        {3, 1, Dax::EStateType_Stand, -1, -1.f},
        {3, 2, CMonster::kStateFeignDeath, Dax::EActivity_FeignDeath, -1.f},
        {3, 3, CMonster::kStateBeatBack, Dax::EActivity_BeatBack, 7.f},
        {1, 1, Dax::EStateType_Dead, Dax::EActivity_MonsterDisappear, 4.f},
        {4, 2, Dax::EStateType_Dead, Dax::EActivity_MonsterDisappear, 4.f},
        {6, 1, Dax::EStateType_Stand, -1, -1.f},
        {0, 2, Dax::EStateType_Stand, -1, -1.f},
    };
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        fixtures::BuffRecord buff;
        buff.instanceId = 31;
        buff.buffId = 3;
        record.buffs = {buff};
        std::unique_ptr<TestMonster> m = Build(record, c.type);
        // A killer that is not registered has rate 0: the draw 0 fails.
        m_draws = {0};
        EXPECT_TRUE(Deliver(*m, MsgId::kMonsterDeath, fixtures::MonsterDeathMsg(kMonsterId, c.kind, 12345)));
        const std::string label = "type " + std::to_string(c.type) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(m->GetState(), c.state) << label;
        // The head of the queue is read on its own because a knock-back comes first and its
        // removal waits behind it. Only the Removal helper finds that one.
        Dax::CActivity* head = m->GetCurActivity();
        EXPECT_EQ(head ? static_cast<int>(head->GetActivityType()) : -1, c.head) << label;
        float removal = -1.f;
        if (const Dax::CMonsterDisappear* r = Removal(*m)) removal = r->GetDelay();
        EXPECT_FLOAT_EQ(removal, c.removal) << label;
        // Types outside 1 to 5 ignore the message completely and keep their buffs. The buffs of
        // all others are cleared, even for type 3 with kind 1, which goes on standing with nothing
        // queued.
        const bool ignored = c.type < 1 || c.type > 5;
        EXPECT_EQ(m->GetBuffList().empty(), !ignored) << label;
        if (c.state == Dax::EStateType_Dead) {
            EXPECT_EQ(m->GetActionID(), CMonster::kActionDying) << label;
        }
        // Cases that do not draw leave the 0 unused. It would otherwise be waiting for the next
        // one.
        m_draws.clear();
    }
}

// No constants are written here, so both delays fall back to 3 seconds. Kind 1 on a type 1 monster
// takes the way of the death in place, kind 3 on a type 3 monster that of the knock-back.
TEST_F(MonsterTest, MissingConstantsKeepThreeSeconds) {
    for (int kind : {1, 3}) {
        fixtures::MonsterAppearRecord record;
        std::unique_ptr<TestMonster> m = Build(record, kind == 3 ? 3 : 1);
        m_draws = {0};
        m->_MonsterDead(static_cast<char>(kind), 0);
        float removal = -1.f;
        if (const Dax::CMonsterDisappear* r = Removal(*m)) removal = r->GetDelay();
        EXPECT_FLOAT_EQ(removal, 3.f) << kind;
        m_draws.clear();
    }
}

TEST_F(MonsterTest, KnockBackRateFollowsTheKillersDefaultSkill) {
    const struct {
        int skill;
        int rate;
    } cases[] = {{kSkillRate1, 80}, {kSkillRate3, 50}, {kSkillRate5, 50}, {kSkillRate6, 30}, {999, 0}};
    // The rate is looked up through the killer's id, so the killer has to be registered on the map
    // before the monster dies.
    playertest::TestPlayer* killer = AddPlayer(kPlayerId, 30, 20);
    for (const auto& c : cases) {
        killer->SetDefaultSkillID(static_cast<unsigned long long>(c.skill));
        fixtures::MonsterAppearRecord record;
        std::unique_ptr<TestMonster> m = Build(record);
        EXPECT_EQ(m->_GetBeAttacBackRate(kPlayerId), c.rate) << c.skill;
        // An unknown skill has rate 0. There is no draw below it to try, as rate - 1 would be -1.
        if (c.rate == 0) continue;
        // The draw just below the rate knocks back, the rate itself does not.
        m_draws = {c.rate - 1};
        m->_MonsterDead(1, kPlayerId);
        EXPECT_EQ(m->GetState(), CMonster::kStateBeatBack) << c.skill;
        ASSERT_NE(m->GetCurActivity(), nullptr);
        EXPECT_EQ(m->GetCurActivity()->GetActivityType(), Dax::EActivity_BeatBack);

        // A second monster is needed because the first has been knocked back already. With rate
        // 80, a draw of 79 knocks back, while 180 % 100 = 80 is no longer below the rate and kills
        // in place.
        std::unique_ptr<TestMonster> other = Build(record);
        m_draws = {c.rate + 100};  // draw % 100 == rate
        other->_MonsterDead(1, kPlayerId);
        EXPECT_EQ(other->GetState(), Dax::EStateType_Dead) << c.skill;
        m_draws.clear();
    }
}

TEST_F(MonsterTest, AKillerThatIsNoPlayerAlwaysKillsInPlace) {
    // The killer id does belong to something on the map here, just not to a player. That is a
    // different path from an id nobody has.
    TestMonster* killer = Add(kOtherMonsterId, 1, 30, 20);
    (void)killer;
    fixtures::MonsterAppearRecord record;
    std::unique_ptr<TestMonster> m = Build(record);
    EXPECT_EQ(m->_GetBeAttacBackRate(kOtherMonsterId), 0);
    EXPECT_EQ(m->_GetBeAttacBackRate(herotest::kHeroId), 0) << "the hero is not registered";
    // A draw of 0 succeeds for every rate above 0, so dying in place proves that the rate was
    // really 0.
    m_draws = {0};
    m->_MonsterDead(1, kOtherMonsterId);
    EXPECT_EQ(m->GetState(), Dax::EStateType_Dead);
}

TEST_F(MonsterTest, DrawsComeFromTheInjectedGenerator) {
    TestMonster m;
    // The result is min + draw % (max - min), with max itself left out: for 2 to 6 a draw of 5
    // gives 2 + 5 % 4 = 3. When max is not above min the answer is min and nothing is drawn; a
    // draw of -1 marks those cases.
    const struct {
        int min, max;
        long draw;
        int want;
    } cases[] = {{0, 100, 37, 37}, {0, 100, 237, 37}, {2, 6, 5, 3}, {5, 5, -1, 5}, {7, 3, -1, 7}, {0, 3, 8, 2}};
    for (const auto& c : cases) {
        if (c.draw >= 0) m_draws = {c.draw};
        EXPECT_EQ(m._CalcRandomNum(c.min, c.max), c.want);
        // An empty queue shows that the injected number was really used. It is empty from the
        // start in the cases that must not draw.
        EXPECT_TRUE(m_draws.empty()) << "min " << c.min << " max " << c.max;
    }
    // Without an injected source the shared generator answers within the range.
    CMonster::SetRandomSource(nullptr);
    for (int i = 0; i < 50; ++i) {
        const int v = m._CalcRandomNum(2, 6);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 6);
    }
}

// Without an injected source monsters draw from their own generator, seeded once: building a
// monster and drawing leave the process-wide sequence (NPC speech, auto-play) as it was seeded,
// and draws within one second still differ.
TEST_F(MonsterTest, DrawsLeaveTheProcessSequenceAlone) {
    CMonster::SetRandomSource(nullptr);
    int64_t now = 0;
    os::SetWallClockForTest([&now] { return now; });
    const int64_t steps[] = {1700000000000, 1700000000500, 1700000000999, 1700000000999,
                             1700000001000, 1700000001200, 1700000007000};
    // The expected sequence is recorded first, two numbers for each time step, and the same seed
    // is set again. From then on any draw or new seed from a monster would shift the process-wide
    // numbers against the recorded ones.
    os::srand48(12345);
    std::vector<long> sequence;
    for (size_t i = 0; i < 2 * (sizeof(steps) / sizeof(steps[0])); ++i) sequence.push_back(os::lrand48());
    os::srand48(12345);
    const int range = 1000000;
    std::vector<int> drawnInFirstSecond;
    size_t next = 0;
    for (const int64_t millis : steps) {
        SCOPED_TRACE(millis);
        now = millis;
        // A new monster is built at every step. If each one seeded a generator from the clock's
        // seconds, the first draws within one second would all be equal.
        TestMonster m;
        EXPECT_EQ(os::lrand48(), sequence[next++]) << "building a monster restarted the process sequence";
        const int draw = m._CalcRandomNum(0, range);
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, range);
        // The rate check draws as well, so it is covered by the comparison that follows. Its
        // result does not matter.
        m._IsRateSuccess(50);
        EXPECT_EQ(os::lrand48(), sequence[next++]) << "a monster's draw restarted the process sequence";
        // Four of the steps fall into this second, two of them on the same millisecond.
        if (millis / 1000 == 1700000000) drawnInFirstSecond.push_back(draw);
    }
    ASSERT_EQ(drawnInFirstSecond.size(), 4u);
    // Two draws may be equal by chance, so the check fails only when all four are the same.
    EXPECT_NE(std::count(drawnInFirstSecond.begin(), drawnInFirstSecond.end(), drawnInFirstSecond.front()), 4)
        << "draws within one second repeat";
    // The clock function refers to the local variable now, so it is taken off again before that
    // variable goes away.
    os::SetWallClockForTest(nullptr);
}

TEST_F(MonsterTest, DyingInPlaceClearsTheHerosTarget) {
    TestMonster* m = Add(kMonsterId, 1);
    AttrEvents events;
    events.Watch(*m);
    m_hero->SetTargetID(kMonsterId);
    // With killer id 0 the rate is 0 and the draw fails, so the monster dies in place and is not
    // knocked back.
    m_draws = {0};
    m->_MonsterDead(1, 0);
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    // One death raises a single event, of kind 5 with both values 0.
    EXPECT_EQ(events.values, (std::vector<AttrEvents::Attr>{{5, 0, 0}}));
    m->RemoveEventListener(CDeffenderAttrChanged::EventName, &events);

    TestMonster* other = Add(kOtherMonsterId, 1);
    // The hero's target has to be on the map to be chosen.
    Add(kOtherMonsterId + 1, 1);
    ASSERT_TRUE(m_hero->SetTargetID(kOtherMonsterId + 1));
    m_draws = {0};
    other->_MonsterDead(1, 0);
    EXPECT_EQ(m_hero->GetTargetID(), kOtherMonsterId + 1) << "another target stays";
}

TEST_F(MonsterTest, TheRemovalAsksForDeletionAfterItsDelay) {
    WriteGlobals({{22, 2}});
    TestMonster* m = Add(kMonsterId, 1);
    Drain();
    m_draws = {0};
    m->_MonsterDead(1, 0);
    // 1.9 seconds stay just short of the 2 second delay, and 0.3 more carry the total to 2.2. The
    // request must come in between, and once.
    Run(1.9f);
    EXPECT_TRUE(DeleteRequests().empty());
    Run(0.3f);
    EXPECT_EQ(DeleteRequests(), (std::vector<unsigned long long>{kMonsterId}));
}

TEST_F(MonsterTest, AReliveDuringTheDelayKeepsTheMonster) {
    WriteGlobals({{22, 2}});
    TestMonster* m = Add(kMonsterId, 1);
    Drain();
    m_draws = {0};
    m->_MonsterDead(1, 0);
    Run(1.f);
    fixtures::MonsterAppearRecord record;
    record.hp = 77;
    // The relive message carries a whole appear record, so the monster gets its new values the
    // same way as when it first appeared.
    EXPECT_TRUE(Deliver(*m, MsgId::kMonsterRelive, record.Encode()));
    EXPECT_EQ(m->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(m->GetHP(), 77);
    // One of the two seconds had passed before the relive. Five more go far beyond the old end, so
    // a removal still in the queue would have fired by now.
    Run(5.f);
    EXPECT_TRUE(DeleteRequests().empty());
    EXPECT_EQ(m_registry->GetEntity(kMonsterId), m);
}

TEST_F(MonsterTest, AGarbledReliveChangesNothing) {
    WriteGlobals({{22, 2}});
    TestMonster* m = Add(kMonsterId, 1);
    Drain();
    m_draws = {0};
    m->_MonsterDead(1, 0);
    fixtures::MonsterAppearRecord record;
    record.hp = 77;
    fixtures::Bytes cut = record.Encode();
    // 30 bytes end inside the fixed fields, so the record is refused. The monster must not be
    // stood up or have its queue cleared before the record has been read.
    cut.resize(30);
    Deliver(*m, MsgId::kMonsterRelive, cut);
    EXPECT_EQ(m->GetState(), Dax::EStateType_Dead);
    // Dying leaves the HP value alone, so it is still the 500 from before, and the 77 of the
    // refused record was not taken over.
    EXPECT_EQ(m->GetHP(), 500);
    Run(2.2f);
    EXPECT_EQ(DeleteRequests(), (std::vector<unsigned long long>{kMonsterId})) << "the removal still runs";
}

TEST_F(MonsterTest, AShortDeathMessageIsDropped) {
    fixtures::MonsterAppearRecord record;
    fixtures::BuffRecord buff;
    record.buffs = {buff};
    std::unique_ptr<TestMonster> m = Build(record);
    fixtures::Bytes cut = fixtures::MonsterDeathMsg(kMonsterId, 1, 9);
    cut.pop_back();
    Deliver(*m, MsgId::kMonsterDeath, cut);
    EXPECT_EQ(m->GetState(), Dax::EStateType_Stand);
    // The buff is there for this check: a real death would have cleared it.
    EXPECT_EQ(m->GetBuffList().size(), 1u);
    EXPECT_EQ(m->GetCurActivity(), nullptr);
}

// ---- attack permission ----

TEST_F(MonsterTest, TheBannerRule) {
    Enter(Record());
    m_hero->SetMapID(1001);
    const unsigned long long ownGuild = 66, otherGuild = 67;
    m_hero->_SetBanghuiID(ownGuild);
    Listen(CReportMessageEvent::EventName);
    std::vector<std::pair<int, std::string>> reports;
    m_recorder.onEvent = [&reports](Event& e) {
        CReportMessageEvent& r = static_cast<CReportMessageEvent&>(e);
        reports.push_back({r.nType, r.strText});
    };
    // The rule covers type 2 with template ids from 3000 to 3411; 2999, 3412 and type 1 fall
    // outside it and can be attacked. Inside it, the own guild's banner is refused without a
    // notice. A banner of another guild, or one without a record, is refused only while the hero
    // is in auto fight, and then with a notice of type 1. With isChaQi true the rule does not
    // apply at all.
    const struct {
        int templateId, type;
        bool chaQi;
        unsigned long long owner;  // 0: no banner record
        bool autoFight;
        bool attackable;
        bool notice;
    } cases[] = {
        {3000, 2, false, ownGuild, false, false, false},
        {3411, 2, false, ownGuild, true, false, false},
        {3000, 2, false, otherGuild, true, false, true},
        {3000, 2, false, 0, true, false, true},
        {3000, 2, false, otherGuild, false, true, false},
        {3000, 2, true, ownGuild, true, true, false},
        {3412, 2, false, ownGuild, true, true, false},
        {2999, 2, false, ownGuild, true, true, false},
        {3000, 1, false, ownGuild, true, true, false},
    };
    int id = 0;
    for (const auto& c : cases) {
        CMonster::SGuildLinks links;
        const bool chaQi = c.chaQi;
        const unsigned long long owner = c.owner;
        links.isChaQi = [chaQi]() { return chaQi; };
        // The answer comes in two parts: the return value says whether the map has a banner
        // record, and out then holds the guild that owns it.
        links.flagOwner = [owner](int mapId, unsigned long long& out) {
            EXPECT_EQ(mapId, 1001);
            out = owner;
            return owner != 0;
        };
        // The links belong to the class and not to one monster, so they are replaced for each case
        // before the monster is asked.
        CMonster::SetGuildLinks(links);
        // Clears the auto fight left by the case before, which would otherwise change the answer
        // for cases without it.
        m_hero->GetConcurActivityMgr().ClearAllActivity();
        if (c.autoFight) m_hero->GetConcurActivityMgr().InsertActivity(new TypedActivity(Dax::EActivity_AutoFight));
        fixtures::MonsterAppearRecord record;
        record.id = kMonsterId + static_cast<unsigned long long>(++id);
        record.templateId = c.templateId;
        std::unique_ptr<TestMonster> m = Build(record, c.type);
        // Only notices raised by the question itself count, not anything reported while the
        // monster was set up.
        reports.clear();
        EXPECT_EQ(m->IsCanBeAttack(), c.attackable) << c.templateId << " owner " << c.owner;
        if (c.notice)
            EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{1, "不能攻击本帮旗帜"}}));
        else
            EXPECT_TRUE(reports.empty()) << c.templateId << " owner " << c.owner;
    }
    m_hero->GetConcurActivityMgr().ClearAllActivity();
}

// The rule as the world wires it: the guild feature's banner war and banner records.
TEST_F(MonsterTest, TheBannerRuleReadsTheGuildFeature) {
    Enter(Record());
    m_hero->SetMapID(1001);
    m_hero->_SetBanghuiID(66);
    Dax::CGuildManager guilds;
    CMonster::SetGuildLinks(Dax::MonsterGuildLinks());
    fixtures::MonsterAppearRecord record;
    record.id = kMonsterId + 100;
    record.templateId = 3000;
    std::unique_ptr<TestMonster> m = Build(record, 2);
    EXPECT_TRUE(m->IsCanBeAttack()) << "no banner record on the map";
    guildfeed::Banners(guilds, {guildfeed::Banner(66, "本帮", 1, 1001)});
    EXPECT_FALSE(m->IsCanBeAttack()) << "the own guild's banner";
    guildfeed::BannerWar(guilds, 1);
    EXPECT_TRUE(m->IsCanBeAttack()) << "during the banner war";
    // The war is ended again before the owner changes. Otherwise the last check would pass because
    // of the war and say nothing about the other guild.
    guildfeed::BannerWar(guilds, 0);
    guildfeed::Banners(guilds, {guildfeed::Banner(67, "别派", 1, 1001)});
    EXPECT_TRUE(m->IsCanBeAttack()) << "another guild's banner";
    // The links are shared by all monsters and would outlive the local guild manager, so empty
    // ones are put back.
    CMonster::SetGuildLinks(CMonster::SGuildLinks());
}

TEST_F(MonsterTest, DeadOrKnockedBackMonstersCannotBeAttacked) {
    // Feigned death leaves the monster open to attack. A knocked-back one is closed already,
    // before it has landed and its state turns to dead.
    const struct {
        Dax::EStateType state;
        bool attackable;
    } cases[] = {{Dax::EStateType_Stand, true},
                 {Dax::EStateType_Dead, false},
                 {CMonster::kStateBeatBack, false},
                 {CMonster::kStateFeignDeath, true}};
    for (const auto& c : cases) {
        fixtures::MonsterAppearRecord record;
        std::unique_ptr<TestMonster> m = Build(record);
        m->SetState(c.state);
        EXPECT_EQ(m->IsCanBeAttack(), c.attackable) << c.state;
    }
}

// ---- map entry ----

TEST_F(MonsterTest, MonsChangeOnEntryAndExit) {
    Listen(CCMonsChange::EventName);
    std::vector<std::pair<unsigned long long, int>> changes;
    m_recorder.onEvent = [&changes](Event& e) {
        CCMonsChange& c = static_cast<CCMonsChange&>(e);
        changes.push_back({c.llEntityId, c.cCode});
    };
    TestMonster* m = Add(kMonsterId, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<unsigned long long, int>>{{kMonsterId, 1}}));
    // Leaving raises the same event as entering, with code 0 in place of 1. The monster must not
    // be used after this call.
    m_registry->DeleteEntity(m);
    EXPECT_EQ(changes, (std::vector<std::pair<unsigned long long, int>>{{kMonsterId, 1}, {kMonsterId, 0}}));
}

// ---- death actions ----

TEST_F(MonsterTest, AKnockBackTravelsTheDrawnTilesAndLandsDead) {
    // The distance is drawn like any other number, with max left out: for 2 to 6 a draw of 3 gives
    // 2 + 3 % 4 = 5 tiles and a draw of 4 wraps to 2. Equal or reversed limits give min without a
    // draw.
    const struct {
        int min, max;
        long draw;
        int tiles;
    } cases[] = {{2, 6, 0, 2}, {2, 6, 3, 5}, {2, 6, 4, 2}, {6, 6, -1, 6}, {6, 2, -1, 6}};
    for (const auto& c : cases) {
        TestMonster* m = Add(kMonsterId, 1, 20, 20);
        m_hero->SetTargetID(kMonsterId);
        // No killer registered: pushed up-left.
        Dax::CBeBeatBackActivity* push = new Dax::CBeBeatBackActivity(m, 4242, c.min, c.max);
        EXPECT_EQ(push->GetPushDirection(), PathSeek::EDirection_UpLeft);
        // The number is queued after the action has been built, so the distance is drawn when the
        // action runs and not in its constructor.
        if (c.draw >= 0) m_draws = {c.draw};
        m->DoActivity(push);
        // The limit of 40 updates keeps a push that does not end from hanging the test.
        for (int i = 0; i < 40 && m->GetCurActivity(); ++i) m->Update(0.5f);
        EXPECT_EQ(m->GetTileX(), 20 - c.tiles) << c.min << ".." << c.max << " draw " << c.draw;
        EXPECT_EQ(m->GetTileY(), 20 - c.tiles);
        // The landing point is the middle of the tile: two tiles up-left from tile 20 give 18 * 25
        // + 13 = 463 on both axes.
        EXPECT_NEAR(m->GetPixelX(), (20 - c.tiles) * 25.f + 13.f, 1.5f);
        EXPECT_NEAR(m->GetPixelY(), (20 - c.tiles) * 25.f + 13.f, 1.5f);
        EXPECT_EQ(m->GetState(), Dax::EStateType_Dead);
        EXPECT_EQ(m->GetActionID(), CMonster::kActionDying);
        EXPECT_EQ(m_hero->GetTargetID(), 0u);
        // The next case adds a monster with the same id, so this one has to leave the map first.
        m_registry->DeleteEntity(m);
        m_draws.clear();
    }
}

TEST_F(MonsterTest, AKnockBackMovesThirtyPixelsAFrame) {
    TestMonster* m = Add(kMonsterId, 1, 20, 20);
    playertest::TestPlayer* killer = AddPlayer(kPlayerId, 17, 20);
    (void)killer;
    // Three tiles to the right: 75 pixels.
    Dax::CBeBeatBackActivity* push = new Dax::CBeBeatBackActivity(m, kPlayerId, 3, 3);
    // The killer stands three tiles to the left in the same row, and the push goes away from him.
    EXPECT_EQ(push->GetPushDirection(), PathSeek::EDirection_Right);
    m->DoActivity(push);
    m->Update(0.01f);  // start
    std::vector<float> xs;
    for (int i = 0; i < 5 && m->GetCurActivity(); ++i) {
        // The second step gets 2 seconds and still moves 30 pixels: the push counts updates, not
        // time. From 513 it goes to 543 and 573, and the last step is shortened to 15 so that it
        // ends exactly at 588. The action is over then, which is why there are three values and
        // not five.
        m->Update(i == 1 ? 2.f : 0.01f);
        xs.push_back(m->GetPixelX());
    }
    EXPECT_EQ(xs, (std::vector<float>{513.f + 30.f, 513.f + 60.f, 513.f + 75.f}));
}

TEST_F(MonsterTest, AFeignDeathCountsDownElevenSeconds) {
    LoadTextImage(false);
    TestMonster* m = Add(kMonsterId, 3);
    m->_MonsterDead(2, 0);
    ASSERT_NE(m->GetCurActivity(), nullptr);
    Dax::CFeignDeathActivity* feign = static_cast<Dax::CFeignDeathActivity*>(m->GetCurActivity());
    // The first update starts the action, which turns the feigned-death state set by the message
    // back into standing.
    m->Update(0.f);  // start: standing
    EXPECT_EQ(m->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(m->GetActionID(), Dax::EActionID_Stand);
    float t = 0.f;
    const float dt = 0.25f;
    // Advances in steps of a quarter second, which a float holds exactly, so the times below are
    // met without drift.
    auto until = [&](float end) {
        while (t + dt <= end + 1e-4f) {
            m->Update(dt);
            t += dt;
        }
    };
    until(8.75f);
    // The number is 2 at 8.75 s and 1 at 9.25 s. It is still 1 at 10.75 s and does not drop to 0
    // before the end.
    EXPECT_EQ(feign->GetNumberShown(), 2);
    until(9.25f);
    EXPECT_EQ(feign->GetNumberShown(), 1);
    until(10.75f);
    // Checked before the action is read again: once it has finished, the pointer may no longer be
    // used.
    ASSERT_EQ(m->GetCurActivity(), feign) << "still counting at 10.75 s";
    EXPECT_EQ(feign->GetNumberShown(), 1);
    EXPECT_TRUE(m->HasOtherShow(Dax::CFeignDeathActivity::kNumberKey));
    // This step reaches 11 seconds. The action ends and has to take its number display away with
    // it.
    m->Update(dt);
    EXPECT_EQ(m->GetCurActivity(), nullptr);
    EXPECT_FALSE(m->HasOtherShow(Dax::CFeignDeathActivity::kNumberKey));
}

TEST_F(MonsterTest, ARemovalCancelledBeforeItsEndDeletesNothing) {
    TestMonster* m = Add(kMonsterId, 1);
    Drain();
    // The removal has run for 0.6 of its 1 second when it is cancelled. Ending early must not
    // count as running out.
    m->AppendActivity(new Dax::CMonsterDisappear(1.f, kMonsterId));
    m->Update(0.1f);
    m->Update(0.5f);
    m->CancelAllActivity();
    Run(2.f);
    EXPECT_TRUE(DeleteRequests().empty());
    // One that runs out for an id that is no monster deletes nothing either.
    m->AppendActivity(new Dax::CMonsterDisappear(0.1f, kPlayerId));
    // The player is added after the removal was queued but before it runs out, so the id does name
    // something on the map at that moment. It is no monster, and so it stays.
    AddPlayer(kPlayerId, 5, 5);
    Run(1.f);
    EXPECT_TRUE(DeleteRequests().empty());
}

}  // namespace monstertest

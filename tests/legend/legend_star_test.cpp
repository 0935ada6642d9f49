// The star array: its tables, the state messages 173101-173105, the break-through and
// fight-power questions, stone use and the to-do entries 36 and 37.

#include <climits>
#include <fstream>
#include <memory>

#include "LegendKit.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Logic/StarArray/StarArrayMsgs.h"

namespace legendtest {
namespace {

using loopback::LegendStone;
using loopback::StarArrayState;

// Most tests here push server messages straight into Star() and then compare its state, the events
// it posted and the requests it sent. Enter() comes first in each test, since the star object and
// its tables are read after it.
class StarArrayTest : public LegendTest {
protected:
    // Feeds a complete 173101 for the hero, bypassing the network. The array id and stones set
    // here are what later argument-less questions such as CanStageUp() work on. Stones go out in
    // the given order with duplicates kept, so a test can name a grid twice.
    void State(int arrayId, int seconds, int bless, int blessSeconds, const std::vector<LegendStone>& stones)
    {
        StarArrayState s;
        s.role = hudtest::kHeroId;
        s.arrayId = arrayId;
        s.seconds = seconds;
        s.bless = bless;
        s.blessSeconds = blessSeconds;
        s.stones = stones;
        Feed(Star(), 173101, loopback::StarArrayInfoPayload(s));
    }
    // Flattens the stone map to grid -> model id so that a test can compare it in one go. On the
    // way it checks that the key of an entry agrees with the cIndex stored inside it.
    static std::map<int, int> Stones()
    {
        std::map<int, int> out;
        for (const auto& g : Star()->GetStarArrayInfo().stInfo.mapStone) {
            EXPECT_EQ(g.first, g.second.cIndex);
            out[g.first] = g.second.nItemModel;
        }
        return out;
    }
};

TEST_F(StarArrayTest, TablesAnswerTheLookupsOfTheirEdges)
{
    // A fatal assertion inside Enter() leaves just that function; the wrapper turns it into an end
    // of this test, before the pointers below are used.
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CStarArrayDataMgr* data = StarData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetMaxId(), 60);
    // The lookups run while this table is being built, so data must have been checked for null
    // above. A next id that is 0, has no record or is refused by the range rule falls back to
    // GetMaxId(), here 60.
    struct {
        const char* what;
        int got, want;
    } cases[] = {
        {"next of a record inside the range", data->GetNextArrayId(11), 12},
        {"next of the last record (0)", data->GetNextArrayId(13), 60},
        {"next of an id without a record", data->GetNextArrayId(99), 60},
        {"next of exactly 10", data->GetNextArrayId(20), 60},
        {"next equal to the largest id", data->GetNextArrayId(41), 60},
        {"last of a named id", data->GetLastArrayId(12), 11},
        {"last of an id nobody names", data->GetLastArrayId(11), 10},
        {"smallest stone of grid 3", data->GetMiniStoneIdByPos(3), 3001},
        {"smallest stone of grid 5 (the later duplicate counts)", data->GetMiniStoneIdByPos(5), kStone1},
        {"no stone in grid 7", data->GetMiniStoneIdByPos(7), 9999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    ASSERT_NE(data->GetStoneInfo(kStone1), nullptr);
    // Duplicate stone rows are seen differently by the two lookups: GetStoneInfo() keeps the first
    // row, with grid 2, while GetMiniStoneIdByPos(5) above finds the same id through its later
    // row.
    EXPECT_EQ(data->GetStoneInfo(kStone1)->d_pos, 2) << "the first row of a stone id wins";
    EXPECT_EQ(data->GetStoneInfo(kStone1)->d_attr[0], 10);
    ASSERT_NE(data->GetArrayData(13), nullptr);
    // Array records follow the opposite rule to stone rows: here the last record of an id is the
    // one that stays.
    EXPECT_EQ(data->GetArrayData(13)->d_name, "一阶三星") << "a later record of an id replaces the earlier";
    ASSERT_NE(data->GetArrayData(11), nullptr);
    EXPECT_EQ(data->GetArrayData(11)->d_text11, "c11") << "the text columns stay aligned";
    EXPECT_EQ(data->GetArrayData(11)->d_attr_id, 1);
    ASSERT_NE(data->GetArrayData(12), nullptr);
    EXPECT_EQ(data->GetArrayData(12)->d_levelup_id, 1);
    ASSERT_NE(data->GetStoneInfo(kStoneGrid1), nullptr);
    EXPECT_EQ(data->GetStoneInfo(kStoneGrid1)->d_attr[5], 6);
    EXPECT_EQ(data->GetStoneInfo(4242), nullptr);
    EXPECT_EQ(data->GetArrayData(0), nullptr);
}

// A star table without rows and a stone table that does not inflate.
class StarTablesEmpty : public StarArrayTest {
protected:
    void WriteMoreAssets() override
    {
        // Columns without rows make a well-formed but empty table, a different case from the stone
        // file below, which cannot be unpacked at all.
        fixtures::TableWriter stars(fixtures::StarArrayTableColumns());
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_star_array.res")));
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything can read it.
        std::ofstream(Asset("res/d_star_array_stone.res"), std::ios::binary) << "not a zlib stream";
    }
};

TEST_F(StarTablesEmpty, LeaveTheLargestIdUnsetAndEveryLookupEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CStarArrayDataMgr* data = StarData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetMaxId(), -1);
    // The fallback to the largest id still applies, and with no record that id is -1, so callers
    // can get -1 as a next id.
    EXPECT_EQ(data->GetNextArrayId(11), -1);
    EXPECT_EQ(data->GetNextArrayId(0), -1);
    EXPECT_EQ(data->GetArrayData(11), nullptr);
    EXPECT_EQ(data->GetStoneInfo(kStone1), nullptr);
    // An empty table gives the same 9999999 as a grid without stones, so the value has to be
    // treated as "none" and not as an id.
    EXPECT_EQ(data->GetMiniStoneIdByPos(2), 9999999);
    // The return value does not tell a broken table from a good one; the null from GetStoneInfo()
    // does.
    EXPECT_TRUE(data->InitStoneData()) << "a table that does not inflate still counts as read";
}

TEST_F(StarArrayTest, StateMessagesKeepTheStoneMap)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    State(12, 600, 3, 30, {{2, kStone1}, {1, kStoneGrid1}, {2, kStone2}});
    EXPECT_EQ(Stones(), (std::map<int, int>{{1, kStoneGrid1}, {2, kStone2}})) << "grid 2 named twice keeps the later";
    EXPECT_EQ(Star()->GetStarArrayInfo().llRoleID, hudtest::kHeroId);
    // Reading the posts also consumes them, so a later query does not count this 88 again.
    EXPECT_EQ(PostedIdsOf({74, 88, 170}), (std::vector<unsigned int>{88}));

    State(12, 600, 3, 30, {{1, kStoneGrid1}, {3, 3001}});
    // 173101 replaces the whole map, while 173103 merges by grid: 3002 takes the place of 3001 in
    // grid 3, and grid 1, which the message does not name, stays.
    Feed(Star(), 173103, loopback::StarStoneSetPayload(1, {{3, 3002}}, 77));
    EXPECT_EQ(Stones(), (std::map<int, int>{{1, kStoneGrid1}, {3, 3002}})) << "173103 replaces grid 3, keeps grid 1";
    // One 88 comes from the state message and one from 173103.
    EXPECT_EQ(PostedIdsOf({88}), (std::vector<unsigned int>{88, 88}));

    // The 9 becomes the bless and the 45 the bless time. Event 77 below passes on the first four
    // values, 0, 9, 4 and 120, without the 45.
    Feed(Star(), 173102, loopback::StarArrayLevelUpPayload(0, 9, 4, 120, 45));
    const Dax::SStarArrayInfo& info = Star()->GetStarArrayInfo().stInfo;
    EXPECT_EQ(info.nArrayID, 12) << "173102 changes only the bless";
    EXPECT_EQ(info.nBless, 9);
    EXPECT_NEAR(info.fBlessTime, 45.f, 0.1f);
    EXPECT_EQ(Stones().size(), 2u);
    const Posted posted = PostedOf({77});
    ASSERT_EQ(posted.size(), 1u);
    // The payload is compared byte by byte, so the order and the width of these pushes matter: one
    // char, then three ints.
    Dax::CDataBuff want;
    want.PushChar(0);
    want.PushInt(9);
    want.PushInt(4);
    want.PushInt(120);
    EXPECT_EQ(posted[0].second, Bytes(want));

    State(12, 600, 3, 30, {});
    EXPECT_TRUE(Stones().empty()) << "a state without stones empties the map";
    Feed(Star(), 173105, loopback::StarStoneCombinePayload(1));
    // An id past the handled ones has to be answered with false before the payload is touched, as
    // the buffer is null.
    EXPECT_FALSE(Star()->MessageProc(173106, nullptr, 0));
}

TEST_F(StarArrayTest, AnotherPlayersStarArrayGoesToThatPlayer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The cast gives null both for a missing entity and for one that is not a player, so the one
    // check below covers both.
    Dax::CPlayer* hero = dynamic_cast<Dax::CPlayer*>(Dax::CEntityManager::GetInstance()->GetEntity(hudtest::kHeroId));
    ASSERT_NE(hero, nullptr);
    // Payload of 173104: the player's 64-bit id first, then the new array id.
    auto change = [](unsigned long long player, int array) {
        Dax::CDataBuff b;
        b.PushUInt64(player);
        b.PushInt(array);
        return Bytes(b);
    };
    Feed(Star(), 173104, change(hudtest::kHeroId + 1, 7));
    EXPECT_EQ(hero->GetStarArrayID(), 0) << "nobody of that id on the map";
    Feed(Star(), 173104, change(hudtest::kHeroId, 12));
    EXPECT_EQ(hero->GetStarArrayID(), 12);
    // The array id lives in two places, on the CPlayer and in the star state. 173104 writes the
    // first even for the hero, and leaves the second at 0.
    EXPECT_EQ(Star()->GetStarArrayInfo().stInfo.nArrayID, 0) << "the hero's own state waits for 173101";
    EXPECT_TRUE(PostedOf({74, 88}).empty());
}

TEST_F(StarArrayTest, TheActivationFlagOpensTheWindowOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The flag has to be set before the state arrives, because handling 173101 is what reads and
    // clears it.
    WorldState()->setActStarArray(true);
    State(11, 600, 0, 0, {});
    // The order counts too: 170, then the window event 74, then the usual 88. The second state
    // below finds the flag cleared and posts just the 88.
    EXPECT_EQ(PostedOf({74, 88, 170}), (Posted{{170, ""}, {74, Ints({0})}, {88, ""}}));
    EXPECT_FALSE(WorldState()->getActStarArray());
    State(11, 600, 0, 0, {});
    EXPECT_EQ(PostedIdsOf({74, 88, 170}), (std::vector<unsigned int>{88}));
}

TEST_F(StarArrayTest, MaterialAndMoneyTests)
{
    // Set ahead of Enter() so that the hero comes in one short of the 1000 that record 11 costs.
    m_money = 999;
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Neither count reaches the need of 5 alone. Record 40 adds them, 2 + 3 = 5, and passes;
    // record 39 counts the 2 and fails.
    Give(kMaterial, 2);
    Give(kSubstitute, 3);
    struct {
        int arrayId;
        bool items;
        int item, need;
        const char* what;
    } cases[] = {
        {40, true, kMaterial, 5, "from record 40 on the substitute counts"},
        {39, false, kMaterial, 5, "below 40 it does not: the first missing item"},
        {20, true, -1, -1, "\"[]\" needs nothing"},
        {21, true, -1, -1, "a text that is not JSON passes"},
        {99, false, -1, -1, "no record"},
    };
    for (const auto& c : cases) {
        State(c.arrayId, 600, 0, 0, {});
        // Reset on each pass, so that a -1 afterwards proves the call left the outputs alone. They
        // are filled on success as well (record 40), so they do not signal a shortage by
        // themselves.
        int item = -1, need = -1;
        EXPECT_EQ(Star()->IsItemMeetingCondition(item, need), c.items) << c.what;
        EXPECT_EQ(item, c.item) << c.what;
        EXPECT_EQ(need, c.need) << c.what;
    }
    int money = 0;
    State(11, 600, 0, 0, {});
    EXPECT_FALSE(Star()->IsMoneyMettinCondition(money)) << "999 of 1000";
    EXPECT_EQ(money, 1000);
    State(40, 600, 0, 0, {});
    EXPECT_TRUE(Star()->IsMoneyMettinCondition(money));
    // The output is written on success too: the 1000 left by the call before is replaced by the 0
    // that record 40 costs.
    EXPECT_EQ(money, 0);
    EXPECT_TRUE(Star()->CanStageUp()) << "40 leads to 41; substitutes and no money";
    State(41, 600, 0, 0, {});
    EXPECT_TRUE(Star()->CanStageUp());
    // GetNextArrayId() answers 60 for 13 as well as for 41, yet 41 can step up and 13 cannot.
    // CanStageUp() therefore cannot rest on that answer alone.
    State(13, 600, 0, 0, {});
    EXPECT_FALSE(Star()->CanStageUp()) << "the last record has no next";
}

// Bag counts come from the server: the material and its substitute at the int's end still add up.
TEST_F(StarArrayTest, TheMaterialTestAddsCountsAtTheIntsEnd)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A plain int sum of the two would overflow, typically to -2, and fall below the need of 5.
    Give(kMaterial, INT_MAX);
    Give(kSubstitute, INT_MAX);
    State(40, 600, 0, 0, {});
    int item = -1, need = -1;
    EXPECT_TRUE(Star()->IsItemMeetingCondition(item, need));
    EXPECT_EQ(item, kMaterial);
    EXPECT_EQ(need, 5);
}

TEST_F(StarArrayTest, FightPowerAndAttributeSums)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    State(11, 600, 0, 0, {});
    // The power starts at 1, so a record of zeros and a missing record give the same answer. With
    // a3 = 10 the share is 10 x 0.2 = 2.0, which makes 3.
    EXPECT_EQ(Star()->GetFightPower(11), 1) << "all zero";
    EXPECT_EQ(Star()->GetFightPower(12), 3) << "a3 = 10: trunc(1 + 2.0)";
    EXPECT_EQ(Star()->GetFightPower(77), 1) << "no record";

    State(11, 600, 0, 0, {{1, kStoneGrid1}, {2, kStone1}, {4, kStone3}});
    // GetAttrAdd() hands out an object that the caller has to delete, hence the unique_ptr around
    // its results.
    std::unique_ptr<Dax::SStarArrayStone> none(Star()->GetAttrAdd(1));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->d_attr[0], 0) << "grid limit 1 sums no stone";
    std::unique_ptr<Dax::SStarArrayStone> three(Star()->GetAttrAdd(4));
    ASSERT_NE(three, nullptr);
    // The limit is exclusive: 4 takes in grids 1 to 3 and leaves out the stone in grid 4. Grid 1
    // gives 1 and grid 2 gives 10.
    EXPECT_EQ(three->d_attr[0], 1 + 10) << "grids 1 to 3";
    EXPECT_EQ(three->d_attr[5], 6);
    // Stones {11, 2, 3, 4, 5, 6} on zero attributes: trunc(1 + 2.2) = 3, + 3 = 6, + 5 x 4 = 26,
    // + 4 x 4 = 42, trunc(42 + 2.8) = 44, trunc(44 + 14.4) = 58.
    EXPECT_EQ(Star()->GetFightPower(11), 58);
    // This GetStoneInfo() takes a grid number, unlike the one of the data manager, which takes a
    // stone id. A grid without a stone gives null.
    ASSERT_NE(Star()->GetStoneInfo(2), nullptr);
    EXPECT_EQ(Star()->GetStoneInfo(2)->d_id, kStone1);
    EXPECT_EQ(Star()->GetStoneInfo(3), nullptr);
}

// Tables whose grid limit and attributes stand at the int's ends.
class StarArrayExtremesTest : public StarArrayTest {
protected:
    // First ids of two runs of six, 8001 to 8006 and 8101 to 8106, one stone per grid. SixOf()
    // relies on the ids being consecutive.
    enum { kTopStone = 8001, kBottomStone = 8101 };
    void WriteMoreAssets() override
    {
        using fixtures::LayoutRow;
        using fixtures::TableWriter;
        TableWriter attrs(fixtures::CommonAttributeTableColumns());
        // Row 1 is all zeros, row 4 stands at the top and row 5 at the bottom. The star records
        // below pick one of them through their attr value.
        attrs.AddRow({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({4, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0});
        attrs.AddRow({5, 0, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0, 0});
        ASSERT_TRUE(attrs.WriteFile(Asset("res/d_common_attribute.res")));
        const std::vector<fixtures::Column> columns = fixtures::StarArrayTableColumns();
        TableWriter stars(columns);
        // Record 70 opens no grid at the lowest limit; 71 and 72 open all six.
        const struct {
            // The limit is exclusive, so 7 is the smallest one that takes in grids 1 to 6.
            int id, gridLimit, attr;
        } rows[] = {{70, INT_MIN, 1}, {71, 7, 4}, {72, 7, 5}};
        for (const auto& r : rows)
            stars.AddRow(LayoutRow(columns, {{1, r.id}, {2, r.gridLimit}, {4, "极"}, {9, r.attr}, {10, 1}}));
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_star_array.res")));
        TableWriter stones(fixtures::StarArrayStoneTableColumns());
        for (int grid = 1; grid <= 6; ++grid) {
            stones.AddRow({kTopStone + grid - 1, grid, 1, 0, 0, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX});
            stones.AddRow(
                {kBottomStone + grid - 1, grid, 1, 0, 0, 0, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
        }
        ASSERT_TRUE(stones.WriteFile(Asset("res/d_star_array_stone.res")));
    }
    // Fills the six grids with consecutive ids from first on, matching the rows written above:
    // SixOf(8001) puts 8006 in grid 6. The cast is needed because braces do not allow narrowing an
    // int to uint8_t.
    static std::vector<LegendStone> SixOf(int first)
    {
        std::vector<LegendStone> out;
        for (int grid = 1; grid <= 6; ++grid)
            out.push_back({static_cast<uint8_t>(grid), first + grid - 1});
        return out;
    }
};

TEST_F(StarArrayExtremesTest, SumsAndFightPowerStopAtTheIntsEnds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    State(70, 600, 0, 0, SixOf(kTopStone));
    // Grids count when they lie below the limit. Computing limit - 1 here would overflow,
    // typically to INT_MAX, and take in the six stones.
    std::unique_ptr<Dax::SStarArrayStone> none(Star()->GetAttrAdd(INT_MIN));
    ASSERT_NE(none, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(none->d_attr[i], 0) << "the lowest grid limit counts no stone, field " << i;

    // The sums have to stop at the int's end at each step: INT_MAX + INT_MAX stays INT_MAX, where
    // a wrapped sum would turn negative. The power, built from stones and record together, is held
    // to the same range.
    const struct {
        int first, record, sum, power;
        const char* what;
    } cases[] = {
        {kTopStone, 71, INT_MAX, INT_MAX, "six stones and a record at the top"},
        {kBottomStone, 72, INT_MIN, INT_MIN, "six stones and a record at the bottom"},
    };
    for (const auto& c : cases) {
        State(c.record, 600, 0, 0, SixOf(c.first));
        std::unique_ptr<Dax::SStarArrayStone> all(Star()->GetAttrAdd(7));
        ASSERT_NE(all, nullptr) << c.what;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(all->d_attr[i], c.sum) << c.what << ", field " << i;
        EXPECT_EQ(Star()->GetFightPower(c.record), c.power) << c.what;
    }
    // Without stones the record's own attributes have to be enough to reach the limit, so the
    // clamp is not owed to the stone sum.
    State(71, 600, 0, 0, {});
    EXPECT_EQ(Star()->GetFightPower(71), INT_MAX) << "the record alone at the top";
}

TEST_F(StarArrayTest, UsingAStoneCombinesOrSetsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A case holds what lies in the grids when a kStone2, a stone of grid 2, is used. An equal or
    // better stone in that grid leads to combining; a lesser one or none leads to setting.
    struct {
        std::vector<LegendStone> grid;
        bool combines;
        const char* what;
    } cases[] = {
        {{{2, kStone3}}, true, "grid 2 holds a better stone"},
        {{{2, kStone2}}, true, "grid 2 holds the same stone"},
        {{{2, kStone1}}, false, "grid 2 holds a lesser stone"},
        {{}, false, "grid 2 is empty"},
        {{{3, kStone3}}, false, "a better stone of another grid"},
    };
    for (const auto& c : cases) {
        State(11, 600, 0, 0, c.grid);
        // Drops what the state message posted, so that the checks see the effect of OnStoneUse()
        // alone.
        Mark();
        // The first argument is the model id, which event 80 carries on when combining. The second
        // is the 64-bit id of the single item, which request 173203 sends when setting.
        Star()->OnStoneUse(kStone2, 4242);
        if (c.combines) {
            EXPECT_EQ(PostedOf({74, 80}), (Posted{{80, Ints({kStone2})}})) << c.what;
            EXPECT_TRUE(SentOf({173203}).empty()) << c.what;
        } else {
            EXPECT_EQ(PostedOf({74, 80}), (Posted{{74, Ints({0})}})) << c.what;
            Dax::CDataBuff id;
            id.PushUInt64(4242);
            EXPECT_EQ(SentOf({173203}, 1), (Posted{{173203, Bytes(id)}})) << c.what;
        }
    }
    Mark();
    Star()->OnStoneUse(18263, 1);
    EXPECT_EQ(PostedOf({74, 80}), (Posted{{74, Ints({0})}})) << "the star array item only opens the window";
    Star()->OnStoneUse(4242, 1);
    EXPECT_TRUE(PostedOf({74, 80}).empty()) << "no stone row";
    // Nothing was read from the sent messages since Mark(), so this covers both uses above:
    // neither the star array item nor the unknown id sends a request.
    EXPECT_TRUE(SentOf({173203}).empty());
}

TEST_F(StarArrayTest, RemindersFollowTheBreakThroughAndTheBless)
{
    // With no money, record 11 and its cost of 1000 cannot break through, while record 40 costs
    // nothing and takes the five substitutes as material.
    m_money = 0;
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kSubstitute, 5);
    Event check;
    // Event 411 sets an entry with its text and 413 removes it. Seconds are cut, not rounded:
    // 3725.9 s is 1 h, 2 min and 5 s, and 0.9 s counts as 0. The nearest float to INT_MAX is
    // 2147483648, one past the int range; the text expected is that of 2147483647 s, which is
    // 596523 h and 847 s, or 14 min 7 s.
    struct {
        int arrayId, bless, blessSeconds;
        float elapsed;
        Posted want;
        const char* what;
    } cases[] = {
        {40, 5, 3726, 0.1f, {{411, Reminder(36, "可突破至四阶一星")}, {411, Reminder(37, "祝福1时2分5秒")}},
         "3725.9 s fill 1, 2 and 5"},
        {11, 5, 1, 0.1f, {{413, Ints({36})}, {413, Ints({37})}}, "0.9 s removes 37"},
        {11, 0, 3600, 0.f, {{413, Ints({36})}, {413, Ints({37})}}, "no bless"},
        {11, 5, INT_MAX, 0.f, {{413, Ints({36})}, {411, Reminder(37, "祝福596523时14分7秒")}},
         "the longest bless time the server can send"},
    };
    for (const auto& c : cases) {
        State(c.arrayId, 600, c.bless, c.blessSeconds, {});
        // Update() runs the bless time down and has to come before the check, which builds its
        // text from what is left.
        Star()->Update(c.elapsed);
        Mark();
        Star()->OnStarNotifyCheck(check);
        // 412 is asked for although no case expects it, so a stray one would fail the comparison.
        EXPECT_EQ(PostedOf({411, 412, 413}), c.want) << c.what;
    }
    CPresageClick click;
    // Both star entries open the window through 74; 38 belongs to neither and has to be ignored.
    for (int sub : {36, 37, 38}) {
        click.nId = sub;
        Star()->OnStarNotifyBtnClicked(click);
        EXPECT_EQ(PostedOf({74}).size(), sub == 38 ? 0u : 1u) << sub;
    }
}

TEST_F(StarArrayTest, TheRequestsAreWrittenOnTheShopShape)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::MsgReqStarArrayLevelUp levelUp;
    Dax::MsgCSReqBase cs(173202);
    Dax::CDataBuff flag;
    flag.PushInt(173202);
    flag.PushChar(0);
    // The buffer holds the message id in front of the payload: an int, then the one char.
    EXPECT_EQ(Bytes(levelUp.GetBuff()), Bytes(flag));
    EXPECT_EQ(levelUp.GetMsgId(), cs.GetMsgId());
    Dax::ReqStarArrayStoneCombine combine(kStone1, 1);
    EXPECT_EQ(combine.nItemID, kStone1);
    // 4 bytes of message id, 4 of stone id and 1 for the last argument.
    EXPECT_EQ(Bytes(combine.GetBuff()).size(), 9u);
    levelUp.send();
    Dax::MsgReqStarArrayInfo().send();
    // What arrives is compared without the message id. The one-byte string is built by length,
    // since a plain "\0" literal would convert to an empty string.
    EXPECT_EQ(SentOf({173201, 173202}, 2), (Posted{{173202, std::string(1, '\0')}, {173201, ""}}));
}

TEST_F(StarArrayTest, TheGameWorldHandsTheServersMessagesOn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    StarArrayState s;
    s.arrayId = 12;
    s.seconds = 100;
    s.stones = {{1, kStoneGrid1}};
    // Takes the way through the game world instead of Feed(), so the state is not there when the
    // call returns. Waiting for event 88, which follows a handled 173101, keeps the checks below
    // from reading too early.
    ServerSends(173101, loopback::StarArrayInfoPayload(s));
    ASSERT_TRUE(UntilHandled(88));
    EXPECT_EQ(Star()->GetStarArrayInfo().stInfo.nArrayID, 12);
    EXPECT_EQ(Stones(), (std::map<int, int>{{1, kStoneGrid1}}));
}

} // namespace
} // namespace legendtest

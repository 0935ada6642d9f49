// The cloak: its two tables, the state messages 170101-170104, the conditions, the fight
// power, stone use and the to-do entries 40 and 41.

#include <climits>

#include "LegendKit.h"

namespace legendtest {
namespace {

using loopback::CloakState;
using loopback::LegendStone;

// Feeds server payloads to the cloak logic and checks the state it keeps, the messages it posts
// inside the client and the requests it sends. State() replaces the kept state through 170101 and
// Stones() reads the stones back, so a test mostly enters the world, feeds a state, then looks at
// the results. Mark() and the reads of posted messages set where the next read begins, which makes
// their order part of each test. Two derived fixtures write their own tables, one for sums at the
// int's limits and one for a need list with a malformed element.
class CloakTest : public LegendTest {
protected:
    void State(int cloakId, int seconds, int bless, int blessSeconds, const std::vector<LegendStone>& stones)
    {
        CloakState s;
        s.player = static_cast<int64_t>(hudtest::kHeroId);
        s.cloakId = cloakId;
        s.seconds = seconds;
        s.bless = bless;
        s.blessSeconds = blessSeconds;
        s.stones = stones;
        Feed(Cloak(), 170101, loopback::CloakInfoPayload(s));
    }
    // Flattens the kept stones to grid and item id. The map sorts by grid, so a comparison does
    // not depend on the order in which the server listed them.
    static std::map<int, int> Stones()
    {
        std::map<int, int> out;
        for (const auto& g : Cloak()->GetCloakInfo()->stInfo.mapStone)
            out[g.first] = g.second.nItemID;
        return out;
    }
};

TEST_F(CloakTest, TablesAndStateMessages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Cloak()->GetCloakData(20), nullptr);
    EXPECT_EQ(Cloak()->GetCloakData(20)->strCol11, "A") << "column 11 keeps the low byte as one character";
    EXPECT_EQ(Cloak()->GetCloakData(20)->strCol12, "c12");
    ASSERT_NE(Cloak()->GetCloakData(21), nullptr);
    EXPECT_EQ(Cloak()->GetCloakData(21)->strName, "二阶一星");
    ASSERT_NE(Cloak()->GetCloakStoneData(kCloakStone2), nullptr);
    EXPECT_EQ(Cloak()->GetCloakStoneData(kCloakStone2)->nGrid, 2);
    EXPECT_EQ(Cloak()->GetCloakData(99), nullptr);

    State(20, 600, 2, 30, {{1, kCloakStone1}, {1, kCloakStone2}});
    EXPECT_EQ(Stones(), (std::map<int, int>{{1, kCloakStone1}})) << "a grid listed twice keeps the first";
    EXPECT_EQ(Cloak()->GetCloakInfo()->llPlayerID, static_cast<long long>(hudtest::kHeroId));
    // This read also uses up the 108: the later read expects two, for the two 170103 messages, and
    // not three.
    EXPECT_EQ(PostedIdsOf({74, 108, 170}), (std::vector<unsigned int>{108}));
    Feed(Cloak(), 170103, loopback::CloakStoneSetPayload(1, {{1, kCloakStone3}, {2, kCloakStone2}}, 5));
    EXPECT_EQ(Stones(), (std::map<int, int>{{1, kCloakStone3}, {2, kCloakStone2}}));
    Feed(Cloak(), 170103, loopback::CloakStoneSetPayload(1, {}, 5));
    EXPECT_EQ(Stones().size(), 2u) << "an empty list changes nothing";
    EXPECT_EQ(PostedIdsOf({108}), (std::vector<unsigned int>{108, 108})) << "and still redraws";
    ASSERT_NE(Cloak()->GetCloakStoneInfo(2), nullptr);
    EXPECT_EQ(Cloak()->GetCloakStoneInfo(2)->nID, kCloakStone2);
    EXPECT_EQ(Cloak()->GetCloakStoneInfo(4), nullptr);

    Feed(Cloak(), 170102, loopback::CloakLevelUpPayload(1, 8, 2, 30, 90));
    EXPECT_EQ(Cloak()->GetCloakInfo()->stInfo.nCloakID, 20) << "a success waits for the next 170101";
    EXPECT_EQ(Cloak()->GetCloakInfo()->stInfo.nBless, 8);
    // The posted 96 carries the result as one char and then three ints, compared byte for byte, so
    // widths and order matter. The payload's last value, 90, is not passed on.
    Dax::CDataBuff want;
    want.PushChar(1);
    want.PushInt(8);
    want.PushInt(2);
    want.PushInt(30);
    EXPECT_EQ(PostedOf({96}), (Posted{{96, Bytes(want)}}));

    // With the flag raised, the next state posts 170 and 74 for tab 1 ahead of the usual 108. The
    // flag has to come back lowered, or later states would post them again.
    WorldState()->setActCloak(true);
    State(21, 600, 0, 0, {});
    EXPECT_EQ(PostedOf({74, 108, 170}), (Posted{{170, ""}, {74, Ints({1})}, {108, ""}}));
    EXPECT_FALSE(WorldState()->getActCloak());
    // 170105 is accepted even with a null buffer and length 0, while 170106 is reported as not
    // handled.
    EXPECT_TRUE(Cloak()->MessageProc(170105, nullptr, 0));
    EXPECT_FALSE(Cloak()->MessageProc(170106, nullptr, 0));
}

TEST_F(CloakTest, FightPowerCountsTheGridsBelowTheStage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A stone counts when its grid number is less than the stage in the cloak's row. The total is
    // cut to an int, not rounded: 25 + 3 x 2.5 is 32.5 and gives 32.
    struct {
        int cloakId;
        std::vector<LegendStone> stones;
        int power;
        const char* what;
    } cases[] = {
        {20, {}, 25, "100 x 0.2 + 50 x 0.1"},
        {20, {{1, kCloakStone1}}, 32, "+ 3 x 2.5 in grid 1: 32.5"},
        {20, {{2, kCloakStone2}}, 25, "grid 2 is not below stage 2"},
        {30, {{1, kCloakStone1}, {2, kCloakStone2}, {3, kCloakStone3}}, 40, "stage 3 counts grids 1 and 2"},
        {10, {{1, kCloakStone1}}, 25, "stage 1 counts none"},
        {99, {}, 0, "no row"},
    };
    for (const auto& c : cases) {
        // The stones come from this state, the cloak row from the id passed to GetFightPower. A
        // new state must drop the old stones: if grid 1 stayed filled from the second case, the
        // third would give 32 instead of 25.
        State(c.cloakId, 600, 0, 0, c.stones);
        EXPECT_EQ(Cloak()->GetFightPower(c.cloakId), c.power) << c.what;
    }
}

// Tables whose stage and attributes stand at the int's ends.
class CloakExtremesTest : public CloakTest {
protected:
    // The id for a grid is the base plus grid minus 1, so the two sets are 7101-7106 and
    // 7201-7206.
    enum { kTopStone = 7101, kBottomStone = 7201 };
    // The three tables have to agree with each other: column 9 of a cloak row names an attribute
    // row, so cloak 70 uses the plain row 1, cloak 71 the INT_MAX row 4 and cloak 72 the INT_MIN
    // row 5.
    void WriteMoreAssets() override
    {
        using fixtures::LayoutRow;
        using fixtures::TableWriter;
        TableWriter attrs(fixtures::CommonAttributeTableColumns());
        attrs.AddRow({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({4, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0});
        attrs.AddRow({5, 0, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0, 0});
        ASSERT_TRUE(attrs.WriteFile(Asset("res/d_common_attribute.res")));
        const std::vector<fixtures::Column> columns = fixtures::CloakTableColumns();
        TableWriter cloaks(columns);
        // Cloak 70 counts no grid at the lowest stage; 71 and 72 count all six.
        const struct {
            int id, stage, attr;
        } rows[] = {{70, INT_MIN, 1}, {71, 7, 4}, {72, 7, 5}};
        for (const auto& r : rows)
            cloaks.AddRow(LayoutRow(columns, {{1, r.id}, {2, r.stage}, {4, "极"}, {9, r.attr}, {10, 1}}));
        ASSERT_TRUE(cloaks.WriteFile(Asset("res/d_cloak.res")));
        TableWriter stones(fixtures::CloakStoneTableColumns());
        // Each grid gets one stone at either end of the range, with the limit in columns 7 to 12,
        // the six that nAttr[0] to nAttr[5] are checked against.
        for (int grid = 1; grid <= 6; ++grid) {
            stones.AddRow({kTopStone + grid - 1, grid, 1, 0, 0, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX});
            stones.AddRow(
                {kBottomStone + grid - 1, grid, 1, 0, 0, 0, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
        }
        ASSERT_TRUE(stones.WriteFile(Asset("res/d_cloak_stone.res")));
    }
    // Fills grids 1 to 6 with consecutive ids, which matches the way the stone rows are numbered;
    // first must be kTopStone or kBottomStone for the rows to exist.
    static std::vector<LegendStone> SixOf(int first)
    {
        std::vector<LegendStone> out;
        for (int grid = 1; grid <= 6; ++grid)
            out.push_back({static_cast<uint8_t>(grid), first + grid - 1});
        return out;
    }
};

TEST_F(CloakExtremesTest, SumsAndFightPowerStopAtTheIntsEnds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    State(70, 600, 0, 0, SixOf(kTopStone));
    Dax::SCloakStone none;
    // The stage is passed directly here. A limit computed as stage minus 1 would overflow at
    // INT_MIN, and if it wrapped to INT_MAX the six stones would be counted instead of none.
    Cloak()->GetStoneAddAttr(INT_MIN, none);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(none.nAttr[i], 0) << "the lowest stage counts no stone, column " << 7 + i;

    const struct {
        int first, cloak, sum, power;
        const char* what;
    } cases[] = {
        {kTopStone, 71, INT_MAX, INT_MAX, "six stones and a row at the top"},
        {kBottomStone, 72, INT_MIN, INT_MIN, "six stones and a row at the bottom"},
    };
    for (const auto& c : cases) {
        State(c.cloak, 600, 0, 0, SixOf(c.first));
        Dax::SCloakStone all;
        // Stage 7 puts grids 1 to 6 below it. Six times INT_MAX is 12884901882, far outside an
        // int, so the sum has to stop at the limit instead of wrapping.
        Cloak()->GetStoneAddAttr(7, all);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(all.nAttr[i], c.sum) << c.what << ", column " << 7 + i;
        EXPECT_EQ(Cloak()->GetFightPower(c.cloak), c.power) << c.what;
    }
}

TEST_F(CloakTest, ConditionsCountTheSubstituteOnlyInTheTest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(921);
    Give(kMaterial, 2);
    Give(kSubstitute, 3);
    State(40, 600, 0, 0, {});
    // money starts at -1 so that the 0 read back shows the call wrote it.
    int item = 0, need = 0, money = -1;
    EXPECT_TRUE(Cloak()->IsItemMeetingCondition(item, need)) << "2 + 3 substitutes";
    EXPECT_EQ(item, kMaterial);
    EXPECT_EQ(need, 5);
    EXPECT_TRUE(Cloak()->IsMoneyMettingCondition(money));
    EXPECT_EQ(money, 0);
    Event check;
    Mark();
    // The check answers for both entries, 40 before 41: 411 with a text when the entry is due, 413
    // with the entry's id when it is not.
    Cloak()->OnEvtProphetNotifyCheck(check);
    EXPECT_EQ(PostedOf({411, 412, 413}), (Posted{{413, Ints({40})}, {413, Ints({41})}}))
        << "the reminder does not count the substitute";
    // Give adds to the bag, so there are now 2 + 3 = 5 of the material itself and entry 40 becomes
    // due.
    Give(kMaterial, 3);
    Mark();
    Cloak()->OnEvtProphetNotifyCheck(check);
    EXPECT_EQ(PostedOf({411, 412, 413}), (Posted{{411, Reminder(40, "可突破至四阶一星")}, {413, Ints({41})}}));
    State(20, 600, 0, 0, {});
    EXPECT_TRUE(Cloak()->IsItemMeetingCondition(item, need)) << "below 40 the five materials alone";
}

// A need list whose element is no pair of integers: that element is skipped, the others
// are tested and named.
class CloakNeedListTest : public CloakTest {
protected:
    void WriteMoreAssets() override
    {
        using fixtures::LayoutRow;
        using fixtures::TableWriter;
        const std::vector<fixtures::Column> levelColumns = fixtures::CommonLevelUpTableColumns();
        TableWriter levels(levelColumns);
        // Column 1 is the id that the cloak row below names in its column 10. The first element
        // asks for five of item 100, which is kMaterial; the second has a string where the item id
        // belongs.
        levels.AddRow(LayoutRow(levelColumns, {{1, 5}, {3, "[[100,5],[\"x\",5]]"}, {4, 0}, {10, 50}}));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_common_levelup.res")));
        const std::vector<fixtures::Column> columns = fixtures::CloakTableColumns();
        TableWriter cloaks(columns);
        cloaks.AddRow(LayoutRow(columns, {{1, 50}, {2, 5}, {4, "五阶"}, {9, 1}, {10, 5}}));
        ASSERT_TRUE(cloaks.WriteFile(Asset("res/d_cloak.res")));
    }
};

TEST_F(CloakNeedListTest, AnElementOfAnotherShapeIsSkipped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Give(kMaterial, 5);
    State(50, 600, 0, 0, {});
    // Both start at -1, so the values read back must come from the valid element and must survive
    // the malformed one that follows it.
    int item = -1, need = -1;
    EXPECT_TRUE(Cloak()->IsItemMeetingCondition(item, need));
    EXPECT_EQ(item, kMaterial) << "the last element read";
    EXPECT_EQ(need, 5);
}

TEST_F(CloakTest, BlessReminder)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Event check;
    struct {
        int blessSeconds;
        Posted want;
    } cases[] = {
        {1, {{413, Ints({41})}}},
        {3662, {{411, Reminder(41, "祝福1时1分1秒")}}},
    };
    for (const auto& c : cases) {
        State(10, 600, 5, c.blessSeconds, {});
        // The tick takes 0.1 s off before the check. 3662 becomes 3661.9, whose whole seconds are
        // 3600 + 60 + 1, hence the text with one hour, one minute and one second; 1 becomes 0.9,
        // with no whole second left.
        Cloak()->Update(0.1f);
        Mark();
        Cloak()->OnEvtProphetNotifyCheck(check);
        // Entry 41 is posted after entry 40, so the last message is the one about the blessing.
        EXPECT_EQ(PostedOf({411, 412, 413}).back(), c.want.back()) << c.blessSeconds;
    }
}

TEST_F(CloakTest, UsingAStone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Grid 2 is filled and grid 1 left empty, so the first stone used below meets an occupied grid
    // and the second a free one.
    State(20, 600, 0, 0, {{2, kCloakStone3}});
    Mark();
    Cloak()->OnStoneUse(kCloakStone2, 9);
    EXPECT_EQ(PostedOf({74, 101}), (Posted{{101, Ints({kCloakStone2})}})) << "a better stone in grid 2";
    EXPECT_TRUE(SentOf({170203}).empty());
    Cloak()->OnStoneUse(kCloakStone1, 9);
    EXPECT_EQ(PostedOf({74, 101}), (Posted{{74, Ints({1})}}));
    // The request carries the second argument, 9, as a 64-bit value and not the stone's item id.
    Dax::CDataBuff id;
    id.PushUInt64(9);
    EXPECT_EQ(SentOf({170203}, 1), (Posted{{170203, Bytes(id)}}));
    Cloak()->OnStoneUse(18190, 9);
    EXPECT_EQ(PostedOf({74, 101}), (Posted{{74, Ints({1})}})) << "the cloak item only opens the tab";
}

} // namespace
} // namespace legendtest

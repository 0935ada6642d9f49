// The daily and extra reward tables: columns, lookups by id and by level band.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/TaskRewardMgr.h"
#include "TaskTablesKit.h"

using namespace Dax;
using namespace tasktest;

namespace {

const char* const kLog = "CDailyTaskRewardMgr.log";

// The level cells go in front of the caller's, so a test names just the columns it cares about and
// the others keep their layout fillers. Columns 2 and 3 are the ones GetMinGrade and GetMaxGrade
// read.
Row Daily(int id, int low, int high, std::vector<std::pair<int, Cell>> more = {}) {
    more.insert(more.begin(), {{2, low}, {3, high}});
    return IdRow(fixtures::TaskDailyRewardsTableColumns(), id, more);
}
// The level columns match a daily row's, but later ones are shifted: experience is column 6 there
// and column 5 here.
Row Extra(int id, int low, int high, std::vector<std::pair<int, Cell>> more = {}) {
    more.insert(more.begin(), {{2, low}, {3, high}});
    return IdRow(fixtures::TaskExtraRewardsTableColumns(), id, more);
}

// Files come first, then the manager: a test calls Write, or WriteRows for a single table, and
// then Load, because Init is what reads the tables.
class RewardTables : public TaskTables {
protected:
    void Write(const std::vector<Row>& daily, const std::vector<Row>& extra) {
        WriteRows("d_task_daily_rewards.res", fixtures::TaskDailyRewardsTableColumns(), daily);
        WriteRows("d_task_extra_rewards.res", fixtures::TaskExtraRewardsTableColumns(), extra);
    }
    // Init has to answer 1 even when a table is missing, as one test loads without the daily file.
    // The reference lasts until the next Load or TearDown, which destroy the manager behind it.
    CDailyTaskRewardMgr& Load() {
        m_rewards.reset(new CDailyTaskRewardMgr());
        EXPECT_EQ(m_rewards->Init(), 1);
        return *m_rewards;
    }
    void TearDown() override {
        m_rewards.reset();
        TaskTables::TearDown();
    }
    // The id of a lookup's answer, 0 for none.
    static int Id(ITaskReward* r) { return r ? r->GetRewardID() : 0; }

    std::unique_ptr<CDailyTaskRewardMgr> m_rewards;
};

// Both rows keep the filler in all columns but the id, so a getter that reads a neighbouring
// column gives a wrong value: GetMinRich must give column 4's 904. The second row also shows that
// the first was read to its exact end.
TEST_F(RewardTables, EveryGetterReadsItsOwnColumn) {
    Write({IdRow(fixtures::TaskDailyRewardsTableColumns(), 5), IdRow(fixtures::TaskDailyRewardsTableColumns(), 6)},
          {IdRow(fixtures::TaskExtraRewardsTableColumns(), 5), IdRow(fixtures::TaskExtraRewardsTableColumns(), 6)});
    CDailyTaskRewardMgr& rewards = Load();
    struct {
        int kind;
        int column;
        std::function<long long(ITaskReward*)> number;
        std::function<std::string(ITaskReward*)> text;
    } getters[] = {
        {EReward_Daily, 2, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetMinGrade(); }, nullptr},
        {EReward_Daily, 3, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetMaxGrade(); }, nullptr},
        {EReward_Daily, 4, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetMinRich(); }, nullptr},
        {EReward_Daily, 6, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetRewards_Exp(); }, nullptr},
        {EReward_Daily, 7, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetRewards_Coin(); }, nullptr},
        {EReward_Daily, 8, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetRewards_Zq(); }, nullptr},
        {EReward_Daily, 11, nullptr, [](ITaskReward* r) { return dynamic_cast<DailyTaskReward*>(r)->GetRewards_Goods(); }},
        {EReward_Extra, 2, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetMinGrade(); }, nullptr},
        {EReward_Extra, 3, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetMaxGrade(); }, nullptr},
        {EReward_Extra, 5, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetRewards_Exp(); }, nullptr},
        {EReward_Extra, 6, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetRewards_Coin(); }, nullptr},
        {EReward_Extra, 7, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetRewards_Zq(); }, nullptr},
        {EReward_Extra, 9, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetRewards_Bindyuanbao(); }, nullptr},
        {EReward_Extra, 10, nullptr, [](ITaskReward* r) { return dynamic_cast<CExtraRewards*>(r)->GetRewards_Goods(); }},
    };
    for (const auto& g : getters) {
        for (int id : {5, 6}) {
            ITaskReward* r = rewards.GetTaskRewardObj(g.kind, id);
            ASSERT_NE(r, nullptr) << g.kind << " / " << id;
            EXPECT_TRUE(r->Isa(g.kind));
            EXPECT_FALSE(r->Isa(1 - g.kind));
            // Each entry fills either number or text. An empty std::function tests false, and
            // calling it would throw.
            if (g.number)
                EXPECT_EQ(g.number(r), fixtures::LayoutFillerNumber(g.column)) << g.kind << " column " << g.column;
            else
                EXPECT_EQ(g.text(r), fixtures::LayoutFillerText(g.column)) << g.kind << " column " << g.column;
        }
    }
}

// A band matches when its lowest level is at least low and its highest at least high. For 0-70,
// bands 1-39 and 40-59 end too early and 60-79 passes both tests, so the answer is 3. For 80-80 no
// band starts high enough.
TEST_F(RewardTables, TheBandLookupTakesTheFirstBandReachingBothLevels) {
    const std::vector<Row> bands = {Extra(1, 1, 39), Extra(2, 40, 59), Extra(3, 60, 79)};
    Write({Daily(1, 1, 39), Daily(2, 40, 59), Daily(3, 60, 79)}, bands);
    CDailyTaskRewardMgr& rewards = Load();
    struct {
        int kind;
        int low, high;
        int id;  // 0: none
    } cases[] = {
        {EReward_Extra, 40, 40, 2},
        {EReward_Extra, 45, 45, 3},  // the first band starting at 45 or above, not the one holding 45
        {EReward_Extra, 80, 80, 0},
        {EReward_Extra, 40, 59, 2},  // a daily task's band
        {EReward_Extra, 1, 1, 1},
        {EReward_Extra, 0, 70, 3},
        {EReward_Daily, 45, 45, 3},
        {2, 40, 40, 0},
        {-1, 40, 40, 0},
    };
    for (const auto& c : cases) {
        m_log.clear();
        EXPECT_EQ(Id(rewards.GetTaskRewardObj(c.kind, c.low, c.high, 1)), c.id) << c.kind << " " << c.low << "-" << c.high;
        const std::vector<std::string> line = {"日常任务奖励数据模板获取失败    类型:【" + std::to_string(c.kind) + "】    最小等级:【" +
                                               std::to_string(c.low) + "】    最大等级:【" + std::to_string(c.high) +
                                               "】    难度【1】"};
        // A hit must log nothing, a miss exactly one line with the kind, both levels and the
        // difficulty passed as the last argument. The unknown kinds 2 and -1 give the same line as
        // a miss in a known table, so the log has to be cleared for each case.
        EXPECT_EQ(LogLines(kLog), c.id ? std::vector<std::string>{} : line);
    }
}

// Rows that share an id differ just in experience, 100 against 200 and 300 against 400, so that
// value tells which row was kept.
TEST_F(RewardTables, LookupsByIdFindTheFirstRowOfAnId) {
    Write({Daily(7, 1, 10, {{6, 100}}), Daily(8, 11, 20), Daily(7, 1, 10, {{6, 200}})},
          {Extra(4, 5, 9, {{5, 300}}), Extra(4, 5, 9, {{5, 400}})});
    CDailyTaskRewardMgr& rewards = Load();
    auto* daily = dynamic_cast<DailyTaskReward*>(rewards.GetTaskRewardObj(EReward_Daily, 7));
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->GetRewards_Exp(), 100);
    // The band lookup meets the same first row.
    EXPECT_EQ(rewards.GetTaskRewardObj(EReward_Daily, 1, 10, 1), daily);
    auto* extra = dynamic_cast<CExtraRewards*>(rewards.GetTaskRewardObj(EReward_Extra, 4));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetRewards_Exp(), 300);
    EXPECT_EQ(rewards.GetTaskRewardObj(EReward_Extra, 5, 5, 1), extra);
    // The third row repeats id 7: it counts in rowCount but makes no template, hence three rows
    // and two templates.
    EXPECT_EQ(rewards.GetTempletData(EReward_Daily)->templets.size(), 2u);
    EXPECT_EQ(rewards.GetTempletData(EReward_Daily)->rowCount, 3);

    struct {
        int kind;
        int id;
    } absent[] = {{EReward_Daily, 9}, {EReward_Extra, 7}, {2, 7}, {-1, 7}};
    // Id 7 exists as a daily reward, yet asking the extra kind for it must fail, since the kinds
    // keep their ids apart. The message names the id where the band lookup's names the levels.
    for (const auto& c : absent) {
        m_log.clear();
        EXPECT_EQ(rewards.GetTaskRewardObj(c.kind, c.id), nullptr) << c.kind << " " << c.id;
        EXPECT_EQ(LogLines(kLog), std::vector<std::string>{"日常任务奖励数据模板获取失败    类型:【" + std::to_string(c.kind) +
                                                           "】    奖励ID:【" + std::to_string(c.id) + "】"});
    }
}

TEST_F(RewardTables, MissingShortAndUnknownTables) {
    // Only the extra table, stating more rows than it holds.
    WriteRows("d_task_extra_rewards.res", fixtures::TaskExtraRewardsTableColumns(), {Extra(3, 1, 9), Extra(4, 10, 19)}, 50);
    CDailyTaskRewardMgr& rewards = Load();
    // The one line is about the daily table; the extra table running out before its stated 50 rows
    // is not logged.
    EXPECT_EQ(LogLines(kLog),
              std::vector<std::string>{"日常任务奖励资源文件打开失败        文件【res/d_task_daily_rewards.res】"});
    EXPECT_TRUE(rewards.GetTempletData(EReward_Daily)->templets.empty());
    EXPECT_EQ(rewards.GetTempletData(EReward_Extra)->templets.size(), 2u);
    // A record of zeros made for one of the 48 rows that are not there would be found under id 0.
    EXPECT_EQ(rewards.GetTaskRewardObj(EReward_Extra, 0), nullptr);
    m_log.clear();
    rewards._ReadRewardData(2);
    EXPECT_EQ(LogLines(kLog), std::vector<std::string>{"日常任务奖励数据模板    任务类型【2】"});
    m_log.clear();
    EXPECT_EQ(rewards._NewTempEntity(2), nullptr);
    EXPECT_EQ(LogLines(kLog), std::vector<std::string>{"CDailyTaskRewardMgr::_NewTempEntity : eType error! eType = 2"});
    // Destroy marks the filled block with kEmptied and sets its count to 0. The daily block never
    // got a row and shows kind 0 instead.
    rewards.Destroy();
    EXPECT_EQ(rewards.GetTempletData(EReward_Extra)->kind, CDailyTaskRewardMgr::kEmptied);
    EXPECT_EQ(rewards.GetTempletData(EReward_Extra)->rowCount, 0);
    EXPECT_EQ(rewards.GetTempletData(EReward_Daily)->kind, 0);
    EXPECT_EQ(rewards.GetTaskRewardObj(EReward_Extra, 3), nullptr);
}

TEST_F(RewardTables, CopyTakesEveryColumnOfTheSameKindOnly) {
    Write({Daily(5, 1, 2, {{11, "1001_2;1002_1"}})}, {Extra(5, 3, 4, {{10, "2001_1"}})});
    CDailyTaskRewardMgr& rewards = Load();
    // _NewTempEntity hands over a blank template that the caller owns, hence the unique_ptr.
    // Templates from the lookups are not freed by the tests.
    std::unique_ptr<ITaskReward> copy(rewards._NewTempEntity(EReward_Daily));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Copy(nullptr), 0);
    // The extra source carries id 5 as well, so the id of 0 checked next shows that a refused copy
    // wrote nothing.
    EXPECT_EQ(copy->Copy(rewards.GetTaskRewardObj(EReward_Extra, 5)), 0);
    EXPECT_EQ(copy->GetRewardID(), 0);
    EXPECT_EQ(copy->Copy(rewards.GetTaskRewardObj(EReward_Daily, 5)), 1);
    auto* daily = dynamic_cast<DailyTaskReward*>(copy.get());
    EXPECT_EQ(daily->GetRewardID(), 5);
    EXPECT_EQ(daily->GetMaxGrade(), 2);
    // Daily does not set column 4, so 904 is the filler, which shows that columns the test left
    // alone are copied too.
    EXPECT_EQ(daily->GetMinRich(), 904);
    EXPECT_EQ(daily->GetRewards_Goods(), "1001_2;1002_1");
}

}  // namespace

// The hero's task book on its own, filled through its messages over written task
// tables: the requirement texts of the daily, conquer and palace-hunt records, the
// 20-daily rule, the monster statuses per line, the lookups and the life cycle.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "BookKit.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Engine/Alert.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "TaskTablesKit.h"

namespace {

using namespace Dax;
using booktest::Feed;

// Drives a CRoleTask through encoded server messages and compares what its getters return. Load
// writes the template tables, starts the two table managers and then creates the book; a test
// builds a snapshot, feeds it and queries the book. The dispatcher, managers and book are fixture
// members that a test's steps share, so state carries over between snapshots within one test, and
// several checks depend on that. Records name a template by id, so the tables must be in place
// before the first snapshot is fed.
class BookQueries : public tasktest::TaskTables {
protected:
    // Leaves m_book, m_tasks and m_hunts empty. A test that wants them calls Load first; the
    // second-book test does not, because it needs to create the first live book itself.
    void SetUp() override {
        TaskTables::SetUp();
        // The book is never handed this dispatcher, yet the tap event sent through it in the
        // life-cycle test reaches the book, so it has to exist before Init is called.
        m_bus.reset(new CPublicDispatcher());
    }
    void TearDown() override {
        // Taken down in the reverse of the order they were made, so the book goes while the
        // managers and the dispatcher still stand. After a test without Load three of these are
        // empty and reset does nothing.
        m_book.reset();
        m_hunts.reset();
        m_tasks.reset();
        m_bus.reset();
        TaskTables::TearDown();
    }
    // The conquer and daily templates of the edge cases, and the palace-hunt table.
    void Load() {
        // Column 6 of the conquer table holds the requirement text. 401 has a name before the "@",
        // 402 has bare numbers and 403 gives only two of the five numbers.
        const std::vector<fixtures::Column> conquer = fixtures::TaskConquerTableColumns();
        ASSERT_NO_FATAL_FAILURE(WriteRows("d_task_conquer.res", conquer,
                                          {tasktest::IdRow(conquer, 401, {{6, "讨伐@2001_30_12_88_104"}}),
                                           tasktest::IdRow(conquer, 402, {{6, "2001_30_12_88_104"}}),
                                           tasktest::IdRow(conquer, 403, {{6, "虎@7_8"}})}));
        // In the daily table column 4 is the goods text and column 5 the kill text. 501 fills only
        // the kill side, 502 only the goods side, and 503 puts a prefix before its goods numbers,
        // which that column does not allow.
        const std::vector<fixtures::Column> daily = fixtures::TaskDailyCondTableColumns();
        ASSERT_NO_FATAL_FAILURE(WriteRows("d_task_daily_cond.res", daily,
                                          {tasktest::IdRow(daily, 501, {{4, ""}, {5, "@2001_10_3_40_60"}}),
                                           tasktest::IdRow(daily, 502, {{4, "50023_5_3_40_60"}, {5, ""}}),
                                           tasktest::IdRow(daily, 503, {{4, "x@50023_5_3_40_60"}, {5, ""}})}));
        // Hunt 9 asks for 4 of monster 2001 and hunt 10 for 2 of monster 2002. The palace-hunt
        // test also uses 77, which must stay absent here.
        const std::vector<fixtures::Column> palace = fixtures::TaskExplorepalaceTableColumns();
        ASSERT_NO_FATAL_FAILURE(WriteRows("d_task_explorepalace.res", palace,
                                          {tasktest::IdRow(palace, 9, {{4, "宝@2001_4_12_7_7"}}),
                                           tasktest::IdRow(palace, 10, {{4, "宝@2002_2_12_8_8"}})}));
        // The rows are written above before either manager starts, and the book comes last, so the
        // records fed to it can find their templates.
        m_tasks.reset(new CTaskMgr());
        m_tasks->Init();
        m_hunts.reset(new CTaskExplorEpalaceMgr());
        m_hunts->_Init();
        m_book.reset(new CRoleTask());
    }
    // A failed ASSERT leaves only this helper, not the test. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that a refused message also ends the test.
    void Snapshot(const fixtures::TaskSnapshot& s) { ASSERT_TRUE(Feed(*m_book, MsgId::kTaskList, s.Encode())); }

    std::unique_ptr<CPublicDispatcher> m_bus;
    std::unique_ptr<CTaskMgr> m_tasks;
    std::unique_ptr<CTaskExplorEpalaceMgr> m_hunts;
    std::unique_ptr<CRoleTask> m_book;
};

// ReadSpec is static and needs neither book nor tables. With cut set, the text up to the first "@"
// is dropped: "a@b@3_4" leaves "b@3_4", whose first character is no number, so all five stay 0. A
// blank before a number is accepted, a sixth number is ignored, and a number too large for an int
// becomes 2147483647 while reading goes on to the next one.
TEST(BookRequirementText, FiveNumbersAfterTheFirstAtSign) {
    struct Case {
        const char* text;
        bool cut;
        STaskSpec want;
    } cases[] = {
        {"讨伐@2001_30_12_88_104", true, {2001, 30, 12, 88, 104}},
        {"2001_30_12_88_104", true, {2001, 30, 12, 88, 104}},
        {"a@b@3_4", true, {0, 0, 0, 0, 0}},  // only what follows the first "@"
        {"@7_8", true, {7, 8, 0, 0, 0}},     // missing numbers stay 0
        {"", true, {0, 0, 0, 0, 0}},
        {"5_x_9", true, {5, 0, 0, 0, 0}},     // stops at the first mismatch
        {"-3_ 4_5_6_7_8", true, {-3, 4, 5, 6, 7}},
        {"99999999999_1", true, {2147483647, 1, 0, 0, 0}},
        {"x@50023_5_3_40_60", false, {0, 0, 0, 0, 0}},  // goods texts are read whole
        {"50023_5_3_40_60", false, {50023, 5, 3, 40, 60}},
    };
    for (const Case& c : cases) {
        const STaskSpec got = CRoleTask::ReadSpec(c.text, c.cut);
        // Comparing vectors rather than field by field makes a failure print all five numbers of
        // both sides.
        EXPECT_EQ(std::vector<int>({got.targetId, got.count, got.mapId, got.x, got.y}),
                  std::vector<int>({c.want.targetId, c.want.count, c.want.mapId, c.want.x, c.want.y}))
            << c.text;
    }
}

TEST_F(BookQueries, ASecondBookReportsAndTakesOver) {
    // Reports left by earlier tests would show up in the comparison below, so the history starts
    // empty.
    engine::Alert::clearHistory();
    // Both books live until the end of the test. The second constructor runs while the first is
    // still registered, which is the case being reported.
    CRoleTask first;
    CRoleTask second;
    EXPECT_EQ(CRoleTask::GetInstance(), &second);
    // One text in the list means that the first book was created without a report and the second
    // caused exactly one.
    EXPECT_EQ(AssertTexts(), std::vector<std::string>{"Classes/Activity/Task/RoleTask function:CRoleTask line:52"});
}

TEST_F(BookQueries, RecordsTakeTheirGoalFromTheirTemplate) {
    ASSERT_NO_FATAL_FAILURE(Load());
    fixtures::TaskSnapshot s;
    for (int id : {401, 402, 403, 404}) {
        fixtures::ConquerTaskRecord c;
        // The instance id is ten times the template id, so 401 becomes 4010. Lookups go by
        // instance id, and the difference shows when a template id is used by mistake.
        c.instanceId = static_cast<uint64_t>(id) * 10;
        c.taskId = id;
        s.conquer.push_back(c);
    }
    for (int id : {501, 502, 503}) {
        fixtures::DailyTaskRecord d;
        d.taskId = id;
        // Assigning, not appending, keeps one daily record in the snapshot, since GetDailyTaskInfo
        // returns a single record. The four conquer records travel along in each of the three
        // snapshots.
        s.daily = {d};
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
        const DailyTaskInfo* daily = m_book->GetDailyTaskInfo();
        ASSERT_NE(daily, nullptr);
        SCOPED_TRACE(id);
        const STaskSpec& k = daily->killSpec;
        const STaskSpec& g = daily->goodsSpec;
        // The kill text of 501 starts with its "@", so nothing but the sign is cut and the numbers
        // are read in full.
        if (id == 501) {
            EXPECT_EQ(std::vector<int>({k.targetId, k.count, k.mapId, k.x, k.y}), std::vector<int>({2001, 10, 3, 40, 60}));
            EXPECT_EQ(daily->isKillTask, 1);
        } else {
            // 502 and 503 have an empty kill text, which leaves the kill count at 0 and marks the
            // task as not a kill task.
            EXPECT_EQ(daily->isKillTask, 0);
            EXPECT_EQ(k.count, 0);
            // The goods text is read without cutting. "50023_5_3_40_60" gives its five numbers,
            // while "x@50023_5_3_40_60" fails at the "x" and leaves five zeros.
            const std::vector<int> goods = id == 502 ? std::vector<int>({50023, 5, 3, 40, 60}) : std::vector<int>(5, 0);
            EXPECT_EQ(std::vector<int>({g.targetId, g.count, g.mapId, g.x, g.y}), goods);
        }
    }
    // 401 and 402 must end with the same numbers, with and without the name in front. 403 has two
    // numbers and keeps 0 for the map and the position.
    const struct {
        uint64_t instance;
        std::vector<int> spec;
    } conquers[] = {{4010, {2001, 30, 12, 88, 104}}, {4020, {2001, 30, 12, 88, 104}}, {4030, {7, 8, 0, 0, 0}},
                    {4040, {0, 0, 0, 0, 0}}};  // 404 has no template
    for (const auto& c : conquers) {
        const ConquerTaskInfo* record = m_book->GetConquerTaskInfo(c.instance);
        // Ends the test before the pointer is used. Even 404, which has no template, must be held
        // as a record with an empty goal.
        ASSERT_NE(record, nullptr) << c.instance;
        const STaskSpec& k = record->killSpec;
        EXPECT_EQ(std::vector<int>({k.targetId, k.count, k.mapId, k.x, k.y}), c.spec) << c.instance;
    }
    // Newly read tasks stand at the front: the last one read is first and selected.
    EXPECT_EQ(m_book->GetConquerTask().front()->instanceId, 4040u);
    EXPECT_EQ(m_book->GetSelectTaFaID(), 4040u);
}

TEST_F(BookQueries, TheTwentyDailyRuleKeepsAtMostTheFirstTask) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // At 19 both tasks stay, at 20 only the first, and from 21 on none. The accept count itself is
    // stored as sent, whatever happens to the list.
    const struct {
        int accepted;
        std::vector<int> kept;  // reward ids of the daily list
    } cases[] = {{19, {1, 2}}, {20, {1}}, {21, {}}, {25, {}}};
    // One book takes the cases in turn. After the first case leaves {1, 2}, the second must hold
    // just {1}, so a snapshot replaces the daily list and does not add to it.
    for (const auto& c : cases) {
        fixtures::TaskSnapshot s;
        s.dailyAcceptCount = c.accepted;
        // Both records use template 501 and differ only in their reward id, which is how the check
        // can tell which of them was kept.
        for (int reward : {1, 2}) {
            fixtures::DailyTaskRecord d;
            d.rewardId = reward;
            d.taskId = 501;
            s.daily.push_back(d);
        }
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
        std::vector<int> kept;
        for (const auto& d : m_book->GetDailyList()) kept.push_back(d->rewardId);
        EXPECT_EQ(kept, c.kept) << c.accepted;
        EXPECT_EQ(m_book->GetDaylyTaskacceptcount(), c.accepted);
    }
}

// Below 20 accepted tasks the answer is yes even with no record held. At exactly 20 it depends on
// the held task: 3 of 10 kills or 4 of 5 goods is still open, 10 kills or 5 goods is done. At 21
// it is no even though the task sent has 3 of 10 kills.
TEST_F(BookQueries, ADailyTaskIsLeftUnderTwentyOrWhileTheTwentiethIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const struct {
        int accepted;
        int taskId;  // 0: no daily record
        // A kills value of -1 means that the record carries no kill progress; a goods value of 0
        // means no goods progress.
        int kills, goods;
        bool left;
    } cases[] = {
        {19, 0, 0, 0, true},    {20, 501, 3, 0, true},  {20, 501, 10, 0, false}, {20, 502, -1, 4, true},
        {20, 502, -1, 5, false}, {20, 0, 0, 0, false},  {21, 501, 3, 0, false},  {0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        fixtures::TaskSnapshot s;
        s.dailyAcceptCount = c.accepted;
        if (c.taskId) {
            fixtures::DailyTaskRecord d;
            d.taskId = c.taskId;
            // The two conditions differ on purpose of the table: 0 kills would still write an
            // entry for monster 2001, while 0 goods writes none.
            if (c.kills >= 0) d.progress.kills = {{2001, c.kills}};
            if (c.goods > 0) d.progress.goods = {{50023, c.goods}};
            s.daily.push_back(d);
        }
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
        EXPECT_EQ(m_book->HasRiChangTask(), c.left) << c.accepted << " " << c.taskId << " " << c.kills << " " << c.goods;
    }
}

TEST_F(BookQueries, MonsterStatusesAreKeptPerMonsterAndLine) {
    ASSERT_NO_FATAL_FAILURE(Load());
    auto status = [](int monster, int line, const std::string& name) {
        fixtures::TargetMonsterRecord r;
        r.monsterId = monster;
        r.lineNum = line;
        r.playerName = name;
        return r;
    };
    fixtures::TargetMonsterList list;
    // A monster id whose key needs more than 32 bits.
    list.monsters = {status(2001, 2, "乙"), status(2001, 1, "甲"), status(5000000, 1, "远"), status(2001, 2, "丙")};
    ASSERT_TRUE(Feed(*m_book, MsgId::kTargetMonsterList, list.Encode()));
    // The lookup gives null for a status that is not held, so this has to pass before the name is
    // read.
    ASSERT_NE(m_book->GetMonsterInfo(2001001ull), nullptr);
    EXPECT_EQ(m_book->GetMonsterInfo(2001001ull)->playerName, "甲");
    EXPECT_EQ(m_book->GetMonsterInfo(2001002ull)->playerName, "丙") << "the later status of a line wins";
    ASSERT_NE(m_book->GetMonsterInfo(5000000001ull), nullptr);
    EXPECT_EQ(m_book->GetMonsterInfo(5000000001ull)->playerName, "远");
    EXPECT_EQ(m_book->GetMonsterInfo(2001003ull), nullptr);
    // The vector starts with a null entry to show that the call clears what it is given; otherwise
    // the size below would be 3.
    std::vector<TargetMonsterInfo*> lines = {nullptr};
    m_book->GetMonsterInfo(2001u, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->lineNum, 1) << "in key order";
    EXPECT_EQ(lines[1]->lineNum, 2);
    // One status alone replaces its line's.
    fixtures::ByteWriter one;
    // A single status travels as the bare record in a message of its own, without the list around
    // it.
    status(2001, 1, "丁").Write(one);
    ASSERT_TRUE(Feed(*m_book, MsgId::kTargetMonster, one.bytes()));
    EXPECT_EQ(m_book->GetMonsterInfo(2001001ull)->playerName, "丁");
    // The vector still holds the two statuses of monster 2001. An unknown monster must leave it
    // empty, not untouched.
    m_book->GetMonsterInfo(9u, lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(BookQueries, PalaceHuntRecordsKnowWhenTheirKillsAreReached) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // 0 stands for no finished hunt; here no snapshot has been fed yet.
    EXPECT_EQ(m_book->GetFinishHuntTask(), 0);
    fixtures::TaskSnapshot s;
    // Three hunts in different states: 9 has 1 of 4 kills, 10 has 2 of 2, and 77 has no template
    // to compare with.
    s.hunt.resize(3);
    s.hunt[0].palaceTaskId = 9;
    s.hunt[0].progress.kills = {{2001, 1}};
    s.hunt[1].palaceTaskId = 10;
    s.hunt[1].progress.kills = {{2002, 2}};
    s.hunt[2].palaceTaskId = 77;  // no record in the table
    s.hunt[2].progress.kills = {{2002, 0}};
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_EQ(m_book->GetTreasureHuntList().size(), 3u);
    const TreasureHuntTaskInfo* first = m_book->GetTreasureHuntTaskInfo(9);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::vector<int>({first->killSpec.targetId, first->killSpec.count, first->killSpec.mapId,
                                first->killSpec.x, first->killSpec.y}),
              std::vector<int>({2001, 4, 12, 7, 7}));
    EXPECT_EQ(first->killReached, 0);
    EXPECT_EQ(m_book->GetTreasureHuntTaskInfo(10)->killReached, 1);
    EXPECT_EQ(m_book->GetTreasureHuntTaskInfo(77)->killReached, 0) << "0 kills of a goal of 0, but no table record";
    EXPECT_EQ(m_book->GetFinishHuntTask(), 10) << "the reached one, not the first";
    EXPECT_TRUE(m_book->HasTreasureHuntTask());
    // Takes no id: one call removes the hunts, of which three were held, and the finished one is
    // no longer reported either.
    m_book->DelTreasureHuntTask();
    EXPECT_FALSE(m_book->HasTreasureHuntTask());
    EXPECT_EQ(m_book->GetFinishHuntTask(), 0);
}

TEST_F(BookQueries, ACountOfZeroOrLessIsAnEmptyList) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // The wire's counts are Int16: 0xFFFF is -1 and 0x8000 is -32768. Each row writes
    // one count negative and none of its entries.
    fixtures::WaitingItemRecord item;
    item.templateId = 50023;
    item.attributes = {};
    item.attributeCount = 0;
    // The flag and the text are markers. They are read after the attributes, so a reader that took
    // a wrong number of attributes would find other values here.
    item.flag7 = 3;
    item.text = "签";
    // One entry in each progress list, so a size of 0 in a row can only come from the count that
    // row changed.
    fixtures::TaskProgress progress;
    progress.goods = {{50023, 1}};
    progress.kills = {{2001, 2}};
    progress.ints = {3};
    fixtures::TaskSnapshot whole;
    // A value unlike the 1 a new book starts with. Each row checks it to prove that the snapshot
    // was applied.
    whole.dailyAcceptCount = 7;
    whole.daily.resize(1);
    whole.daily[0].taskId = 501;
    whole.daily[0].progress = progress;
    whole.daily[0].rewardItems = {item};
    whole.conquer.resize(1);
    whole.conquer[0].instanceId = 40;
    whole.conquer[0].taskId = 401;
    whole.conquer[0].progress = progress;
    whole.conquer[0].rewardItems = {item};
    whole.main.resize(1);
    whole.main[0].taskId = 10600;
    whole.main[0].progress = progress;
    whole.hunt.resize(1);
    whole.hunt[0].palaceTaskId = 9;
    whole.hunt[0].progress = progress;
    whole.hunt[0].rewardItems = {item};
    whole.ableAct = {item};
    whole.loginExtraValue = 5;

    // What a row looks at: the size of the list its count stood before, -1 when the
    // record holding that list is missing; and the item's fields read after it.
    typedef std::function<int(const CRoleTask&)> Size;
    // Gives a plain pointer to the first record, or null for an empty list, so the rows can report
    // a missing record as -1.
    auto first = [](const auto& list) { return list.empty() ? nullptr : list.front().get(); };
    // Returns 0 only if the item is there, both markers were read correctly and it has no
    // attributes. A lost item or shifted fields give -1.
    auto items = [](const std::vector<ItemInfo>& list) {
        return list.empty() || list[0].nFlag7 != 3 || list[0].strText != "签" ? -1
                                                                                 : static_cast<int>(list[0].vecAttributes.size());
    };
    const struct {
        const char* where;
        // Changes one count in a copy of the full snapshot. Where the list had entries they are
        // removed as well, so the bytes after the count belong to the next field.
        std::function<void(fixtures::TaskSnapshot&)> lie;
        Size size;
    } rows[] = {
        {"daily tasks", [](fixtures::TaskSnapshot& s) { s.daily.clear(), s.dailyCount = 0xFFFF; },
         [](const CRoleTask& b) { return static_cast<int>(b.GetDailyList().size()); }},
        {"conquer tasks", [](fixtures::TaskSnapshot& s) { s.conquer.clear(), s.conquerCount = 0x8000; },
         [](const CRoleTask& b) { return static_cast<int>(b.GetConquerTask().size()); }},
        {"main tasks", [](fixtures::TaskSnapshot& s) { s.main.clear(), s.mainCount = 0xFFFF; },
         [](const CRoleTask& b) { return static_cast<int>(b.GetMainList().size()); }},
        {"palace-hunt tasks", [](fixtures::TaskSnapshot& s) { s.hunt.clear(), s.huntCount = 0xFFFF; },
         [](const CRoleTask& b) { return static_cast<int>(b.GetTreasureHuntList().size()); }},
        {"package items", [](fixtures::TaskSnapshot& s) { s.ableAct.clear(), s.ableActCount = 0xFFFF; },
         [](const CRoleTask& b) { return static_cast<int>(b.GetAbleActList().size()); }},
        {"main goods", [](fixtures::TaskSnapshot& s) { s.main[0].progress.goods.clear(), s.main[0].progress.goodsCount = 0xFFFF; },
         [](const CRoleTask& b) { return b.GetMainTask() ? static_cast<int>(b.GetMainTask()->goodsProgress.size()) : -1; }},
        {"main kills", [](fixtures::TaskSnapshot& s) { s.main[0].progress.kills.clear(), s.main[0].progress.killCount = 0x8000; },
         [](const CRoleTask& b) { return b.GetMainTask() ? static_cast<int>(b.GetMainTask()->killProgress.size()) : -1; }},
        {"main values", [](fixtures::TaskSnapshot& s) { s.main[0].progress.ints.clear(), s.main[0].progress.intCount = 0xFFFF; },
         [](const CRoleTask& b) { return b.GetMainTask() ? static_cast<int>(b.GetMainTask()->intList.size()) : -1; }},
        {"daily reward items", [](fixtures::TaskSnapshot& s) { s.daily[0].rewardItems.clear(), s.daily[0].rewardCount = 0xFFFF; },
         [](const CRoleTask& b) { return b.GetDailyTaskInfo() ? static_cast<int>(b.GetDailyTaskInfo()->rewardItems.size()) : -1; }},
        {"attributes of a daily reward item", [](fixtures::TaskSnapshot& s) { s.daily[0].rewardItems[0].attributeCount = 0xFFFF; },
         [&items](const CRoleTask& b) { return b.GetDailyTaskInfo() ? items(b.GetDailyTaskInfo()->rewardItems) : -1; }},
        {"attributes of a conquer reward item", [](fixtures::TaskSnapshot& s) { s.conquer[0].rewardItems[0].attributeCount = 0x8000; },
         [&first, &items](const CRoleTask& b) { return first(b.GetConquerTask()) ? items(first(b.GetConquerTask())->rewardItems) : -1; }},
        {"attributes of a palace-hunt reward item", [](fixtures::TaskSnapshot& s) { s.hunt[0].rewardItems[0].attributeCount = 0xFFFF; },
         [&first, &items](const CRoleTask& b) { return first(b.GetTreasureHuntList()) ? items(first(b.GetTreasureHuntList())->rewardItems) : -1; }},
        {"attributes of a package item", [](fixtures::TaskSnapshot& s) { s.ableAct[0].attributeCount = 0xFFFF; },
         [&items](const CRoleTask& b) {
             // This list holds pointers while the items helper takes values, so the first item is
             // copied into a list of one.
             const std::vector<ItemInfo*>& list = b.GetAbleActList();
             return list.empty() ? -1 : items({*list[0]});
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        // The old book goes first. In a single reset the new book would be built while the old one
        // still lives, the situation the second-book test shows being reported.
        m_book.reset();
        m_book.reset(new CRoleTask());
        fixtures::TaskSnapshot s = whole;
        row.lie(s);
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
        EXPECT_EQ(m_book->GetDaylyTaskacceptcount(), 7) << "the snapshot is taken";
        EXPECT_EQ(row.size(*m_book), 0);
    }

    // The package list of 120103 reads its items the same way.
    fixtures::WaitingItemList package;
    package.items = {item};
    package.items[0].attributeCount = 0xFFFF;
    ASSERT_TRUE(Feed(*m_book, MsgId::kProPackageList, package.Encode()));
    const std::vector<ItemInfo*>& list = m_book->GetAbleActList();
    // The book still holds one package item from the last row. A size of 1 shows that this message
    // replaces the list, unlike a snapshot, which adds to it.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(items({*list[0]}), 0);
}

TEST_F(BookQueries, LookupsAndTheLifeCycle) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // Starting values that no lookup here would produce, so the check after the failed call can
    // see that neither output was written.
    int id = -1;
    unsigned char state = 9;
    EXPECT_FALSE(m_book->GetMainTaskID(id, state));
    EXPECT_EQ(id, -1) << "the outputs stay";
    EXPECT_EQ(m_book->GetDaylyTaskacceptcount(), 1) << "a new book counts one daily task";
    // 11 and 12 are the instance ids of the two conquer tasks looked up and deleted below.
    fixtures::TaskSnapshot s = booktest::Snapshot({}, 4, {11, 12});
    fixtures::MainTaskRecord main;
    main.taskId = 10600;
    main.state = 2;
    // Two main tasks are sent; GetMainTaskID must answer with the first, 10600, and its state 2.
    s.main = {main, booktest::MainRecord(10700, false)};
    s.conquerAcceptCount = 6;
    s.devourCount = 3;
    fixtures::WaitingItemRecord item;
    s.ableAct = {item, item};
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    EXPECT_TRUE(m_book->GetMainTaskID(id, state));
    EXPECT_EQ(id, 10600);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(m_book->GetMainList().size(), 2u);
    EXPECT_EQ(m_book->GetConquerTaskAcceptCount(), 6);
    EXPECT_EQ(m_book->GetdevourCount(), 3);
    EXPECT_EQ(m_book->GetAbleActList().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    EXPECT_EQ(m_book->GetAbleActList().size(), 4u) << "the package items of a snapshot are added";
    EXPECT_TRUE(m_book->HasTaFaTask());
    m_book->DeleteConquerTask(999);
    // Deleting an unknown id changes nothing. The size also shows that the second snapshot
    // replaced the conquer tasks, since adding would have made four.
    EXPECT_EQ(m_book->GetConquerTask().size(), 2u);
    m_book->DeleteConquerTask(12);
    ASSERT_EQ(m_book->GetConquerTask().size(), 1u);
    EXPECT_EQ(m_book->GetConquerTaskInfo(12), nullptr);
    EXPECT_NE(m_book->GetConquerTaskInfo(11), nullptr);

    // Init listens for reminder taps; Destroy stops that and empties every list.
    m_book->Init();
    CPresageClick tap;
    m_bus->DispatchEvent(tap);
    EXPECT_EQ(m_book->GetPresageClicks(), 1);
    m_book->Destroy();
    // The same event again: a count still at 1 means that Destroy ended the listening.
    m_bus->DispatchEvent(tap);
    EXPECT_EQ(m_book->GetPresageClicks(), 1);
    EXPECT_EQ(m_book->GetMainTask(), nullptr);
    EXPECT_FALSE(m_book->HasTaFaTask());
    EXPECT_TRUE(m_book->GetAbleActList().empty());
    EXPECT_TRUE(m_book->GetDailyList().empty());
    EXPECT_EQ(m_book->GetConquerTaskAcceptCount(), 6) << "the counters are the server's until it sends new ones";
    // Destroying the registered book must also clear the instance pointer, or later callers would
    // reach a dead object.
    m_book.reset();
    EXPECT_EQ(CRoleTask::GetInstance(), nullptr);
}

}  // namespace

// The four task template tables of the task manager: columns, lookups, repeated ids,
// missing and short tables, the chapter lists, Copy and Isa.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/TaskMgr.h"
#include "TaskTablesKit.h"

using namespace Dax;
using namespace tasktest;

namespace {

// Ties a task kind to the file that feeds it, the columns needed to write that file and the column
// its id sits in, so that one loop can write all four tables.
struct SKindTable {
    int kind;
    const char* file;
    std::vector<Column> columns;
    int idColumn;
};

// The id is column 3 in the main table, whose column 1 is the chapter, and column 1 in the other
// three. Tests that write rows from this list have to go through idColumn.
std::vector<SKindTable> KindTables() {
    return {{ETask_Main, "d_task_main.res", fixtures::TaskMainTableColumns(), 3},
            {ETask_Conquer, "d_task_conquer.res", fixtures::TaskConquerTableColumns(), 1},
            {ETask_Daily, "d_task_daily_cond.res", fixtures::TaskDailyCondTableColumns(), 1},
            {ETask_Rank, "d_task_rank.res", fixtures::TaskRankTableColumns(), 1}};
}

// A getter and the column it must read; numbers against the layout's number filler,
// texts against its text filler.
struct SGetter {
    int kind;
    int column;
    std::function<long long(ITaskBase*)> number;
    std::function<std::string(ITaskBase*)> text;
};

// Gives null when the template is of another class. The getters below use the result at once, so
// each may be called just with a template of its entry's kind.
template <class T>
T* As(ITaskBase* t) {
    return dynamic_cast<T*>(t);
}

// Ties each accessor to its column, so a changed table layout has to be mirrored here. No entry
// reads an id column, because the tests put their own ids there and the filler is gone. The
// helpers num and txt leave the other function empty, and the tests branch on that.
std::vector<SGetter> Getters() {
    std::vector<SGetter> g;
    auto num = [&g](int kind, int column, std::function<long long(ITaskBase*)> f) { g.push_back({kind, column, f, nullptr}); };
    auto txt = [&g](int kind, int column, std::function<std::string(ITaskBase*)> f) { g.push_back({kind, column, nullptr, f}); };
    num(ETask_Main, 1, [](ITaskBase* t) { return As<CMainTask>(t)->Get_Chapter(); });
    txt(ETask_Main, 4, [](ITaskBase* t) { return As<CMainTask>(t)->Get_Name(); });
    num(ETask_Main, 5, [](ITaskBase* t) { return As<CMainTask>(t)->Get_FinshType(); });
    txt(ETask_Main, 7, [](ITaskBase* t) { return As<CMainTask>(t)->Get_TaskDesc(); });
    txt(ETask_Main, 9, [](ITaskBase* t) { return As<CMainTask>(t)->Get_TaskDesc2(); });
    num(ETask_Main, 10, [](ITaskBase* t) { return As<CMainTask>(t)->Get_EndNpc(); });
    txt(ETask_Main, 11, [](ITaskBase* t) { return As<CMainTask>(t)->Get_EndNeedGoogs(); });
    txt(ETask_Main, 12, [](ITaskBase* t) { return As<CMainTask>(t)->Get_EndNeedKillMonster(); });
    num(ETask_Main, 16, [](ITaskBase* t) { return As<CMainTask>(t)->Get_AcceptNeedMinGrade(); });
    num(ETask_Main, 18, [](ITaskBase* t) { return As<CMainTask>(t)->Get_RewardsExp(); });
    num(ETask_Main, 19, [](ITaskBase* t) { return As<CMainTask>(t)->Get_RewardsCoin(); });
    num(ETask_Main, 20, [](ITaskBase* t) { return As<CMainTask>(t)->Get_RewardsZq(); });
    num(ETask_Main, 23, [](ITaskBase* t) { return As<CMainTask>(t)->Get_RewardsBindYuangBao(); });
    txt(ETask_Main, 24, [](ITaskBase* t) { return As<CMainTask>(t)->Get_RewardsGoods(); });
    txt(ETask_Conquer, 6, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_MonseterCount(); });
    num(ETask_Conquer, 10, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_RewardsExp(); });
    num(ETask_Conquer, 11, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_RewardsCoin(); });
    num(ETask_Conquer, 12, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_RewardsZq(); });
    num(ETask_Conquer, 13, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_RewardsPrestige(); });
    num(ETask_Conquer, 14, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_RewardsBindYuanBao(); });
    num(ETask_Conquer, 19, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_DevourProp(); });
    num(ETask_Daily, 2, [](ITaskBase* t) { return As<DailyTask>(t)->Get_MinGrade(); });
    num(ETask_Daily, 3, [](ITaskBase* t) { return As<DailyTask>(t)->Get_MaxGrade(); });
    txt(ETask_Daily, 4, [](ITaskBase* t) { return As<DailyTask>(t)->Get_EndNeedGoods(); });
    txt(ETask_Daily, 5, [](ITaskBase* t) { return As<DailyTask>(t)->Get_EndNeedKillMonster(); });
    num(ETask_Daily, 7, [](ITaskBase* t) { return As<DailyTask>(t)->Get_Hard(); });
    txt(ETask_Rank, 2, [](ITaskBase* t) { return As<CRankTask>(t)->GetName(); });
    txt(ETask_Rank, 3, [](ITaskBase* t) { return As<CRankTask>(t)->GetDesc(); });
    txt(ETask_Rank, 5, [](ITaskBase* t) { return As<CRankTask>(t)->GetCondition(); });
    num(ETask_Rank, 8, [](ITaskBase* t) { return As<CRankTask>(t)->GetRewardsRank(); });
    return g;
}

class TaskTemplets : public TaskTables {
protected:
    void TearDown() override {
        m_tasks.reset();
        TaskTables::TearDown();
    }
    // Init must answer 1 with tables missing too, since several tests write just one or two of the
    // four. The reference is good until the next Load or TearDown.
    CTaskMgr& Load() {
        m_tasks.reset(new CTaskMgr());
        EXPECT_EQ(m_tasks->Init(), 1);
        return *m_tasks;
    }
    // Ids of a chapter list with their finished marks, in list order.
    static std::vector<std::pair<int, bool>> Ids(const TaskIndexList& list) {
        // Plain pairs in list order let one comparison check the entries, their order and their
        // finished marks.
        std::vector<std::pair<int, bool>> out;
        for (const auto& entry : list) out.emplace_back(entry->taskId, entry->isFinished);
        return out;
    }

    std::unique_ptr<CTaskMgr> m_tasks;
};

TEST_F(TaskTemplets, EveryGetterReadsItsOwnColumn) {
    // Two rows each, so that a row read one column short or long spoils the second.
    for (const SKindTable& t : KindTables())
        WriteRows(t.file, t.columns,
                  {fixtures::LayoutRow(t.columns, {{t.idColumn, 7}}), fixtures::LayoutRow(t.columns, {{t.idColumn, 8}})});
    CTaskMgr& tasks = Load();
    // Number columns hold 900 plus the column and text columns "c" plus the column, so Get_Hard on
    // column 7 must give 907. A getter that reads any other column cannot match.
    for (const SGetter& g : Getters()) {
        for (unsigned id : {7u, 8u}) {
            ITaskBase* t = tasks.GetTaskTempletObj(g.kind, id);
            ASSERT_NE(t, nullptr) << "kind " << g.kind << " id " << id;
            EXPECT_EQ(t->GetTaskID(), static_cast<int>(id));
            EXPECT_EQ(t->ClassType(), g.kind);
            if (g.number)
                EXPECT_EQ(g.number(t), fixtures::LayoutFillerNumber(g.column)) << "kind " << g.kind << " column " << g.column;
            else
                EXPECT_EQ(g.text(t), fixtures::LayoutFillerText(g.column)) << "kind " << g.kind << " column " << g.column;
        }
    }
}

// The kinds run from 0 to 3, so 4 and -1 lie just outside. An unknown kind, a known kind whose
// table has no file and an unknown id all end the same way: null and one line with the kind and id
// as asked.
TEST_F(TaskTemplets, LookupsOutsideTheKindsOrIdsAreNullAndLogged) {
    WriteMain({MainRow(101, 0, "a")});
    CTaskMgr& tasks = Load();
    struct {
        int kind;
        unsigned id;
    } cases[] = {{4, 101}, {-1, 101}, {ETask_Conquer, 101}, {ETask_Main, 102}, {ETask_Main, 0}};
    for (const auto& c : cases) {
        m_log.clear();
        EXPECT_EQ(tasks.GetTaskTempletObj(c.kind, c.id), nullptr) << c.kind << " " << c.id;
        EXPECT_EQ(LogLines("CTaskMgr.log"),
                  std::vector<std::string>{"获取任务模板对象失败    任务类型【" + std::to_string(c.kind) + "】    任务ID【" +
                                           std::to_string(c.id) + "】"});
    }
    // The failed lookups made nothing.
    EXPECT_EQ(tasks.GetTempletData(ETask_Main)->templets.size(), 1u);
    // The conquer table has no file, yet its block exists and is merely empty. A null block is the
    // answer for a kind out of range, so callers with a valid kind get a block even when nothing
    // was loaded.
    EXPECT_EQ(tasks.GetTempletData(ETask_Conquer)->templets.size(), 0u);
    EXPECT_EQ(tasks.GetTempletData(4), nullptr);
    EXPECT_EQ(tasks.GetTempletData(-1), nullptr);
    m_log.clear();
    // Making a template and reading a table each check the kind themselves and log a message of
    // their own, different from the lookup's.
    EXPECT_EQ(tasks._NewTempEntity(4), nullptr);
    EXPECT_EQ(LogLines("CTaskMgr.log"), std::vector<std::string>{"CTaskMgr::_NewTempEntity : eType error! eType = 4"});
    m_log.clear();
    tasks._ReadTaskData(-1);
    EXPECT_EQ(LogLines("CTaskMgr.log"), std::vector<std::string>{"任务模板数据读取错误    任务类型【-1】"});
}

// Ids 5, 6, 5 carry the marks 1, 2, 3. The third row counts in rowCount but makes no template, so
// three rows leave two templates, and id 5 must still show mark 1.
TEST_F(TaskTemplets, TheFirstRowOfARepeatedIdStays) {
    // Each kind marks its rows in a number column that is no id.
    struct {
        int kind;
        int markColumn;
        std::function<long long(ITaskBase*)> mark;
    } kinds[] = {{ETask_Main, 18, [](ITaskBase* t) { return As<CMainTask>(t)->Get_RewardsExp(); }},
                 {ETask_Conquer, 10, [](ITaskBase* t) { return As<CConquerTask>(t)->Get_RewardsExp(); }},
                 {ETask_Daily, 2, [](ITaskBase* t) { return As<DailyTask>(t)->Get_MinGrade(); }},
                 {ETask_Rank, 8, [](ITaskBase* t) { return As<CRankTask>(t)->GetRewardsRank(); }}};
    for (const SKindTable& t : KindTables()) {
        // The array is indexed by the kind itself, so its entries must stay in kind order: main 0,
        // conquer 1, daily 2, rank 3.
        const int mark = kinds[t.kind].markColumn;
        WriteRows(t.file, t.columns,
                  {fixtures::LayoutRow(t.columns, {{t.idColumn, 5}, {mark, 1}}),
                   fixtures::LayoutRow(t.columns, {{t.idColumn, 6}, {mark, 2}}),
                   fixtures::LayoutRow(t.columns, {{t.idColumn, 5}, {mark, 3}})});
    }
    CTaskMgr& tasks = Load();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const STaskTempletDataOfSingleType* block = tasks.GetTempletData(k.kind);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->templets.size(), 2u);
        EXPECT_EQ(block->rowCount, 3);
        EXPECT_EQ(block->kind, k.kind);
        ITaskBase* first = tasks.GetTaskTempletObj(k.kind, 5);
        ITaskBase* other = tasks.GetTaskTempletObj(k.kind, 6);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(k.mark(first), 1);
        EXPECT_EQ(k.mark(other), 2);
    }
}

// Conquer comes second of the four kinds; its missing file costs one log line and must not keep
// the daily and rank tables from being read.
TEST_F(TaskTemplets, AMissingConquerTableLeavesOnlyThatKindEmpty) {
    for (const SKindTable& t : KindTables())
        if (t.kind != ETask_Conquer) WriteRows(t.file, t.columns, {fixtures::LayoutRow(t.columns, {{t.idColumn, 9}})});
    CTaskMgr& tasks = Load();
    EXPECT_EQ(LogLines("CTaskMgr.log"), std::vector<std::string>{"任务资源文件打开失败        文件【res/d_task_conquer.res】"});
    EXPECT_TRUE(tasks.GetTempletData(ETask_Conquer)->templets.empty());
    EXPECT_EQ(tasks.GetTaskTempletObj(ETask_Conquer, 9), nullptr);
    for (int kind : {ETask_Main, ETask_Daily, ETask_Rank}) {
        ITaskBase* t = tasks.GetTaskTempletObj(kind, 9);
        ASSERT_NE(t, nullptr) << kind;
        EXPECT_TRUE(t->Isa(kind));
    }
}

TEST_F(TaskTemplets, AShortTableEndsWithItsData) {
    // A stated count of 1000 over three rows gives three templates, none with id 0.
    WriteRows("d_task_daily_cond.res", fixtures::TaskDailyCondTableColumns(),
              {IdRow(fixtures::TaskDailyCondTableColumns(), 31), IdRow(fixtures::TaskDailyCondTableColumns(), 32),
               IdRow(fixtures::TaskDailyCondTableColumns(), 33)},
              1000);
    // A last row cut inside its condition text is no row at all.
    const std::vector<Row> rank = {IdRow(fixtures::TaskRankTableColumns(), 41), IdRow(fixtures::TaskRankTableColumns(), 42)};
    // The last number is how many bytes of the final row are kept. It adds up along the columns: 4
    // for the id, 6 each for the texts "c2" and "c3" with a four-byte length, 4 for the number in
    // column 4, then 4 for the condition's length and 1 for its first character, 25 in all. A
    // changed column or filler before that point moves the cut.
    ASSERT_TRUE(fixtures::WriteBytes(m_dir + "/res/d_task_rank.res",
                                     CutLastRow(fixtures::TaskRankTableColumns(), rank, 4 + 6 + 6 + 4 + 4 + 1)));
    CTaskMgr& tasks = Load();
    const STaskTempletDataOfSingleType* daily = tasks.GetTempletData(ETask_Daily);
    // rowCount repeats what the file states, here 1000 for three rows, so it must not be used as
    // the number of templates.
    EXPECT_EQ(daily->rowCount, 1000);
    EXPECT_EQ(daily->templets.size(), 3u);
    EXPECT_EQ(tasks.GetTaskTempletObj(ETask_Daily, 0), nullptr);
    ASSERT_NE(tasks.GetTaskTempletObj(ETask_Daily, 33), nullptr);
    // Column 7's filler in row 33 shows that the last real row was read properly before the data
    // ran out.
    EXPECT_EQ(As<DailyTask>(tasks.GetTaskTempletObj(ETask_Daily, 33))->Get_Hard(), 907);
    const STaskTempletDataOfSingleType* ranks = tasks.GetTempletData(ETask_Rank);
    // Both rows are stated, but the cut one must be dropped whole: a half-filled template 42 would
    // be worse than none, as lookups would hand it out.
    EXPECT_EQ(ranks->rowCount, 2);
    EXPECT_EQ(ranks->templets.size(), 1u);
    EXPECT_NE(tasks.GetTaskTempletObj(ETask_Rank, 41), nullptr);
    EXPECT_EQ(tasks.GetTaskTempletObj(ETask_Rank, 42), nullptr);
}

// The argument 1 lets one row be allocated and fails the next. The logged number 1 counts from
// zero, so it means the second row of three. Reading stops there: task 1 stays usable, and task 3
// is not reached although its row is fine.
TEST_F(TaskTemplets, ATemplateThatCannotBeMadeStopsItsTable) {
    WriteMain({MainRow(1, 0, "a"), MainRow(2, 0, "b"), MainRow(3, 0, "c")});
    FailTableRowAllocations(1);
    m_tasks.reset(new CTaskMgr());
    // Reads the main table alone, without Init, so that the allocation count is spent on these
    // rows and the log holds no lines about the three tables that were not written.
    m_tasks->_ReadTaskData(ETask_Main);
    // Switches the forced failure off again before anything else runs; left on, it would carry
    // over to later row allocations.
    FailTableRowAllocations(-1);
    EXPECT_EQ(LogLines("CTaskMgr.log"),
              std::vector<std::string>{"任务数据模板空间申请失败    任务类型【0】    当前编号:【1】    总编号【3】"});
    EXPECT_NE(m_tasks->GetTaskTempletObj(ETask_Main, 1), nullptr);
    EXPECT_EQ(m_tasks->GetTaskTempletObj(ETask_Main, 2), nullptr);
    EXPECT_EQ(m_tasks->GetTaskTempletObj(ETask_Main, 3), nullptr);
}

// A list holds the chapter's tasks with ids up to the current one, highest first whatever the
// order in the file. The current task is unfinished and the lower ones finished, so 202 in chapter
// 2 gives 202 open and 201 done. As text, 2015 would fall between 201 and 202; as a number it lies
// above both.
TEST_F(TaskTemplets, ChapterListsRunNewestFirstUpToTheCurrentTask) {
    // Chapter 2 holds 201-203; a chapter-1 task with a smaller id and a chapter-3 task
    // between them are never listed.
    WriteMain({MainRow(203, 2, "三"), MainRow(150, 1, "前章"), MainRow(201, 2, "一"), MainRow(202, 2, "二"),
               MainRow(2015, 3, "后章")});
    CTaskMgr& tasks = Load();
    TaskIndexList list;
    tasks.GetMainListByChapter(2, 202, list);
    EXPECT_EQ(Ids(list), (std::vector<std::pair<int, bool>>{{202, false}, {201, true}}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->taskName, "二");
    EXPECT_EQ(list[1]->taskName, "一");

    struct {
        int chapter;
        int current;
        std::vector<std::pair<int, bool>> ids;
    } cases[] = {
        {2, 201, {{201, false}}},
        {2, 203, {{203, false}, {202, true}, {201, true}}},
        {2, 250, {{203, true}, {202, true}, {201, true}}},  // not in the chapter: no unfinished entry
        {2, 150, {}},                                       // another chapter's task
        {1, 202, {{150, true}}},
        {4, 202, {}},
    };
    // The same list object goes into each call, so a call must replace what it finds there:
    // chapter 4 expects nothing right after chapter 1 left an entry.
    for (const auto& c : cases) {
        tasks.GetMainListByChapter(c.chapter, c.current, list);
        EXPECT_EQ(Ids(list), c.ids) << c.chapter << " / " << c.current;
    }
    // This variant takes no current task, so the whole chapter is listed and each entry counts as
    // finished.
    tasks.GetMainALLListByChapter(2, list);
    EXPECT_EQ(Ids(list), (std::vector<std::pair<int, bool>>{{203, true}, {202, true}, {201, true}}));
    tasks.GetMainALLListByChapter(5, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(TaskTemplets, CopyTakesEveryColumnOfTheSameKindOnly) {
    for (const SKindTable& t : KindTables())
        WriteRows(t.file, t.columns, {fixtures::LayoutRow(t.columns, {{t.idColumn, 3}})});
    CTaskMgr& tasks = Load();
    for (const SKindTable& t : KindTables()) {
        SCOPED_TRACE(t.kind);
        // _NewTempEntity returns a blank template with id 0 that belongs to the caller.
        std::unique_ptr<ITaskBase> copy(tasks._NewTempEntity(t.kind));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Copy(nullptr), 0);
        EXPECT_EQ(copy->GetTaskID(), 0);
        // Another kind's template is refused and changes nothing.
        std::unique_ptr<ITaskBase> other(tasks._NewTempEntity((t.kind + 1) % 4));
        // The other kind's template is filled first, with id 3, so the refusal below is about its
        // kind and not about an empty source. The id of 0 afterwards shows that the target was
        // left alone.
        other->Copy(tasks.GetTaskTempletObj((t.kind + 1) % 4, 3));
        EXPECT_EQ(copy->Copy(other.get()), 0);
        EXPECT_EQ(copy->GetTaskID(), 0);
        EXPECT_EQ(copy->Copy(tasks.GetTaskTempletObj(t.kind, 3)), 1);
        EXPECT_EQ(copy->GetTaskID(), 3);
        for (const SGetter& g : Getters()) {
            // Getters of other kinds are skipped because their cast would give null on this copy.
            if (g.kind != t.kind) continue;
            if (g.number)
                EXPECT_EQ(g.number(copy.get()), fixtures::LayoutFillerNumber(g.column)) << g.column;
            else
                EXPECT_EQ(g.text(copy.get()), fixtures::LayoutFillerText(g.column)) << g.column;
        }
    }
}

// No Init is called: making a blank template needs no table data. The asked values include -1 and
// 4, one step outside the kinds on either side, which no class may accept.
TEST_F(TaskTemplets, IsaNamesTheOneKindOfEachClass) {
    CTaskMgr tasks;
    for (int kind = 0; kind < 4; ++kind) {
        std::unique_ptr<ITaskBase> t(tasks._NewTempEntity(kind));
        ASSERT_NE(t, nullptr);
        for (int asked : {-1, 0, 1, 2, 3, 4}) EXPECT_EQ(t->Isa(asked), asked == kind) << kind << " / " << asked;
    }
}

// Three states are told apart: main is filled, rank is read but stated zero rows, and conquer has
// no file. Destroy resets main's count and marks it kEmptied, while the rank block keeps the kind
// that reading gave it.
TEST_F(TaskTemplets, DestroyEmptiesTheFilledKindsOnly) {
    WriteMain({MainRow(1, 0, "a")});
    WriteRows("d_task_rank.res", fixtures::TaskRankTableColumns(), {}, 0);
    CTaskMgr& tasks = Load();
    tasks.Destroy();
    const STaskTempletDataOfSingleType* main = tasks.GetTempletData(ETask_Main);
    EXPECT_TRUE(main->templets.empty());
    EXPECT_EQ(main->rowCount, 0);
    EXPECT_EQ(main->kind, CTaskMgr::kEmptied);
    EXPECT_EQ(tasks.GetTaskTempletObj(ETask_Main, 1), nullptr);
    // The rank table was read but held nothing: left as it was.
    EXPECT_EQ(tasks.GetTempletData(ETask_Rank)->kind, ETask_Rank);
    // The conquer block was not read, so its kind is still 0. That is also the number of the main
    // kind, so a 0 here does not tell by itself which table a block belongs to.
    EXPECT_EQ(tasks.GetTempletData(ETask_Conquer)->kind, 0);
}

}  // namespace

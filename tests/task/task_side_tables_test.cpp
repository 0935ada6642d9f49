// The military-rank levels, the open-server activities, the chapter artifact and the
// bow templates: the tables the task manager makes besides its own.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/OpenServerRewardMgr.h"
#include "Activity/Task/RankMgr.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/ShenQiData.h"
#include "Activity/Task/TaskMgr.h"
#include "Logic/RoleArrow/ArrowTemMgr.h"
#include "BookKit.h"
#include "TaskTablesKit.h"

using namespace Dax;
using namespace tasktest;

namespace {

// ---- military-rank levels ----

Row Rank(int level, int points) { return IdRow(fixtures::RankTableColumns(), level, {{4, points}}); }

class RankTable : public TaskTables {};

// Level 1 comes twice, with 100 and 999 points, and the 100 must stay. Columns that Rank does not
// set keep their fillers, so the needed level reads 906 and the bonuses run from 909 to 916.
TEST_F(RankTable, LevelsByNumberTheFirstRowOfALevelWins) {
    WriteRows("d_rank.res", fixtures::RankTableColumns(), {Rank(0, 0), Rank(1, 100), Rank(2, 300), Rank(1, 999)});
    CRankMgr ranks;
    ASSERT_EQ(ranks.Init(), 1);
    RankData* one = ranks.GetRankData(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->nRankLevel, 1);
    EXPECT_EQ(one->nNeedRank, 100);
    EXPECT_EQ(one->nNeedLevel, 906);
    // The bonuses in column order 9 to 16; the row keeps every column.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(one->nBonus[i], 909 + i) << i;
    EXPECT_EQ(one->row.S(2), "c2");
    EXPECT_EQ(one->row.I(20), 920);
    // The hero at the top rank asks for the level above the highest.
    EXPECT_EQ(ranks.GetRankData(3), nullptr);
    EXPECT_EQ(ranks.GetRankData(-1), nullptr);
    // This copies the map but not the records: entry 1 is the very pointer GetRankData gave. Such
    // pointers are not followed after Destroy.
    const std::map<int, RankData*> all = ranks.GetAllData();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(1), one);
    EXPECT_EQ(all.begin()->first, 0);
    ranks.Destroy();
    EXPECT_TRUE(ranks.GetAllData().empty());
    EXPECT_EQ(ranks.GetRankData(1), nullptr);
}

// Init answers 0 when the file cannot be found, but 1 for a table with no rows and for one shorter
// than it states. An empty result alone therefore does not mean that loading failed.
TEST_F(RankTable, EmptyMissingAndShortTables) {
    {
        CRankMgr ranks;
        EXPECT_EQ(ranks.Init(), 0);
        EXPECT_EQ(LogLines("CRankMgr.log"), std::vector<std::string>{"d_rank.res文件全路径获得失败"});
        EXPECT_TRUE(ranks.GetAllData().empty());
    }
    WriteRows("d_rank.res", fixtures::RankTableColumns(), {}, 0);
    {
        CRankMgr ranks;
        EXPECT_EQ(ranks.Init(), 1);
        EXPECT_TRUE(ranks.GetAllData().empty());
    }
    // Stating six rows over two: no level-0 record made of zeros.
    WriteRows("d_rank.res", fixtures::RankTableColumns(), {Rank(3, 1), Rank(4, 2)}, 6);
    CRankMgr ranks;
    EXPECT_EQ(ranks.Init(), 1);
    EXPECT_EQ(ranks.GetAllData().size(), 2u);
    EXPECT_EQ(ranks.GetRankData(0), nullptr);
}

// ---- open-server activities ----

class ActivityTable : public TaskTables {};

// Id 7601000 is written twice, with 5 and then 9 in column 3; the lookup must give the first.
TEST_F(ActivityTable, ActivitiesByIdTheFirstRowWins) {
    const std::vector<Column> columns = fixtures::ActivitiesTableColumns();
    WriteRows("d_activities.res", columns,
              {IdRow(columns, 7601000, {{2, "甲"}, {3, 5}}), IdRow(columns, 7601001, {{3, 6}}),
               IdRow(columns, 7601000, {{2, "乙"}, {3, 9}})});
    CopenServerRewardMgr activities;
    ASSERT_EQ(activities.Init(), 1);
    openServerData* first = activities.GetRankReward(7601000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->strName, "甲");
    EXPECT_EQ(first->nValue3, 5);
    EXPECT_EQ(first->row.S(25), "c25");
    EXPECT_EQ(first->row.I(23), 923);
    ASSERT_NE(activities.GetRankReward(7601001), nullptr);
    // The login gift's activity is not in this table.
    EXPECT_EQ(activities.GetRankReward(7601368), nullptr);
}

// These activities log to CRankRewardMgr.log, not to a file with the class's own name. With no
// table read, a lookup still answers null for any id tried here.
TEST_F(ActivityTable, AMissingTableAnswersZeroAndNothing) {
    CopenServerRewardMgr activities;
    EXPECT_EQ(activities.Init(), 0);
    EXPECT_FALSE(LogLines("CRankRewardMgr.log").empty());
    for (int id : {7601368, 0, 1}) EXPECT_EQ(activities.GetRankReward(id), nullptr) << id;
}

// ---- chapter artifact ----

Row Chapter(unsigned chapter, std::vector<unsigned> values, const std::string& text = "章") {
    // Column 1 is the chapter, column 2 its text, and the values start at column 3, so the usual
    // ten fill columns 3 to 12. They are unsigned because one test writes 4000000000, which a
    // 32-bit int cannot hold.
    std::vector<std::pair<int, Cell>> cells = {{1, chapter}, {2, text}};
    for (size_t i = 0; i < values.size(); ++i) cells.emplace_back(3 + static_cast<int>(i), values[i]);
    return fixtures::LayoutRow(fixtures::ChapterAppendTableColumns(), cells);
}

// The hero's book with a current main task, the task tables over written files.
class ChapterTable : public TaskTables {
protected:
    void TearDown() override {
        m_tasks.reset();
        m_book.reset();
        TaskTables::TearDown();
    }
    // Init reads the tables, so they are written first. The tests fetch the CShenQiData instance
    // after this call. The main task is not set here: a test chooses it later through SetMainTask
    // and may change it as often as it likes.
    void Load(const std::vector<Row>& chapters, const std::vector<Row>& mains) {
        WriteRows("d_chapter_append.res", fixtures::ChapterAppendTableColumns(), chapters);
        WriteMain(mains);
        m_book.reset(new CRoleTask());
        m_tasks.reset(new CTaskMgr());
        m_tasks->Init();
    }
    // gtest allows ASSERT macros in void functions alone, so SumFor, which returns a value, goes
    // through this wrapper. A fatal failure leaves the wrapper, but its caller runs on.
    void SetMainTask(int id) { ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*m_book, id)); }
    static std::vector<int> Sums(const ChapterData& sum) { return std::vector<int>(sum.nValue, sum.nValue + 10); }
    std::vector<int> SumFor(int mainTask) {
        SetMainTask(mainTask);
        ChapterData sum;
        CShenQiData::GetInstance()->GetSumData(sum);
        return Sums(sum);
    }

    std::unique_ptr<CRoleTask> m_book;
    std::unique_ptr<CTaskMgr> m_tasks;
};

// Chapters below the current one count, the current one does not. With task 310 in chapter 3 the
// first value is 1 + 10 + 100 = 111 and the second 2 + 20 + 0 = 22; chapter 3's 5000 would stand
// out in any sum. Task 10 is in chapter 0 and has nothing before it.
TEST_F(ChapterTable, SumsRunOverTheChaptersBeforeTheCurrentOne) {
    Load({Chapter(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Chapter(1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}),
          Chapter(2, {100, 0, 0, 0, 0, 0, 0, 0, 0, 1}), Chapter(3, {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000})},
         {MainRow(10, 0, "零"), MainRow(310, 3, "三"), MainRow(110, 1, "一")});
    CShenQiData* artifact = CShenQiData::GetInstance();
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(SumFor(10), std::vector<int>(10, 0));
    EXPECT_EQ(artifact->GetCurrentChapter(), 0);
    EXPECT_EQ(SumFor(110), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(SumFor(310), (std::vector<int>{111, 22, 33, 44, 55, 66, 77, 88, 99, 111}));
    EXPECT_EQ(artifact->GetCurrentChapter(), 3);
    // The sum is added into what the caller passes.
    ChapterData sum;
    sum.nValue[0] = 1000;
    sum.strText = "kept";
    artifact->GetSumData(sum);
    // The caller's 1000 plus the 111 of chapters 0 to 2. The text takes no part in the sum and
    // must survive it.
    EXPECT_EQ(sum.nValue[0], 1111);
    EXPECT_EQ(sum.strText, "kept");
}

// GetSumData changes the table it reads: chapter 1 is absent after loading, and the sum for
// chapter 3 puts a zero record there. So each value is 1 + 0 + 2 = 3, and the map grows from three
// chapters to four.
TEST_F(ChapterTable, AMissingChapterCountsAsZerosAndGetsAnEmptyRecord) {
    Load({Chapter(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), Chapter(2, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}),
          Chapter(3, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9})},
         {MainRow(310, 3, "三")});
    CShenQiData* artifact = CShenQiData::GetInstance();
    EXPECT_EQ(artifact->GetChapters().count(1), 0u);
    EXPECT_EQ(SumFor(310), std::vector<int>(10, 3));
    ASSERT_EQ(artifact->GetChapters().count(1), 1u);
    EXPECT_EQ(Sums(*artifact->GetChapters().at(1)), std::vector<int>(10, 0));
    EXPECT_EQ(artifact->GetChapters().size(), 4u);
}

// Unlike the rank and activity tables, where the first row stays, a later chapter row replaces the
// earlier one whole. The sum's first value is 1 + 0 + 7 = 8 and its second 0 + 1 + 0 = 1, with
// none of the old row's fives left. The last value wraps to 4000000000 - 4294967296 = -294967296.
TEST_F(ChapterTable, TheLastRowOfAChapterWins) {
    Load({Chapter(0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Chapter(2, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, "旧"),
          Chapter(1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}), Chapter(2, {7, 0, 0, 0, 0, 0, 0, 0, 0, 4000000000u}, "新")},
         {MainRow(410, 3, "三")});
    CShenQiData* artifact = CShenQiData::GetInstance();
    ASSERT_EQ(artifact->GetChapters().count(2), 1u);
    EXPECT_EQ(artifact->GetChapters().at(2)->strText, "新");
    // Unsigned values above the Int32 range stay their bit pattern.
    EXPECT_EQ(SumFor(410), (std::vector<int>{8, 1, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(4000000000u)}));
}

// The sum stops at the table's highest chapter, 2, however far the current one lies beyond it;
// without that bound INT_MAX would mean about two billion steps. Chapters 0 to 2 give 1 + 0 + 2 =
// 3, while -4 has no chapter before it and gives zeros.
TEST_F(ChapterTable, ChaptersAboveTheTablesHighestAreNeitherSummedNorMade) {
    Load({Chapter(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), Chapter(2, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2})},
         {MainRow(1, 1000000, "远"), MainRow(2, INT_MAX, "极"), MainRow(3, -4, "负")});
    CShenQiData* artifact = CShenQiData::GetInstance();
    struct {
        int task;
        int chapter;
        std::vector<int> sums;
    } cases[] = {{1, 1000000, std::vector<int>(10, 3)}, {2, INT_MAX, std::vector<int>(10, 3)}, {3, -4, std::vector<int>(10, 0)}};
    // The cases share one artifact, so the size is still 3 in the last case: the record made for
    // chapter 1 in the first case stays.
    for (const auto& c : cases) {
        EXPECT_EQ(SumFor(c.task), c.sums) << c.task;
        EXPECT_EQ(artifact->GetCurrentChapter(), c.chapter);
        // Only the missing chapter 1 below the highest was made.
        EXPECT_EQ(artifact->GetChapters().size(), 3u) << c.task;
    }
}

// GetShenQiNum gives the chapter of the current main task and remembers it. No task, a task
// without a template and no book all fall back to the remembered chapter, 2 here, so the sum taken
// in between still covers chapters 0 and 1: 1 + 2 = 3.
TEST_F(ChapterTable, WithoutAMainTaskOrItsTemplateTheLastChapterStays) {
    Load({Chapter(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), Chapter(1, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2})},
         {MainRow(210, 2, "二")});
    CShenQiData* artifact = CShenQiData::GetInstance();
    // Before any: 0, and the missing task is logged.
    EXPECT_EQ(artifact->GetShenQiNum(), 0);
    EXPECT_EQ(LogLines("TaskUI.log"), std::vector<std::string>{"获取主角当前主线任务信息失败..."});
    SetMainTask(210);
    EXPECT_EQ(artifact->GetShenQiNum(), 2);
    SetMainTask(0);
    EXPECT_EQ(artifact->GetShenQiNum(), 2);
    ChapterData sum;
    artifact->GetSumData(sum);
    EXPECT_EQ(Sums(sum), std::vector<int>(10, 3));
    SetMainTask(999);  // no template
    EXPECT_EQ(artifact->GetShenQiNum(), 2);
    // Without the book at all.
    m_book.reset();
    EXPECT_EQ(artifact->GetShenQiNum(), 2);
}

TEST_F(ChapterTable, MissingAndUnreadableTablesLogToTheirOwnFiles) {
    {
        CShenQiData artifact;
        EXPECT_EQ(artifact.Init(), 0);
        EXPECT_EQ(LogLines("ShenQiData.log"), std::vector<std::string>{"d_chapter_append.res文件全路径获得失败"});
    }
    m_log.clear();
    // This time the path is found but the file has no bytes, so Init fails at a later step, with
    // another message in another log file.
    WriteRaw("res/d_chapter_append.res", "");
    {
        CShenQiData artifact;
        EXPECT_EQ(artifact.Init(), 0);
        EXPECT_EQ(LogLines("Config.ShenQiData"), std::vector<std::string>{"d_chapter_append.res文件打开失败"});
        EXPECT_TRUE(artifact.GetChapters().empty());
        ChapterData sum;
        // With no chapter loaded there is no highest one to run up to, so the sum stays at zeros
        // and no record is made.
        artifact.GetSumData(sum);
        EXPECT_EQ(Sums(sum), std::vector<int>(10, 0));
        EXPECT_TRUE(artifact.GetChapters().empty());
    }
}

// ---- bow templates ----

class BowTables : public TaskTables {};

// Keys are text in all three tables, so the level written as the number 0 is found under "0". The
// first row of a repeated key stays, "3001" and not "later". Each kind has its own keys: the star
// key "1_1" finds nothing among the levels.
TEST_F(BowTables, TheThreeTablesAreKeyedByTheirFirstColumn) {
    const std::vector<Column> levels = fixtures::ArrowTableColumns();
    const std::vector<Column> bows = fixtures::ArrowBowTableColumns();
    const std::vector<Column> stars = fixtures::ArrowStarTableColumns();
    WriteRows("d_arrow.res", levels,
              {fixtures::LayoutRow(levels, {{1, 0}, {4, "3001"}}), fixtures::LayoutRow(levels, {{1, 1}, {4, "3002"}}),
               fixtures::LayoutRow(levels, {{1, 0}, {4, "later"}})});
    WriteRows("d_arrow_bow.res", bows, {fixtures::LayoutRow(bows, {{1, "b1"}})});
    // Stating five rows over two.
    WriteRows("d_arrow_star.res", stars,
              {fixtures::LayoutRow(stars, {{1, "1_1"}, {2, "天枢"}}), fixtures::LayoutRow(stars, {{1, "1_2"}, {2, "天璇"}})}, 5);
    CArrowTemMgr arrows;
    EXPECT_TRUE(arrows.Init());
    struct {
        int kind;
        const char* key;
        int column;
        const char* text;  // null: absent
    } cases[] = {
        {EArrow_Level, "0", 4, "3001"}, {EArrow_Level, "1", 4, "3002"}, {EArrow_Level, "2", 0, nullptr},
        {EArrow_Bow, "b1", 2, "c2"},    {EArrow_Star, "1_2", 2, "天璇"}, {EArrow_Star, "", 0, nullptr},
        {EArrow_Star, "0", 0, nullptr}, {EArrow_Level, "1_1", 0, nullptr}, {3, "0", 0, nullptr},
    };
    for (const auto& c : cases) {
        IArrowBase* t = arrows.GetArrowObj(c.kind, c.key);
        if (!c.text) {
            EXPECT_EQ(t, nullptr) << c.kind << " " << c.key;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.kind << " " << c.key;
        EXPECT_TRUE(t->Isa(c.kind));
        EXPECT_EQ(t->GetArrowID(), c.key);
        EXPECT_EQ(t->Row().S(c.column), c.text);
    }
    // Each row was read whole: the last columns hold their fillers.
    EXPECT_EQ(arrows.GetArrowObj(EArrow_Level, "1")->Row().I(21), 921);
    EXPECT_EQ(arrows.GetArrowObj(EArrow_Bow, "b1")->Row().I(21), 921);
    EXPECT_EQ(arrows.GetArrowObj(EArrow_Star, "1_1")->Row().I(27), 927);
    // rowCount keeps the stated number, so it can exceed the templates held; templets.size() is
    // the real count.
    EXPECT_EQ(arrows.GetTempletData(EArrow_Star)->rowCount, 5);
    EXPECT_EQ(arrows.GetTempletData(EArrow_Star)->templets.size(), 2u);
    arrows.Destroy();
    EXPECT_EQ(arrows.GetTempletData(EArrow_Bow)->kind, CArrowTemMgr::kEmptied);
    EXPECT_EQ(arrows.GetArrowObj(EArrow_Bow, "b1"), nullptr);
}

// Init answers true even with all three files gone, and logs one line for each in the order level,
// bow, star. A true answer therefore does not mean that there are templates to find.
TEST_F(BowTables, MissingTablesAndUnknownKinds) {
    CArrowTemMgr arrows;
    EXPECT_TRUE(arrows.Init());
    EXPECT_EQ(LogLines("CArrowTemMgr.log"),
              (std::vector<std::string>{"弓箭模资源文件打开失败        文件【res/d_arrow.res】",
                                        "弓箭模资源文件打开失败        文件【res/d_arrow_bow.res】",
                                        "弓箭模资源文件打开失败        文件【res/d_arrow_star.res】"}));
    m_log.clear();
    arrows.ReadRewardData(3);
    EXPECT_EQ(arrows.NewTempEntity(-1), nullptr);
    EXPECT_EQ(LogLines("CArrowTemMgr.log"),
              (std::vector<std::string>{"弓箭模板数据读取错误...", "CArrowTemMgr::_NewTempEntity : eType error! eType = -1"}));
    for (int kind = 0; kind < 3; ++kind) {
        std::unique_ptr<IArrowBase> t(arrows.NewTempEntity(kind));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ClassType(), kind);
    }
}

}  // namespace

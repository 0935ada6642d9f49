// The task manager's own life: the tables it makes and deletes, the places a second
// construction of each task table reports, and its place in the game world's start
// and end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "../world/WorldFixture.h"
#include "Activity/Task/OpenServerRewardMgr.h"
#include "Activity/Task/RankMgr.h"
#include "Activity/Task/ShenQiData.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskRewardMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/RoleArrow/ArrowTemMgr.h"
#include "TaskTablesKit.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/TableLayouts.h"

using namespace Dax;
using namespace tasktest;

namespace {

// Task tables and their manager are built and torn down while an observer logs singleton
// lifetimes, and the log is compared with fixed type orders. This list is both the order in which
// Init makes the tables and the order in which the manager deletes them, so its sequence matters.
// Lifetimes records the events, Seen filters them and Names turns a type list into the same form
// for comparison. Table files have to be written before Init or the creation of the world, which
// read them.
std::vector<std::type_index> TaskTableTypes() {
    return {typeid(CDailyTaskRewardMgr), typeid(CShenQiData), typeid(CRankMgr), typeid(CopenServerRewardMgr),
            typeid(CArrowTemMgr)};
}

// Singleton constructions (true) and destructions (false) while it lives.
class Lifetimes {
public:
    // The event list is static and the observer is a single slot, so one log may live at a time: a
    // second would clear the first one's events, and whichever died first would unhook both.
    Lifetimes() {
        Events().clear();
        SetSingletonObserver(&Lifetimes::Observe);
    }
    ~Lifetimes() { SetSingletonObserver(nullptr); }
    // A copy's destructor would unhook the observer while the original still counted on it.
    Lifetimes(const Lifetimes&) = delete;
    Lifetimes& operator=(const Lifetimes&) = delete;

    // The types among `of` that were made (or deleted), in order.
    std::vector<std::string> Seen(bool constructed, const std::vector<std::type_index>& of) const {
        // The result follows the order of events, not of `of`, which is what lets a comparison
        // with Names check the order. A type made twice appears twice.
        std::vector<std::string> out;
        for (const auto& e : Events())
            if (e.second == constructed)
                for (const std::type_index& t : of)
                    if (t == e.first) out.push_back(t.name());
        return out;
    }

private:
    // Static because the observer is a plain function without an object to write to.
    static std::vector<std::pair<std::type_index, bool>>& Events() {
        static std::vector<std::pair<std::type_index, bool>> events;
        return events;
    }
    static void Observe(const std::type_info& type, bool constructed) { Events().emplace_back(type, constructed); }
};

std::vector<std::string> Names(const std::vector<std::type_index>& types) {
    std::vector<std::string> out;
    for (const std::type_index& t : types) out.push_back(t.name());
    return out;
}

class TaskManager : public TaskTables {};

TEST_F(TaskManager, InitMakesTheOtherTablesAndTheManagerDeletesThemInOrder) {
    // One row in each file is enough to tell a table that was read from one that was merely
    // constructed.
    WriteRows("d_rank.res", fixtures::RankTableColumns(), {IdRow(fixtures::RankTableColumns(), 1)});
    const std::vector<Column> activities = fixtures::ActivitiesTableColumns();
    WriteRows("d_activities.res", activities, {IdRow(activities, 7601368)});
    Lifetimes log;
    std::unique_ptr<CTaskMgr> tasks(new CTaskMgr());
    EXPECT_EQ(tasks->Init(), 1);
    EXPECT_EQ(log.Seen(true, TaskTableTypes()), Names(TaskTableTypes()));
    // Each was read at once.
    ASSERT_NE(CRankMgr::GetInstance(), nullptr);
    EXPECT_NE(CRankMgr::GetInstance()->GetRankData(1), nullptr);
    ASSERT_NE(CopenServerRewardMgr::GetInstance(), nullptr);
    EXPECT_NE(CopenServerRewardMgr::GetInstance()->GetRankReward(7601368), nullptr);
    // A second Init reads nothing again and makes nothing.
    EXPECT_EQ(tasks->Init(), 1);
    // The log still runs, so a table made again would raise the count above five.
    EXPECT_EQ(log.Seen(true, TaskTableTypes()).size(), TaskTableTypes().size());
    tasks.reset();
    // Deletion runs in the same order as construction, not in reverse.
    EXPECT_EQ(log.Seen(false, TaskTableTypes()), Names(TaskTableTypes()));
    EXPECT_EQ(CTaskMgr::GetInstance(), nullptr);
    EXPECT_EQ(CDailyTaskRewardMgr::GetInstance(), nullptr);
    EXPECT_EQ(CShenQiData::GetInstance(), nullptr);
    EXPECT_EQ(CRankMgr::GetInstance(), nullptr);
    EXPECT_EQ(CopenServerRewardMgr::GetInstance(), nullptr);
    EXPECT_EQ(CArrowTemMgr::GetInstance(), nullptr);
}

TEST_F(TaskManager, TablesThatWereThereAreNotReadAgainAndGoWithTheManager) {
    // Made before the manager: Init leaves them as they are, the manager deletes them all the same.
    CRankMgr* ranks = new CRankMgr();
    // Both are made before the log starts, so their construction is not recorded but their
    // deletion is. The manager takes over ownership, and `ranks` and `arrows` dangle once it is
    // gone.
    CArrowTemMgr* arrows = new CArrowTemMgr();
    // Written after the table was constructed and before Init, so a missing row 1 shows that Init
    // did not load an existing table.
    WriteRows("d_rank.res", fixtures::RankTableColumns(), {IdRow(fixtures::RankTableColumns(), 1)});
    Lifetimes log;
    {
        CTaskMgr tasks;
        tasks.Init();
        EXPECT_EQ(CRankMgr::GetInstance(), ranks);
        EXPECT_EQ(CArrowTemMgr::GetInstance(), arrows);
        EXPECT_EQ(ranks->GetRankData(1), nullptr) << "not read by the task manager";
        EXPECT_NE(CShenQiData::GetInstance(), nullptr);
    }
    // All five names are expected, the two made here as well as the three Init added.
    EXPECT_EQ(log.Seen(false, TaskTableTypes()), Names(TaskTableTypes()));
    EXPECT_EQ(CRankMgr::GetInstance(), nullptr);
    EXPECT_EQ(CArrowTemMgr::GetInstance(), nullptr);
    EXPECT_EQ(CShenQiData::GetInstance(), nullptr);
    // A second construction would have left a report, so this also shows that Init did not build
    // over the existing tables.
    EXPECT_TRUE(AssertTexts().empty());
    // Whatever a failing manager left behind.
    CRankMgr::DestroyInstance();
    CArrowTemMgr::DestroyInstance();
}

TEST_F(TaskManager, ASecondConstructionReportsItsPlaceAndTakesOver) {
    // In each pair `b` is constructed while `a` still lives; the instance must then be `b`. The
    // texts are compared whole, including the line number they carry.
    struct {
        std::function<void()> twice;
        const char* text;
    } cases[] = {
        {[] { CTaskMgr a; CTaskMgr b; EXPECT_EQ(CTaskMgr::GetInstance(), &b); },
         "Classes/Activity/Task/TaskMgr function:CTaskMgr line:22"},
        {[] { CDailyTaskRewardMgr a; CDailyTaskRewardMgr b; EXPECT_EQ(CDailyTaskRewardMgr::GetInstance(), &b); },
         "Classes/Activity/Task/TaskRewardMgr function:CDailyTaskRewardMgr line:17"},
        {[] { CRankMgr a; CRankMgr b; EXPECT_EQ(CRankMgr::GetInstance(), &b); },
         "Classes/Activity/Task/RankMgr function:CRankMgr line:13"},
        {[] { CopenServerRewardMgr a; CopenServerRewardMgr b; EXPECT_EQ(CopenServerRewardMgr::GetInstance(), &b); },
         "Classes/Activity/Task/OpenServerRewardMgr function:CopenServerRewardMgr line:12"},
        {[] { CShenQiData a; CShenQiData b; EXPECT_EQ(CShenQiData::GetInstance(), &b); },
         "Classes/Activity/Task/ShenQiData function:CShenQiData line:16"},
    };
    for (const auto& c : cases) {
        // Reports pile up in a shared history; clearing it lets each case demand exactly one text,
        // which also means the first construction reports nothing.
        engine::Alert::clearHistory();
        c.twice();
        EXPECT_EQ(AssertTexts(), std::vector<std::string>{c.text});
    }
    engine::Alert::clearHistory();
    {
        CArrowTemMgr a;
        CArrowTemMgr b;
        EXPECT_EQ(CArrowTemMgr::GetInstance(), &b);
    }
    ASSERT_EQ(AssertTexts().size(), 1u);
    // Checked as a prefix, leaving the line number open. The size check before it has to stop the
    // test, or index 0 could be read from an empty list.
    EXPECT_EQ(AssertTexts()[0].rfind("Classes/Logic/RoleArrow/ArrowTemMgr.cpp function:CArrowTemMgr line:", 0), 0u);
}

// ---- in the game world ----

class TaskWorld : public worldtest::WorldTest {};

// The row for task 101 is on disk before the world is created, so finding it afterwards shows that
// the world also had the manager load its tables.
TEST_F(TaskWorld, TheWorldMakesTheTasksAfterItsStateAndBeforeTheZonesAndTheHeroAndDeletesThemFirst) {
    WriteLoadingAssets();
    fixtures::TableWriter main(fixtures::TaskMainTableColumns());
    main.AddRow(MainRow(101, 0, "第一"));
    ASSERT_TRUE(main.WriteFile(m_root + "/res/d_task_main.res"));
    const std::vector<std::type_index> made = {typeid(CGlobalInstanceMsg), typeid(CTaskMgr), typeid(CDailyTaskRewardMgr),
                                               typeid(CShenQiData),        typeid(CRankMgr), typeid(CopenServerRewardMgr),
                                               typeid(CArrowTemMgr),       typeid(ZoneDataMgr), typeid(CRole)};
    {
        // The inner scope ends this log before the next one starts; overlapping, the first would
        // unhook the observer the second relies on.
        Lifetimes log;
        ASSERT_NE(CreateWorld(), nullptr);
        EXPECT_EQ(log.Seen(true, made), Names(made));
    }
    ASSERT_NE(CTaskMgr::GetInstance(), nullptr);
    EXPECT_NE(CTaskMgr::GetInstance()->GetTaskTempletObj(ETask_Main, 101), nullptr);
    Lifetimes log;
    DestroyWorld();
    // The task tables go first, the manager's own tables inside its deletion.
    std::vector<std::string> gone = log.Seen(false, made);
    // The manager's name comes last because its tables are deleted while its own deletion is still
    // under way.
    const std::vector<std::string> first = {typeid(CDailyTaskRewardMgr).name(), typeid(CShenQiData).name(), typeid(CRankMgr).name(),
                                            typeid(CopenServerRewardMgr).name(), typeid(CArrowTemMgr).name(),
                                            typeid(CTaskMgr).name()};
    // Guards the range below, which would run past the end if fewer deletions were seen.
    ASSERT_GE(gone.size(), first.size());
    // Just the first six deletions are compared; the order in which the state, zones and hero
    // follow is left open.
    EXPECT_EQ(std::vector<std::string>(gone.begin(), gone.begin() + static_cast<long>(first.size())), first);
    EXPECT_EQ(CTaskMgr::GetInstance(), nullptr);
    EXPECT_EQ(CArrowTemMgr::GetInstance(), nullptr);
}

}  // namespace

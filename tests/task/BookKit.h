#pragma once
// The hero's task book filled the way the server fills it: task messages written by
// tools/fixtures handed to CRoleTask::MessageProc, for the tests of any area that need a
// current main task, a conquer task, a daily count or a military rank. The main-task
// template rows of MainGoalRow carry a kill goal of kGoalMonster, so a main record is
// met or not by its kill progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activity/Task/RoleTask.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"

namespace booktest {

const int kGoalMonster = 7301;
const int kGoalKills = 3;

// A message as the game world's route hands it to the book.
inline bool Feed(Dax::CRoleTask& book, unsigned int id, const fixtures::Bytes& payload) {
    return book.MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
}

// A main-task record against MainGoalRow's template: its kill goal met or not.
inline fixtures::MainTaskRecord MainRecord(int taskId, bool goalMet) {
    fixtures::MainTaskRecord r;
    r.taskId = taskId;
    r.progress.kills = {{kGoalMonster, goalMet ? kGoalKills : 0}};
    return r;
}

// A login snapshot: the daily count, conquer tasks (instance ids) and main tasks given.
inline fixtures::TaskSnapshot Snapshot(std::vector<fixtures::MainTaskRecord> mains, int dailyAccepted = 1,
                                       std::vector<uint64_t> conquerIds = {}) {
    fixtures::TaskSnapshot s;
    s.dailyAcceptCount = dailyAccepted;
    s.main = std::move(mains);
    for (uint64_t id : conquerIds) {
        fixtures::ConquerTaskRecord c;
        c.instanceId = id;
        c.taskId = 1;
        s.conquer.push_back(c);
    }
    return s;
}

// The book's current main task becomes taskId (0: none), met or not.
inline void SetMainTask(Dax::CRoleTask& book, int taskId, bool goalMet = false) {
    std::vector<fixtures::MainTaskRecord> mains;
    if (taskId) mains.push_back(MainRecord(taskId, goalMet));
    ASSERT_TRUE(Feed(book, MsgId::kTaskList, Snapshot(mains).Encode()));
    ASSERT_EQ(book.GetMainTask() != nullptr, taskId != 0);
}

// The main list through the book's own builder (an Int16 count and the records), with
// none of the rest of a login snapshot: the list changes and "MainTaskChange" goes out.
inline void SetMainList(Dax::CRoleTask& book, int taskId) {
    fixtures::ByteWriter w;
    w.I16(taskId ? 1 : 0);
    if (taskId) MainRecord(taskId, false).Write(w);
    const fixtures::Bytes bytes = w.bytes();
    Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
    ASSERT_TRUE(book.CreateMainTaskData(in));
    ASSERT_EQ(book.GetMainTask() != nullptr, taskId != 0);
}

// The military rank (117101).
inline void SetRank(Dax::CRoleTask& book, int level) {
    fixtures::ByteWriter w;
    w.I32(level).I32(0).I32(0);
    ASSERT_TRUE(Feed(book, MsgId::kRankInfo, w.bytes()));
    ASSERT_EQ(book.GetRankLevel(), level);
}

// The conquer counters (and no conquer task) as 120109 sets them.
inline void SetConquerCounts(Dax::CRoleTask& book, int accepted) {
    fixtures::ConquerTaskList list;
    list.counters.acceptCount = accepted;
    ASSERT_TRUE(Feed(book, MsgId::kConquerTaskList, list.Encode()));
    ASSERT_EQ(book.GetConquerTaskAcceptCount(), accepted);
}

// A main-task template row whose one goal is kGoalKills kills of kGoalMonster.
inline fixtures::Row MainGoalRow(int taskId, const std::string& name = "主线", int acceptLevel = 1) {
    return fixtures::LayoutRow(fixtures::TaskMainTableColumns(),
                               {{1, 1},
                                {3, taskId},
                                {4, name},
                                {11, ""},
                                {12, "斩@" + std::to_string(kGoalMonster) + "_" + std::to_string(kGoalKills)},
                                {16, acceptLevel}});
}

const int kDailyGoalTask = 7501;
const int kDailyGoalKills = 10;

// "res/d_task_daily_cond.res" under an asset root: kDailyGoalTask asks for
// kDailyGoalKills kills of kGoalMonster.
inline void WriteDailyGoal(const std::string& root) {
    fixtures::TableWriter table(fixtures::TaskDailyCondTableColumns());
    table.AddRow(fixtures::LayoutRow(
        fixtures::TaskDailyCondTableColumns(),
        {{1, kDailyGoalTask}, {5, "@" + std::to_string(kGoalMonster) + "_" + std::to_string(kDailyGoalKills)}}));
    ASSERT_TRUE(table.WriteFile(root + "/res/d_task_daily_cond.res"));
}

// A login snapshot with `accepted` daily tasks taken today and, as the current one, a
// kDailyGoalTask whose kills are still short (open) or complete.
inline void SetDailyState(Dax::CRoleTask& book, int accepted, bool open) {
    fixtures::TaskSnapshot s = Snapshot({}, accepted);
    fixtures::DailyTaskRecord daily;
    daily.taskId = kDailyGoalTask;
    daily.progress.kills = {{kGoalMonster, open ? kDailyGoalKills - 1 : kDailyGoalKills}};
    s.daily.push_back(daily);
    ASSERT_TRUE(Feed(book, MsgId::kTaskList, s.Encode()));
    ASSERT_EQ(book.GetDaylyTaskacceptcount(), accepted);
}

// The count of daily tasks accepted today as a daily update leaves it, with no daily task
// kept; the other lists stay as they are.
inline void SetDailyCount(Dax::CRoleTask& book, int accepted) {
    fixtures::DailyTaskUpdate update;
    update.dailyAcceptCount = accepted;
    ASSERT_TRUE(Feed(book, MsgId::kDailyTaskUpdate, update.Encode()));
    book.DestroyDaily();
    ASSERT_EQ(book.GetDaylyTaskacceptcount(), accepted);
}

// "res/d_task_main.res" under an asset root with MainGoalRow templates of the ids.
inline void WriteMainGoals(const std::string& root, const std::vector<int>& taskIds) {
    fixtures::TableWriter table(fixtures::TaskMainTableColumns());
    for (int id : taskIds) table.AddRow(MainGoalRow(id));
    ASSERT_TRUE(table.WriteFile(root + "/res/d_task_main.res"));
}

}  // namespace booktest

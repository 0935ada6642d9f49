// The task messages from the loopback game server through the game world's routing,
// played as one table in order: each row's task events and notices (in order, with
// their fields), the client messages the book posts (reward prompt, package, tracker
// animation, reminders, rank notice, field-boss panel), the completion sound, and
// what the book then holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BookWorldKit.h"
#include "fixtures/WaitingItems.h"

namespace {

using namespace booktest;
using Strings = std::vector<std::string>;

// Drives one book through a long session and compares what each message leaves behind: events,
// posts, sounds and a text description of the book. The events, posts and sounds are emptied after
// every message, while the book carries over, so an expected value often depends on rows far above
// it.
class TaskMessages : public BookWorld {};

TEST_F(TaskMessages, TheServersTaskMessagesKeepTheBookInStep) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CRoleTask& book = *Book();

    fixtures::WaitingItemRecord herb;
    herb.templateId = kHerb;
    fixtures::TaskSnapshot login;
    login.dailyAcceptCount = 3;
    // The count of conquer tasks taken also feeds the tracker text once no task is named there: 9
    // taken gives 可接1 and 0 taken gives 可接10, so the number is ten less the count.
    login.conquerAcceptCount = 7;
    login.devourCount = 2;
    login.daily = {Daily(11, kDailyWolves, {{kWolf, 0}}, {}, kHerb)};
    login.conquer = {Conquer(77, kConquerTiger, {{kTiger, 0}}, kHerb), Conquer(78, kConquerDragon, {{kDragon, 0}})};
    login.main = {Main(kHunt, {{kWolf, 0}})};
    login.ableAct = {herb};
    fixtures::RankTaskLists ranks;
    fixtures::RankTaskRecord open;
    open.rankTaskId = kRankTask;
    open.progress = {{0, 2}};
    ranks.open = {open};
    // The leading number is the day's accept count. The goal is ten wolves, so this record reads
    // 1/10 while the next two arrive already complete at 10/10.
    fixtures::DailyTaskUpdate daily1{3, Daily(11, kDailyWolves, {{kWolf, 1}}, {}, kHerb)};
    fixtures::DailyTaskUpdate daily2{4, Daily(12, kDailyWolves, {{kWolf, 10}})};
    fixtures::DailyTaskUpdate daily20{20, Daily(13, kDailyWolves, {{kWolf, 10}})};
    fixtures::ConquerTaskUpdate tiger5{{8, 0, 2}, Conquer(77, kConquerTiger, {{kTiger, 5}})};
    // Replaces the reward of 100 seen in the login snapshot, so the book must show 555 after the
    // update. This update carries no herb, yet the task still ends in 1 after the combine: the
    // item from the snapshot is kept.
    tiger5.task.rewards[0] = 555;
    // The book holds no conquer task 999, so no event is raised, but the counts in front of the
    // record are still taken over: 4 9 2 afterwards.
    fixtures::ConquerTaskUpdate stranger{{9, 0, 2}, Conquer(999, kConquerTiger, {{kTiger, 1}})};
    fixtures::ConquerTaskUpdate tiger30{{9, 0, 2}, Conquer(77, kConquerTiger, {{kTiger, 30}})};
    // The record read last stands first, so the book lists 81 before 80 and selects 81.
    fixtures::ConquerTaskList two{{9, 0, 2}, {Conquer(80, kConquerWolf, {{kWolf, 0}}), Conquer(81, kConquerTiger, {{kTiger, 0}}, kHerb)}};
    fixtures::ConquerTaskList one{{9, 0, 2}, {Conquer(82, kConquerWolf, {{kWolf, 0}})}};
    // An empty list removes task 82 from the book but leaves 82 as the selected id, which even the
    // later snapshot without tasks does not clear.
    fixtures::ConquerTaskList none{{10, 0, 2}, {}};
    fixtures::ConquerTaskUpdate afterTen{{10, 0, 2}, Conquer(999, kConquerTiger, {{kTiger, 1}})};
    fixtures::TargetMonsterList statuses;
    statuses.monsters = {Status(kDragon, 1, "甲"), Status(kDragon, 2, "乙"), Status(kDragon, 1, "丙")};
    fixtures::WaitingItemList package;
    package.items = {herb, herb};
    // Everything but the daily count keeps its default, so this snapshot must clear the main and
    // daily tasks and set the other two counts to 0.
    fixtures::TaskSnapshot quiet;
    quiet.dailyAcceptCount = 5;

    // Returns a check to be run later, when its row has been played. The wanted text is copied
    // into the closure because the argument is gone by then; the book is held by reference so that
    // its state at that moment is read.
    auto has = [&book](const std::string& part) {
        return [&book, part] { EXPECT_NE(Describe(book).find(part), std::string::npos) << Describe(book); };
    };
    // All payloads are encoded while the table is built, before the first message is played. A row
    // with nullptr as its check compares only events, posts and sounds.
    const struct Row {
        const char* what;
        unsigned int id;
        fixtures::Bytes payload;
        Strings events;
        Strings posts;
        int sounds;
        std::function<void()> check;
    } rows[] = {
        {"rank info", 117101, Ints({3, 40, 5}), {"RankUpdate"}, {}, 0, has("rank 3/40/5")},
        {"rank change", 117102, Ints({50, 7, 9}), {"RankChanged"}, {}, 0, has("rank 3/50/9")},
        {"117103 is only read", 117103, Ints({0, 1, 2, 3}), {}, {}, 0, has("rank 3/50/9")},
        {"rank lists raise nothing", 120114, ranks.Encode(), {}, {}, 0, has("open 601(2,) done;")},
        {"login snapshot", 120101, login.Encode(), {"MainTaskChange 1"},
         {"259", "411 14 杀狼", "411 15 日常3", "411 16 讨龙", "411 19 军0/1"}, 0,
         [&] {
             // The last conquer task read stands first and is selected.
             has("conquer 78/402/0/100[2003:0,]0 77/401/0/100[2002:0,]1 sel 78")();
             // The extra call brackets run the check at once, inside the row's own. The counts 3 7
             // 2 are the snapshot's daily, conquer and devour numbers.
             has("counts 3 7 2; main 10600/0/0[][2001:0,]0; daily 11/501/0/1[2001:0,][]1")();
             // The description is not used for the items here; the single herb of the snapshot
             // must be in the list itself.
             EXPECT_EQ(book.GetAbleActList().size(), 1u);
         }},
        {"a kill short of the goal", 120104, Main(kHunt, {{kWolf, 1}}).Encode(), {"MainTaskChange 0"}, {}, 0,
         has("main 10600/0/0[][2001:1,]")},
        {"the goal met starts the hand-in once", 120104, Main(kHunt, {{kWolf, 3}}).Encode(), {"MainTaskChange 0"},
         {"375 0"}, 0, has("flags 0100")},
        {"met again: no second hand-in", 120104, Main(kHunt, {{kWolf, 3}}).Encode(), {"MainTaskChange 0"}, {}, 0,
         nullptr},
        {"main finished", 120102, Finished(0, kHunt), {"MainTaskFinish 10600", "Notice 【寻踪】 完成"}, {}, 1,
         has("flags 1100")},
        {"the next main task", 120104, Main(kNext, {{kTiger, 0}}).Encode(), {"Notice 新任务【续章】", "MainTaskChange 0"},
         {"375 1", "412 14 杀虎"}, 0, has("main 10601/0/0[][2002:0,]0; daily")},
        {"daily progress", 120105, daily1.Encode(), {"Notice 狼 (1/10)", "DailyTaskChange"}, {"412 15 日常3"}, 0,
         has("daily 11/501/0/1[2001:1,][]1")},
        {"daily finished", 120102, Finished(2, kDailyWolves),
         {"DailyTaskFinish"}, {"240 0 11 灵草 task_frame_taofa1.png"}, 1, has("flags 0010")},
        {"the next daily task, its kills done", 120105, daily2.Encode(),
         {"Notice 今日第4", "Notice 狼 (10/10)", "DailyTaskChange"}, {"412 15 日常4"}, 0,
         has("daily 12/501/1/1[2001:10,]")},
        {"conquer progress", 120106, tiger5.Encode(), {"Notice 虎[精] (5/30)", "ConquerTaskChange 77"},
         {"412 16 讨龙"}, 0, has("77/401/0/555[2002:5,]")},
        {"progress of a task the book lacks", 120106, stranger.Encode(), {}, {"412 16 讨龙"}, 0,
         has("counts 4 9 2")},
        {"combine removes a task", 120107, fixtures::ByteWriter().U64(78).bytes(), {}, {}, 0,
         has("conquer 77/401/0/555[2002:5,]1 sel 77")},
        {"the update after a combine", 120106, tiger30.Encode(),
         {"Notice 虎[精] (30/30)", "ConquerTaskChange 77", "ConquerTaskCombine"}, {"412 16 讨虎"}, 0,
         has("77/401/1/")},
        {"conquer list", 120109, two.Encode(), {"ConquerTaskChange 0"}, {"412 16 可接1"}, 0,
         has("conquer 81/401/0/100[2002:0,]1 80/403/0/100[2001:0,]0 sel 81")},
        {"conquer finished", 120102, Finished(1, kConquerTiger, 81), {"ConquerTaskFinish 81"},
         {"240 1 401 灵草 task_frame_taofa15.png", "412 16 讨狼"}, 1, has("conquer 80/403/0/100[2001:0,]0 sel 80;")},
        {"the last conquer task finished", 120102, Finished(1, kConquerWolf, 80), {"ConquerTaskFinish 80"},
         {"412 16 可接1"}, 1, has("conquer sel 0;")},
        {"a conquer list of one", 120109, one.Encode(), {"ConquerTaskChange 0"}, {"412 16 可接1"}, 0, has("sel 82;")},
        {"an empty conquer list keeps the selection", 120109, none.Encode(), {"ConquerTaskChange 0"}, {}, 0,
         has("conquer sel 82;")},
        {"ten taken and no task: the update leaves the line", 120106, afterTen.Encode(), {}, {}, 0, nullptr},
        {"one monster status", 120110, One(Status(kWolf, 3, "丁")), {}, {}, 0, has("monsters 2001@3=丁")},
        {"monster statuses, a line twice", 120113, statuses.Encode(), {}, {"460"}, 0,
         has("2001@3=丁 2003@1=丙 2003@2=乙;")},
        {"a palace-hunt task", 120111, One(Hunt(5, kPalace, {{kWolf, 0}})), {"EpalaceHuntTaskAdd 9"}, {}, 0,
         has("hunt 5/9/0/0[2001:0,];")},
        {"a second palace-hunt task is dropped", 120111, One(Hunt(6, 10, {{kWolf, 0}})), {}, {}, 0,
         has("hunt 5/9/0/0[2001:0,];")},
        {"palace-hunt progress", 120111, One(Hunt(5, kPalace, {{kWolf, 2}})),
         {"Notice 狼 (2/4)", "EpalaceHuntChange 9 (2/4)"}, {}, 0, has("hunt 5/9/0/0[2001:2,];")},
        {"palace-hunt kills reached", 120111, One(Hunt(5, kPalace, {{kWolf, 4}})),
         {"Notice 狼 (4/4)", "EpalaceHuntChange 9 (4/4)", "EpalaceHuntTaskFinish 9 (4/4)"}, {}, 0,
         has("hunt 5/9/1/0[2001:4,];")},
        {"palace hunt finished", 120102, Finished(3, kPalace), {"EpalaceHuntTaskFinishRes"}, {}, 1, has("hunt; able")},
        {"rank task progress", 120115, Rank(kRankTask, {{0, 5}}), {"Notice 军令:5/8", "RankTaskChanged"},
         {"412 19 军0/1"}, 0, has("open 601(5,) done;")},
        {"progress of a rank task not open", 120115, Rank(602, {{0, 1}}), {"RankTaskChanged"}, {"412 19 军0/2"}, 0,
         has("open 601(5,) 602(1,) done;")},
        {"rank task finished", 120116, Ints({kRankTask, 0}), {"RankFinished"}, {"115 601"}, 0,
         has("open 602(1,) done 601;")},
        {"an id that is not open is still recorded", 120116, Ints({999, 0}), {"RankFinished"}, {"115 999"}, 0,
         has("done 601 999;")},
        {"the last open rank task", 120116, Ints({602, 0}), {"RankFinished"}, {"115 602", "413 19"}, 0,
         has("open done 601 999 602;")},
        {"an empty package closes the panel", 120103, fixtures::ByteWriter().I16(0).bytes(), {}, {"261"}, 0,
         has("able 1;")},
        {"a package replaces the items", 120103, package.Encode(), {}, {"259"}, 0, has("able 2;")},
        {"package closed", 120108, {}, {}, {"261"}, 0, has("able 2;")},
        {"120117 is only read", 120117, Ints({1}), {}, {}, 0, nullptr},
        {"120118 is only read", 120118, Ints({1, 2}), {}, {}, 0, nullptr},
        {"the twentieth daily task done", 120105, daily20.Encode(), {"Notice 狼 (10/10)", "DailyTaskChange"}, {}, 0,
         has("counts 20 10 2; main 10601/0/0[][2002:0,]0; daily; conquer")},
        {"daily finished at twenty", 120102, Finished(2, kDailyWolves), {"DailyTaskFinish"}, {"413 15"}, 1,
         has("daily; conquer")},
        {"a snapshot without tasks", 120101, quiet.Encode(), {"MainTaskChange 1"},
         {"411 15 日常5", "412 16 可接10", "413 19"}, 0, has("counts 5 0 0; main; daily; conquer sel 82;")},
        {"a daily completion without a daily record", 120102, Finished(5, kDailyWolves), {"DailyTaskFinish"}, {}, 1,
         nullptr},
        {"a main update with no main task", 120104, Main(kHunt, {{kWolf, 3}}).Encode(), {"MainTaskChange 0"}, {}, 0,
         has("main; daily")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fatal failure in Play ends the test, since the later rows need this message's effect;
        // a mere mismatch below lets the table go on.
        ASSERT_NO_FATAL_FAILURE(Play(row.id, row.payload));
        // Compared as whole lists, so an extra, missing or reordered event fails too. An example
        // is the conquer update after a combine, where the combine event must follow the change
        // event.
        EXPECT_EQ(m_events.Take(), row.events);
        EXPECT_EQ(TakePosts(), row.posts);
        EXPECT_EQ(TakeSounds(), row.sounds);
        if (row.check) row.check();
    }

    // Switch 16 silences the completion sound, nothing else.
    Dax::CSystemSetting::GetInstance()->setClientValue(Dax::CLIENT_SOUND_OFF, true);
    // The same message played one sound in the table. The event must still come, even though the
    // book has no palace-hunt task now.
    ASSERT_NO_FATAL_FAILURE(Play(120102, Finished(3, kPalace)));
    EXPECT_EQ(m_events.Take(), Strings{"EpalaceHuntTaskFinishRes"});
    EXPECT_EQ(TakeSounds(), 0);
}

// Looks only at tracker entry 14, the main task's, and tries each task twice: once from a login
// snapshot and once from a single update.
TEST_F(TaskMessages, MainReminderThresholdsAndTexts) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // (task, kills, goods): the text by the first goal kind, or the NPC, or the name.
    const struct {
        // Kills come before goods in each case. An empty expected list means that no entry for the
        // main task may be posted at all.
        int task;
        std::vector<std::pair<int32_t, int32_t>> kills, goods;
        Strings afterLogin, afterUpdate;
    } cases[] = {
        {kOld, {{kWolf, 0}}, {}, {"411 14 杀狼"}, {}},  // 10535: after the snapshot only
        {kGather, {}, {{kHerb, 0}}, {"411 14 取灵草"}, {"411 14 取灵草"}},
        {kTalk, {}, {}, {"411 14 取老者"}, {"411 14 取老者"}},
        {kLost, {}, {}, {"411 14 迷途"}, {"411 14 迷途"}},  // no NPC template: the task's name
        {kHigh, {{kWolf, 0}}, {}, {}, {}},  // the hero's level is short
    };
    // The cases share one book, but each begins with a snapshot that replaces the main task of the
    // case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // The entry goes first, so that each case adds it anew.
        RemoveEntry(14);
        fixtures::TaskSnapshot s;
        s.main = {Main(c.task, c.kills, c.goods)};
        ASSERT_NO_FATAL_FAILURE(Play(120101, s.Encode()));
        Strings posts;
        // A snapshot also posts entries for the other task kinds. The prefix test, a match at
        // position 0, keeps those for 14, whether newly added (411) or changed (412).
        for (const std::string& p : TakePosts())
            if (p.rfind("411 14", 0) == 0 || p.rfind("412 14", 0) == 0) posts.push_back(p);
        EXPECT_EQ(posts, c.afterLogin);
        // With the entry still in place the update would post 412, as the next main task does in
        // the table above; removing it makes both halves expect 411.
        RemoveEntry(14);
        // An update that only reports progress posts no entry for 14. Finishing the task first
        // makes the same task id arrive as a new task, which does.
        ASSERT_NO_FATAL_FAILURE(Play(120102, Finished(0, c.task)));
        ASSERT_NO_FATAL_FAILURE(Play(120104, Main(c.task, c.kills, c.goods).Encode()));
        posts.clear();
        // Covers the posts of both messages, the finish and the update, as nothing was taken
        // between them.
        for (const std::string& p : TakePosts())
            if (p.rfind("411 14", 0) == 0 || p.rfind("412 14", 0) == 0) posts.push_back(p);
        EXPECT_EQ(posts, c.afterUpdate);
        // Events are not compared in this test; taking them keeps them from piling up over the
        // cases.
        m_events.Take();
    }
}

}  // namespace

// What the dev server plays for the task demo reaches the client as the book and the
// tracker read it: the snapshot's main task with its table row, the goal monsters once
// the goal map is loaded, a kill per attack on a living goal monster, and the hand-in
// answered only for the task in hand with its goal met.

#include "TrackerKit.h"

#include "Activity/Task/MainTask.h"
#include "Activity/Task/TaskMgr.h"
#include "devserver/GmPlay.h"
#include "devserver/TaskPlay.h"
#include "Utility/SendMsg.h"

namespace {

using namespace tracktest;
using devserver::TaskPlay;

class TaskDemo : public TrackerTest {
protected:
    void MoreAssets() override
    {
        // The package's layout and table in place of the test's.
        ASSERT_TRUE(TaskPlay::WriteContent(m_assets, hudtest::kMapId));
    }
    void Enter()
    {
        Monster(TaskPlay::kGoalMonster, "野狼", 1, 4);
        Npc(TaskPlay::kHandInNpc, "接引使", "1");
        ASSERT_NO_FATAL_FAILURE(TrackerTest::Enter());
    }
    // The last payload of a handled message, as a reader over it.
    std::string Last(unsigned int id)
    {
        std::string payload;
        for (const hudtest::Handled& h : m_handled)
            if (h.id == id)
                payload = h.payload;
        return payload;
    }
    // The main record of a 120104 the client took.
    static Dax::MainTaskInfo MainOf(const std::string& payload)
    {
        Dax::MainTaskInfo record;
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        EXPECT_TRUE(Dax::ReadMainTaskInfo(in, record));
        return record;
    }
    static int KillsOf(const Dax::MainTaskInfo& record)
    {
        return record.killProgress.empty() ? -1 : record.killProgress.front().count;
    }
    // A request as the client sends it.
    static void Request(const Dax::CDataBuff& request)
    {
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    static void Attack(uint64_t target)
    {
        Dax::CDataBuff b;
        b.PushInt(102201);
        b.PushInt(1);
        b.PushInt(0);
        b.PushUInt64(target);
        Request(b);
    }
    static void HandIn(int taskId)
    {
        Dax::CDataBuff b;
        b.PushInt(120202);
        b.PushChar(0);
        b.PushUInt64(0);
        b.PushInt(taskId);
        Request(b);
    }
    static void MapLoaded()
    {
        Dax::CDataBuff b;
        b.PushInt(101207);
        b.PushInt(960);
        b.PushInt(640);
        Request(b);
    }
    // Ticks the play until the client took n messages of the id (or a generous wait).
    bool TickUntil(TaskPlay& play, unsigned int id, size_t n, int heroMap = hudtest::kMapId)
    {
        return FramesUntil([&] {
            play.Tick(m_game, heroMap);
            size_t seen = 0;
            for (const hudtest::Handled& h : m_handled)
                seen += h.id == id ? 1 : 0;
            return seen >= n;
        });
    }
};

TEST_F(TaskDemo, TheSnapshotsTaskReadsAsAKillOnTheGoalMapShownByTheTracker)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CTaskMgr* tasks = Dax::CTaskMgr::GetInstance();
    ASSERT_NE(tasks, nullptr);
    for (int id = TaskPlay::kFirstTask; id <= TaskPlay::kLastTask; ++id) {
        const Dax::CMainTask* task =
            dynamic_cast<const Dax::CMainTask*>(tasks->GetTaskTempletObj(Dax::ETask_Main, static_cast<unsigned>(id)));
        ASSERT_NE(task, nullptr) << id;
        EXPECT_EQ(task->Get_EndNeedKillMonster(), TaskPlay::KillText(hudtest::kMapId));
        EXPECT_EQ(task->Get_EndNpc(), TaskPlay::kHandInNpc);
        EXPECT_EQ(task->Get_AcceptNeedMinGrade(), 1);
    }
    TaskPlay play(hudtest::kMapId);
    ASSERT_TRUE(TickUntil(play, 120101, 1));
    // The book as the snapshot fills it: the counts, then the lists.
    const std::string snapshot = Last(120101);
    Dax::CDataParse in(snapshot.data(), static_cast<unsigned int>(snapshot.size()));
    for (int i = 0; i < 4; ++i)
        in.ReadINT();
    ASSERT_TRUE(Book()->CreateDailyTaskData(in));
    ASSERT_TRUE(Book()->CreateConqueryTaskData(in));
    ASSERT_TRUE(Book()->CreateMainTaskData(in));
    ASSERT_TRUE(Book()->CreateTreasureHuntTaskData(in));
    ASSERT_NE(Book()->GetMainTask(), nullptr);
    EXPECT_EQ(Book()->GetMainTask()->taskId, TaskPlay::kFirstTask);
    ASSERT_NO_FATAL_FAILURE(SetDailyCount(21));
    MainChanged(true);
    EXPECT_EQ(Book()->GetTrackTaskType(), CRoleTask::kTrackMain);
    EXPECT_EQ(NameLine()->GetText(), "野狼");
    EXPECT_EQ(ProgressLine()->GetText(), "(0/2)");
}

TEST_F(TaskDemo, KillsCountOnlyLivingGoalMonstersAndTheMetGoalIsHandedInForTheNextTask)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TaskPlay play(hudtest::kMapId);
    ASSERT_TRUE(TickUntil(play, 120101, 1));
    // On the goal map the monsters come once the client reports the map loaded.
    play.Tick(m_game, hudtest::kMapId);
    MapLoaded();
    ASSERT_TRUE(TickUntil(play, 101102, 2));
    const std::vector<uint64_t> wolves(play.Living().begin(), play.Living().end());
    ASSERT_EQ(wolves.size(), 2u);
    for (uint64_t id : wolves) {
        Dax::CEntity* wolf = Registry()->GetEntity(id);
        ASSERT_NE(wolf, nullptr) << id;
        EXPECT_EQ(static_cast<int>(wolf->GetTempleteId()), TaskPlay::kGoalMonster);
    }

    // A hand-in before the goal is met, and an attack on another monster, get nothing.
    HandIn(TaskPlay::kFirstTask);
    Attack(999);
    Attack(wolves[0]);
    ASSERT_TRUE(TickUntil(play, 120104, 1));
    EXPECT_EQ(KillsOf(MainOf(Last(120104))), 1);
    // The same monster again counts nothing; the second one meets the goal.
    Attack(wolves[0]);
    Attack(wolves[1]);
    ASSERT_TRUE(TickUntil(play, 120104, 2));
    Frames(3);
    play.Tick(m_game, hudtest::kMapId);
    Frames(3);
    size_t updates = 0, deaths = 0, finished = 0;
    for (const hudtest::Handled& h : m_handled) {
        updates += h.id == 120104;
        deaths += h.id == 114108;
        finished += h.id == 120102;
    }
    EXPECT_EQ(updates, 2u);
    EXPECT_EQ(deaths, 2u);
    EXPECT_EQ(finished, 0u) << "the early hand-in was not answered";
    EXPECT_EQ(play.Kills(), TaskPlay::kKills);
    EXPECT_EQ(KillsOf(MainOf(Last(120104))), 2);

    // Another task's hand-in is not this one's.
    HandIn(TaskPlay::kFirstTask + 1);
    HandIn(TaskPlay::kFirstTask);
    ASSERT_TRUE(TickUntil(play, 120102, 1));
    ASSERT_TRUE(TickUntil(play, 120104, 3));
    const std::string done = Last(120102);
    Dax::CDataParse in(done.data(), static_cast<unsigned int>(done.size()));
    EXPECT_EQ(in.ReadINT8(), 0) << "a main task";
    EXPECT_EQ(in.ReadINT(), TaskPlay::kFirstTask);
    const Dax::MainTaskInfo next = MainOf(Last(120104));
    EXPECT_EQ(next.taskId, TaskPlay::kFirstTask + 1);
    EXPECT_EQ(KillsOf(next), 0);
    EXPECT_EQ(play.HandIns(), 1);
    // The hero still stands on the goal map: the next task's monsters come at once.
    ASSERT_TRUE(TickUntil(play, 101102, 4));
    EXPECT_EQ(play.Living().size(), 2u);
    for (uint64_t id : play.Living())
        EXPECT_EQ(std::count(wolves.begin(), wolves.end(), id), 0) << "new monsters";
}

TEST_F(TaskDemo, AfterTheLastTaskTheFirstComesBack)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TaskPlay play(hudtest::kMapId);
    ASSERT_TRUE(TickUntil(play, 120101, 1, 0));
    size_t updates = 0;
    for (int task = TaskPlay::kFirstTask; task <= TaskPlay::kLastTask; ++task) {
        for (uint64_t id : std::vector<uint64_t>(play.Living().begin(), play.Living().end()))
            Attack(id);
        updates += TaskPlay::kKills;
        ASSERT_TRUE(TickUntil(play, 120104, updates, 0));
        HandIn(task);
        ++updates;
        ASSERT_TRUE(TickUntil(play, 120104, updates, 0));
    }
    EXPECT_EQ(play.TaskId(), TaskPlay::kFirstTask);
    EXPECT_EQ(MainOf(Last(120104)).taskId, TaskPlay::kFirstTask);
    // Away from the goal map no monster was shown.
    size_t appears = 0;
    for (const hudtest::Handled& h : m_handled)
        appears += h.id == 101102;
    EXPECT_EQ(appears, 0u);
}

} // namespace

TEST_F(TaskDemo, ADebugJumpPutsTheNextChaptersTaskInHandThroughANewSnapshot)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TaskPlay play(hudtest::kMapId);
    ASSERT_TRUE(TickUntil(play, 120101, 1));
    play.JumpTo(m_game, hudtest::kMapId, TaskPlay::kChapterTwoTask);
    ASSERT_TRUE(TickUntil(play, 120101, 2));
    EXPECT_EQ(play.TaskId(), TaskPlay::kChapterTwoTask);
    EXPECT_EQ(play.Kills(), 0);
    int task = 0;
    unsigned char state = 0;
    ASSERT_TRUE(Book()->GetMainTaskID(task, state));
    EXPECT_EQ(task, TaskPlay::kChapterTwoTask);
    // The chapter's task is a row of the table like the road's.
    const Dax::CMainTask* row = dynamic_cast<const Dax::CMainTask*>(Dax::CTaskMgr::GetInstance()->GetTaskTempletObj(
        Dax::ETask_Main, static_cast<unsigned>(TaskPlay::kChapterTwoTask)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Get_EndNeedKillMonster(), TaskPlay::KillText(hudtest::kMapId));
}

TEST(GmCommands, ArgumentsAreOneToFiveDigitsAfterTheName)
{
    const struct {
        const char* command;
        const char* name;
        int value;
    } cases[] = {
        {"&level55", "&level", 55},     {"&task10011", "&task", 10011}, {"&level", "&level", -1},
        {"&level5a", "&level", -1},     {"&level123456", "&level", -1}, {"&levels5", "&level", -1},
        {"&task10011", "&level", -1},   {"level55", "&level", -1},      {"&item0", "&item", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devserver::GmPlay::Argument(c.command, c.name), c.value) << c.command;
}

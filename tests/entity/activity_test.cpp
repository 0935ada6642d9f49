/*
 * Pins down the order in which queued actions start, run, get cancelled and are deleted, one
 * Update at a time. Scripted actions write every call into a journal, and the tests take the
 * journal after a few updates and compare it with the expected steps. An action is started in one
 * update and runs from the next on; when it ends, it is deleted and its follower starts within the
 * same update. The later tests send the real state and wait actions through the same queue and
 * look at the entity, the callback count, the log file and the idle events instead.
 */
#include "EntityKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Activity/ActivityManage.h"
#include "TempDir.h"
#include "Activity/StateActivity.h"
#include "Activity/WaitActivity.h"
#include "SDK/core/CLoging.h"

using namespace entitytest;
using Dax::CActivity;
using Dax::CActivityManage;
using Dax::CConcurActivityMgr;

namespace {

// A scripted action that logs its steps into a shared journal.
class Scripted : public CActivity {
public:
    // The journal is held by reference and written to even by the destructor, so it must outlive
    // the action.
    Scripted(std::vector<std::string>& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    ~Scripted() override { m_journal.push_back(m_name + ".deleted"); }

    bool InitActivity() override {
        m_journal.push_back(m_name + ".init");
        // The base InitActivity is skipped in this case, so the action is over without ever having
        // been set running.
        if (endOnInit) return ActivityOver();
        return CActivity::InitActivity();
    }
    bool DoActivity(float) override {
        m_journal.push_back(m_name + ".do");
        // runFrames is counted down after onDo returns, so an onDo that clears or pops the queue
        // relies on this object living until the step is done. With runFrames 1 the first step is
        // also the last.
        if (onDo) onDo();
        if (--runFrames <= 0) ActivityOver();
        return true;
    }
    bool LeaveActivity(float dt) override {
        m_journal.push_back(m_name + ".leave");
        return CActivity::LeaveActivity(dt);
    }
    bool ActivityOver() override {
        m_journal.push_back(m_name + ".over");
        return CActivity::ActivityOver();
    }
    // Offers three answers to a cancel: ignoreCancel leaves the status alone and the action runs
    // on, windDown moves it to the leave status so that a later update calls LeaveActivity, and
    // otherwise the base ends it at once, which logs ".over" right after ".cancel".
    bool CancelActivity() override {
        m_journal.push_back(m_name + ".cancel");
        if (onCancel) onCancel();
        if (ignoreCancel) return true;
        if (windDown) return SetActivityStatus(Dax::EActivity_Leave);
        return CActivity::CancelActivity();
    }
    bool IsCanCancel() override { return canCancel; }
    Dax::Activity_Type GetActivityType() override { return type; }

    bool endOnInit = false, ignoreCancel = false, windDown = false, canCancel = true;
    int runFrames = 1;
    Dax::Activity_Type type = Dax::EActivity_Base;
    std::function<void()> onDo;
    std::function<void()> onCancel;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

class ActionQueue : public ::testing::Test {
protected:
    // The action belongs to the queue once inserted; a test that pops it has to delete it.
    Scripted* Make(const std::string& name) { return new Scripted(journal, name); }
    // The journal since the last call.
    std::vector<std::string> Take() {
        // The swap leaves the journal empty, so each check sees only the steps since the last one.
        // Tests also call Take just to drop steps they do not check.
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }
    // Declared before the queue and so destroyed after it: an action deleted as late as that can
    // still log.
    std::vector<std::string> journal;
    CActivityManage queue;
};

typedef std::vector<std::string> Steps;

TEST_F(ActionQueue, AnEmptyQueueReportsEmptyEveryFrame) {
    TestEntity entity(1, Dax::ECT_ENTITY, false);
    for (int i = 0; i < 3; ++i) entity.Update(0.016f);
    EXPECT_EQ(entity.doOvers, 3);
    // With nothing to act on, inserts and cancels answer false, but Update answers true, its sign
    // that the queue is empty.
    EXPECT_FALSE(queue.InsertActivity(nullptr));
    EXPECT_FALSE(queue.InsertFrontAct(nullptr));
    EXPECT_FALSE(queue.CancelActivity());
    EXPECT_TRUE(queue.Update(0.f));
    EXPECT_EQ(queue.GetHeadActivity(), nullptr);
    EXPECT_EQ(queue.PopCurActivity(), nullptr);
}

TEST_F(ActionQueue, AnActionEndingInItsStartMakesWayInTheSameFrame) {
    Scripted* quick = Make("a");
    quick->endOnInit = true;
    queue.InsertActivity(quick);
    queue.InsertActivity(Make("b"));
    EXPECT_FALSE(queue.Update(0.f));
    // "b" is started in the update that removed "a", but its first step waits for the next one,
    // which is why the update above answered false.
    EXPECT_EQ(Take(), (Steps{"a.init", "a.over", "a.deleted", "b.init"}));
    EXPECT_TRUE(queue.Update(0.f));
    EXPECT_EQ(Take(), (Steps{"b.do", "b.over", "b.deleted"}));
}

TEST_F(ActionQueue, CancellingBehindAHeadThatWalksOnRemovesThemWhenItEnds) {
    Scripted* walker = Make("walk");
    walker->ignoreCancel = true;
    walker->runFrames = 3;
    queue.InsertActivity(walker);
    queue.InsertActivity(Make("x"));
    queue.InsertActivity(Make("y"));
    queue.Update(0.f);  // walk.init
    Take();
    EXPECT_TRUE(queue.CancelAllActivity());
    EXPECT_EQ(Take(), (Steps{"walk.cancel", "x.cancel", "x.over", "y.cancel", "y.over"}));
    // "x" and "y" are over already but stay queued, since they stand behind a head that is still
    // walking.
    EXPECT_EQ(queue.GetActivityCount(), 3u);
    EXPECT_FALSE(queue.Update(0.f));
    EXPECT_EQ(queue.GetActivityCount(), 3u);
    Take();
    EXPECT_FALSE(queue.Update(0.f));  // second step
    EXPECT_TRUE(queue.Update(0.f));   // walk ends; x and y go in the same frame without running
    // Only two of the three walk steps show, as the first was dropped by Take. "x" and "y" log
    // ".over" a second time when they are removed, and never an ".init".
    EXPECT_EQ(Take(), (Steps{"walk.do", "walk.do", "walk.over", "walk.deleted", "x.over", "x.deleted", "y.over",
                             "y.deleted"}));
}

TEST_F(ActionQueue, ANewActionWaitsForAWindingDownHead) {
    TestEntity entity(1, Dax::ECT_ENTITY, false);
    Scripted* move = Make("move");
    move->windDown = true;
    // Far more frames than the test runs, so the move can only end by winding down, not by running
    // out.
    move->runFrames = 100;
    entity.AppendActivity(move);
    entity.Update(0.f);
    entity.Update(0.f);
    Take();
    entity.DoActivity(Make("next"));
    EXPECT_EQ(move->GetActivityStatus(), Dax::EActivity_Leave);
    // No "move.over" is expected below: an action that leaves is ended by the base LeaveActivity
    // without passing through ActivityOver.
    entity.Update(0.f);
    // The move winds down to its end, then the new action starts in the same frame.
    EXPECT_EQ(Take(), (Steps{"move.cancel", "move.leave", "move.deleted", "next.init"}));
}

TEST_F(ActionQueue, AFrontInsertPreemptsAndTheOldHeadResumesRunning) {
    Scripted* old = Make("old");
    old->runFrames = 2;
    queue.InsertActivity(old);
    queue.Update(0.f);  // old.init
    queue.Update(0.f);  // old.do (one frame left)
    Take();
    queue.InsertFrontAct(Make("new"));
    queue.Update(0.f);
    queue.Update(0.f);
    queue.Update(0.f);
    // "old" goes on with ".do" and gets no second ".init": it keeps its status and its one
    // remaining frame while it waits.
    EXPECT_EQ(Take(), (Steps{"new.init", "new.do", "new.over", "new.deleted", "old.do", "old.over", "old.deleted"}));
}

TEST_F(ActionQueue, TypeQueriesSeeEveryQueuedAction) {
    Scripted* head = Make("head");
    Scripted* jump = Make("jump");
    jump->type = Dax::EActivity_RoleJump;
    jump->canCancel = false;
    Scripted* over = Make("over");
    over->type = Dax::EActivity_Wait_Type;
    queue.InsertActivity(head);
    queue.InsertActivity(jump);
    queue.InsertActivity(over);
    // Ended by hand but not removed, so HasActivity still finds its type below, and cancelling by
    // type still reaches it.
    over->ActivityOver();
    Take();
    EXPECT_TRUE(queue.HasActivity(Dax::EActivity_RoleJump));
    EXPECT_TRUE(queue.HasActivity(Dax::EActivity_Wait_Type));
    EXPECT_FALSE(queue.HasActivity(Dax::EActivity_Move));
    // One action that cannot be cancelled is enough to refuse a new one, even though "jump" is not
    // the head.
    EXPECT_FALSE(queue.IsCanDoNewActivity());
    queue.CancelActivityByType(Dax::EActivity_Wait_Type);
    EXPECT_EQ(Take(), (Steps{"over.cancel", "over.over"}));
    // Popping hands the action over to the test, hence the delete below; the clear after it then
    // deletes just the other two, without cancelling them.
    EXPECT_EQ(queue.PopCurActivity(), head);
    EXPECT_EQ(queue.GetHeadActivity(), jump);
    delete head;
    queue.ClearAllActivity();
    EXPECT_EQ(Take(), (Steps{"head.deleted", "jump.deleted", "over.deleted"}));
    EXPECT_TRUE(queue.IsCanDoNewActivity());
}

TEST_F(ActionQueue, ClearingTheQueueFromInsideTheHeadsStepIsSafe) {
    Scripted* head = Make("head");
    head->runFrames = 5;
    head->onDo = [this] { queue.ClearAllActivity(); };
    queue.InsertActivity(head);
    queue.InsertActivity(Make("tail"));
    queue.Update(0.f);
    Take();
    // The clear comes from inside the head's own step: the tail is deleted at once, the head only
    // after its step has returned. With 4 of its 5 frames left it never logs ".over".
    EXPECT_TRUE(queue.Update(0.f));
    EXPECT_EQ(Take(), (Steps{"head.do", "tail.deleted", "head.deleted"}));
    EXPECT_EQ(queue.GetActivityCount(), 0u);
}

TEST_F(ActionQueue, APoppedHeadIsNotDeletedByTheQueue) {
    Scripted* head = Make("head");
    head->onDo = [this, head] { EXPECT_EQ(queue.PopCurActivity(), head); };
    queue.InsertActivity(head);
    queue.Update(0.f);
    queue.Update(0.f);
    // The step runs to its end after the pop and logs ".over", but no ".deleted" follows, because
    // the queue no longer owns the action.
    EXPECT_EQ(Take(), (Steps{"head.init", "head.do", "head.over"}));
    delete head;
}

TEST_F(ActionQueue, TheConcurrentListRunsEveryMember) {
    // Members start and run side by side in one update. Unlike the queue, the list answers false
    // in the update that removes its last member and true only in the one after.
    CConcurActivityMgr list;
    Scripted* a = Make("a");
    Scripted* b = Make("b");
    b->runFrames = 2;
    list.InsertActivity(a);
    list.InsertActivity(b);
    EXPECT_FALSE(list.Update(0.f));
    EXPECT_EQ(Take(), (Steps{"a.init", "b.init"}));
    EXPECT_FALSE(list.Update(0.f));
    EXPECT_EQ(Take(), (Steps{"a.do", "a.over", "a.deleted", "b.do"}));
    EXPECT_FALSE(list.Update(0.f));  // the last member ends: still false
    EXPECT_TRUE(list.Update(0.f));
}

TEST_F(ActionQueue, CancellingWalksTheMembersAsTheyWereWhateverTheCancelsQueue) {
    // Short and long queues: a usual one is walked from the stack, a long one from a copy.
    for (const int members : {1, 8, 9, 12}) {
        SCOPED_TRACE(members);
        for (const bool byType : {false, true}) {
            Steps expected;
            for (int i = 0; i < members; ++i) {
                Scripted* member = Make("m" + std::to_string(i));
                member->type = i % 2 == 0 ? Dax::EActivity_Wait_Type : Dax::EActivity_Base;
                // Keeps the members queued and limits each one to a single ".cancel" entry, so the
                // journal is exactly the list of members the walk reached.
                member->ignoreCancel = true;
                if (!byType || i % 2 == 0) expected.push_back("m" + std::to_string(i) + ".cancel");
                // Each cancel queues one behind and one in front: neither is cancelled by this walk.
                member->onCancel = [this] {
                    // Had the walk reached one of these, it would log "behind.cancel" or
                    // "ahead.cancel" and upset the comparison.
                    queue.InsertActivity(Make("behind"));
                    queue.InsertFrontAct(Make("ahead"));
                };
                queue.InsertActivity(member);
            }
            if (byType)
                queue.CancelActivityByType(Dax::EActivity_Wait_Type);
            else
                queue.CancelAllActivity();
            EXPECT_EQ(Take(), expected) << (byType ? "by type" : "all");
            const size_t cancelled = expected.size();
            // Nobody leaves and each cancel adds two: with 9 members by type, the even ones 0 to 8
            // are cancelled, which makes 9 + 2 * 5 = 19.
            EXPECT_EQ(queue.GetActivityCount(), static_cast<size_t>(members) + 2 * cancelled);
            queue.ClearAllActivity();
            Take();
        }
    }
}

TEST_F(ActionQueue, NodesOfEndedActionsCarryTheNextOnesInOrder) {
    // Rounds of actions ending and new ones queued behind and in front of the head, more
    // than the queue keeps nodes for: every round runs in its order.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const std::string r = std::to_string(round);
        for (int i = 0; i < 6; ++i) queue.InsertActivity(Make(r + "b" + std::to_string(i)));
        queue.InsertFrontAct(Make(r + "f"));
        Steps expected;
        for (const std::string& name : {r + "f", r + "b0", r + "b1", r + "b2", r + "b3", r + "b4", r + "b5"}) {
            expected.push_back(name + ".init");
            expected.push_back(name + ".do");
            expected.push_back(name + ".over");
            expected.push_back(name + ".deleted");
        }
        // Seven actions take eight updates, as each start shares an update with the end of the
        // action before; the loop thus counts 7, and the limit of 100 only stops a queue that
        // never empties.
        int frames = 0;
        while (!queue.Update(0.f) && frames < 100) ++frames;
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(queue.GetHeadActivity(), nullptr);
        EXPECT_EQ(queue.GetActivityCount(), 0u);
    }
    CConcurActivityMgr list;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 6; ++i) list.InsertActivity(Make("c" + std::to_string(i)));
        list.Update(0.f);
        list.Update(0.f);
        EXPECT_EQ(list.GetActivityCount(), 0u);
        EXPECT_EQ(list.GetHeadActivity(), nullptr);
        const Steps steps = Take();
        // Six members with four entries each: the first update starts all of them, the second
        // runs, ends and deletes them.
        EXPECT_EQ(steps.size(), 24u);
        EXPECT_EQ(steps.front(), "c0.init");
        EXPECT_EQ(steps.back(), "c5.deleted");
    }
}

// ---------------------------------------------------------------- state and wait

TEST(StateActivity, SetsStateAndActionOnItsSecondFrame) {
    TestEntity entity(1, Dax::ECT_ENTITY, false);
    entity.SetState(Dax::EStateType_Dead);
    entity.SetActionID(Dax::EActionID_Walk, false);
    Dax::CStateActivity* act = new Dax::CStateActivity(&entity, Dax::EStateType_Stand, Dax::EActionID_Stand);
    EXPECT_EQ(act->GetActivityType(), Dax::EActivity_State);
    entity.AppendActivity(act);
    entity.Update(0.f);
    EXPECT_EQ(entity.GetState(), Dax::EStateType_Dead);
    // The action may still be looked at here because it is queued; the next update ends and
    // removes it, so act must not be used after that.
    EXPECT_EQ(act->GetActivityStatus(), Dax::EActivity_Doing);
    entity.Update(0.f);
    EXPECT_EQ(entity.GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(entity.GetActionID(), Dax::EActionID_Stand);
    EXPECT_EQ(entity.GetCurActivity(), nullptr);
    // Without an entity it simply ends.
    CActivityManage queue;
    queue.InsertActivity(new Dax::CStateActivity(nullptr, Dax::EStateType_Stand, Dax::EActionID_Stand));
    queue.Update(0.f);
    EXPECT_TRUE(queue.Update(0.f));
}

class WaitActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_temp.reset(new TempDir("valto_wait"));
        ASSERT_FALSE(m_temp->path().empty());
        m_dir = m_temp->path();
        // The logger is shared by the whole process, so it is shut down before it gets its new
        // folder, and again in TearDown before that folder is removed.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_dir);
    }
    void TearDown() override {
        CLoging::Inst().Destroy();
        m_temp.reset();
    }
    // Closes the log to have it complete on disk and then reads it as plain text lines, whatever
    // its ending says. A line holding the text twice counts once.
    int ReportLines(const std::string& text) {
        CLoging::Inst().Destroy();  // flushes
        std::ifstream in(m_dir + "/LogFiles/Report.zip");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Steps a queue until it empties or the frames run out; answers the frames taken.
    static int Run(CActivityManage& queue, float dt, int most) {
        // Frames count from 1 and include the one that only starts the action; -1 means the queue
        // was still busy after the last one.
        for (int frame = 1; frame <= most; ++frame)
            if (queue.Update(dt)) return frame;
        return -1;
    }
    std::unique_ptr<TempDir> m_temp;
    std::string m_dir;
};

TEST_F(WaitActivityTest, APeriodShorterThanTheIntervalIsReportedAndNeverCalls) {
    TestEntity entity(1, Dax::ECT_ENTITY, false);
    CActivityManage queue;
    // Wait belongs to TestEntity, so the cast to the callback type holds only as long as the
    // entity passed in really is a TestEntity.
    queue.InsertActivity(new Dax::CWaitActivity(&entity, static_cast<Dax::CWaitActivity::CallBack>(&TestEntity::Wait),
                                                0.5f, 1.0f, nullptr, 0));
    // 1/8 s frames: the start, then the elapsed time passes 0.5 in the fifth running frame.
    EXPECT_EQ(Run(queue, 0.125f, 100), 6);
    EXPECT_EQ(entity.waitCalls, 0);
    EXPECT_EQ(ReportLines("活动的周期[0.500000]小于活动的执行间隔[1.000000] 回调不会调用"), 1);
}

TEST_F(WaitActivityTest, CallsFollowThePeriodAndTheInterval) {
    struct Case {
        // Steps of 0.125 add up exactly in a float, so reaching 0.25 or 0.5 is not a matter of
        // rounding. A negative period means the action does not end by itself.
        float period, interval, dt;
        int frames;  // until the queue empties, or -1: still running after 50
        int calls;
    } cases[] = {
        {0.25f, 0.25f, 0.125f, 4, 1},   // once, when 0.25 has gathered; over the frame after
        {0.f, 0.f, 0.125f, 2, 1},       // once in the first running frame, and over there
        {-1.f, 0.25f, 0.125f, -1, 24},  // every 0.25 s of the 49 running frames, until cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << "/" << c.interval);
        TestEntity entity(1, Dax::ECT_ENTITY, false);
        CActivityManage queue;
        char payload[4] = {1, 2, 3, 4};
        queue.InsertActivity(new Dax::CWaitActivity(&entity, static_cast<Dax::CWaitActivity::CallBack>(&TestEntity::Wait),
                                                    c.period, c.interval, payload, sizeof(payload)));
        // First row: frame 1 starts, frame 2 gathers 0.125, frame 3 reaches 0.25 and calls, frame
        // 4 passes the period and ends. Last row: 49 running frames with a call in every second
        // one make 24.
        EXPECT_EQ(Run(queue, c.dt, 50), c.frames);
        EXPECT_EQ(entity.waitCalls, c.calls);
        if (c.calls) {
            EXPECT_EQ(entity.lastData, payload);
        }
    }
    // Without entity or callback the timers still end it.
    CActivityManage queue;
    queue.InsertActivity(new Dax::CWaitActivity(nullptr, nullptr, 0.25f, 0.125f, nullptr, 0));
    // The same count as the first row above: the time must pass the period of 0.25, not just reach
    // it, which happens at 0.375 in frame 4.
    EXPECT_EQ(Run(queue, 0.125f, 10), 4);
}

class IdleListener : public CObjectBase {
public:
    void OnIdle(Event&) { ++idle; }
    void OnOver(Event&) { ++over; }
    int idle = 0, over = 0;
};

TEST_F(WaitActivityTest, TheHeroIsIdleEverySecondUntilCancelled) {
    TestHero hero(1);
    IdleListener listener;
    hero.AddEventListener(CRoleIdleEvent::EventName, &listener, &IdleListener::OnIdle);
    hero.AddEventListener(CRoleIdleOverEvent::EventName, &listener, &IdleListener::OnOver);
    // No end, no callback and an interval of 60 seconds: the idle events counted below do not
    // depend on the interval.
    hero.AppendActivity(new Dax::CWaitActivity(&hero, nullptr, -1.f, 60.f, nullptr, 0));
    // 28 running frames of 0.125 make 3.5 seconds, so three full seconds have passed and the
    // fourth has not.
    for (int i = 0; i < 1 + 28; ++i) hero.Update(0.125f);  // the start, then 3.5 s
    EXPECT_EQ(listener.idle, 3);
    EXPECT_EQ(listener.over, 0);
    // DoActivity cancels the wait, and the over event is raised within that call, before any
    // further Update.
    hero.DoActivity(new Dax::CStateActivity(&hero, Dax::EStateType_Stand, Dax::EActionID_Stand));
    EXPECT_EQ(listener.over, 1);
    // The listener is declared after the hero and destroyed before it, so it has to be taken off
    // while both exist.
    hero.RemoveEventListener(&listener);
}

TEST_F(WaitActivityTest, OtherEntitiesRaiseNoIdleEvents) {
    // A dispatcher of another class type: not the hero.
    struct Other : TestEntity, CEventDispatcher {
        // Being a dispatcher too, it could raise the events, so the zero counts below come from
        // the class type and not from the lack of a way to send.
        Other() : TestEntity(2, Dax::ECT_PLAYER, false) {}
    } other;
    IdleListener listener;
    other.AddEventListener(CRoleIdleEvent::EventName, &listener, &IdleListener::OnIdle);
    other.AddEventListener(CRoleIdleOverEvent::EventName, &listener, &IdleListener::OnOver);
    other.AppendActivity(new Dax::CWaitActivity(&other, nullptr, -1.f, 60.f, nullptr, 0));
    // 40 frames make nearly 5 seconds of waiting, enough for several idle events if this entity
    // raised them.
    for (int i = 0; i < 40; ++i) other.Update(0.125f);
    other.CancelAllActivity();
    other.Update(0.f);
    EXPECT_EQ(listener.idle, 0);
    EXPECT_EQ(listener.over, 0);
    other.RemoveEventListener(&listener);
}

}  // namespace

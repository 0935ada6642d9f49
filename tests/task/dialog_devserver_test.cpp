// What the dev server plays for the paid task actions reaches the client as the book and
// the dialogs read it: the two conquer tasks and the daily task after the snapshot, the
// answer of each paid request, and the demo's road of a fast finish: the request dialog's
// OK, 120213, the finish, the reward prompt and its OK opening the conquer page; and a
// finish of all daily tasks followed by the one-key panel to its full bar.

#include "DialogKit.h"

#include "Activity/TaskUI/OneKeyRiChang.h"
#include "Activity/TaskUI/TaoFaPrompt.h"
#include "Activity/TaskUI/TaskRequest.h"
#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"
#include "devserver/TaskPlay.h"

namespace {

using namespace dialogtest;
using devserver::TaskPlay;

class PaidDemo : public DialogTest {
protected:
    void WriteAssets() override
    {
        DialogTest::WriteAssets();
        ASSERT_TRUE(TaskPlay::WriteContent(m_assets, hudtest::kMapId));
    }
    void Enter()
    {
        std::vector<std::pair<int, std::string>> texts;
        TaskPlay::AddTexts(texts);
        for (const auto& t : texts)
            Word(t.first, t.second);
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter({}));
        ASSERT_TRUE(TickUntil(120105, 1));
        ASSERT_EQ(Book()->GetConquerTask().size(), 2u);
        ASSERT_NE(Book()->GetDailyTaskInfo(), nullptr);
        ASSERT_EQ(Book()->GetDailyTaskInfo()->taskId, TaskPlay::kDailyStart);
        ASSERT_EQ(Book()->GetDaylyTaskacceptcount(), TaskPlay::kDailyAccepted);
    }
    // A request as the task window sends it.
    static void Request(const Dax::CDataBuff& request)
    {
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    static void Request(int id, std::initializer_list<int> ints, std::initializer_list<unsigned long long> longs = {},
                        int byte = -1)
    {
        Dax::CDataBuff b;
        b.PushInt(id);
        for (unsigned long long v : longs)
            b.PushUInt64(v);
        for (int v : ints)
            b.PushInt(v);
        if (byte >= 0)
            b.PushChar(static_cast<char>(byte));
        Request(b);
    }
    size_t Taken(unsigned int id) const
    {
        size_t n = 0;
        for (const hudtest::Handled& h : m_handled)
            n += h.id == id ? 1 : 0;
        return n;
    }
    // Ticks the play until the client took n messages of the id (or a generous wait).
    bool TickUntil(unsigned int id, size_t n)
    {
        return FramesUntil([&] {
            m_play.Tick(m_game, hudtest::kMapId);
            return Taken(id) >= n;
        });
    }

    TaskPlay m_play{hudtest::kMapId};
};

TEST_F(PaidDemo, EachPaidRequestIsAnsweredWithTheMessagesItLeadsTo)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A difficulty up, then down twice.
    Request(120203, {TaskPlay::kDailyStart});
    ASSERT_TRUE(TickUntil(120105, 2));
    EXPECT_EQ(Book()->GetDailyTaskInfo()->taskId, TaskPlay::kDailyStart + 1);
    Request(120204, {TaskPlay::kDailyStart + 1});
    Request(120204, {TaskPlay::kDailyStart});
    ASSERT_TRUE(TickUntil(120105, 4));
    EXPECT_EQ(Book()->GetDailyTaskInfo()->taskId, TaskPlay::kDailyStart - 1);
    // A request for a daily task not held is not answered.
    Request(120203, {TaskPlay::kDailyStart + 5});
    // One daily task finished paid: the finish and the next task.
    Request(120206, {TaskPlay::kDailyStart - 1}, {}, 2);
    ASSERT_TRUE(TickUntil(120105, 5));
    EXPECT_EQ(Taken(120102), 1u);
    EXPECT_EQ(Book()->GetDaylyTaskacceptcount(), TaskPlay::kDailyAccepted + 1);
    // A combine keeps the selected task and removes the other.
    Request(120208, {}, {TaskPlay::kConquerInstanceB}, 1);
    ASSERT_TRUE(TickUntil(120106, 1));
    EXPECT_EQ(Taken(120107), 1u);
    ASSERT_EQ(Book()->GetConquerTask().size(), 1u);
    EXPECT_NE(Book()->GetConquerTaskInfo(TaskPlay::kConquerInstanceB), nullptr);
    // A paid military-rank finish.
    Request(120214, {3001});
    ASSERT_TRUE(TickUntil(120116, 1));
}

TEST_F(PaidDemo, AFastFinishEndsInTheRewardPromptWhoseOkOpensTheConquerPage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    AnswerLog answers([] { return true; });
    // The conquer page asks: the dialog opens, OK answers kind 0.
    Deliver(MsgId::kTaskRequestOpen, AskPayload(0, "快速完成", "消耗100声望"));
    auto* ask = Panel<Dax::CTaskRequest>("m_pTaskRequest");
    ASSERT_NE(ask, nullptr);
    ASSERT_NO_FATAL_FAILURE(Press(ask->GetWindow(), "currency_btn_long_u1"));
    ASSERT_EQ(answers.answers.size(), 1u);
    EXPECT_EQ(answers.answers[0].kind, 0);
    // The window's answer for kind 0: the fast finish of the selected task.
    Book()->SetSelectTaFaID(TaskPlay::kConquerInstanceA);
    Request(120213, {}, {TaskPlay::kConquerInstanceA});
    ASSERT_TRUE(TickUntil(MsgId::kTaskRewardPrompt, 1));
    Frames(1);
    auto* prompt = Panel<Dax::CTaoFaPrompt>("m_pTaoFaPrompt");
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(prompt->GetWindow(), nullptr);
    EXPECT_EQ(Text(prompt->GetWindow(), "static_txt4"), "讨伐任务完成");
    EXPECT_EQ(Text(prompt->GetWindow(), "static_txt1"), "经验+800");
    EXPECT_EQ(Text(prompt->GetWindow(), "static_txt2"), "铜钱+500");
    EXPECT_EQ(Book()->GetConquerTask().size(), 1u);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(prompt->GetWindow(), "currency_btn_long_u1"));
    Frames(1);
    EXPECT_EQ(TakeHandledOf({MsgId::kRowTaskTap, MsgId::kTaskRewardPromptClose}),
              (std::vector<unsigned int>{MsgId::kRowTaskTap, MsgId::kTaskRewardPromptClose}));
    EXPECT_EQ(Panel<Dax::CTaoFaPrompt>("m_pTaoFaPrompt"), nullptr);
}

TEST_F(PaidDemo, AFinishOfAllDailyTasksFillsTheOneKeyPanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kOneKeyDailyOpen);
    auto* panel = Panel<Dax::COneKeyRiChang>("m_pOneKeyRiChang");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->GetTotal(), 5.f);
    Request(120206, {TaskPlay::kDailyStart}, {}, 1);
    // The current task and the five still to be accepted today.
    ASSERT_TRUE(TickUntil(120102, 6));
    Frames(2);
    EXPECT_TRUE(m_play.DailyDone());
    EXPECT_EQ(panel->GetCount(), 6);
    EXPECT_FLOAT_EQ(panel->GetPercent(), 100.f);
}

} // namespace

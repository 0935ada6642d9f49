// The dev server's treasure hunt in the running client against the loopback server: the
// board its play answers opens on the hero's hunt task, which the board and the task
// logic look up in the dev server's own tables; the task button ends the task at the play
// (handed in, or paid through the consume confirmation), whose answer turns the board
// back to its die with the task's news. The to-do reminder the play's answer gives names
// the task's monster.

#include <algorithm>

#include "../hud/DemoAssets.h"
#include "Activity/Task/RoleTask.h"
#include "HuntBoardKit.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "devserver/VipHuntPlay.h"
#include "ui/TaskDialogLayouts.h"

namespace hunttest {
namespace {

using devserver::HuntResponder;

struct Ending {
    const char* name;
    int kills;
    const char* count;
    int key;     // the task button's: 1 pay, 0 hand in
    int mode;    // 143203's
};

class HuntDevServer : public HuntTest, public ::testing::WithParamInterface<Ending> {
protected:
    void SetUp() override
    {
        m_reputation = 500;
        HuntTest::SetUp();
        Words({Dax::CConsumeConfirm::kConfirmCaption, Dax::CConsumeConfirm::kGoldSecondText});
        Word(Dax::CConsumeConfirm::kReputationText, "花费%d声望");
        HuntResponder::State s = HuntResponder::Shared().GetState();
        s.kills = GetParam().kills;
        m_server.SetState(s);
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        HuntTest::TearDown();
    }
    void WriteAssets() override
    {
        HuntTest::WriteAssets();
        // The cells, the hunt task and its monster as the dev server's package has them.
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"res/d_explorepalace_map.res", "res/d_task_explorepalace.res", "res/d_monster.res"},
            [this](const std::string& name) { return Asset(name); }));
        ASSERT_TRUE(uiw::WriteTaskDialogLayout(uiw::kTaskAskLayout, Asset("ui/960X640/task_ask.ui")));
    }
    Dax::CConsumeConfirm* Box()
    {
        return static_cast<Dax::CConsumeConfirm*>(const_cast<void*>(Hub().FindPanel("m_pConsumeConfirm")));
    }
    bool Drawn(const char* name)
    {
        Dax::CWidget* w = Child<Dax::CWidget>(name);
        return w && !DrawnIn(w).empty();
    }

    HuntResponder m_server;
};

TEST_P(HuntDevServer, TheBoardOpensOnTheHeldTaskAndItsEndReturnsItToTheDie)
{
    const Ending& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Send(104116, IntsPayload({m_reputation})));
    Post(307);
    ASSERT_TRUE(FramesUntil([this] { return Board() && Board()->IsBuilt(); })) << "the board closed or never came";
    Frames(1);

    // Task mode on the dev server's task: its monster, its kills, its pay.
    EXPECT_EQ(Board()->GetCurrentTask(), HuntResponder::kHuntTask);
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_renwu")->isVisible());
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_saizi")->isVisible());
    EXPECT_EQ(TextOf("static_mbgw_mc"), "野狼");
    EXPECT_EQ(TextOf("static_mbgs_jisu"), e.count);
    EXPECT_EQ(TextOf("static_jy_sz"), "1.2W");
    EXPECT_EQ(TextOf("static_zq_sz"), "8000");
    Dax::CButton* button = Child<Dax::CButton>("btn_renwu");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getKey(), e.key);
    EXPECT_EQ(TextOf("btn_renwu"), e.key == 1 ? "t103920022" : "t103920021");
    for (const char* drawn : {"static_mbgw_mc", "static_mbgs_jisu", "static_jy_sz", "btn_renwu", "xunlu"})
        EXPECT_TRUE(Drawn(drawn)) << drawn;
    EXPECT_FALSE(Drawn("form_saizi")) << "the die is hidden";

    // The find-path button sets the hero off to fight the task's monster.
    Dax::CRoleTask* tasks = Dax::CRoleTask::GetInstance();
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(tasks->GetTreasureHuntTaskInfo(HuntResponder::kHuntTask), nullptr);
    Tap(Child<Dax::CButton>("xunlu"));
    EXPECT_EQ(tasks->GetAutoFightMonsterId(), HuntResponder::kHuntMonster);

    TakeHandled();
    Tap(button);
    if (e.mode == 1) {
        // Ten times the price in reputation, confirmed in the box, which sends the request.
        ASSERT_TRUE(UntilHandled(MsgId::kGoldSpendConfirm));
        const std::vector<std::string> offer = HandledOf(MsgId::kGoldSpendConfirm);
        ASSERT_EQ(offer.size(), 1u);
        Dax::CDataParse o(offer[0].data(), static_cast<unsigned int>(offer[0].size()));
        EXPECT_EQ(o.ReadINT(), 0) << "the treasure hunt's kind";
        EXPECT_EQ(o.ReadINT(), HuntResponder::kHuntPrice * 10);
        ASSERT_NE(Box(), nullptr);
        EXPECT_TRUE(AtServer(143203).empty()) << "nothing before the confirmation";
        Box()->OnBtnConfirmClicked();
    }
    const std::vector<loopback::ReceivedFrame> ended = AtServer(143203, 1);
    ASSERT_EQ(ended.size(), 1u);
    Dax::CDataParse in(ended[0].payload.data(), static_cast<unsigned int>(ended[0].payload.size()));
    EXPECT_EQ(in.ReadUINT8(), e.mode);
    EXPECT_EQ(in.ReadINT(), HuntResponder::kHuntTask);
    ASSERT_TRUE(UntilHandled(120102)) << "the play answers the task's end";
    Seconds(1.2f);  // past the news delay

    EXPECT_FALSE(tasks->HasTreasureHuntTask());
    EXPECT_EQ(Board()->GetCurrentTask(), -1);
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_saizi")->isVisible()) << "dice mode";
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_renwu")->isVisible());
    EXPECT_TRUE(Drawn("form_saizi"));
    EXPECT_FALSE(Drawn("form_renwu"));
    ASSERT_FALSE(News().empty());
    EXPECT_EQ(News().front()->strDescription, "t1039200121.2Wt1039200038000t103920004500t103920001");
    EXPECT_EQ(m_server.GetState().task, -1);
    // The to-do checker may ask for the board too: one end is all that matters.
    const std::vector<uint32_t> taken = m_server.taken();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), 143203u), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, HuntDevServer,
                         ::testing::Values(Ending{"paid", 0, "(0/3)", 1, 1}, Ending{"handedIn", 3, "(3/3)", 0, 0}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// The kills the play counts reach the open board: each record moves its count on, and the
// last turns the pay button into the hand-in, which the play then answers.
class HuntDevServerKills : public HuntTest {
protected:
    void SetUp() override
    {
        HuntTest::SetUp();
        m_server.SetState(HuntResponder::Shared().GetState());
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        HuntTest::TearDown();
    }
    void WriteAssets() override
    {
        HuntTest::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"res/d_explorepalace_map.res", "res/d_task_explorepalace.res", "res/d_monster.res"},
            [this](const std::string& name) { return Asset(name); }));
    }
    HuntResponder m_server;
};

TEST_F(HuntDevServerKills, EachKillMovesTheBoardsCountOnAndTheLastOpensTheHandIn)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(307);
    ASSERT_TRUE(FramesUntil([this] { return Board() && Board()->IsBuilt(); }));
    Frames(1);
    EXPECT_EQ(TextOf("static_mbgs_jisu"), "(0/3)");
    Dax::CButton* button = Child<Dax::CButton>("btn_renwu");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getKey(), 1) << "pay, before any kill";
    const char* const counts[] = {"(1/3)", "(2/3)", "(3/3)"};
    for (int kill = 0; kill < HuntResponder::kHuntKills; ++kill) {
        SCOPED_TRACE(kill);
        const size_t seen = HandledCount(120111);
        const std::string record = m_server.Killed(HuntResponder::kHuntMonster);
        ASSERT_FALSE(record.empty());
        ASSERT_TRUE(m_game.send(record));
        ASSERT_TRUE(UntilHandled(120111, seen + 1));
        Frames(1);
        EXPECT_EQ(TextOf("static_mbgs_jisu"), counts[kill]);
    }
    EXPECT_EQ(button->getKey(), 0) << "the kills made: hand in";
    Tap(button);
    const std::vector<loopback::ReceivedFrame> ended = AtServer(143203, 1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].payload[0], 0) << "handed in";
    ASSERT_TRUE(UntilHandled(120102)) << "the play takes the hand-in of the kills it counted";
    EXPECT_EQ(m_server.GetState().task, -1);
}

// The reminder checker's own ask, with the dev server's to-do formats: the answer names the
// task, whose monster the reminder names.
class HuntDevServerReminder : public HuntTest {
protected:
    void SetUp() override
    {
        HuntTest::SetUp();
        m_server.SetState(HuntResponder::Shared().GetState());
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        HuntTest::TearDown();
    }
    void WriteAssets() override
    {
        HuntTest::WriteAssets();
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(
            {"res/d_task_explorepalace.res", "res/d_monster.res", "Config/database/Presage.xml"},
            [this](const std::string& name) { return Asset(name); }));
    }
    HuntResponder m_server;
};

TEST_F(HuntDevServerReminder, TheAnswerNamingTheTaskRemindsOfItsMonster)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CListenProphetNotifyCheck* checker = Dax::CListenProphetNotifyCheck::GetInstance();
    ASSERT_NE(checker, nullptr);
    TakeHandled();
    checker->ReqEpalaceInfo();
    ASSERT_TRUE(checker->IsEpalacePending());
    ASSERT_TRUE(UntilHandled(143103));
    ASSERT_TRUE(FramesUntil([checker] { return !checker->IsEpalacePending(); })) << "the task and its monster found";
    Frames(2);
    std::vector<std::string> texts;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 411 || h.id == 412) {
            Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
            if (in.ReadINT() == 17)
                texts.push_back(in.ReadString());
        }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "击杀野狼") << "the hunt half of the dev server's format";
}

}  // namespace
}  // namespace hunttest

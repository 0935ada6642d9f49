// The paid task actions: each button asks the request dialog with reputation first, then
// gold, or opens the not-enough-gold tip; the confirmed answer of the dialog turns into
// the request at the game server, byte for byte, carrying no currency.

#include <climits>

#include "TaskWindowKit.h"

namespace {

using namespace windowtest;

// Follows the paid buttons of the task window from the press to the request at the server. A press
// posts message 161 for the request dialog, 320 for the gold tip or 163 for the combine
// confirmation, which Posted() collects after one frame. Answer() then plays the dialog's reply,
// and Requests() shows what reached the server. Tests go through Enter(), Hold() and Open() in
// that order, so the book holds its tasks before the window is built. A combine of an ordinary
// target with the box clear skips the dialog.
const int kWolf = 7001, kBoss = 7003;
// Two conquer templates that lead the combine button down different paths: the first has an
// ordinary target, the second a boss and so needs a confirmation.
const int kPlain = 51, kBossTask = 53;
const int kDailyTask = 8;

// Fixture whose templates are registered in SetUp(), before a test enters the client. The tasks
// held and the purse are left to the tests.
class PaidActions : public TaskWindowTest {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        Monster(kWolf, "狼", 1);
        Monster(kBoss, "熊王", 3);
        SConquer plain;
        plain.id = kPlain;
        plain.monster = kWolf;
        plain.kills = 5;
        Conquer(plain);
        // Copied from the plain template, so the two differ in id, monster and kills and in
        // nothing else.
        SConquer boss = plain;
        boss.id = kBossTask;
        boss.monster = kBoss;
        boss.kills = 1;
        Conquer(boss);
    }
    // The book with a daily task (or none) and conquer tasks, the last one selected.
    void Hold(bool daily, std::vector<std::pair<uint64_t, int>> conquer)
    {
        // The snapshot describes the whole task state sent to the book; without a daily record the
        // book is left with no daily task.
        fixtures::TaskSnapshot s;
        s.dailyAcceptCount = 3;
        if (daily) {
            fixtures::DailyTaskRecord d;
            d.taskId = kDailyTask;
            s.daily.push_back(d);
        }
        // Filled from the back because the first record of the snapshot ends up selected.
        // Hold(..., {{41, ...}, {42, ...}}) sends 42 before 41, and 42 is the selected id.
        for (auto it = conquer.rbegin(); it != conquer.rend(); ++it) {
            fixtures::ConquerTaskRecord r;
            r.instanceId = it->first;
            r.taskId = it->second;
            s.conquer.push_back(r);
        }
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    }
    // Builds the payload of message 161: the kind of question, then the title, then the line
    // naming the cost. The kind comes back in the dialog's answer and decides which request is
    // sent.
    static std::string Ask(int kind, const std::string& title, const std::string& cost)
    {
        return Int(kind) + Str(title) + Str(cost);
    }
    Dax::CButton* CombineBox() { return In<Dax::CButton>(Window()->GetTaoFaDetail(), "task_checkbox_no1"); }
    // What one frame handled of the dialog, tip and confirmation messages.
    std::vector<std::pair<unsigned int, std::string>> Posted()
    {
        // Posted messages wait for the hub's next frame; without running one the list would still
        // be empty.
        Frames(1);
        std::vector<std::pair<unsigned int, std::string>> out;
        // Taking the list also empties it, so a second call reports just what came after the
        // first. Messages with other ids are dropped, and the order of handling is kept.
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == 161 || h.id == 320 || h.id == 163)
                out.push_back({h.id, h.payload});
        return out;
    }
};

// Lets a table row name the handler to press. The tests call it with a null sender.
typedef void (CTaskUI::*Button)(Dax::CWidget*);

TEST_F(PaidActions, EachButtonAsksWithReputationFirstThenGoldOrOpensTheGoldTip)
{
    // One press with a given purse: id and payload are those of the single message that must
    // follow.
    struct Case {
        const char* what;
        Button button;
        int reputation, gold;
        unsigned int id;
        std::string payload;
    };
    // The rows bracket the prices. Fast finish and daily finish cost 100 reputation or 10 gold,
    // finishing all 1000 or 100, easier 50 or 5, and harder 5 gold. One point below the reputation
    // price falls through to gold. The tip carries the missing gold: 7 held of 10 gives 3, and a
    // debt of 25 against 100 gives 125. With INT_MIN + 50 held, 100 minus that exceeds INT_MAX, so
    // INT_MAX is sent.
    const Case cases[] = {
        {"fast finish, reputation enough", &CTaskUI::OnFastFinish, 100, 0, 161, Ask(0, "t101410054", "花100声望")},
        {"fast finish, gold", &CTaskUI::OnFastFinish, 99, 10, 161, Ask(0, "t101410054", "t101410055")},
        {"fast finish, short", &CTaskUI::OnFastFinish, 99, 7, 320, Int(3)},
        // The server's gold far below zero: the shortfall saturates instead of wrapping.
        {"fast finish, gold at its lowest", &CTaskUI::OnFastFinish, 0, INT_MIN, 320, Int(INT_MAX)},
        {"finish all, gold just above its lowest", &CTaskUI::OnPaymentAllFinish, 0, INT_MIN + 50, 320, Int(INT_MAX)},
        {"daily finish, reputation", &CTaskUI::OnPaymentFinish, 100, 0, 161, Ask(1, "t101410069", "花100声望")},
        {"daily finish, gold", &CTaskUI::OnPaymentFinish, 99, 10, 161, Ask(1, "t101410069", "t101410070")},
        {"daily finish, short", &CTaskUI::OnPaymentFinish, 99, 3, 320, Int(7)},
        {"finish all, short", &CTaskUI::OnPaymentAllFinish, 999, 40, 320, Int(60)},
        {"finish all, reputation", &CTaskUI::OnPaymentAllFinish, 1000, 0, 161, Ask(2, "t101410071", "花1000声望")},
        {"finish all, gold", &CTaskUI::OnPaymentAllFinish, 10, 100, 161, Ask(2, "t101410071", "t101410072")},
        {"easier, reputation", &CTaskUI::OnDecreaseHard, 50, 0, 161, Ask(3, "t101410073", "花50声望")},
        {"easier, gold", &CTaskUI::OnDecreaseHard, 49, 5, 161, Ask(3, "t101410073", "t101410074")},
        {"harder, gold", &CTaskUI::OnAddHard, 49, 5, 161, Ask(4, "t101410075", "t101410076")},
        {"harder, short", &CTaskUI::OnAddHard, 0, 1, 320, Int(4)},
        // A purse the server sent below zero: the shortfall saturates instead of wrapping.
        {"daily finish, gold overdrawn", &CTaskUI::OnPaymentFinish, 0, INT_MIN, 320, Int(INT_MAX)},
        {"finish all, gold in debt", &CTaskUI::OnPaymentAllFinish, 0, -25, 320, Int(125)},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Both a daily task and a selected conquer task are held, so every button in the table has a
    // task to act on.
    ASSERT_NO_FATAL_FAILURE(Hold(true, {{11, kPlain}}));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Purse(c.reputation, c.gold));
        // Setting the purse may leave messages behind; they are dropped so that the count below
        // covers the press alone.
        TakeHandled();
        m_reports.reports.clear();
        (Window()->*c.button)(nullptr);
        const auto posted = Posted();
        // Exactly one message: the dialog and the tip exclude each other.
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].first, c.id);
        EXPECT_EQ(posted[0].second, c.payload);
        // Finishing all is the one button here that raises a report at the press, whatever the
        // purse holds. Its second report, 60, comes with the confirmed answer.
        if (c.button == &CTaskUI::OnPaymentAllFinish) {
            EXPECT_EQ(m_reports.reports, (std::vector<Report>{{59, 0}})) << "raised also when nothing can pay";
        } else {
            EXPECT_TRUE(m_reports.reports.empty());
        }
        EXPECT_TRUE(Requests(120206).empty() && Requests(120213).empty()) << "nothing goes out before an answer";
    }
}

TEST_F(PaidActions, TheDailyPageButtonsCarryTheirListeners)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(true, {}));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    // With an empty purse a press opens the tip with the full price, so the number tells which
    // listener the button carries: 10 for finishing one task, 100 for finishing all.
    ASSERT_NO_FATAL_FAILURE(Purse(0, 0));
    TakeHandled();
    Dax::CWidgetForm* frame = Root<Dax::CWidgetForm>("richang_form");
    const struct {
        Dax::CWidgetForm* form;
        const char* button;
        int missing;
    } buttons[] = {
        {frame, "currency_btn_start_u1", 10},
        {frame, "currency_btn_long_u1", 100},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        Dax::CButton* button = In<Dax::CButton>(b.form, b.button);
        ASSERT_NE(button, nullptr);
        // A tap on the real widget goes through the listener set by the window, unlike the direct
        // calls in the table test.
        Tap(button);
        const auto posted = Posted();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0], std::make_pair(320u, Int(b.missing)));
    }
    EXPECT_EQ(TextOf(frame, "currency_btn_long_u1"), "t101410061");
}

TEST_F(PaidActions, ConfirmedAnswersBecomeTheirRequestsAndOthersSendNothing)
{
    // An answer of the dialog and the one request it must cause. Fields left out of a row keep
    // noConquer at false.
    struct Case {
        const char* what;
        int kind;
        bool ok;
        bool daily;
        unsigned int request;  // 0: none
        std::string payload;
        bool noConquer = false;  // the book holds no conquer task, so none is selected
    };
    auto id64 = [](uint64_t v) {
        Dax::CDataBuff b;
        b.PushUInt64(v);
        return hudtest::Bytes(b);
    };
    // Fast finish names the selected conquer task by its 64-bit instance id, 22 being the last of
    // the two held. The daily requests name the template id instead. Finishing one and finishing
    // all share request 120206 and differ in its last byte, 2 for one and 1 for all.
    const Case cases[] = {
        {"fast finish", 0, true, true, 120213, id64(22)},
        {"daily finish", 1, true, true, 120206, Int(kDailyTask) + std::string(1, '\x02')},
        {"easier", 3, true, true, 120204, Int(kDailyTask)},
        {"harder", 4, true, true, 120203, Int(kDailyTask)},
        {"daily finish without a daily task", 1, true, false, 0, ""},
        {"easier without a daily task", 3, true, false, 0, ""},
        {"the event's default kind", 6, true, true, 0, ""},
        {"refused", 1, false, true, 0, ""},
        {"an unknown kind", 9, true, true, 0, ""},
        {"fast finish with nothing selected", 0, true, true, 0, "", true},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noConquer) {
            // An empty conquer list keeps the old selection; clear it as a finished last task does.
            ASSERT_NO_FATAL_FAILURE(Hold(c.daily, {}));
            Book()->SetSelectTaFaID(0);
        } else {
            ASSERT_NO_FATAL_FAILURE(Hold(c.daily, {{21, kPlain}, {22, kPlain}}));
        }
        ASSERT_NO_FATAL_FAILURE(Open(2, 0));
        // Requests pile up at the server over all cases, so the counts before the answer are kept
        // and compared. 120208, the combine, is watched too although no row expects it.
        const size_t seen[] = {Requests(120213).size(), Requests(120206).size(), Requests(120204).size(),
                               Requests(120203).size(), Requests(120208).size()};
        Answer(c.kind, c.ok);
        if (c.request) {
            // Picks the earlier count that belongs to the expected request and asks for one more
            // than it.
            const std::vector<std::string> got = Requests(c.request, seen[c.request == 120213   ? 0
                                                                          : c.request == 120206 ? 1
                                                                          : c.request == 120204 ? 2
                                                                                                : 3] + 1);
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.back(), c.payload);
        }
        const size_t after[] = {Requests(120213).size(), Requests(120206).size(), Requests(120204).size(),
                                Requests(120203).size(), Requests(120208).size()};
        // Summed over all five ids, so a right request accompanied by a wrong one fails as well.
        size_t sent = 0;
        for (int i = 0; i < 5; ++i)
            sent += after[i] - seen[i];
        EXPECT_EQ(sent, c.request ? 1u : 0u);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(PaidActions, FinishingAllDailyTasksSendsTheRequestBeforeTheHubClosesAndOpensItsPanels)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(true, {}));
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    m_reports.reports.clear();
    // Sent without running a frame, which separates what the answer does directly from what it
    // leaves to the hub.
    Answer(CTaskUI::kAskDailyFinishAll, true);
    // No frame has run: the hub has taken neither message yet.
    ASSERT_TRUE(WaitAtServer(120206, 1));
    EXPECT_EQ(Requests(120206), (std::vector<std::string>{Int(kDailyTask) + std::string(1, '\x01')}));
    // The request, the flag and the report are all done while message 160 still waits in the
    // queue. Were the request sent from a later message, it could depend on a window that is
    // already gone.
    EXPECT_TRUE(HandledOf(160).empty());
    EXPECT_TRUE(Book()->GetOneKeyFinish());
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{60, 0}}));
    ASSERT_TRUE(UntilHandled(156));
    // Order matters: the task window is closed by 160 before 156 brings up the one-key panel.
    EXPECT_EQ(TakeHandledOf({160, 156}), (std::vector<unsigned int>{160, 156}));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_NE(Hub().FindPanel("m_pOneKeyRiChang"), nullptr);
}

TEST_F(PaidActions, FinishingAllWithoutADailyTaskOnlySetsTheFlagAndReports)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Hold(false, {}));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    m_reports.reports.clear();
    TakeHandled();
    Answer(CTaskUI::kAskDailyFinishAll, true);
    // Several frames give a wrongly posted close message time to be handled, so its absence below
    // means something.
    Frames(3);
    EXPECT_TRUE(Book()->GetOneKeyFinish());
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{60, 0}}));
    EXPECT_TRUE(HandledOf(160).empty());
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(Requests(120206).empty());
    // The tab was updated before the flag was set; the next update shows the badge.
    Dax::CWidgetForm* holder = Root<Dax::CWidgetForm>("form_tishi1");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildByTag(CTaskUI::kDailyBadgeTag), nullptr);
    // A finished-task event makes the window update its tab, which then finds the flag set.
    CDailyTaskFinish finished;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(finished);
    EXPECT_NE(holder->getChildByTag(CTaskUI::kDailyBadgeTag), nullptr);
}

TEST_F(PaidActions, CombiningFreeGoesOutAtOnceAndPaidOrBossCombinesAskFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Payload of the combine request: the instance id of the selected task, then one byte for the
    // check box.
    auto flagged = [](uint64_t id, char flag) {
        Dax::CDataBuff b;
        b.PushUInt64(id);
        b.PushChar(flag);
        return hudtest::Bytes(b);
    };

    // An ordinary target, box clear: at once, also with a single task.
    ASSERT_NO_FATAL_FAILURE(Hold(false, {{31, kPlain}}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    ASSERT_NE(CombineBox(), nullptr);
    // With the box clear an ordinary target costs nothing, so the request leaves without a
    // question and its last byte is 0.
    CombineBox()->SetIsSelected(false);
    Window()->Oncombine(nullptr);
    EXPECT_EQ(Requests(120208, 1), (std::vector<std::string>{flagged(31, 0)}));
    // Ticked with one task held: nothing.
    CombineBox()->SetIsSelected(true);
    TakeHandled();
    Window()->Oncombine(nullptr);
    EXPECT_TRUE(Posted().empty());
    ASSERT_NO_FATAL_FAILURE(Close());

    // A boss target: the confirmation first with the box's state.
    ASSERT_NO_FATAL_FAILURE(Hold(false, {{41, kPlain}, {42, kBossTask}}));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    // The rest of the test relies on the boss task being the selected one.
    ASSERT_EQ(Book()->GetSelectTaFaID(), 42u);
    CombineBox()->SetIsSelected(true);
    // 150 reputation covers the price of 100, so the later question must show the reputation line
    // although there is no gold.
    ASSERT_NO_FATAL_FAILURE(Purse(150, 0));
    TakeHandled();
    Window()->Oncombine(nullptr);
    auto posted = Posted();
    ASSERT_EQ(posted.size(), 1u);
    // The boss confirmation comes before the price question and carries one byte, the ticked box.
    EXPECT_EQ(posted[0], std::make_pair(163u, std::string(1, '\x01')));
    // Its OK asks the request dialog with the reputation line.
    CTaoFaMessBox ok;
    // Plays the OK of that confirmation; it leads to the second question, not yet to a request.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(ok);
    posted = Posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], std::make_pair(161u, Ask(5, "t101410050", "花100声望")));
    // The dialog's OK sends the combine with the box read again.
    Answer(CTaskUI::kAskPaidCombine, true);
    EXPECT_EQ(Requests(120208, 2).back(), flagged(42, 1));
    // Clearing the box between two identical answers shows that the flag is read when the answer
    // arrives: the first request ends in 1, this one in 0.
    CombineBox()->SetIsSelected(false);
    Answer(CTaskUI::kAskPaidCombine, true);
    EXPECT_EQ(Requests(120208, 3).back(), flagged(42, 0));
}

} // namespace

// The task window as one object: opened and closed by the hub on 155 and 160, its tab
// switching pages, function unlocks revealing tabs, closing selecting the first conquer
// task, and the tutorial reports and analytics marks it raises.

#include "TaskWindowKit.h"
#include "Engine/RefPtr.h"

namespace {

using namespace windowtest;

const int kMainTask = 1001;
const int kMonster = 7001;
const int kConquerTask = 51;

class TaskWindow : public TaskWindowTest {
protected:
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        Monster(kMonster, "狼");
        SMain m;
        m.id = kMainTask;
        m.name = "第一";
        Main(m);
        SConquer c;
        c.id = kConquerTask;
        c.monster = kMonster;
        c.kills = 5;
        Conquer(c);
    }
    // One main record, one conquer record for each id passed and a single daily record with task
    // id 0. All conquer records share task 51 and differ only in instance id, so State(3, {7, 8})
    // gives two conquer tasks, 7 and 8, of the same kind.
    static fixtures::TaskSnapshot State(int dailyAccepted, std::vector<uint64_t> conquer)
    {
        fixtures::TaskSnapshot s;
        s.dailyAcceptCount = dailyAccepted;
        s.main.push_back(MainRecord(kMainTask));
        for (uint64_t id : conquer) {
            fixtures::ConquerTaskRecord r;
            r.instanceId = id;
            r.taskId = kConquerTask;
            s.conquer.push_back(r);
        }
        fixtures::DailyTaskRecord daily;
        daily.taskId = 0;
        s.daily.push_back(daily);
        return s;
    }
};

TEST_F(TaskWindow, TheHubOpensTheWindowOnThePageItsMessageAllows)
{
    struct Case {
        const char* what;
        int page, toggle;
        int dailyAccepted;
        std::vector<uint64_t> conquer;
        // shown is read from the tabs and selected from the window's own GetPage, and the two part
        // when the hub's page is refused. Page 5 leaves the main story showing, so shown is 0,
        // while selected stays at -1.
        int shown;      // the tab's page
        int selected;   // the page the hub asked for, -1 none
    };
    const Case cases[] = {
        {"the task button opens on the main story", 0, 1, 3, {}, 0, 0},
        {"conquer page with no conquer task", 1, 0, 3, {}, 1, 1},
        {"conquer page with tasks", 1, 0, 3, {7, 8}, 1, 1},
        {"daily page while daily tasks remain", 2, 0, 3, {}, 2, 2},
        {"daily page past twenty daily tasks", 2, 0, 21, {}, 0, -1},
        {"an unknown page", 5, 0, 3, {}, 0, -1},
        {"the main story", 0, 0, 3, {}, 0, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The snapshot has to come before Open, because the page choice, the conquer rows and the
        // detail form are all settled while the window is being built.
        ASSERT_NO_FATAL_FAILURE(Snapshot(State(c.dailyAccepted, c.conquer)));
        ASSERT_NO_FATAL_FAILURE(Open(c.page, c.toggle));
        ASSERT_NE(Window(), nullptr);
        ASSERT_NE(Window()->GetRoot(), nullptr) << "the root form loaded";
        EXPECT_EQ(ShownPage(), c.shown);
        EXPECT_EQ(Window()->GetPage(), c.selected);
        EXPECT_EQ(Window()->GetTaoFaRows().size(), c.conquer.size());
        EXPECT_EQ(Window()->GetTaoFaDetail() != nullptr, !c.conquer.empty())
            << "no detail form without a conquer task at build time";
        // Closing here gives the next row a fresh window. GetPage and the rows would otherwise
        // still carry the result of the previous case.
        ASSERT_NO_FATAL_FAILURE(Close());
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(TaskWindow, TheTaskButtonTogglesAndTheWindowReportsItsLife)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(3, {})));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(ShownPage(), 0);
    ASSERT_NE(Window()->GetRoot(), nullptr);
    EXPECT_TRUE(Window()->GetRoot()->isVisible());
    EXPECT_NE(Window(), nullptr);
    // Showing the window reports {1004, 1} and its end reports {1004, 2}. The list is not cleared
    // in this test, so the check after the second tap expects both entries in that order.
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{1004, 1}}));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    EXPECT_EQ(Window(), nullptr) << "a second tap closes it";
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{1004, 1}, {1004, 2}}));
    // Toggle 0 never closes.
    ASSERT_NO_FATAL_FAILURE(Open(0, 0));
    ASSERT_NO_FATAL_FAILURE(Open(0, 0));
    EXPECT_NE(Window(), nullptr);
}

TEST_F(TaskWindow, AShortOpeningMessageIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The payloads are nothing, one Int, and one Int followed by two more bytes, so none holds
    // both a page and a toggle. The explicit length 2 matters: built from the literal alone, the
    // string would stop at the first zero byte and come out empty, repeating the second payload.
    for (const std::string& payload : {std::string(), Int(0), Int(0) + std::string("\0\0", 2)}) {
        Post(155, payload);
        ASSERT_TRUE(UntilHandled(155));
        // Takes the 155 just seen, so that the wait in the next round is for its own message.
        TakeHandled();
        EXPECT_EQ(Window(), nullptr) << payload.size() << " bytes";
    }
}

TEST_F(TaskWindow, TabsSwitchPagesAndReportWhileSelectPageOnlySwitches)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(3, {})));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    m_reports.reports.clear();
    struct Tab {
        const char* box;
        int page;
        Report report;
        const char* mark;
    };
    // The window opens on page 0, so tapping in the order 1, 2, 0 makes each tap a real change of
    // page. Starting with the story tab would tap the page already showing.
    const Tab tabs[] = {
        {"checkbox_taofa_u1", 1, {508, 0}, "questtobal"},
        {"checkbox_richang_u1", 2, {509, 0}, "questday"},
        {"checkbox_juqing_u1", 0, {507, 0}, "queststory"},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.box);
        m_reports.reports.clear();
        Marks().clear();
        Dax::CCheckbox* box = Root<Dax::CCheckbox>(t.box);
        ASSERT_NE(box, nullptr);
        // Caption ids follow the page number and not the order of the table: page 2 reads text
        // 101410004.
        EXPECT_EQ(box->GetText(), "t" + std::to_string(101410002 + t.page)) << "its caption";
        Tap(box);
        Frames(1);
        EXPECT_EQ(ShownPage(), t.page);
        EXPECT_EQ(m_reports.reports, (std::vector<Report>{t.report}));
        EXPECT_EQ(Marks(), (std::vector<std::string>{t.mark}));
    }
    m_reports.reports.clear();
    Marks().clear();
    // The tabs ended on page 0, so 2, 1 and 0 each change the page again. The last value, 7, is no
    // page, and the main story is what shows after it.
    for (int page : {2, 1, 0, 7}) {
        Window()->SelectPage(page);
        EXPECT_EQ(ShownPage(), page == 7 ? 0 : page) << page;
    }
    EXPECT_TRUE(m_reports.reports.empty()) << "SelectPage raises no report";
    EXPECT_TRUE(Marks().empty());
}

TEST_F(TaskWindow, UnlockingConquerRevealsItsTabAndUnlockingDailyRebuildsAndShowsThatPage)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(3, {})));
    // Locking comes before Open because the boxes get their state while the window is built; the
    // daily box is expected to be hidden and disabled straight afterwards.
    Lock({CTaskUI::kConquerFunction, CTaskUI::kDailyFunction});
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    Dax::CCheckbox* daily = Root<Dax::CCheckbox>("checkbox_richang_u1");
    Dax::CCheckbox* conquer = Root<Dax::CCheckbox>("checkbox_taofa_u1");
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(conquer, nullptr);
    EXPECT_FALSE(daily->isVisible()) << "the daily function is locked";
    EXPECT_FALSE(daily->GetIsEnable());
    // The conquer box is disabled and hidden by hand, so that when it shows again below, only the
    // event handler can have done it.
    conquer->SetIsEnable(false);
    conquer->setVisible(false);
    // Kept so the test can tell that the box really moved, and was not already standing at its new
    // height.
    const float dailyY = daily->getPositionY();

    COpenFunEvent other;
    // A function that is not the conquer one: its event must leave the conquer tab hidden.
    other.nFunId = 205;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
    EXPECT_FALSE(conquer->isVisible());

    COpenFunEvent conquerOpen;
    conquerOpen.nFunId = CTaskUI::kConquerFunction;
    // The checks follow with no frame in between, so the window has to react inside DispatchEvent
    // itself.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(conquerOpen);
    EXPECT_TRUE(conquer->isVisible());
    EXPECT_TRUE(conquer->GetIsEnable());
    // The expected height is given in layout pixels and converted, because node positions are
    // physical.
    EXPECT_FLOAT_EQ(daily->getPositionY(), PixelToPhysical(379));
    EXPECT_NE(daily->getPositionY(), dailyY);
    EXPECT_FALSE(daily->isVisible()) << "the daily box only moves";
    EXPECT_EQ(ShownPage(), 0);

    // The reference does two jobs. It keeps the old form valid after the rebuild, so its parent
    // can still be asked for, and it keeps the form's address in use, so a new form cannot land
    // there and make the comparison below fail.
    engine::RefPtr<Dax::CWidgetForm> before(Window()->GetRiChangDetail());  // kept alive to see where it goes
    COpenFunEvent dailyOpen;
    dailyOpen.nFunId = CTaskUI::kDailyFunction;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(dailyOpen);
    EXPECT_TRUE(daily->isVisible());
    EXPECT_TRUE(daily->GetIsEnable());
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_NE(Window()->GetRiChangDetail(), before) << "the daily page was built again";
    if (before) {
        EXPECT_EQ(before->getParent(), nullptr) << "the old page is taken down";
    }
}

TEST_F(TaskWindow, ClosingSelectsTheFirstConquerTaskAndTheNextWindowSelectsAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(3, {11, 12, 13})));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    ASSERT_FALSE(Book()->GetConquerTask().empty());
    ASSERT_NE(Book()->GetConquerTask().front(), nullptr);
    ASSERT_NE(Book()->GetConquerTask().back(), nullptr);
    // The ids are read from the book and not assumed to be 11 and 13, so the test does not depend
    // on the order in which the book keeps its tasks. They must differ, or the move from last to
    // first could not be seen.
    const uint64_t first = Book()->GetConquerTask().front()->instanceId;
    const uint64_t last = Book()->GetConquerTask().back()->instanceId;
    ASSERT_NE(first, last);
    EXPECT_EQ(Book()->GetSelectTaFaID(), last) << "the build selects the last";
    Dax::CButton* close = Root<Dax::CButton>("currency_btn_close_u1");
    ASSERT_NE(close, nullptr);
    // The tap works in two steps: the selection moves to the first task at once, while the window
    // lives on until the close message is handled.
    Tap(close);
    EXPECT_NE(Window(), nullptr) << "destroyed when the hub takes 160, not during the tap";
    EXPECT_EQ(Book()->GetSelectTaFaID(), first);
    ASSERT_TRUE(UntilHandled(MsgId::kTaskWindowClose));
    EXPECT_EQ(Window(), nullptr);

    // Without conquer tasks the selection stays as it was.
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(3, {})));
    // 99 belongs to no task and serves as a marker. Opening resets it to 0, so it is set a second
    // time before the tap to show that closing leaves it alone.
    Book()->SetSelectTaFaID(99);
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    EXPECT_EQ(Book()->GetSelectTaFaID(), 0u) << "nothing selected while the window is built";
    Book()->SetSelectTaFaID(99);
    // The first half of the test already handled a close message. Emptying the record here makes
    // the wait below depend on this tap.
    TakeHandled();
    Tap(Root<Dax::CButton>("currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kTaskWindowClose));
    EXPECT_EQ(Book()->GetSelectTaFaID(), 99u);
}

TEST_F(TaskWindow, DestructionRemovesBothBadges)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // No conquer task and no daily task left: both badges stand.
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(21, {})));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    Dax::CWidgetForm* conquerHolder = Root<Dax::CWidgetForm>("form_tishi2");
    Dax::CWidgetForm* dailyHolder = Root<Dax::CWidgetForm>("form_tishi1");
    ASSERT_NE(conquerHolder, nullptr);
    ASSERT_NE(dailyHolder, nullptr);
    // The references keep both badges alive past the window, so that their parents can still be
    // checked after Close.
    engine::RefPtr<engine::Node> conquerBadge = conquerHolder->getChildByTag(CTaskUI::kConquerBadgeTag);
    engine::RefPtr<engine::Node> dailyBadge = dailyHolder->getChildByTag(CTaskUI::kDailyBadgeTag);
    ASSERT_NE(conquerBadge.get(), nullptr);
    ASSERT_NE(dailyBadge.get(), nullptr);
    // Drops the {1004, 1} raised by opening, leaving the closing report as the only one expected.
    m_reports.reports.clear();
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(conquerBadge->getParent(), nullptr);
    EXPECT_EQ(dailyBadge->getParent(), nullptr);
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{1004, 2}}));
}

class TaskWindowWithoutRoot : public TaskWindow {
protected:
    void SetUp() override
    {
        TaskWindow::SetUp();
        // Makes the root layout fail to load. It is set after the base SetUp but before any Open,
        // which is when the window loads its form.
        m_cuts.skip = {"task.ui"};
    }
};

TEST_F(TaskWindowWithoutRoot, AWindowWithoutItsFormListensAndStillReportsItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Snapshot(State(21, {11})));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    ASSERT_NE(Window(), nullptr) << "stays until the hub destroys it";
    EXPECT_EQ(Window()->GetRoot(), nullptr);
    EXPECT_TRUE(m_reports.reports.empty()) << "a window that did not show reports no showing";
    // No page can be checked without a root; the call only has to return without touching a
    // missing widget.
    Window()->SelectPage(2);
    // Its handlers find no widgets.
    CMainTaskChange main;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(main);
    CConquerTaskFinish finished;
    // Matches the conquer task in the snapshot, so the handler is told about a task the book
    // really holds.
    finished.instanceId = 11;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(finished);
    CDailyTaskChange daily;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(daily);
    m_reports.reports.clear();
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(Window(), nullptr);
    // The end is reported even though no showing was, so the two reports do not always come in
    // pairs.
    EXPECT_EQ(m_reports.reports, (std::vector<Report>{{1004, 2}}));
}

} // namespace

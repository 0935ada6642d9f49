// The army window's task lists: the display order from constant 1002, the row texts,
// paying to finish a task, the go buttons and the remembered scroll offset.

#include <climits>

#include "RankKit.h"

namespace ranktest {
namespace {

class RankTasks : public RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        Task({40001, "巡营", "[[1,5]]", 10});
        Task({40005, "点将", "[[2,3]]", 20});
        Task({40007, "操练", "[[3,4]]", 30});
        Task({40009, "无令", "no condition", 7});
    }
};

// Constant 1002 lists 40005 then 40001; the book holds 40001, 40007, 40005: the
// listed tasks read first in the constant's order, then the unlisted one.
TEST_F(RankTasks, RowsReadInTheOrderOfConstant1002ThenTheBooksOrder)
{
    Order("40005,40001");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 2), Open(40007, 1), Open(40005, 3)}, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(Panel()->IsReady());
    EXPECT_EQ(TaskRowNames(), (std::vector<std::string>{"点将", "巡营", "操练"}));
    // The same through the sort alone, with two unlisted tasks: they keep the book's
    // order below the listed ones (the list is stacked from the bottom).
    Dax::RankTaskInfo a, b, c, d;
    a.rankTaskId = 40007;
    b.rankTaskId = 40001;
    c.rankTaskId = 40009;
    d.rankTaskId = 40005;
    std::vector<const Dax::RankTaskInfo*> list = {&a, &b, &c, &d};
    Panel()->SortTaskList(list);
    std::vector<int> ids;
    for (const Dax::RankTaskInfo* info : list)
        ids.push_back(info->rankTaskId);
    EXPECT_EQ(ids, (std::vector<int>{40009, 40007, 40001, 40005}));
}

TEST_F(RankTasks, WithoutConstant1002TheBooksOrderStays)
{
    NoOrder();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 2), Open(40007, 1), Open(40005, 3)}, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(TaskRowNames(), (std::vector<std::string>{"点将", "操练", "巡营"}));
}

// Progress from the first attribute (0 without one), target from "[[%d,%d]]" (0 when
// the text does not match), points after text 103520028; the tab captions count.
TEST_F(RankTasks, RowTextsAndTabCaptions)
{
    Word(103520028, "军功");
    Word(103520050, "进行中(%d)");
    Word(103520049, "已完成(%d)");
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::RankTaskRecord bare;
    bare.rankTaskId = 40007;
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 2), bare, Open(40009, 4), Open(31337, 1)}, {40005, 40001}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    struct Case {
        int place;
        std::string name, progress, points;
    };
    std::map<std::string, Dax::CWidgetForm*> byName;
    for (const auto& row : Panel()->GetGoOnRows())
        byName[TextOf(row.second.get(), "static_txt1")] = row.second.get();
    // The task without a template has no row; the caption still counts it.
    EXPECT_EQ(Panel()->GetGoOnRows().size(), 3u);
    const Case cases[] = {{0, "巡营", "2/5", "军功+10"}, {0, "操练", "0/4", "军功+30"}, {0, "无令", "4/0", "军功+7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(byName.count(c.name));
        Dax::CWidgetForm* row = byName[c.name];
        EXPECT_EQ(TextOf(row, "static_txt2"), c.progress);
        EXPECT_EQ(TextOf(row, "static_txt3"), c.points);
        EXPECT_EQ(TextOf(row, "static_txt4"), "desc " + c.name);
        ASSERT_NE(Child<Dax::CStaticText>(row, "static_txt2"), nullptr);
        EXPECT_TRUE(Same(Child<Dax::CStaticText>(row, "static_txt2")->GetColor(), engine::Color3B(255, 0, 0)));
        ASSERT_NE(Child<Dax::CButton>(row, "done"), nullptr);
        EXPECT_TRUE(Child<Dax::CButton>(row, "done")->isVisible());
    }
    Dax::CButton* goOn = W<Dax::CButton>("currency_btn412");
    Dax::CButton* over = W<Dax::CButton>("currency_btn413");
    ASSERT_NE(goOn, nullptr);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(goOn->GetText(), "进行中(4)");
    EXPECT_EQ(over->GetText(), "已完成(2)");
    // Finished rows: target on both sides, green, no pay button.
    ASSERT_EQ(Panel()->GetOverRows().size(), 2u);
    ASSERT_EQ(Panel()->GetOverRows().count(40005), 1u);
    Dax::CWidgetForm* done = Panel()->GetOverRows().at(40005).get();
    EXPECT_EQ(TextOf(done, "static_txt2"), "3/3");
    ASSERT_NE(Child<Dax::CButton>(done, "done"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(done, "done")->isVisible());
    ASSERT_NE(Child<Dax::CStaticText>(done, "static_txt4"), nullptr);
    EXPECT_TRUE(Same(Child<Dax::CStaticText>(done, "static_txt4")->GetColor(), engine::Color3B(0, 255, 0)));
}

// A target in the condition text beyond int stops at the int's ends, in either list,
// instead of showing whatever its low 32 bits spell.
TEST_F(RankTasks, ConditionTargetsBeyondIntStopAtItsEnds)
{
    Task({40061, "远标", "[[1,4294967300]]", 3});
    Task({40062, "负标", "[[1,-4294967300]]", 3});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40061, 2), Open(40062, 2)}, {40061, 40062}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    std::map<std::string, std::string> open;
    for (const auto& row : Panel()->GetGoOnRows())
        open[TextOf(row.second.get(), "static_txt1")] = TextOf(row.second.get(), "static_txt2");
    EXPECT_EQ(open, (std::map<std::string, std::string>{{"远标", "2/2147483647"}, {"负标", "2/-2147483648"}}));
    ASSERT_EQ(Panel()->GetOverRows().size(), 2u);
    ASSERT_EQ(Panel()->GetOverRows().count(40061), 1u);
    ASSERT_EQ(Panel()->GetOverRows().count(40062), 1u);
    EXPECT_EQ(TextOf(Panel()->GetOverRows().at(40061).get(), "static_txt2"), "2147483647/2147483647");
    EXPECT_EQ(TextOf(Panel()->GetOverRows().at(40062).get(), "static_txt2"), "-2147483648/-2147483648");
}

// A table text holding other conversions than its one integer is not a format.
TEST_F(RankTasks, TabCaptionsFillOnlyTheirInteger)
{
    Word(103520050, "%s进行中%d%n");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 2)}, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(W<Dax::CButton>("currency_btn412"), nullptr);
    EXPECT_EQ(W<Dax::CButton>("currency_btn412")->GetText(), "%s进行中%d%n");
}

// With P the task's points: reputation of 20 x P pays with reputation, otherwise gold
// of 2 x P pays with gold, otherwise the not-enough-gold tip gets what is missing.
TEST_F(RankTasks, PayingToFinishPicksReputationThenGoldThenTheTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40005, 1)}, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_EQ(Panel()->GetGoOnRows().count(0), 1u);
    Dax::CButton* done = Child<Dax::CButton>(Panel()->GetGoOnRows().at(0).get(), "done");
    ASSERT_NE(done, nullptr);
    struct Case {
        int reputation, gold;
        unsigned int posted;
        std::string payload;
    };
    Dax::CDataBuff byReputation, byGold, tip;
    byReputation.PushInt(6), byReputation.PushInt(400), byReputation.PushInt(120214), byReputation.PushInt(40005);
    byReputation.PushBool(true);
    byGold.PushInt(3), byGold.PushInt(40), byGold.PushInt(120214), byGold.PushInt(40005), byGold.PushBool(false);
    tip.PushInt(1);
    const Case cases[] = {
        {400, 0, 491, hudtest::Bytes(byReputation)},
        {399, 40, 491, hudtest::Bytes(byGold)},
        {1000, 1000, 491, hudtest::Bytes(byReputation)},
        {399, 39, 320, hudtest::Bytes(tip)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        ASSERT_NO_FATAL_FAILURE(Money(c.reputation, c.gold));
        TakeHandled();
        Press(&CRankTaskUI::OnFinishTaskClicked, done);
        std::vector<hudtest::Handled> seen;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == 491 || h.id == 320)
                seen.push_back(h);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].id, c.posted);
        EXPECT_EQ(seen[0].payload, c.payload);
    }
    EXPECT_TRUE(AtServer(120214).empty());
}

// The costs and the shortfall are the task's points times 20 or 2, taken in 64 bits: a
// table's points or a server's gold far out make them stop at the int's ends, never wrap
// (a wrapped shortfall shows a negative amount, a wrapped cost one the hero can pay).
TEST_F(RankTasks, PaidFinishFiguresStopAtTheIntsEnds)
{
    Task({40051, "重赏", "[[1,1]]", 1500000000});
    Task({40052, "小赏", "[[1,1]]", 1000});
    Task({40053, "倒赏", "[[1,1]]", -200000000});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40051, 0), Open(40052, 0), Open(40053, 0)}, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    std::map<int, Dax::CButton*> doneByTask;
    for (const auto& row : Panel()->GetGoOnRows()) {
        Dax::CButton* done = Child<Dax::CButton>(row.second.get(), "done");
        ASSERT_NE(done, nullptr);
        doneByTask[done->getKey()] = done;
    }
    auto confirm = [](int kind, int cost, int task, bool byReputation) {
        Dax::CDataBuff b;
        b.PushInt(kind), b.PushInt(cost), b.PushInt(120214), b.PushInt(task), b.PushBool(byReputation);
        return hudtest::Bytes(b);
    };
    struct Case {
        int task, reputation, gold;
        unsigned int posted;
        std::string payload;
    };
    const Case cases[] = {
        {40051, 0, 0, 320, Ints({INT_MAX})},                 // 2 x P = 3e9
        {40052, 0, INT_MIN, 320, Ints({INT_MAX})},           // 2000 + 2^31
        {40052, 0, 1999, 320, Ints({1})},
        {40053, 0, 0, 491, confirm(6, INT_MIN, 40053, true)}, // 20 x P = -4e9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.task << " gold " << c.gold);
        ASSERT_TRUE(doneByTask.count(c.task));
        ASSERT_NO_FATAL_FAILURE(Money(c.reputation, c.gold));
        TakeHandled();
        Press(&CRankTaskUI::OnFinishTaskClicked, doneByTask[c.task]);
        std::vector<hudtest::Handled> seen;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == 491 || h.id == 320)
                seen.push_back(h);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].id, c.posted);
        EXPECT_EQ(seen[0].payload, c.payload);
    }
}

// A number in constant 1002 beyond int names no task: it is not the task whose id
// its low 32 bits happen to spell (2^32 + 40001 is not 40001).
TEST_F(RankTasks, AnIdBeyondIntInConstant1002ListsNoTask)
{
    Order("4295007297,40005");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 2), Open(40005, 3)}, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(TaskRowNames(), (std::vector<std::string>{"点将", "巡营"}));
}

// The rank table and the server may name a task 0 or below; its template is looked up
// like any other, so it has its rows and its pay button.
TEST_F(RankTasks, TasksOfIdZeroOrBelowHaveRowsAndPay)
{
    Task({-3, "负令", "[[1,2]]", 5});
    Task({0, "零令", "[[1,4]]", 6});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(-3, 1)}, {0}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_EQ(Panel()->GetGoOnRows().size(), 1u);
    ASSERT_EQ(Panel()->GetGoOnRows().count(0), 1u);
    Dax::CWidgetForm* open = Panel()->GetGoOnRows().at(0).get();
    EXPECT_EQ(TextOf(open, "static_txt1"), "负令");
    EXPECT_EQ(TextOf(open, "static_txt2"), "1/2");
    ASSERT_EQ(Panel()->GetOverRows().count(0), 1u);
    EXPECT_EQ(TextOf(Panel()->GetOverRows().at(0).get(), "static_txt2"), "4/4");

    ASSERT_NO_FATAL_FAILURE(Money(1000, 0));
    ASSERT_NE(Child<Dax::CButton>(open, "done"), nullptr);
    TakeHandled();
    Press(&CRankTaskUI::OnFinishTaskClicked, Child<Dax::CButton>(open, "done"));
    Dax::CDataBuff byReputation;
    byReputation.PushInt(6), byReputation.PushInt(100), byReputation.PushInt(120214), byReputation.PushInt(-3);
    byReputation.PushBool(true);
    std::vector<hudtest::Handled> seen;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 491)
            seen.push_back(h);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].payload, hudtest::Bytes(byReputation));
}

TEST_F(RankTasks, GoButtonsOpenTheirFeature)
{
    for (int id : {40019, 40023, 40029, 40030, 40031, 40032, 40033, 40035, 40036, 40037, 40038, 40042, 40043, 40046})
        Task({id, "t" + std::to_string(id), "[[1,1]]", 1});
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int task;
        int posted;  // 0: nothing
        std::string payload;
    };
    const Case cases[] = {
        {40019, 456, ""}, {40023, 456, ""}, {40029, 497, ""},
        {40030, 155, Ints({2, 0})}, {40031, 169, Ints({3, 0})}, {40032, 369, ""},
        {40033, 499, ""}, {40035, 499, ""}, {40037, 467, ""},
        {40043, 307, ""}, {40046, 307, ""},
        {40036, 0, ""}, {40038, 0, ""}, {40042, 0, ""},
    };
    std::vector<fixtures::RankTaskRecord> open;
    for (const Case& c : cases)
        open.push_back(Open(c.task, 0));
    ASSERT_NO_FATAL_FAILURE(RankLists(open, {}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    std::map<int, Dax::CButton*> goByTask;
    for (const auto& row : Panel()->GetGoOnRows()) {
        Dax::CButton* go = Child<Dax::CButton>(row.second.get(), "currency_frame_91");
        ASSERT_NE(go, nullptr);
        goByTask[go->getKey()] = go;
    }
    const std::initializer_list<unsigned int> watched = {456, 497, 155, 169, 369, 499, 467, 307};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        ASSERT_TRUE(goByTask.count(c.task));
        TakeHandled();
        // The hub's own answers (a panel it opens) are not this test's: only what the
        // button posted is read, by its first sighting.
        Panel()->OnTaskItemClicked(goByTask[c.task]);
        Frames(1);
        std::vector<hudtest::Handled> seen;
        for (const hudtest::Handled& h : TakeHandled())
            if (std::find(watched.begin(), watched.end(), h.id) != watched.end())
                seen.push_back(h);
        if (c.posted == 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0].id, static_cast<unsigned int>(c.posted));
        EXPECT_EQ(seen[0].payload, c.payload);
        if (c.posted == 155)
            Post(160);  // the task window it opened goes again
        if (c.posted == 169 || c.posted == 369)
            Post(c.posted == 169 ? 169 : 369, c.payload);  // toggles closed
        Frames(2);
    }
}

// The in-progress list first shows its top; a scroll is remembered and restored after a
// "RankTaskChanged" while it still fits, else the top; the finished list's offset is
// taken over when the remembered one lies above the in-progress list's top.
TEST_F(RankTasks, TheInProgressListRemembersItsOffset)
{
    for (int i = 0; i < 8; ++i)
        Task({41000 + i, "r" + std::to_string(i), "[[1,1]]", 1});
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<fixtures::RankTaskRecord> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(Open(41000 + i, 0));
    ASSERT_NO_FATAL_FAILURE(RankLists(eight, {41000}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    CRankTaskUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // A window that lacks a widget builds no container.
    ASSERT_NE(panel->GetTaskContainer(), nullptr);
    Dax::CScrollWidget* area = W<Dax::CScrollWidget>("leftflip_area");
    ASSERT_NE(area, nullptr);
    const float view = area->GetViewSize().height;
    const int h = static_cast<int>(PixelToPhysical(90));
    const float top8 = view - 8 * h;
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(top8)));
    EXPECT_FLOAT_EQ(panel->GetRememberedOffset(), top8);

    // A scroll that ends while the marker stands at the in-progress tab.
    const float scrolled = top8 + 2 * h;
    area->SetContainerOffset(engine::Vec2(0.f, scrolled), false);
    panel->OnScorllEnd(0.f, scrolled);
    EXPECT_FLOAT_EQ(panel->GetRememberedOffset(), scrolled);
    fixtures::RankTaskRecord progressed = Open(41003, 1);
    fixtures::Bytes one;
    {
        fixtures::ByteWriter w;
        progressed.Write(w);
        one = w.bytes();
    }
    ServerSends(120115, std::string(one.begin(), one.end()));
    ASSERT_TRUE(UntilHandled(120115));
    Frames(1);
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(scrolled)));

    // The finished list, then the in-progress list again: the remembered offset lies
    // above this list's top, so the container's position then (the finished list's
    // top) is taken over.
    panel->OnHasOverBtnClicked(nullptr);
    const float finishedTop = view - 1 * h;
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(finishedTop)));
    EXPECT_EQ(TaskRowNames().size(), 1u);
    // A scroll end while the finished list shows is not remembered.
    panel->OnScorllEnd(0.f, 12345.f);
    EXPECT_FLOAT_EQ(panel->GetRememberedOffset(), scrolled);
    panel->OnNotOverBtnClicked(nullptr);
    EXPECT_EQ(TaskRowNames().size(), 8u);
    EXPECT_FLOAT_EQ(panel->GetRememberedOffset(), panel->GetTaskContainer()->getPositionY());
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(finishedTop)));

    // Scrolled again, then the list shrinks below the remembered offset: its top.
    area->SetContainerOffset(engine::Vec2(0.f, scrolled), false);
    panel->OnScorllEnd(0.f, scrolled);
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(41000, 0), Open(41001, 0)}, {41000}));
    CRankTaskChanged changed;  // the list message itself raises nothing
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    const float top2 = view - 2 * h;
    EXPECT_EQ(TaskRowNames().size(), 2u);
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(top2)));
}

// Only the in-progress list cuts its offset to a whole number; the finished list stands
// at the view height less its rows exactly, a view of a fractional height too.
TEST_F(RankTasks, OnlyTheInProgressOffsetIsCutToAWholeNumber)
{
    uiw::RankLayoutCuts cuts;
    cuts.taskViewHeight = 360.5f;
    Cut(cuts);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 1)}, {40005}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    CRankTaskUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // A window that lacks a widget builds no container.
    ASSERT_NE(panel->GetTaskContainer(), nullptr);
    Dax::CScrollWidget* area = W<Dax::CScrollWidget>("leftflip_area");
    ASSERT_NE(area, nullptr);
    const int h = static_cast<int>(PixelToPhysical(90));
    const float top = area->GetViewSize().height - static_cast<float>(h);
    ASSERT_NE(top, static_cast<float>(static_cast<int>(top)));
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(top)));
    panel->OnHasOverBtnClicked(nullptr);
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), top);
    panel->OnNotOverBtnClicked(nullptr);
    EXPECT_FLOAT_EQ(panel->GetTaskContainer()->getPositionY(), static_cast<float>(static_cast<int>(top)));
}

// The fixed texts go in their order and stop at the first named text the window lacks:
// without "static_txt" the two intro lines have theirs, the later ones and both tab
// captions keep the layout's; the optional line has its text all the same.
TEST_F(RankTasks, FixedTextsStopAtTheFirstMissingText)
{
    uiw::RankLayoutCuts cuts;
    cuts.file = "army.ui";
    cuts.without = {"static_txt"};
    Cut(cuts);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(Panel()->IsReady());
    EXPECT_EQ(Text("intro2_txt"), "t103510001");
    EXPECT_EQ(Text("intro1_txt"), "t103510002");
    EXPECT_EQ(Text("option_txt"), "t103510013");
    for (const char* name : {"reset_txt", "spend_txt", "static_name"})
        EXPECT_EQ(Text(name), std::string("layout ") + name) << name;
    ASSERT_NE(W<Dax::CCheckbox>("myrank"), nullptr);
    EXPECT_EQ(W<Dax::CCheckbox>("myrank")->GetText(), "layout myrank");
    ASSERT_NE(W<Dax::CCheckbox>("dailyhonor"), nullptr);
    EXPECT_EQ(W<Dax::CCheckbox>("dailyhonor")->GetText(), "layout dailyhonor");
}

TEST_F(RankTasks, CloseButtonPosts114AndTheHubDeletesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Dax::CButton* close = W<Dax::CButton>("currency_btn_close_u1");
    ASSERT_NE(close, nullptr);
    TakeHandled();
    Tap(close);
    ASSERT_TRUE(FramesUntil([&] { return Panel() == nullptr; }));
    EXPECT_EQ(TakeHandledOf({114}), (std::vector<unsigned int>{114}));
}

// A second 113 builds nothing new and only asks for the VIP reward state again.
TEST_F(RankTasks, A113WhileOpenOnlyAsksForTheVipRewardState)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    CRankTaskUI* first = Panel();
    ASSERT_TRUE(WaitAtServer(147202, 1));
    ASSERT_TRUE(WaitAtServer(138202, 1));
    const size_t lists = AtServer(138202).size();
    Post(113);
    Frames(2);
    ASSERT_TRUE(WaitAtServer(147202, 2));
    EXPECT_EQ(Panel(), first);
    EXPECT_EQ(AtServer(138202).size(), lists);
}

class RankBroken : public RankTest, public ::testing::WithParamInterface<const char*> {};

// A window without one of the widgets it needs stays inert: no rows, no handler does
// anything, and the hub can still delete it.
TEST_P(RankBroken, AMissingWidgetLeavesThePanelInert)
{
    Task({40001, "巡营", "[[1,5]]", 10});
    uiw::RankLayoutCuts cuts;
    cuts.file = "army.ui";
    cuts.without = {GetParam()};
    Cut(cuts);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(RankLists({Open(40001, 1)}, {40001}));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    CRankTaskUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsReady());
    EXPECT_TRUE(panel->GetGoOnRows().empty());
    EXPECT_TRUE(panel->GetOverRows().empty());
    panel->OnMyLevelClicked(nullptr);
    panel->OnRankTitleClicked(nullptr);
    panel->UpdateRewardForm();
    EXPECT_TRUE(panel->GetTitleCells().empty());
    Post(114);
    ASSERT_TRUE(FramesUntil([&] { return Panel() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Widgets, RankBroken,
                         ::testing::Values("myrank", "power_txt", "army_loading_up1", "currency_btn412",
                                           "leftflip_area", "currency_frame_load1", "icon"));

}  // namespace
}  // namespace ranktest

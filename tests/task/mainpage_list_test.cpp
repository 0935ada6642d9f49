// The main-story page: chapter buttons styled at build, the artifact icon, the chapter's
// list of at most eight recycled rows, the current row's looks, chapter choices, and the
// page following a change of the hero's main task.

#include <limits>

#include "TaskWindowKit.h"

namespace {

using namespace windowtest;

// SetUp writes these two ids into the goal texts of tasks 401 and 402, and the progress cases
// further down send the same ids, so a goal and its progress always refer to the same thing.
const int kGoodsItem = 9001;
const int kGoalMonster = 7001;

// Fills the task tables and reads the finished page back through its widgets. The usual order is
// Enter, then Current to give the hero a main task, then Open(0, 1). Rows and RowOf identify a row
// by its button's name, which holds the task id. The helpers ask for the window anew on each call,
// so they follow a list that was rebuilt in between.
class MainPage : public TaskWindowTest {
protected:
    // The expected rows in the tests depend on these ids. Chapter 0 has four tasks and fits into
    // eight rows, chapter 1 has twelve and must recycle, and chapter 2 has 302 waiting behind 301.
    // Chapter 3 holds a goods goal, a kill goal and a task with accept level 50.
    void SetUp() override
    {
        TaskWindowTest::SetUp();
        Item(kGoodsItem, "狼皮");
        Monster(kGoalMonster, "狼");
        // Arguments are positional, so task 402 passes accept level 1 and an empty goods text just
        // to reach the kills text.
        auto add = [this](int id, int chapter, int acceptLevel = 1, const std::string& goods = "",
                          const std::string& kills = "") {
            SMain m;
            m.id = id;
            m.chapter = chapter;
            m.name = "任务" + std::to_string(id);
            m.acceptLevel = acceptLevel;
            m.goods = goods;
            m.kills = kills;
            Main(m);
        };
        for (int id = 101; id <= 104; ++id)
            add(id, 0);
        for (int id = 201; id <= 212; ++id)
            add(id, 1);
        add(301, 2);
        add(302, 2);
        // A goal text ends in id_count after the @: 收集@9001_5 asks for five of item 9001, so
        // progress 3 is short and progress 5 meets it.
        add(401, 3, 1, "收集@" + std::to_string(kGoodsItem) + "_5");
        add(402, 3, 1, "", "击杀@" + std::to_string(kGoalMonster) + "_3");
        add(403, 3, 50);
        add(801, 7);
        add(802, 7);
    }
    // Sends a whole snapshot with this one main record. A fatal assertion leaves only the function
    // it stands in, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Current(int id, std::vector<std::pair<int32_t, int32_t>> goods = {},
                 std::vector<std::pair<int32_t, int32_t>> kills = {})
    {
        fixtures::TaskSnapshot s;
        s.main.push_back(MainRecord(id, 0, std::move(goods), std::move(kills)));
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    }
    // The rows of the list container by tag, each as the task id its button carries.
    std::map<int, int> Rows()
    {
        std::map<int, int> out;
        Dax::CWidgetForm* list = Window()->GetTaskList();
        // Without a list the map is empty, just as for a list with no rows; a test that must tell
        // the two apart asks GetTaskList itself.
        if (!list)
            return out;
        for (engine::Node* child : list->getChildren()) {
            Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child);
            Dax::CButton* button = row ? RowButton(row) : nullptr;
            // Two rows with the same tag would leave one entry here, so the map alone cannot prove
            // how many row widgets exist.
            if (button)
                out[row->getTag()] = std::atoi(button->GetName().c_str());
        }
        return out;
    }
    static Dax::CButton* RowButton(Dax::CWidgetForm* row)
    {
        for (engine::Node* child : row->getChildren())
            if (Dax::CButton* b = dynamic_cast<Dax::CButton*>(child))
                return b;
        return nullptr;
    }
    // Finds a button only while the task has a row in the list, so a task of another chapter or
    // one scrolled out gives null.
    Dax::CButton* RowOf(int taskId)
    {
        Dax::CWidgetForm* list = Window()->GetTaskList();
        if (!list)
            return nullptr;
        for (engine::Node* child : list->getChildren())
            if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child))
                if (Dax::CButton* b = RowButton(row))
                    if (b->GetName() == std::to_string(taskId))
                        return b;
        return nullptr;
    }
    Dax::CRadioGroup* Chapters() { return Root<Dax::CRadioGroup>("radio_group1"); }
    std::string ArtifactPicture() { return ForeOf(Root<Dax::CIcon>("icon1")); }
};

TEST_F(MainPage, TheCurrentChapterListsTheCurrentTaskFirstThenTheFinishedOnesAllAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(104));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->GetTaskList(), nullptr);
    EXPECT_EQ(Window()->GetMainListSize(), 4u);
    // The current task has tag 0 and the ids fall from there: 104, 103, 102, 101.
    EXPECT_EQ(Rows(), (std::map<int, int>{{0, 104}, {1, 103}, {2, 102}, {3, 101}}));
    for (engine::Node* child : Window()->GetTaskList()->getChildren())
        EXPECT_FLOAT_EQ(child->getPositionY(), child->getTag() * PixelToPhysical(50));
    Dax::CScrollWidget* area = Root<Dax::CScrollWidget>("flip_area1");
    ASSERT_NE(area, nullptr);
    // A list shorter than the area is shifted by the height its rows leave over: the area's height
    // less 4 x 50 pixels. The twelve-task chapter in the next test expects 0 instead.
    EXPECT_FLOAT_EQ(Window()->GetTaskList()->getPositionY(),
                    PixelToPhysical(area->getContentSize().height) - 4 * PixelToPhysical(50));
    EXPECT_EQ(Window()->GetSelectMainTaskID(), 104);
    EXPECT_EQ(TextOf(Root<Dax::CWidgetForm>("juqing_form"), "static_txt1"), "t101410001");
    EXPECT_EQ(TextOf(Root<Dax::CWidgetForm>("juqing_form"), "static_txt2"), "t101410029");
}

TEST_F(MainPage, ALongChapterKeepsEightRowsAndRecyclesOneAtATime)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(212));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->GetTaskList(), nullptr);
    EXPECT_EQ(Window()->GetMainListSize(), 12u);
    std::map<int, int> eight;
    for (int i = 0; i < 8; ++i)
        eight[i] = 212 - i;
    EXPECT_EQ(Rows(), eight);
    EXPECT_FLOAT_EQ(Window()->GetTaskList()->getPositionY(), 0.f);

    // The first argument is the index that leaves and the second the one that comes in: row 0
    // (task 212) goes, and row 8 shows 212 - 8 = 204.
    Window()->mainTaskListCallBack(0, 8);
    eight.erase(0);
    eight[8] = 204;
    EXPECT_EQ(Rows(), eight);
    // Indices outside the list change nothing.
    Window()->mainTaskListCallBack(-1, 12);
    // Twelve tasks have indices 0 to 11, so -1 and 12 lie just outside either end.
    EXPECT_EQ(Rows(), eight);
    // Scrolling back is the same exchange reversed, and index 0 must show task 212 again.
    Window()->mainTaskListCallBack(8, 0);
    eight.erase(8);
    eight[0] = 212;
    EXPECT_EQ(Rows(), eight);
    // Counts the widgets themselves, which would reveal a row that was added without the old one
    // being removed.
    EXPECT_LE(Window()->GetTaskList()->getChildren().size(), 8u);
}

TEST_F(MainPage, ChapterButtonsUpToTheCurrentChapterAreEnabledAndTheArtifactFollowsTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(301));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    EXPECT_EQ(Window()->GetChapter(), 2);
    for (int k = 1; k <= 8; ++k) {
        Dax::CButton* button = Root<Dax::CButton>("task_btn_yuxi_u" + std::to_string(k));
        ASSERT_NE(button, nullptr);
        // Button k stands for chapter k - 1. With the hero in chapter 2, buttons 1 to 3 are
        // reached; button 3 uses task_btn_31.png and button 4 task_btn_43.png.
        const bool reached = k <= 3;
        EXPECT_EQ(button->GetIsEnable(), reached) << k;
        EXPECT_EQ(button->GetStrImage(), "task_btn_" + std::to_string(k) + (reached ? "1" : "3") + ".png") << k;
    }
    EXPECT_EQ(Chapters()->GetSelectedButton(), "task_btn_yuxi_u3");
    EXPECT_EQ(ArtifactPicture(), "task_icon_2_60.png");

    struct Choice {
        int index;
        std::map<int, int> rows;
        bool finished;  // every row grey
    };
    // The page starts on chapter 2, so choosing 7, 0 and then 2 changes the chapter each time.
    // Chapter 2 lists 301 alone, because 302 comes after the current task.
    const Choice choices[] = {
        {7, {{0, 802}, {1, 801}}, true},
        {0, {{0, 104}, {1, 103}, {2, 102}, {3, 101}}, true},
        {2, {{0, 301}}, false},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.index);
        Chapters()->SetSelectedButton(c.index);
        EXPECT_EQ(ArtifactPicture(), "task_icon_" + std::to_string(c.index) + "_60.png");
        EXPECT_EQ(Rows(), c.rows);
        Dax::CButton* first = RowOf(c.rows.at(0));
        ASSERT_NE(first, nullptr);
        // Row 0 is enough to tell the captions apart: a finished task's name is followed by
        // t101410033, the current unfinished one's by t101410032.
        EXPECT_EQ(first->GetText(), "任务" + std::to_string(c.rows.at(0)) + (c.finished ? "t101410033" : "t101410032"));
        EXPECT_EQ(Window()->GetSelectMainTaskID(), 301) << "a chapter choice leaves the detail";
    }
}

TEST_F(MainPage, TheCurrentRowShowsItsProgressAndTheLevelItWaitsFor)
{
    struct Case {
        const char* what;
        int task;
        std::vector<std::pair<int32_t, int32_t>> goods, kills;
        std::string caption;
        engine::Color3B colour;
    };
    const engine::Color3B green(0, 255, 0), red(255, 0, 0);
    const Case cases[] = {
        {"goods goal, no progress", 401, {}, {}, "任务401t101410032", green},
        {"goods goal, short", 401, {{kGoodsItem, 3}}, {}, "任务401t101410032", green},
        {"goods goal, met", 401, {{kGoodsItem, 5}}, {}, "任务401t101410031", green},
        {"kill goal, met", 402, {}, {{kGoalMonster, 3}}, "任务402t101410031", green},
        {"kill goal, short", 402, {}, {{kGoalMonster, 1}}, "任务402t101410032", green},
        {"above the hero's level", 403, {}, {}, "任务403(50t101410030)", red},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The task is set while the window is closed and the window is closed again after each
        // case, so every caption comes from a fresh build.
        ASSERT_NO_FATAL_FAILURE(Current(c.task, c.goods, c.kills));
        ASSERT_NO_FATAL_FAILURE(Open(0, 1));
        Dax::CButton* row = RowOf(c.task);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetText(), c.caption);
        const engine::Color3B got = row->GetColor();
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(MainPage, AMainTaskChangeTakesThePageBackToTheCurrentTaskButLeavesTheButtonLooks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Current(104));
    ASSERT_NO_FATAL_FAILURE(Open(0, 1));
    Dax::CButton* earlier = RowOf(102);
    ASSERT_NE(earlier, nullptr);
    // Picking an earlier row moves the detail from 104 to 102, so the update below has a selection
    // to take back.
    Window()->OnMainList(earlier);
    EXPECT_EQ(Window()->GetSelectMainTaskID(), 102);
    Chapters()->SetSelectedButton(0);

    // The next task opens chapter 1 while the window is open.
    Feed(MsgId::kMainTaskUpdate, MainRecord(201).Encode());
    EXPECT_EQ(Window()->GetSelectMainTaskID(), 201);
    EXPECT_EQ(Window()->GetChapter(), 1);
    EXPECT_EQ(Chapters()->GetSelectedButton(), "task_btn_yuxi_u2");
    // 201 is the first task of chapter 1, so nothing finished stands below it.
    EXPECT_EQ(Rows(), (std::map<int, int>{{0, 201}}));
    EXPECT_EQ(ArtifactPicture(), "task_icon_1_60.png");
    Dax::CButton* reached = Root<Dax::CButton>("task_btn_yuxi_u2");
    EXPECT_FALSE(reached->GetIsEnable()) << "styled only when the window is built";
    // The name is button 2 with look 3, the look of a chapter not reached, although the group now
    // has this button selected.
    EXPECT_EQ(reached->GetStrImage(), "task_btn_23.png");
}

TEST_F(MainPage, WithoutACurrentTaskThePageShowsNothingAndTheWindowStaysUsable)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int task;  // 0: no main task; 999: a task without a template
    };
    // Each pass sends a whole snapshot, so the task 104 that ends the first pass gives way to 999
    // in the second.
    for (const Case& c : {Case{"no main task", 0}, Case{"no template", 999}}) {
        SCOPED_TRACE(c.what);
        fixtures::TaskSnapshot s;
        if (c.task)
            s.main.push_back(MainRecord(c.task));
        ASSERT_NO_FATAL_FAILURE(Snapshot(s));
        ASSERT_NO_FATAL_FAILURE(Open(0, 1));
        ASSERT_NE(Window()->GetRoot(), nullptr);
        EXPECT_EQ(Window()->GetTaskList(), nullptr) << "no list";
        EXPECT_EQ(Window()->GetMainListSize(), 0u);
        Dax::CScrollWidget* detail = Root<Dax::CScrollWidget>("flip_area3");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->GetContainer(), nullptr) << "no detail";
        for (int k = 1; k <= 8; ++k)
            EXPECT_FALSE(Root<Dax::CButton>("task_btn_yuxi_u" + std::to_string(k))->GetIsEnable());
        // A chapter tap finds no list to fill.
        Chapters()->SetSelectedButton(3);
        Window()->SelectPage(1);
        EXPECT_EQ(ShownPage(), 1);
        Window()->SelectPage(0);
        // The task arrives: the page is built for it.
        fixtures::TaskSnapshot arrived;
        arrived.main.push_back(MainRecord(104));
        // The window is still open here, so the list must be created by the snapshot's arrival and
        // not by Open.
        ASSERT_NO_FATAL_FAILURE(Snapshot(arrived));
        EXPECT_EQ(Rows(), (std::map<int, int>{{0, 104}, {1, 103}, {2, 102}, {3, 101}}));
        EXPECT_EQ(Window()->GetSelectMainTaskID(), 104);
        // Closes through the page's own button and waits for the close message to be handled; the
        // next pass opens the window again.
        Tap(Root<Dax::CButton>("currency_btn_close_u1"));
        ASSERT_TRUE(UntilHandled(MsgId::kTaskWindowClose));
        TakeHandled();
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(MainPage, ChapterButtonsAreReachedByTheTableChapterWhateverItsSize)
{
    struct Case {
        int chapter;
        int reached;  // buttons 1..reached enabled
    };
    // Chapter 7 is the last with a button, and anything above it still enables eight. The largest
    // int is the case where chapter + 1 would overflow, and -3 must enable none.
    const Case cases[] = {{7, 8}, {40, 8}, {std::numeric_limits<int>::max(), 8}, {-3, 0}};
    int id = 901;
    for (const Case& c : cases) {
        SMain m;
        m.id = id++;
        m.chapter = c.chapter;
        m.name = "远章";
        Main(m);
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Both loops walk the cases in the same order from 901, so case i has task 901 + i: 902 is the
    // task of chapter 40.
    id = 901;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        ASSERT_NO_FATAL_FAILURE(Current(id++));
        ASSERT_NO_FATAL_FAILURE(Open(0, 1));
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetChapter(), c.chapter);
        for (int k = 1; k <= 8; ++k) {
            Dax::CButton* button = Root<Dax::CButton>("task_btn_yuxi_u" + std::to_string(k));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetIsEnable(), k <= c.reached) << k;
        }
        // Only chapters 0-7 have artifact pictures in the test sheet.
        if (c.chapter >= 0 && c.chapter <= 7) {
            EXPECT_EQ(ArtifactPicture(), "task_icon_" + std::to_string(c.chapter) + "_60.png");
        }
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

} // namespace

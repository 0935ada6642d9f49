// The one-key daily finish panel in the running client: its total fixed at opening
// (20 less the day's accepted tasks), one entry per "DailyTaskFinish" with the bar
// counting the entries before it (empty while nothing is left to count), the entries
// stacked newest at the bottom, the stars of the current daily task's difficulty, the
// entry texts filled with the accepted count, the close button and a panel without
// its layout or list.

#include "DialogKit.h"

#include "Activity/TaskUI/OneKeyRiChang.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

namespace {

using namespace dialogtest;
using Dax::COneKeyRiChang;

// Opens the panel by message, feeds it finished-task events and reads back its numbers and
// widgets. Enter() loads the task templates and texts, Open() sets the accepted count before it
// delivers the open message, and Finished() then plays one finished task through the public
// dispatcher. Control comes in by two ways: opening and closing go through hub messages, while
// finished tasks reach the panel as dispatcher events. An entry takes the accepted count and the
// daily task as they stand at its event, but the total stays as it was at opening.
const char* const kPanel = "m_pOneKeyRiChang";

// Fixture for an open panel. Tests call Enter() once and then Open(); Panel() gives null whenever
// the hub holds no panel, so it is looked up again after a close rather than kept.
class OneKeyPanel : public DialogTest {
protected:
    void Enter()
    {
        // Hard 7, 12, 11, 0 and 1, by the template ids.
        for (int hard : {7, 12, 11, 0, 1})
            Daily(7000 + hard, hard);
        // One %d takes the accepted count. The fifth text starts with %s, so the panel must leave
        // it unfilled: passing a number to %s would make the formatter read it as a pointer.
        Word(COneKeyRiChang::kEntryTxt1, "今日已接%d个");
        Word(COneKeyRiChang::kEntryTxt5, "第%s%d环");
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter({COneKeyRiChang::kTitle, COneKeyRiChang::kSubtitle,
                                                   COneKeyRiChang::kEntryTxt2, COneKeyRiChang::kEntryTxt3,
                                                   COneKeyRiChang::kEntryTxt4}));
        // Drops the messages handled during start-up, so a test that looks at handled messages
        // sees its own.
        TakeHandled();
    }
    COneKeyRiChang* Panel() { return DialogTest::Panel<COneKeyRiChang>(kPanel); }
    void Open(int accepted)
    {
        // The count has to be in the book before the message arrives, because the panel computes
        // its total while opening: 15 accepted gives 20 - 15 = 5.
        ASSERT_NO_FATAL_FAILURE(booktest::SetDailyCount(*Book(), accepted));
        Deliver(MsgId::kOneKeyDailyOpen);
        ASSERT_NE(Panel(), nullptr);
    }
    static void Finished()
    {
        CDailyTaskFinish e;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(e);
    }
    // Gives the file names shown by the five star images, left to right by widget number. A
    // missing image yields a marker with its name, so the comparison fails readably instead of
    // through a null pointer.
    std::vector<std::string> Stars(Dax::CWidgetForm* entry)
    {
        std::vector<std::string> stars;
        for (int i = 1; i <= 5; ++i) {
            const std::string name = "currency_icon_fullstar" + std::to_string(i);
            const Dax::CStaticImage* star = Child<Dax::CStaticImage>(entry, name.c_str());
            stars.push_back(star ? star->GetStrImage() : "<no " + name + ">");
        }
        return stars;
    }
};

TEST_F(OneKeyPanel, OpensWithItsTextsAndTheDaysRemainingTasksAsTotal)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(15));
    Dax::CWidgetForm* window = Panel()->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("task_richang_onekey"), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Text(window, "static_txt1"), "t101410091");
    EXPECT_EQ(Text(window, "static_txt2"), "t101410092");
    EXPECT_FLOAT_EQ(Panel()->GetTotal(), 5.f);
    Dax::CScrollWidget* area = Child<Dax::CScrollWidget>(window, "flip_area");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetContainer(), Panel()->GetList());
    EXPECT_EQ(area->GetDirection(), 1);
    // The count changing later does not move the total.
    ASSERT_NO_FATAL_FAILURE(booktest::SetDailyCount(*Book(), 18));
    EXPECT_FLOAT_EQ(Panel()->GetTotal(), 5.f);
}

TEST_F(OneKeyPanel, TheBarCountsTheEntriesBeforeTheNewOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int accepted;
        std::vector<float> percents;  // after each finished task
    } cases[] = {
        {15, {0.f, 20.f, 40.f, 60.f, 80.f}},
        // Opened with the day's last task accepted: nothing left to count.
        {20, {0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("accepted " + std::to_string(c.accepted));
        ASSERT_NO_FATAL_FAILURE(Open(c.accepted));
        Dax::CProgressUI* bar = Child<Dax::CProgressUI>(Panel()->GetWindow(), "currency_frame_load1");
        ASSERT_NE(bar, nullptr);
        for (size_t k = 0; k < c.percents.size(); ++k) {
            Finished();
            EXPECT_FLOAT_EQ(Panel()->GetPercent(), c.percents[k]) << "after task " << k + 1;
            EXPECT_FLOAT_EQ(bar->GetPercentage(), c.percents[k]);
        }
        EXPECT_EQ(Panel()->GetCount(), static_cast<int>(c.percents.size()));
        // Closing ends the old total and entries; the next case needs a new panel that computes
        // its own.
        Deliver(MsgId::kOneKeyDailyClose);
        EXPECT_EQ(Panel(), nullptr);
    }
}

TEST_F(OneKeyPanel, StacksTheEntriesNewestAtTheBottom)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(10));
    for (int i = 0; i < 3; ++i)
        Finished();
    const std::vector<Dax::CWidgetForm*>& entries = Panel()->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    // Entries are 150 layout pixels high, converted to the units in which widgets are placed.
    const float step = PixelToPhysical(150);
    // The list of entries is in order of arrival, so the last element is the newest and sits at
    // height 0. An older one is lifted by a step for each entry after it: with three entries the
    // first is at 2 steps.
    EXPECT_FLOAT_EQ(entries[2]->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(entries[1]->getPositionY(), step);
    EXPECT_FLOAT_EQ(entries[0]->getPositionY(), 2 * step);
    for (Dax::CWidgetForm* e : entries) {
        EXPECT_FLOAT_EQ(e->getPositionX(), 0.f);
        EXPECT_EQ(e->getParent(), Panel()->GetList());
    }
    // The container must grow with the entries, here to three steps, or the scroll area could not
    // reach the oldest ones.
    EXPECT_FLOAT_EQ(Panel()->GetList()->getContentSize().height, 3 * step);
    EXPECT_FLOAT_EQ(Panel()->GetList()->getContentSize().width, PixelToPhysical(310));
}

TEST_F(OneKeyPanel, ShowsTheCurrentDailyTasksDifficultyInStars)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string F = "currency_icon_fullstar.png", H = "currency_icon_halflstar.png",
                      E = "currency_icon_emptystar.png";
    // A full star stands for two points of difficulty and a half star for one: 7 gives three full,
    // one half and one empty. 12 fills all five with points to spare, and 11 does too, since its
    // odd point has no image left.
    struct Case {
        const char* what;
        int task;  // 0: no current daily task
        std::vector<std::string> stars;
    } cases[] = {
        {"difficulty 7", 7007, {F, F, F, H, E}},
        {"difficulty 12", 7012, {F, F, F, F, F}},
        {"difficulty 11: the half star would be a sixth", 7011, {F, F, F, F, F}},
        {"difficulty 1", 7001, {H, E, E, E, E}},
        {"difficulty 0", 7000, {E, E, E, E, E}},
        {"a template not in the table", 7999, {E, E, E, E, E}},
        {"no current daily task", 0, {E, E, E, E, E}},
    };
    ASSERT_NO_FATAL_FAILURE(Open(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel stays open through all cases and the task is swapped under it, so the new
        // entry must read the task current at its event, not the one at opening.
        if (c.task) {
            ASSERT_NO_FATAL_FAILURE(SetDaily(c.task, 1, 3));
        } else {
            Book()->DestroyDaily();
        }
        Finished();
        ASSERT_FALSE(Panel()->GetEntries().empty());
        // The last entry belongs to this case; those before it keep the stars of earlier cases.
        EXPECT_EQ(Stars(Panel()->GetEntries().back()), c.stars);
    }
}

TEST_F(OneKeyPanel, FillsTheEntryTextsWithTheAcceptedCountOnlyWhereANumberBelongs)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(12));
    Finished();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_FALSE(Panel()->GetEntries().empty());
    Dax::CWidgetForm* entry = Panel()->GetEntries().back();
    EXPECT_EQ(Text(entry, "static_txt1"), "今日已接12个");
    EXPECT_EQ(Text(entry, "static_txt2"), "t101410038");
    EXPECT_EQ(Text(entry, "static_txt3"), "t101410037");
    EXPECT_EQ(Text(entry, "static_txt4"), "t101410094");
    // A table text whose first conversion wants a word gets no number at all.
    EXPECT_EQ(Text(entry, "static_txt5"), "第%s%d环");
    // The count moving on shows in the next entry.
    ASSERT_NO_FATAL_FAILURE(booktest::SetDailyCount(*Book(), 13));
    Finished();
    EXPECT_EQ(Text(Panel()->GetEntries().back(), "static_txt1"), "今日已接13个");
}

TEST_F(OneKeyPanel, CloseAsksTheHubToDeleteThePanelAndItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(15));
    Finished();
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(Panel()->GetWindow(), "currency_btn_close_u1"));
    // The press posts the close message; the hub handles it in the next frame, and the panel is
    // gone after that.
    Frames(1);
    EXPECT_EQ(TakeHandledOf({MsgId::kOneKeyDailyClose}), std::vector<unsigned int>{MsgId::kOneKeyDailyClose});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("task_richang_onekey"), nullptr);
    // Deleting the panel must also take its listener off the dispatcher, or this event would call
    // into a destroyed object.
    Finished();  // heard by no one
}

class OneKeyPanelBroken : public OneKeyPanel {
};

TEST_F(OneKeyPanelBroken, WithoutItsLayoutItStillCountsButAddsNothing)
{
    // Set before Enter(), so the layout is already withheld when the panel is asked for.
    m_skipLayouts = {uiw::kOneKeyLayout};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(15));
    EXPECT_EQ(Panel()->GetWindow(), nullptr);
    EXPECT_FLOAT_EQ(Panel()->GetTotal(), 5.f);
    Finished();
    // The panel object exists without a window and has its total, but the event has no list to add
    // an entry to.
    EXPECT_EQ(Panel()->GetCount(), 0);
}

TEST_F(OneKeyPanelBroken, WithoutItsEntryLayoutTheBarStillMoves)
{
    m_skipLayouts = {uiw::kOneKeyEntryLayout};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(15));
    Finished();
    Finished();
    // Two events add no entry when the entry layout cannot be built. The percentage is worked out
    // from the entries held, so it is 0 / 5 both times.
    EXPECT_EQ(Panel()->GetCount(), 0);
    EXPECT_FLOAT_EQ(Panel()->GetPercent(), 0.f) << "no entry was added before";
}

} // namespace

// The recurring-activity panel through a bare UI hub: built only with its layout, asking for
// the list; main-type tabs (eight at most), the label column of the chosen tab with its
// marks, the selection that survives new lists, the empty-list notice, and the time-left
// text that counts down once a second, also past 24.8 days.

#include "ActivityListKit.h"
#include "ActivityPanels/CycleActivity.h"
#include "CycleDialogKit.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"

namespace activitytest {
namespace {

using Dax::CCycleActivity;

// The fixture owns the activity list and feeds it packed bytes through List(), while the panel is
// driven by numbered messages and read back through its widgets. The accessors below look a widget
// up anew at each call, because a new list or another tab can replace the rows; a pointer kept
// across such a step may be stale.
class CyclePanelTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the lines after it write below m_root.
        CycleDialogTest::SetUp();
        // The time format ends in seconds, yet the countdown test expects texts that stop at the
        // minutes, and the ended text is expected behind the same prefix.
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{108500001, "精彩活动"}, {108510012, "暂无活动"},
                                        {102820031, "剩余:%d天%d时%d分%d秒"}, {102810082, "已结束"}}));
        // Emptied in a step of its own: reset(new ...) alone would construct the new object while
        // the old one is still alive. The table has to be on disk before this point for the new
        // words to come from it.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        for (const char* layout : {uiw::kCyclePanelLayout, uiw::kCycleLabelLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
        m_list.reset(new Dax::COpenServerMain());
        // Requests and posts made during set-up are dropped here and on the next line, so a test
        // that compares them whole sees only its own.
        m_sent.clear();
        Posted();
    }
    void TearDown() override
    {
        // The hub goes before the list, so the panel is gone by the time the list object is
        // destroyed.
        DropHub();
        m_list.reset();
        CycleDialogTest::TearDown();
    }

    // A recurring activity of main type `main` (page kind 9) in `group`.
    static ActivityRow Cycle(int id, int main, int group, int state = 1, int recommend = 0)
    {
        // The type number packs the main type above the page kind: main type 51 gives 51 * 10000 +
        // 9 = 510009. The remainder by 10000 is what makes the row count for this panel.
        ActivityRow r = Activity(id, main * 10000 + 9, state);
        r.group = group;
        r.recommend = recommend;
        // One string feeds two widgets: the title value becomes the tab's text and the cell value
        // the label's. Main type 51 with group 3 gives "[title:类51,cell:组3]".
        r.config = "[title:类" + std::to_string(main) + ",cell:组" + std::to_string(group) + "]";
        return r;
    }
    // A call hands over a complete list, not an addition. Tests take a tab or a label away by
    // leaving its rows out of the next call.
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    CCycleActivity* Panel() const
    {
        // The base finds a panel by class name and returns an untyped pointer, so this cast is
        // unchecked and the name must match the type. A null result stays null.
        return static_cast<CCycleActivity*>(const_cast<void*>(CycleDialogTest::Panel("CCycleActivity")));
    }
    Dax::CWidgetForm* Form() const { return Panel() ? Panel()->GetForm() : nullptr; }
    Dax::CCheckbox* Tab(int n) const
    {
        // Tabs count from 1, so Tab(3) looks for "currency_btn503".
        return Child<Dax::CCheckbox>(Form(), ("currency_btn50" + std::to_string(n)).c_str());
    }
    Dax::CWidgetForm* Column() const
    {
        Dax::CScrollWidget* area = Child<Dax::CScrollWidget>(Form(), "flip_area1");
        return area ? area->GetContainer() : nullptr;
    }
    // The label rows from the bottom up.
    std::vector<Dax::CWidgetForm*> Rows() const
    {
        std::vector<Dax::CWidgetForm*> rows;
        if (Column())
            for (engine::Node* n : Column()->getChildren())
                rows.push_back(dynamic_cast<Dax::CWidgetForm*>(n));
        return rows;
    }
    static Dax::CButton* Label(Dax::CWidgetForm* row) { return Child<Dax::CButton>(row, "currency_btn411"); }
    Dax::CButton* LabelOf(int group) const
    {
        // A label's key is its group number, which makes it findable whatever its place in the
        // column. Null means that the chosen tab has no such group.
        for (Dax::CWidgetForm* row : Rows())
            if (Label(row) && Label(row)->getKey() == group)
                return Label(row);
        return nullptr;
    }

    std::unique_ptr<Dax::COpenServerMain> m_list;
};

TEST_F(CyclePanelTest, ItIsBuiltOnlyWithItsLayoutAndToggles)
{
    // std::remove returns 0 on success, so the assertion also proves that the layout was there to
    // be taken away.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/loop.ui").c_str()), 0);
    Send(10098);
    EXPECT_EQ(Panel(), nullptr) << "no window, no panel";
    EXPECT_EQ(Windows(), 0u);
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kCyclePanelLayout));
    m_sent.clear();
    Send(10098);
    ASSERT_NE(Panel(), nullptr) << "the next 10098 tries anew";
    EXPECT_EQ(Requests(), std::vector<unsigned int>({138202}));
    ASSERT_NE(Child<Dax::CStaticText>(Form(), "static_txt1"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Form(), "static_txt1")->GetText(), "精彩活动");
    EXPECT_EQ(Windows(), 1u);
    Send(10098);
    EXPECT_EQ(Panel(), nullptr) << "a toggle";
    EXPECT_EQ(Windows(), 0u);
    Send(10098);
    ASSERT_NE(Panel(), nullptr);
    // Drained so that the next check sees only what the close button posts.
    Posted();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Form(), "currency_btn_close_u1")));
    // The button only posts 10099; the panel stays until the test sends that message through the
    // hub.
    EXPECT_EQ(Posted(), std::vector<unsigned int>({10099}));
    Send(10099);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(CyclePanelTest, EightMainTypesAtMostAndTheEmptyListNotice)
{
    Send(10098);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Tab(1), nullptr);
    EXPECT_FALSE(Tab(1)->GetText() == "类51") << "nothing before the first list";
    std::vector<ActivityRow> rows;
    // Nine main types arrive in descending order. Ascending tabs therefore show sorting, and 59,
    // the ninth, is the one left without a tab.
    for (int main = 59; main >= 51; --main)
        rows.push_back(Cycle(1000 + main, main, 2));
    // The row with the lowest id has the higher group, so selecting group 2 below shows that the
    // order comes from the group and not from the id.
    rows.push_back(Cycle(900, 51, 7));
    List(rows);
    for (int n = 1; n <= 8; ++n) {
        ASSERT_NE(Tab(n), nullptr);
        EXPECT_TRUE(Tab(n)->isVisible()) << n;
        EXPECT_EQ(Tab(n)->getKey(), 50 + n) << "ascending main types";
        EXPECT_EQ(Tab(n)->GetText(), "类" + std::to_string(50 + n));
    }
    EXPECT_EQ(Panel()->GetCurMainType(), 51) << "the first tab is selected at load";
    EXPECT_EQ(Panel()->GetCurGroup(), 2) << "its top label is the lowest group";
    ASSERT_NE(Child<Dax::CStaticText>(Form(), "static_txt2"), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticText>(Form(), "static_txt2")->isVisible());

    // The type 10005 has page kind 5, not 9, so the list is not empty but holds nothing for this
    // panel.
    List({Activity(5000, 10005, 1)});
    Dax::CStaticText* notice = Child<Dax::CStaticText>(Form(), "static_txt2");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->GetText(), "暂无活动");
    ASSERT_NE(Tab(8), nullptr);
    EXPECT_TRUE(Tab(8)->isVisible()) << "the tabs of the last list stay";
    // The two labels are groups 2 and 7 of main type 51, left from the list before.
    EXPECT_EQ(Rows().size(), 2u);

    List({Cycle(1051, 51, 2)});
    EXPECT_FALSE(notice->isVisible());
    ASSERT_NE(Tab(1), nullptr);
    EXPECT_TRUE(Tab(1)->isVisible());
    ASSERT_NE(Tab(2), nullptr);
    EXPECT_FALSE(Tab(2)->isVisible());
    // A hidden tab is also wiped, so neither its old text nor its old main type remains on it.
    EXPECT_EQ(Tab(2)->GetText(), "");
    EXPECT_EQ(Tab(2)->getKey(), 0);
}

TEST_F(CyclePanelTest, LabelsStackFromTheHighestGroupWithTheirMarks)
{
    Send(10098);
    ASSERT_NE(Panel(), nullptr);
    // Group 3 has two rows of state 0, one of them recommended; group 5 mixes states 0 and 1;
    // group 9 has states 2 and 3. A mark thus sums up a whole group: a single recommended row is
    // enough for group 3.
    List({Cycle(10, 51, 3, 0), Cycle(11, 51, 3, 0, 1), Cycle(20, 51, 5, 0), Cycle(21, 51, 5, 1), Cycle(30, 51, 9, 2),
          Cycle(31, 51, 9, 3)});
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        int group;
        bool recommended;
        bool reached;
        const char* image;
    };
    // Listed in the order Rows() returns, from the highest group at y = 0 upwards. The image is
    // compared only where the reached mark is visible.
    const Case cases[] = {{9, false, false, ""}, {5, false, true, "loop_yidacheng.png"}, {3, true, true, "loop_yilingqu.png"}};
    float y = 0.f;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_NE(Label(rows[i]), nullptr);
        EXPECT_EQ(Label(rows[i])->getKey(), c.group) << i;
        EXPECT_EQ(Label(rows[i])->GetText(), "组" + std::to_string(c.group));
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), y) << "group " << c.group;
        // Summing the heights makes each row start exactly where the one below it ends; the final
        // sum must equal the column's height.
        y += rows[i]->getContentSize().height;
        ASSERT_NE(Child<Dax::CStaticImage>(rows[i], "loop_tuijian1"), nullptr);
        EXPECT_EQ(Child<Dax::CStaticImage>(rows[i], "loop_tuijian1")->isVisible(), c.recommended) << c.group;
        Dax::CStaticImage* reach = Child<Dax::CStaticImage>(rows[i], "loop_yidacheng1");
        ASSERT_NE(reach, nullptr);
        EXPECT_EQ(reach->isVisible(), c.reached) << c.group;
        if (c.reached) {
            EXPECT_EQ(reach->GetStrImage(), c.image) << c.group;
        }
    }
    ASSERT_NE(Column(), nullptr);
    EXPECT_FLOAT_EQ(Column()->getContentSize().height, y);
    EXPECT_EQ(Panel()->GetCurGroup(), 3) << "group 3, at the top, is selected first";
    ASSERT_NE(Panel()->GetSelectEffect(), nullptr);
    EXPECT_EQ(Panel()->GetSelectEffect()->getParent(), LabelOf(3));
    EXPECT_FALSE(Panel()->GetSelectEffect()->GetIsEnable());
}

TEST_F(CyclePanelTest, TheSelectionSurvivesNewListsAndResetsWhereItMust)
{
    Send(10098);
    ASSERT_NE(Panel(), nullptr);
    // Group 5 exists under both main types, while 3 and 8 belong to one each. Switching tabs can
    // therefore test both the kept and the lost selection.
    const std::vector<ActivityRow> both = {Cycle(10, 51, 3), Cycle(20, 51, 5), Cycle(30, 52, 5), Cycle(40, 52, 8)};
    List(both);
    Panel()->OnLableClicked(LabelOf(5));
    EXPECT_EQ(Panel()->GetCurGroup(), 5);
    ASSERT_NE(Panel()->GetSelectEffect(), nullptr);
    EXPECT_EQ(Panel()->GetSelectEffect()->getParent(), LabelOf(5));
    // Called directly to store a scroll position; -40 differs from the reset value 1, so a later
    // check can tell keeping from resetting.
    Panel()->OnScorllEnd(0.f, -40.f);
    Panel()->OnLableClicked(LabelOf(5));
    EXPECT_FLOAT_EQ(Panel()->GetScrollOffset().y, -40.f) << "the selected label again changes nothing";

    List(both);
    EXPECT_EQ(Panel()->GetCurMainType(), 51);
    EXPECT_EQ(Panel()->GetCurGroup(), 5) << "the same label after a new list";
    ASSERT_NE(Panel()->GetSelectEffect(), nullptr);
    EXPECT_EQ(Panel()->GetSelectEffect()->getParent(), LabelOf(5));
    EXPECT_FLOAT_EQ(Panel()->GetScrollOffset().y, -40.f) << "and the list keeps its place";

    // Another tab with the same group keeps the place; one without resets it.
    ASSERT_TRUE(Tap(Tab(2)));
    EXPECT_EQ(Panel()->GetCurMainType(), 52);
    EXPECT_EQ(Panel()->GetCurGroup(), 5);
    EXPECT_FLOAT_EQ(Panel()->GetScrollOffset().y, -40.f);
    Panel()->OnLableClicked(LabelOf(8));
    EXPECT_EQ(Panel()->GetCurGroup(), 8);
    EXPECT_FLOAT_EQ(Panel()->GetScrollOffset().y, 1.f) << "another label of the same tab starts at the top";
    Panel()->OnScorllEnd(0.f, -20.f);
    ASSERT_TRUE(Tap(Tab(1)));
    EXPECT_EQ(Panel()->GetCurMainType(), 51);
    EXPECT_EQ(Panel()->GetCurGroup(), 3) << "no group 8 there: the top label";
    EXPECT_FLOAT_EQ(Panel()->GetScrollOffset().y, 1.f);

    // The selected group goes: the top label; the main type goes: nothing is rebuilt.
    Panel()->OnLableClicked(LabelOf(5));
    // Main type 51 loses the selected group 5 but still has group 3 to fall back on, and main type
    // 52 stays for the next step.
    List({Cycle(10, 51, 3), Cycle(30, 52, 5)});
    EXPECT_EQ(Panel()->GetCurGroup(), 3);
    ASSERT_TRUE(Tap(Tab(2)));
    EXPECT_EQ(Panel()->GetCurMainType(), 52);
    Dax::CWidgetForm* column = Column();
    List({Cycle(10, 51, 3)});
    // An unchanged container pointer shows that the column was left alone, although main type 52
    // is no longer in the list.
    EXPECT_EQ(Column(), column);
    EXPECT_EQ(Panel()->GetCurMainType(), 52);
}

TEST_F(CyclePanelTest, TheTimeLeftCountsDownInMinutes)
{
    Send(10098);
    ASSERT_NE(Panel(), nullptr);
    Dax::CStaticText* text = Child<Dax::CStaticText>(Form(), "static_txt1");
    ASSERT_NE(text, nullptr);
    // The second's accumulator outlives panels: one tick leaves it at zero.
    Panel()->InitActivityTime(text, 5);
    Panel()->OnUpdate(1.1f);
    // 90061 = 86400 + 3600 + 60 + 1 seconds, one of each unit, so a mixed-up divisor would show.
    Panel()->InitActivityTime(text, 90061);
    EXPECT_EQ(text->GetText(), "剩余:1天1时1分");
    Panel()->OnUpdate(0.6f);
    EXPECT_EQ(Panel()->GetRemainTime(), 90061000);
    // With 0.6 already gathered, these four updates give 1.2, 0.6, 1.2 and 0.6, because a tick
    // sets the gathered time back to zero. That is two ticks, so 90061 becomes 90059 seconds and
    // the minute drops to 0.
    for (int i = 0; i < 2; ++i) {
        Panel()->OnUpdate(0.6f);
        Panel()->OnUpdate(0.6f);
    }
    EXPECT_EQ(text->GetText(), "剩余:1天1时0分");
    EXPECT_EQ(Panel()->GetRemainTime(), 90059000);

    // Past 24.8 days the count still fits.
    Panel()->InitActivityTime(text, 3000000);
    EXPECT_EQ(text->GetText(), "剩余:34天17时20分");
    // The count is kept in milliseconds, and 3,000,000,000 exceeds the 2,147,483,647 of a signed
    // 32-bit integer. In the text, 34 days take 2,937,600 seconds and the other 62,400 are 17
    // hours and 20 minutes.
    EXPECT_EQ(Panel()->GetRemainTime(), 3000000000LL);

    Panel()->InitActivityTime(text, 0);
    EXPECT_EQ(text->GetText(), "剩余:已结束");
    for (int i = 0; i < 4; ++i)
        Panel()->OnUpdate(1.1f);
    EXPECT_EQ(text->GetText(), "剩余:已结束") << "no countdown";

    // One second against three ticks: the further ticks must not take the count below zero. The
    // text runs down to zeros and does not change to the ended text.
    Panel()->InitActivityTime(text, 1);
    Panel()->OnUpdate(1.1f);
    Panel()->OnUpdate(1.1f);
    Panel()->OnUpdate(1.1f);
    EXPECT_EQ(Panel()->GetRemainTime(), 0) << "it stops at zero";
    EXPECT_EQ(text->GetText(), "剩余:0天0时0分");
    // With no text to write to, a tick must pass quietly and leave the earlier widget as it was.
    Panel()->InitActivityTime(nullptr, 5);
    Panel()->OnUpdate(1.1f);
    EXPECT_EQ(text->GetText(), "剩余:0天0时0分");
}

} // namespace
} // namespace activitytest

// The artifact tip: the hero's current main-story chapter and the bonuses summed over
// the chapters before it, packed upwards; the operator events of its opening and closing.

#include <gtest/gtest.h>

#include "PetTipsKit.h"

namespace pettipstest {

namespace {

// SetUp maps these tasks to chapters 1 and 3. The chapter comes from that mapping, not from the
// digits of the task id.
const int kChapterOneTask = 1001;
const int kChapterThreeTask = 1003;

// Fixture for the artifact tip. Words, task mapping and chapter records are set before Start(),
// and the hero's main task after it, before the tip opens and works out its chapter.
class ShenQiTip : public PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        for (int id = 101420100; id <= 101420112; ++id) words[id] = T(id);
        // Bonus texts are templates: one number each, other "%" sequences kept.
        words[101420104] = "%s内力+%d";
        // This must follow the loop, which would overwrite it. The doubled percent sign comes out
        // as one, so a sum of 9 reads "命中+9%", while the "%s" of the other template stays as
        // written.
        words[101420110] = "命中+%d%%";
        mainTasks = {{kChapterOneTask, 1}, {kChapterThreeTask, 3}};
    }
    // Chapter records of the ten values.
    void Chapter(int chapter, std::array<int, 10> values) {
        fixtures::ChapterBonus c;
        c.chapter = chapter;
        c.values = values;
        tables.chapters.push_back(c);
    }
    Dax::CShenQiTips& Tip() { return Tips().GetShenQiTips(); }
    Dax::CWidgetForm* Form() { return Tip().GetWindow(); }
    // Entry 0 belongs to static_txt5 and entry 7 to static_txt12. Rows past the end of the list
    // must still hold the layout's words, so two entries also check that rows 7 to 12 were not
    // touched, and an empty list checks all eight.
    void ExpectLines(const std::vector<std::string>& lines) {
        for (int row = 5; row <= 12; ++row) {
            const std::string name = "static_txt" + std::to_string(row);
            const size_t i = static_cast<size_t>(row - 5);
            EXPECT_EQ(TextOf(Form(), name), i < lines.size() ? lines[i] : Layout(name)) << name;
        }
    }
};

}  // namespace

TEST_F(ShenQiTip, TheFirstChapterWithoutARecordShowsNoBonus) {
    // With nines throughout, counting chapter 1 by mistake would fill the rows at once.
    Chapter(1, {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}});  // the current chapter itself never counts
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterOneTask));
    ASSERT_TRUE(Tips().ShowTips(std::string("ShenQi")));
    ASSERT_TRUE(Registered(Form()));
    EXPECT_EQ(TextOf(Form(), "static_txt1"), T(101420100));
    EXPECT_EQ(TextOf(Form(), "static_txt2"), T(101420101));
    EXPECT_EQ(TextOf(Form(), "static_txt3"), "(1)");
    EXPECT_EQ(TextOf(Form(), "static_txt4"), T(101420102));
    ExpectLines({});
    EXPECT_EQ(TextOf(Form(), "static_txt13"), T(101420111));
    EXPECT_EQ(TextOf(Form(), "static_txt14"), T(101420112));
    EXPECT_EQ(Form()->getZOrder(), 100);
}

TEST_F(ShenQiTip, FixedTextsTheTableLacksAreSetEmpty) {
    // An id the text table lacks reads as an empty text: the layout's words go.
    const struct {
        int id;
        const char* widget;
    } cases[] = {{101420100, "static_txt1"}, {101420101, "static_txt2"}, {101420102, "static_txt4"},
                 {101420111, "static_txt13"}, {101420112, "static_txt14"}};
    // Leaves the ids out before Start(), in place of the texts SetUp gave them.
    for (const auto& c : cases) words[c.id] = kLeaveOut;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterOneTask));
    ASSERT_TRUE(Tip().ShowTips());
    for (const auto& c : cases) EXPECT_EQ(TextOf(Form(), c.widget), "") << c.widget;
    EXPECT_EQ(TextOf(Form(), "static_txt3"), "(1)");
    // These absent texts are not reported as empty, although their widgets are emptied.
    EXPECT_EQ(ReportLines("返回空字符串"), 0);
}

TEST_F(ShenQiTip, PositiveSumsPackUpwardsAndTheEighthAndTenthNeverShow) {
    // Chapters 0 and 2 sum for chapter 3; chapter 1 is missing and adds nothing.
    Chapter(0, {{-3, 5, 0, 0, 0, 0, 0, 4, 8, 6}});
    Chapter(2, {{2, 1, 0, 0, 0, 0, 0, 1, 1, 1}});
    // Large values make a wrong bound visible: with chapter 3 counted, the first sum would be -1 +
    // 50 = 49 and get a line. Without it the second sum takes static_txt5 and the ninth
    // static_txt6, as skipped sums leave no gap.
    Chapter(3, {{50, 50, 50, 50, 50, 50, 50, 50, 50, 50}});
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterThreeTask));
    ASSERT_TRUE(Tip().ShowTips());
    EXPECT_EQ(TextOf(Form(), "static_txt3"), "(3)");
    // First sum -1: no line; second 6, ninth 9; eighth 5 and tenth 7 have none.
    ExpectLines({"%s内力+6", "命中+9%"});
}

TEST_F(ShenQiTip, EveryShownSumHasItsOwnText) {
    // All ten sums are positive, but the eighth and tenth have no line. The other eight fill
    // static_txt5 to static_txt12 exactly, with the ninth sum in the last row.
    Chapter(0, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterThreeTask));
    ASSERT_TRUE(Tip().ShowTips());
    ExpectLines({T(101420103), "%s内力+2", T(101420105), T(101420106), T(101420107), T(101420108), T(101420109),
                 "命中+9%"});
}

TEST_F(ShenQiTip, OpeningTwiceIsOneOpeningAndClosingRaisesItsEventOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterOneTask));
    ASSERT_TRUE(Tip().ShowTips());
    Dax::CWidgetForm* first = Form();
    // A second call on an open tip returns true but keeps the same window and raises no further
    // opening event.
    EXPECT_TRUE(Tip().ShowTips());
    EXPECT_EQ(Form(), first);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_EQ(m_operators.Count(1025, 1), 1);
    EXPECT_EQ(m_operators.Count(1025, 2), 0);
    Tips().CloseAllTips();
    // Closing a closed tip does nothing, through the manager or directly: three calls give one
    // event with the value 2.
    Tips().CloseAllTips();
    Tip().CloseTips();
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(m_operators.Count(1025, 2), 1);
}

TEST_F(ShenQiTip, OnlyTheExactTextReachesIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterOneTask));
    // The match heeds case and trailing spaces. The return value for these texts is left
    // unchecked; what counts is that the tip stays closed.
    for (const char* other : {"shenqi", "SHENQI", "ShenQi ", ""}) {
        Tips().ShowTips(std::string(other));
        EXPECT_FALSE(Tip().IsOpen()) << other;
    }
    EXPECT_TRUE(Tips().ShowTips(std::string("ShenQi")));
    EXPECT_TRUE(Tip().IsOpen());
    EXPECT_TRUE(Tip().IsContainsPoint(Middle(Form())));
}

TEST_F(ShenQiTip, AMissingNeededTextShowsNothing) {
    // Chapter 0 lies before the hero's chapter 3, so its 5 gives exactly one bonus line. That line
    // makes static_txt5 a needed widget and leaves static_txt6 unused.
    Chapter(0, {{0, 5, 0, 0, 0, 0, 0, 0, 0, 0}});
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SetMainTask(kChapterThreeTask));
    const struct {
        const char* omit;
        bool shown;
    } cases[] = {{"static_txt1", false}, {"static_txt3", false}, {"static_txt4", false}, {"static_txt5", false},
                 {"static_txt6", true},  // only one line is written
                 {"static_txt13", false}, {"static_txt14", false}};
    for (const auto& c : cases) {
        // Rewrites the layout for each round with one widget missing. The next opening reads it
        // anew, which is why a shown tip has to be closed at the end of its round: an open one
        // would just return true.
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "task_shenqi_tips.ui", {c.omit}));
        EXPECT_EQ(Tip().ShowTips(), c.shown) << c.omit;
        EXPECT_EQ(Windows(), c.shown ? 1u : 0u) << c.omit;
        Tip().CloseTips();
    }
    // Only the one shown tip raised its events.
    EXPECT_EQ(m_operators.Count(1025, 1), 1);
    // The six failed openings raise neither event, and neither does CloseTips after them.
    EXPECT_EQ(m_operators.Count(1025, 2), 1);
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/task_shenqi_tips.ui").c_str()), 0);
    EXPECT_FALSE(Tip().ShowTips());
}

}  // namespace pettipstest

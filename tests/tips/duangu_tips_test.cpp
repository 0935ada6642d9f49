// The bone-forging tip: the bar and percentage within each of the two stages, the stage
// line, a hero without a mount, the report of a missing widget, and a repeated show.

#include "gem_tips_kit.h"
#include "Logic/Tips/DuanGuTips.h"

namespace gemtipstest {
namespace {

// Drives one tip window through the shared fixture: the tests set a mount value or damage the
// layout or text table, start the world, show the tip and read its widgets back. Layout and text
// changes go in before Start(). ShowTips() fills the widgets from the hero's mount at the moment
// of a fresh show, so the value must be set before it and the window closed before the next value
// can appear.
const char* const kReport = "断骨草功能存在异常！";

class DuanGuTipTest : public GemTipsTest {
protected:
    void SetUp() override
    {
        GemTipsTest::SetUp();
        // A fatal assertion in the base SetUp() only returns from that function, so it has to be
        // checked for here.
        if (HasFatalFailure())
            return;
        // This line needs a printf format, so its id is kept out of TextIds() and filled here. The
        // doubled sign prints one: 20 gives 已锻20%.
        m_text[100420044] = "已锻%d%%";
    }

    void CloseAll() override { m_tip.CloseTips(); }

    std::vector<int> TextIds() const override { return {100420040, 100420041, 100420042, 100420043, 100420045}; }

    Dax::CWidgetForm* Window() const { return m_tip.GetWindow(); }
    // Gives -1 when the bar is not found. The tests expect 0 to 98, so a missing bar fails the
    // comparison instead of dereferencing null.
    float Bar() const
    {
        Dax::CProgressUI* bar = In<Dax::CProgressUI>(Window(), "currency_frame_load1");
        return bar ? bar->GetPercentage() : -1.f;
    }
    // The three explanation lines wrap at their own width.
    void ExpectExplanations() const
    {
        const std::pair<const char*, int> lines[] = {
            {"static_txt3", 100420041}, {"static_txt5", 100420042}, {"static_txt6", 100420043}};
        for (const auto& line : lines) {
            Dax::CStaticText* text = In<Dax::CStaticText>(Window(), line.first);
            // A fatal assertion leaves this helper only; the calling test carries on with its next
            // statement.
            ASSERT_NE(text, nullptr) << line.first;
            EXPECT_EQ(text->GetText(), T(line.second)) << line.first;
            EXPECT_EQ(text->GetReturnWidth(), text->getContentSize().width) << line.first;
            // Without this, two widths of zero would satisfy the equality above.
            EXPECT_GT(text->GetReturnWidth(), 0.f) << line.first;
        }
    }

    Dax::CDuanGuTips m_tip;
};

TEST_F(DuanGuTipTest, ProgressWithinEachStage)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        short value;
        float bar;
        std::string percent, stage;
    };
    // Each stage spans 50 points at 2 percent a point: 49 gives 98, 50 starts the second stage at
    // 0, and 51 gives (51 - 50) * 2 = 2.
    const Case cases[] = {
        {0, 0.f, "已锻0%", T(100420040)},   {1, 2.f, "已锻2%", T(100420040)},
        {49, 98.f, "已锻98%", T(100420040)}, {50, 0.f, "已锻0%", T(100420045)},
        {51, 2.f, "已锻2%", T(100420045)},   {99, 98.f, "已锻98%", T(100420045)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HeroMount(c.value);
        ASSERT_TRUE(m_tip.ShowTips());
        ASSERT_TRUE(Registered(Window()));
        EXPECT_EQ(Window()->getZOrder(), 100);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(TextIn(Window(), "static_txt1"), c.percent);
        EXPECT_EQ(TextIn(Window(), "static_txt2"), c.stage);
        ExpectExplanations();
        // A window left open would answer the next show with this case's values.
        m_tip.CloseTips();
        EXPECT_EQ(WindowCount(), 0u);
    }
}

TEST_F(DuanGuTipTest, WithoutAMountOnlyTheExplanationsAreFilled)
{
    // The percentage and stage lines are not even needed then; the bar is.
    struct Case {
        const char* without;
        bool shown;
    };
    const Case cases[] = {{"", true}, {"static_txt1", true}, {"static_txt2", true}, {"currency_frame_load1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.without);
        // Starts from a whole layout again, so that cuts do not pile up from case to case.
        m_layouts = uiw::GemTipLayoutOptions();
        m_layouts.cuts["player_duangu.ui"].without.insert(c.without);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(m_tip.ShowTips(), c.shown);
        // Holds for the case without the bar too: ShowTips() returns false there, yet the window
        // stays open.
        ASSERT_TRUE(m_tip.IsOpen());
        if (c.shown) {
            EXPECT_FLOAT_EQ(Bar(), 0.f);
            // A std::string makes the comparison below go by content; two const char pointers
            // would be compared by address.
            for (const std::string name : {"static_txt1", "static_txt2"}) {
                if (name != c.without) {
                    EXPECT_EQ(TextIn(Window(), name), "layout:" + name);
                }
            }
            ExpectExplanations();
        }
        m_tip.CloseTips();
    }
}

TEST_F(DuanGuTipTest, AMissingWidgetIsReportedAndLeavesTheWindowUp)
{
    // A mount is needed here: without one the tip does not miss static_txt1 or static_txt2, and
    // their cases would not fail.
    HeroMount(20);
    struct Case {
        const char* widget;
        bool asText;
    };
    // The close button and the bar are also tried as a text, a widget that exists but is of the
    // wrong kind. The text lines have no such case, since a text is what they should be.
    const Case cases[] = {
        {"currency_btn_close_u21", false}, {"currency_btn_close_u21", true}, {"currency_frame_load1", false},
        {"currency_frame_load1", true},    {"static_txt1", false},           {"static_txt2", false},
        {"static_txt3", false},            {"static_txt5", false},           {"static_txt6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widget) + (c.asText ? " as a text" : ""));
        m_layouts = uiw::GemTipLayoutOptions();
        if (c.asText)
            m_layouts.cuts["player_duangu.ui"].asText.insert(c.widget);
        else
            m_layouts.cuts["player_duangu.ui"].without.insert(c.widget);
        ASSERT_NO_FATAL_FAILURE(Start());
        // Cleared after Start(), so that only lines written by the show are counted.
        ClearReport();
        EXPECT_FALSE(m_tip.ShowTips());
        EXPECT_EQ(ReportLines(kReport), 1);
        EXPECT_TRUE(m_tip.IsOpen());
        EXPECT_TRUE(Registered(Window()));
        // Until the tips close, a show answers from the open window.
        EXPECT_TRUE(m_tip.ShowTips());
        m_tip.CloseTips();
        EXPECT_EQ(WindowCount(), 0u);
    }
    // A whole layout reports nothing.
    m_layouts = uiw::GemTipLayoutOptions();
    ASSERT_NO_FATAL_FAILURE(Start());
    ClearReport();
    EXPECT_TRUE(m_tip.ShowTips());
    EXPECT_EQ(ReportLines(kReport), 0);
}

TEST_F(DuanGuTipTest, ARepeatedShowChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    HeroMount(10);
    ASSERT_TRUE(m_tip.ShowTips());
    Dax::CWidgetForm* first = Window();
    // 70 would read 40 percent in the second stage, so the checks below can tell a refill from the
    // untouched 10 * 2 = 20.
    HeroMount(70);
    EXPECT_TRUE(m_tip.ShowTips());
    EXPECT_EQ(Window(), first);
    EXPECT_FLOAT_EQ(Bar(), 20.f);
    EXPECT_EQ(TextIn(Window(), "static_txt1"), "已锻20%");
    EXPECT_EQ(TextIn(Window(), "static_txt2"), T(100420040));
    EXPECT_EQ(WindowCount(), 1u);
    // Shown afresh after a close.
    m_tip.CloseTips();
    ASSERT_TRUE(m_tip.ShowTips());
    EXPECT_EQ(TextIn(Window(), "static_txt1"), "已锻40%");
    EXPECT_EQ(TextIn(Window(), "static_txt2"), T(100420045));
}

// A fixed line, or the percentage line's format, whose text the table lacks keeps the
// layout's words and is reported; the explanation lines still wrap at their own width.
TEST_F(DuanGuTipTest, AFixedLineWithoutItsTextKeepsTheLayoutsWords)
{
    struct Case {
        short value;
        int missing;
        const char* line;
    };
    // The value picks the stage line that is looked up: 10 reads 100420040 and 60 reads 100420045.
    // The format serves both stages, so it is tried with both values.
    const Case cases[] = {{10, 100420044, "static_txt1"},
                          {60, 100420044, "static_txt1"},
                          {10, 100420040, "static_txt2"},
                          {60, 100420045, "static_txt2"},
                          {10, 100420041, "static_txt3"},
                          {10, 100420042, "static_txt5"},
                          {10, 100420043, "static_txt6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        m_text.clear();
        m_text[100420044] = "已锻%d%%";
        // Must follow the line above: when the missing id is 100420044, this empties the format
        // just put back.
        m_text[c.missing] = "";
        ASSERT_NO_FATAL_FAILURE(Start());
        HeroMount(c.value);
        ClearReport();
        // A missing text does not fail the show, unlike a missing widget.
        EXPECT_TRUE(m_tip.ShowTips());
        EXPECT_EQ(TextIn(Window(), c.line), std::string("layout:") + c.line);
        EXPECT_EQ(ReportLines("GetLanguageData(" + std::to_string(c.missing) + ")返回空字符串"), 1);
        Dax::CStaticText* text = In<Dax::CStaticText>(Window(), c.line);
        ASSERT_NE(text, nullptr);
        if (std::string(c.line) != "static_txt1" && std::string(c.line) != "static_txt2") {
            EXPECT_EQ(text->GetReturnWidth(), text->getContentSize().width);
        }
        m_tip.CloseTips();
    }
}

TEST_F(DuanGuTipTest, AnUnreadableLayoutBuildsNothing)
{
    // The whole layout is gone here, not one widget of it, so no window is left open after the
    // failed show.
    m_layouts.missing.insert("player_duangu.ui");
    ASSERT_NO_FATAL_FAILURE(Start());
    HeroMount(10);
    EXPECT_FALSE(m_tip.ShowTips());
    EXPECT_FALSE(m_tip.IsOpen());
    EXPECT_EQ(WindowCount(), 0u);
}

TEST_F(DuanGuTipTest, TheCloseButtonAsksToCloseEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tip.ShowTips());
    // The tap posts the message but leaves this tip open, so its window can still be measured
    // below.
    EXPECT_EQ(TapPosts(In<Dax::CButton>(Window(), "currency_btn_close_u21")), std::vector<unsigned int>{19});
    const engine::Size size = Window()->getContentSize();
    // The centre is taken in the window's own coordinates and must be converted, as
    // IsContainsPoint() is given a world point.
    EXPECT_TRUE(m_tip.IsContainsPoint(Window()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(5, 5)));
    m_tip.CloseTips();
    // Asked once more with no window up: a closed tip contains no point.
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(5, 5)));
}

}  // namespace
}  // namespace gemtipstest

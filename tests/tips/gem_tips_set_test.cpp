// The gem set tip: the count toward a set and its colour, the set's lines, the third
// set's extra line, the fixed-text form of the later sets, and what a failed or repeated
// show leaves on the screen.

#include "gem_tips_kit.h"
#include "Logic/Tips/GemTips.h"

namespace gemtipstest {
namespace {

// Shows the gem set tip by id and reads the finished window back widget by widget. Each test may
// change the texts or layouts first, then calls Start to write and load them, and only then
// ShowTips. The tip ignores a new id while it is open, so the loops close it after each case.
// Colours are compared as the "r,g,b" strings that the kit's Colour builds.
const std::string kGrey = "192,192,192";
const std::string kGreen = "0,255,0";

class GemSetTipTest : public GemTipsTest {
protected:
    void SetUp() override
    {
        GemTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        // A conversion the set's name does not fill stays as written.
        m_text[100620223] = "%s之套%d";
    }

    void CloseAll() override { m_tip.CloseTips(); }

    // 100620223 is absent because SetUp gives it a text of its own. Start inserts "t<id>" just for
    // ids that m_text lacks, so a test's own text wins.
    std::vector<int> TextIds() const override
    {
        // The range 100620112 to 100620123 holds four lines with three ids each, one per set, so a
        // line's id is its first id plus the set, 0 to 2.
        std::vector<int> ids = {100620124, 100620125, 100620224, 100210002};
        for (int id = 100620112; id <= 100620123; ++id)
            ids.push_back(id);
        for (int id = 100820035; id <= 100820037; ++id)
            ids.push_back(id);
        return ids;
    }

    Dax::CWidgetForm* Window() const { return m_tip.GetWindow(); }
    // A missing window or picture gives a mark instead of a null access, so a failed comparison
    // names the cause.
    std::string Picture() const
    {
        Dax::CStaticImage* image = In<Dax::CStaticImage>(Window(), "gem_icon_reward1_u1");
        return image ? image->GetStrImage() : "<no picture>";
    }

    Dax::CGemTitleTips m_tip;
};

TEST_F(GemSetTipTest, CountAndSetFromTheId)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int id;
        int set;  // 0 to 2
        std::string progress, colour;
    };
    // The last digit picks the set, 1 to 3, and the rest is the count: 72 is set 1 counted from 0
    // with "(7/10)", and 3 is set 2 with "(0/10)". At ten, as in 101 and 103, a fixed text
    // replaces the count and the colour turns green.
    const Case cases[] = {
        {31, 0, "(3/10)", kGrey},       {101, 0, T(100620124), kGreen}, {72, 1, "(7/10)", kGrey},
        {53, 2, "(5/10)", kGrey},        {103, 2, T(100620124), kGreen}, {3, 2, "(0/10)", kGrey},
        {92, 1, "(9/10)", kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(m_tip.ShowTips(c.id));
        ASSERT_TRUE(Registered(Window()));
        EXPECT_EQ(Window()->GetName(), "form_gem_suit_tips");
        EXPECT_EQ(Window()->getZOrder(), 100);
        EXPECT_EQ(Picture(), "gem_icon_reward" + std::to_string(c.set + 1) + "_u.png");
        EXPECT_EQ(TextIn(Window(), "static_txt3"), c.progress);
        EXPECT_EQ(ColourIn(Window(), "static_txt3"), c.colour);
        // Each line starts three ids after the one before. For id 53 the set is 2, so the four
        // widgets read 100620114, 100620117, 100620120 and 100620123.
        const std::pair<const char*, int> lines[] = {
            {"static_txt1", 100620112}, {"static_txt4", 100620115}, {"static_txt5", 100620118}, {"static_txt6", 100620121}};
        for (const auto& line : lines) {
            EXPECT_EQ(TextIn(Window(), line.first), T(line.second + c.set)) << line.first;
            EXPECT_EQ(ColourIn(Window(), line.first), c.colour) << line.first;
        }
        EXPECT_EQ(TextIn(Window(), "name_txt"), T(100820035 + c.set));
        EXPECT_EQ(ColourIn(Window(), "name_txt"), "255,227,132");
        Dax::CStaticText* third = In<Dax::CStaticText>(Window(), "static_txt7");
        ASSERT_NE(third, nullptr);
        // The widget exists for every set and only its visibility changes, hence the null check
        // before it.
        EXPECT_EQ(third->isVisible(), c.set == 2);
        EXPECT_EQ(TextIn(Window(), "static_txt2"), T(100210002));
        EXPECT_EQ(TextIn(Window(), "static_txt8"), T(100820035 + c.set) + "之套%d");
        m_tip.CloseTips();
        EXPECT_EQ(WindowCount(), 0u);
    }
}

TEST_F(GemSetTipTest, SetsAfterTheThirdShowTheFixedText)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Each id ends in a digit other than 1, 2 or 3, whatever its count: 100 ends in 0 and 104 in
    // 4. Zero and -1 take the same path and are not refused.
    for (int id : {30, 34, 35, 36, 37, 38, 39, 100, 104, 9, 0, -1}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(m_tip.ShowTips(id));
        ASSERT_TRUE(Registered(Window()));
        EXPECT_EQ(Window()->GetName(), "form_gem_suit_last");
        EXPECT_EQ(Window()->getZOrder(), 100);
        Dax::CStaticText* text = In<Dax::CStaticText>(Window(), "static_txt");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), T(100620125));
        EXPECT_EQ(text->GetReturnWidth(), PixelToPhysical(300));
        m_tip.CloseTips();
        EXPECT_EQ(WindowCount(), 0u);
    }
    // ShowText opens this form without an id. The window stays up here and CloseAll closes it in
    // TearDown.
    ASSERT_TRUE(m_tip.ShowText());
    EXPECT_EQ(Window()->GetName(), "form_gem_suit_last");
}

TEST_F(GemSetTipTest, WhileOpenEitherFormStaysAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tip.ShowTips(31));
    Dax::CWidgetForm* first = Window();
    // 34 belongs to the other form, so the open window is neither refilled nor swapped. The calls
    // still return true.
    for (int id : {103, 72, 34}) {
        EXPECT_TRUE(m_tip.ShowTips(id)) << id;
        EXPECT_EQ(Window(), first) << id;
    }
    EXPECT_EQ(TextIn(Window(), "static_txt3"), "(3/10)");
    EXPECT_EQ(Picture(), "gem_icon_reward1_u.png");
    EXPECT_EQ(WindowCount(), 1u);

    // The same rule the other way round: with the fixed text open, the full set 101 does not bring
    // up the set's window.
    m_tip.CloseTips();
    ASSERT_TRUE(m_tip.ShowTips(34));
    first = Window();
    EXPECT_TRUE(m_tip.ShowTips(101));
    EXPECT_EQ(Window(), first);
    EXPECT_EQ(Window()->GetName(), "form_gem_suit_last");
    EXPECT_EQ(WindowCount(), 1u);
}

// A text the table lacks leaves its widget with the layout's words, reported by its id.
TEST_F(GemSetTipTest, ATextTheTableLacksKeepsTheLayoutWordsAndIsReported)
{
    // A copy of the texts as SetUp left them, so each case lacks one text and not those of the
    // earlier cases too.
    const std::map<int, std::string> full = m_text;
    // Each id is chosen so that its set reads the missing text: 100620116 is the second id of
    // static_txt4's line, so it needs set 1, which 72 gives.
    const struct {
        int text;
        int id;
        const char* widget;
    } cases[] = {{100620124, 101, "static_txt3"}, {100620112, 31, "static_txt1"}, {100620116, 72, "static_txt4"},
                 {100620118, 31, "static_txt5"},  {100620123, 53, "static_txt6"}, {100820035, 31, "name_txt"},
                 {100620224, 53, "static_txt7"},  {100210002, 31, "static_txt2"}, {100620223, 31, "static_txt8"},
                 {100620125, 35, "static_txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_text = full;
        // The empty entry keeps its key, so Start's insert does not put "t<id>" over it.
        m_text[c.text] = "";
        ASSERT_NO_FATAL_FAILURE(Start());
        // Comes after Start, so the count below covers this one show and no line from loading or
        // from an earlier case.
        ClearReport();
        ASSERT_TRUE(m_tip.ShowTips(c.id));
        EXPECT_EQ(TextIn(Window(), c.widget), std::string("layout:") + c.widget);
        EXPECT_EQ(ReportLines("GetLanguageData(" + std::to_string(c.text) + ")返回空字符串"), 1);
        m_tip.CloseTips();
    }
}

TEST_F(GemSetTipTest, WidgetsTheTipNeedsAndThoseItDoesWithout)
{
    struct Case {
        const char* file;
        const char* widget;
        // The widget stays in the layout under its name but as a text, so a lookup by name
        // succeeds and the kind is wrong.
        bool asText;
        int id;
        bool shown;
    };
    // The rows with shown set to true name widgets the tip can do without. static_txt7 is tried
    // with 33 because the third set is the one that shows it.
    const Case cases[] = {
        {"gem_suit_tips.ui", "gem_icon_reward1_u1", false, 31, false},
        {"gem_suit_tips.ui", "static_txt3", false, 31, false},
        {"gem_suit_tips.ui", "static_txt1", false, 31, false},
        {"gem_suit_tips.ui", "static_txt4", false, 31, false},
        {"gem_suit_tips.ui", "static_txt5", false, 31, false},
        {"gem_suit_tips.ui", "static_txt6", false, 31, false},
        {"gem_suit_tips.ui", "name_txt", false, 31, false},
        {"gem_suit_tips.ui", "currency_btn_close_u21", false, 31, false},
        {"gem_suit_tips.ui", "currency_btn_close_u21", true, 31, false},
        {"gem_suit_tips.ui", "static_txt7", false, 33, true},
        {"gem_suit_tips.ui", "static_txt2", false, 31, true},
        {"gem_suit_tips.ui", "static_txt8", false, 31, true},
        {"gem_suit_last.ui", "static_txt", false, 34, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.widget + (c.asText ? " as a text" : ""));
        // Fresh options each time; otherwise the cuts would add up and a later case could fail for
        // an earlier widget.
        m_layouts = uiw::GemTipLayoutOptions();
        if (c.asText)
            m_layouts.cuts[c.file].asText.insert(c.widget);
        else
            m_layouts.cuts[c.file].without.insert(c.widget);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(m_tip.ShowTips(c.id), c.shown);
        // Registered before it is filled: a failure leaves the window up until the tips close.
        EXPECT_TRUE(m_tip.IsOpen());
        EXPECT_TRUE(Registered(Window()));
        // Returns true even after a failed first show, because the window is already open and is
        // not filled again. A true result therefore does not prove a complete tip.
        EXPECT_TRUE(m_tip.ShowTips(c.id));
        m_tip.CloseTips();
        EXPECT_EQ(WindowCount(), 0u);
    }
}

TEST_F(GemSetTipTest, UnreadableLayoutsBuildNothing)
{
    m_layouts.missing = {"gem_suit_tips.ui", "gem_suit_last.ui"};
    ASSERT_NO_FATAL_FAILURE(Start());
    // One id for each form: 31 reads gem_suit_tips.ui and 34 reads gem_suit_last.ui. With no
    // layout there is no window to register, unlike a layout that merely lacks a widget.
    for (int id : {31, 34}) {
        EXPECT_FALSE(m_tip.ShowTips(id)) << id;
        EXPECT_FALSE(m_tip.IsOpen()) << id;
        EXPECT_EQ(WindowCount(), 0u) << id;
    }
}

TEST_F(GemSetTipTest, TheCloseButtonAsksToCloseEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tip.ShowTips(101));
    // The tap only posts 19. Nothing here handles the queue, so the window is still up for the
    // checks that follow.
    EXPECT_EQ(TapPosts(In<Dax::CButton>(Window(), "currency_btn_close_u21")), std::vector<unsigned int>{19});
    const engine::Size size = Window()->getContentSize();
    // The middle of the window counts as inside, while a point near the corner of the 960 x 640
    // screen does not.
    EXPECT_TRUE(m_tip.IsContainsPoint(Window()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(950, 630)));
}

}  // namespace
}  // namespace gemtipstest

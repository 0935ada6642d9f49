// The gem tip: which record an id reads, the first-gem view, the six level lines and
// their colours, the kinds that share pictures, and what a failed or repeated show
// leaves on the screen.

#include "gem_tips_kit.h"
#include "Logic/Tips/GemTips.h"

namespace gemtipstest {
namespace {

using fixtures::GemRecord;

GemRecord Gem(uint8_t hole, uint8_t kind, uint8_t level, uint8_t state)
{
    GemRecord g;
    g.id = 1000 + hole;
    g.hole = hole;
    g.type = kind;
    g.level = level;
    g.activated = state;
    return g;
}

std::string Hex(int v)
{
    const char* digits = "0123456789abcdef";
    return std::string(1, digits[(v >> 4) & 15]) + digits[v & 15];
}

class GemTipTest : public GemTipsTest {
protected:
    void SetUp() override
    {
        GemTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_text[100620109] = "镶于%s";
        // Kind 3: colour (0, 0, 16 x level), attributes summing to 11 x level; a name with
        // conversions in it is the table's text, never a format.
        for (int level = 1; level <= 6; ++level)
            m_levels.push_back({3, level, level == 3 ? "青玉%d%s%n级" : "青玉" + std::to_string(level) + "级",
                                "#0000" + Hex(16 * level), {10 * level, level}});
        // Kind 6 shares the pictures and the attribute name of kind 1.
        for (int level = 1; level <= 6; ++level)
            m_levels.push_back({6, level, "紫晶" + std::to_string(level) + "级", "#ff00" + Hex(level),
                                {100 * level, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
        // Kind 10 shares those of kind 5.
        for (int level = 1; level <= 6; ++level)
            m_levels.push_back({10, level, "墨" + std::to_string(level), "#0a0a0a", {level, level}});
        // Kind 4 lacks its fourth level.
        for (int level : {1, 2, 3, 5, 6})
            m_levels.push_back({4, level, "赤" + std::to_string(level), "#400000", {level}});
    }

    void CloseAll() override { m_tip.CloseTips(); }

    std::vector<int> TextIds() const override
    {
        std::vector<int> ids = {100620109, 100620110, 100620111, 100210005, 100210006, 100210007};
        for (int id = 100820009; id <= 100820040; ++id)
            ids.push_back(id);
        return ids;
    }

    // Slot 0: the gem of hole 0 (kind 3, level byte 12: level 2, active) and, to show that
    // the first-gem view does not read hole 5, a kind-6 gem there. Slot 1 hole 2: kind 6,
    // level 4, not active. Slot 2 hole 0: kind 4, level 1. Slot 3 hole 0: kind 5, which
    // the table does not hold. Slot 5 hole 3: kind 10, level 6, active.
    void StandardGems()
    {
        HeroGems({{0, {Gem(0, 3, 12, 1), Gem(5, 6, 1, 1)}},
                  {1, {Gem(2, 6, 4, 0)}},
                  {2, {Gem(0, 4, 1, 1)}},
                  {3, {Gem(0, 5, 1, 1)}},
                  {5, {Gem(3, 10, 6, 1)}}});
    }

    Dax::CWidgetForm* Window() const { return m_tip.GetWindow(); }
    Dax::CWidgetForm* List() const
    {
        Dax::CScrollWidget* area = In<Dax::CScrollWidget>(Window(), "flip_area");
        return area ? area->GetContainer() : nullptr;
    }
    std::string Picture() const
    {
        Dax::CStaticImage* gem = In<Dax::CStaticImage>(Window(), "gem");
        return gem ? gem->GetStrImage() : "<no gem>";
    }

    Dax::CGemTips m_tip;
};

TEST_F(GemTipTest, AnIdNamesTheSlotAndHoleAndTheFirstGemViewReadsHoleZero)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StandardGems());
    const std::string kind3 = T(100820032), kind6 = T(100820030);
    const std::string grey = "192,192,192";
    struct Case {
        int id;
        std::string name, nameColour, place, state, picture;
        std::vector<std::string> lines, colours;
    };
    const Case cases[] = {
        {11, T(100820022), "0,0,32", "镶于" + T(100820009), T(100620111), "item_6302.png",
         {"青玉1级  +11  " + kind3, "青玉2级  +22  " + kind3, "青玉%d%s%n级  +33  " + kind3, "青玉4级  +44  " + kind3,
          "青玉5级  +55  " + kind3, "青玉6级  +66  " + kind3},
         {grey, "0,0,32", grey, grey, grey, grey}},
        // The first-gem view: every line in its own level's colour, the picture of level 6.
        {16, T(100820022), "0,0,32", "镶于" + T(100820009), T(100620110), "item_6306.png",
         {"青玉1级  +11  " + kind3, "青玉2级  +22  " + kind3, "青玉%d%s%n级  +33  " + kind3, "青玉4级  +44  " + kind3,
          "青玉5级  +55  " + kind3, "青玉6级  +66  " + kind3},
         {"0,0,16", "0,0,32", "0,0,48", "0,0,64", "0,0,80", "0,0,96"}},
        // Not active: even its own level is grey. Kind 6 takes kind 1's picture and
        // attribute name, but its own name.
        {23, T(100820025), "255,0,4", "镶于" + T(100820010), T(100620111), "item_6104.png",
         {"紫晶1级  +100  " + kind6, "紫晶2级  +200  " + kind6, "紫晶3级  +300  " + kind6, "紫晶4级  +400  " + kind6,
          "紫晶5级  +500  " + kind6, "紫晶6级  +600  " + kind6},
         {grey, grey, grey, grey, grey, grey}},
        {64, T(100820029), "10,10,10", "镶于" + T(100820014), T(100620111), "item_6506.png",
         {"墨1  +2  " + T(100820034), "墨2  +4  " + T(100820034), "墨3  +6  " + T(100820034),
          "墨4  +8  " + T(100820034), "墨5  +10  " + T(100820034), "墨6  +12  " + T(100820034)},
         {grey, grey, grey, grey, grey, "10,10,10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(m_tip.ShowTips(c.id));
        ASSERT_TRUE(m_tip.IsOpen());
        EXPECT_EQ(TextIn(Window(), "name_txt"), c.name);
        EXPECT_EQ(ColourIn(Window(), "name_txt"), c.nameColour);
        EXPECT_EQ(TextIn(Window(), "type_txt"), c.place);
        EXPECT_EQ(TextIn(Window(), "uped_txt"), c.state);
        EXPECT_EQ(TextIn(Window(), "static9_txt1"), T(100210005));
        EXPECT_EQ(TextIn(Window(), "static8_txt1"), T(100210006));
        EXPECT_EQ(TextIn(Window(), "static7_txt1"), T(100210007));
        EXPECT_EQ(Picture(), c.picture);
        ASSERT_NE(List(), nullptr);
        EXPECT_EQ(List()->GetName(), "form_gem_tips_flip");
        for (int line = 1; line <= 6; ++line) {
            const std::string name = "static" + std::to_string(line) + "_txt1";
            EXPECT_EQ(TextIn(List(), name), c.lines[line - 1]) << name;
            EXPECT_EQ(ColourIn(List(), name), c.colours[line - 1]) << name;
        }
        m_tip.CloseTips();
        EXPECT_FALSE(m_tip.IsOpen());
        EXPECT_EQ(WindowCount(), 0u);
    }
}

TEST_F(GemTipTest, TheWindowStandsInTheRegistryAtItsLayoutPlaceAndScrollsDown)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StandardGems());
    ASSERT_TRUE(m_tip.ShowTips(11));
    ASSERT_TRUE(Registered(Window()));
    EXPECT_EQ(Window()->getZOrder(), 100);
    EXPECT_EQ(Window()->getPosition(), engine::Vec2(330, 140));
    EXPECT_TRUE(In<Dax::CStaticImage>(Window(), "gem")->isVisible());
    Dax::CScrollWidget* area = In<Dax::CScrollWidget>(Window(), "flip_area");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetDirection(), 1);
    EXPECT_EQ(area->GetContainer()->getParent(), area);

    const engine::Size size = Window()->getContentSize();
    const engine::Vec2 inside = Window()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_TRUE(m_tip.IsContainsPoint(inside));
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(5, 5)));
    m_tip.CloseTips();
    EXPECT_FALSE(m_tip.IsContainsPoint(inside));
    m_tip.CloseTips();  // closing a closed tip does nothing
    EXPECT_EQ(WindowCount(), 0u);
}

TEST_F(GemTipTest, WithoutItsDataTheTipBuildsNothing)
{
    struct Case {
        const char* what;
        bool gemTable;
        bool gems;
        int id;
    };
    const Case cases[] = {
        {"no gem table", false, true, 11},
        {"an empty hole reads kind 0, which has no level record", true, true, 51},
        {"a kind the table does not hold", true, true, 41},
        {"a hole the hero has no gem in", true, true, 12},
        {"a hero without gems", true, false, 11},
        {"an id below 10 names no slot", true, true, 6},
        {"a negative id", true, true, -11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Start(c.gemTable));
        delete m_hero;
        m_hero = new Dax::CRole();
        if (c.gems) {
            ASSERT_NO_FATAL_FAILURE(StandardGems());
        }
        EXPECT_FALSE(m_tip.ShowTips(c.id));
        EXPECT_FALSE(m_tip.IsOpen());
        EXPECT_EQ(WindowCount(), 0u);
    }
}

TEST_F(GemTipTest, NoHeroNoTip)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    delete m_hero;
    m_hero = nullptr;
    EXPECT_FALSE(m_tip.ShowTips(11));
    EXPECT_EQ(WindowCount(), 0u);
}

TEST_F(GemTipTest, WhileOpenAnotherGemChangesNothingButOneWithoutDataIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StandardGems());
    ASSERT_TRUE(m_tip.ShowTips(11));
    Dax::CWidgetForm* first = Window();
    EXPECT_TRUE(m_tip.ShowTips(23));
    EXPECT_TRUE(m_tip.ShowTips(16));
    EXPECT_EQ(Window(), first);
    EXPECT_EQ(TextIn(Window(), "name_txt"), T(100820022));
    EXPECT_EQ(TextIn(Window(), "uped_txt"), T(100620111));
    EXPECT_EQ(Picture(), "item_6302.png");
    // No gem data: false, and the open tip stays as it is.
    for (int id : {51, 41, 12}) {
        EXPECT_FALSE(m_tip.ShowTips(id)) << id;
        EXPECT_TRUE(m_tip.IsOpen()) << id;
        EXPECT_EQ(Window(), first) << id;
    }
    EXPECT_EQ(WindowCount(), 1u);
}

TEST_F(GemTipTest, AMissingLevelRecordLeavesTheFilledWindowWithoutItsList)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StandardGems());
    EXPECT_FALSE(m_tip.ShowTips(31));
    ASSERT_TRUE(m_tip.IsOpen());
    EXPECT_TRUE(Registered(Window()));
    EXPECT_EQ(TextIn(Window(), "name_txt"), T(100820023));
    EXPECT_EQ(Picture(), "item_6401.png");
    EXPECT_EQ(List(), nullptr);
    // Until the tips close, a show answers from the open window.
    EXPECT_TRUE(m_tip.ShowTips(11));
    EXPECT_EQ(TextIn(Window(), "name_txt"), T(100820023));
    m_tip.CloseTips();
    EXPECT_EQ(WindowCount(), 0u);
    EXPECT_TRUE(m_tip.ShowTips(11));
    EXPECT_EQ(TextIn(Window(), "name_txt"), T(100820022));
}

// A text the table lacks leaves its widget with the layout's words, reported by its id.
TEST_F(GemTipTest, ATextTheTableLacksKeepsTheLayoutWordsAndIsReported)
{
    const std::map<int, std::string> full = m_text;
    const struct {
        int text;
        int id;
        const char* widget;
    } cases[] = {{100820022, 11, "name_txt"},     {100620109, 11, "type_txt"},     {100620111, 11, "uped_txt"},
                 {100620110, 16, "uped_txt"},     {100210005, 11, "static9_txt1"}, {100210007, 16, "static7_txt1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_text = full;
        m_text[c.text] = "";
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(StandardGems());
        ClearReport();
        ASSERT_TRUE(m_tip.ShowTips(c.id));
        EXPECT_EQ(TextIn(Window(), c.widget), std::string("layout:") + c.widget);
        EXPECT_EQ(ReportLines("GetLanguageData(" + std::to_string(c.text) + ")返回空字符串"), 1);
        m_tip.CloseTips();
    }
}

TEST_F(GemTipTest, WidgetsTheTipNeedsAndThoseItDoesWithout)
{
    struct Case {
        const char* file;
        const char* widget;
        bool asText;  // there, but of another kind
        bool shown;
    };
    const Case cases[] = {
        {"gem_tips.ui", "name_txt", false, false},
        {"gem_tips.ui", "type_txt", false, false},
        {"gem_tips.ui", "uped_txt", false, false},
        {"gem_tips.ui", "gem", false, false},
        {"gem_tips.ui", "flip_area", false, false},
        {"gem_tips.ui", "flip_area", true, false},
        {"gem_tips.ui", "currency_btn_close_u21", false, false},
        {"gem_tips.ui", "currency_btn_close_u21", true, false},
        {"gem_tips.ui", "static9_txt1", false, true},
        {"gem_tips.ui", "static8_txt1", false, true},
        {"gem_tips.ui", "static7_txt1", false, true},
        {"gem_tips_flip.ui", "static3_txt1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.widget + (c.asText ? " as a text" : ""));
        m_layouts = uiw::GemTipLayoutOptions();
        if (c.asText)
            m_layouts.cuts[c.file].asText.insert(c.widget);
        else
            m_layouts.cuts[c.file].without.insert(c.widget);
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(StandardGems());
        EXPECT_EQ(m_tip.ShowTips(11), c.shown);
        // Registered before it is filled: a failure leaves the window up.
        EXPECT_TRUE(m_tip.IsOpen());
        EXPECT_TRUE(Registered(Window()));
        m_tip.CloseTips();
        EXPECT_EQ(WindowCount(), 0u);
    }
    // A missing line is skipped; the others are filled.
    m_layouts = uiw::GemTipLayoutOptions();
    m_layouts.cuts["gem_tips_flip.ui"].without.insert("static3_txt1");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_tip.ShowTips(11));
    EXPECT_EQ(TextIn(List(), "static4_txt1"), "青玉4级  +44  " + T(100820032));
}

TEST_F(GemTipTest, UnreadableLayouts)
{
    // The window's own layout: nothing is built or registered.
    m_layouts.missing.insert("gem_tips.ui");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StandardGems());
    EXPECT_FALSE(m_tip.ShowTips(11));
    EXPECT_FALSE(m_tip.IsOpen());
    EXPECT_EQ(WindowCount(), 0u);
    // The list's layout: the window is up and filled, without a list.
    m_layouts = uiw::GemTipLayoutOptions();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/gem_tips_flip.ui").c_str()), 0);
    EXPECT_FALSE(m_tip.ShowTips(11));
    EXPECT_TRUE(m_tip.IsOpen());
    EXPECT_EQ(TextIn(Window(), "name_txt"), T(100820022));
    EXPECT_EQ(List(), nullptr);
}

TEST_F(GemTipTest, TheCloseButtonAsksToCloseEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StandardGems());
    ASSERT_TRUE(m_tip.ShowTips(16));
    const std::vector<unsigned int> posted = TapPosts(In<Dax::CButton>(Window(), "currency_btn_close_u21"));
    EXPECT_EQ(posted, std::vector<unsigned int>{19});
    // The manager closes it on 19; the button itself closes nothing.
    EXPECT_TRUE(m_tip.IsOpen());
}

}  // namespace
}  // namespace gemtipstest

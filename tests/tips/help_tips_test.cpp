// The help tip: the title of a help text, the text in its scroll area opened at the
// top, the refusals, an open tip that stays as it is, the placement at the finger
// inside the screen's right edge, the close button, and layouts that cannot be
// built, after which the tip is closed and opens again.
#include <cstdio>

#include "ItemTipKit.h"
#include "LogLines.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Utility/Utility.h"

namespace tiptest {
namespace {

// Opens the help tip on the item tip stage and reads its title, its scrolled text and its place on
// the screen. Words are set before EnterTips, and each test then calls ShowTips with a text id and
// a point. An open tip keeps its window, so the tests close it before they expect another text or
// position. The small helpers return null or a mark when a widget is missing, so a check fails
// instead of crashing.
class HelpTip : public ItemTipTest {
protected:
    void SetUp() override
    {
        ItemTipTest::SetUp();
        std::string text;
        // Sixty repeats make the text taller than the scroll area, which the test of the scroll
        // position depends on.
        for (int i = 0; i < 60; ++i)
            text += "帮助说明的很长一段文字，";
        Word(103220055, text);
        m_longText = text;
    }
    static Dax::CHelpSysTips& Help() { return Tips().GetHelpSysTips(); }
    static Dax::CWidgetForm* Form() { return Help().GetWindow(); }
    template <class W>
    static W* Part(const char* name)
    {
        return Form() ? dynamic_cast<W*>(Form()->GetChild(name)) : nullptr;
    }
    // The help text sits in the scroll widget's container, not in the tip's window. Both have a
    // static_txt1, so the form passed to TextOf decides which one is read.
    static Dax::CWidgetForm* Content()
    {
        Dax::CScrollWidget* flip = Part<Dax::CScrollWidget>("flip_area1");
        return flip ? flip->GetContainer() : nullptr;
    }
    // A text widget's words, or a mark naming the widget a withheld layout lacks.
    static std::string TextOf(Dax::CWidgetForm* form, const char* name)
    {
        auto* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<no ") + name + ">";
    }
    std::string m_longText;
};

// TitleOf is static, so this needs no stage. In the first three rows the title lies 16 above its
// text, as 103220055 gives 103220071, but the later rows follow no such step. An id without a
// title gives 0, and that includes 103220078, which is itself a title.
TEST(HelpTitles, TheTableOfTitles)
{
    const struct {
        int text, title;
    } cases[] = {{103220052, 103220068}, {103220055, 103220071}, {103220060, 103220076}, {103220079, 103220078},
                 {110510026, 110520022}, {110610048, 110510030}, {110710001, 110720022}, {103220061, 0},
                 {103220078, 0},         {0, 0}};
    for (const auto& k : cases)
        EXPECT_EQ(Dax::CHelpSysTips::TitleOf(k.text), k.title) << k.text;
}

TEST_F(HelpTip, AHelpTextShowsItsTitleAndOpensScrolledToItsTop)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_TRUE(Help().ShowTips(103220055, engine::Vec2(100, 50)));
    ASSERT_TRUE(Help().IsOpen());
    EXPECT_EQ(Window("form_help_sys"), Form());
    EXPECT_EQ(TextOf(Form(), "static_txt1"), "t103220071");
    Dax::CWidgetForm* content = Content();
    ASSERT_NE(content, nullptr);
    Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(content->GetChild("static_txt1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), m_longText);
    // The line width leaves 10 pixels, converted to physical units, free of the 360 available.
    EXPECT_FLOAT_EQ(text->GetReturnWidth(), 360 - PixelToPhysical(10));
    EXPECT_EQ(text->GetAlign(), 1u);
    const engine::Size size = text->GetTextSize();
    EXPECT_GT(size.height, uiw::kHelpFlipHeight) << "long enough to scroll";
    EXPECT_FLOAT_EQ(content->getContentSize().height, size.height);
    EXPECT_FLOAT_EQ(text->getContentSize().height, size.height);
    // The container is placed by its lower edge, so a text taller than the area needs a negative
    // y. With an area of 300 and a text of 500, y is -200 and the top edge lies at -200 + 500 =
    // 300.
    EXPECT_FLOAT_EQ(content->getPositionY(), uiw::kHelpFlipHeight - size.height) << "its top at the area's top";
    EXPECT_FLOAT_EQ(content->getPositionX(), 0.f);
    ASSERT_NE(Part<Dax::CScrollWidget>("flip_area1"), nullptr);
    EXPECT_EQ(Part<Dax::CScrollWidget>("flip_area1")->GetDirection(), 1);

    // Open: another help text changes nothing.
    Dax::CWidgetForm* shown = Form();
    // The call still returns true, although 103220061 has no title and would have shown the
    // layout's words if the tip had been refilled.
    EXPECT_TRUE(Help().ShowTips(103220061, engine::Vec2(300, 50)));
    EXPECT_EQ(Form(), shown);
    EXPECT_EQ(TextOf(Form(), "static_txt1"), "t103220071");

    // A text outside the table keeps the layout's title.
    Help().CloseTips();
    EXPECT_EQ(Window("form_help_sys"), nullptr);
    ASSERT_TRUE(Help().ShowTips(103220061, engine::Vec2(100, 50)));
    EXPECT_EQ(TextOf(Form(), "static_txt1"), "layout:static_txt1");
    EXPECT_EQ(TextOf(Content(), "static_txt1"), "t103220061");

    // A negative id is refused, also while open; closed, it opens nothing.
    EXPECT_FALSE(Help().ShowTips(-1, engine::Vec2(100, 50)));
    // The first refusal met an open tip; closing it lets the next one show that a refused id does
    // not build a window either.
    Help().CloseTips();
    EXPECT_FALSE(Help().ShowTips(-5, engine::Vec2(100, 50)));
    EXPECT_FALSE(Help().IsOpen());
    Help().SetHelpTitle(103220055, nullptr);  // refused, logged
}

TEST_F(HelpTip, ATitleTheTableLacksKeepsTheLayoutsTitleAndIsReported)
{
    // An empty word stands for a text the table lacks. TitleOf still gives 103220071, so the
    // lookup is made and reported.
    Word(103220071, "");
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_TRUE(Help().ShowTips(103220055, engine::Vec2(100, 50)));
    EXPECT_EQ(TextOf(Form(), "static_txt1"), "layout:static_txt1");
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip",
                                         "CLanguageWords::GetInstance()->GetLanguageData(103220071)返回空字符串"),
              1);
    // The help text itself still fills its area.
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(TextOf(Content(), "static_txt1"), m_longText);
}

TEST_F(HelpTip, TheTipStandsAtTheFingerInsideTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(setting, nullptr);
    // A scale of zero or less counts as 1, which keeps the division below valid.
    const float scale = setting->GetScale() > 0 ? setting->GetScale() : 1.f;
    const float screen = PixelToPhysical(setting->getResolutionSize().width / scale);
    const float width = uiw::kHelpTipWidth;
    // The tip stays at the finger while its right edge is within the screen, exact contact
    // included. One unit further and it is set back from the edge by 20 converted pixels. With a
    // screen of 960, a tip of 400 and no conversion, 560 stays 560 but 561 becomes 540.
    const struct {
        float x, placed;
    } cases[] = {{100, 100}, {screen - width, screen - width}, {screen - width + 1, screen - width - PixelToPhysical(20)}};
    for (const auto& k : cases) {
        ASSERT_TRUE(Help().ShowTips(103220061, engine::Vec2(k.x, 10)));
        EXPECT_FLOAT_EQ(Form()->getPositionX(), k.placed) << k.x;
        // The finger's y of 10 is ignored; only x follows the touch.
        EXPECT_FLOAT_EQ(Form()->getPositionY(), uiw::kHelpTipY) << "the layout's height";
        Help().CloseTips();
    }
}

TEST_F(HelpTip, TheCloseButtonClosesEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    std::unique_ptr<Dax::CItem> potion(MakeItem(kPotion, 5));
    ASSERT_TRUE(Tip().ShowTips(potion.get(), 2, engine::Vec2(900, 300), 0));
    // The item tip is open as well, so the test can tell closing every tip from closing the help
    // tip alone.
    ASSERT_TRUE(Help().ShowTips(103220055, engine::Vec2(100, 50)));
    TakeHandled();
    TapInTip(Part<Dax::CButton>("currency_btn_close_d21"));
    // The tap only posts the message; the frames let the main queue hand it on before the result
    // is read.
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kCloseAllTips}), (std::vector<unsigned int>{MsgId::kCloseAllTips}));
    EXPECT_FALSE(Help().IsOpen());
    EXPECT_FALSE(Tip().IsOpen());
}

TEST_F(HelpTip, ALayoutThatCannotBeBuiltLeavesTheTipClosedAndReady)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    struct Case {
        const char* what;
        const char* file;
        bool remove;                        // no such file at all
        // The first list names widgets left out, the second those written as another kind. The
        // scroll area is tried both ways, since a null lookup and a failed cast must end alike.
        uiw::ItemTipLayoutOptions options;  // else the layout without these
    } cases[] = {
        {"no help layout", "help_sys.ui", true, {}},
        {"no scroll area", "help_sys.ui", false, {{"flip_area1"}, {}}},
        {"a scroll area of another kind", "help_sys.ui", false, {{}, {"flip_area1"}}},
        {"no content layout", "help_sys_flip.ui", true, {}},
    };
    for (const Case& k : cases) {
        const std::string path = uiw::ItemTipLayoutPath(m_assets, k.file);
        // A removed file makes the load itself fail, while a saved layout loads and fails later,
        // when the scroll area is looked up.
        if (k.remove) {
            ASSERT_EQ(std::remove(path.c_str()), 0) << k.what;
        } else {
            ASSERT_TRUE(uiw::HelpTipLayout(k.options).Save(path)) << k.what;
        }
        EXPECT_FALSE(Help().ShowTips(103220055, engine::Vec2(100, 50))) << k.what;
        EXPECT_FALSE(Help().IsOpen()) << k.what;
        // A failed show must not keep a half-built window: IsOpen would then be true and the next
        // show would return early without filling anything.
        EXPECT_EQ(Help().GetWindow(), nullptr) << k.what << ": nothing kept";
        EXPECT_EQ(Window("form_help_sys"), nullptr) << k.what;
        EXPECT_FALSE(Help().IsContainsPoint(engine::Vec2(300, 200))) << k.what;

        // Mended, the next show opens without a close-all first.
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        EXPECT_TRUE(Help().ShowTips(103220055, engine::Vec2(100, 50))) << k.what;
        EXPECT_TRUE(Help().IsOpen()) << k.what;
        Help().CloseTips();
    }
}

}  // namespace
}  // namespace tiptest

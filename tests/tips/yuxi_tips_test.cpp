// The jade-seal tip: the king's line with the holder's name taken as written, the fixed
// lines, and its closing on the next touch-down.

#include <gtest/gtest.h>

#include "PetTipsKit.h"
#include "WidgetTap.h"

namespace pettipstest {

namespace {

class YuXiTip : public PetTipsTest {
protected:
    // The base set-up runs first, then the table gets a text for each id the tip uses. Tests that
    // need other texts change the table before Start().
    void SetUp() override {
        PetTipsTest::SetUp();
        for (int id : {106220100, 106220101, 106220102}) words[id] = T(id);
        for (int id = 106210053; id <= 106210060; ++id) words[id] = T(id);
        // These two must come after the loop, which would otherwise overwrite them. Their percent
        // marks reveal whether a text is run through a formatter.
        words[106220101] = "本国%s国王：";
        words[106220102] = "(%d)";
    }
    Dax::CYuXiTips& Tip() { return Tips().GetYuXiTips(); }
    Dax::CWidgetForm* Form() { return Tip().GetWindow(); }
};

}  // namespace

TEST_F(YuXiTip, TheKingsLineTakesTheHolderAsWritten) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string longName(400, 'k');
    // The line is the first text, the holder and the second text put end to end, so the marks in
    // all three survive. An empty holder gets a text of its own instead. The name of 400
    // characters must arrive uncut.
    const struct {
        std::string holder, line;
    } cases[] = {{"", T(106220100)},
                 {"秦王", "本国%s国王：秦王(%d)"},
                 {"%s%n%d", "本国%s国王：%s%n%d(%d)"},
                 {longName, "本国%s国王：" + longName + "(%d)"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Tips().ShowYuXiTips(c.holder));
        EXPECT_EQ(TextOf(Form(), "static_txt8"), c.line) << c.holder;
        // An open tip keeps its first content, so the next holder would not be shown without this.
        Tips().CloseAllTips();
    }
}

TEST_F(YuXiTip, TheFixedLinesAndTheLayoutsPlace) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowYuXiTips("秦王"));
    ASSERT_TRUE(Registered(Form()));
    // The ids rise as the widget numbers fall, from static_txt9 down to static_txt2, and the last
    // goes to static_txt without a number. static_txt8 is left out because it is the king's line.
    const struct {
        const char* name;
        int text;
    } lines[] = {{"static_txt9", 106210053}, {"static_txt7", 106210054}, {"static_txt6", 106210055},
                 {"static_txt5", 106210056}, {"static_txt4", 106210057}, {"static_txt3", 106210058},
                 {"static_txt2", 106210059}, {"static_txt", 106210060}};
    for (const auto& l : lines) EXPECT_EQ(TextOf(Form(), l.name), T(l.text)) << l.name;
    EXPECT_EQ(Form()->getZOrder(), 100);
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 330);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 120);
}

TEST_F(YuXiTip, FixedLinesTheTableLacksAreSetEmpty) {
    // An id the text table lacks reads as an empty text: the layout's words go.
    for (int id = 106210053; id <= 106210060; ++id) words[id] = kLeaveOut;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowYuXiTips("秦王"));
    for (const char* name : {"static_txt9", "static_txt7", "static_txt6", "static_txt5", "static_txt4", "static_txt3",
                             "static_txt2", "static_txt"})
        EXPECT_EQ(TextOf(Form(), name), "") << name;
    // The king's line uses other ids, which the table still has, so it is filled as usual.
    EXPECT_EQ(TextOf(Form(), "static_txt8"), "本国%s国王：秦王(%d)");
    EXPECT_EQ(ReportLines("返回空字符串"), 0);
}

TEST_F(YuXiTip, ASecondShowKeepsTheFirstContent) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowYuXiTips(""));
    Dax::CWidgetForm* first = Form();
    // Returns true although the new holder is ignored; the text for an empty holder stays.
    EXPECT_TRUE(Tips().ShowYuXiTips("秦王"));
    EXPECT_EQ(Form(), first);
    EXPECT_EQ(TextOf(first, "static_txt8"), T(106220100));
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(YuXiTip, ATouchInsideClosesIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowYuXiTips("秦王"));
    const engine::Vec2 inside = Middle(Form());
    // Makes sure the touch really lands on the tip, so that the closing below cannot be put down
    // to a touch beside it.
    EXPECT_TRUE(Tip().IsContainsPoint(inside));
    engine::Touch* touch = new engine::Touch(1);
    touch->startAt(engine::Director::getInstance()->convertToUI(inside));
    // False means the touch is not claimed, even though it closed the tip.
    EXPECT_FALSE(Tips().ccTouchBegan(touch, nullptr));
    touch->release();
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(YuXiTip, AMissingKingsLineLeavesTheEmptyWindowOpen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "country_zhengba_yuxi.ui", {"static_txt8"}));
    // The king's line is filled first, and its absence stops the rest: static_txt9 exists but
    // keeps its layout words. The result is false while the window stays open.
    EXPECT_FALSE(Tips().ShowYuXiTips("秦王"));
    EXPECT_TRUE(Tip().IsOpen());
    EXPECT_EQ(TextOf(Form(), "static_txt9"), Layout("static_txt9"));
    EXPECT_TRUE(Tips().ShowYuXiTips("秦王")) << "open: unchanged";
    Tips().CloseAllTips();
    // Missing fixed lines are passed over one by one: static_txt7 is filled although static_txt9,
    // listed before it, is absent.
    ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "country_zhengba_yuxi.ui", {"static_txt9", "static_txt"}));
    EXPECT_TRUE(Tips().ShowYuXiTips("秦王")) << "other lines may be missing";
    EXPECT_EQ(TextOf(Form(), "static_txt7"), T(106210054));
    Tips().CloseAllTips();
    // With no layout at all there is nothing to open, unlike the case of a single missing line.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/country_zhengba_yuxi.ui").c_str()), 0);
    EXPECT_FALSE(Tips().ShowYuXiTips("秦王"));
    EXPECT_FALSE(Tip().IsOpen());
}

}  // namespace pettipstest

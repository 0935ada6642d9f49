// The strengthening-suit tip: counts of the hero's worn pieces towards the +7 or +10
// suit and the top-attribute suit, its texts by kind and its colours.

#include <gtest/gtest.h>

#include "PetTipsKit.h"

namespace pettipstest {

namespace {

const int kFirstPiece = 3001;  // templates 3001 to 3010 for worn positions 1 to 10

// Colours are red, green and blue: grey for a suit not reached, green for the strengthening suit,
// purple for the top-attribute suit.
const std::vector<int> kGrey = {192, 192, 192};
const std::vector<int> kGreen = {0, 255, 0};
const std::vector<int> kPurple = {153, 51, 250};

class SuitTip : public PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        // Each text is its own T(id), so a widget's text tells which id it came from. 115 to 118
        // at the end of the id serve the suit states, 119 to 127 belong to kind 1 and 128 to 136
        // to kind 2.
        for (int id = 100520115; id <= 100520136; ++id) words[id] = T(id);
        words[100210145] = T(100210145);
        words[100210148] = T(100210148);
        for (int kind = 1; kind <= 10; ++kind) {
            fixtures::TipItem piece;
            piece.id = kFirstPiece + kind - 1;
            piece.kind = kind;
            tables.items.push_back(piece);
        }
    }
    // Wears one piece per (strengthening level, extra-attribute count); positions from 1.
    void WearAll(const std::vector<std::pair<int, int>>& pieces) {
        // Entry i becomes instance 100 + i of template 3001 + i. There are ten templates, so at
        // most ten pairs fit. ASSERT_TRUE leaves only this function, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        for (size_t i = 0; i < pieces.size(); ++i)
            ASSERT_TRUE(Wear(100 + i, kFirstPiece + static_cast<int>(i), pieces[i].first, pieces[i].second)) << i;
    }
    static std::vector<std::pair<int, int>> Ten(int level, int extras) {
        return std::vector<std::pair<int, int>>(10, {level, extras});
    }
    Dax::CStrengSuitTips& Tip() { return Tips().GetStrengSuitTips(); }
    Dax::CWidgetForm* Form() { return Tip().GetWindow(); }
    // The form of a suit not yet reached: the text followed by the count, such as "(9/10)".
    static std::string Progress(int text, int n) { return T(text) + "(" + std::to_string(n) + "/10)"; }
};

}  // namespace

TEST_F(SuitTip, CountsAndColoursOfBothSuits) {
    std::vector<std::pair<int, int>> nineAndEmpty = Ten(7, 0);
    nineAndEmpty.pop_back();
    std::vector<std::pair<int, int>> nineAtTen = Ten(10, 0);
    // Nine pieces at +10 and one at +7: ten count for the +7 suit but only nine for the +10 suit.
    nineAtTen.back() = {7, 0};
    std::vector<std::pair<int, int>> wrapped = Ten(7, 0);
    wrapped.front() = {-56, 0};  // 200 as a signed byte: below every level
    // A piece counts as top from six extra attributes on; five are not enough. The top suit is
    // reached only if the strengthening suit is complete too: Ten(0, 6) has ten top pieces and
    // still shows its count in grey.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> worn;
        unsigned char kind;
        std::string head;
        std::vector<int> headColour;
        std::string top;
        std::vector<int> topColour;
    } cases[] = {
        {"ten at +7", Ten(7, 0), 1, T(100520116), kGreen, Progress(100520115, 0), kGrey},
        {"nine at +7, one empty", nineAndEmpty, 1, Progress(100520118, 9), kGrey, Progress(100520115, 0), kGrey},
        {"+7 is not +10", Ten(7, 0), 2, Progress(100520118, 0), kGrey, Progress(100520115, 0), kGrey},
        {"+10 counts for +7", nineAtTen, 1, T(100520116), kGreen, Progress(100520115, 0), kGrey},
        {"nine at +10", nineAtTen, 2, Progress(100520118, 9), kGrey, Progress(100520115, 0), kGrey},
        {"ten top, suit incomplete", Ten(0, 6), 1, Progress(100520118, 0), kGrey, Progress(100520115, 10), kGrey},
        {"both complete, +7", Ten(10, 6), 1, T(100520116), kGreen, T(100520117), kPurple},
        {"both complete, +10", Ten(10, 6), 2, T(100520116), kGreen, T(100520116), kPurple},
        {"five extras are not top", Ten(10, 5), 2, T(100520116), kGreen, Progress(100520115, 0), kGrey},
        {"a signed level", wrapped, 1, Progress(100520118, 9), kGrey, Progress(100520115, 0), kGrey},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const auto& c : cases) {
        // The cases share one hero and reuse the same instance ids, so all ten positions are
        // emptied first. Otherwise the empty tenth position of the second case would still hold a
        // piece from the first.
        for (int position = 1; position <= 10; ++position)
            if (Dax::CEquipment* old = m_hero->GetEquipByPositon(position))
                m_hero->_RemoveEquipment(old->GetItemInstanceID(), 0, 0);
        ASSERT_NO_FATAL_FAILURE(WearAll(c.worn)) << c.name;
        ASSERT_TRUE(Tips().ShowStrengSuitTips(c.kind)) << c.name;
        EXPECT_EQ(TextOf(Form(), "static_txt0"), c.head) << c.name;
        EXPECT_EQ(TextOf(Form(), "else_txt1"), c.top) << c.name;
        // The static_ lines take the colour of the strengthening suit and the else_ lines that of
        // the top suit, so the two halves can differ within one window.
        for (const char* name : {"static_txt0", "static_txt1", "static_txt3", "static_txt8"})
            EXPECT_EQ(ColourOf(Form(), name), c.headColour) << c.name << " " << name;
        for (const char* name : {"else_txt1", "else_txt3", "else_txt8"})
            EXPECT_EQ(ColourOf(Form(), name), c.topColour) << c.name << " " << name;
        Tips().CloseAllTips();
    }
}

TEST_F(SuitTip, TextsFollowTheKind) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Kind 9 checks a value outside 1 and 2: it gets the texts of kind 2.
    const struct {
        unsigned char kind;
        int name, elseName, first, lines;
    } cases[] = {{1, 100520119, 100520120, 100520121, 100520122}, {2, 100520128, 100520129, 100520130, 100520131},
                 {9, 100520128, 100520129, 100520130, 100520131}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Tip().ShowTips(c.kind));
        EXPECT_EQ(TextOf(Form(), "name_txt"), T(c.name)) << int(c.kind);
        EXPECT_EQ(TextOf(Form(), "else_txt"), T(c.elseName)) << int(c.kind);
        EXPECT_EQ(TextOf(Form(), "static_txt1"), T(c.first)) << int(c.kind);
        for (int i = 3; i <= 8; ++i) {
            EXPECT_EQ(TextOf(Form(), "static_txt" + std::to_string(i)), T(c.lines + i - 3)) << int(c.kind) << i;
            EXPECT_EQ(TextOf(Form(), "else_txt" + std::to_string(i)), T(c.lines + i - 3)) << int(c.kind) << i;
        }
        // The second lines do not depend on the kind.
        EXPECT_EQ(TextOf(Form(), "static_txt2"), T(100210148));
        EXPECT_EQ(TextOf(Form(), "else_txt2"), T(100210145));
        // The second lines keep the layout's colour.
        EXPECT_EQ(ColourOf(Form(), "static_txt2"), std::vector<int>({255, 255, 255}));
        Tip().CloseTips();
    }
}

TEST_F(SuitTip, TextsTheTableLacksAreSetEmpty) {
    // An id the text table lacks reads as an empty text: the layout's words go.
    for (int id = 100520115; id <= 100520136; ++id) words[id] = kLeaveOut;
    words[100210145] = kLeaveOut;
    words[100210148] = kLeaveOut;
    ASSERT_NO_FATAL_FAILURE(Start());
    // A suit not reached would append its count, so its widget would show "(0/10)" and not be
    // empty.
    ASSERT_NO_FATAL_FAILURE(WearAll(Ten(10, 6)));  // both suits complete: every text from the table
    for (unsigned char kind : {1, 2}) {
        ASSERT_TRUE(Tip().ShowTips(kind)) << int(kind);
        std::vector<std::string> widgets = {"name_txt", "else_txt"};
        for (int i = 0; i <= 8; ++i) widgets.push_back("static_txt" + std::to_string(i));
        for (int i = 1; i <= 8; ++i) widgets.push_back("else_txt" + std::to_string(i));
        for (const std::string& widget : widgets) EXPECT_EQ(TextOf(Form(), widget), "") << int(kind) << " " << widget;
        Tip().CloseTips();
    }
    // Here a missing text goes unreported, unlike the slot line of the hidden-weapon tip.
    EXPECT_EQ(ReportLines("返回空字符串"), 0);
}

TEST_F(SuitTip, AnOpenTipRefusesAndTheCloseButtonPostsCloseAll) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Tips().ShowStrengSuitTips(1));
    Dax::CWidgetForm* first = Form();
    // Asks for the other kind, so the name checked below would change if the open tip were
    // refilled.
    EXPECT_FALSE(Tips().ShowStrengSuitTips(2));
    EXPECT_EQ(Form(), first);
    EXPECT_EQ(TextOf(first, "name_txt"), T(100520119));
    EXPECT_TRUE(Tip().IsContainsPoint(Middle(first)));
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(first, "currency_btn_close_u21")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_TRUE(Tips().MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(SuitTip, MissingWidgetsLeaveTheWindowOpenUntilTheNextClose) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* omit : {"static_txt0", "static_txt8", "else_txt1", "else_txt", "currency_btn_close_u21"}) {
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_root, "qh_suit_tips.ui", {omit}));
        EXPECT_FALSE(Tip().ShowTips(1)) << omit;
        EXPECT_TRUE(Tip().IsOpen()) << omit;
        // The name keeps the layout's words whichever of these widgets is missing, even the close
        // button, so the widgets are looked up before the first text is set.
        EXPECT_EQ(TextOf(Form(), "name_txt"), Layout("name_txt")) << omit;
        // This second refusal comes from the window left open by the failed show; CloseAllTips is
        // what makes the tip usable again.
        EXPECT_FALSE(Tip().ShowTips(1)) << "still open: " << omit;
        Tips().CloseAllTips();
        EXPECT_EQ(Windows(), 0u) << omit;
    }
    // With no layout file there is no window to leave open.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/qh_suit_tips.ui").c_str()), 0);
    EXPECT_FALSE(Tip().ShowTips(1));
    EXPECT_FALSE(Tip().IsOpen());
}

TEST_F(SuitTip, WithoutTheHeroEveryCountIsZero) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(WearAll(Ten(10, 6)));
    EXPECT_EQ(Dax::CStrengSuitTips::StrengNum(10), 10);
    EXPECT_EQ(Dax::CStrengSuitTips::AttrTopNum(), 10);
    // The hero takes its task book along: that goes first.
    m_tasks.reset();
    m_book.reset();
    delete m_hero;
    // Cleared so that nothing later uses or deletes the freed hero.
    m_hero = nullptr;
    // Level 0 would count all ten worn pieces if a hero were there, so a zero here can only mean
    // that the hero is missing.
    EXPECT_EQ(Dax::CStrengSuitTips::StrengNum(0), 0);
    EXPECT_EQ(Dax::CStrengSuitTips::AttrTopNum(), 0);
}

}  // namespace pettipstest

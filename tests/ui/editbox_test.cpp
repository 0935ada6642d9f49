// The edit box: keyboard attach and detach, the insertion filters, the width limit
// with its message, masking, deletion, return handling and what reaches the log.

#include "WidgetsFixture.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CWidgetForm.h"
#include "fixtures/ConfigLayouts.h"

using Dax::CEditbox;
using Dax::CWidget;
using Dax::EditboxParam;

// Collects the texts of "Report_Message" events.
class ReportSink : public CObjectBase
{
public:
    std::vector<std::string> texts;
    void OnReport(Event& e) { texts.push_back(static_cast<CReportMessageEvent&>(e).strText); }
};

class EditboxTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        m_bus->AddEventListener(CReportMessageEvent::EventName, &m_sink, &ReportSink::OnReport);
    }

    CEditbox* make(const std::string& name, unsigned max = 5, bool hide = false, float x = 100)
    {
        EditboxParam p;
        p.name = name;
        p.position = engine::Vec2(x, 100);
        p.size = engine::Size(200, 40);
        p.maxTextNum = max;
        p.hideContent = hide;
        CEditbox* box = CEditbox::Node(&p);
        EXPECT_NE(box, nullptr);
        m_scene->addChild(box);
        box->SetEventListener(static_cast<CWidget*>(&spyW), static_cast<Dax::WidgetTextHandler>(&SpyWidget::OnText));
        box->SetEventListener(static_cast<CObjectBase*>(&spyO), static_cast<Dax::ObjectTextHandler>(&SpyObject::OnText));
        box->SetTextChangeListener(&spyO, static_cast<Dax::ObjectTextHandler>(&SpyObject::OnChange));
        return box;
    }
    void tap(CEditbox* box)
    {
        engine::Vec2 p = box->convertToWorldSpace(engine::Vec2(10, 10));
        ASSERT_TRUE(box->OnTouchBegan(p));
        box->OnTouchEnded(p);
    }
    engine::Keyboard* keyboard() { return engine::Keyboard::getInstance(); }

    ReportSink m_sink;
    std::vector<std::string>& reports = m_sink.texts;
};


TEST_F(EditboxTest, TappingHandsTheTextToTheKeyboardAndEmptiesTheBox)
{
    CEditbox* box = make("account");
    box->SetAttachListener(&spyO, O(&SpyObject::OnA));
    box->SetDetachListener(&spyO, O(&SpyObject::OnB));
    box->SetText("ab");
    EXPECT_EQ(box->GetText(), "ab");
    tap(box);
    EXPECT_TRUE(keyboard()->isOpen());
    EXPECT_EQ(keyboard()->getInitialText(), "ab");
    EXPECT_FALSE(keyboard()->isMasked());
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(CEditbox::s_pActivedEditbox, box);
    EXPECT_TRUE(box->GetCursor()->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"oA:account", "wText:", "oText:"}));

    log.clear();
    EXPECT_TRUE(keyboard()->pressReturn());
    EXPECT_FALSE(keyboard()->isOpen());
    EXPECT_EQ(CEditbox::s_pActivedEditbox, nullptr);
    EXPECT_FALSE(box->GetCursor()->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"oB:account", "wText:"}));
}

TEST_F(EditboxTest, InsertionFilters)
{
    struct Case {
        const char* name;
        std::string typed;
        bool canEmoji;
        std::string kept;
        size_t boxes;
    } cases[] = {
        {"letters", "abc", false, "abc", 0},
        {"carriage return dropped", "a\rb", false, "ab", 0},
        {"other control characters pass", "a\tb", false, "a\tb", 0},
        {"colour code as one unit", "{ff0000}x", false, "{ff0000}x", 0},
        {"short braces are characters", "{ab}", false, "{ab}", 0},
        {"stray continuation byte", "\x80" "a\xFF", false, "a", 0},
        {"emoji removed", "a\xF0\x9F\x98\x80" "b", false, "ab", 0},
        {"incomplete character at the end", "a\xE4\xB8", false, "a", 1},
        {"chat keeps everything", "a\xF0\x9F\x98\x80\r", true, "a\xF0\x9F\x98\x80\r", 0},
        {"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", false, "\xE4\xB8\xAD\xE6\x96\x87", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Alert::clearHistory();
        CEditbox* box = make("chat", 50);
        box->SetIsCanEmoji(c.canEmoji);
        box->insertText(c.typed.data(), static_cast<int>(c.typed.size()));
        EXPECT_EQ(box->GetText(), c.kept);
        EXPECT_EQ(assertBoxes(), c.boxes);
        box->removeFromParent();
        drain();
    }
    CEditbox* box = make("none");
    log.clear();
    box->insertText(nullptr, 3);
    box->insertText("abc", 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(EditboxTest, TheWidthLimitHoldsForTheWholeContent)
{
    const std::string zhong = "\xE4\xB8\xAD", wen = "\xE6\x96\x87", zi = "\xE5\xAD\x97";
    CEditbox* box = make("name", 5);
    tap(box);
    EXPECT_TRUE(keyboard()->type(zhong + wen));
    EXPECT_EQ(box->GetText(), zhong + wen);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(keyboard()->type(zi)); // one at a time must not slip past the limit
    EXPECT_EQ(box->GetText(), zhong + wen);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "最大输入5个字符");
    EXPECT_TRUE(keyboard()->type("a"));
    EXPECT_EQ(box->GetText(), zhong + wen + "a") << "width 5 is still within the limit";

    box->SetText(zhong + wen + zi);
    EXPECT_EQ(box->GetText(), zhong + wen + zi) << "SetText counts glyphs";
    box->SetText("abcdef");
    EXPECT_EQ(box->GetText(), "") << "more glyphs than the limit empty the box";
}

// The limit is an unsigned count from the layout: one above the largest int is a limit
// like any other, not a negative one that refuses everything.
TEST_F(EditboxTest, ALimitBeyondTheIntRangeStillAccepts)
{
    for (unsigned max : {0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(max);
        CEditbox* box = make("note", max);
        reports.clear();
        box->insertText("abc", 3);
        EXPECT_EQ(box->GetText(), "abc");
        EXPECT_TRUE(reports.empty());
        box->removeFromParent();
        drain();
    }
}

TEST_F(EditboxTest, TheLimitMessageComesFromTheTextTableAsDataOnly)
{
    saveText("Config/database/Language.csv",
             fixtures::LanguageCsv({{100110010, "最多输入%d个字%s%n"}}));
    Dax::CLanguageWords words;
    CEditbox* box = make("name", 3);
    std::string four = "abcd";
    box->insertText(four.data(), 4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "最多输入3个字%s%n");
    EXPECT_EQ(box->GetText(), "");
}

TEST_F(EditboxTest, TheLimitMessageIsCutAtACharacterBoundary)
{
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "\xE5\xAD\x97"; // 180 bytes
    saveText("Config/database/Language.csv", fixtures::LanguageCsv({{100110010, longText + "%d"}}));
    Dax::CLanguageWords words;
    CEditbox* box = make("name", 1);
    box->insertText("ab", 2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], longText.substr(0, 126)) << "at most 127 bytes, whole characters only";
}

TEST_F(EditboxTest, TheFilterFunctionRefusesSilently)
{
    CEditbox* box = make("amount", 10);
    box->SetInputLimitProc(&CFontManager::IsDigit);
    box->insertText("12", 2);
    box->insertText("3a", 2);
    EXPECT_EQ(box->GetText(), "12");
    EXPECT_EQ(log, (std::vector<std::string>{"change:12"}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(EditboxTest, NewlinesReturn)
{
    struct Case {
        std::string typed;
        std::string kept;
        size_t returns;
    } cases[] = {
        {"abc\n", "abc", 1},
        {"a\nb", "", 1},
        {"\n", "", 1},
        {"\n\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        CEditbox* box = make("chat", 20);
        box->insertText(c.typed.data(), static_cast<int>(c.typed.size()));
        EXPECT_EQ(box->GetText(), c.kept);
        size_t returns = 0;
        for (const std::string& l : log)
            if (l.rfind("wText:", 0) == 0)
                ++returns;
        EXPECT_EQ(returns, c.returns);
        log.clear();
        box->removeFromParent();
        drain();
    }
}

TEST_F(EditboxTest, AMaskedBoxShowsStarsAndKeepsTheText)
{
    CEditbox* box = make("password", 10, true);
    tap(box);
    EXPECT_TRUE(keyboard()->isMasked()) << "the keyboard is told to mask";
    keyboard()->type("abc");
    EXPECT_EQ(box->GetShownText(), "***");
    EXPECT_EQ(box->GetText(), "abc");
    keyboard()->pressDelete();
    EXPECT_EQ(box->GetShownText(), "**");
    EXPECT_EQ(box->GetText(), "ab");
}

TEST_F(EditboxTest, DeleteRemovesOneWholeCharacter)
{
    struct Case {
        std::string before, after;
    } cases[] = {
        {"a\xE4\xB8\xAD", "a"},
        {"ab", "a"},
        {"x{ff0000}", "x{ff0000"},
        {"\xF0\x9F\x98\x80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        CEditbox* box = make("e", 50);
        box->SetIsCanEmoji(true);
        box->insertText(c.before.data(), static_cast<int>(c.before.size()));
        log.clear();
        box->deleteBackward();
        EXPECT_EQ(box->GetText(), c.after);
        EXPECT_EQ(log, (std::vector<std::string>{"change:" + c.after}));
        box->removeFromParent();
        drain();
    }
    CEditbox* empty = make("e");
    log.clear();
    empty->deleteBackward();
    EXPECT_TRUE(log.empty()) << "nothing to delete calls no listener";
}

TEST_F(EditboxTest, NoTypedTextInAnyLogLine)
{
    engine::Log::clearEntries();
    const std::string secret = "s3cr3tPw";
    for (bool hide : {false, true}) {
        CEditbox* box = make(hide ? "password" : "account", 20, hide);
        tap(box);
        keyboard()->type(secret);
        keyboard()->pressDelete();
        box->SetText(secret);
        tap(box); // hands the text to the keyboard again
        keyboard()->pressReturn();
    }
    bool traced = false;
    for (const auto& e : engine::Log::entries()) {
        EXPECT_EQ(e.text.find("s3cr"), std::string::npos) << e.text;
        traced = traced || e.tag == std::string("CEditbox");
    }
    EXPECT_TRUE(traced) << "insertions and deletions are still traced";
}

TEST_F(EditboxTest, OnlyTheActiveBoxReturnsWhenTheKeyboardHides)
{
    CEditbox* other = make("other", 5, false, 400); // registered first: told before the holder
    CEditbox* box = make("box");
    CEditbox* later = make("later", 5, false, 700); // told after the holder let go
    for (CEditbox* b : {other, box, later})
        b->SetEventListener(static_cast<CObjectBase*>(nullptr), static_cast<Dax::ObjectTextHandler>(nullptr));
    other->SetText("x");
    tap(box);
    keyboard()->type("ab");
    log.clear();
    keyboard()->hide();
    EXPECT_EQ(log, (std::vector<std::string>{"wText:ab"})) << "a box that did not hold the keyboard stays quiet";
    EXPECT_EQ(CEditbox::s_pActivedEditbox, nullptr);
    EXPECT_EQ(other->GetText(), "x");
    EXPECT_EQ(box->GetText(), "ab");

    log.clear();
    keyboard()->hide();
    EXPECT_TRUE(log.empty()) << "no box holds the keyboard: nobody returns";
}

TEST_F(EditboxTest, AnotherBoxTakesTheKeyboardOver)
{
    CEditbox* first = make("first");
    CEditbox* second = make("second", 5, false, 400);
    tap(first);
    ASSERT_TRUE(first->GetCursor()->isVisible());
    engine::Vec2 p = second->convertToWorldSpace(engine::Vec2(10, 10));
    ASSERT_TRUE(second->OnTouchBegan(p));
    EXPECT_FALSE(first->GetCursor()->isVisible()) << "the active box's cursor hides on the other's press";
    second->OnTouchEnded(p);
    EXPECT_EQ(CEditbox::s_pActivedEditbox, second);
    keyboard()->type("x");
    EXPECT_EQ(second->GetText(), "x");
    EXPECT_EQ(first->GetText(), "");
}

TEST_F(EditboxTest, CancelAndDestructionGiveTheKeyboardBack)
{
    CEditbox* box = make("box");
    box->SetDetachListener(&spyO, O(&SpyObject::OnB));
    tap(box);
    engine::Vec2 p = box->convertToWorldSpace(engine::Vec2(10, 10));
    ASSERT_TRUE(box->OnTouchBegan(p));
    box->OnTouchCancelled(p);
    EXPECT_FALSE(keyboard()->isOpen());
    EXPECT_EQ(CEditbox::s_pActivedEditbox, nullptr);
    EXPECT_EQ(log.back(), "oB:box");

    // A window's cancelled touch also takes the keyboard from the active box.
    Dax::CWidgetForm* form = new Dax::CWidgetForm();
    form->autorelease();
    tap(box);
    form->OnTouchCancelled(p);
    EXPECT_EQ(CEditbox::s_pActivedEditbox, nullptr);
    EXPECT_FALSE(keyboard()->isOpen());

    tap(box);
    log.clear();
    box->removeFromParent();
    drain();
    EXPECT_EQ(CEditbox::s_pActivedEditbox, nullptr);
    EXPECT_FALSE(keyboard()->isOpen());
    EXPECT_TRUE(log.empty()) << "no detach listener from a box going away";
}

TEST_F(EditboxTest, TheCursorFollowsTheTextAndTheEndStaysInView)
{
    EditboxParam p;
    p.name = "narrow";
    p.size = engine::Size(40, 40);
    p.maxTextNum = 50;
    CEditbox* box = CEditbox::Node(&p);
    m_scene->addChild(box);
    tap(box);
    keyboard()->type("ab");
    float shortX = box->GetCursor()->getPositionX();
    EXPECT_GT(shortX, 0);
    EXPECT_LE(shortX, 40);
    EXPECT_FLOAT_EQ(box->GetFontNode()->getPositionX(), 0);
    keyboard()->type("cdefghij");
    EXPECT_LT(box->GetFontNode()->getPositionX(), 0) << "the text moves left";
    EXPECT_FLOAT_EQ(box->GetCursor()->getPositionX(), 40 - 2) << "its end 2 points inside the right edge";
}

TEST_F(EditboxTest, TheCursorIsAThinBlinkingLineOneTextLineHigh)
{
    CEditbox* box = make("box"); // 200 x 40
    engine::Sprite* cursor = box->GetCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_FALSE(cursor->isVisible()) << "shown only while the box holds the keyboard";
    EXPECT_EQ(cursor->getParent(), box);
    EXPECT_EQ(cursor->getZOrder(), 5);
    EXPECT_EQ(cursor->getContentSize(), engine::Size(2, 4));
    EXPECT_TRUE(cursor->getTexture()->isAliased());
    EXPECT_EQ(cursor->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    float line = CFontManager::GetInstance()->GetMaxFontSize(box->GetFontType());
    ASSERT_GT(line, 0);
    EXPECT_FLOAT_EQ(cursor->getScaleY() * 4, line) << "one text line high";

    tap(box);
    advance(400);
    EXPECT_LT(cursor->getOpacity(), 30) << "faded out over 0.4 s";
    advance(400);
    EXPECT_GT(cursor->getOpacity(), 225) << "and back in over 0.4 s";
    advance(400);
    EXPECT_LT(cursor->getOpacity(), 30) << "forever";
}

TEST_F(EditboxTest, TheCursorOfAnEmptyBoxFollowsTheAlignmentAndTheScreen)
{
    CEditbox* box = make("box"); // 200 x 40
    float line = CFontManager::GetInstance()->GetMaxFontSize(box->GetFontType());
    enum Row { kBottom, kMiddle, kTop };
    struct Case {
        unsigned long align;
        float frameW, frameH;
        float x; // before the screen correction
        Row row;
        float k; // the screen correction
    } cases[] = {
        {5, 960, 640, 0, kMiddle, 1},      {0x2 | 0x10, 960, 640, 100, kTop, 1},
        {0x8, 960, 640, 200, kBottom, 1},  {0, 960, 640, 0, kBottom, 1},
        {0x2, 960, 540, 100, kBottom, 0.8f}, {0x2, 854, 480, 100, kBottom, 0.75f},
        {0x2, 800, 600, 100, kBottom, 0.75f}, {0x2, 1280, 720, 100, kBottom, 1},
        {0x2, 480, 320, 100, kBottom, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " frame " << c.frameW << "x" << c.frameH);
        director()->setFrameSize(c.frameW, c.frameH);
        box->SetAlign(c.align);
        engine::Vec2 p = box->_GetCursorPos();
        float y = c.row == kMiddle ? 20 : (c.row == kTop ? 40 - line / 2 : line / 2);
        EXPECT_FLOAT_EQ(p.x, c.x / c.k + 1);
        EXPECT_FLOAT_EQ(p.y, y);
    }
    director()->setFrameSize(960, 640);
}

TEST_F(EditboxTest, Utf8Widths)
{
    struct Case {
        std::string text;
        int width;
    } cases[] = {{"", 0}, {"abc", 3}, {"\xE4\xB8\xAD" "a", 3}, {"\xF0\x9F\x98\x80", 2}, {"a\x80" "b", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CEditbox::getSizeFromString(c.text.c_str(), static_cast<int>(c.text.size())), c.width)
            << testing::PrintToString(c.text);
    EXPECT_EQ(CEditbox::UTF8Byte('\0'), 0);
    EXPECT_EQ(CEditbox::UTF8Byte('a'), 1);
    EXPECT_EQ(CEditbox::UTF8Byte('\x80'), -1);
    EXPECT_EQ(CEditbox::UTF8Byte('\xE4'), 3);
    EXPECT_EQ(CEditbox::UTF8Byte('\xFE'), -1);
}

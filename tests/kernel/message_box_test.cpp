// The notice and question boxes opened through the event bus.

#include <functional>
#include <memory>

#include "BoxFixture.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CMessageBox.h"

using Dax::CButton;
using Dax::CMessageBox;
using Dax::CMessageBoxYesNo;
using Dax::CStaticText;
using Dax::CWidgetForm;

namespace {

// Fills the fields that every layout record shares; the button, text and picture builders copy the
// result into their own base part.
uiw::Common Named(const char* name, float x, float y, float w, float h, bool enable)
{
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = enable;
    return c;
}

// The row, width and height are fixed, so callers choose only x. The question layout puts its
// buttons at 20 and 220: the first ends at 20 + 120 = 140, clear of the second.
uiw::Button ButtonNamed(const char* name, float x, bool enable)
{
    uiw::Button b;
    // Assigning through the base reference replaces the shared fields only; whatever a button
    // record adds keeps its defaults.
    static_cast<uiw::Common&>(b) = Named(name, x, 20, 120, 50, enable);
    return b;
}

uiw::StaticText TextNamed(const char* name)
{
    uiw::StaticText t;
    static_cast<uiw::Common&>(t) = Named(name, 20, 100, 300, 40, false);
    // A colour neither box paints with, so a test can tell a repainted text (255, 255, 255 in the
    // notice) from one left as the layout had it.
    t.r = 10, t.g = 20, t.b = 30;
    return t;
}

// Records what the bus carries under one name.
struct BackListener : CObjectBase {
    // The cast filters by type: an event of another class under the same name is dropped, so tags
    // holds real back events in the order they came.
    void OnBack(Event& event)
    {
        if (auto* back = dynamic_cast<::CMessageBoxBackEvent*>(&event))
            tags.push_back(back->nTag);
    }
    std::vector<int> tags;
};

// Writes a complete layout first and then makes the box, so each test starts with a listening box
// and no window.
class NoticeBoxTest : public lifecycletest::BoxWorldTest {
protected:
    void SetUp() override
    {
        BoxWorldTest::SetUp();
        uiw::UiWriter w;
        // The last argument is the number of child records written after the root: two here, three
        // for the question box, zero for a bare window.
        w.Root(Named("errormessage", 0, 0, 400, 240, true), 2);
        // Disabled in the file: the box enables its button itself.
        w.ButtonRec(ButtonNamed("currency_btn_banner_u1", 140, false));
        w.Text(TextNamed("static_txt"));
        SaveLayout("errormessage.ui", w);
        m_box.reset(new CMessageBox());
        m_box->Init();
    }

    void TearDown() override
    {
        // The box goes before the base fixture, because its destruction takes its window out of
        // the registry and its listener off the bus, and both come from the base. After a test
        // that already gave the box away this reset does nothing.
        m_box.reset();
        BoxWorldTest::TearDown();
    }

    // The event lives on the stack and is handled inside the dispatch, so the window can be
    // examined as soon as this returns.
    void Open(const std::string& text, int tag)
    {
        ::CMessageBoxEvent open;
        open.strText = text;
        open.nTag = tag;
        m_bus->DispatchEvent(open);
    }

    void Close(int tag)
    {
        ::CMessageBoxCloseEvent close;
        close.nTag = tag;
        m_bus->DispatchEvent(close);
    }

    // The window's children, or null while no window is open.
    Dax::CWidget* ChildOf(const char* name) const
    {
        CWidgetForm* window = m_box->GetWindow();
        return window == nullptr ? nullptr : window->GetChild(name);
    }
    // Null has three causes: no window, no child of that name, or a child of another kind. Tests
    // therefore assert on the result before they use it.
    CStaticText* Text() const { return dynamic_cast<CStaticText*>(ChildOf("static_txt")); }
    CButton* Button() const { return dynamic_cast<CButton*>(ChildOf("currency_btn_banner_u1")); }

    std::unique_ptr<CMessageBox> m_box;
};

// The layout supplies a disabled button and a text coloured 10, 20, 30, so the enabled state and
// the white text can come only from the box.
TEST_F(NoticeBoxTest, OpensFromItsEventOnTopOfTheRegistry)
{
    Open("背包已满", 1);
    CWidgetForm* window = m_box->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), m_widgets);
    EXPECT_EQ(window->getZOrder(), 1000);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_box->GetTag(), 1);
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->GetText(), "背包已满");
    EXPECT_EQ(Text()->GetColor(), engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(Text()->GetReturnWidth(), Text()->getContentSize().width);
    ASSERT_NE(Button(), nullptr);
    EXPECT_TRUE(Button()->GetIsEnable());
    EXPECT_EQ(Button()->GetText(), "确定");
    EXPECT_EQ(Button()->GetColor(), engine::Color3B(255, 153, 18));
    // Opening posts no message; message 20 belongs to the button.
    EXPECT_TRUE(Posted().empty());
}

// Tags are compared for plain equality. Zero is an ordinary tag, so 0 closes 0, and the sign
// counts, so 5 leaves a window opened with -5.
TEST_F(NoticeBoxTest, CloseEventClosesOnlyTheMatchingTag)
{
    struct Case {
        int openTag;
        int closeTag;
        bool stays;
    } cases[] = {{1, 2, true}, {1, 1, false}, {0, 0, false}, {-5, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.openTag << " close " << c.closeTag);
        Open("text", c.openTag);
        ASSERT_NE(m_box->GetWindow(), nullptr);
        Close(c.closeTag);
        EXPECT_EQ(m_box->GetWindow() != nullptr, c.stays);
        EXPECT_EQ(m_widgets->getChildren().size(), c.stays ? 1u : 0u);
        // Removes the window that a non-matching tag left, so the next case starts with an empty
        // registry. After a matching close it runs with no window and must tolerate that.
        m_box->closeUI();
    }
}

TEST_F(NoticeBoxTest, SecondOpeningReplacesTheShownWindow)
{
    Open("first", 1);
    CWidgetForm* first = m_box->GetWindow();
    ASSERT_NE(first, nullptr);
    // Without this reference the second opening could free the window, leaving getParent to read
    // dead memory, and a new window at the same address would defeat the comparison with first.
    first->retain();
    // Let go of the old window however the test ends.
    struct Hold {
        CWidgetForm* form;
        // A failed ASSERT returns from the test at once; the destructor still runs on that path.
        ~Hold() { form->release(); }
    } hold{first};
    Open("second", 2);
    ASSERT_NE(m_box->GetWindow(), nullptr);
    EXPECT_NE(m_box->GetWindow(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(m_widgets->getChildren().size(), 1u);
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->GetText(), "second");
    EXPECT_EQ(m_box->GetTag(), 2);
    // The old tag no longer closes anything.
    Close(1);
    EXPECT_NE(m_box->GetWindow(), nullptr);
}

// Removal takes two steps because the button is a child of the window: deleting the window inside
// the tap would destroy the button while its callback runs. The tap hides the window, sends the
// back event with tag 7 and posts 20, and only handling 20 removes the window.
TEST_F(NoticeBoxTest, ButtonHidesRaisesBackAndLeavesRemovalToMessage20)
{
    BackListener back;
    m_bus->AddEventListener(::CMessageBoxBackEvent::EventName, &back, &BackListener::OnBack);
    Open("text", 7);
    Tap(Button());
    ASSERT_NE(m_box->GetWindow(), nullptr) << "the window must outlive its button's callback";
    EXPECT_FALSE(m_box->GetWindow()->isVisible());
    EXPECT_EQ(back.tags, std::vector<int>{7});
    EXPECT_EQ(Posted(), std::vector<unsigned>{20});
    // The test hands the posted id to the box itself, standing in for the message loop.
    EXPECT_EQ(m_box->MessageProc(20, nullptr, 0), 1);
    EXPECT_EQ(m_box->GetWindow(), nullptr);
    EXPECT_TRUE(m_widgets->getChildren().empty());
    m_bus->RemoveEventListener(&back);
}

TEST_F(NoticeBoxTest, OtherIdsAndEventsLeaveTheWindow)
{
    Open("text", 3);
    // The result is 1 for 21 as it is for 20, so it does not tell whether the box acted; the
    // window has to be checked.
    EXPECT_EQ(m_box->MessageProc(21, nullptr, 0), 1);
    EXPECT_NE(m_box->GetWindow(), nullptr);
    // A bare event carrying the opener's name is no open request: nothing to read.
    Event bare(::CMessageBoxEvent::EventName, nullptr);
    EXPECT_EQ(m_bus->DispatchEvent(bare), 1);
    EXPECT_EQ(m_box->GetTag(), 3);
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->GetText(), "text");
}

TEST_F(NoticeBoxTest, DestructionClosesAndStopsListening)
{
    Open("text", 1);
    m_box.reset();
    EXPECT_TRUE(m_widgets->getChildren().empty());
    EXPECT_EQ(CMessageBox::Getinstance(), nullptr);
    Open("after", 2);  // no listener left to reach a freed box
    EXPECT_TRUE(m_widgets->getChildren().empty());
}

// A box's destructor reports when that box is not the current instance. Here the second
// construction adds one, deleting the second box adds none as it is the instance, and deleting the
// first adds one: before + 2.
TEST_F(NoticeBoxTest, SecondConstructionIsReported)
{
    size_t before = AssertBoxes();
    CMessageBox* second = new CMessageBox();
    EXPECT_EQ(AssertBoxes(), before + 1);
    EXPECT_EQ(CMessageBox::Getinstance(), second);
    delete second;
    // The first box is no longer the instance; its destruction reports that too.
    CMessageBox* first = m_box.release();
    delete first;
    EXPECT_EQ(AssertBoxes(), before + 2);
}

// A box deleted after a newer one took its place reports that and clears the instance, so
// the owners see no box until they make the next one.
template <class Box>
void DeleteReplacedBox(std::unique_ptr<Box>& first, const std::function<size_t()>& boxes)
{
    // The count comes through a callable because AssertBoxes belongs to the fixture, which this
    // free function cannot reach.
    const size_t before = boxes();
    Box* second = new Box();
    ASSERT_EQ(Box::Getinstance(), second);
    delete first.release();
    // One report from constructing the second box and one from deleting the first, which was no
    // longer the instance.
    EXPECT_EQ(boxes(), before + 2);
    EXPECT_EQ(Box::Getinstance(), nullptr);
    delete second;
    // The instance is already null, so the second box does not find itself there either and its
    // deletion is the third report.
    EXPECT_EQ(boxes(), before + 3);
    EXPECT_EQ(Box::Getinstance(), nullptr);
}

TEST_F(NoticeBoxTest, DeletingAReplacedBoxClearsTheInstance)
{
    DeleteReplacedBox(m_box, [this] { return AssertBoxes(); });
}

using NoticeBoxLayoutTest = lifecycletest::BoxWorldTest;

// This fixture writes no layout and makes no box; each test builds a local one, which is gone
// before TearDown. Init is not called, so construction alone has to register the listener.
TEST_F(NoticeBoxLayoutTest, MissingLayoutLeavesNoWindow)
{
    CMessageBox box;
    ::CMessageBoxEvent open;
    open.strText = "text";
    open.nTag = 1;
    m_bus->DispatchEvent(open);
    EXPECT_EQ(box.GetWindow(), nullptr);
    // Both calls run without a window and must neither create one nor post message 20.
    box.OpenMessage();
    box.CloseTishi(nullptr);
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(m_widgets->getChildren().empty());
}

// The button and the text are optional: a root with no children is enough for a visible window.
TEST_F(NoticeBoxLayoutTest, LayoutWithoutItsWidgetsStillOpens)
{
    uiw::UiWriter w;
    w.Root(Named("errormessage", 0, 0, 400, 240, true), 0);
    SaveLayout("errormessage.ui", w);
    CMessageBox box;
    ::CMessageBoxEvent open;
    open.strText = "text";
    m_bus->DispatchEvent(open);
    ASSERT_NE(box.GetWindow(), nullptr);
    EXPECT_TRUE(box.GetWindow()->isVisible());
}

// Finding a child by name is not enough; its kind must fit as well. A misfit is left untouched,
// and the window still opens and still closes on message 20.
TEST_F(NoticeBoxLayoutTest, WidgetsOfTheWrongKindAreSkipped)
{
    // The button's name on a text and the text's name on a picture.
    uiw::UiWriter w;
    w.Root(Named("errormessage", 0, 0, 400, 240, true), 2);
    w.Text(TextNamed("currency_btn_banner_u1"));
    uiw::StaticImage picture;
    static_cast<uiw::Common&>(picture) = Named("static_txt", 20, 100, 300, 40, false);
    w.Image(picture);
    SaveLayout("errormessage.ui", w);
    CMessageBox box;
    ::CMessageBoxEvent open;
    open.strText = "text";
    open.nTag = 4;
    m_bus->DispatchEvent(open);
    ASSERT_NE(box.GetWindow(), nullptr);
    EXPECT_TRUE(box.GetWindow()->isVisible());
    EXPECT_EQ(box.GetWindow()->getParent(), m_widgets);
    CStaticText* notButton = dynamic_cast<CStaticText*>(box.GetWindow()->GetChild("currency_btn_banner_u1"));
    ASSERT_NE(notButton, nullptr);
    EXPECT_EQ(notButton->GetText(), "") << "a text under the button's name got the caption";
    // Still the layout's colour: the box paints its button 255, 153, 18, and that must not reach
    // this text.
    EXPECT_EQ(notButton->GetColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(box.MessageProc(20, nullptr, 0), 1);
    EXPECT_EQ(box.GetWindow(), nullptr);
    EXPECT_TRUE(m_widgets->getChildren().empty());
}

class QuestionBoxTest : public lifecycletest::BoxWorldTest {
protected:
    void SetUp() override
    {
        BoxWorldTest::SetUp();
        uiw::UiWriter w;
        w.Root(Named("updatanews", 0, 0, 400, 240, true), 3);
        // Starts disabled, so the enabled check on the confirm button depends on the box having
        // switched it on.
        w.ButtonRec(ButtonNamed("currency_btn211", 20, false));
        w.ButtonRec(ButtonNamed("currency_btn212", 220, true));
        w.Text(TextNamed("static_txt1"));
        SaveLayout("updatanews.ui", w);
        m_box.reset(new CMessageBoxYesNo());
        m_box->Init();
    }

    void TearDown() override
    {
        m_box.reset();
        BoxWorldTest::TearDown();
    }

    // The answer is the message id the box posts once the player confirms; it is not a tag as in
    // the notice box.
    void Ask(int answer, const std::string& text)
    {
        ::CMessageBoxYesNoEvent ask;
        ask.nMsgId = answer;
        ask.strText = text;
        m_bus->DispatchEvent(ask);
    }

    CButton* ButtonOf(const char* name) const
    {
        CWidgetForm* window = m_box->GetWindow();
        return window == nullptr ? nullptr : dynamic_cast<CButton*>(window->GetChild(name));
    }

    std::unique_ptr<CMessageBoxYesNo> m_box;
};

TEST_F(QuestionBoxTest, OpensWithBothCaptionsAndTheText)
{
    Ask(2, "确定退出游戏吗？");
    CWidgetForm* window = m_box->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), m_widgets);
    EXPECT_EQ(window->getZOrder(), 1000);
    EXPECT_TRUE(window->isVisible());
    CStaticText* text = dynamic_cast<CStaticText*>(window->GetChild("static_txt1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "确定退出游戏吗？");
    // The question keeps the layout's colour.
    EXPECT_EQ(text->GetColor(), engine::Color3B(10, 20, 30));
    CButton* confirm = ButtonOf("currency_btn211");
    CButton* other = ButtonOf("currency_btn212");
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(confirm->GetIsEnable());
    EXPECT_EQ(confirm->GetText(), "确定");
    EXPECT_EQ(other->GetText(), "取消");
    EXPECT_EQ(confirm->GetColor(), engine::Color3B(255, 153, 18));
    EXPECT_EQ(other->GetColor(), engine::Color3B(255, 153, 18));
}

// Confirm posts the close message 21 and then the answer; the other button normally posts 21
// alone. Answer 23 is special: the other button posts it too, but ahead of 21, so only the order
// tells the two buttons apart.
TEST_F(QuestionBoxTest, ButtonsPostCloseAndAnswerInOrder)
{
    struct Case {
        int answer;
        const char* button;
        std::vector<unsigned> posted;
    } cases[] = {
        {2, "currency_btn211", {21, 2}},
        {2, "currency_btn212", {21}},
        {23, "currency_btn211", {21, 23}},
        {23, "currency_btn212", {23, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " via " << c.button);
        Ask(c.answer, "question");
        ASSERT_NE(m_box->GetWindow(), nullptr);
        Tap(ButtonOf(c.button));
        // Each case lists only its own ids, so nothing posted by the case before may linger.
        EXPECT_EQ(Posted(), c.posted);
        ASSERT_NE(m_box->GetWindow(), nullptr) << "the window must outlive its button's callback";
        EXPECT_EQ(m_box->MessageProc(21, nullptr, 0), 1);
        EXPECT_EQ(m_box->GetWindow(), nullptr);
        EXPECT_TRUE(m_widgets->getChildren().empty());
    }
}

// The window disappears from view with the tap itself, while its removal waits for message 21.
TEST_F(QuestionBoxTest, ConfirmHidesTheWindow)
{
    Ask(2, "question");
    Tap(ButtonOf("currency_btn211"));
    ASSERT_NE(m_box->GetWindow(), nullptr);
    EXPECT_FALSE(m_box->GetWindow()->isVisible());
}

// The answer id belongs to the question on show: after 5 is replaced by 6, confirming posts 21 and
// 6, and 5 is never sent.
TEST_F(QuestionBoxTest, ReplacedQuestionNeverPostsItsAnswer)
{
    Ask(5, "first");
    Ask(6, "second");
    EXPECT_EQ(m_widgets->getChildren().size(), 1u);
    EXPECT_EQ(m_box->GetAnswerMsg(), 6);
    Tap(ButtonOf("currency_btn211"));
    EXPECT_EQ(Posted(), (std::vector<unsigned>{21, 6}));
}

TEST_F(QuestionBoxTest, DeletingAReplacedBoxClearsTheInstance)
{
    // The helper needs only a default constructor and Getinstance, so it serves both kinds of box.
    DeleteReplacedBox(m_box, [this] { return AssertBoxes(); });
}

TEST_F(QuestionBoxTest, DestructionClosesAndStopsListening)
{
    Ask(2, "question");
    m_box.reset();
    EXPECT_TRUE(m_widgets->getChildren().empty());
    // With the listener gone, this event must open nothing.
    Ask(3, "after");
    EXPECT_TRUE(m_widgets->getChildren().empty());
    EXPECT_EQ(CMessageBoxYesNo::Getinstance(), nullptr);
}

} // namespace

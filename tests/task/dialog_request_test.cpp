// The task request dialog and the combine confirmation in the running client: what a
// 161 or 163 shows, a second 161 refreshing the open dialog while a second 163 changes
// nothing, OK raising its answer before the close is taken and close raising none,
// and dialogs without their layout, a text or a whole payload.

#include "DialogKit.h"

#include "Activity/TaskUI/CombineRequest.h"
#include "Activity/TaskUI/TaskRequest.h"
#include "Message/MsgIds.h"
#include "Utility/Utility.h"

namespace {

using namespace dialogtest;
using Dax::CCombineRequest;
using Dax::CTaskRequest;

// Checks two dialogs from the message that opens them to the answer that leaves them. Each fixture
// enters the client with the texts its dialog needs, delivers a payload, reads the window's
// widgets and presses a button. An answer log then shows what was raised, and the record of
// handled messages shows which close was taken. The two names here find the live dialog on each
// call, so a closed dialog comes back as null rather than as a stale pointer.
const char* const kAsk = "m_pTaskRequest";
const char* const kCombine = "m_pCombineRequest";

class RequestDialog : public DialogTest {
protected:
    void Enter()
    {
        // A fatal ASSERT inside a helper only returns from that helper, so the wrapper is what
        // ends this function as well. Every test wraps its own Enter call for the same reason.
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter({CTaskRequest::kOkCaption}));
        // Drops the messages handled while entering, so a later check of handled messages sees
        // only what the test caused.
        TakeHandled();
    }
    CTaskRequest* Dialog() { return Panel<CTaskRequest>(kAsk); }
    // Null both when no dialog is open and when the dialog has no window. This overload hides the
    // base class lookup by name, which is why the tests spell out hudtest::HudTest::Window for the
    // registry.
    Dax::CWidgetForm* Window() { return Dialog() ? Dialog()->GetWindow() : nullptr; }
    // Asks for the dialog and not its window, so a dialog whose layout is missing still counts as
    // open.
    bool Open() { return Dialog() != nullptr; }
};

TEST_F(RequestDialog, ShowsTheTwoLinesAndTheOkCaptionOfA161)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRequestOpen, AskPayload(0, "快速完成", "消耗100声望"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("task_ask"), Window()) << "in the registry";
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Text(Window(), "static_txt1"), "快速完成");
    EXPECT_EQ(Text(Window(), "static_txt2"), "消耗100声望");
    Dax::CButton* ok = Child<Dax::CButton>(Window(), "currency_btn_long_u1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetText(), "t101410081");
    EXPECT_EQ(ok->GetColor().r, 245);
    EXPECT_EQ(ok->GetColor().g, 222);
    EXPECT_EQ(ok->GetColor().b, 179);
}

TEST_F(RequestDialog, ASecond161RefreshesTheOpenDialogAndOkRaisesTheNewKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The log calls this probe when an answer arrives and keeps the result as dialogOpen. That is
    // how the order of answer and close can still be checked after both have happened.
    AnswerLog log([this] { return Open(); });
    Deliver(MsgId::kTaskRequestOpen, AskPayload(0, "first", "cost one"));
    Dax::CWidgetForm* first = Window();
    ASSERT_NE(first, nullptr);
    Deliver(MsgId::kTaskRequestOpen, AskPayload(3, "second", "cost two"));
    // The same pointer means the dialog was refilled in place and not built again, so first stays
    // usable for the checks below.
    EXPECT_EQ(Window(), first) << "the same window";
    EXPECT_EQ(Text(first, "static_txt1"), "second");
    EXPECT_EQ(Text(first, "static_txt2"), "cost two");
    EXPECT_EQ(Dialog()->GetKind(), 3);

    // Forgets the two opens, so what is taken after the press belongs to the press alone.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(first, "currency_btn_long_u1"));
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0].name, "TaskMessBox");
    EXPECT_EQ(log.answers[0].kind, 3);
    EXPECT_TRUE(log.answers[0].confirmed);
    EXPECT_TRUE(log.answers[0].dialogOpen) << "the answer comes before the close is taken";
    EXPECT_EQ(TakeHandledOf({MsgId::kTaskRequestClose}), std::vector<unsigned int>{MsgId::kTaskRequestClose});
    EXPECT_FALSE(Open());
    // Looked up by name because first may no longer be used once the dialog has closed.
    EXPECT_EQ(hudtest::HudTest::Window("task_ask"), nullptr) << "the window left the registry";
}

TEST_F(RequestDialog, OkHandsBackEveryKindUnchangedAndCloseRaisesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    AnswerLog log([this] { return Open(); });
    for (int kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // The log gathers over the whole loop. Without this the OK of kind 0 would still be
        // counted when kind 1 checks that its refusal raised nothing.
        log.answers.clear();
        Deliver(MsgId::kTaskRequestOpen, AskPayload(kind, "title", "cost"));
        ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_close_u1"));
        EXPECT_TRUE(log.answers.empty()) << "a refusal is heard by no one";
        EXPECT_FALSE(Open());

        Deliver(MsgId::kTaskRequestOpen, AskPayload(kind, "title", "cost"));
        ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_long_u1"));
        ASSERT_EQ(log.answers.size(), 1u);
        EXPECT_EQ(log.answers[0].kind, kind);
        EXPECT_TRUE(log.answers[0].confirmed);
        EXPECT_FALSE(Open());
    }
    // A close with no dialog open does nothing.
    Deliver(MsgId::kTaskRequestClose);
    EXPECT_FALSE(Open());
}

TEST_F(RequestDialog, WithoutItsFirstTextTheSecondShowsTheFirstLine)
{
    m_omitIn = uiw::kTaskAskLayout;
    m_omit = {"static_txt1"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRequestOpen, AskPayload(1, "title", "cost"));
    ASSERT_NE(Window(), nullptr);
    // The lines fill the texts that exist, in order, and are not tied to a widget's name: with
    // static_txt1 gone, "title" lands in static_txt2, where "cost" would otherwise stand.
    EXPECT_EQ(Text(Window(), "static_txt2"), "title");
}

TEST_F(RequestDialog, WithoutItsLayoutTheDialogStaysInertUntilItsCloseAndKeepsTheKind)
{
    m_skipLayouts = {uiw::kTaskAskLayout};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRequestOpen, AskPayload(2, "title", "cost"));
    // The dialog object exists even though it has nothing to show, so only the close message can
    // end it: there is no button to press.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Window(), nullptr);
    Deliver(MsgId::kTaskRequestOpen, AskPayload(4, "again", "cost"));
    // The second message replaces kind 2 with 4 although there is no window to refresh.
    EXPECT_EQ(Dialog()->GetKind(), 4);
    Deliver(MsgId::kTaskRequestClose);
    EXPECT_FALSE(Open());
}

TEST_F(RequestDialog, APayloadShorterThanItsFieldsIsDroppedWhole)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string whole = AskPayload(5, "title", "cost line");
    const std::string& bytes = whole;
    // Cut inside the kind, inside the first line and inside the second line.
    for (size_t keep : {size_t(0), size_t(2), size_t(9), bytes.size() - 1}) {
        SCOPED_TRACE("kept " + std::to_string(keep) + " bytes");
        Deliver(MsgId::kTaskRequestOpen, bytes.substr(0, keep));
        ASSERT_TRUE(Open());
        EXPECT_EQ(Window(), nullptr) << "nothing shown";
        // The full payload carries kind 5. With only the last byte missing the kind itself is
        // whole, yet it still reads 0: nothing is kept until every field has been read.
        EXPECT_EQ(Dialog()->GetKind(), 0);
        // Each cut has to meet a closed dialog, or the next one would test a refresh instead of a
        // first open.
        Deliver(MsgId::kTaskRequestClose);
    }
    // On an open dialog a cut refresh changes nothing.
    Deliver(MsgId::kTaskRequestOpen, whole);
    Deliver(MsgId::kTaskRequestOpen, bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(Dialog()->GetKind(), 5);
    EXPECT_EQ(Text(Window(), "static_txt1"), "title");
    EXPECT_EQ(Text(Window(), "static_txt2"), "cost line");
}

// ---- the combine confirmation ----

class CombineDialog : public DialogTest {
protected:
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter({CCombineRequest::kLine1, CCombineRequest::kLine2,
                                                   CCombineRequest::kLine3, CCombineRequest::kLine4,
                                                   CCombineRequest::kTicked, CCombineRequest::kNotTicked,
                                                   CCombineRequest::kOkCaption}));
        TakeHandled();
    }
    CCombineRequest* Dialog() { return Panel<CCombineRequest>(kCombine); }
    Dax::CWidgetForm* Window() { return Dialog() ? Dialog()->GetWindow() : nullptr; }
    bool Open() { return Dialog() != nullptr; }
    // Builds the payload of a 163: a single bool for the state of the check box.
    static std::string Flag(bool ticked)
    {
        Dax::CDataBuff b;
        b.PushBool(ticked);
        return hudtest::Bytes(b);
    }
};

TEST_F(CombineDialog, ShowsItsFiveLinesTheLastByTheCheckBox)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        std::string payload;
        const char* last;
    } cases[] = {
        {"ticked", Flag(true), "t101410100"},
        {"not ticked", Flag(false), "t101410101"},
        {"no check box on the page", std::string(), "t101410101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deliver(MsgId::kCombineAskOpen, c.payload);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(hudtest::HudTest::Window("task_taofa_ask"), Window());
        EXPECT_EQ(Text(Window(), "static_txt1"), "t101410096");
        EXPECT_EQ(Text(Window(), "static_txt2"), "t101410097");
        EXPECT_EQ(Text(Window(), "static_txt3"), "t101410098");
        EXPECT_EQ(Text(Window(), "static_txt4"), "t101410099");
        EXPECT_EQ(Text(Window(), "static_txt5"), c.last);
        // These three checks guard the pointers that the width and caption checks below
        // dereference without a test of their own.
        ASSERT_NE(Child<Dax::CStaticText>(Window(), "static_txt3"), nullptr);
        ASSERT_NE(Child<Dax::CStaticText>(Window(), "static_txt5"), nullptr);
        ASSERT_NE(Child<Dax::CButton>(Window(), "currency_btn_long_u1"), nullptr);
        EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(Window(), "static_txt3")->GetReturnWidth(), PixelToPhysical(414));
        EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(Window(), "static_txt5")->GetReturnWidth(), PixelToPhysical(414));
        EXPECT_EQ(Child<Dax::CButton>(Window(), "currency_btn_long_u1")->GetText(), "t101410102");
        // Needed between cases: an open dialog ignores another 163, so the unticked case would
        // still show the ticked line, t101410100.
        Deliver(MsgId::kCombineAskClose);
        EXPECT_FALSE(Open());
    }
}

TEST_F(CombineDialog, ASecond163WhileOpenChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kCombineAskOpen, Flag(true));
    Dax::CWidgetForm* first = Window();
    ASSERT_NE(first, nullptr);
    Deliver(MsgId::kCombineAskOpen, Flag(false));
    EXPECT_EQ(Window(), first);
    // The ignored message asked for the unticked line, t101410101, so the ticked one still
    // standing shows that its payload was not applied.
    EXPECT_EQ(Text(first, "static_txt5"), "t101410100");
}

TEST_F(CombineDialog, OkRaisesOneAnswerThenClosesAndCloseOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    AnswerLog log([this] { return Open(); });
    Deliver(MsgId::kCombineAskOpen, Flag(true));
    ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_close_u1"));
    EXPECT_TRUE(log.answers.empty());
    EXPECT_FALSE(Open());

    Deliver(MsgId::kCombineAskOpen, Flag(true));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_long_u1"));
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0].name, "TaoFaMessBox");
    EXPECT_TRUE(log.answers[0].confirmed);
    EXPECT_TRUE(log.answers[0].dialogOpen);
    EXPECT_EQ(TakeHandledOf({MsgId::kCombineAskClose}), std::vector<unsigned int>{MsgId::kCombineAskClose});
    EXPECT_FALSE(Open());
    EXPECT_EQ(hudtest::HudTest::Window("task_taofa_ask"), nullptr);
}

TEST_F(CombineDialog, MissingTextsAreSkippedAndAMissingLayoutLeavesAnInertDialog)
{
    m_omitIn = uiw::kTaoFaAskLayout;
    m_omit = {"static_txt2", "static_txt5"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kCombineAskOpen, Flag(true));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Text(Window(), "static_txt1"), "t101410096");
    // Unlike the request dialog, each line here keeps its own widget: without static_txt2 the
    // fourth line still stands in static_txt4 and nothing moves up.
    EXPECT_EQ(Text(Window(), "static_txt4"), "t101410099");
    EXPECT_EQ(Child<Dax::CStaticText>(Window(), "static_txt5"), nullptr);
}

// Adds nothing to its base and only gives the test without a layout a suite name of its own.
class CombineWithoutLayout : public CombineDialog {
};

TEST_F(CombineWithoutLayout, StaysWithoutAWindowUntil164)
{
    m_skipLayouts = {uiw::kTaoFaAskLayout};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kCombineAskOpen, Flag(true));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Window(), nullptr);
    Deliver(MsgId::kCombineAskClose);
    EXPECT_FALSE(Open());
}

} // namespace

// The batch convert dialog of the exchange page: opened from an exchange whose JSON asks
// for it, the count rules of minus, plus, maximum and typed text, the keyboard moving the
// dialog, the long press that steps faster, and confirm and close through 10108.

#include "CyclePageKit.h"

namespace activitytest {
namespace {

using hubtest::SPosted;

// Open, Type and Hold contain fatal assertions, which only leave the helper itself; the tests wrap
// them in ASSERT_NO_FATAL_FAILURE so that they stop as well.
class CycleBatchTest : public CyclePageTest {
protected:
    // Opens the dialog from the exchange button of an activity with this amount.
    void Open(int amount)
    {
        ActivityRow row = Cycle(9001, 15, 1);
        // This JSON is what makes the exchange button open the dialog.
        row.jsonList = {"{\"showpanel\":1}"};
        row.amount = amount;
        List({row});
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(Rows().size(), 1u);
        // Calls the panel's handler directly, with the row's own button as the sender from which
        // the panel finds the activity.
        Panel()->OnInfoButton(Child<Dax::CButton>(Rows()[0], "currency_btn211"));
        ASSERT_NE(Batch(), nullptr);
        ASSERT_NE(Count(), nullptr);
        ASSERT_NE(Plus(), nullptr);
        ASSERT_NE(Minus(), nullptr);
        // Drops the traffic from opening the panel and the dialog, so a test sees only what its
        // own steps cause.
        m_sent.clear();
        Posted();
    }
    void Type(const std::string& text)
    {
        ASSERT_NE(Count(), nullptr);
        // Emptied first so that the text replaces the old count, then inserted through the edit
        // box's input path, where the count rules are applied.
        Count()->SetText("");
        Count()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    std::string Shown() const { return Count() ? Count()->GetText() : std::string("<none>"); }
    // Only sets the touched state; the stepping happens in the panel's OnUpdate, so a test decides
    // how much time passes.
    void Hold(Dax::CButton* button, bool held)
    {
        ASSERT_NE(button, nullptr);
        button->SetIsTouched(held);
    }
};

TEST_F(CycleBatchTest, ItOpensWithCountOneAboveThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Open(5));
    EXPECT_EQ(Windows(), 2u) << "the dialog floats above the panel";
    EXPECT_TRUE(Batch()->isVisible());
    EXPECT_EQ(Shown(), "1");
    EXPECT_FALSE(Count()->GetIsHideContent());
    EXPECT_EQ(Count()->GetMaxTextNum(), 10u);
    // Minus is off because it never goes below 1; plus is on because 1 is below the amount of 5.
    EXPECT_FALSE(Minus()->GetIsEnable());
    EXPECT_TRUE(Plus()->GetIsEnable());
    ASSERT_NE(Child<Dax::CWidget>(Batch(), "currency_grid_11"), nullptr);
    EXPECT_FALSE(Child<Dax::CWidget>(Batch(), "currency_grid_11")->isVisible());
    ASSERT_NE(Child<Dax::CStaticText>(Batch(), "static_txt_mc"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Batch(), "static_txt_mc")->GetText(), "兑换数量");
    ASSERT_NE(BatchButton("batch_btn_use_u1"), nullptr);
    EXPECT_EQ(BatchButton("batch_btn_use_u1")->GetText(), "确定");
    EXPECT_TRUE(m_sent.empty()) << "opening sends nothing";

    // Opening again replaces it; the panel going takes it along.
    Panel()->OpenBatchConvert(m_list->GetActivityInfo(9001));
    // Still the panel and one dialog; a dialog left behind would make three.
    EXPECT_EQ(Windows(), 2u);
    Send(10098);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

// Plus and maximum stop at the amount and minus stops at 1, while typed text is held between 0 and
// the amount. Typing can therefore reach 0, which minus cannot. Plus is enabled below the amount
// and minus above 1.
TEST_F(CycleBatchTest, TheCountRules)
{
    struct Step {
        const char* what;  // "+", "-", "max" or a typed text
        const char* count;
        // The two flags are the button states expected after the step.
        bool plus;
        bool minus;
    };
    struct Case {
        int amount;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {1, {{"max", "1", false, false}, {"+", "1", false, false}}},
        {0, {{"max", "1", false, false}, {"3", "0", false, false}}},
        {5,
         {{"+", "2", true, true},
          {"+", "3", true, true},
          {"+", "4", true, true},
          {"+", "5", false, true},
          {"+", "5", false, true},
          {"-", "4", true, true},
          {"-", "3", true, true},
          {"-", "2", true, true},
          {"-", "1", true, false},
          {"99", "5", false, true},
          {"-7", "0", true, false},
          {"9999999999", "5", false, true},
          {"abc", "0", true, false},
          {"max", "5", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount));
        ASSERT_NO_FATAL_FAILURE(Open(c.amount));
        EXPECT_EQ(Shown(), "1");
        EXPECT_EQ(Plus()->GetIsEnable(), c.amount > 1);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.what);
            const std::string what = s.what;
            // Plus and minus go straight to their handlers, so a press at the limit is tried even
            // though the button is disabled: the second "+" at 5 stays at 5.
            if (what == "+")
                Panel()->OnAddBtn(Plus());
            else if (what == "-")
                Panel()->OnReduceBtn(Minus());
            else if (what == "max")
                ASSERT_TRUE(Tap(BatchButton("currency_btn711")));
            else
                ASSERT_NO_FATAL_FAILURE(Type(what));
            EXPECT_EQ(Shown(), s.count);
            EXPECT_EQ(Plus()->GetIsEnable(), s.plus);
            EXPECT_EQ(Minus()->GetIsEnable(), s.minus);
        }
        Panel()->CloseBatchConvert();
        EXPECT_EQ(Batch(), nullptr);
    }
}

TEST_F(CycleBatchTest, ConfirmSendsTheCountAndClosesOnTheNextDelivery)
{
    ASSERT_NO_FATAL_FAILURE(Open(5));
    Panel()->OnAddBtn(Plus());
    Panel()->OnAddBtn(Plus());
    ASSERT_TRUE(Tap(BatchButton("batch_btn_use_u1")));
    ASSERT_EQ(m_sent.size(), 1u);
    // The request carries the activity id and then the count: it opened at 1 and two presses of
    // plus make 3.
    EXPECT_EQ(m_sent[0], Ints({138201, 9001, 3, 0}));
    const std::vector<SPosted> posted = PostedWith();
    EXPECT_EQ(posted, (std::vector<SPosted>{{10108, ""}}));
    EXPECT_NE(Batch(), nullptr) << "open until 10108 arrives";
    Send(10108);
    EXPECT_EQ(Batch(), nullptr);
    EXPECT_EQ(Windows(), 1u) << "the panel stays";

    ASSERT_NO_FATAL_FAILURE(Open(5));
    // Closing posts the same 10108 as confirming but sends no request.
    ASSERT_TRUE(Tap(BatchButton("currency_btn_close_u1")));
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10108, ""}}));
    Send(10108);
    EXPECT_EQ(Batch(), nullptr);
    Send(10108);
    EXPECT_NE(Panel(), nullptr) << "a second 10108 is harmless";
}

// Attaching the keyboard resets the count, here from 2 to 0, so confirming without typing has
// nothing to convert. The handler then sends no request but still posts 10108 to close the dialog.
TEST_F(CycleBatchTest, TheKeyboardMovesTheDialogAndACountOfZeroSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(5));
    Panel()->OnAddBtn(Plus());
    ASSERT_TRUE(Count()->attachWithIME());
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(Plus()->GetIsEnable());
    EXPECT_FALSE(Minus()->GetIsEnable());
    EXPECT_EQ(Batch()->numberOfRunningActions(), 1u) << "it moves up";
    ASSERT_TRUE(Count()->detachWithIME());
    EXPECT_EQ(Batch()->numberOfRunningActions(), 1u) << "the way back replaces the move up";
    Panel()->OnConfirmBtn(BatchButton("batch_btn_use_u1"));
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(Posted(), std::vector<unsigned int>({10108}));
}

// The wait before each step shrinks by 0.1 s, from 0.5 through 0.4, 0.3 and 0.2 to 0.1, and then
// stays there.
TEST_F(CycleBatchTest, HoldingPlusStepsFasterAndFaster)
{
    ASSERT_NO_FATAL_FAILURE(Open(100));
    ASSERT_NO_FATAL_FAILURE(Hold(Plus(), true));
    // 0.1 s frames: the count after each frame from the press.
    std::vector<int> steps;
    for (int frame = 1; frame <= 20; ++frame) {
        Panel()->OnUpdate(0.1f);
        // The count starts at 1 and should be one higher for each step recorded so far, so a
        // difference marks a new step: at frame 5 it shows 2 while no step is recorded yet.
        if (Shown() != std::to_string(1 + static_cast<int>(steps.size())))
            steps.push_back(frame);
    }
    EXPECT_EQ(steps, (std::vector<int>{5, 9, 12, 14, 15, 16, 17, 18, 19, 20}))
        << "0.5, 0.9, 1.2 and 1.4 s after the press, then every 0.1 s";
    ASSERT_NO_FATAL_FAILURE(Hold(Plus(), false));
    // One frame with the button released lets the panel see the end of the press, so the next hold
    // starts with the long wait again.
    Panel()->OnUpdate(0.1f);
    const std::string held = Shown();
    ASSERT_NO_FATAL_FAILURE(Hold(Minus(), true));
    for (int frame = 1; frame <= 4; ++frame)
        Panel()->OnUpdate(0.1f);
    EXPECT_EQ(Shown(), held) << "a new press waits 0.5 s again";
    Panel()->OnUpdate(0.1f);
    EXPECT_EQ(Shown(), std::to_string(std::stoi(held) - 1));

    // Held to the end: the count stops at the maximum.
    ASSERT_NO_FATAL_FAILURE(Hold(Minus(), false));
    // Maximum takes the count to 100, so the three seconds of holding plus that follow must leave
    // it there.
    Panel()->OnMaxBtn(nullptr);
    ASSERT_NO_FATAL_FAILURE(Hold(Plus(), true));
    for (int frame = 0; frame < 30; ++frame)
        Panel()->OnUpdate(0.1f);
    EXPECT_EQ(Shown(), "100");
}

TEST_F(CycleBatchTest, ADialogWithoutItsLayoutOrCountBoxIsNotOpened)
{
    // Writes the layout without static_txt_sz, the count box. The dialog cannot work without it,
    // so nothing is opened and the panel stays the only window.
    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kCycleBatchLayout, {"static_txt_sz"}));
    ActivityRow row = Cycle(9001, 15, 1);
    row.jsonList = {"{\"showpanel\":1}"};
    List({row});
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Rows().size(), 1u);
    Panel()->OnInfoButton(Child<Dax::CButton>(Rows()[0], "currency_btn211"));
    EXPECT_EQ(Batch(), nullptr);
    EXPECT_EQ(Windows(), 1u);
    // Now the layout file itself is removed; the zero result confirms that it was there, so the
    // second attempt really tests a missing file.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/loop_pay2.ui").c_str()), 0);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Rows().size(), 1u);
    Panel()->OnInfoButton(Child<Dax::CButton>(Rows()[0], "currency_btn211"));
    EXPECT_EQ(Batch(), nullptr);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(PostedWith().empty());
}

} // namespace
} // namespace activitytest

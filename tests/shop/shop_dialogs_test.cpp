// The sell question, the not-enough-gold tip and the gold-amount dialog, opened through
// the hub in the running client against the loopback game server.
#include <string>
#include <vector>

#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/BuyGold.h"
#include "Logic/Shop/MoneyUnenoughTipUI.h"
#include "Logic/Shop/SellConfirm.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "ShopDialogKit.h"
#include "../support/LogLines.h"
#include "ShowObject/StaticImageShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"

namespace shoptest {
namespace {

using Dax::CBuyGold;
using Dax::CMoneyUnenoughTipUI;
using Dax::CSellConfirm;

// ---- the sell question ----

class SellQuestion : public ShopDialogTest {
protected:
    void Enter() { ShopDialogTest::Enter({100910024, 100910025, 100910026, 100910027, 100910028, 100910029, 100910030}); }
    // One test ticks the option that turns the question off. The setting goes back on here, ahead
    // of the base's teardown, so that the next test gets its window even if this one stopped
    // early.
    void TearDown() override
    {
        if (Dax::CSystemSetting* s = Dax::CSystemSetting::GetInstance())
            s->setSellNotice(true);
        ShopDialogTest::TearDown();
    }
    // Null once the box has closed, so tests call this again after each step instead of keeping
    // the pointer.
    CSellConfirm* Box() { return Panel<CSellConfirm>("m_pSellConfirm"); }
    // Returns the bodies as they arrived, each expected to be the eight bytes of the piece's id.
    // The list covers the whole test, and a later sale is read with back().
    std::vector<std::string> Sold()
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kSellItemRequest))
            out.push_back(f.payload);
        return out;
    }
};

TEST_F(SellQuestion, TheQuestionSellsOnceAndItsOptionStopsItForTheRun)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Eight different bytes, so an id that was cut to 32 bits or sent in another byte order would
    // not match at the server.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(0x0102030405060708ull)));
    Frames(1);
    ASSERT_NE(Window("buybackconfirm"), nullptr);
    EXPECT_EQ(TextOf("buybackconfirm", "static_txt1"), "t100910024");
    EXPECT_EQ(TextOf("buybackconfirm", "static_txt6"), "t100910028");
    EXPECT_EQ(TextOf("buybackconfirm", "currency_btn411"), "t100910029");
    EXPECT_EQ(TextOf("buybackconfirm", "currency_btn412"), "t100910030");
    EXPECT_FALSE(DrawnIn(Window("buybackconfirm")).empty());
    // The option's state comes from the layout; ticking it stops the question.
    Dax::CCheckbox* option = Child<Dax::CCheckbox>("buybackconfirm", "currency_checkbox_grid11");
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->GetIsSelected());
    Tap(option);
    // The setting changes with the tap itself, before the question is answered. The sale that
    // follows is still the ordinary one from the button.
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getSellNotice());
    Tap(Child("buybackconfirm", "currency_btn411"));
    ASSERT_TRUE(UntilHandled(MsgId::kSellConfirmClose));
    Frames(1);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Window("buybackconfirm"), nullptr);
    ASSERT_TRUE(WaitAtServer(MsgId::kSellItemRequest, 1));
    EXPECT_EQ(Sold(), std::vector<std::string>{Be64(0x0102030405060708ull)});
    // The next piece goes without a window, and the box goes again.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(77)));
    // Even without a window the box is made, sends the sale and asks to be closed. Waiting for
    // this message shows that it does not linger.
    ASSERT_TRUE(UntilHandled(MsgId::kSellConfirmClose));
    Frames(1);
    EXPECT_EQ(Window("buybackconfirm"), nullptr);
    EXPECT_EQ(Box(), nullptr);
    ASSERT_TRUE(WaitAtServer(MsgId::kSellItemRequest, 2));
    EXPECT_EQ(Sold().back(), Be64(77));
}

TEST_F(SellQuestion, ASecondPieceWhileOpenIsTheOneSoldAndKeepingSellsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(11)));
    // Sent while the first question is open. The box takes over the new id, and piece 11 is
    // dropped without a sale.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(12)));
    // A cut id changes nothing.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(13).substr(0, 7)));
    Frames(1);
    ASSERT_NE(Box(), nullptr);
    // Still 12 after the message with seven of its eight bytes: a short payload must not leave a
    // half-read id behind.
    EXPECT_EQ(Box()->GetItem(), 12u);
    Tap(Child("buybackconfirm", "currency_btn411"));
    ASSERT_TRUE(WaitAtServer(MsgId::kSellItemRequest, 1));
    EXPECT_EQ(Sold(), std::vector<std::string>{Be64(12)});
    // Cancel and close send nothing and close.
    for (const char* button : {"currency_btn412", "currency_btn_close_u21"}) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(20)));
        Frames(1);
        // Clears the close message of the round before, so the wait below is for the one this
        // button causes.
        TakeHandled();
        Tap(Child("buybackconfirm", button));
        ASSERT_TRUE(UntilHandled(MsgId::kSellConfirmClose));
        Frames(1);
        EXPECT_EQ(Box(), nullptr);
    }
    // Still the one sale of piece 12 after both ways of declining.
    EXPECT_EQ(Sold().size(), 1u);
}

TEST_F(SellQuestion, ALayoutMissingAWidgetClosesWithoutSelling)
{
    uiw::LayoutCuts cuts;
    cuts.without = {"static_txt6"};
    // Added before Enter, so the client meets the layout without this text from the start.
    m_cuts.push_back({uiw::kBuyBackConfirmLayout, cuts});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kSellConfirm, Be64(5)));
    // A box that cannot build its window gives up without selling. This differs from the
    // switched-off question, where no window appears either but the piece is sold.
    ASSERT_TRUE(UntilHandled(MsgId::kSellConfirmClose));
    Frames(1);
    EXPECT_EQ(Window("buybackconfirm"), nullptr);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Sold().empty());
}

// ---- the not-enough-gold tip ----

class GoldTip : public ShopDialogTest {
protected:
    // Three texts are given here. The other labels of the tip have none in the table and fall back
    // to wording of the tip's own, which the first test checks.
    void Enter() { ShopDialogTest::Enter({101920001, 101910001, 101910002}); }
    // The option in the tip switches a flag in the global instance, which outlives the tip. It is
    // set back here so that a later test sees tips again.
    void TearDown() override
    {
        if (Dax::CGlobalInstanceMsg* w = Dax::CGlobalInstanceMsg::GetInstance())
            w->SetIsShowMoneyUnenough(true);
        ShopDialogTest::TearDown();
    }
    CMoneyUnenoughTipUI* Tip() { return Panel<CMoneyUnenoughTipUI>("m_pMoneyUnenoughTipUI"); }
    // The hub notes a tip it could not make in its own class log, never in the report file.
    int HubReportLines()
    {
        return testsupport::CountLogLines(m_storage + "/", "Report.zip", "create MoneyUnenoughUI failed");
    }
    // Sends the missing amount, not a price: the tip shows this number as it comes.
    void Short(int need) { ASSERT_NO_FATAL_FAILURE(Send(MsgId::kGoldShortTip, IntsPayload({need}))); }
    static std::string FrameOf(engine::Node* digit)
    {
        CStaticImageShow* show = dynamic_cast<CStaticImageShow*>(digit);
        return show && show->GetSprite() ? show->GetSprite()->getFrameName() : std::string("<none>");
    }
};

TEST_F(GoldTip, TheShortfallStandsAsDigitPicturesBesideTheHerosGold)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Gold(42));
    ASSERT_NO_FATAL_FAILURE(Short(305));
    Frames(1);
    ASSERT_NE(Tip(), nullptr);
    ASSERT_NE(Window("vipshop_pay"), nullptr);
    const std::vector<engine::Node*>& digits = Tip()->GetDigits();
    ASSERT_EQ(digits.size(), 3u);
    const float p20 = PixelToPhysical(20.f);
    const char* const frames[] = {"currency_no_1_3.png", "currency_no_1_0.png", "currency_no_1_5.png"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FrameOf(digits[i]), frames[i]);
        // The row is centred on 240 with 20 between digits. Three digits start 1.5 steps to the
        // left, which puts them at 210, 230 and 250 before scaling to the screen.
        EXPECT_FLOAT_EQ(digits[i]->getPositionX(), PixelToPhysical(240.f) - 1.5f * p20 + static_cast<float>(i) * p20);
        EXPECT_FLOAT_EQ(digits[i]->getPositionY(), PixelToPhysical(185.f));
        EXPECT_FALSE(DrawnIn(digits[i]).empty()) << "drawn";
    }
    // The hero's gold, 42, is appended directly to the text t101920001.
    EXPECT_EQ(TextOf("vipshop_pay", "static_txt_tsdjyb"), "t10192000142");
    // The table's texts, or the tip's own where the table has none.
    EXPECT_EQ(TextOf("vipshop_pay", "static_txt_bt"), "t101910001");
    EXPECT_EQ(TextOf("vipshop_pay", "static_txt_2"), "购买还需花费");
    EXPECT_EQ(TextOf("vipshop_pay", "static_txt_ts"), "1RMB=10元宝");
    EXPECT_EQ(TextOf("vipshop_pay", "static_txt_3"), "不再提示");

    // A second shortage replaces the tip; one digit stands half a step left of the middle.
    ASSERT_NO_FATAL_FAILURE(Gold(50));
    ASSERT_NO_FATAL_FAILURE(Short(7));
    Frames(1);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetMissingGold(), 7);
    ASSERT_EQ(Tip()->GetDigits().size(), 1u);
    EXPECT_FLOAT_EQ(Tip()->GetDigits()[0]->getPositionX(), PixelToPhysical(240.f) - 0.5f * p20);
    EXPECT_EQ(TextOf("vipshop_pay", "static_txt_tsdjyb"), "t10192000150");
    // Counts the forms of that name among all the children, since a lookup by name would be
    // content with one and not notice a leftover from the first shortage.
    size_t tips = 0;
    for (engine::Node* child : Windows()->getChildren()) {
        // Children that are not forms give null from the cast and are passed over.
        Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
        tips += form && form->GetName() == "vipshop_pay" ? 1 : 0;
    }
    EXPECT_EQ(tips, 1u);
    // Close.
    TakeHandled();
    Tap(Child("vipshop_pay", "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kGoldShortTipClose));
    Frames(1);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(Window("vipshop_pay"), nullptr);
}

TEST_F(GoldTip, RechargeOpensTheRechargeWithTheShortfallAndTheOptionSkipsTheTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // On this platform the recharge opens the amount dialog, which the test looks for once the tip
    // has closed.
    Platform(1);
    ASSERT_NO_FATAL_FAILURE(Short(420));
    Frames(1);
    TakeHandled();
    Tap(Child("vipshop_pay", "currency_btn501"));
    ASSERT_TRUE(UntilHandled(MsgId::kGoldShortTipClose));
    Frames(1);
    EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge), std::vector<std::string>{IntsPayload({420})});
    EXPECT_EQ(Tip(), nullptr);
    // The amount dialog of this platform opened with the shortfall.
    CBuyGold* gold = Panel<CBuyGold>("m_pBuyGold");
    ASSERT_NE(gold, nullptr);
    // 420 is already a multiple of 10 and above the minimum of 100, so the dialog's rounding
    // leaves it as it came.
    EXPECT_EQ(gold->GetAmount(), 420);

    // Ticked: the next shortage shows no tip and goes to the recharge at once.
    ASSERT_NO_FATAL_FAILURE(Short(30));
    Frames(1);
    Tap(Child("vipshop_pay", "currency_checkbox_grid11"));
    // The flag follows the tap at once; the tip already on screen stays until it is closed.
    EXPECT_FALSE(Dax::CGlobalInstanceMsg::GetInstance()->GetIsShowMoneyUnenough());
    Tap(Child("vipshop_pay", "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kGoldShortTipClose));
    // Drops what came before, so the recharge found below can only stem from the shortage of 50.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Short(50));
    Frames(2);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(Window("vipshop_pay"), nullptr);
    EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge), std::vector<std::string>{IntsPayload({50})});
    EXPECT_EQ(HubReportLines(), 0) << "a shortage with the tip off is no failure to report";
}

TEST_F(GoldTip, NothingShowsForANeedBelowOneACutPayloadOrAMissingWidget)
{
    uiw::LayoutCuts cuts;
    cuts.without = {"static_txt_3"};
    m_cuts.push_back({uiw::kGoldTipLayout, cuts});
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Zero, a negative need and a payload of three bytes where an int takes four are turned away
    // for their content. The 9 is a valid need and fails on the widget cut from the layout. None
    // of them may lead on to the recharge, unlike a tip that was switched off.
    for (const std::string& payload : {IntsPayload({0}), IntsPayload({-3}), std::string("\0\0\1", 3), IntsPayload({9})}) {
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kGoldShortTip, payload));
        Frames(1);
        EXPECT_EQ(Tip(), nullptr);
        EXPECT_EQ(Window("vipshop_pay"), nullptr);
        EXPECT_TRUE(HandledOf(MsgId::kBagWinRecharge).empty());
    }
    EXPECT_EQ(HubReportLines(), 0);
}

// ---- the gold-amount dialog ----

class GoldAmount : public ShopDialogTest {
protected:
    void Enter()
    {
        // The last two ids are the notices for a correction: one for an amount under the minimum,
        // one for an amount off the steps.
        ShopDialogTest::Enter({103110005, 103110006, 103110008, 101910005, CBuyGold::kLowerText, CBuyGold::kErrorText});
        // A platform whose recharge is the amount dialog.
        Platform(1);
    }
    CBuyGold* Dialog() { return Panel<CBuyGold>("m_pBuyGold"); }
    Dax::CEditbox* Box() { return Child<Dax::CEditbox>("vipshop_gold", "edit_box"); }
    // Opens the dialog, or presets it again if it is open already. An empty payload gives no
    // amount, and the dialog then starts at 100.
    void Recharge(const std::string& payload = std::string())
    {
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kBagWinRecharge, payload));
        ASSERT_NE(Dialog(), nullptr);
    }
    // Typed on the keyboard, then the keyboard closes.
    void Type(const std::string& text)
    {
        // Opening the keyboard empties the box and sets the amount to 0. The text then goes in
        // with one call, and the correction to a valid amount is expected when the keyboard
        // closes.
        ASSERT_NE(Box(), nullptr);
        ASSERT_TRUE(Box()->attachWithIME());
        EXPECT_EQ(Dialog()->GetAmount(), 0);
        EXPECT_EQ(Box()->GetText(), "");
        // Nothing is inserted for an empty text, so that case tests the closing of the keyboard
        // alone.
        if (!text.empty())
            Box()->insertText(text.data(), static_cast<int>(text.size()));
        ASSERT_TRUE(Box()->detachWithIME());
    }
};

TEST_F(GoldAmount, The173PresetIsRaisedToTheNextStepWithinTheLimits)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Recharge());
    Frames(1);
    ASSERT_NE(Window("vipshop_gold"), nullptr);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetAmount(), 100);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), "100");
    EXPECT_EQ(TextOf("vipshop_gold", "currency_btn411"), "t103110008");
    EXPECT_EQ(TextOf("vipshop_gold", "static_txt2"), "t101910005");
    EXPECT_FALSE(DrawnIn(Window("vipshop_gold")).empty());
    // A preset goes up to the next ten and is then held to 100 and 99,999,990: 1234 becomes 1240
    // and 101 becomes 110. Rounding 99,999,991 up would give 100,000,000, so it ends at the upper
    // limit. The last payload is too short to hold an int and keeps the amount of the case before
    // it, so these two must stay in this order.
    const struct {
        std::string payload;
        int amount;
    } cases[] = {{IntsPayload({1234}), 1240},        {IntsPayload({0}), 100},
                 {IntsPayload({-5}), 100},           {IntsPayload({99}), 100},
                 {IntsPayload({101}), 110},          {IntsPayload({100000000}), 99999990},
                 {IntsPayload({99999991}), 99999990}, {IntsPayload({500}), 500},
                 {std::string("\0\1", 2), 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        ASSERT_NO_FATAL_FAILURE(Recharge(c.payload));
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->GetAmount(), c.amount);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetText(), std::to_string(c.amount));
    }
}

TEST_F(GoldAmount, AddAndReduceStopAtTheLimits)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Recharge(IntsPayload({99999980})));
    Frames(1);
    Tap(Child("vipshop_gold", "batch_btn_add_u1"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetAmount(), 99999990);
    Tap(Child("vipshop_gold", "batch_btn_add_u1"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetAmount(), 99999990);
    // A typed amount off the steps still takes one add up to 99,999,989.
    for (const int typed : {99999985, 99999989}) {
        // Calls the handler directly, without a keyboard session, because closing the keyboard
        // would round the amount and take away the odd value this case needs.
        Dialog()->OnEditboxChange(std::to_string(typed));
        Tap(Child("vipshop_gold", "batch_btn_add_u1"));
        ASSERT_NE(Dialog(), nullptr);
        // The step is a full 10 even when it passes 99,999,990: 99,999,989 becomes 99,999,999.
        EXPECT_EQ(Dialog()->GetAmount(), typed + 10);
    }
    ASSERT_NO_FATAL_FAILURE(Recharge(IntsPayload({110})));
    Tap(Child("vipshop_gold", "batch_btn_reduce_u1"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetAmount(), 100);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), "100");
    Tap(Child("vipshop_gold", "batch_btn_reduce_u1"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetAmount(), 100);
}

TEST_F(GoldAmount, HoldingAddStepsOnceAFrameAfterTheFirstSecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Recharge());
    Frames(1);
    Dax::CButton* add = Child<Dax::CButton>("vipshop_gold", "batch_btn_add_u1");
    ASSERT_NE(add, nullptr);
    add->SetIsTouched(true);
    // The dialog is updated by hand at a fixed 1/60 s, so the count of steps does not depend on
    // how fast the client runs.
    for (int i = 0; i < 120; ++i)
        Dialog()->Update(1.f / 60.f);
    add->SetIsTouched(false);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->Update(1.f / 60.f);
    // 2 s at 60 frames: about 60 steps of 10 after the first second.
    EXPECT_GE(Dialog()->GetAmount(), 100 + 10 * 58);
    EXPECT_LE(Dialog()->GetAmount(), 100 + 10 * 61);
    const int held = Dialog()->GetAmount();
    ASSERT_NE(Dialog(), nullptr);
    // One step of two seconds is longer than the wait before repeating, so it would add if the
    // button still counted as held.
    Dialog()->Update(2.f);
    EXPECT_EQ(Dialog()->GetAmount(), held) << "released: the timer starts again";
}

TEST_F(GoldAmount, ATypedAmountIsCorrectedWhenTheKeyboardCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Recharge());
    Frames(1);
    const std::string lower = "0:t102020100", error = "0:t102020101";
    // Typed amounts are rounded down, where a preset is rounded up: 123 becomes 120 and 99,999,999
    // becomes 99,999,990, both with the error notice. Anything under 100 is raised to 100 with the
    // other notice and without a second one for the steps. 4560 is valid and passes silently.
    const struct {
        std::string typed;
        int amount;
        std::vector<std::string> notices;
    } cases[] = {{"123", 120, {error}},
                 {"50", 100, {lower}},
                 {"", 100, {lower}},
                 {"99999999", 99999990, {error}},
                 {"4560", 4560, {}},
                 {"12a", 100, {lower}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Removes notices left by the case before, so the comparison below sees this case alone.
        m_notices->Take();
        ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->GetAmount(), c.amount);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetText(), std::to_string(c.amount));
        EXPECT_EQ(m_notices->Take(), c.notices);
    }
}

TEST_F(GoldAmount, CloseAnd174TakeTheDialogAway)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Recharge());
    Frames(1);
    TakeHandled();
    Tap(Child("vipshop_gold", "currency_btn_close_u21"));
    // The button does not remove the dialog itself. It raises the close message, and the panel and
    // its window are gone a frame after that is handled.
    ASSERT_TRUE(UntilHandled(MsgId::kRechargeClose));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Window("vipshop_gold"), nullptr);
}

TEST_F(GoldAmount, ALayoutMissingAWidgetLeavesTheDialogInert)
{
    uiw::LayoutCuts cuts;
    cuts.without = {"batch_btn_reduce_u1"};
    m_cuts.push_back({uiw::kBuyGoldLayout, cuts});
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Recharge(IntsPayload({500})));
    Frames(1);
    EXPECT_EQ(Window("vipshop_gold"), nullptr);
    ASSERT_NE(Dialog(), nullptr);
    // The preset is taken although no window could be built, and the panel stays, unlike the sell
    // box, which closes when its layout lacks a widget.
    EXPECT_EQ(Dialog()->GetAmount(), 500);
    // Called directly, as there is no window and so no button to tap.
    Dialog()->OnBtnAddClicked();
    EXPECT_EQ(Dialog()->GetAmount(), 500) << "no box: add does nothing";
}

}  // namespace
}  // namespace shoptest

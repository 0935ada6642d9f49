// The limited-buy and information dialogs through the hub: what they show from their
// payloads, what their buttons send and post, and the dialogs that cannot be built asking
// for their own destruction so that the next create message opens them.

#include <cstdio>

#include "CycleDialogKit.h"

namespace activitytest {
namespace {

using hubtest::SPosted;

// The payload of 10104 carries the activity id, a second number that the purchase repeats, and the
// item id. The three creates differ just in the item: 9999 leaves a dialog without a form, 2002
// and 1001 open one.
TEST_F(CycleDialogTest, ALimitedBuyOfANonItemGoesAndTheNextOneOpens)
{
    Send(10104, Ints({9001, 5000013, 9999}));
    ASSERT_TRUE(Has("CCycleActivityBuy"));
    ASSERT_NE(Buy(), nullptr);
    EXPECT_EQ(Buy()->GetForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    // The failed dialog object still stands here, and a standing dialog makes a further 10104 go
    // unheard. Its posted 10105 must therefore be delivered before the next create can open
    // anything.
    DeliverPosted();
    EXPECT_FALSE(Has("CCycleActivityBuy")) << "the dialog asked for its own destruction (10105)";

    Send(10104, Ints({9001, 5000013, 2002}));
    EXPECT_TRUE(Has("CCycleActivityBuy")) << "equipment is an item";
    ASSERT_NE(Buy(), nullptr);
    ASSERT_NE(Buy()->GetForm(), nullptr);
    // Without this close the next 10104 would be ignored, and the checks below would look at item
    // 2002 instead of 1001.
    Send(10105);
    Send(10104, Ints({9001, 5000013, 1001}));
    ASSERT_TRUE(Has("CCycleActivityBuy"));
    ASSERT_NE(Buy(), nullptr);
    Dax::CWidgetForm* form = Buy()->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_TRUE(form->isVisible());
    Dax::CWidgetForm* cell = Child<Dax::CWidgetForm>(form, "zone_pass_grid");
    ASSERT_NE(cell, nullptr) << "the item's cell stands in the dialog";
    ASSERT_NE(Child<Dax::CWidget>(form, "currency_grid_11"), nullptr);
    // The cell has no place of its own in the layout: it takes the x of currency_grid_11, so
    // moving that widget moves the cell.
    EXPECT_EQ(cell->getPosition().x, Child<Dax::CWidget>(form, "currency_grid_11")->getPosition().x);
    ASSERT_NE(Child<Dax::CIcon>(cell, "icon_tb"), nullptr);
    EXPECT_NE(Child<Dax::CIcon>(cell, "icon_tb")->GetForeImage(), nullptr) << "the item's picture";
    ASSERT_NE(Child<Dax::CWidget>(cell, "currency_item_lock1"), nullptr);
    EXPECT_TRUE(Child<Dax::CWidget>(cell, "currency_item_lock1")->isVisible());
    ASSERT_NE(Child<Dax::CStaticText>(form, "static_txt_mc"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(form, "static_txt_mc")->GetText(), "限购商品");
    Dax::CEditbox* count = Child<Dax::CEditbox>(form, "static_txt_sz");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), "1");
    // The amount is fixed at 1. The field and both step buttons are disabled together, so nothing
    // in the dialog can change the count.
    EXPECT_FALSE(count->GetIsEnable());
    ASSERT_NE(Child<Dax::CButton>(form, "batch_btn_add_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(form, "batch_btn_add_u1")->GetIsEnable());
    ASSERT_NE(Child<Dax::CButton>(form, "batch_btn_reduce_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(form, "batch_btn_reduce_u1")->GetIsEnable());
    ASSERT_NE(Child<Dax::CButton>(form, "batch_btn_use_u1"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(form, "batch_btn_use_u1")->GetText(), "购买");
    // Reading the posted messages also takes them off the queue, so each later check sees just
    // what was posted since the one before it.
    EXPECT_TRUE(PostedWith().empty());

    // All three numbers differ from the open dialog's, so any field that was taken over would show
    // in one of the getters or in the purchase sent below.
    Send(10104, Ints({7, 7, 1002}));
    ASSERT_NE(Buy(), nullptr);
    EXPECT_EQ(Buy()->GetActivityID(), 9001) << "a second 10104 while open is ignored";
    EXPECT_EQ(Buy()->GetItemID(), 1001);

    ASSERT_TRUE(Tap(Child<Dax::CButton>(form, "batch_btn_use_u1")));
    ASSERT_EQ(m_sent.size(), 1u);
    // The message number comes first, then the first two numbers of the create payload and a 0.
    // The item id 1001 stays out of it.
    EXPECT_EQ(m_sent[0], Ints({138201, 9001, 5000013, 0}));
    // The tap merely posts 10105. The dialog remains until that message arrives, which the next
    // line does by hand.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10105, ""}}));
    Send(10105);
    EXPECT_FALSE(Has("CCycleActivityBuy"));
    EXPECT_EQ(Windows(), 0u);
}

// Copper and gold are item templates below 1 (a discount offer may sell a bag of either):
// their dialog opens with the picture and buys like any other.
TEST_F(CycleDialogTest, ALimitedBuyOfCopperOrGoldOpensAndBuys)
{
    // Each round has to end with its own 10105, or the second create would be ignored and
    // GetItemID would still answer with copper.
    for (int money : {kCopper, kGold}) {
        Send(10104, Ints({9001, 5000013, money}));
        ASSERT_NE(Buy(), nullptr) << money;
        Dax::CWidgetForm* form = Buy()->GetForm();
        ASSERT_NE(form, nullptr) << money << " is an item";
        EXPECT_TRUE(PostedWith().empty()) << money << ": the dialog stays";
        EXPECT_EQ(Buy()->GetItemID(), money);
        Dax::CIcon* icon = Child<Dax::CIcon>(Child<Dax::CWidgetForm>(form, "zone_pass_grid"), "icon_tb");
        ASSERT_NE(icon, nullptr) << money;
        EXPECT_NE(icon->GetForeImage(), nullptr) << money << " shows its picture";
        // Sent messages pile up over the rounds. Without the clearing, the second round would
        // count 2 where 1 is expected.
        m_sent.clear();
        ASSERT_TRUE(Tap(Child<Dax::CButton>(form, "batch_btn_use_u1"))) << money;
        ASSERT_EQ(m_sent.size(), 1u) << money;
        EXPECT_EQ(m_sent[0], Ints({138201, 9001, 5000013, 0})) << money;
        EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10105, ""}})) << money;
        Send(10105);
        EXPECT_FALSE(Has("CCycleActivityBuy")) << money;
    }
}

TEST_F(CycleDialogTest, TheLimitedBuysCloseButtonOnlyCloses)
{
    Send(10104, Ints({9001, 5000013, 1001}));
    ASSERT_NE(Buy(), nullptr);
    ASSERT_NE(Buy()->GetForm(), nullptr);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Buy()->GetForm(), "currency_btn_close_u1")));
    // Closing posts the same 10105 as buying does, so the empty send list is what tells the two
    // buttons apart.
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10105, ""}}));
}

TEST_F(CycleDialogTest, DialogsWithoutTheirLayoutAskToGo)
{
    // std::remove returns 0 only when the file was there and is now gone, so a wrong path fails
    // here and not as a puzzling open dialog further down. Both layouts must go before the create
    // messages, which read them.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/loop_pay1.ui").c_str()), 0);
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/updatehint.ui").c_str()), 0);
    Send(10104, Ints({9001, 5000013, 1001}));
    Send(10106, Ints({9001, 5000009, 30}));
    EXPECT_EQ(Windows(), 0u);
    // Each dialog asks with its own close number, 10105 for the purchase and 10107 for the
    // information, in the order in which the creates failed.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10105, ""}, {10107, ""}}));
}

TEST_F(CycleDialogTest, TheInformationDialogConfirmsItsAmount)
{
    Send(10106, Ints({9002, 5000009, 30}));
    ASSERT_TRUE(Has("CCycleImformation"));
    ASSERT_NE(Information(), nullptr);
    Dax::CWidgetForm* form = Information()->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    ASSERT_NE(Child<Dax::CStaticText>(form, "static_txt1"), nullptr);
    // The 30 is the third number of the payload. The %s and %n behind it must come out as plain
    // characters: handed to printf as a format, they would read arguments that nobody passed.
    EXPECT_EQ(Child<Dax::CStaticText>(form, "static_txt1")->GetText(), "确认领取30次%s%n")
        << "the table text is no printf format";
    ASSERT_NE(Child<Dax::CStaticText>(form, "static_txt2"), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticText>(form, "static_txt2")->isVisible());
    ASSERT_NE(Child<Dax::CButton>(form, "currency_btn411"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(form, "currency_btn411")->GetText(), "确定");
    ASSERT_NE(Child<Dax::CButton>(form, "currency_btn412"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>(form, "currency_btn412")->GetText(), "取消");
    // This create arrives while the dialog is open. Had it been taken, the claim below would carry
    // 1 and 1 instead of 9002 and 5000009.
    Send(10106, Ints({1, 1, 1}));
    ASSERT_TRUE(Tap(Child<Dax::CButton>(form, "currency_btn411")));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 9002, 5000009, 0})) << "the open dialog kept its data";
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10107, ""}}));
    Send(10107);
    EXPECT_FALSE(Has("CCycleImformation"));
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(CycleDialogTest, TheInformationDialogsCancelAndAShortPayload)
{
    // Just the activity id is given. The two missing numbers read as 0, which shows as 0次 in the
    // text and as a 0 in the claim at the end of the test.
    Send(10106, Ints({9002}));
    ASSERT_NE(Information(), nullptr);
    ASSERT_NE(Information()->GetForm(), nullptr) << "a short payload reads zeros";
    ASSERT_NE(Child<Dax::CStaticText>(Information()->GetForm(), "static_txt1"), nullptr);
    ASSERT_NE(Information(), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(Information()->GetForm(), "static_txt1")->GetText(), "确认领取0次%s%n");
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Information()->GetForm(), "currency_btn412")));
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10107, ""}}));
    // Cancel has posted its close but nothing delivered it. The dialog must go first, since the
    // second 10106 would otherwise be ignored.
    Send(10107);
    Send(10106, Ints({9002}));
    ASSERT_NE(Information(), nullptr);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Information()->GetForm(), "currency_btn411")));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 9002, 0, 0}));
}

} // namespace
} // namespace activitytest

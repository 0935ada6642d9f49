// The paid military-rank finish and the dungeon spend through the gold-spend
// confirmation, and the not-enough-gold tip they lead to, in the running client: the
// confirmation looks at the chosen currency again when confirmed, sends 128213 first for
// kind 3, then the request it carries, reaches the server byte for byte, and drops a
// payload cut inside its kind's fields.

#include "DialogKit.h"

#include "Logic/Package/BackPackage.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Logic/Shop/MoneyUnenoughTipUI.h"
#include "Message/MsgIds.h"
#include "ui/ShopLayouts.h"

namespace {

using namespace dialogtest;
using Dax::CBackPackage;
using Dax::CConsumeConfirm;
using Dax::CMoneyUnenoughTipUI;

const int kRankTaskId = 7001;

// Packs the fields in the order kind, cost, request id, request value, reputation flag. The flag
// has to stay last: the cut-payload test takes off the final byte and relies on that byte
// belonging to the flag.
std::string Spend(int kind, int cost, int requestId, int value, bool reputation)
{
    Dax::CDataBuff b;
    b.PushInt(kind);
    b.PushInt(cost);
    b.PushInt(requestId);
    b.PushInt(value);
    b.PushBool(reputation);
    return hudtest::Bytes(b);
}

std::string Int32(int v) { return IntPayload(v); }

// Fixture for spends in the running client. A test enters the world, sets the held money with
// Money, delivers the server's message and then looks at the panels through Confirm and Tip.
class SpendConfirm : public DialogTest {
protected:
    // The tip's window, which it needs to stand.
    void WriteAssets() override
    {
        // The base writes its own assets first and the shop layouts are added to the same set. All
        // of it has to be there before Enter.
        DialogTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveShopAssets(m_assets));
    }
    void Enter()
    {
        // A fatal assertion inside a helper only leaves that helper, so each call that may fail
        // this way is wrapped to stop the test as well.
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter({}));
        TakeHandled();
    }
    // Hands both amounts straight to the bag's message handler, 4 bytes being one packed int, and
    // reads them back. An amount the bag did not take therefore fails here and not later as a
    // wrong spend result.
    static void Money(int reputation, int gold)
    {
        // As the bag messages set them.
        const std::string r = Int32(reputation), g = Int32(gold);
        ASSERT_TRUE(CBackPackage::GetInstance()->MessageProc(MsgId::kBagReputation, r.data(), 4));
        ASSERT_TRUE(CBackPackage::GetInstance()->MessageProc(MsgId::kBagGold, g.data(), 4));
        ASSERT_EQ(CBackPackage::GetInstance()->GetReputation(), reputation);
        ASSERT_EQ(CBackPackage::GetInstance()->GetGold(), gold);
    }
    // Looks the panel up by its member name on each call, so a closed confirmation comes back as
    // null. Don't keep the pointer across a confirm or a delivery.
    CConsumeConfirm* Confirm() { return Panel<CConsumeConfirm>("m_pConsumeConfirm"); }
    CMoneyUnenoughTipUI* Tip() { return Panel<CMoneyUnenoughTipUI>("m_pMoneyUnenoughTipUI"); }
};

// Holding exactly the cost is enough: 100 reputation pays 100 and 10 gold pays 10. With 99
// reputation the spend stops although 500 gold is held, so one currency never stands in for the
// other here.
TEST_F(SpendConfirm, AConfirmedSpendChecksTheMoneyAgainAndSendsWhatItCarries)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int kind, cost;
        bool reputation;
        int heldReputation, heldGold;
        bool first128213, request;
        // The shortfall is cost minus held gold: 10 - 7 = 3 and 20 - 5 = 15. It is 0 for the
        // reputation shortage too, which closes the confirmation without a tip.
        int missingGold;  // 0: no tip
    } cases[] = {
        {"rank task paid with reputation", 6, 100, true, 100, 0, false, true, 0},
        {"rank task, reputation spent meanwhile", 6, 100, true, 99, 500, false, false, 0},
        {"rank task paid with gold", 6, 10, false, 0, 10, false, true, 0},
        {"rank task, gold short", 6, 10, false, 500, 7, false, false, 3},
        {"dungeon spend paid with gold", 3, 20, false, 0, 25, true, true, 0},
        {"dungeon spend, gold short", 3, 20, false, 0, 5, false, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The amounts are in place before the message arrives, so the short cases also show that
        // the confirmation opens when the money does not suffice and that the decision falls on
        // confirming.
        ASSERT_NO_FATAL_FAILURE(Money(c.heldReputation, c.heldGold));
        Deliver(MsgId::kGoldSpendConfirm, Spend(c.kind, c.cost, MsgId::kRankTaskPaidFinish, kRankTaskId, c.reputation));
        ASSERT_NE(Confirm(), nullptr);
        // All cases share one connection and its record of frames, so each case compares against
        // the counts taken just before its confirm.
        const size_t before128213 = AtServer(MsgId::kDungeonActivitySpend).size();
        const size_t beforeRequest = AtServer(MsgId::kRankTaskPaidFinish).size();
        TakeHandled();
        Confirm()->OnBtnConfirmClicked();
        Frames(1);
        EXPECT_EQ(Confirm(), nullptr) << "closed in every case";
        if (c.missingGold) {
            ASSERT_NE(Tip(), nullptr);
            EXPECT_EQ(Tip()->GetMissingGold(), c.missingGold);
            // Takes the open tip away again. Without it, the paid dungeon case after the first
            // shortage would still find a tip where it expects none.
            Deliver(MsgId::kGoldShortTip + 1);
        } else {
            EXPECT_EQ(Tip(), nullptr);
        }
        if (c.request) {
            ASSERT_TRUE(WaitAtServer(MsgId::kRankTaskPaidFinish, beforeRequest + 1));
        }
        // Anything sent has reached the server once the request has.
        const std::vector<loopback::ReceivedFrame> requests = AtServer(MsgId::kRankTaskPaidFinish);
        const std::vector<loopback::ReceivedFrame> firsts = AtServer(MsgId::kDungeonActivitySpend);
        // Fatal on purpose, since the payload check below reads the last element and needs the
        // list to be non-empty.
        ASSERT_EQ(requests.size(), beforeRequest + (c.request ? 1 : 0));
        EXPECT_EQ(firsts.size(), before128213 + (c.first128213 ? 1 : 0));
        if (c.request) {
            EXPECT_EQ(requests.back().payload, Int32(kRankTaskId));
        }
        if (c.first128213) {
            EXPECT_EQ(firsts.back().payload, std::string()) << "the id alone";
        }
    }
}

// Only the order matters here: 50 gold covers the cost of 20, so both messages go out, and their
// positions in the full list of received frames are compared.
TEST_F(SpendConfirm, ThePlayersDungeonSpendGoesOutBeforeItsRequest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Money(0, 50));
    Deliver(MsgId::kGoldSpendConfirm, Spend(3, 20, MsgId::kRankTaskPaidFinish, kRankTaskId, false));
    Confirm()->OnBtnConfirmClicked();
    ASSERT_TRUE(WaitAtServer(MsgId::kRankTaskPaidFinish, 1));
    // The connection keeps the order in which the client sent its frames.
    int first = -1, request = -1;
    const std::vector<loopback::ReceivedFrame> all = m_game.frames();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].messageId == static_cast<uint32_t>(MsgId::kDungeonActivitySpend))
            first = static_cast<int>(i);
        if (all[i].messageId == static_cast<uint32_t>(MsgId::kRankTaskPaidFinish))
            request = static_cast<int>(i);
    }
    // -1 means the frame was not found. Both checks must come before the comparison, because a
    // missing 128213 would leave -1, which is less than any index and would pass.
    ASSERT_GE(first, 0);
    ASSERT_GE(request, 0);
    EXPECT_LT(first, request);
}

TEST_F(SpendConfirm, ASpendCutInsideItsRequestIsDroppedWhole)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Money(500, 500));
    Deliver(MsgId::kGoldSpendConfirm, Spend(6, 100, MsgId::kRankTaskPaidFinish, kRankTaskId, true));
    ASSERT_NE(Confirm(), nullptr);
    // The kind, request id, value and currency flag all differ from the open confirmation's, so
    // any of them taken over from the cut payload shows up in the checks below.
    const std::string whole = Spend(3, 20, 999, 1, false);
    Deliver(MsgId::kGoldSpendConfirm, whole.substr(0, whole.size() - 1));
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(Confirm()->GetKind(), 6) << "the open confirmation keeps what it had";
    EXPECT_EQ(Confirm()->GetRequestId(), static_cast<int>(MsgId::kRankTaskPaidFinish));
    EXPECT_EQ(Confirm()->GetRequestValue(), kRankTaskId);
    EXPECT_TRUE(Confirm()->GetPaysReputation());
}

// The tip message works without a confirmation before it. Unlike a cut spend, which leaves the
// open confirmation alone, a cut tip message still removes the tip that was open.
TEST_F(SpendConfirm, TheNotEnoughGoldTipIsMadeAnewWithEachShortfall)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kGoldShortTip, Int32(3));
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetMissingGold(), 3);
    Deliver(MsgId::kGoldShortTip, Int32(90));
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetMissingGold(), 90);
    // Without its shortfall no tip is made, and the open one is gone.
    Deliver(MsgId::kGoldShortTip, std::string("\0\0", 2));
    EXPECT_EQ(Tip(), nullptr);
}

} // namespace

// The stall's earnings through the hub against the loopback game server: the report
// makes the main-screen button, its tap opens the dialog with the amount, a newer report
// updates it, collect asks the server each time, close keeps the button, 0 takes all away.
#include <string>

#include "Logic/Stall/TransactionLogic.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "TradeKit.h"
#include "Utility/CLoginData.h"
#include "ui/StallLayouts.h"

namespace stalltest {
namespace {

// Feeds the earnings logic with 122110 reports and calls its callbacks directly, mostly with a
// null sender. A nonzero report creates the earnings object and the main-screen button, the
// button's callback opens the dialog, and a report of 0 removes all three. The logic is therefore
// fetched again through the hub for each step, and its earnings are used only after a nonzero
// report. The second test follows the recharge callback, whose outcome depends on the platform id
// in the login data.
class StallEarnings : public TradeTest {
protected:
    void WriteAssets() override
    {
        TradeTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveStallEarningsAssets(m_assets));
    }
    Dax::CTransactionLogic* Logic()
    {
        // FindPanel hands out an untyped const pointer, so the cast is unchecked: the panel's name
        // and the class named here have to match.
        return static_cast<Dax::CTransactionLogic*>(const_cast<void*>(Hub().FindPanel("m_pTransactionLogic")));
    }
    void Report(int gold)
    {
        // The amount goes out as four bytes, highest first: 500 is 00 00 01 F4. Going through
        // uint32_t before the shifts gives negative amounts their two's complement bytes, so -7 is
        // FF FF FF F9.
        ASSERT_NO_FATAL_FAILURE(Server(122110, fixtures::Bytes({uint8_t(uint32_t(gold) >> 24), uint8_t(uint32_t(gold) >> 16),
                                                                uint8_t(uint32_t(gold) >> 8), uint8_t(gold)})));
    }
    std::string Amount()
    {
        Dax::CWidgetForm* dialog = Window("baitan_yiyuanbao");
        Dax::CStaticText* label = dialog ? dynamic_cast<Dax::CStaticText*>(dialog->GetChild("static_txt5")) : nullptr;
        return label ? label->GetText() : std::string("(none)");
    }
};

TEST_F(StallEarnings, AReportShowsTheButtonItsDialogFollowsTheAmountAndZeroTakesAllAway)
{
    Words({101010053, 101010054, 101010055, 101010056, 101010057, 101010058, 101010059});
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Logic(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Report(0));
    EXPECT_EQ(Logic()->GetEarnings(), nullptr) << "nothing to collect, nothing shown";
    EXPECT_EQ(Window("baitan_mail_xiaoxi"), nullptr);

    ASSERT_NO_FATAL_FAILURE(Report(500));
    Dax::CWidgetForm* button = Window("baitan_mail_xiaoxi");
    ASSERT_NE(button, nullptr);
    // The report alone brings up just the button; the dialog waits for the tap.
    EXPECT_EQ(Window("baitan_yiyuanbao"), nullptr);
    Dax::CButton* open = dynamic_cast<Dax::CButton*>(button->GetChild("bagmail_icon201"));
    ASSERT_NE(open, nullptr);
    Logic()->GetEarnings()->MainBtnCallBack(open);
    Frames(1);
    ASSERT_NE(Window("baitan_yiyuanbao"), nullptr);
    EXPECT_EQ(Amount(), "500");
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window("baitan_yiyuanbao")).empty()) << "the dialog is drawn";
    Dax::CButton* collect = dynamic_cast<Dax::CButton*>(Window("baitan_yiyuanbao")->GetChild("currency_btn212"));
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->GetText(), "t101010055");
    ASSERT_NO_FATAL_FAILURE(Report(800));
    EXPECT_EQ(Amount(), "800") << "a newer report updates the open dialog";

    // No report answers these requests, so the amount stays at 800, which the reopened dialog
    // shows further down.
    Logic()->GetEarnings()->GetGoldCallBack(nullptr);
    Logic()->GetEarnings()->GetGoldCallBack(nullptr);
    EXPECT_EQ(Got(122213, 2).size(), 2u) << "collecting twice asks twice";

    Logic()->GetEarnings()->CloseCallBack(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Window("baitan_yiyuanbao") == nullptr; }, 20));
    EXPECT_NE(Window("baitan_mail_xiaoxi"), nullptr) << "the button stays";
    Logic()->GetEarnings()->MainBtnCallBack(nullptr);
    Frames(1);
    EXPECT_EQ(Amount(), "800") << "a new dialog shows the stored amount";

    // Only exactly 0 means nothing to collect: a negative amount keeps the dialog and is shown as
    // it came.
    ASSERT_NO_FATAL_FAILURE(Report(-7));
    EXPECT_EQ(Amount(), "-7");
    ASSERT_NO_FATAL_FAILURE(Report(0));
    Frames(1);
    EXPECT_EQ(Logic()->GetEarnings(), nullptr);
    EXPECT_EQ(Window("baitan_mail_xiaoxi"), nullptr);
    EXPECT_EQ(Window("baitan_yiyuanbao"), nullptr);
}

TEST_F(StallEarnings, RechargeGoesToTheRechargeEntryOffTheDirectPlatforms)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Report(5));
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    ASSERT_NE(login, nullptr);
    // Empties the record of handled messages, so that the count of 173 starts from zero.
    TakeHandled();
    Logic()->GetEarnings()->RechargeCallBack(nullptr);
    EXPECT_TRUE(FramesUntil([&] { return HandledCount(173) > 0; }, 20));

    // The platforms that pay directly start the payment and post nothing: each tap is
    // followed by one on platform 1, whose 173 is then the only one.
    for (int platform : {101, 108, 124, 126}) {
        SCOPED_TRACE(platform);
        TakeHandled();
        login->m_nPlatformId = platform;
        Logic()->GetEarnings()->RechargeCallBack(nullptr);
        // The login data is a singleton, so setting platform 1 here also leaves that value behind
        // after the last pass.
        login->m_nPlatformId = 1;
        Logic()->GetEarnings()->RechargeCallBack(nullptr);
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(173) > 0; }, 20));
        // Two more frames give a late second 173 time to arrive; had the direct platform posted
        // one too, the count would be 2.
        Frames(2);
        EXPECT_EQ(HandledCount(173), 1u);
    }
}

}  // namespace
}  // namespace stalltest

// The contribution page: the page's figures, the kind chooser, the amount steps and
// their hold-to-repeat, and the contribution request.

#include "GuildPanelsKit.h"

namespace guildtest {
namespace {

// Calls the page's handlers and Update directly through Grow(), so a test decides exactly how many
// frames pass between two checks.
class GuildContributionTest : public GuildPanelsTest {
protected:
    // Tests that depend on the purse set m_money before calling this. It does not open the page,
    // which leaves room to put items in the bag first.
    void Ready()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::UIGuildInfo g = SampleGuild();
        // Shown as 1.2345: the figure is divided by 100,000,000 and cut after four decimals.
        // Rounding 1.23456789 would give 1.2346.
        g.llStockGold = 123456789;
        // Four different values, like the two contributions below, so that figures swapped between
        // labels are noticed.
        g.nDragon = 1;
        g.nWhiteTiger = 2;
        g.nSuzaku = 3;
        g.nBasaltic = 4;
        GiveGuild(g);
        m_member.contribution = 321;
        m_member.contribution2 = 654;
    }
    // The amount buttons, held for a number of 60-per-second frames.
    void Hold(const char* button, int frames)
    {
        Dax::CButton* b = W<Dax::CButton>(button);
        ASSERT_NE(b, nullptr);
        b->SetIsTouched(true);
        for (int i = 0; i < frames; ++i)
            Grow().Update(1.f / 60.f);
        b->SetIsTouched(false);
    }
};

TEST_F(GuildContributionTest, ThePageShowsTheFundsStockAndTheHerosFiguresWithMoneyChosen)
{
    m_money = 1000000;
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text("static_txt2"), "1.2345t101720119");
    EXPECT_EQ(Text("static_txt14"), "321");
    EXPECT_EQ(Text("static_txt16"), "654");
    const char* const icons[] = {"icon", "icon2", "icon3", "icon4"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Text(icons[i]), std::to_string(i + 1)) << icons[i];
    // Kind 5 is money and is already chosen when the page opens. Its amount is shown in units of
    // 10,000, so 30万 means 300,000.
    EXPECT_EQ(Grow().GetGongType(), 5);
    EXPECT_EQ(Text("static_txt9"), "t101720084");
    EXPECT_EQ(Amount(), "30万");
    EXPECT_TRUE(Green(W<Dax::CStaticText>("static_txt11")));
    EXPECT_TRUE(Enabled("batch_btn_add_u1"));
    EXPECT_FALSE(Enabled("batch_btn_reduce_u1"));
}

// A negative stock taken as unsigned would show as an enormous sum. Each case hands over the guild
// again and reopens the page, so no label is left from the case before.
TEST_F(GuildContributionTest, FundsBelowNothingShowAsNothingNotAsAWrappedFigure)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        long long funds;
        const char* shown;
    } cases[] = {{-1, "0"}, {-123456789, "0"}, {0, "0"}, {123456789, "1.2345t101720119"}};
    for (const auto& c : cases) {
        Dax::UIGuildInfo g = SampleGuild();
        g.llStockGold = c.funds;
        GiveGuild(g);
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(Text("static_txt2"), c.shown) << c.funds;
    }
}

TEST_F(GuildContributionTest, ASingleHeldItemCannotBeRaisedPastOne)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(PutItem(1, 3012, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ChooseKind(2));
    EXPECT_EQ(Text("static_txt9"), "t101720087");
    EXPECT_EQ(Amount(), "1");
    // Add is still enabled although only one item is held. The limit is found on the press, which
    // leaves the amount at 1 and then disables the button.
    EXPECT_TRUE(Enabled("batch_btn_add_u1"));
    EXPECT_FALSE(Enabled("batch_btn_reduce_u1"));
    EXPECT_FALSE(Grow().GetChoiceForm()->isVisible()) << "choosing hides the chooser";
    Grow().OnClickAddInGong(nullptr);
    EXPECT_EQ(Amount(), "1");
    EXPECT_FALSE(Enabled("batch_btn_add_u1"));
    // The chooser's next tap removes it, the one after opens it afresh.
    Grow().OnClickOpenChioce(W<Dax::CWidget>("currency_frame_96"));
    // Choosing a kind only hid the chooser, so the form still existed and this first tap had to
    // remove it.
    EXPECT_EQ(Grow().GetChoiceForm(), nullptr);
    Grow().OnClickOpenChioce(W<Dax::CWidget>("currency_frame_96"));
    ASSERT_NE(Grow().GetChoiceForm(), nullptr);
    EXPECT_EQ(Text("icon2", Grow().GetChoiceForm()), "1");
}

TEST_F(GuildContributionTest, HoldingAddRepeatsFasterAndStopsAtTheItemLimit)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(PutItem(1, 3011, 5000));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ChooseKind(1));
    EXPECT_EQ(Amount(), "1");
    Dax::CButton* add = W<Dax::CButton>("batch_btn_add_u1");
    ASSERT_NE(add, nullptr);
    add->SetIsTouched(true);
    // 2.0 runs down ten times as fast as the frames: the first repeat comes in frame 14.
    for (int i = 0; i < 13; ++i)
        Grow().Update(1.f / 60.f);
    // Each frame takes 10/60 off the countdown: twelve frames use up 2.0, the thirteenth goes
    // below zero, and the step shows in the fourteenth.
    EXPECT_EQ(Amount(), "1");
    Grow().Update(1.f / 60.f);
    EXPECT_EQ(Amount(), "2");
    EXPECT_TRUE(Enabled("batch_btn_reduce_u1"));
    // One repeat shortens the interval by 0.3, from 2.0 to 1.7. Six repeats reach 0.2, where it
    // stays. Repeated float subtraction is why the check allows a tolerance.
    EXPECT_NEAR(Dax::CGuildGrow::RepeatInterval(), 1.7f, 1e-4);
    // At the shortest interval a step takes about three frames, so 5000 frames are enough for the
    // 998 steps from 2 to 1000.
    for (int i = 0; i < 5000; ++i)
        Grow().Update(1.f / 60.f);
    // 5000 items are held, so what stops the count at 1000 is the limit for one contribution and
    // not the stock.
    EXPECT_EQ(Amount(), "1000");
    EXPECT_FALSE(Enabled("batch_btn_add_u1"));
    EXPECT_NEAR(Dax::CGuildGrow::RepeatInterval(), 0.2f, 1e-4);
    add->SetIsTouched(false);
    // Letting go is noticed only in the next Update. The repeat state is read through static
    // functions, so it belongs to no single page and has to be reset.
    Grow().Update(1.f / 60.f);
    EXPECT_FLOAT_EQ(Dax::CGuildGrow::RepeatInterval(), 2.f) << "letting go resets the repeat";
    EXPECT_FLOAT_EQ(Dax::CGuildGrow::RepeatCountdown(), 2.f);
}

// Choosing money asks for strictly more than 300,000, so a purse of exactly that gives 0.
// showBangGong puts the starting 30万 back for the same purse.
TEST_F(GuildContributionTest, MoneyAtTheKeptBackFloor)
{
    m_money = 300000;
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ChooseKind(5));
    EXPECT_EQ(Amount(), "0") << "300,000 is not above 300,000";
    EXPECT_TRUE(Enabled("batch_btn_add_u1"));
    Grow().showBangGong();
    EXPECT_EQ(Amount(), "30万");
    EXPECT_TRUE(Enabled("batch_btn_add_u1"));
}

TEST_F(GuildContributionTest, MoneyStepsByThirtyWhileTheRestStaysAboveTheFloor)
{
    m_money = 5000000;
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Amount(), "30万");
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        Grow().OnClickAddInGong(nullptr);
        seen.push_back(Amount());
    }
    EXPECT_EQ(seen.front(), "60万");
    // Index 14 is the fifteenth press: 30 + 15 × 30 = 480. The five presses after it change
    // nothing, as 510万 is more than the 5,000,000 held.
    EXPECT_EQ(seen[14], "480万");
    EXPECT_EQ(seen.back(), "480万") << "510 × 10,000 would leave less than 300,000";
    // At the money limit add stays enabled, unlike at an item limit, where the refused press
    // disables it.
    EXPECT_TRUE(Enabled("batch_btn_add_u1"));
    Grow().OnClickReduceInGong(nullptr);
    EXPECT_EQ(Amount(), "450万");
}

TEST_F(GuildContributionTest, ReducingToOneDisablesReduce)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(PutItem(1, 3013, 5));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ChooseKind(3));
    Grow().OnClickAddInGong(nullptr);
    EXPECT_EQ(Amount(), "2");
    EXPECT_TRUE(Enabled("batch_btn_reduce_u1"));
    Grow().OnClickReduceInGong(nullptr);
    EXPECT_EQ(Amount(), "1");
    EXPECT_FALSE(Enabled("batch_btn_reduce_u1"));
    EXPECT_TRUE(Enabled("batch_btn_add_u1"));
    // The handler is called directly, past the disabled button, so it has to keep the lower bound
    // of one itself.
    Grow().OnClickReduceInGong(nullptr);
    EXPECT_EQ(Amount(), "1") << "never below one";
}

TEST_F(GuildContributionTest, SubmittingSendsTheAmountAndWaitsForTheReply)
{
    m_money = 5000000;
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(Open());
    Grow().OnClickAddInGong(nullptr);
    ASSERT_EQ(Amount(), "60万");
    Dax::CButton* submit = W<Dax::CButton>("currency_btn212");
    ASSERT_NE(submit, nullptr);
    Grow().OnClickSubmitGong(submit);
    const std::vector<std::string> sent = Sent(121214, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataBuff want;
    want.PushUInt64(kOwnGuild);
    want.PushChar(5);
    // The label's 60万 is sent as the full 600000, after the guild id and the kind byte. The server
    // never sees the shortened form.
    want.PushInt(600000);
    EXPECT_EQ(sent[0], hudtest::Bytes(want));
    // Disabled until the reply arrives, so a second tap cannot send the same contribution twice.
    EXPECT_FALSE(submit->GetIsEnable());
    Grow().GongSuccessUI();
    EXPECT_TRUE(submit->GetIsEnable());
}

TEST_F(GuildContributionTest, NothingBelowOneIsSentAndAHugeFieldStaysInRange)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ChooseKind(4));
    // No item of kind 4 was put in the bag, so the amount is 0. Submitting then gives a notice,
    // sends nothing and leaves the button enabled, since no reply will come to enable it again.
    ASSERT_EQ(Amount(), "0");
    TakeHandled();
    Dax::CButton* submit = W<Dax::CButton>("currency_btn212");
    Grow().OnClickSubmitGong(submit);
    EXPECT_TRUE(submit->GetIsEnable());
    const auto notices = NoticesNow();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(1, std::string("t101720092")));
    EXPECT_TRUE(Sent(121214).empty());

    ASSERT_NO_FATAL_FAILURE(ChooseKind(5));
    // The amount is read back from the label, so its text counts as input. These twenty digits
    // exceed even 64 bits, and 万 multiplies them by 10,000 more, so the value must be held at the
    // maximum of a signed 32-bit field.
    W<Dax::CStaticText>("static_txt11")->SetText("99999999999999999999万");
    Grow().OnClickSubmitGong(submit);
    const std::vector<std::string> sent = Sent(121214, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse p(sent[0].data(), static_cast<unsigned int>(sent[0].size()), true);
    // Fields can only be read in order, so the guild id is read and discarded to reach the kind
    // and the amount.
    p.ReadINT_64();
    EXPECT_EQ(p.ReadUINT8(), 5);
    EXPECT_EQ(p.ReadINT(), 2147483647) << "held to the field's width, never wrapped";
}

}  // namespace
}  // namespace guildtest

// The promoter's small forms: the invitation text and its copy and send buttons, the
// send confirmation without a device able to send, and the claim-count form (its count
// rules, the confirm, a list replaced under it), and layouts that lack a widget.

#include <ostream>

#include "Engine/Action.h"
#include "PromoterKit.h"
#include "SDK/core/CDataParse.h"
#include "Utility/Utility.h"

namespace activitytest {
namespace {

// Each accessor asks the promoter again on every call, so null means the form is closed now, and a
// pointer kept from before a close must not be used afterwards.
class PromoterForms : public PromoterTest {
protected:
    Dax::CWidgetForm* Sms() { return Promo().GetSMSUI(); }
    Dax::CWidgetForm* Confirm() { return Promo().GetConfirmUI(); }
    Dax::CWidgetForm* Count() { return Promo().GetRewardNumUI(); }
    Dax::CEditbox* CountBox() { return Child<Dax::CEditbox>(Count(), "static_txt_sz"); }
    Dax::CButton* Add() { return Child<Dax::CButton>(Count(), "batch_btn_add_u1"); }
    Dax::CButton* Reduce() { return Child<Dax::CButton>(Count(), "batch_btn_reduce_u1"); }

    // The promoter's list with a tier of that claimable count, its claim tapped and the
    // form opened by the posted 123.
    void OpenCount(int canGet)
    {
        // A failed ASSERT here leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on without a form.
        ASSERT_EQ(Data(), 1);
        ASSERT_EQ(Tiers(1, {Tier(31, 9, canGet, 1, true)}), 1);
        const std::vector<Dax::CWidgetForm*> rows = Rows();
        ASSERT_FALSE(rows.empty());
        // The click only posts 123. The form does not exist until Deliver hands that message over.
        Promo().OnGetRewardClicked(Claim(rows[0]));
        ASSERT_EQ(Deliver(), std::vector<unsigned int>{123});
        ASSERT_NE(Count(), nullptr);
        // Drops the requests sent while opening, so that a later TakeSent holds only what the form
        // itself sends.
        TakeSent();
    }
    // The count shown and the two step buttons' states.
    std::string State()
    {
        if (!CountBox() || !Add() || !Reduce()) {
            // The missing widget is recorded as a failure and the text returned matches no
            // expected state, so the caller goes on without touching a null pointer.
            ADD_FAILURE() << "the count form lacks its box or a step button";
            return "<missing>";
        }
        // The first sign is the add button, the second the reduce button: "5 -+" is a count of 5
        // that can go down but not up.
        return CountBox()->GetText() + (Add()->GetIsEnable() ? " +" : " -") + (Reduce()->GetIsEnable() ? "+" : "-");
    }
};

TEST_F(PromoterForms, TheInvitationTextIsComposedFromTheNameLinkIdAndNumber)
{
    EXPECT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("P555", 7))), 1);
    ASSERT_NE(Sms(), nullptr);
    const std::string want = "ruv邀你来玩 " + Dax::CPromotion::GetBuiltInLink() + " 推广号P555 第7条";
    EXPECT_EQ(Promo().GetSmsText(), want);
    EXPECT_EQ(Label(Sms(), "static_txt2"), want);
    EXPECT_EQ(Promo().GetInfo().strPromId, "P555");
    EXPECT_EQ(Promo().GetInfo().nSmsNum, 7);
    EXPECT_EQ(Child<Dax::CButton>(Sms(), "currency_btn411")->GetText(), "t110010015");
    EXPECT_EQ(Child<Dax::CButton>(Sms(), "currency_btn412")->GetText(), "t110010016");

    // A cut message opens nothing and keeps the data.
    Send(120);
    // Another id and number than the first message, so a half-applied message would show in the
    // data.
    const std::string cut = Wire(fixtures::PromoterSmsData("P9", 1));
    // Send gives 1 for the cut message as well, so the refusal shows only in the form staying
    // closed and the id staying P555.
    EXPECT_EQ(Send(198103, cut.substr(0, cut.size() - 1)), 1);
    EXPECT_EQ(Sms(), nullptr);
    EXPECT_EQ(Promo().GetInfo().strPromId, "P555");
}

TEST_F(PromoterForms, AShortInvitationLeavesTheOpenFormAsItWas)
{
    ASSERT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("P555", 7))), 1);
    // The pointer is kept to prove that the very same form stays open, not that a new one with
    // equal text took its place.
    Dax::CWidgetForm* form = Sms();
    ASSERT_NE(form, nullptr);
    const std::string text = Promo().GetSmsText();
    const std::string other = Wire(fixtures::PromoterSmsData("P9", 1));
    // Runs through each proper prefix, from the empty message to one byte short of the whole; the
    // whole one is never sent, so nothing may change in any round.
    for (size_t cut = 0; cut < other.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        Send(198103, other.substr(0, cut));
        // Fatal, because the label below is read through the kept pointer, which a replaced form
        // would leave dangling.
        ASSERT_EQ(Sms(), form);
        EXPECT_EQ(Label(form, "static_txt2"), text);
        EXPECT_EQ(Promo().GetSmsText(), text);
        EXPECT_EQ(Promo().GetInfo().strPromId, "P555");
        EXPECT_EQ(Promo().GetInfo().nSmsNum, 7);
    }
    // The form still answers its buttons.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(form, "currency_btn412")));
    // One tap posts two messages in this order: 121 opens the confirmation, then 120 closes the
    // invitation.
    EXPECT_EQ(Deliver(), (std::vector<unsigned int>{121, 120}));
}

TEST_F(PromoterForms, AFormatInTheDataIsTakenAsTextNotAsAConversion)
{
    // The server's id lands in a "%s" and is not read again.
    EXPECT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("%s%n%d", 2))), 1);
    // The conversions in the id come out letter for letter, and the number 2 still lands in its
    // own place behind them.
    EXPECT_EQ(Promo().GetSmsText(), "ruv邀你来玩 " + Dax::CPromotion::GetBuiltInLink() + " 推广号%s%n%d 第2条");
}

TEST_F(PromoterForms, SendingOpensTheConfirmationWhichWithoutADeviceGivesTheNotice)
{
    ASSERT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("P1", 1))), 1);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Sms(), "currency_btn412")));
    // After both messages the two forms have changed places: the invitation is gone and the
    // confirmation stands.
    EXPECT_EQ(Deliver(), (std::vector<unsigned int>{121, 120}));
    EXPECT_EQ(Sms(), nullptr);
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(Label(Confirm(), "static_txt2"), "t110010019");
    EXPECT_EQ(Child<Dax::CButton>(Confirm(), "currency_btn411")->GetText(), "t107720012");
    EXPECT_EQ(Child<Dax::CButton>(Confirm(), "currency_btn412")->GetText(), "t107720011");

    // The platform answers nothing for its text-message device here.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Confirm(), "currency_btn412")));
    // The posts are read with their payloads instead of being run through Deliver, because the
    // notice is recognised by the text id inside its payload.
    const std::vector<hubtest::SPosted> posted = PostedWith();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].id, 109101u);
    EXPECT_NE(posted[0].payload.find("t110010023"), std::string::npos);
    EXPECT_EQ(posted[1].id, 122u);
    // The close is handed over by hand here, since the posts above were only read.
    Send(122);
    EXPECT_EQ(Confirm(), nullptr);

    // Cancel and close both close it.
    for (const char* name : {"currency_btn411", "currency_btn_close_u21"}) {
        SCOPED_TRACE(name);
        // Each round closes the confirmation, so it has to be opened anew before the next button
        // can be tapped.
        Send(121);
        ASSERT_NE(Confirm(), nullptr);
        ASSERT_TRUE(Tap(Child<Dax::CButton>(Confirm(), name)));
        EXPECT_EQ(Deliver(), std::vector<unsigned int>{122});
        EXPECT_EQ(Confirm(), nullptr);
    }
    Send(121);
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Confirm(), "currency_btn_close_u21")));
    EXPECT_EQ(Deliver(), std::vector<unsigned int>{122});
    ASSERT_EQ(Send(198103, Wire(fixtures::PromoterSmsData("P1", 1))), 1);
    // Closing the invitation posts 120 alone. Without a 121 beside it no confirmation follows,
    // unlike the send button.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Sms(), "currency_btn_close_u21")));
    EXPECT_EQ(Deliver(), std::vector<unsigned int>{120});
    EXPECT_EQ(Sms(), nullptr);
}

TEST_F(PromoterForms, TheCountStartsAtTheClaimableAndStepsBetweenOneAndIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenCount(5));
    // The count opens at its upper bound, the claimable 5, so adding is off and reducing is on.
    EXPECT_EQ(State(), "5 -+");
    EXPECT_EQ(CountBox()->GetMaxTextNum(), 3u);
    EXPECT_FALSE(CountBox()->GetIsHideContent());
    EXPECT_FALSE(Child<Dax::CStaticImage>(Count(), "currency_grid_11")->isVisible());
    EXPECT_EQ(Label(Count(), "static_txt_mc"), "t102810017");
    EXPECT_EQ(Child<Dax::CButton>(Count(), "batch_btn_use_u1")->GetText(), "t102810047");
    // Each step takes one off: 5, 4, 3, 2, 1. Add comes on as soon as the count leaves 5, and
    // reduce goes off only on reaching 1.
    for (const char* want : {"4 ++", "3 ++", "2 ++", "1 +-"}) {
        Promo().OnReduceBtnClicked(Reduce());
        EXPECT_EQ(State(), want);
    }
    Promo().OnAddBtnClicked(Add());
    EXPECT_EQ(State(), "2 ++");
    // The handler is given no button, so it has to work without its sender.
    Promo().OnMaxBtnClicked(nullptr);
    EXPECT_EQ(State(), "5 -+");

    const struct {
        const char* typed;
        // The typed text is clamped to 1 … 5: "99" comes down to 5, while "0", "-7" and the empty
        // text come up to 1. Only "3" is kept as typed.
        const char* state;
    } typed[] = {{"0", "1 +-"}, {"99", "5 -+"}, {"", "1 +-"}, {"3", "3 ++"}, {"-7", "1 +-"}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        // Calls the change rule directly with the typed text. The box is then expected to show the
        // clamped count, with the buttons matching it.
        Promo().OnGetNumChange(t.typed);
        EXPECT_EQ(State(), t.state);
    }
    Promo().OnGetNumChange("3");
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Count(), "batch_btn_use_u1")));
    // The request carries the count first and the tier id second: 3 pieces of tier 31.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198204, {3, 31})});
    EXPECT_EQ(Deliver(), std::vector<unsigned int>{124});
    EXPECT_EQ(Count(), nullptr);
    EXPECT_EQ(Promo().GetCurReward(), nullptr) << "the chosen tier is cleared";
}

TEST_F(PromoterForms, OneClaimableStartsWithBothStepsOffAndAStaleTextIsClamped)
{
    ASSERT_NO_FATAL_FAILURE(OpenCount(1));
    // With one claimable the count is at its lower and its upper bound at once, so neither step is
    // possible.
    EXPECT_EQ(State(), "1 --");
    // A text the box holds without its change rule (set from outside) still claims 1 … claimable.
    CountBox()->SetText("250");
    // The confirm reads the box again and applies the bounds itself: 250 against a claimable of 1
    // goes out as 1.
    Promo().OnConfirmGetBtnClicked(nullptr);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198204, {1, 31})});
}

TEST_F(PromoterForms, AReplacedPromoterListClosesTheFormItChoseFrom)
{
    ASSERT_NO_FATAL_FAILURE(OpenCount(4));
    // The form's tier comes from list 1, so a new list 2 leaves the choice valid and the form
    // open.
    ASSERT_EQ(Tiers(2, {Tier(41, 1, 1, 0, true)}), 1);
    EXPECT_NE(Count(), nullptr) << "the other list leaves it open";
    // Replacing list 1 takes away the tier the form was opened for, so the form and the chosen
    // tier must go with it.
    ASSERT_EQ(Tiers(1, {Tier(32, 9, 2, 1, true)}), 1);
    EXPECT_EQ(Count(), nullptr);
    EXPECT_EQ(Promo().GetCurReward(), nullptr);
    // Confirming with no chosen tier must send nothing, even when the handler is called after the
    // form has closed.
    Promo().OnConfirmGetBtnClicked(nullptr);
    EXPECT_TRUE(TakeSent().empty());

    // A claim posted before the list was replaced finds no tier: the form closes at once.
    const std::vector<Dax::CWidgetForm*> before = Rows();
    ASSERT_FALSE(before.empty());
    Promo().OnGetRewardClicked(Claim(before[0]));
    // The list changes between the click and the delivery of its 123, which is the order of events
    // this part depends on.
    ASSERT_EQ(Tiers(1, {Tier(33, 9, 2, 1, true)}), 1);
    EXPECT_EQ(Deliver(), std::vector<unsigned int>{123});
    // The opening posts 124 while 123 is being handled, so the close arrives only with the second
    // delivery.
    EXPECT_EQ(Deliver(), std::vector<unsigned int>{124});
    EXPECT_EQ(Count(), nullptr);
    Promo().OnConfirmGetBtnClicked(nullptr);
    EXPECT_TRUE(TakeSent().empty());
}

// A layout without one of the three forms' widgets: the widgets a form works through are
// reported by name and the half-built form is not left on screen; the two labels it can
// do without are skipped quietly.
enum class SmallForm { kInvitation, kConfirmation, kClaimCount };

// The form belongs to the case because widget names repeat: "currency_btn411" is in both the
// invitation and the confirmation. The needed flag picks which outcome the test expects.
struct MissingWidget {
    const char* widget;
    SmallForm form;
    bool needed;
};
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// MissingWidget. The form is printed as its enum number, 0 for the invitation.
void PrintTo(const MissingWidget& c, std::ostream* os)
{
    *os << c.widget << " of form " << static_cast<int>(c.form);
}

// Runs the ordinary form fixture on a layout with one widget taken out, a different one for each
// parameter.
class PromoterFormsWithout : public PromoterForms, public testing::WithParamInterface<MissingWidget> {
protected:
    uiw::LayoutCuts Cuts() const override
    {
        uiw::LayoutCuts cuts;
        cuts.without = {GetParam().widget};
        return cuts;
    }
    // The form opened the way its message opens it; the open's result.
    int OpenForm()
    {
        switch (GetParam().form) {
        case SmallForm::kInvitation: {
            const std::string bytes = Wire(fixtures::PromoterSmsData("P1", 1));
            // The parser is pointed at a named string, so its bytes live until the open has
            // returned.
            Dax::CDataParse in(bytes.data(), static_cast<unsigned>(bytes.size()), true);
            return Promo().OpenSMSUI(in);
        }
        case SmallForm::kConfirmation:
            return Promo().OpenConfirmUI();
        case SmallForm::kClaimCount:
            // The claim-count form needs more than a call: it goes on below the switch to load the
            // data and a list and to choose a tier.
            break;
        }
        EXPECT_EQ(Data(), 1);
        EXPECT_EQ(Tiers(1, {Tier(31, 9, 5, 1, true)}), 1);
        const std::vector<Dax::CWidgetForm*> rows = Rows();
        if (rows.empty()) {
            ADD_FAILURE() << "no tier row to claim from";
            // Neither 0 nor 1, so this result fails both branches of the test instead of passing
            // for a refused open.
            return -1;
        }
        Promo().OnGetRewardClicked(Claim(rows[0]));
        // Takes the 123 posted by the click out of the way, so that the form is opened once, by
        // the direct call whose result is wanted.
        Posted();
        return Promo().OpenGetRewardUI();
    }
    Dax::CWidgetForm* Form()
    {
        switch (GetParam().form) {
        case SmallForm::kInvitation: return Sms();
        case SmallForm::kConfirmation: return Confirm();
        case SmallForm::kClaimCount: break;
        }
        return Count();
    }
};

TEST_P(PromoterFormsWithout, ReportsAWidgetItNeedsAndSkipsALabel)
{
    const MissingWidget& c = GetParam();
    const int opened = OpenForm();
    const std::string report = ReportText();
    // A needed widget makes the open return 0, names itself in the report and leaves no form. A
    // label that can be spared changes none of this: the open returns 1 and no failed lookup is
    // reported.
    if (c.needed) {
        EXPECT_EQ(opened, 0);
        EXPECT_NE(report.find(std::string("控件获取失败:") + c.widget), std::string::npos) << report;
        EXPECT_EQ(Form(), nullptr);
    } else {
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(report.find("控件获取失败"), std::string::npos) << report;
        EXPECT_NE(Form(), nullptr);
    }
}

// "static_txt2" stands in the list twice with different answers: the invitation opens without it,
// the confirmation does not.
INSTANTIATE_TEST_SUITE_P(
    EachWidget, PromoterFormsWithout,
    testing::Values(MissingWidget{"currency_btn_close_u21", SmallForm::kInvitation, true},
                    MissingWidget{"currency_btn411", SmallForm::kInvitation, true},
                    MissingWidget{"currency_btn412", SmallForm::kInvitation, true},
                    MissingWidget{"static_txt2", SmallForm::kInvitation, false},
                    MissingWidget{"currency_btn_close_u21", SmallForm::kConfirmation, true},
                    MissingWidget{"currency_btn411", SmallForm::kConfirmation, true},
                    MissingWidget{"currency_btn412", SmallForm::kConfirmation, true},
                    MissingWidget{"static_txt2", SmallForm::kConfirmation, true},
                    MissingWidget{"currency_btn_close_u1", SmallForm::kClaimCount, true},
                    MissingWidget{"currency_btn711", SmallForm::kClaimCount, true},
                    MissingWidget{"batch_btn_use_u1", SmallForm::kClaimCount, true},
                    MissingWidget{"currency_grid_11", SmallForm::kClaimCount, true},
                    MissingWidget{"static_txt_sz", SmallForm::kClaimCount, true},
                    MissingWidget{"batch_btn_add_u1", SmallForm::kClaimCount, true},
                    MissingWidget{"batch_btn_reduce_u1", SmallForm::kClaimCount, true},
                    MissingWidget{"static_txt_mc", SmallForm::kClaimCount, false}));

} // namespace
} // namespace activitytest

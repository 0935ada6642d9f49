// The promoter's windows in the game world against the loopback server, each opened
// through the hub as the server's messages and the player's taps open it, checked by
// what is drawn and what reaches the server: the promoter window with its tier rows, the
// invitation text and its send confirmation, and the claim-count form with the keyboard's
// lift.

#include <cmath>

#include "../hud/HudFixture.h"
#include "Logic/Promotion/CPromotion.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"
#include "WidgetTap.h"
#include "fixtures/PromoterMessages.h"
#include "ui/PromoterLayouts.h"

namespace activitytest {
namespace {

// Plays the promoter's windows in a running game world: the loopback server sends a message, the
// test waits until it is handled and lets some frames pass, then checks the texts drawn. Taps
// travel through the window system as finger touches, and their effect is read from the frames
// that reach the server or from the hub messages handled. Each test enters the world first, opens
// the window and then shows the tiers, because the later forms are reached from there.
struct FingerAt {
    FingerAt(float x, float y) : touch(new engine::Touch(1))
    {
        // The point is converted to UI coordinates here, so callers pass it unconverted.
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
    }
    // Gives back the reference that new created; whoever uses get() borrows the touch and must not
    // release it.
    ~FingerAt() { touch->release(); }
    engine::Touch* get() const { return touch; }
    engine::Touch* touch;
};

std::string Wire(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    // The length is passed on because small integers contain zero bytes, at which a string built
    // from the pointer alone would end.
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}


// Adds the promoter's words, layouts and messages to the world fixture, with finders that return
// null when a form or widget is not there.
class PromoterWorld : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        // These words read as "t" plus their id, which is enough to tell which one is drawn. The
        // five below get real formats, so the values filled into them are checked as well.
        Words({110010000, 110010001, 110010002, 110010005, 110010008, 110010013, 110010015, 110010016, 110010019,
               110010023, 102810017, 102810047, 107720011, 107720012});
        Word(110010003, "已邀请%d人");
        Word(110010004, "推广号:%s");
        Word(110010006, "第%d档 %d/%d");
        Word(110010007, "领取%d次");
        Word(110010014, "%s邀你 %s 推广号%s 第%d条");
        HudTest::SetUp();
    }
    void WriteAssets() override { ASSERT_TRUE(uiw::SavePromoterAssets(m_assets)); }
    // Above forty, where the promoter's button is enabled; the invitation test has to tap it.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 45; }

    bool Tap(Dax::CWidget* widget) { return Windows() && TapThrough<FingerAt>(*Windows(), widget); }
    Dax::CPromotion& Promo() { return Hub().GetPromotion(); }
    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }

    // A failed ASSERT leaves just this helper, so the tests call it inside ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void OpenWindow()
    {
        fixtures::PromoterData d;
        d.promId = "P100";
        d.inviteNum = 3;
        d.smsNum = 7;
        ServerSends(198101, Wire(d.Encode()));
        ASSERT_TRUE(UntilHandled(198101));
        Frames(2);
        ASSERT_NE(Window("Promoter"), nullptr);
    }
    void ShowTiers()
    {
        fixtures::PromoterTierList list;
        list.kind = 1;
        fixtures::PromoterTier first;
        first.rewardId = 1;
        first.maxNum = 5;
        first.canGetNum = 3;
        first.curNum = 2;
        first.canGet = 1;
        // The copy keeps the maximum of 5 and the 3 claims. With canGet at 0 its button must
        // nevertheless show the plain word and not "领取3次".
        fixtures::PromoterTier second = first;
        second.rewardId = 2;
        second.canGet = 0;
        second.curNum = 5;
        list.tiers = {first, second};
        ServerSends(198102, Wire(list.Encode()));
        ASSERT_TRUE(UntilHandled(198102));
        Frames(2);
    }
    // A text widget of the form holding the text, which the last frame drew.
    static bool Drawn(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        // Button names are passed in too, so this relies on a button also being a CStaticText.
        Dax::CStaticText* widget = Child<Dax::CStaticText>(form, name);
        return widget && widget->GetText() == text && !DrawnIn(widget).empty();
    }
    Dax::CWidgetForm* View()
    {
        // The view is the first child of the slot "form1"; a missing or empty slot gives null.
        Dax::CWidgetForm* slot = Child<Dax::CWidgetForm>(Promo().GetPromotionUI(), "form1");
        return slot && !slot->getChildren().empty() ? dynamic_cast<Dax::CWidgetForm*>(slot->getChildren().front())
                                                    : nullptr;
    }
    // Rows come in the container's order, bottom to top, so the first tier sent is the last
    // element.
    std::vector<Dax::CWidgetForm*> Rows()
    {
        std::vector<Dax::CWidgetForm*> out;
        Dax::CScrollWidget* scroll = Child<Dax::CScrollWidget>(Promo().GetPromotionUI(), "flip_area1");
        if (scroll && scroll->GetContainer())
            for (engine::Node* n : scroll->GetContainer()->getChildren())
                if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(n))
                    out.push_back(row);
        return out;
    }
};

TEST_F(PromoterWorld, ThePromoterWindowDrawsItsTabsAndTheTiersTheServerSends)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CWidgetForm* window = Window("Promoter");
    EXPECT_TRUE(Drawn(window, "static_txt1", "t110010000"));
    EXPECT_TRUE(Drawn(window, "currency_btn501", "t110010001"));
    EXPECT_TRUE(Drawn(window, "currency_btn502", "t110010002"));

    ASSERT_TRUE(Tap(Child<Dax::CButton>(window, "currency_btn501")));
    const std::vector<loopback::ReceivedFrame> asked = AtServer(198201, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The payload is the page number alone, 1 for the promoter's tab.
    EXPECT_EQ(asked[0].payload, Ints({1}));

    ASSERT_NO_FATAL_FAILURE(ShowTiers());
    EXPECT_TRUE(Drawn(View(), "static_txt1", "已邀请3人"));
    EXPECT_TRUE(Drawn(View(), "static_txt2", "推广号:P100"));
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Drawn(rows[1], "static_txt4", "第1档 2/5"));
    EXPECT_TRUE(Drawn(rows[1], "currency_btn_carmine_u1", "领取3次"));
    EXPECT_TRUE(Drawn(rows[0], "static_txt4", "第2档 5/5"));
    EXPECT_TRUE(Drawn(rows[0], "currency_btn_carmine_u1", "t110010008"));

    ASSERT_TRUE(Tap(Child<Dax::CButton>(window, "currency_btn_close_u21")));
    ASSERT_TRUE(UntilHandled(118));
    Frames(1);
    EXPECT_EQ(Window("Promoter"), nullptr);
}

TEST_F(PromoterWorld, TheInvitationTextAndItsConfirmationAreDrawnAndSendingWithoutADeviceGivesTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(ShowTiers());
    Dax::CButton* promote = Child<Dax::CButton>(Promo().GetPromotionUI(), "currency_btn_carmine_u1");
    ASSERT_TRUE(Tap(promote));
    ASSERT_EQ(AtServer(198202, 1).size(), 1u);

    // The server's answer names P555 while the window was opened with P100, so the text below
    // shows which of the two is used.
    ServerSends(198103, Wire(fixtures::PromoterSmsData("P555", 7)));
    ASSERT_TRUE(UntilHandled(198103));
    Frames(2);
    Dax::CWidgetForm* sms = Promo().GetSMSUI();
    ASSERT_NE(sms, nullptr);
    // Follows the format of word 110010014: name, link, promoter id and message number, here 7.
    const std::string text = "ruv邀你 " + Dax::CPromotion::GetBuiltInLink() + " 推广号P555 第7条";
    EXPECT_TRUE(Drawn(sms, "static_txt2", text));
    EXPECT_TRUE(Drawn(sms, "currency_btn411", "t110010015"));
    EXPECT_TRUE(Drawn(sms, "currency_btn412", "t110010016"));

    ASSERT_TRUE(Tap(Child<Dax::CButton>(sms, "currency_btn412")));
    // Message 120 swaps the forms: the invitation text goes and the confirmation takes its place.
    ASSERT_TRUE(UntilHandled(120));
    Frames(2);
    EXPECT_EQ(Promo().GetSMSUI(), nullptr);
    Dax::CWidgetForm* confirm = Promo().GetConfirmUI();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(Drawn(confirm, "static_txt2", "t110010019"));
    EXPECT_TRUE(Drawn(confirm, "currency_btn411", "t107720012"));
    EXPECT_TRUE(Drawn(confirm, "currency_btn412", "t107720011"));

    // Empties the record of handled messages, so a notice found below was caused by this tap.
    TakeHandled();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(confirm, "currency_btn412")));
    ASSERT_TRUE(UntilHandled(122));
    Frames(1);
    EXPECT_EQ(Promo().GetConfirmUI(), nullptr);
    bool notice = false;
    // Other messages may be handled around the notice, so the loop looks for one 109101 that holds
    // word 110010023.
    for (const hudtest::Handled& h : TakeHandled())
        notice = notice || (h.id == 109101 && h.payload.find("t110010023") != std::string::npos);
    EXPECT_TRUE(notice);
}

TEST_F(PromoterWorld, TheClaimCountFormRisesWithTheKeyboardAndClaimsAtTheServer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(ShowTiers());
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The top row is the first tier on the wire.
    Promo().OnGetRewardClicked(Child<Dax::CButton>(rows[1], "currency_btn_carmine_u1"));
    ASSERT_TRUE(UntilHandled(123));
    Frames(2);
    Dax::CWidgetForm* form = Promo().GetRewardNumUI();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Drawn(form, "static_txt_sz", "3"));
    EXPECT_TRUE(Drawn(form, "static_txt_mc", "t102810017"));
    EXPECT_TRUE(Drawn(form, "batch_btn_use_u1", "t102810047"));

    // A copy of the resting place, taken before the form moves, to measure both the rise and the
    // return.
    const engine::Vec2 rest = form->getPosition();
    Promo().OnGetNumInput(nullptr);
    Pass(0.3f);
    // The lift is 200 pixels converted to the form's units and cut to a whole number; leaving the
    // input must undo exactly that, and x stays as it was.
    EXPECT_FLOAT_EQ(form->getPositionY(), rest.y + std::trunc(PixelToPhysical(200.f)));
    EXPECT_FLOAT_EQ(form->getPositionX(), rest.x);
    Promo().OnGetNumLeave(nullptr);
    Pass(0.3f);
    EXPECT_FLOAT_EQ(form->getPositionY(), rest.y);

    // One step down from 3, so the claim below carries a chosen count and not the starting one.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(form, "batch_btn_reduce_u1")));
    Frames(1);
    EXPECT_TRUE(Drawn(form, "static_txt_sz", "2"));
    ASSERT_TRUE(Tap(Child<Dax::CButton>(form, "batch_btn_use_u1")));
    const std::vector<loopback::ReceivedFrame> claimed = AtServer(198204, 1);
    ASSERT_EQ(claimed.size(), 1u);
    // The count comes first and the reward id second: 2 claims of tier 1. As the two differ,
    // swapping them would fail here.
    EXPECT_EQ(claimed[0].payload, Ints({2, 1}));
    // The form closes through message 124, so it is checked after that has been handled.
    ASSERT_TRUE(UntilHandled(124));
    Frames(1);
    EXPECT_EQ(Promo().GetRewardNumUI(), nullptr);
}

} // namespace
} // namespace activitytest

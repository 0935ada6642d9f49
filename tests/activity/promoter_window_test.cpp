// The promoter window: its tabs by the hero's level, the promoter's and the invited
// player's views, the tier rows (items, texts, claim buttons, the received mark, the
// tag beyond the tenth row), the bind and add-friend buttons, and a broken layout.

#include "Config/UserDefaultManager.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "OS/Clock.h"
#include "PromoterKit.h"
#include "Config/CItem.h"
#include "Utility/CGlobalData.h"
#include "Utility/Utility.h"
#include "fixtures/Layouts.h"

namespace activitytest {
namespace {

// Feeds the promoter window its server messages, taps what it shows and checks the widgets, the
// requests sent and the messages posted. Message 198101 builds the window, and a tier list for
// page 1 (the promoter) or page 2 (the invited player) fills the view and the rows below it. Both
// are rebuilt by later messages, so the tests look widgets up again after each change. Taking the
// sent requests or posted messages empties them, which lets each later check see just what its own
// step caused.
class PromoterWindow : public PromoterTest {
protected:
    // Looks the tab up through the current window on each call, because a pointer taken earlier
    // belongs to the window that a new 198101 replaces. Index 0 is the promoter's tab, and any
    // other index gives the accept tab.
    Dax::CButton* Tab(int i) { return Child<Dax::CButton>(Window(), i == 0 ? "currency_btn501" : "currency_btn502"); }
    Dax::CButton* ViewButton() { return Child<Dax::CButton>(View(), "currency_btn_carmine_u1"); }
    std::string ViewText() { return ViewButton() ? ViewButton()->GetText() : "<none>"; }
    // Whether the view's button is enabled; false, with a failure, when the view has none.
    bool ViewEnabled()
    {
        if (!ViewButton()) {
            ADD_FAILURE() << "the view shows no button";
            return false;
        }
        return ViewButton()->GetIsEnable();
    }
};

TEST_F(PromoterWindow, TheWindowShowsItsTextsAndTheAcceptTabOnlyWhenOffered)
{
    ASSERT_EQ(Data(true), 1);
    ASSERT_NE(Tab(0), nullptr);
    EXPECT_EQ(Tab(0)->GetText(), "t110010001");
    ASSERT_NE(Tab(1), nullptr);
    EXPECT_EQ(Tab(1)->GetText(), "t110010002");
    EXPECT_TRUE(Tab(1)->isVisible());
    EXPECT_EQ(Label(Window(), "static_txt1"), "t110010000");
    // Kept for the address comparison below and not dereferenced after the rebuild.
    Dax::CWidgetForm* first = Window();
    ASSERT_EQ(Data(false), 1);
    EXPECT_NE(Window(), first) << "a later 198101 rebuilds the window";
    ASSERT_NE(Tab(1), nullptr);
    EXPECT_FALSE(Tab(1)->isVisible());
    EXPECT_EQ(Windows(), 1u);
    // Closing goes through the hub: the tap posts 118, and the window is checked as gone once that
    // message has been delivered.
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Window(), "currency_btn_close_u21")));
    EXPECT_EQ(Deliver(), std::vector<unsigned int>{118});
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(PromoterWindow, ThePromotersTabAsksOnlyWhileItsListIsEmpty)
{
    ASSERT_EQ(Data(), 1);
    ASSERT_TRUE(Tap(Tab(0)));
    // With nothing kept for page 1, the tab has to ask the server, and the request carries the
    // page number.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198201, {1})});
    ASSERT_EQ(Tiers(1, {Tier(1, 5, 0, 1, false)}), 1);
    Dax::CWidgetForm* shown = View();
    ASSERT_TRUE(Tap(Tab(0)));
    EXPECT_TRUE(TakeSent().empty()) << "the kept list is shown";
    EXPECT_NE(View(), shown) << "rebuilt";
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(PromoterWindow, ThePromotersViewByLevel)
{
    fixtures::TableWriter global(fixtures::layouts::GlobalData());
    // Constant 1060 supplies the level in the view's third text: the value 40 becomes "40级可推广".
    global.AddRow({1060, 40, ""});
    ASSERT_TRUE(global.WriteFile(m_root + "/res/d_global.res"));
    // Held by pointer so that the reset further down can take the constants away in the middle of
    // the test.
    std::unique_ptr<CGlobalData> globals(new CGlobalData());
    globals->Init();

    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(1, {}), 1);
    EXPECT_EQ(Label(View(), "static_txt1"), "已邀请3人");
    EXPECT_EQ(Label(View(), "static_txt2"), "推广号:P100");
    EXPECT_EQ(Label(View(), "static_txt3"), "40级可推广");
    EXPECT_EQ(ViewText(), "t110010005");
    EXPECT_TRUE(ViewEnabled());
    ASSERT_TRUE(Tap(ViewButton()));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198202, {})});

    globals.reset();
    // One level under the limit, the view is built again with a replacement word instead of P100
    // and a disabled button. The third text keeps what the layout gave it, since there is no
    // constant left to format.
    SetLevel(39);
    ASSERT_EQ(Tiers(1, {}), 1);
    EXPECT_EQ(Label(View(), "static_txt2"), "推广号:t101410123");
    EXPECT_FALSE(ViewEnabled());
    EXPECT_EQ(Label(View(), "static_txt3"), "layout static_txt3") << "without constant 1060";
    // The tap's result is left unchecked because the button is disabled; what matters is that no
    // request follows.
    Tap(ViewButton());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PromoterWindow, BelowFortyTheInvitedPlayerTypesAnIdAndBinds)
{
    CUserDefaultManager* settings = Own<CUserDefaultManager>();
    settings->setStringForKey("uuid", "");
    SetLevel(39);
    // Milliseconds: divided by 1000 and cut to whole seconds this gives 1700000123, the id
    // expected in the bind request. The clock captures the variable by reference, so adding to it
    // later moves the time.
    int64_t now = 1700000123456LL;
    os::SetWallClockForTest([&now] { return now; });
    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(2, {Tier(11, 1, 1, 0, true)}), 1);
    ASSERT_NE(Child<Dax::CStaticText>(View(), "static_txt4"), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticText>(View(), "static_txt4")->isVisible());
    EXPECT_EQ(Label(View(), "static_txt1"), "t110010010");
    EXPECT_EQ(Label(View(), "static_txt3"), "t110010013");
    Dax::CEditbox* field = Child<Dax::CEditbox>(View(), "static_txt2");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetMaxTextNum(), 15u);
    EXPECT_EQ(ViewText(), "t110010011");

    // Tapped before anything is typed: the bind must stop with a notice holding word 110010021 and
    // send nothing.
    ASSERT_TRUE(Tap(ViewButton()));
    EXPECT_TRUE(TakeSent().empty()) << "no id typed";
    const std::vector<hubtest::SPosted> notices = PostedWith();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].payload.find("t110010021"), std::string::npos);

    field->insertText("P42", 3);
    EXPECT_EQ(Promo().GetPromIdInput(), "P42");
    ASSERT_TRUE(Tap(ViewButton()));
    // No device id from the platform: the time in seconds, kept for the next bind.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{StringsRequest(198203, {"1700000123", "P42"})});
    EXPECT_EQ(settings->getStringForKey("uuid", ""), "1700000123");
    // Five seconds on, a freshly made id would be 1700000128. The second bind must still send
    // 1700000123, which shows that the stored id is reused.
    now += 5000;
    ASSERT_TRUE(Tap(ViewButton()));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{StringsRequest(198203, {"1700000123", "P42"})});

    // The kept list is shown below forty; the tab asks again at forty.
    ASSERT_TRUE(Tap(Tab(1)));
    EXPECT_TRUE(TakeSent().empty());
    // Page 2 still holds tier 11 here, yet the tab asks again: at forty a kept list does not stop
    // the request.
    SetLevel(40);
    ASSERT_TRUE(Tap(Tab(1)));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198201, {2})});
    Send(118);
    EXPECT_EQ(Promo().GetPromIdInput(), "P42") << "kept after closing";
    os::SetWallClockForTest(nullptr);
}

// The view leaves the layout's own texts in place, so seeing "layout ..." proves that nothing was
// written over them. The button does nothing either: no request, and not even the notice for an
// empty id.
TEST_F(PromoterWindow, AtFortyWithoutAnInviterTheInputStaysAsLaidOut)
{
    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(2, {}), 1);
    ASSERT_NE(Child<Dax::CStaticText>(View(), "static_txt4"), nullptr);
    EXPECT_TRUE(Child<Dax::CStaticText>(View(), "static_txt4")->isVisible());
    EXPECT_EQ(Label(View(), "static_txt1"), "layout static_txt1");
    EXPECT_EQ(ViewText(), "layout currency_btn_carmine_u1");
    Tap(ViewButton());
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Posted().empty());
}

TEST_F(PromoterWindow, TheBoundInviterCanBeAddedAsAFriendUnlessUnknownOrListed)
{
    Dax::CFriendsLogic* friends = Own<Dax::CFriendsLogic>();
    struct Case {
        const char* name;
        uint64_t role;
        bool listed;
        bool enabled;
    };
    // The order matters: the stranger comes last, so the loop leaves an enabled button for the tap
    // after it.
    const Case cases[] = {{"no role id", 0, false, false}, {"already listed", 4321, true, false},
                          {"a stranger", 4321, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the messages, because the button's state is checked on the view they build.
        friends->SetListed(4321, 1, c.listed);
        ASSERT_EQ(Data(true, "P1", c.role), 1);
        ASSERT_EQ(Tiers(2, {}), 1);
        ASSERT_NE(Child<Dax::CStaticText>(View(), "static_txt1"), nullptr);
        EXPECT_FALSE(Child<Dax::CStaticText>(View(), "static_txt1")->isVisible());
        ASSERT_NE(Child<Dax::CEditbox>(View(), "static_txt2"), nullptr);
        EXPECT_FALSE(Child<Dax::CEditbox>(View(), "static_txt2")->isVisible());
        ASSERT_NE(Child<Dax::CStaticImage>(View(), "currency_frame_93"), nullptr);
        EXPECT_FALSE(Child<Dax::CStaticImage>(View(), "currency_frame_93")->isVisible());
        EXPECT_EQ(Label(View(), "static_txt4"), "推广人P1(乔峰)");
        EXPECT_EQ(ViewText(), "t110010018");
        EXPECT_EQ(ViewEnabled(), c.enabled);
    }
    // Drops whatever the loop sent, so the two requests counted below come from the tap.
    TakeSent();
    ASSERT_TRUE(Tap(ViewButton()));
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    // Just the first four characters are compared, which leaves the friend request's contents
    // open. The request after it must match whole.
    EXPECT_EQ(sent[0].substr(0, 4), Request(119202, {}).substr(0, 4)) << "the friend request";
    EXPECT_EQ(sent[1], Request(198201, {0}));
}

TEST_F(PromoterWindow, RowsShowFourItemsTheirTextsAndTheClaimState)
{
    // Six items are two more than a row shows, so the limit of four is really reached.
    std::vector<fixtures::WaitingItemRecord> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(Item(1001, i + 1, 600 + static_cast<uint64_t>(i)));
    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(1, {Tier(1, 5, 2, 3, true, six), Tier(2, 5, 0, 5, false, {Item(1002)}),
                        Tier(3, 5, 0, 4, false)}),
              1);
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Counts the icon boxes among the row's direct children; the cast gives null for the texts,
    // images and buttons beside them.
    auto boxes = [](Dax::CWidgetForm* row) {
        int n = 0;
        for (engine::Node* c : row->getChildren())
            n += dynamic_cast<Dax::CItemIconBox*>(c) ? 1 : 0;
        return n;
    };
    // Bottom to top: tier 3, tier 2, tier 1.
    EXPECT_EQ(boxes(rows[2]), 4) << "six items, four shown";
    EXPECT_EQ(boxes(rows[1]), 1);
    // The number comes from the tier's third argument, 2, and not from the 3 already received.
    EXPECT_EQ(Claim(rows[2])->GetText(), "领取2次");
    EXPECT_TRUE(Claim(rows[2])->GetIsEnable());
    ASSERT_NE(Child<Dax::CStaticImage>(rows[2], "currency_icon_received1"), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticImage>(rows[2], "currency_icon_received1")->isVisible());
    EXPECT_EQ(Claim(rows[1])->GetText(), "t110010008");
    EXPECT_FALSE(Claim(rows[1])->GetIsEnable());
    ASSERT_NE(Child<Dax::CStaticImage>(rows[1], "currency_icon_received1"), nullptr);
    // The mark depends on received against maximum: 5 of 5 shows it, while tier 3 with 4 of 5 does
    // not.
    EXPECT_TRUE(Child<Dax::CStaticImage>(rows[1], "currency_icon_received1")->isVisible()) << "5 of 5";
    ASSERT_NE(Child<Dax::CStaticImage>(rows[0], "currency_icon_received1"), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticImage>(rows[0], "currency_icon_received1")->isVisible()) << "4 of 5";
    // A tag is the page times ten plus the row's index from the bottom. Tier 3, sent last, is at
    // index 0 and gets 10; tier 1 is at index 2 and gets 12.
    EXPECT_EQ(Claim(rows[0])->getTag(), 10);
    EXPECT_EQ(Claim(rows[2])->getTag(), 12);

    ASSERT_EQ(Tiers(2, {Tier(21, 1, 1, 0, true)}), 1);
    EXPECT_EQ(Label(Rows()[0], "static_txt4"), "第21档");
}

TEST_F(PromoterWindow, ClaimButtonsChooseTheirTierAndTheEleventhIsDisabled)
{
    std::vector<fixtures::PromoterTier> many;
    for (int i = 1; i <= 11; ++i)
        many.push_back(Tier(100 + i, 5, 1, 1, true));
    ASSERT_EQ(Data(), 1);
    // Page 2 is filled first so that a tag of 20 would find a real tier, 21. Without it, a mix-up
    // of the two pages could pass unnoticed.
    ASSERT_EQ(Tiers(2, {Tier(21, 1, 1, 0, true)}), 1);
    ASSERT_EQ(Tiers(1, many), 1);
    std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    // Index 3 (the eighth on the wire): tag 13.
    Promo().OnGetRewardClicked(Claim(rows[3]));
    EXPECT_EQ(Claim(rows[3])->getTag(), 13);
    ASSERT_NE(Promo().GetCurReward(), nullptr);
    EXPECT_EQ(Promo().GetCurReward()->nRewardId, 108);
    // On page 1 a claim posts 123 and sends nothing yet, since the count is still to be chosen.
    EXPECT_EQ(Posted(), std::vector<unsigned int>{123});
    EXPECT_TRUE(TakeSent().empty());
    // Index 10 would read as list 2's first tier.
    EXPECT_FALSE(Claim(rows[10])->GetIsEnable());
    // Calls the handler directly, past the disabled button. Row 10 of page 1 would work out as 1 *
    // 10 + 10 = 20, so the earlier choice, 108, has to stay.
    Promo().OnGetRewardClicked(Claim(rows[10]));
    EXPECT_EQ(Promo().GetCurReward()->nRewardId, 108);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Posted().empty());

    ASSERT_EQ(Tiers(2, {Tier(21, 1, 1, 0, true)}), 1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Claim(rows[0])->getTag(), 20);
    Promo().OnGetRewardClicked(Claim(rows[0]));
    // Page 2 claims at once, with no 123 in between: the request carries 1 and the reward id 21.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198205, {1, 21})});
    EXPECT_EQ(Promo().GetCurReward()->nRewardId, 21);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(PromoterWindow, ButtonsWithAnUnknownTagAreReported)
{
    ASSERT_EQ(Data(), 1);
    Dax::CButton* stray = Tab(0);
    ASSERT_NE(stray, nullptr) << "the window shows its first tab";
    stray->setTag(7);
    Promo().OnPromotionClicked(stray);
    Promo().OnCloseBtnClicked(stray);
    // 35 splits into page 3 and row 5; there are just pages 1 and 2, hence "Page Error:3" in the
    // report.
    stray->setTag(35);
    Promo().OnGetRewardClicked(stray);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Posted().empty());
    const std::string report = ReportText();
    EXPECT_NE(report.find("Button Type Error:7"), std::string::npos);
    EXPECT_NE(report.find("OnCloseBtnClicked pObj Error: currency_btn501, Tag:7"), std::string::npos);
    EXPECT_NE(report.find("Page Error:3"), std::string::npos);
}

// Runs with a layout that lacks "form1", the slot the view is placed in.
class PromoterBrokenWindow : public PromoterTest {
protected:
    uiw::LayoutCuts Cuts() const override
    {
        uiw::LayoutCuts cuts;
        cuts.without = {"form1"};
        return cuts;
    }
};

TEST_F(PromoterBrokenWindow, AWindowWithoutItsViewSlotStaysClosedWithOneLine)
{
    // The message still counts as handled although no window comes of it.
    EXPECT_EQ(Data(), 1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    fixtures::PromoterTierList list;
    list.tiers = {Tier(1, 5, 0, 1, false)};
    const std::string bytes = Wire(list.Encode());
    // Without a window the tier list is refused with 0, and its tiers must not be kept.
    EXPECT_EQ(Promo().MessageProc(198102, bytes.data(), static_cast<unsigned>(bytes.size())), 0);
    EXPECT_TRUE(Promo().GetToRewards().empty());
    const std::string report = ReportText();
    EXPECT_NE(report.find("控件获取失败:form1"), std::string::npos);
}

} // namespace
} // namespace activitytest

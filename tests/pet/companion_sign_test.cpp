// The sign-in and purchase companion panels on their layouts: the sign-in count in two
// digit images and the claim threshold of each kind, today's record, the requests with
// their bytes, the closes, the gold check and the recharge (the platform payment against
// the stand-in Java classes, in a child run of this binary that starts the JVM).

#include <memory>

#include "CompanionKit.h"
#include "JvmChild.h"
#include "JvmHost.h"
#include "Logic/Companion/BuyBeautyGirlUI.h"
#include "Logic/Companion/SignGetBeautyGirlUI.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "VerUpdate/CMoneyManager.h"
#include "devserver/CompanionPlay.h"
#include "devserver/HudRoomPlay.h"
#include "loopback/ProtocolServer.h"

using Dax::CBuyBeautyGirlUI;
using Dax::CButton;
using Dax::CSignGetBeautyGirlUI;
using Dax::CStaticImage;

namespace companiontest {
namespace {

// Both sides of the JVM run use this mark: the parent hands it to RunChild, and InChild checks it
// to decide which cases run in the current process.
const char* const kChildMark = "VALTO_COMPANION_PAY_JVM_CHILD";

// The month's record of 152101: year, month, today, the signed days, then the
// activity room's reward tiers.
std::string SignRecord(int today, std::initializer_list<int> days)
{
    Dax::CDataBuff b;
    b.PushInt(2026);
    b.PushInt(12);
    b.PushInt(today);
    // The count is a two-byte field at offset 12, after three four-byte ints, and the days follow
    // from offset 14 at four bytes each. The malformed records further down are cut at these
    // offsets, so a change of field width here has to be carried over to them.
    b.PushShort(static_cast<short>(days.size()));
    for (int d : days)
        b.PushInt(d);
    b.PushShort(0);
    return Bytes(b);
}

// Holds both panels, so that fixtures derived from this one share a single TearDown.
class CompanionSign : public CompanionTest {
protected:
    // The panels go before the base fixture is torn down, so neither one outlives what that
    // fixture set up.
    void TearDown() override
    {
        m_panel.reset();
        m_buy.reset();
        CompanionTest::TearDown();
    }
    // Builds a fresh panel for each call and returns CreateUI's result, so a refused opening can
    // be tested as well. The defaults of -1 stand for the panel's own position on that axis.
    bool Open(int kind, float x = -1.f, float y = -1.f)
    {
        // The new panel is constructed before reset destroys the previous one, so for a moment
        // both objects exist; the old one is gone by the time CreateUI runs.
        m_panel.reset(new CSignGetBeautyGirlUI());
        const std::string payload = Opening(kind, x, y);
        return m_panel->CreateUI(payload.data(), static_cast<unsigned>(payload.size()));
    }
    Dax::CWidgetForm* Form() const { return m_panel->GetForm(); }
    CButton* Button(const char* name) const { return Child<CButton>(Form(), name); }
    // 1 picks the tens image; any other number picks the units image.
    CStaticImage* Digit(int n) const
    {
        return Child<CStaticImage>(Form(), n == 1 ? "currency_num_levelup_01" : "currency_num_levelup_02");
    }

    std::unique_ptr<CSignGetBeautyGirlUI> m_panel;
    std::unique_ptr<CBuyBeautyGirlUI> m_buy;
};

TEST_F(CompanionSign, TheCountShowsInTwoDigitsAndOpensTheClaimAtTheKindsThreshold)
{
    // Kind 1 opens the claim at 7 and kind 2 at 25, so each kind is tried one below its threshold
    // and exactly on it.
    const struct {
        int kind, count;
        bool tensShown;
        std::string tens, units;
        bool claim;
    } cases[] = {
        {1, 6, false, "", "currency_num_levelup_6.png", false},
        {1, 7, false, "", "currency_num_levelup_7.png", true},
        {2, 24, true, "currency_num_levelup_2.png", "currency_num_levelup_4.png", false},
        {2, 25, true, "currency_num_levelup_2.png", "currency_num_levelup_5.png", true},
        // The units image as laid out (no picture), the tens image hidden.
        {2, 0, false, "", "", false},
        // Two images: more than 99 shows as 99.
        {2, 125, true, "currency_num_levelup_9.png", "currency_num_levelup_9.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.count));
        // The count is set before the opening, so these cases cover what CreateUI itself draws;
        // the refresh of an open panel has its own test.
        SignCount(c.count);
        ASSERT_TRUE(Open(c.kind));
        EXPECT_EQ(Digit(1)->isVisible(), c.tensShown);
        if (c.tensShown) {
            // The tens picture is compared only where it is shown; a hidden image may hold any
            // picture.
            EXPECT_EQ(Digit(1)->GetStrImage(), c.tens);
        }
        EXPECT_TRUE(Digit(2)->isVisible());
        EXPECT_EQ(Digit(2)->GetStrImage(), c.units);
        EXPECT_EQ(Button("currency_btn211")->GetIsEnable(), c.claim);
        EXPECT_TRUE(Button("currency_btn411")->GetIsEnable());
    }
    // The panel of the last case, kind 2, is still open here, so the title picture and texts are
    // checked for that kind only.
    const auto title = Child<CStaticImage>(Form(), "vavoz_frame_bt11");
    EXPECT_EQ(title->GetStrImage(), "vavoz_frame_bt2.png");
    EXPECT_EQ(Child<Dax::CStaticText>(Form(), "static_txt_jswz")->GetText(), hubtest::T(105620004));
    EXPECT_EQ(Button("currency_btn411")->GetText(), hubtest::T(105610020));
}

TEST_F(CompanionSign, ACountUpdateRefreshesTheDigitsAndClosesTheSignButton)
{
    SignCount(6);
    ASSERT_TRUE(Open(1));
    EXPECT_FALSE(Button("currency_btn211")->GetIsEnable());
    SignCount(7);  // the world state raises "ActivityRoomSignNumUpdate"
    EXPECT_EQ(Digit(2)->GetStrImage(), "currency_num_levelup_7.png");
    EXPECT_TRUE(Button("currency_btn211")->GetIsEnable());
    // The count update alone closes the sign button: no 152101 record is delivered in this test.
    EXPECT_FALSE(Button("currency_btn411")->GetIsEnable());
    EXPECT_EQ(m_world->GetSignNum(), 7);
}

// A count that falls back to 0 while the panel is open (a new month) shows the units
// image as laid out, not the digit of the count before.
TEST_F(CompanionSign, ACountBackToZeroShowsTheLaidOutUnitsImage)
{
    // 15 leaves a 5 in the units image and a visible tens image, so a refresh that merely skipped
    // zero would leave both behind.
    SignCount(15);
    ASSERT_TRUE(Open(1));
    EXPECT_EQ(Digit(2)->GetStrImage(), "currency_num_levelup_5.png");
    SignCount(0);
    EXPECT_TRUE(Digit(2)->isVisible());
    EXPECT_EQ(Digit(2)->GetStrImage(), "") << "the layout's units image has no picture";
    EXPECT_FALSE(Digit(1)->isVisible());
    EXPECT_FALSE(Button("currency_btn211")->GetIsEnable());
}

TEST_F(CompanionSign, TodaysRecordClosesTheSignButtonOnlyWhenTodayIsSigned)
{
    // Only a complete record that lists today closes the button. The full record is 28 bytes: 12
    // for the date, 2 for the count, 12 for three days and 2 for the tiers. Cut to 22 it still
    // holds days 1 and 3 but loses 14. The last case claims more days than it has bytes for, and
    // although the one day present is 14, today, the button stays open.
    const struct {
        const char* what;
        std::string record;
        bool signOpen;
    } cases[] = {
        {"today among the signed days", SignRecord(14, {1, 3, 14}), false},
        {"today not signed", SignRecord(14, {1, 3}), true},
        {"cut inside the list", SignRecord(14, {1, 3, 14}).substr(0, 22), true},
        {"a negative count", SignRecord(14, {}).substr(0, 12) + std::string("\xff\xff", 2), true},
        {"a count past the bytes", SignRecord(14, {}).substr(0, 12) + std::string("\x00\x09", 2) + Opening(14, 0, 0).substr(0, 4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new panel, because a sign button closed by the first record would
        // otherwise stay closed for the next.
        ASSERT_TRUE(Open(1));
        m_panel->MessageProc(152101, c.record.data(), static_cast<unsigned>(c.record.size()));
        EXPECT_EQ(Button("currency_btn411")->GetIsEnable(), c.signOpen);
    }
    // The cut record is also reported, with its message id and the size received.
    EXPECT_NE(Report().find("152101 of 22 bytes"), std::string::npos);
}

TEST_F(CompanionSign, TheButtonsSendTheirRequestsAndTheCloseReportsIt)
{
    SignCount(25);
    ASSERT_TRUE(Open(2));
    // Requests hands over what was sent since the last call and empties the list, so each check
    // below sees only its own tap. The bytes are the message id with the high byte first: 00 02 52
    // 89 is 152201. The explicit length keeps the leading zero byte from ending the string.
    EXPECT_EQ(Requests(), (std::vector<std::string>{std::string("\x00\x02\x52\x89", 4)})) << "152201 on opening";
    ASSERT_TRUE(Tap(Button("currency_btn211")));
    // 152207 followed by the claim byte, 3 for kind 2.
    EXPECT_EQ(Requests(), (std::vector<std::string>{std::string("\x00\x02\x52\x8f\x03", 5)}));
    EXPECT_FALSE(Button("currency_btn211")->GetIsEnable()) << "until the next refresh";
    ASSERT_TRUE(Tap(Button("currency_btn411")));
    EXPECT_EQ(Requests(), (std::vector<std::string>{std::string("\x00\x02\x52\x8e", 4)}));
    EXPECT_FALSE(Button("currency_btn411")->GetIsEnable());

    int closes = 0;
    // Counts the close events raised through the public dispatcher; the posted message 10061 is
    // checked separately, since one tap must produce both.
    struct SCounter : CObjectBase {
        int* n;
        void On(::CSignGetBeautyClose&) { ++*n; }
    } counter;
    counter.n = &closes;
    // Declared after the counter, so it is destroyed first and does not outlive the object it
    // refers to.
    CListenerSet listeners;
    listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &counter, &SCounter::On);
    // Drops whatever was posted before the close, so the check below sees only the close's own
    // message.
    Posted();
    ASSERT_TRUE(Tap(Button("currency_btn_close_u21")));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Posted(), std::vector<unsigned>{10061});
}

// The claim byte is the kind + 1 in one byte, for any kind the opening payload carries
// (a script can post 10060 with its own); the layout's claim button is enabled.
TEST_F(CompanionSign, TheClaimByteIsTheKindPlusOneForAnyKind)
{
    const struct {
        int kind;
        char byte;
    } cases[] = {{1, 2}, {0, 1}, {255, 0}, {2147483647, 0}, {-1, 0}, {-2147483647 - 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(Open(c.kind));
        // Discards the 152201 of the opening.
        Requests();
        // Forces the button on, so the tap goes through whatever the sign count and the kind's
        // threshold say.
        Button("currency_btn211")->SetIsEnable(true);
        ASSERT_TRUE(Tap(Button("currency_btn211")));
        EXPECT_EQ(Requests(), (std::vector<std::string>{std::string("\x00\x02\x52\x8f", 4) + c.byte}));
    }
}

TEST_F(CompanionSign, TheOpeningPayloadPlacesTheWindow)
{
    ASSERT_TRUE(Open(1));
    EXPECT_FLOAT_EQ(Form()->getPositionX(), uiw::kCompanionPanelX);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), uiw::kCompanionPanelY);
    // Each axis falls back on its own: x takes the given 50 while y, at -1, keeps the default.
    ASSERT_TRUE(Open(1, 50.f, -1.f));
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 50.f);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), uiw::kCompanionPanelY);
    // A cut payload opens nothing.
    m_panel.reset(new CSignGetBeautyGirlUI());
    // Six bytes hold the four-byte kind and only half of x.
    const std::string cut = Opening(1, 0, 0).substr(0, 6);
    EXPECT_FALSE(m_panel->CreateUI(cut.data(), static_cast<unsigned>(cut.size())));
    EXPECT_EQ(Windows(), 0u);
    // The list was not read since the test began, so it covers all three attempts; the refused one
    // sent nothing.
    EXPECT_TRUE(Requests().size() == 2u) << "152201 for the two openings only";
}

TEST_F(CompanionSign, AMissingWidgetOpensNothing)
{
    for (const char* name : {"static_txt_qdcsts02", "currency_num_levelup_02", "petsh_form"}) {
        SCOPED_TRACE(name);
        uiw::CompanionCuts cuts;
        // A new set of cuts for each name, so exactly one widget is missing at a time.
        cuts.sign.without = {name};
        ASSERT_TRUE(uiw::SaveCompanionAssets(m_root, cuts));
        EXPECT_FALSE(Open(1));
        EXPECT_EQ(Windows(), 0u);
        EXPECT_TRUE(Requests().empty());
    }
}

// Adds the purchase panel's helpers; the panel itself lives in the base fixture, whose TearDown
// releases it.
class CompanionBuy : public CompanionSign {
protected:
    bool OpenBuy(float x = -1.f, float y = -1.f)
    {
        m_buy.reset(new CBuyBeautyGirlUI());
        const std::string payload = Floats(x, y);
        return m_buy->CreateUI(payload.data(), static_cast<unsigned>(payload.size()));
    }
    CButton* BuyButton(const char* name) const { return Child<CButton>(m_buy->GetForm(), name); }
};

TEST_F(CompanionBuy, BuyingAsksOnlyForTheMissingGold)
{
    ASSERT_TRUE(OpenBuy());
    // The price is 188: 150 gold leaves 38 missing, 187 leaves 1, and from 188 up nothing is asked
    // for. Message 320 carries the missing amount as a four-byte int, taken here from the first
    // field of an opening payload. For the smallest int the difference would be 2147483836, beyond
    // an int, so the amount stops at 2147483647.
    const struct {
        int gold;
        std::vector<hubtest::SPosted> posted;
    } cases[] = {
        {150, {{320, Opening(38, 0, 0).substr(0, 4)}}},
        {187, {{320, Opening(1, 0, 0).substr(0, 4)}}},
        {188, {}},
        {200, {}},
        {-2147483647 - 1, {{320, Opening(2147483647, 0, 0).substr(0, 4)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // The panel stays open through the loop while the gold changes, so the check has to read
        // the gold at the moment of the tap.
        Gold(c.gold);
        Posted();
        ASSERT_TRUE(Tap(BuyButton("currency_btn411")));
        EXPECT_EQ(PostedWith(), c.posted);
        EXPECT_TRUE(BuyButton("currency_btn411")->GetIsEnable()) << "the purchase panel leaves it enabled";
    }
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CompanionBuy, RechargeOnAnotherPlatformOpensTheRechargeEntryAndCloseReportsIt)
{
    // Any id other than the 101 of the payment test would serve the case; the platform is set
    // before the panel opens.
    m_login->m_nPlatformId = 121;
    ASSERT_TRUE(OpenBuy(10.f, 20.f));
    EXPECT_FLOAT_EQ(m_buy->GetForm()->getPositionX(), 10.f);
    EXPECT_EQ(BuyButton("currency_btn211")->GetText(), hubtest::T(105620016));
    Posted();
    ASSERT_TRUE(Tap(BuyButton("currency_btn211")));
    // Message 173 with a four-byte zero.
    EXPECT_EQ(PostedWith(), (std::vector<hubtest::SPosted>{{173, Opening(0, 0, 0).substr(0, 4)}}));
    ASSERT_TRUE(Tap(BuyButton("currency_btn_close_u21")));
    EXPECT_EQ(Posted(), std::vector<unsigned>{10063});
}

TEST_F(CompanionBuy, WithoutTheFigureOrAWidgetNothingOpens)
{
    uiw::CompanionCuts cuts;
    cuts.buy.without = {"currency_btn211"};
    ASSERT_TRUE(uiw::SaveCompanionAssets(m_root, cuts));
    EXPECT_FALSE(OpenBuy());
    EXPECT_EQ(Windows(), 0u);
    // Restores the complete layout first, so the next refusal can only come from the removed
    // sprite.
    ASSERT_TRUE(uiw::SaveCompanionAssets(m_root));
    std::remove((m_root + "/animation/effect/ui/roleshow/pet/712/data.bsprite").c_str());
    EXPECT_FALSE(OpenBuy());
    EXPECT_EQ(Windows(), 0u);
    m_buy.reset(new CBuyBeautyGirlUI());
    EXPECT_FALSE(m_buy->CreateUI("\0\0\0", 3)) << "a cut payload";
}

// ---- the platform payment, in the child that starts the JVM ----

TEST(CompanionPayJvm, CasesPassInAChildWithTheJvm)
{
    // The filter given to RunChild needs a dot right after CompanionPay, so it does not match this
    // suite; the skip also stops a child started with a wider filter from starting children of its
    // own.
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "CompanionPay.*"), 0) << "see the child's output above";
}

// These cases do their work only in the child process; in an ordinary run SetUp skips each of
// them.
class CompanionPay : public CompanionBuy {
protected:
    void SetUp() override
    {
        CompanionBuy::SetUp();
        // A skip or a failed assertion in SetUp keeps the test body from running, but TearDown
        // still runs, so it must cope with links that were never set.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        SMoneyManagerLinks links;
        // A fixed hero id, which the payment test finds again as the last argument of the Java
        // call.
        links.pHeroId = [] { return 900ULL; };
        CMoneyManager::SetLinks(links);
        // Empties the recorded Java calls, so the test sees only those made by its own tap.
        bridgetest::DrainCalls();
    }
    void TearDown() override
    {
        // The links are set through a static call and would outlast the fixture, so empty ones are
        // put back.
        CMoneyManager::SetLinks(SMoneyManagerLinks());
        CompanionBuy::TearDown();
    }
};

TEST_F(CompanionPay, RechargeOnPlatform101StartsAPaymentOfTen)
{
    m_login->m_nPlatformId = 101;
    m_login->m_nZoneId = 12;
    ASSERT_TRUE(OpenBuy());
    Posted();
    ASSERT_TRUE(Tap(BuyButton("currency_btn211")));
    // The last two arguments are the zone id 12 and the hero id 900 set up above.
    EXPECT_EQ(bridgetest::DrainCalls(), "doSdkPay(zhang,,valtogoldorder,1000,0,12,900)");
    // On this platform the payment replaces the recharge entry, so message 173 is not posted.
    EXPECT_EQ(Posted(), std::vector<unsigned>{});
}

}  // namespace
}  // namespace companiontest

// ---- the dev server's claim answer ----

namespace companiontest {
namespace {

TEST(CompanionDevServer, AClaimIsAnsweredWithTheRoomsSignRecord)
{
    loopback::ReceivedFrame claim;
    claim.messageId = 152207;
    // The claim byte for kind 2, one more than the kind.
    claim.payload = std::string(1, '\x03');
    const std::string reply = devserver::CompanionResponder::Shared().answer(claim);
    // Copied from the claim, so the two frames differ only in id and payload.
    loopback::ReceivedFrame ask = claim;
    ask.messageId = 152201;
    ask.payload.clear();
    EXPECT_EQ(reply, devserver::HudRoomResponder::Shared().answer(ask)) << "the record of 152201";
    // The comparison above would also hold for two empty replies; finding the id of 152101 in the
    // bytes shows that a record was really sent.
    EXPECT_NE(reply.find(std::string("\x00\x02\x52\x25", 4)), std::string::npos) << "a 152101 frame";
    // The room's own requests stay the room's.
    for (uint32_t id : {152201u, 152206u, 110201u}) {
        // An empty answer means the companion responder leaves the request alone.
        ask.messageId = id;
        EXPECT_EQ(devserver::CompanionResponder::Shared().answer(ask), "") << id;
    }
}

}  // namespace
}  // namespace companiontest

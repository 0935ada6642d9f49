// The amulet page's stage-up column, its automatic loop against the loopback server,
// the material purchase panel and the countdown dialog.
#include <atomic>
#include <memory>
#include <mutex>

#include "AmuletWindowKit.h"
#include "JvmChild.h"
#include "JvmHost.h"
#include "VerUpdate/CMoneyManager.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/ImageFixture.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CProgressUI.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "devserver/AmuletPlay.h"

namespace amulettest {
namespace {

using hudtest::Handled;

// Opens the amulet page's stage-up column and reads its widgets by name. The lookups start from
// Win() each time instead of keeping pointers, because the forms come and go while frames run.
class AmuletStageUp : public AmuletWindowTest {
protected:
    // The number sprites of the floating gains: signs and digits 10 x 20.
    void WriteAssets() override {
        // The base writes its own files first; the number sheet is added to them.
        AmuletWindowTest::WriteAssets();
        std::vector<std::string> frames = {"plus.png", "minus.png"};
        // Two signs and ten digits are 12 frames of 10 x 20, which fill the 120 x 20 image
        // exactly.
        for (char d = '0'; d <= '9'; ++d) frames.push_back(std::string("bloodnum_") + d + ".png");
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/textimage.pvr"), uiw::TinyImage(120, 20)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/textimage.plist"),
                                  uiw::SheetPlist("textimage.pvr", uiw::FrameStrip(frames, 10, 20))));
    }
    // The window on the amulet page with its stage-up column open.
    void OpenColumn() {
        // Page 0 is the amulet page. The same button opens the column here and closes it when
        // tapped again.
        Open(0);
        ASSERT_NE(Win(), nullptr);
        ASSERT_NE(PageWidget("currency_btn212"), nullptr);
        Tap(PageWidget("currency_btn212"));
        Frames(1);
        ASSERT_NE(Win()->GetStageUpForm(), nullptr);
    }
    // Gives null when the window, the column or the button is missing, and also when the widget is
    // not a button.
    Dax::CButton* Column(const char* name) {
        return Win() && Win()->GetStageUpForm() ? dynamic_cast<Dax::CButton*>(Win()->GetStageUpForm()->GetChild(name))
                                                : nullptr;
    }
    Dax::CWidget* Buy(const char* name) {
        Dax::CWidgetForm* panel = Win() ? Win()->GetBuyForm() : nullptr;
        return panel ? panel->GetChild(name) : nullptr;
    }
    Dax::CWidget* FrameChild(const char* name) {
        Dax::CWidgetForm* frame = Win() ? Win()->GetFrame() : nullptr;
        return frame ? frame->GetChild(name) : nullptr;
    }
    // Missing widgets read as values no check expects, so the check fails instead.
    static std::string TextOf(Dax::CWidget* widget) {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(widget);
        return text ? text->GetText() : std::string("<missing>");
    }
    // 1 for on, 0 for off and -1 for a missing button, so a missing one never passes as switched
    // off.
    static int Enabled(Dax::CWidget* widget) {
        Dax::CButton* button = dynamic_cast<Dax::CButton*>(widget);
        return button ? (button->GetIsEnable() ? 1 : 0) : -1;
    }
    std::string BuyText(const char* name) { return TextOf(Buy(name)); }
    // The automatic-purchase bytes of the stage-ups at the server.
    std::vector<int> StageUpBytes(size_t n) {
        std::vector<int> bytes;
        // The byte goes through unsigned char and lies in 0 to 255, so -1 can only mean an empty
        // payload.
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kAmuletStageUp, n))
            bytes.push_back(f.payload.empty() ? -1 : static_cast<unsigned char>(f.payload[0]));
        return bytes;
    }
    // Hands the texts over and empties the list, so each check sees only the notices since the
    // last one.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (const std::string& n : m_notices) out.push_back(n);
        m_notices.clear();
        return out;
    }
    // Notices raised before this call are not collected; a test calls it before the action it
    // wants to watch.
    void ListenNotices() {
        m_listener.reset(new NoticeLog(m_notices));
    }
    // Writes into the fixture's list through a reference, so that list has to outlive it.
    struct NoticeLog : CObjectBase {
        explicit NoticeLog(std::vector<std::string>& out) : texts(out) {
            set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &NoticeLog::On);
        }
        void On(CReportMessageEvent& e) { texts.push_back(e.strText); }
        std::vector<std::string>& texts;
        CListenerSet set;
    };
    void TearDown() override {
        // The listener goes first, before the base takes down the rest of the world it listens to.
        m_listener.reset();
        AmuletWindowTest::TearDown();
    }
    std::vector<std::string> m_notices;
    // Declared behind m_notices and so destroyed before it, which keeps the listener's reference
    // valid to the end.
    std::unique_ptr<NoticeLog> m_listener;
};

// The loop against the demo server's stage-up (results 2, 2, 1 and the next record):
// frames of 1/16 s; the test's clock at each frame is recorded by the server as each
// 166202 arrives, and the frame each 166102 was handled in by the test.
TEST_F(AmuletStageUp, TheAutomaticLoopWaitsForEachAnswerAndStopsOnSuccess) {
    // What the server's thread writes lives as long as the handler does: a frame the client
    // sends while the test winds down must not reach a lock that went with the test's body.
    struct Shared {
        devserver::AmuletResponder server;
        std::mutex lock;
        std::vector<int> sentAt;  // frame numbers
        // Written by the test's thread and read by the server's as a request arrives, hence
        // atomic.
        std::atomic<int> frame{0};
    };
    const std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::mutex& lock = shared->lock;
    std::vector<int>& sentAt = shared->sentAt;
    std::atomic<int>& frame = shared->frame;
    // The handler captures the shared pointer by value and so keeps the state alive; the
    // references above are only for the test's body.
    m_game.setReplyHandler([shared](const loopback::ReceivedFrame& f) {
        if (f.messageId == MsgId::kAmuletStageUp) {
            std::lock_guard<std::mutex> guard(shared->lock);
            shared->sentAt.push_back(shared->frame.load());
        }
        return shared->server.answer(f);
    });
    record.amuletId = 10;
    ASSERT_NO_FATAL_FAILURE(Start());
    // Three attempts leave some of these 20 unused, so running out cannot be what ends the loop.
    ASSERT_NO_FATAL_FAILURE(Bag(1, kMaterial, 20));
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kAmuletRecord) >= 1; })) << "the opening's record";
    // Drops what the opening brought, so the loop below counts only stage-up answers.
    TakeHandled();

    Tap(Column("currency_btn712"));
    // The first request has left before the frame count begins and is therefore recorded with
    // frame 0.
    ASSERT_TRUE(WaitAtServer(MsgId::kAmuletStageUp, 1));
    EXPECT_EQ(Enabled(Column("currency_btn711")), 0) << "both buttons off while the loop runs";
    EXPECT_EQ(Enabled(Column("currency_btn712")), 0);
    size_t sent = 1, answered = 0;
    std::vector<int> answeredAt;
    const float dt = 0.0625f;
    // After the third answer the loop runs on for almost 20 frames, well past the five a further
    // request would need, so a fourth would be seen. answeredAt.back() is read only once three
    // answers are in, so the list is not empty then. 200 frames are the limit if answers stay
    // away.
    for (int i = 1; i <= 200 && (answered < 3 || i < answeredAt.back() + 20); ++i) {
        frame = i;
        ASSERT_NE(Win(), nullptr);
        // Taken before the frame: a change from replied to not replied within the frame means that
        // a request was sent in it.
        const bool wasReplied = Win()->IsStageUpReplied();
        Frames(1, dt);
        for (const Handled& h : TakeHandled())
            if (h.id == MsgId::kAmuletLevelUpResult) {
                answeredAt.push_back(i);
                ++answered;
            }
        ASSERT_NE(Win(), nullptr);
        if (wasReplied && !Win()->IsStageUpReplied()) {
            // A request left in this frame: hold the clock until the server has it.
            ASSERT_TRUE(WaitAtServer(MsgId::kAmuletStageUp, ++sent));
        }
        ASSERT_LE(sent, answered + 1) << "never two unanswered";
        // Frame time is given by hand, so the frames could run ahead of the server's thread; the
        // short sleep leaves it time to answer.
        if (answered < 3) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_EQ(answered, 3u);
    std::vector<int> at;
    {
        // The server's thread fills this list, so it is copied under the lock and compared
        // afterwards.
        std::lock_guard<std::mutex> guard(lock);
        at = sentAt;
    }
    ASSERT_EQ(at.size(), 3u) << "result 1 ends the loop although material is left";
    for (size_t k = 1; k < at.size(); ++k) {
        // 4 / 16 = 0.25 s is still too short and 5 / 16 = 0.3125 s is the first frame past 0.3 s.
        // answeredAt[k - 1] is the answer that request k waited for.
        SCOPED_TRACE(k);
        // The first frame at least 0.3 s after the answer's frame: 5 frames of 1/16 s.
        EXPECT_EQ(at[k] - answeredAt[k - 1], 5);
    }
    // The automatic loop sends byte 1 with each of its requests.
    EXPECT_EQ(StageUpBytes(3), std::vector<int>({1, 1, 1}));
    ASSERT_NE(Win(), nullptr);
    EXPECT_FALSE(Win()->IsAutoStageUp());
    EXPECT_EQ(Enabled(Column("currency_btn712")), 1);
    EXPECT_EQ(Win()->GetShowAmuletID(), 11) << "the new stage after its record";
    // The widget keeps its emptystar name; only the picture in it changes when the star is
    // reached.
    Dax::CStaticImage* star = dynamic_cast<Dax::CStaticImage*>(PageWidget("currency_icon_emptystar5"));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetStrImage(), "currency_icon_fullstar.png");
}

TEST_F(AmuletStageUp, AnUnansweredStageUpHoldsTheLoop) {
    record.amuletId = 10;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Bag(1, kMaterial, 20));
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    Tap(Column("currency_btn712"));
    // No reply handler is set in this test, so the request stays open.
    ASSERT_EQ(AtServer(MsgId::kAmuletStageUp, 1).size(), 1u);
    // 32 frames of 1/16 s are 2 s, far more than the 0.3 s pause after an answer. Time alone must
    // not bring a second request.
    for (int i = 0; i < 32; ++i) Pass(0.0625f);
    EXPECT_EQ(AtServer(MsgId::kAmuletStageUp).size(), 1u);
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(Win()->IsAutoStageUp());
    // Closing the column stops it.
    Tap(PageWidget("currency_btn212"));
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_FALSE(Win()->IsAutoStageUp());
    EXPECT_EQ(Win()->GetStageUpForm(), nullptr);
}

TEST_F(AmuletStageUp, ShortMaterialOpensThePurchaseUnlessAutomaticPurchaseIsOn) {
    record.amuletId = 21;  // needs 2
    record.blessValue = 1234;
    ASSERT_NO_FATAL_FAILURE(Start());
    ListenNotices();
    MallPrice(100);
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    Dax::CProgressUI* bar = dynamic_cast<Dax::CProgressUI*>(Win()->GetStageUpForm()->GetChild("currency_frame_load1"));
    ASSERT_NE(bar, nullptr);
    // The bless value counts hundredths of a percent: 1234 fills 12.34 % of the bar.
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 12.34f);
    EXPECT_EQ(TextOf(Win()->GetStageUpForm()->GetChild("static_txt1")), "祝福12.34");

    Tap(Column("currency_btn711"));
    Frames(1);
    // The shortage is found on the client, and no request leaves.
    EXPECT_TRUE(AtServer(MsgId::kAmuletStageUp).empty());
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetBuyForm(), nullptr) << "the purchase panel";
    // The stage needs 2 and nothing was put in the bag.
    EXPECT_EQ(Notices(), std::vector<std::string>({"2个护符石"}));
    EXPECT_EQ(BuyText("static_txt_zqjjd"), "护符石");
    EXPECT_EQ(BuyText("static_txt_djjg"), "100");

    // The box turns the material's automatic purchase on: the manual attempt goes with 1.
    Tap(Buy("currency_checkbox_grid1"));
    Frames(1);
    EXPECT_TRUE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kMaterial));
    // The bag is still empty, but with the box ticked the manual button sends its request, with
    // byte 1 like the loop.
    Tap(Column("currency_btn711"));
    Frames(1);
    EXPECT_EQ(StageUpBytes(1), std::vector<int>({1}));
    EXPECT_EQ(Enabled(Column("currency_btn711")), 0) << "until the answer";

    // Closing the column forgets the choice.
    Tap(PageWidget("currency_btn212"));
    Frames(1);
    // The setting lives in a singleton that outlasts the window, so the column has to reset it on
    // closing.
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kMaterial));
    ASSERT_NE(Win(), nullptr);
    // The purchase panel goes along with the column.
    EXPECT_EQ(Win()->GetBuyForm(), nullptr);
}

TEST_F(AmuletStageUp, FromForty20516CoversTheShortfallAndCopperIsChecked) {
    record.amuletId = 41;  // needs 3
    m_copper = 3999;       // layer 4 costs 4000
    ASSERT_NO_FATAL_FAILURE(Start());
    ListenNotices();
    // 1 of the material and 2 of the substitute make the 3 needed, so only copper can stop the
    // attempt.
    ASSERT_NO_FATAL_FAILURE(Bag(1, kMaterial, 1));
    ASSERT_NO_FATAL_FAILURE(Bag(2, kSubstitute, 2));
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    EXPECT_TRUE(Win()->HasEnoughStageUpMaterial());
    EXPECT_FALSE(Win()->HasEnoughStageUpCopper());
    // The two buttons report the same lack of copper with different texts, and neither sends a
    // request.
    Tap(Column("currency_btn711"));
    Frames(1);
    EXPECT_EQ(Notices(), std::vector<std::string>({"t109610105"}));
    Tap(Column("currency_btn712"));
    Frames(1);
    EXPECT_EQ(Notices(), std::vector<std::string>({"t100920002"}));
    ASSERT_NE(Win(), nullptr);
    // The check comes before the loop is switched on, so a refused start leaves no loop running.
    EXPECT_FALSE(Win()->IsAutoStageUp());
    EXPECT_TRUE(AtServer(MsgId::kAmuletStageUp).empty());
}

// Emptying the stage-up column lets its panel go: the window forgets it, and a later
// answer finds no panel to draw into.
TEST_F(AmuletStageUp, EmptyingTheColumnForgetsItsPanel) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Bag(1, kMaterial, 5));
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    // Takes the panel away without a tap on the column's button.
    Win()->GotoNormal();
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetStageUpForm(), nullptr);
    fixtures::AmuletLevelUpMsg up;
    up.result = 2, up.blessValue = 700, up.blessAdd = 300, up.expAdd = 5;
    // The answer arrives with no request before it and must still be handled without the panel.
    ServerSends(MsgId::kAmuletLevelUpResult, Str(up.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletLevelUpResult));
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetStageUpForm(), nullptr);
    EXPECT_EQ(Win()->GetNoticeCount(), 0u) << "no panel, no floating gains";
}

TEST_F(AmuletStageUp, TheStageUpAnswerShowsTheGainsAndTheDigitsTakeAnyInt) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Bag(1, kMaterial, 5));
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    fixtures::AmuletLevelUpMsg up;
    up.result = 2, up.blessValue = 700, up.blessAdd = 300, up.expAdd = 0;
    ServerSends(MsgId::kAmuletLevelUpResult, Str(up.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletLevelUpResult));
    ASSERT_NE(Win(), nullptr);
    EXPECT_GE(Win()->GetNoticeCount(), 2u) << "the bless gain's label and number, the result label";
    // The shows go when their 3 s rise has ended.
    for (int i = 0; i < 52; ++i) Pass(0.0625f);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetNoticeCount(), 0u);

    // The sign and one sprite per digit, in 64 bits: the lowest int has ten digits too.
    const struct {
        // The lowest int is written as a subtraction because 2147483648 does not fit into an int
        // literal.
        int value;
        const char* sign;
        size_t digits;
    } cases[] = {{-2147483647 - 1, "minus.png", 10}, {-15, "minus.png", 2}, {0, "plus.png", 1}, {2147483647, "plus.png", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        engine::SpriteBatch* digits = Win()->_CreateDigit(c.value);
        ASSERT_NE(digits, nullptr);
        // The sign is a sprite of its own, so -15 has three children.
        ASSERT_EQ(digits->getChildren().size(), c.digits + 1);
        // Each sprite is 10 wide, so -15 is 30 wide and the lowest int 110.
        EXPECT_FLOAT_EQ(digits->getContentSize().width, 10.f * static_cast<float>(c.digits + 1));
        engine::Sprite* sign = dynamic_cast<engine::Sprite*>(digits->getChildren().front());
        ASSERT_NE(sign, nullptr);
        engine::SpriteFrame* expected = engine::SpriteFrameCache::getInstance()->spriteFrameByName(c.sign);
        ASSERT_NE(expected, nullptr);
        // The frames stand side by side in one strip, so the left edge alone tells plus from
        // minus.
        EXPECT_EQ(sign->getTextureRect().origin.x, expected->getRect().origin.x);
    }
}

TEST_F(AmuletStageUp, ThePurchaseCountFollowsTheGoldAndTheBuySends105201) {
    record.amuletId = 21;
    m_gold = 500;
    ASSERT_NO_FATAL_FAILURE(Start());
    // 600 a piece against 500 gold: not one can be paid for.
    MallPrice(600);
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    Tap(Column("currency_btn711"));
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    ASSERT_NE(Win()->GetBuyForm(), nullptr);
    // Gold below one unit: the count drops to 0, both buttons off, the total 0.
    EXPECT_EQ(Win()->GetBuyNum(), 0);
    EXPECT_EQ(Enabled(Buy("batch_btn_add_u1")), 0);
    EXPECT_EQ(Enabled(Buy("batch_btn_reduce_u1")), 0);
    EXPECT_EQ(BuyText("static_txt_sxzjsz"), "0");
    Dax::CEditbox* count = dynamic_cast<Dax::CEditbox*>(Buy("edit_box_gmslsrk"));
    ASSERT_NE(count, nullptr);
    // Six characters keep a typed count at 999999 or below.
    EXPECT_EQ(count->GetMaxTextNum(), 6u);

    MallPrice(40);  // 12 units are 480 of the 500
    // Calls the handler directly with the text the edit box would hand it.
    Win()->OnAmuletBuyNumChange("12");
    EXPECT_EQ(Win()->GetBuyNum(), 12);
    EXPECT_EQ(BuyText("static_txt_sxzjsz"), "480");
    count = dynamic_cast<Dax::CEditbox*>(Buy("edit_box_gmslsrk"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), "12");
    EXPECT_EQ(Enabled(Buy("batch_btn_add_u1")), 0) << "13 × 40 > 500";
    EXPECT_EQ(Enabled(Buy("batch_btn_reduce_u1")), 1);
    // A count whose total passes 32 bits.
    Win()->OnAmuletBuyNumChange("999999");
    // 999999 * 2147483647 is about 2.1e15. A product kept in 32 bits could come out small and pass
    // for affordable; one piece already costs more than the 500 gold, so the count has to fall to
    // 0.
    MallPrice(2147483647);
    Win()->ShowAddReduceBtn();
    EXPECT_EQ(Win()->GetBuyNum(), 0);
    MallPrice(40);
    Win()->OnAmuletBuyNumChange("20");  // 800 > 500
    // Clears what was handled so far, so the tip below can only come from the tap.
    TakeHandled();
    Tap(Buy("mounts_btn_gm_u1"));
    Frames(1);
    // The tip carries the missing amount, 800 - 500 = 300, and the purchase is not sent.
    EXPECT_EQ(HandledOf(MsgId::kGoldShortTip), std::vector<std::string>({IntsPayload({300})}));
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
    // With this flag off the same tap sends the request although the gold is short.
    Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(false);
    Tap(Buy("mounts_btn_gm_u1"));
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kShopBuyRequest, 1);
    // Set back before the assertions: the flag is in a singleton, and a failed ASSERT would leave
    // the test with the flag still off for the next one.
    Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(true);
    ASSERT_EQ(sent.size(), 1u);
    // Among the numbers are the entered count 20, the material's id and the price of 40 a piece.
    EXPECT_EQ(sent[0].payload, IntsPayload({2, 41, 20, 2, kMaterial, 5, 40, 7, 8, 9, 10}));

    // The close button hands 10134 back to the window.
    Tap(Buy("currency_btn_close_u21"));
    Frames(2);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetBuyForm(), nullptr);
}

TEST_F(AmuletStageUp, TheGetGoldButtonPostsTheRechargeOffThePaymentPlatforms) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    MallPrice(40);
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    Tap(Column("currency_btn711"));
    Frames(1);
    ASSERT_NE(Buy("mounts_btn_hqyb_u1"), nullptr);
    // 101 and 108 post no recharge; 0 and 102 post one each.
    const struct {
        int platform;
        size_t recharges;
    } cases[] = {{0, 1}, {101, 0}, {108, 0}, {102, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Dax::CLoginData::GetInstance()->m_nPlatformId = c.platform;
        // Emptied in each round, so the count below belongs to this platform alone.
        TakeHandled();
        Tap(Buy("mounts_btn_hqyb_u1"));
        Frames(1);
        EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge).size(), c.recharges);
    }
    // The platform is in a singleton and would carry over into later tests.
    Dax::CLoginData::GetInstance()->m_nPlatformId = 0;
}

// ---- the platform recharge, in the child that starts the JVM ----

const char* const kPayChildMark = "VALTO_AMULET_PAY_JVM_CHILD";

TEST(AmuletPayJvm, CasesPassInAChildWithTheJvm) {
    // The mark shows that this process is the child; starting another child from there would not
    // end.
    if (jvmchild::InChild(kPayChildMark)) GTEST_SKIP() << "the parent's case";
    EXPECT_EQ(jvmchild::RunChild(kPayChildMark, "AmuletPay.*"), 0) << "see the child's output above";
}

// Takes over the column's helpers. In the parent process its tests skip in SetUp, and the case
// above runs them in the child.
class AmuletPay : public AmuletStageUp {
protected:
    void SetUp() override {
        // The base is set up even when the test then skips, because TearDown runs after a skip as
        // well and takes the base down.
        AmuletStageUp::SetUp();
        if (!jvmchild::InChild(kPayChildMark)) GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::SetSystemProperty("valto.platform", "desktop");
        SMoneyManagerLinks links;
        // A fixed hero id, which returns as the last argument of the pay call below.
        links.pHeroId = [] { return 900ULL; };
        CMoneyManager::SetLinks(links);
        // Drops the calls made so far, so a test starts with an empty record.
        bridgetest::DrainCalls();
    }
    void TearDown() override {
        // Puts the empty links back, so the lambda set above does not serve a later test.
        CMoneyManager::SetLinks(SMoneyManagerLinks());
        if (Dax::CLoginData* login = Dax::CLoginData::GetInstance()) login->m_nPlatformId = 0;
        AmuletStageUp::TearDown();
    }
};

TEST_F(AmuletPay, TheGetGoldButtonPaysTenOnThePaymentPlatformsAndOffersTheRechargeElsewhere) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    MallPrice(40);
    ASSERT_NO_FATAL_FAILURE(OpenColumn());
    Tap(Column("currency_btn711"));
    Frames(1);
    ASSERT_NE(Buy("mounts_btn_hqyb_u1"), nullptr);
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    // The account name and the zone are set because the expected pay call contains them: li as its
    // first argument and 7 next to the hero's 900.
    login->m_strAccountName = "li";
    login->m_nZoneId = 7;
    bridgetest::DrainCalls();  // what the world's start asked of the device
    const struct {
        int platform;
        const char* calls;
        size_t recharges;
    } cases[] = {{101, "doSdkPay(li,,valtogoldorder,1000,0,7,900)", 0},
                 {108, "doSdkPay(li,,valtogoldorder,1000,0,7,900)", 0},
                 {102, "", 1},
                 {0, "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        login->m_nPlatformId = c.platform;
        TakeHandled();
        Tap(Buy("mounts_btn_hqyb_u1"));
        Frames(1);
        // DrainCalls() also empties the record, so each platform is compared with its own calls.
        // An empty string means that the device was not asked at all.
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        // A platform either pays or offers the recharge; no case here does both.
        EXPECT_EQ(HandledOf(MsgId::kBagWinRecharge).size(), c.recharges);
    }
}

TEST_F(AmuletStageUp, TheWarningButtonCountsTheFirstLayersTimeDown) {
    record.amuletId = 12;
    record.lostSeconds = 2;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    ASSERT_TRUE(PageShows("currency_btn_warning_u1"));
    Tap(PageWidget("currency_btn_warning_u1"));
    Frames(1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(Win()->IsWaitLostInfo());
    EXPECT_EQ(Window("hufu_tips"), nullptr) << "waits for the next record";
    // The dialog must show this newer time and not the 2 s the window opened with.
    record.lostSeconds = 86400 + 2;
    ASSERT_NO_FATAL_FAILURE(SendRecord());
    Dax::CWidgetForm* dialog = Window("hufu_tips");
    ASSERT_NE(dialog, nullptr);
    // Captures the dialog variable by reference, so after the dialog is opened a second time the
    // same lambda reads the new one.
    auto text = [&](const char* name) { return TextOf(dialog->GetChild(name)); };
    EXPECT_EQ(text("static_txt1"), "1天");
    // The hours are not reduced by whole days: 86402 s are 24 hours, 0 minutes and 2 seconds, next
    // to the 1天 above.
    EXPECT_EQ(text("static_txt3"), "24:0:2");
    // One tick per second of frame time on the amulet page.
    for (int i = 0; i < 18; ++i) Pass(0.0625f);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetLostSeconds(), 86401);
    // Held on the feast page.
    Tap(FrameChild("feastlist"));
    Frames(1);
    // 2.5 s pass here, enough for two ticks if the count were not held.
    for (int i = 0; i < 40; ++i) Pass(0.0625f);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->GetLostSeconds(), 86401);

    // The closing message closes it; a negative time left shows 0.
    dialog = Window("hufu_tips");
    ASSERT_NE(dialog, nullptr) << "still open after the frames";
    Tap(dialog->GetChild("currency_btn_close_u21"));
    Frames(2);
    EXPECT_EQ(Window("hufu_tips"), nullptr);
    // Back to the amulet page first, since the warning button belongs to that page.
    Tap(FrameChild("amulet"));
    Frames(1);
    Tap(PageWidget("currency_btn_warning_u1"));
    // Set between the tap and the record, because the dialog opens with the record that follows
    // the tap.
    record.lostSeconds = -5;
    ASSERT_NO_FATAL_FAILURE(SendRecord());
    dialog = Window("hufu_tips");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text("static_txt1"), "t108210043");
    EXPECT_EQ(text("static_txt3"), "0:0:0");
}

TEST_F(AmuletStageUp, TheHintDialogsHoldEachPrintedTextToTheirBuffer) {
    // Each printed text goes through 128 bytes: 127 and the terminator.
    const std::string pad(125, 'x');
    Word(109610090, pad + "%.2f");
    Word(109610091, pad + "%d时%d分");
    Word(109610098, pad + "%d天");
    Word(109610100, pad + "%d:%d:%d");
    record.amuletId = 11;
    record.blessValue = 2550;
    // 90061 s are 25 hours and 1 minute, so the time text also has 25 right behind the padding.
    record.blessSeconds = 86400 + 3600 + 60 + 1;
    record.lostSeconds = 86402;
    ASSERT_NO_FATAL_FAILURE(Start());
    Open(0);
    ASSERT_NE(Win(), nullptr);
    // The window stays open after this tap: its page is still used below, and the hint dialog is
    // among those checked.
    Tap(FrameChild("currency_btn_close_u1"));
    Frames(2);
    Tap(PageWidget("currency_btn_warning_u1"));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(SendRecord());
    const struct {
        const char* dialog;
        const char* widget;
        std::string shown;
    } cases[] = {
        {"hufu_tishi", "static_txt5", pad + "25"},
        {"hufu_tishi", "static_txt_wzxx", pad + "25"},
        {"hufu_tips", "static_txt1", pad + "1"},
        {"hufu_tips", "static_txt3", pad + "24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        Dax::CWidgetForm* dialog = Window(c.dialog);
        ASSERT_NE(dialog, nullptr);
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(dialog->GetChild(c.widget));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), c.shown);
    }
}

TEST_F(AmuletStageUp, TheWarningButtonOnlyOnTheFirstLayer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The ids just outside and just inside both ends of the first layer, 10 to 19.
    for (int id : {9, 10, 19, 20}) {
        SCOPED_TRACE(id);
        record.amuletId = id;
        ASSERT_NO_FATAL_FAILURE(SendRecord());
        Open(0);
        ASSERT_NE(Win(), nullptr);
        if (id == 9) {
            // The page itself has to be there, or the hidden button would prove nothing.
            ASSERT_NE(Win()->GetAmuletForm(), nullptr);
        }
        EXPECT_EQ(PageShows("currency_btn_warning_u1"), id >= 10 && id <= 19);
        // Closes the window in each round, so the next id is shown by a newly opened one.
        Post(MsgId::kAmuletWindowClose);
        Frames(2);
    }
}

}  // namespace
}  // namespace amulettest

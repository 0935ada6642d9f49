// The dev server's four spirit beasts: its answers to the attempts, and the whole client
// against it on loopback: the states at entry, the window opened by 10142, its start
// button reaching the server and the page following the answer, and the automatic run's
// pacing as the server's record of frame times shows it.

#include <atomic>

#include "../hud/HudFixture.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Setting/CSystemSetting.h"
#include "fixtures/BagRecords.h"
#include "fixtures/TableLayouts.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "devserver/FourBeastsPlay.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"
#include "loopback/FourBeastsMessages.h"

namespace beaststest {
namespace {

// Builds the client's request as the server receives it: the beast's type, then a second number
// that is 0 here. With whole off the second number is left out, to show that the server reads no
// further than the type.
loopback::ReceivedFrame Attempt(int32_t type, bool whole = true)
{
    fixtures::ByteWriter w;
    w.I32(type);
    if (whole) w.I32(0);
    loopback::ReceivedFrame f;
    f.messageId = MsgId::kFourBeastsAttempt;
    f.payload.assign(w.bytes().begin(), w.bytes().end());
    return f;
}

// The expected answer as a complete server frame, so comparisons cover the header and every byte
// of the payload. The flags say whether the stage rose and whether an automatic run may go on.
std::string Result(const loopback::BeastState& s, int8_t rose, int8_t goOn)
{
    return loopback::EncodeServerFrame(MsgId::kFourBeastsResult, loopback::BeastResultPayload(s, rose, goOn));
}

}  // namespace

// Attempts on one beast: two gains of a quarter bar, then a rise to the next stage with the
// bar empty; other beasts keep their own count; an attempt without a beast gets no answer.
TEST(BeastsDevServer, EveryThirdAttemptOfABeastRaisesItsStage)
{
    // Beast 1 begins at stage 1 and the others at stage 0. A gain is 2500 and a rise empties the
    // bar, so the third attempt moves beast 1 from {1, 5000} to {2, 0}. The attempt on beast 2 in
    // between does not disturb that count, and types 0 and 5, just outside the four beasts, get an
    // empty answer.
    devserver::FourBeastsResponder server;
    const struct {
        int type;
        std::string expected;
    } rows[] = {
        {1, Result({1, 1, 2500, {}}, 0, 1)},
        {1, Result({1, 1, 5000, {}}, 0, 1)},
        {2, Result({2, 0, 2500, {}}, 0, 1)},
        {1, Result({1, 2, 0, {}}, 1, 1)},
        {1, Result({1, 2, 2500, {}}, 0, 1)},
        {0, ""},
        {5, ""},
    };
    for (const auto& r : rows) EXPECT_EQ(server.answer(Attempt(r.type)), r.expected) << r.type;
    EXPECT_EQ(server.answer(Attempt(1, false)), Result({1, 2, 5000, {}}, 0, 1)) << "the type alone is enough";
    loopback::ReceivedFrame cut = Attempt(1);
    // Two bytes are less than the four of the type, so no beast can be read.
    cut.payload.resize(2);
    EXPECT_EQ(server.answer(cut), "") << "a cut type";
    loopback::ReceivedFrame other = Attempt(1);
    other.messageId = 170202;
    EXPECT_EQ(server.answer(other), "") << "the cloak is not the beasts'";
    // The states read back at the end show that the refused requests changed nothing: beast 1
    // still has the 5000 of its last valid attempt.
    EXPECT_EQ(server.StatesFrame(),
              loopback::EncodeServerFrame(MsgId::kFourBeastsStates,
                                          loopback::BeastStatesPayload(
                                              {{1, 2, 5000, {}}, {2, 0, 2500, {}}, {3, 0, 0, {}}, {4, 0, 0, {}}})));
}

TEST(BeastsDevServer, TheLastStageRisesNoFurtherAndEndsTheRun)
{
    devserver::FourBeastsResponder server;
    std::string last;
    // Beast 4 starts at stage 0 and needs three attempts for each stage, so this loop ends exactly
    // on the rise to the last one. A further attempt is still answered, but with the same state
    // and both flags at 0.
    for (int i = 0; i < 3 * devserver::FourBeastsResponder::kLastStage; ++i) last = server.answer(Attempt(4));
    EXPECT_EQ(last, Result({4, 7, 0, {}}, 1, 0)) << "the rise onto the last stage ends a run";
    EXPECT_EQ(server.answer(Attempt(4)), Result({4, 7, 0, {}}, 0, 0));
}

// Runs the real client against the responder on loopback: requests reaching the game server go to
// m_server, and its answers travel back as frames. The test drives the time through m_clock, so
// the server's record of arrival times can be compared with the client's frames.
class BeastsWorld : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
        m_game.setClock([this] { return m_clock.load(); });
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture, so they are taken off the server before the base
        // tears down and before the members they use are destroyed.
        m_game.setReplyHandler(nullptr);
        m_game.setClock(nullptr);
        HudTest::TearDown();
    }
    void WriteAssets() override
    {
        // The tables have to be on disk before the client starts, because it reads them on its own
        // way into the world.
        ASSERT_TRUE(devserver::WriteFourBeastsContent(m_assets));
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({209, 0, devserver::kTigerPrestigeTable});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
    }

    static Dax::CFourBeastsLogic* Beasts() { return Dax::CFourBeastsLogic::GetInstance(); }
    // Null when there is no logic, no open page, no such child or a child of another type. The
    // page is built again after an answer, so widgets should be looked up anew and not kept across
    // one.
    template <class W>
    static W* OnPage(const char* name)
    {
        Dax::CWidgetForm* page = Beasts() ? Beasts()->GetBeastForm() : nullptr;
        return page ? dynamic_cast<W*>(page->GetChild(name)) : nullptr;
    }

    // In the world with the server's states, the window opened as the activity hub opens it.
    void OpenWindow()
    {
        // The order matters: the world creates the beasts' logic, the states must have been
        // handled before the window opens, and the page then starts on beast 1 with its stage
        // known.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Beasts(), nullptr);
        ASSERT_TRUE(m_game.send(m_server.StatesFrame()));
        ASSERT_TRUE(UntilHandled(MsgId::kFourBeastsStates));
        ASSERT_TRUE(UntilHandled(MsgId::kBeastList)) << "the avatar hears the keys";
        Post(MsgId::kFourBeastsOpen);
        ASSERT_TRUE(FramesUntil([] { return Beasts()->GetBeastForm() != nullptr; }));
        EXPECT_EQ(Beasts()->GetCurBeastType(), 1);
        // The single button of a beast past its activation opens the break-through buttons.
        Dax::CButton* single = OnPage<Dax::CButton>("currency_btn_banner4_u4");
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->getTag(), 0);
        Frames(1);
        ASSERT_NO_FATAL_FAILURE(Tap(single));
        Frames(1);
        ASSERT_NE(OnPage<Dax::CButton>("currency_btn_banner4_d1"), nullptr);
        ASSERT_TRUE(OnPage<Dax::CButton>("currency_btn_banner4_d1")->isVisible());
    }

    // One frame of dt on the test's clock, which the server reads as it takes each frame;
    // then a moment for what the frame sent to reach it.
    void Step(float dt)
    {
        // The clock is moved to the end of the coming frame before that frame runs, so whatever
        // the client sends during it is stamped with the same time the test reads from m_nowMs
        // afterwards.
        m_clock.store(m_nowMs + static_cast<int64_t>(dt * 1000.f));
        Pass(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    devserver::FourBeastsResponder m_server;
    // Atomic because the server's clock callback may read it while the test is storing the next
    // time.
    std::atomic<int64_t> m_clock{0};
};

TEST_F(BeastsWorld, TheStartButtonReachesTheServerAndThePageFollowsItsAnswer)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Frames(1);
    // The draw recorder shows the page: the stage's text and the beast's figure.
    Dax::CStaticText* desc = OnPage<Dax::CStaticText>("static_txt1");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->GetText(), "青龙第1阶");
    EXPECT_FALSE(DrawnIn(desc).empty()) << "the stage text is drawn";
    std::vector<std::string> pictures;
    for (const engine::DrawOp& op : DrawnIn(Beasts()->GetBeastForm())) pictures.push_back(op.kind + ":" + op.detail);
    for (const char* figure : {"ninepatch:silingfuti_qinglongbeijing1.png", "ninepatch:silingfuti_qinglong.png"})
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), figure), pictures.end()) << figure;
    Dax::CProgressUI* bar = OnPage<Dax::CProgressUI>("currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 0.f);

    // One tap is followed through the whole circle: the request {1, 0} arrives at the server, the
    // answer gives 2500, and a full bar of 10000 makes that 25 percent.
    ASSERT_NO_FATAL_FAILURE(Tap(OnPage<Dax::CButton>("currency_btn_banner4_d1")));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kFourBeastsAttempt, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, IntsPayload({1, 0}));
    ASSERT_TRUE(UntilHandled(MsgId::kFourBeastsResult));
    Frames(1);
    ASSERT_NE(Beasts()->GetBeastInfoByType(1), nullptr);
    EXPECT_EQ(Beasts()->GetBeastInfoByType(1)->bless_value, 2500);
    // Fetched again because the earlier pointer belongs to the page that the answer replaced.
    bar = OnPage<Dax::CProgressUI>("currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 25.f) << "the page is built again on the answer";
    EXPECT_EQ(Beasts()->GetFloatNotices().size(), 1u) << "the bless gained floats above the page";
    EXPECT_EQ(Beasts()->GetBreakState(), 0) << "one attempt, no run";
    EXPECT_EQ(AtServer(MsgId::kFourBeastsAttempt).size(), 1u);
}

TEST_F(BeastsWorld, EachAutomaticAttemptGoesAThirdOfASecondAfterTheAnswer)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    m_clock.store(m_nowMs);
    const float dt = 0.1f;
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(OnPage<Dax::CButton>("currency_btn_banner4_d2")));
    // Frame times at which the client handled each answer.
    std::vector<int64_t> answered;
    // At most 80 frames of 0.1 s, so a run that stalls fails the check below and does not hang the
    // test.
    for (int i = 0; i < 80 && answered.size() < 4; ++i) {
        Step(dt);
        // One entry is added for each answer handled in this frame. The list is emptied right
        // after, or the next frame would count the same answers again.
        for (size_t n = HandledCount(MsgId::kFourBeastsResult); n > 0; --n) answered.push_back(m_nowMs);
        TakeHandled();
    }
    ASSERT_GE(answered.size(), 4u);
    std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kFourBeastsAttempt);
    ASSERT_GE(asked.size(), 4u);
    // Attempt i is measured against the answer before it; the first attempt comes from the tap and
    // has none. With an answer handled at 1000 ms, the next attempt may arrive from 1300 to 1400
    // ms.
    for (size_t i = 1; i < 4; ++i) {
        ASSERT_GE(asked[i].clockMs, 0);
        const int64_t gap = asked[i].clockMs - answered[i - 1];
        // Never early; a frame late at most (the countdown ends in the frame it falls below 0).
        EXPECT_GE(gap, 300) << "attempt " << i;
        EXPECT_LE(gap, 300 + 100) << "attempt " << i;
    }
    EXPECT_EQ(Beasts()->GetBeastInfoByType(1)->level, 2) << "the third answer raised the stage";
    EXPECT_EQ(Beasts()->GetBreakState(), Dax::CFourBeastsLogic::kAutoRuns) << "the server let the run go on";
    // The stop button ends the run: nothing more reaches the server.
    ASSERT_NO_FATAL_FAILURE(Tap(OnPage<Dax::CButton>("currency_btn_banner4_u3")));
    // Stopping can coincide with an attempt that is already on its way, so one more is allowed.
    // The second 0.8 s covers more than two countdowns and must add none, which shows that the run
    // has really ended.
    const size_t before = AtServer(MsgId::kFourBeastsAttempt).size();
    for (int i = 0; i < 8; ++i) Step(dt);
    EXPECT_LE(AtServer(MsgId::kFourBeastsAttempt).size(), before + 1) << "at most the attempt already armed";
    const size_t settled = AtServer(MsgId::kFourBeastsAttempt).size();
    for (int i = 0; i < 8; ++i) Step(dt);
    EXPECT_EQ(AtServer(MsgId::kFourBeastsAttempt).size(), settled);
}

// The break-through's purchase against the server: the stages ask for three stones the bag
// does not hold, bought automatically from the gold mall.
class BeastsWorldPurchase : public BeastsWorld {
protected:
    enum { kStone = 18001 };
    // The base writes its content first and this then writes the beasts' tables again with a cost
    // of three stones per attempt. The stone also needs a row in the item table, under the same id
    // the cost names.
    void WriteAssets() override
    {
        BeastsWorld::WriteAssets();
        ASSERT_TRUE(devserver::WriteFourBeastsContent(m_assets, "[[18001, 3]]"));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kStone}, {2, "青龙石"}, {3, 2}, {6, 999}, {15, 1}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
    // The gold reaches the client with the record sent on entering the world, so a test has to
    // change m_gold before it calls Prepare.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.gold = m_gold; }
    void Prepare()
    {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_EQ(Dax::CBackPackage::GetInstance()->GetGold(), m_gold);
        Dax::ShopItemInfo entry;
        entry.nGoodsId = 61;
        entry.nItemId = kStone;
        entry.nGoldPrice = 10;
        // The only mall entry sells the stone for 10 gold as entry 61. Together with automatic
        // buying switched on for this item, that lets a missing stone be bought without asking the
        // player.
        Dax::CShop::GetInstance()->SetShopData(2, 2, {entry});
        Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kStone, true);
        TakeHandled();
    }
    int m_gold = 1000;
};

TEST_F(BeastsWorldPurchase, TheMissingStonesAreBoughtAndTheAttemptWaitsForThem)
{
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_NO_FATAL_FAILURE(Tap(OnPage<Dax::CButton>("currency_btn_banner4_d1")));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    // The first four numbers, 16 bytes, are compared. The bag holds none of the stones, so the
    // amount is all three, costing 30 of the 1000 gold.
    EXPECT_EQ(bought[0].payload.substr(0, 16), IntsPayload({2, 61, 3, 2})) << "the three missing, from entry 61";
    EXPECT_TRUE(AtServer(MsgId::kFourBeastsAttempt).empty()) << "no attempt before the stones come";
    EXPECT_EQ(HandledCount(MsgId::kQuickBuyOpen), 0u);

    fixtures::BagItemList list;
    list.openCells = 30;
    fixtures::BagItemRecord stones;
    stones.instanceId = 801;
    stones.templateId = kStone;
    stones.count = 3;
    stones.cell = 1;
    list.items.push_back(stones);
    const fixtures::Bytes bytes = list.Encode();
    // The purchase is completed by hand: the test sends a bag list with the three stones. No
    // second tap follows, so the attempt seen afterwards comes from the waiting request.
    ServerSends(MsgId::kBagItemList, std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(UntilHandled(MsgId::kBagItemList));
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kFourBeastsAttempt, 1);
    ASSERT_EQ(asked.size(), 1u) << "the stones' arrival makes the attempt";
    EXPECT_EQ(asked[0].payload, IntsPayload({1, 0}));
}

TEST_F(BeastsWorldPurchase, TooLittleGoldTellsTheShortfallTheMissingStonesAndOffersTheQuickBuy)
{
    // Three stones at 10 gold cost 30, so 12 gold is 18 short. It is set before Prepare so that
    // the hero enters with it.
    m_gold = 12;
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_NO_FATAL_FAILURE(Tap(OnPage<Dax::CButton>("currency_btn_banner4_d2")));
    Frames(2);
    const unsigned int kNotice = 109101;
    // The order is checked as well as the presence: first the missing gold, then the notice, then
    // the quick buy. Neither a purchase nor an attempt may reach the server, and the automatic run
    // started by the tap is over.
    std::vector<unsigned int> ids = TakeHandledOf({MsgId::kGoldShortTip, kNotice, MsgId::kQuickBuyOpen});
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kGoldShortTip, kNotice, MsgId::kQuickBuyOpen}));
    EXPECT_EQ(Beasts()->GetBreakState(), 0) << "the run ends";
    EXPECT_TRUE(AtServer(MsgId::kShopBuyRequest).empty());
    EXPECT_TRUE(AtServer(MsgId::kFourBeastsAttempt).empty());
}

}  // namespace beaststest

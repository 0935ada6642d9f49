// The break-through panel's attempts: what a start checks and sends, the notices of
// unmet requirements with the quick-buy message, the automatic purchase of the mall's
// material (only when the material is that item), the purchase on its way and its
// arrival, the server's answer with its notice and effects, and the buttons that post.
#include "BreakKit.h"

#include <climits>

#include "Engine/Label.h"
#include "Engine/SpriteBatch.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "fixtures/BagRecords.h"

namespace breaktest {
namespace {

using Message = std::pair<unsigned int, std::string>;

class BreakAttempt : public BreakTest {
protected:
    // A bag cell gains an item, as the server reports it.
    void Gain(int templateId, int count, int cell)
    {
        fixtures::BagItemAdded added;
        added.item.instanceId = 8000 + static_cast<uint64_t>(cell);
        added.item.templateId = templateId;
        added.item.count = count;
        added.item.cell = cell;
        const size_t before = HandledCount(104102);
        ServerSends(104102, fixtures::AsString(added.Encode()));
        ASSERT_TRUE(UntilHandled(104102, before + 1));
    }
    static std::string MaterialNotice(int missing)
    {
        return "2:需要武学参悟单:" + std::to_string(missing) + "才可继续突破";
    }
};

struct MetCase {
    const char* what;
    std::vector<std::pair<int, int>> bag;
    int realm;
};

class BreakAttemptMet : public BreakAttempt, public testing::WithParamInterface<MetCase> {
protected:
    void SetUp() override
    {
        items = GetParam().bag;
        money = 5000;
        BreakAttempt::SetUp();
    }
};

TEST_P(BreakAttemptMet, AStartWithEverythingMetSendsOneAttempt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam().realm));
    ASSERT_NE(Open(), nullptr);
    m_panel->OnStartBreakBtnClicked(nullptr);
    const auto sent = AtServer(MsgId::kRealmBreakRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, IntsPayload({0}));
    EXPECT_EQ(m_panel->GetState(), 0);
    EXPECT_EQ(m_panel->GetMaterialId(), kPill);
    const Posted posted = TakePosted({MsgId::kQuickBuyOpen, 413});
    EXPECT_TRUE(posted.notices.empty());
    EXPECT_TRUE(posted.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Bags, BreakAttemptMet,
                         testing::Values(MetCase{"material held", {{kPill, 3}}, 3},
                                         MetCase{"one charm lifts the material", {{kCharm, 1}}, 3},
                                         MetCase{"stand-ins count from realm 4", {{kPill, 1}, {kStandIn, 2}}, 4}));

TEST_F(BreakAttempt, EveryUnmetRequirementHasItsNoticeAndTheMaterialOneQuickBuy)
{
    // Realm 3 stand-ins do not count yet.
    items = {{kPill, 1}, {kStandIn, 5}};
    money = 4999;
    level = 29;
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    const Posted posted = TakePosted({MsgId::kQuickBuyOpen, 413});
    EXPECT_EQ(posted.notices, (std::vector<std::string>{MaterialNotice(2), "2:需要铜币:5000才可继续突破",
                                                         "2:需要达到30级后才可继续突破"}));
    EXPECT_EQ(posted.messages,
              (std::vector<Message>{{MsgId::kQuickBuyOpen, IntsPayload({kPill, 2})}, {413, IntsPayload({10})}}));
    EXPECT_EQ(Attempts(), 0u);
    // The failed check ends the series.
    EXPECT_EQ(m_panel->GetState(), 0);
    EXPECT_EQ(Buttons(), "++-");
}

TEST_F(BreakAttempt, RowsThatCannotBeUsedSendNothingAndSayNothing)
{
    struct Case {
        int realm;
        int state;  // after the automatic button
    } cases[] = {
        {7, 0},  // no row: the series stops
        {6, 1},  // a material without a count: the state stays
    };
    ASSERT_NO_FATAL_FAILURE(Enter(7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realm);
        ASSERT_NO_FATAL_FAILURE(Realm(c.realm, 0));
        ASSERT_NE(Open(), nullptr);
        m_panel->OnAutoBreakBtnClicked(nullptr);
        EXPECT_EQ(m_panel->GetState(), c.state);
        const Posted posted = TakePosted({MsgId::kQuickBuyOpen, 413});
        EXPECT_TRUE(posted.notices.empty());
        EXPECT_TRUE(posted.messages.empty());
        m_panel.reset();
    }
    EXPECT_EQ(Attempts(), 0u);
}

// Bag counts at the top of int: the held total is worked out without wrapping, so pills
// and stand-ins that each fill an int are enough.
TEST_F(BreakAttempt, HeldCountsAtTheTopOfIntDoNotWrap)
{
    items = {{kPill, INT_MAX}, {kStandIn, INT_MAX}};
    money = 5000;
    ASSERT_NO_FATAL_FAILURE(Enter(4));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ColourOf("static_txt5"), "0,255,0");
    m_panel->OnStartBreakBtnClicked(nullptr);
    const Posted posted = TakePosted({MsgId::kQuickBuyOpen});
    EXPECT_EQ(Attempts(), 1u);
    EXPECT_TRUE(posted.notices.empty());
    EXPECT_TRUE(posted.messages.empty());
}

class BreakPurchase : public BreakAttempt {
protected:
    void SetUp() override
    {
        gold = 1000;
        BreakAttempt::SetUp();
    }
    void Enter5()
    {
        ASSERT_NO_FATAL_FAILURE(Enter(5));
        Settings().setAutoBuyItem(kMall, true);
        // Two entries of the item: the last one is bought.
        Mall({Goods(1, kMall, 100), Goods(2, kPill, 1), Goods(3, kMall, 150, 20)});
    }
    static std::string Purchase(int count)
    {
        return IntsPayload({2, 3, count, 2, kMall, 25, 150, 27, 28, 29, 30});
    }
};

TEST_F(BreakPurchase, AnAutomaticSeriesBuysTheMissingMaterialAndGoesOnWhenItArrives)
{
    ASSERT_NO_FATAL_FAILURE(Enter5());
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    const auto bought = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].payload, Purchase(2));
    EXPECT_EQ(m_panel->GetState(), 3);
    EXPECT_EQ(Buttons(), "--+");
    Posted posted = TakePosted({MsgId::kQuickBuyOpen, MsgId::kGoldShortTip});
    EXPECT_TRUE(posted.notices.empty());
    EXPECT_TRUE(posted.messages.empty());
    EXPECT_EQ(Attempts(), 0u);

    // Another item arriving is not the purchase.
    ASSERT_NO_FATAL_FAILURE(Gain(kPill, 1, 10));
    EXPECT_EQ(m_panel->GetState(), 3);
    EXPECT_EQ(Attempts(), 0u);
    // The purchase arrives: the next attempt goes at once.
    ASSERT_NO_FATAL_FAILURE(Gain(kMall, 2, 11));
    EXPECT_EQ(AtServer(MsgId::kRealmBreakRequest, 1).size(), 1u);
    EXPECT_EQ(m_panel->GetState(), 1);
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest).size(), 1u);
}

TEST_F(BreakPurchase, AStartBuysTooAndAnArrivalWithoutItemChecksAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter5());
    ASSERT_NE(Open(), nullptr);
    m_panel->OnStartBreakBtnClicked(nullptr);
    ASSERT_EQ(AtServer(MsgId::kShopBuyRequest, 1).size(), 1u);
    EXPECT_EQ(m_panel->GetState(), 2);
    EXPECT_EQ(Buttons(), "++-");
    // The bought items arrive in a cell whose event carries no item; the hero still lacks
    // them (the test's server does not add them), so the start's check runs again and buys again.
    CCBackPackItemUpdate update;
    Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(update);
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest, 2).size(), 2u);
    EXPECT_EQ(m_panel->GetState(), 2);
    // With the material in the bag the arrival sends the attempt.
    ASSERT_NO_FATAL_FAILURE(Gain(kMall, 2, 12));
    EXPECT_EQ(AtServer(MsgId::kRealmBreakRequest, 1).size(), 1u);
    EXPECT_EQ(m_panel->GetState(), 0);
}

TEST_F(BreakPurchase, WithoutGoodsOrGoldTheMaterialFailsAsWithoutAutomaticPurchase)
{
    struct Case {
        const char* what;
        bool page;
        int gold;
        std::vector<Message> messages;
    } cases[] = {
        {"too little gold", true, 299,
         {{MsgId::kGoldShortTip, IntsPayload({1})}, {MsgId::kQuickBuyOpen, IntsPayload({kMall, 2})}, {413, IntsPayload({10})}}},
        {"no mall page", false, 1000, {{MsgId::kQuickBuyOpen, IntsPayload({kMall, 2})}, {413, IntsPayload({10})}}},
    };
    ASSERT_NO_FATAL_FAILURE(Enter5());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.page)
            Dax::CShop::GetInstance()->SetShopData(2, 2, {});
        ServerSends(104106, fixtures::AsString(fixtures::BagAmount(c.gold)));
        ASSERT_TRUE(FramesUntil([&] { return Dax::CBackPackage::GetInstance()->GetGold() == c.gold; }));
        TakeHandled();
        ASSERT_NE(Open(), nullptr);
        m_panel->OnAutoBreakBtnClicked(nullptr);
        const Posted posted = TakePosted({MsgId::kQuickBuyOpen, MsgId::kGoldShortTip, 413});
        EXPECT_EQ(posted.notices, std::vector<std::string>{MaterialNotice(2)});
        EXPECT_EQ(posted.messages, c.messages);
        EXPECT_EQ(m_panel->GetState(), 0);
        m_panel.reset();
    }
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest).size(), 0u);
}

TEST_F(BreakPurchase, AnotherMaterialIsNeverBoughtWithTheMallsItem)
{
    // Automatic purchase asked for the realm-3 pill: the mall's item would not count.
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    Settings().setAutoBuyItem(kPill, true);
    Mall({Goods(1, kMall, 1), Goods(2, kPill, 1)});
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    const Posted posted = TakePosted({MsgId::kQuickBuyOpen, MsgId::kGoldShortTip, 413});
    EXPECT_EQ(posted.notices, std::vector<std::string>{MaterialNotice(3)});
    EXPECT_EQ(posted.messages, (std::vector<Message>{{MsgId::kQuickBuyOpen, IntsPayload({kPill, 3})}, {413, IntsPayload({10})}}));
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest).size(), 0u);
    EXPECT_EQ(m_panel->GetState(), 0);
}

TEST_F(BreakAttempt, ASuccessForgetsAutomaticPurchaseAndClosesThePanel)
{
    items = {{kPill, 3}};
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    Settings().setAutoBuyItem(kMall, true);
    Settings().setAutoBuyItem(kPill, true);
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(AtServer(MsgId::kRealmBreakRequest, 1).size(), 1u);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Answer(4, 0, 1, 0, 0));
    EXPECT_FALSE(Settings().getAutoBuyItem(kMall));
    EXPECT_FALSE(Settings().getAutoBuyItem(kPill));
    const Posted posted = TakePosted({MsgId::kBreakRealmClose});
    EXPECT_EQ(posted.messages, (std::vector<Message>{{MsgId::kBreakRealmClose, ""}}));
    // The rest of the answer still ran: the new realm shows, the timer started.
    EXPECT_EQ(ForeOf("currency_level_01"), "currency_level_4.png");
    EXPECT_FLOAT_EQ(m_panel->GetAutoTimer(), 0.3f);
}

TEST_F(BreakAttempt, AnAnswerShowsWhatTheAttemptAdded)
{
    struct Case {
        const char* what;
        int kind, value;
        const char* animation;  // its folder's number; null: none
        const char* label;
    } cases[] = {
        {"value 0", 1, 0, nullptr, "t100420008"},
        {"kind 1", 1, 7, "271", "t1004200097"},
        {"kind 2 from the low byte", 0x102, 12, "270", "t10042000912"},
        {"another kind", 3, 5, nullptr, "t1004200095"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Answer(3, 20, 0, c.kind, c.value));
        const std::list<COtherShow*>& effects = m_panel->GetEffects();
        ASSERT_EQ(effects.size(), c.animation ? 3u : 2u);
        auto it = std::next(effects.begin());  // past the bless effect
        const engine::Size size = Form()->getContentSize();
        if (c.animation) {
            CAniOtherShow* shown = dynamic_cast<CAniOtherShow*>(*it);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->GetNode()->getParent(), Form());
            EXPECT_FLOAT_EQ(shown->GetNode()->getPositionX(), size.width / 2);
            EXPECT_FLOAT_EQ(shown->GetNode()->getScaleX(), 0.5f);
            ++it;
        }
        engine::Label* label = dynamic_cast<engine::Label*>((*it)->GetNode());
        ASSERT_NE(label, nullptr);
        // Held here, read after its effect may have gone.
        const engine::RefPtr<engine::Label> held(label);
        EXPECT_EQ(label->getString(), c.label);
        EXPECT_EQ(label->getParent(), Form());
        EXPECT_FLOAT_EQ(label->getPositionY(), 0.f);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
        // The bless digits follow the record.
        EXPECT_EQ(m_panel->GetBlessDigits()->getChildren().size(), 2u);
        // The notices rise for a second and go; the bless effect stays.
        for (int i = 0; i < 5; ++i)
            Tick(0.1f);
        EXPECT_EQ(effects.size(), c.animation ? 3u : 2u);
        EXPECT_GT(label->getPositionY(), 0.f);
        for (int i = 0; i < 15; ++i)
            Tick(0.1f);
        EXPECT_EQ(effects.size(), 1u);
        m_panel.reset();
    }
}

TEST_F(BreakAttempt, TheButtonsAndTheMapChangePost)
{
    items = {{kPill, 3}};
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    TakeHandled();
    m_panel->OnBlessValueIconClick(nullptr);
    m_panel->OnCloseBtnClick(nullptr);
    CCMapChanged changed;
    changed.nPhase = 2;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    const Posted posted = TakePosted({MsgId::kBreakRealmClose, MsgId::kRealmBlessTipOpen});
    EXPECT_EQ(posted.messages, (std::vector<Message>{{MsgId::kRealmBlessTipOpen, IntsPayload({0})},
                                                     {MsgId::kBreakRealmClose, ""},
                                                     {MsgId::kBreakRealmClose, ""}}));
    m_panel->OnAutoBreakBtnClicked(nullptr);
    EXPECT_EQ(Buttons(), "--+");
    m_panel->OnStopAutoBreakBtnClicked(nullptr);
    EXPECT_EQ(Buttons(), "++-");
    EXPECT_EQ(m_panel->GetState(), 0);
}

}  // namespace
}  // namespace breaktest

// A face-to-face trade with the dev server's partner over loopback: his request accepted
// through the client's dialog, his offer of two items and copper, his lock, the hero's item,
// lock and confirmation, to the server's success with the slots empty and the offers
// changed bags; the hero's own request and a cancel; and what the partner does not answer.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../hud/DemoAssets.h"
#include "Config/CItem.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "StallPlayKit.h"

namespace stalltest {
namespace {

const uint64_t kPartner = StallResponder::kPartnerId;

class TradeDevServer : public StallPlayTest {
protected:
    void Enter()
    {
        TradeTest::Enter();
        // The partner stands beside the hero, so the client's presence check keeps quiet.
        ASSERT_NO_FATAL_FAILURE(AddPartner(kPartner, StallResponder::kPartnerName));
    }
    // The partner's offer is in the client's slots and he has locked.
    void PartnerOffered()
    {
        ASSERT_TRUE(FramesUntil([&] {
            return Trade()->GetState() == Dax::TS_TARGET_LOCKED && Trade()->GetSlot(0) && Trade()->GetSlot(0)->pItem &&
                   Trade()->GetSlot(1) && Trade()->GetSlot(1)->pItem;
        })) << "the partner's offer and lock";
        Frames(1);
    }
    // The partner's request accepted through the dialog, his offer, the hero's gem, lock and
    // confirmation, to the server's success.
    void WholeTrade()
    {
        m_game.send(m_play->PartnerRequestFrame());
        ASSERT_TRUE(FramesUntil([&] { return Trade()->GetRequestIcon() != nullptr; }));
        Trade()->_OnRequestIconClicked(nullptr);
        ASSERT_NE(Trade()->GetRequestForm(), nullptr);
        Dax::CButton* accept = dynamic_cast<Dax::CButton*>(Trade()->GetRequestForm()->GetChild("currency_btn211"));
        ASSERT_NE(accept, nullptr);
        Trade()->_OnAcceptBtnClicked(accept);
        ASSERT_NO_FATAL_FAILURE(PartnerOffered());
        EXPECT_EQ(Trade()->GetSlot(0)->pItem->GetItemInstanceID(), StallResponder::kPartnerItem);
        EXPECT_EQ(Trade()->GetSlot(1)->pItem->GetItemCurrentNum(), 2);
        EXPECT_FALSE(DrawnIn(Trade()->GetMainForm()).empty()) << "the trade window is drawn";
        Dax::CEditbox* partnerCopper = InMain<Dax::CEditbox>("bianjikuang01_2");
        ASSERT_NE(partnerCopper, nullptr);
        EXPECT_EQ(partnerCopper->GetText(), std::to_string(StallResponder::kPartnerCopper));

        // The hero's gem goes into the first free slot of his side once the server says so.
        Trade()->AddTradeItem(kBagGem, -1, 4);
        ASSERT_TRUE(FramesUntil([&] { return Trade()->GetSlot(6)->pItem != nullptr; }));
        EXPECT_EQ(Trade()->GetSlot(6)->ullInstanceId, kBagGem);
        Trade()->_OnItemLockItemBtnClicked(nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Trade()->GetState() == Dax::TS_TARGET_CONFIRMED; }))
            << "the hero's lock, then the partner's confirmation";
        Trade()->_OnItemConfirmBtnClicked(nullptr);
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(122109) == 1u && Trade()->GetMainForm() == nullptr; }));
        EXPECT_EQ(Trade()->GetState(), Dax::TS_IDLE);
        EXPECT_EQ(Trade()->GetSlot(0), nullptr) << "no slots without the window";
        EXPECT_EQ(Trade()->GetSlot(6), nullptr);

        const std::vector<std::string> states = Got(122209, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[0], std::string("\x01", 1));
        EXPECT_EQ(states[1], std::string("\x02", 1));
        EXPECT_FALSE(m_play->trading());
        // The offers changed bags, at the server and in the client.
        ASSERT_TRUE(FramesUntil([&] {
            return ClientCell(kBagGem) < 0 && ClientCell(StallResponder::kPartnerItem) > 0 &&
                   ClientCell(StallResponder::kPartnerItem + 1) > 0;
        }));
        std::vector<uint64_t> held;
        for (const fixtures::BagItemRecord& r : m_bag->items()) held.push_back(r.instanceId);
        EXPECT_EQ(held, std::vector<uint64_t>({kBagGem2, StallResponder::kPartnerItem, StallResponder::kPartnerItem + 1}));
        // The client's cancel after the success finds no trade at the server.
        ASSERT_EQ(Got(122204, 1).size(), 1u);
        Frames(2);
        EXPECT_EQ(HandledCount(122102), 0u);
    }
};

TEST_F(TradeDevServer, AWholeTradeEndsWithTheServersSuccessTheSlotsEmptyAndTheOffersSwapped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(WholeTrade());
}

// The trade's layouts, sheet and keyboard table, and the earnings' windows, as the dev
// server's base package carries them: the same trade runs on them.
class TradePackage : public TradeDevServer {
protected:
    void WriteAssets() override
    {
        TradeDevServer::WriteAssets();
        const std::vector<std::string> names = {
            "ui/960X640/trade_main.ui",           "ui/960X640/trade_launch.ui",         "ui/960X640/trade.ui",
            "ui/trade.plist",                     "ui/trade.pvr",                       "Config/database/VirtualKeyboard.xml",
            "ui/960X640/baitan_mail_xiaoxi.ui", "ui/960X640/baitan_yiyuanbao.ui"};
        for (const std::string& name : names)
            ASSERT_EQ(std::remove(Asset(name).c_str()), 0) << name;
        ASSERT_NO_FATAL_FAILURE(hudtest::CopyBasePackage(names, [this](const std::string& name) { return Asset(name); }));
    }
};

TEST_F(TradePackage, TheBasePackageCarriesTheTradesWindows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(WholeTrade());
}

// The partner asks once, after the market's first list request, however often the game
// player ticks.
TEST_F(TradeDevServer, ThePartnerAsksOnceAfterTheMarketOpened)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    devserver::TradePartnerVisit visit(std::chrono::milliseconds(0));
    visit.tick(m_game, *m_play);
    Frames(3);
    EXPECT_EQ(HandledCount(122101), 0u) << "nothing before the market opened";
    Dax::CStallLogic::ReqStallsOpenUp(0, 6);
    ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(123201).empty(); }));
    visit.tick(m_game, *m_play);
    visit.tick(m_game, *m_play);
    ASSERT_TRUE(FramesUntil([&] { return Trade()->GetRequestIcon() != nullptr; }));
    Frames(3);
    EXPECT_EQ(HandledCount(122101), 1u) << "one request for two ticks";
    // Accepting it opens the trade: the request id is the play's.
    Trade()->_OnRequestIconClicked(nullptr);
    ASSERT_NE(Trade()->GetRequestForm(), nullptr);
    Trade()->_OnAcceptBtnClicked(Trade()->GetRequestForm()->GetChild("currency_btn211"));
    ASSERT_NO_FATAL_FAILURE(PartnerOffered());
}

TEST_F(TradeDevServer, TheHerosOwnRequestOpensTheTradeAndHisAmountsAndCancelAreAnswered)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Trade()->TradeRequest(kPartner);
    ASSERT_NO_FATAL_FAILURE(PartnerOffered());
    Dax::CEditbox* copper = InMain<Dax::CEditbox>("bianjikuang01");
    ASSERT_NE(copper, nullptr);
    Trade()->_OnGoldEditTextChange("400");
    ASSERT_EQ(Got(122207, 1).size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(122106) >= 2u; })) << "the partner's copper, then the hero's";
    EXPECT_EQ(copper->GetText(), "400");
    Trade()->_OnCloseBtnClicked(nullptr);
    EXPECT_EQ(Trade()->GetMainForm(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(122102) == 1u; })) << "the server ends the trade too";
    EXPECT_FALSE(m_play->trading());
}

TEST_F(TradeDevServer, WhatThePartnerDoesNotAnswer)
{
    devserver::BagResponder bag(40, {}, 0, 0);
    StallResponder play(kHeroId, "hero", &bag, kGem);
    const std::string item = std::string("\x00\x06", 2) + BE64(kBagGem);
    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
    } idle[] = {
        {"a request to a stranger", 122201, BE64(kStrangerId)},
        {"a cut request", 122201, BE64(kPartner).substr(0, 5)},
        {"an accept nobody asked for", 122202, BE64(41)},
        {"an item without a trade", 122205, item},
        {"a lock without a trade", 122209, std::string("\x01", 1)},
        {"a cancel without a trade", 122204, ""},
    };
    for (const auto& c : idle) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(play.Answer(c.id, c.payload), "");
    }
    // A refused request cannot be accepted afterwards, nor an older one.
    const std::vector<ReplyFrame> request = SplitReply(play.PartnerRequestFrame());
    ASSERT_EQ(request.size(), 1u);
    const uint64_t first = ReadBE64(request[0].payload, request[0].payload.size() - 8);
    EXPECT_EQ(play.Answer(122203, BE64(first)), "");
    EXPECT_EQ(play.Answer(122202, BE64(first)), "");
    const std::vector<ReplyFrame> again = SplitReply(play.PartnerRequestFrame());
    const uint64_t second = ReadBE64(again[0].payload, again[0].payload.size() - 8);
    EXPECT_NE(second, first);
    EXPECT_EQ(play.Answer(122202, BE64(first)), "");
    EXPECT_EQ(ReplyIds(play.Answer(122202, BE64(second))),
              std::vector<uint32_t>({122103, 122104, 122104, 122106, 122108}));

    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
    } open[] = {
        {"a second request during the trade", 122201, BE64(kPartner)},
        {"an item not in the bag", 122205, item},
        {"an item for a partner's slot", 122205, std::string("\x00\x02", 2) + BE64(kBagGem)},
        {"an item taken out that was never offered", 122206, BE64(kBagGem)},
        {"a confirmation before the lock", 122209, std::string("\x02", 1)},
        {"an unknown side state", 122209, std::string("\x03", 1)},
        {"a cut amount", 122207, std::string("\x00\x01", 2)},
    };
    for (const auto& c : open) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(play.Answer(c.id, c.payload), "");
    }
    EXPECT_EQ(ReplyIds(play.Answer(122209, std::string("\x01", 1))), std::vector<uint32_t>({122108, 122108}));
    EXPECT_EQ(play.Answer(122209, std::string("\x01", 1)), "") << "locked once";
    EXPECT_EQ(play.Answer(122207, BE64(5).substr(4)), "") << "no amount after the lock";
    // The confirmation: the success, and the partner's two items into the hero's bag.
    EXPECT_EQ(ReplyIds(play.Answer(122209, std::string("\x02", 1))),
              std::vector<uint32_t>({122108, 122109, 104102, 104102}));
    EXPECT_FALSE(play.trading());
    EXPECT_EQ(play.Answer(122209, std::string("\x02", 1)), "") << "the trade is over";
    EXPECT_EQ(bag.items().size(), 2u);
}

}  // namespace
}  // namespace stalltest

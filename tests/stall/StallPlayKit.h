#pragma once
// What the tests of the dev server's stall market and trade partner share: the trade's
// client (its layouts, the hero's copper, gold and two gems) with the earnings windows and
// a copper and gold template beside the gem, against the loopback game server answered by
// the dev server's play, whose bag starts as the hero's.

#include <memory>
#include <string>
#include <vector>

#include "Logic/Package/BackPackage.h"
#include "Logic/Stall/StallLogic.h"
#include "Logic/Stall/TransactionLogic.h"
#include "TradeKit.h"
#include "devserver/BagPlay.h"
#include "devserver/StallPlay.h"
#include "ui/StallLayouts.h"

namespace stalltest {

using devserver::StallResponder;

// A server's reply bytes split into (id, payload) frames.
struct ReplyFrame {
    uint32_t id = 0;
    std::string payload;
};

inline std::vector<ReplyFrame> SplitReply(const std::string& bytes)
{
    std::vector<ReplyFrame> out;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        const uint32_t length = static_cast<uint32_t>(ReadBE32(bytes, at)) & 0xFFFFFFu;
        if (length < 4 || at + 4 + length > bytes.size())
            break;
        ReplyFrame f;
        f.id = static_cast<uint32_t>(ReadBE32(bytes, at + 4));
        f.payload = bytes.substr(at + 8, length - 4);
        out.push_back(f);
        at += 4 + length;
    }
    EXPECT_EQ(at, bytes.size()) << "the reply ends inside a frame";
    return out;
}

inline std::vector<uint32_t> ReplyIds(const std::string& bytes)
{
    std::vector<uint32_t> ids;
    for (const ReplyFrame& f : SplitReply(bytes)) ids.push_back(f.id);
    return ids;
}

class StallPlayTest : public TradeTest {
protected:
    StallPlayTest()
    {
        fixtures::HeroEnterRecord hero;
        TradeTest::HeroRecord(hero);
        m_bag.reset(new devserver::BagResponder(40, hero.items, hero.money, hero.gold));
        m_play.reset(new StallResponder(kHeroId, "hero", m_bag.get(), kGem));
    }
    void SetUp() override
    {
        TradeTest::SetUp();
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_play->answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        TradeTest::TearDown();
    }
    void WriteAssets() override
    {
        TradeTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveStallEarningsAssets(m_assets));
        // The gem, and copper and gold as goods.
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kGem}, {2, "玉佩"}, {3, 2}, {6, 20}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "铜钱"}, {3, 2}, {6, 20}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -2}, {2, "元宝"}, {3, 2}, {6, 20}, {46, 1}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
    }

    Dax::CStallLogic* Stall() { return static_cast<Dax::CStallLogic*>(const_cast<void*>(Hub().FindPanel("m_pStallLogic"))); }
    Dax::CTransactionLogic* Earnings()
    {
        return static_cast<Dax::CTransactionLogic*>(const_cast<void*>(Hub().FindPanel("m_pTransactionLogic")));
    }
    static int ClientCell(uint64_t instance) { return Dax::CBackPackage::GetInstance()->GetPackage().GetCellId(instance); }

    std::unique_ptr<devserver::BagResponder> m_bag;
    std::unique_ptr<StallResponder> m_play;
};

}  // namespace stalltest

#pragma once
// What the stall market's model tests share: the hero fixture (the hero entered as 900,
// the send hook, the main queue) with a stall controller of its own, a plain item
// template the client knows (2001) and one it does not (4242).

#include <memory>
#include <string>

#include "../entity/HeroFixture.h"
#include "Logic/Stall/StallLogic.h"
#include "fixtures/StallMessages.h"

namespace stalltest {

const unsigned long long kHero = herotest::kHeroId;
const int kKnownItem = 2001;
const int kStrangeItem = herotest::kUnknownTemplate;

class StallModel : public herotest::HeroTest {
protected:
    void SetUp() override
    {
        HeroTest::SetUp();
        ASSERT_TRUE(Enter(Record()));
        m_sent.clear();
        m_stall.reset(Dax::CStallLogic::Create());
        ASSERT_NE(m_stall, nullptr);
    }
    void TearDown() override
    {
        m_stall.reset();
        HeroTest::TearDown();
    }
    void Feed(unsigned int id, const fixtures::Bytes& payload)
    {
        m_stall->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    static fixtures::WaitingItemRecord Item(uint64_t instance, int templateId = kKnownItem, int count = 1)
    {
        fixtures::WaitingItemRecord r;
        r.instanceId = instance;
        r.templateId = templateId;
        r.count = count;
        r.attributes = {{3, 4}};
        return r;
    }
    static fixtures::StallEntry Entry(uint64_t seller, const std::string& name)
    {
        fixtures::StallEntry e;
        e.sellerId = seller;
        e.sellerName = name;
        e.stallName = name + "的摊";
        e.sellerLevel = 40;
        e.copper = 100;
        e.gold = 2;
        e.goodsCount = 3;
        return e;
    }
    static fixtures::StallGoods Goods(uint64_t instance, int copper, int gold, int templateId = kKnownItem)
    {
        fixtures::StallGoods g;
        g.copperPrice = copper;
        g.goldPrice = gold;
        g.item = Item(instance, templateId);
        return g;
    }

    std::unique_ptr<Dax::CStallLogic> m_stall;
};

}  // namespace stalltest

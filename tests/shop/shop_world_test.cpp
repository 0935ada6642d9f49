// The catalogue in the whole client against the dev server's shop on a loopback game
// server: a refresh fills every page, opening an NPC's own shop asks for its goods, and
// the rebuy list comes when asked for.
#include <memory>

#include "../hud/HudFixture.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "devserver/ShopPlay.h"
#include "loopback/ProtocolServer.h"

namespace shoptest {
namespace {

class ShopWorldTest : public hudtest::HudTest {
protected:
    void Serve()
    {
        std::shared_ptr<devserver::ShopResponder> server = m_server;
        m_game.setReplyHandler([server](const loopback::ReceivedFrame& f) { return server->answer(f); });
    }
    std::shared_ptr<devserver::ShopResponder> m_server = std::make_shared<devserver::ShopResponder>();
};

TEST_F(ShopWorldTest, ARefreshFillsEveryPageFromTheServer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Serve();
    Dax::CShop* shop = Dax::CShop::GetInstance();
    ASSERT_NE(shop, nullptr);
    fixtures::WaitingItemRecord sold;
    sold.instanceId = 88;
    sold.templateId = 20001;
    m_server->Sold(sold);
    TakeHandled();
    shop->Init();
    ASSERT_TRUE(UntilHandled(MsgId::kShopCatalogueChanged, 7));
    ASSERT_TRUE(UntilHandled(MsgId::kShopRebuyChanged));
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(shop->GetShopData(0, page)->size(), 1u);
        EXPECT_EQ(shop->GetShopData(0, page)->front().nGoodsId, page);
        EXPECT_EQ(shop->GetShopData(0, page)->front().nMoneyPrice, 10);
    }
    ASSERT_EQ(shop->GetShopData(2, 3)->size(), 1u);
    EXPECT_EQ(shop->GetShopData(2, 3)->front().cCurrency, 4);
    EXPECT_EQ(shop->GetShopData(2, 1)->front().nGoldPrice, 5);
    ASSERT_EQ(shop->GetRebuyShopData().size(), 1u);
    EXPECT_EQ(shop->GetRebuyShopData()[0].llInstanceId, 88u);
}

TEST_F(ShopWorldTest, OpeningAnNpcsOwnShopAsksForItsGoods)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Serve();
    TakeHandled();
    Post(MsgId::kNpcShopOpen, IntsPayload({3001, 5, 0, 0}));
    ASSERT_TRUE(UntilHandled(MsgId::kNpcShopOpen));
    std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kShopCatalogueRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, std::string("\0\0\0\5\1\1", 6));
    ASSERT_TRUE(UntilHandled(MsgId::kShopCatalogueChanged));
    Dax::CShop* shop = Dax::CShop::GetInstance();
    ASSERT_EQ(shop->GetShopData(5, 1)->size(), 2u);
    EXPECT_EQ(shop->GetShopData(5, 1), shop->GetShopData(7, 3));
}

// The play alone: cut requests get no answer, and a purchase goes into the bag.
TEST(ShopPlayTest, AnswersOnlyWholeRequests)
{
    devserver::ShopResponder server;
    EXPECT_TRUE(server.Answer(105206, std::string("\0\0\0\0\4", 5)).empty());
    EXPECT_TRUE(server.Answer(105201, std::string(19, '\0')).empty());
    EXPECT_TRUE(server.Answer(105204, std::string(7, '\0')).empty());
    // A rebuy of an entry never sold is no rebuy.
    EXPECT_TRUE(server.Answer(105204, std::string(8, '\0')).empty());
    EXPECT_TRUE(server.taken().empty());
    const std::string page = server.Answer(105206, std::string("\0\0\0\0\4\0", 6));
    fixtures::ShopGoodsPageMsg expected;
    expected.shopType = 0;
    expected.page = 4;
    expected.goods = devserver::ShopResponder::DemoGoods(0, 4);
    const fixtures::Bytes body = expected.Encode();
    EXPECT_EQ(page, loopback::EncodeServerFrame(105105, std::string(body.begin(), body.end())));
    Dax::CDataBuff buy;
    for (int v : {0, 4, 2, 1, 20001, 10, 0, 0, 10, 0, 0}) buy.PushInt(v);
    EXPECT_FALSE(server.Answer(105201, std::string(buy.GetData(), buy.GetLength())).empty());
    EXPECT_EQ(server.taken(), (std::vector<uint32_t>{105206, 105201}));
}

}  // namespace
}  // namespace shoptest

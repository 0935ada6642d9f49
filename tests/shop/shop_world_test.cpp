// The catalogue in the whole client against the dev server's shop on a loopback game
// server: a refresh fills every page, opening an NPC's own shop asks for its goods, and
// the rebuy list comes when asked for.
#include <memory>

#include "../hud/HudFixture.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "devserver/ShopPlay.h"
#include "loopback/ProtocolServer.h"

namespace shoptest {
namespace {

// Lets the dev server's shop answer the client's requests over the loopback connection. Each test
// enters the world first, calls Serve, and then waits for messages, since the replies arrive later
// and not within the call that asked for them.
class ShopWorldTest : public hudtest::HudTest {
protected:
    void Serve()
    {
        // The handler captures its own shared_ptr instead of this. The fixture's m_server is
        // destroyed before the base class parts, and the copy keeps the responder alive for as
        // long as the handler exists.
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
    // Put on the server before the refresh, so that the rebuy list comes back with one known
    // entry, instance 88.
    m_server->Sold(sold);
    TakeHandled();
    shop->Init();
    // Waits for seven catalogue changes, so the pages are not read while some replies are still on
    // their way.
    ASSERT_TRUE(UntilHandled(MsgId::kShopCatalogueChanged, 7));
    ASSERT_TRUE(UntilHandled(MsgId::kShopRebuyChanged));
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(shop->GetShopData(0, page)->size(), 1u);
        // The goods id on these pages equals the page number, so a page stored under the wrong
        // number shows up at once.
        EXPECT_EQ(shop->GetShopData(0, page)->front().nGoodsId, page);
        EXPECT_EQ(shop->GetShopData(0, page)->front().nMoneyPrice, 10);
    }
    // A second shop type, read the same way, shows that pages are kept by type as well as by
    // number: page 3 exists under both 0 and 2.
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
    // The second number, 5, is the shop type that the request and the lookup below use.
    Post(MsgId::kNpcShopOpen, IntsPayload({3001, 5, 0, 0}));
    ASSERT_TRUE(UntilHandled(MsgId::kNpcShopOpen));
    std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kShopCatalogueRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    // A four-byte type with the high byte first, here 5, then page 1 and one more byte. The length
    // must be given, because a string built from the bare literal would end at its first zero
    // byte.
    EXPECT_EQ(asked[0].payload, std::string("\0\0\0\5\1\1", 6));
    ASSERT_TRUE(UntilHandled(MsgId::kShopCatalogueChanged));
    Dax::CShop* shop = Dax::CShop::GetInstance();
    ASSERT_EQ(shop->GetShopData(5, 1)->size(), 2u);
    // This compares the returned pointers, not the goods: for an NPC's own shop, type 7 page 3
    // leads to the very list kept under type 5 page 1.
    EXPECT_EQ(shop->GetShopData(5, 1), shop->GetShopData(7, 3));
}

TEST_F(ShopWorldTest, TheCumulativeRechargeOpeningGetsTheServersListWhole)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Serve();
    // FindPanel gives an untyped pointer, so the name and the class in the cast must belong
    // together. The compiler cannot notice a mismatch.
    Dax::CMultiCharge* charge = static_cast<Dax::CMultiCharge*>(const_cast<void*>(Hub().FindPanel("m_pMultiCharge")));
    ASSERT_NE(charge, nullptr);
    TakeHandled();
    Post(MsgId::kMultiRechargeOpen);
    // Opening the panel makes the client ask the server, and the list is there only once the reply
    // has been handled.
    ASSERT_TRUE(UntilHandled(MsgId::kMultiChargeList));
    EXPECT_EQ(AtServer(MsgId::kMultiChargeRequest, 1).size(), 1u);
    // Three open levels, nothing recharged: the first needs 100 and the HUD keeps its button.
    EXPECT_EQ(charge->GetRecharged(), 0);
    ASSERT_EQ(charge->GetLevelCount(), 3);
    const struct {
        int threshold, potions;
    } levels[] = {{100, 5}, {1000, 50}, {5000, 250}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Dax::MultiChargeData& level = charge->GetLevels().at(i);
        EXPECT_EQ(level.nThreshold, levels[i].threshold);
        EXPECT_EQ(level.cState, 0);
        ASSERT_EQ(level.items.size(), 1u);
        EXPECT_EQ(level.items[0].nItemId, 20001);
        EXPECT_EQ(level.items[0].nCount, levels[i].potions);
    }
    // Nothing is recharged yet, so the whole first threshold is still needed: 100 less 0.
    EXPECT_EQ(charge->NeededGoldToNextLv(), 100);
    EXPECT_TRUE(charge->CanShowMainBtn());
    EXPECT_TRUE(HandledOf(MsgId::kMultiRechargeBtnHide).empty());
}

// The play alone: cut requests get no answer, and a purchase goes into the bag.
TEST(ShopPlayTest, AnswersOnlyWholeRequests)
{
    devserver::ShopResponder server;
    // A catalogue request is six bytes long, and this one stops after five.
    EXPECT_TRUE(server.Answer(105206, std::string("\0\0\0\0\4", 5)).empty());
    EXPECT_TRUE(server.Answer(105201, std::string(19, '\0')).empty());
    // One byte short of a rebuy request. The eight-byte one below is long enough and is refused
    // for its content instead.
    EXPECT_TRUE(server.Answer(105204, std::string(7, '\0')).empty());
    // A rebuy of an entry never sold is no rebuy.
    EXPECT_TRUE(server.Answer(105204, std::string(8, '\0')).empty());
    // Requests that got no answer are not recorded either, so the list at the end of the test
    // holds only the two that were served.
    EXPECT_TRUE(server.taken().empty());
    const std::string page = server.Answer(105206, std::string("\0\0\0\0\4\0", 6));
    fixtures::ShopGoodsPageMsg expected;
    expected.shopType = 0;
    expected.page = 4;
    expected.goods = devserver::ShopResponder::DemoGoods(0, 4);
    const fixtures::Bytes body = expected.Encode();
    // Compares the complete frame with one encoded from the same demo goods, so a wrong id, length
    // or field order in the reply would show.
    EXPECT_EQ(page, loopback::EncodeServerFrame(105105, std::string(body.begin(), body.end())));
    Dax::CDataBuff buy;
    for (int v : {0, 4, 2, 1, 20001, 10, 0, 0, 10, 0, 0}) buy.PushInt(v);
    EXPECT_FALSE(server.Answer(105201, std::string(buy.GetData(), buy.GetLength())).empty());
    EXPECT_EQ(server.taken(), (std::vector<uint32_t>{105206, 105201}));
}

// The play alone: 199201 gets one 199101 frame that the client's reader takes whole.
TEST(ShopPlayTest, AnswersTheCumulativeRechargeAskWithAWholeList)
{
    devserver::ShopResponder server;
    loopback::ReceivedFrame ask;
    ask.messageId = MsgId::kMultiChargeRequest;
    const std::string reply = server.answer(ask);
    // flag, 24-bit length, id, payload: one frame.
    ASSERT_GT(reply.size(), 8u);
    // The header is one flag byte, three length bytes and four id bytes, so the payload starts at
    // offset 8.
    const std::string payload = reply.substr(8);
    // Encoding the payload again must give the identical reply. Extra bytes or a second frame
    // behind the first would break the match, since the length in the header would no longer cover
    // the rest.
    EXPECT_EQ(reply, loopback::EncodeServerFrame(MsgId::kMultiChargeList, payload));
    CProducerAndConsumer queue;
    // Gives the client code a main queue while the panel reads the list, as no client runs in this
    // test. The global pointer is cleared afterwards, because the queue is a local that ends with
    // the test.
    Dax::SetMainMessageQueue(&queue);
    Dax::CMultiCharge charge;
    charge.MessageProc(MsgId::kMultiChargeList, payload.data(), static_cast<unsigned int>(payload.size()));
    Dax::SetMainMessageQueue(nullptr);
    ASSERT_EQ(charge.GetLevelCount(), 3);
    EXPECT_EQ(charge.GetRecharged(), 0);
    EXPECT_EQ(charge.GetLevels().at(2).nThreshold, 5000);
    EXPECT_EQ(charge.GetLevels().at(2).items.at(0).nCount, 250);
    EXPECT_TRUE(charge.CanShowMainBtn()) << "every level open";
    // Every byte read: one byte less is a short list and is dropped.
    Dax::CMultiCharge cut;
    cut.MessageProc(MsgId::kMultiChargeList, payload.data(), static_cast<unsigned int>(payload.size() - 1));
    // A short list leaves no levels at all, so a reader never sees the first levels of a list that
    // broke off.
    EXPECT_EQ(cut.GetLevelCount(), 0);
}

}  // namespace
}  // namespace shoptest

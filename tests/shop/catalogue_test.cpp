// The catalogue: what it asks for and when, and how it keeps the goods pages and the
// rebuy list the server sends, whole messages only.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Alert.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "ShopKit.h"
#include "Eneity/Role/Role.h"
#include "World/LayerHooks.h"
#include "fixtures/ShopMessages.h"

namespace {

using Dax::CShop;
using shoptest::Len;

// The fields of one goods request in wire order: kind goes out as a four-byte integer, page and
// refresh as one byte each.
struct CatalogueRequest {
    int kind;
    int page;
    int refresh;
};

class ShopCatalogue : public shoptest::ShopWire {
protected:
    // The constructor already sends requests, so a test calls this in its body, once SetUp has
    // installed the hook. Tests interested only in later traffic clear m_sent afterwards.
    void Make()
    {
        m_shop.reset(new CShop());
    }
    // The shop is destroyed before the base class takes the hook and the queue away, so anything
    // its destructor sends or posts still lands in this fixture.
    void TearDown() override
    {
        m_shop.reset();
        ShopWire::TearDown();
    }
    void Proc(unsigned int id, const fixtures::Bytes& body) { m_shop->MessageProc(id, body.data(), Len(body)); }

    // The eight requests of a whole catalogue refresh, from the first sent.
    void ExpectWholeRefresh(size_t from)
    {
        // Kind 0 has four pages and kind 2 has three; the eighth request, for the rebuy list, has
        // no body and is checked after the loop.
        const CatalogueRequest expected[] = {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0},
                                             {2, 1, 0}, {2, 2, 0}, {2, 3, 0}};
        // The exact total catches an extra request as well as a missing one, and stopping here
        // keeps the indexing below in range.
        ASSERT_EQ(m_sent.size(), from + 8);
        for (size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            const shoptest::Sent& s = m_sent[from + i];
            ASSERT_EQ(s.id, MsgId::kShopCatalogueRequest);
            Dax::CDataBuff body;
            // Bodies are compared as bytes, so field widths and order count too: kind 2, page 3,
            // refresh 0 must be 0 0 0 2 3 0.
            body.PushInt(expected[i].kind);
            body.PushChar(static_cast<char>(expected[i].page));
            body.PushChar(static_cast<char>(expected[i].refresh));
            EXPECT_EQ(std::string(s.body.begin(), s.body.end()), std::string(body.GetData(), body.GetLength()));
        }
        EXPECT_EQ(m_sent[from + 7].id, MsgId::kShopRebuyListRequest);
        EXPECT_TRUE(m_sent[from + 7].body.empty());
    }

    // The sort key is the value most tests follow, since it shows both which goods a page holds
    // and their order.
    static fixtures::ShopGoodsEntry Goods(int goodsId, int itemId, int sortKey, int money = 10)
    {
        fixtures::ShopGoodsEntry e;
        e.goodsId = goodsId;
        e.itemId = itemId;
        e.sortKey = sortKey;
        e.moneyPrice = money;
        return e;
    }
    static std::vector<int> SortKeys(const Dax::ShopItemList& list)
    {
        std::vector<int> keys;
        for (const Dax::ShopItemInfo& e : list) keys.push_back(e.nSortKey);
        return keys;
    }

    // The alert history is shared by the whole process and may hold other boxes, so only those
    // with the assert title are returned, oldest first as the history lists them.
    static std::vector<std::string> AssertTexts()
    {
        std::vector<std::string> out;
        for (const auto& box : engine::Alert::history())
            if (box.title == "Assert error") out.push_back(box.text);
        return out;
    }

    std::unique_ptr<CShop> m_shop;
};

// Construction and the hero's link must give the same eight requests. The first batch fills
// entries 0 to 7 of m_sent, so the second is checked from 8 and the total must then be 16.
TEST_F(ShopCatalogue, AsksForTheWholeCatalogueWhenMadeAndWhenTheHeroReachesAFifthLevel)
{
    Make();
    ExpectWholeRefresh(0);
    // The hero's level-up link runs the same refresh.
    Dax::SRoleLinks links = Dax::HeroFeatureLinks();
    // Calling an unset link would break the test run instead of failing this test.
    ASSERT_TRUE(static_cast<bool>(links.shopInit));
    links.shopInit();
    ExpectWholeRefresh(8);
}

// The newest catalogue takes over the singleton pointer. An older one destroyed later must report
// that it is no longer registered and must leave the newer one's registration alone.
TEST_F(ShopCatalogue, ASecondCatalogueAndTheOutrunOneReportTheirPlaces)
{
    // Alerts left by earlier tests would otherwise be counted here.
    engine::Alert::clearHistory();
    Make();
    EXPECT_TRUE(AssertTexts().empty());
    std::unique_ptr<CShop> second(new CShop());
    EXPECT_EQ(CShop::GetInstance(), second.get());
    // The text is compared whole, including the place it names, so moving the assert in the shop's
    // source means changing this expectation.
    EXPECT_EQ(AssertTexts(), std::vector<std::string>{"Classes/Logic/Shop/Shop function:CShop line:34"});
    engine::Alert::clearHistory();
    // The first goes while the second is the registered one.
    m_shop.reset();
    EXPECT_EQ(AssertTexts(), std::vector<std::string>{"Classes/Logic/Shop/Shop function:~CShop line:103"});
    EXPECT_EQ(CShop::GetInstance(), second.get());
    engine::Alert::clearHistory();
    // The registered catalogue clears the pointer when it goes, and does so without a report.
    second.reset();
    EXPECT_EQ(CShop::GetInstance(), nullptr);
    EXPECT_TRUE(AssertTexts().empty());
}

TEST_F(ShopCatalogue, MallPagesSortByKeyAndNpcPagesKeepTheServersOrder)
{
    Make();
    fixtures::ShopGoodsPageMsg mall;
    mall.shopType = 2;
    mall.page = 2;
    mall.goods = {Goods(1, 11, 3), Goods(2, 12, 9), Goods(3, 13, 9), Goods(4, 14, 1)};
    Proc(MsgId::kShopGoodsPage, mall.Encode());
    // Keys sent as 3, 9, 9, 1 come out in descending order. Only keys are compared, so this does
    // not settle which of the two goods with key 9 comes first.
    EXPECT_EQ(SortKeys(*m_shop->GetShopData(2, 2)), (std::vector<int>{9, 9, 3, 1}));
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kShopCatalogueChanged});

    // The same goods and page number under kind 0 show that sorting depends on the kind, and that
    // the two kinds keep separate lists.
    fixtures::ShopGoodsPageMsg npc = mall;
    npc.shopType = 0;
    Proc(MsgId::kShopGoodsPage, npc.Encode());
    EXPECT_EQ(SortKeys(*m_shop->GetShopData(0, 2)), (std::vector<int>{3, 9, 9, 1}));
    // The mall page stays as it was.
    EXPECT_EQ(SortKeys(*m_shop->GetShopData(2, 2)), (std::vector<int>{9, 9, 3, 1}));
}

TEST_F(ShopCatalogue, AnEntryKeepsEveryFieldInWireOrder)
{
    Make();
    fixtures::ShopGoodsEntry e;
    // Every number here is different, so two fields swapped in parsing cannot go unnoticed, and
    // the negative sort key checks that the sign survives.
    e.goodsId = 501, e.itemId = 1103, e.sortKey = -4, e.currency = 4, e.moneyPrice = 5, e.goldPrice = 6,
    e.bindGoldPrice = 7, e.fullMoneyPrice = 8, e.fullGoldPrice = 9, e.fullBindGoldPrice = 10, e.badge = 3,
    e.spare = 12, e.firstText = "甲", e.secondText = "bc", e.spare2 = 15, e.spareFlag = 16;
    fixtures::ShopGoodsPageMsg page;
    page.shopType = 0;
    page.page = 4;
    page.goods = {e};
    Proc(MsgId::kShopGoodsPage, page.Encode());
    // The size must be settled before front() is read, which is undefined on an empty list.
    ASSERT_EQ(m_shop->GetShopData(0, 4)->size(), 1u);
    const Dax::ShopItemInfo& got = m_shop->GetShopData(0, 4)->front();
    EXPECT_EQ(got.nGoodsId, 501);
    EXPECT_EQ(got.nItemId, 1103);
    EXPECT_EQ(got.nSortKey, -4);
    EXPECT_EQ(got.cCurrency, 4);
    EXPECT_EQ(got.nMoneyPrice, 5);
    EXPECT_EQ(got.nGoldPrice, 6);
    EXPECT_EQ(got.nBindGoldPrice, 7);
    EXPECT_EQ(got.nFullMoneyPrice, 8);
    EXPECT_EQ(got.nFullGoldPrice, 9);
    EXPECT_EQ(got.nFullBindGoldPrice, 10);
    EXPECT_EQ(got.cBadge, 3);
    EXPECT_EQ(got.nSpare, 12);
    EXPECT_EQ(got.strFirstText, "甲");
    EXPECT_EQ(got.strSecondText, "bc");
    EXPECT_EQ(got.nSpare2, 15);
    EXPECT_EQ(got.cSpareFlag, 16);
}

TEST_F(ShopCatalogue, AnEmptyPageEmptiesItAndIsStillAnnounced)
{
    Make();
    fixtures::ShopGoodsPageMsg page;
    page.shopType = 0;
    page.page = 1;
    page.goods = {Goods(1, 11, 0)};
    Proc(MsgId::kShopGoodsPage, page.Encode());
    // Discards the announcement of the first page, so that the check at the end sees the empty
    // page's alone.
    PostedIds();
    page.goods.clear();
    Proc(MsgId::kShopGoodsPage, page.Encode());
    EXPECT_TRUE(m_shop->GetShopData(0, 1)->empty());
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kShopCatalogueChanged});
}

TEST_F(ShopCatalogue, AnOwnShopIsAskedForOnOpeningAndAnsweredForEveryOtherType)
{
    Make();
    // Drops the eight requests made by the constructor.
    m_sent.clear();
    Dax::CDataBuff open;
    // The second integer is the shop type, here 5; it comes back in the request below.
    for (int v : {3001, 5, 0, 0}) open.PushInt(v);
    m_shop->MessageProc(MsgId::kNpcShopOpen, open.GetData(), static_cast<unsigned int>(open.GetLength()));
    ASSERT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kShopCatalogueRequest});
    // Type 5 as a four-byte integer, then page 1 and refresh 1, where the requests of the whole
    // catalogue carry refresh 0.
    EXPECT_EQ(m_sent[0].body, (std::vector<unsigned char>{0, 0, 0, 5, 1, 1}));

    // The general shop was asked for at the start: nothing goes out.
    m_sent.clear();
    Dax::CDataBuff general;
    for (int v : {3001, 0, 0, 0}) general.PushInt(v);
    m_shop->MessageProc(MsgId::kNpcShopOpen, general.GetData(), static_cast<unsigned int>(general.GetLength()));
    EXPECT_TRUE(m_sent.empty());

    fixtures::ShopGoodsPageMsg own;
    own.shopType = 5;
    own.page = 1;
    own.goods = {Goods(9, 1103, 0), Goods(10, 1104, 0)};
    Proc(MsgId::kShopGoodsPage, own.Encode());
    ASSERT_NE(m_shop->GetShopData(5, 1), nullptr);
    // The goods arrived as type 5, page 1, yet type 7, page 3 gives the very same list: own shops
    // share one list whatever the type or page, so a newly opened shop's goods replace the
    // previous shop's. Type 0 keeps its own.
    EXPECT_EQ(m_shop->GetShopData(5, 1), m_shop->GetShopData(7, 3));
    EXPECT_EQ(m_shop->GetShopData(7, 3)->size(), 2u);
    EXPECT_NE(m_shop->GetShopData(5, 1), m_shop->GetShopData(0, 1));
}

TEST_F(ShopCatalogue, PagesTheCatalogueHasNotGiveNullAndTheirMessagesAreIgnored)
{
    Make();
    // The pages just outside each range, 1 to 4 for kind 0 and 1 to 3 for kind 2, and the largest
    // value a page byte can hold.
    struct Case {
        int kind;
        int page;
    } cases[] = {{0, 0}, {0, 5}, {2, 0}, {2, 4}, {0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.page);
        EXPECT_EQ(m_shop->GetShopData(c.kind, c.page), nullptr);
        fixtures::ShopGoodsPageMsg page;
        page.shopType = c.kind;
        page.page = static_cast<uint8_t>(c.page);
        page.goods = {Goods(1, 11, 0)};
        Proc(MsgId::kShopGoodsPage, page.Encode());
        EXPECT_TRUE(PostedIds().empty());
        // A message for a bad page must not spill into a valid one, so all seven lists are checked
        // after each case.
        for (int p = 1; p <= 4; ++p) EXPECT_TRUE(m_shop->GetShopData(0, p)->empty());
        for (int p = 1; p <= 3; ++p) EXPECT_TRUE(m_shop->GetShopData(2, p)->empty());
    }
}

// Parsing must finish before the stored page is replaced. Each proper prefix of a valid message is
// tried, from no bytes to one byte short, and none may change the list or announce anything.
TEST_F(ShopCatalogue, AGoodsPageCutAtAnyOffsetLeavesThePageAsItWas)
{
    Make();
    fixtures::ShopGoodsPageMsg page;
    page.shopType = 2;
    page.page = 1;
    page.goods = {Goods(1, 11, 5, 100), Goods(2, 12, 7, 200)};
    page.goods[1].firstText = "长文本";
    Proc(MsgId::kShopGoodsPage, page.Encode());
    PostedIds();
    fixtures::ShopGoodsPageMsg other = page;
    // These keys would show as 3, 2, 1 if a cut message got through, while the stored page reads
    // 7, 5.
    other.goods = {Goods(3, 13, 1, 5), Goods(4, 14, 2, 6), Goods(5, 15, 3, 7)};
    const fixtures::Bytes whole = other.Encode();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const fixtures::Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
        Proc(MsgId::kShopGoodsPage, part);
        // Stops at the first cut that alters the page, because the later passes and the front()
        // below rely on it being intact.
        ASSERT_EQ(SortKeys(*m_shop->GetShopData(2, 1)), (std::vector<int>{7, 5}));
        EXPECT_EQ(m_shop->GetShopData(2, 1)->front().strFirstText, "长文本");
        EXPECT_TRUE(PostedIds().empty());
    }
    // A count larger than the entries sent is no whole page either.
    other.count = 4;
    // Four entries are announced and three follow, so the parser runs out of bytes during the
    // fourth and the old two goods stay.
    Proc(MsgId::kShopGoodsPage, other.Encode());
    EXPECT_EQ(m_shop->GetShopData(2, 1)->size(), 2u);
    other.count = -1;
    Proc(MsgId::kShopGoodsPage, other.Encode());
    // This time the page is accepted, which shows that the refusals above came from the cuts and
    // the wrong count, not from the goods themselves.
    EXPECT_EQ(SortKeys(*m_shop->GetShopData(2, 1)), (std::vector<int>{3, 2, 1}));
}

// Makes a rebuy record with a fixed count and text; tests tell records apart by instance id, the
// value the drop message names.
fixtures::WaitingItemRecord Sold(uint64_t instance, int item, std::vector<std::pair<int32_t, int32_t>> attributes = {})
{
    fixtures::WaitingItemRecord r;
    r.instanceId = instance;
    r.templateId = item;
    r.count = 2;
    r.attributes = std::move(attributes);
    r.text = "param";
    return r;
}

TEST_F(ShopCatalogue, TheRebuyListIsReplacedWholeAndDropsOneEntryById)
{
    Make();
    fixtures::ShopRebuyListMsg list;
    // Three attributes on the first record and none on the second also check that the parser finds
    // where the next record starts.
    list.items = {Sold(70, 1103, {{1, 10}, {2, 20}, {3, 30}}), Sold(71, 1104)};
    Proc(MsgId::kShopRebuyList, list.Encode());
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kShopRebuyChanged});
    const std::vector<Dax::ItemInfo>& rebuy = m_shop->GetRebuyShopData();
    ASSERT_EQ(rebuy.size(), 2u);
    EXPECT_EQ(rebuy[0].llInstanceId, 70u);
    EXPECT_EQ(rebuy[0].nTemplateId, 1103);
    ASSERT_EQ(rebuy[0].vecAttributes.size(), 3u);
    // Attribute kinds run 1, 2, 3 with ten times the kind as value, so index 2 must hold kind 3
    // and value 30.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rebuy[0].vecAttributes[i].nKind, i + 1);
        EXPECT_EQ(rebuy[0].vecAttributes[i].nValue, (i + 1) * 10);
    }
    // The parameter text is read and not kept.
    EXPECT_TRUE(rebuy[0].strText.empty());

    // An id not in the list changes nothing and is still announced.
    Proc(MsgId::kShopRebuyDrop, fixtures::ShopRebuyDropMsg(99));
    // Interfaces are told of a change even when id 99 matches nothing, so a listener cannot take
    // the message as proof that the list differs.
    EXPECT_EQ(m_shop->GetRebuyShopData().size(), 2u);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kShopRebuyChanged});
    Proc(MsgId::kShopRebuyDrop, fixtures::ShopRebuyDropMsg(70));
    ASSERT_EQ(m_shop->GetRebuyShopData().size(), 1u);
    // Checking the id that remains, not just the size, proves that entry 70 was the one removed.
    EXPECT_EQ(m_shop->GetRebuyShopData()[0].llInstanceId, 71u);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kShopRebuyChanged});
    // A cut id drops nothing and says nothing.
    Proc(MsgId::kShopRebuyDrop, fixtures::Bytes{0, 0, 0, 0, 0, 0, 0});
    // The seven bytes sent are one short of the eight-byte instance id.
    EXPECT_EQ(m_shop->GetRebuyShopData().size(), 1u);
    EXPECT_TRUE(PostedIds().empty());
}

// The rebuy list follows the same rule as the goods pages: a message that does not parse to its
// end leaves the stored records in place and posts nothing.
TEST_F(ShopCatalogue, ACutRebuyListLeavesTheListAsItWas)
{
    Make();
    fixtures::ShopRebuyListMsg list;
    list.items = {Sold(70, 1103)};
    Proc(MsgId::kShopRebuyList, list.Encode());
    PostedIds();
    fixtures::ShopRebuyListMsg other;
    // Neither 80 nor 81 is in the stored list, so a single record from a cut message would show up
    // as a changed size or id.
    other.items = {Sold(80, 1, {{4, 5}}), Sold(81, 2)};
    const fixtures::Bytes whole = other.Encode();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        Proc(MsgId::kShopRebuyList, fixtures::Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        ASSERT_EQ(m_shop->GetRebuyShopData().size(), 1u);
        EXPECT_EQ(m_shop->GetRebuyShopData()[0].llInstanceId, 70u);
        EXPECT_TRUE(PostedIds().empty());
    }
    // A negative attribute count is a garbled record.
    other.items[0].attributeCount = -1;
    other.items[0].attributes.clear();
    fixtures::Bytes bad = other.Encode();
    // The sum is offset 30; this byte and the next become 0xffff, which is -1 as a signed 16-bit
    // count. Changing the record's layout before that point moves the offset.
    bad[2 + 8 + 12 + 4 + 4] = 0xff;
    bad[2 + 8 + 12 + 4 + 4 + 1] = 0xff;
    Proc(MsgId::kShopRebuyList, bad);
    EXPECT_EQ(m_shop->GetRebuyShopData()[0].llInstanceId, 70u);
}

TEST_F(ShopCatalogue, TheOtherMessagesOfTheModule)
{
    Make();
    m_sent.clear();
    Proc(MsgId::kShopRebuyAskAgain, {});
    // Only the rebuy list is asked for again; the goods pages are not requested with it.
    EXPECT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kShopRebuyListRequest});
    m_sent.clear();
    // These ids are accepted with a body of arbitrary bytes and cause neither a request nor a
    // posted message.
    for (unsigned int id : {unsigned(MsgId::kShopNote), 105107u, 105100u}) Proc(id, {1, 2, 3});
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(PostedIds().empty());
}

// The purchase repeats the item id and all six prices of the entry as the server sent them, so the
// stored entry must keep them unchanged until the hero buys.
TEST_F(ShopCatalogue, TheGoldMallPurchaseCarriesTheEntrysPricesBack)
{
    Make();
    fixtures::ShopGoodsPageMsg mall;
    mall.shopType = 2;
    mall.page = 2;
    fixtures::ShopGoodsEntry e = Goods(77, 18138, 0, 5);
    // With the money price of 5 set above, the six prices run from 5 to 10 and any swap shows in
    // the request.
    e.goldPrice = 6, e.bindGoldPrice = 7, e.fullMoneyPrice = 8, e.fullGoldPrice = 9, e.fullBindGoldPrice = 10;
    mall.goods = {e};
    Proc(MsgId::kShopGoodsPage, mall.Encode());
    m_sent.clear();
    ASSERT_NE(m_shop->GetShopData(2, 2), nullptr);
    ASSERT_FALSE(m_shop->GetShopData(2, 2)->empty());
    Dax::SendShopPurchase(2, m_shop->GetShopData(2, 2)->front(), 3, 2);
    ASSERT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kShopBuyRequest});
    Dax::CDataBuff expected;
    // Eleven four-byte integers: goods id 77 and item id 18138 come from the entry, 2, 3 and 2
    // from the call's other arguments, and the prices close the body in the order money, gold,
    // bound gold, then the full prices likewise.
    for (int v : {2, 77, 3, 2, 18138, 5, 6, 7, 8, 9, 10}) expected.PushInt(v);
    EXPECT_EQ(std::string(m_sent[0].body.begin(), m_sent[0].body.end()),
              std::string(expected.GetData(), expected.GetLength()));
}

}  // namespace

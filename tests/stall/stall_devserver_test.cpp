// The dev server's stall market against the client over loopback: each request the
// client's builders send is answered with what the client's readers take into the hub's
// stall records (the list's pages and searches, a player's stall, a purchase at the shown
// prices into the bag, the own stall's put-on-shelf, take-off and name, the log), and the
// earnings report with the list and collecting to 0. Requests the market cannot answer,
// cut or refused, get nothing.
#include <functional>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/gui/CButton.h"
#include "StallPlayKit.h"

namespace stalltest {
namespace {

class StallDevServer : public StallPlayTest {
protected:
    void Enter()
    {
        Words({101010053, 101010054, 101010055, 101010056, 101010057, 101010058, 101010059, 101020012});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Stall(), nullptr);
    }
    // The list once the client has read the answer to a list request (a new start or kind).
    Dax::SStallsBriefList* ListAfter(size_t answers)
    {
        EXPECT_TRUE(FramesUntil([&] { return HandledCount(123101) >= answers; })) << "list answer " << answers;
        Frames(1);
        return Stall()->GetStallsList();
    }
    size_t Taken(uint32_t id)
    {
        size_t n = 0;
        for (uint32_t t : m_play->taken()) n += t == id;
        return n;
    }
};

TEST_F(StallDevServer, PagesSortsAndSearchesComeBackAsTheClientsList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        std::function<void()> ask;
        int kind, start, entries;
        uint64_t firstSeller;
    } cases[] = {
        {"the first page", [] { Dax::CStallLogic::ReqStallsOpenUp(0, 6); }, 0, 0, 6, StallResponder::kPartnerId},
        {"the second page", [] { Dax::CStallLogic::ReqStallsSort(0, 6, 12); }, 0, 6, 2, 924},
        // Goods counts 1, 3 (two and copper), 4 (three and gold), 1, 2, 3, 1, 2: the most first.
        {"by goods count", [] { Dax::CStallLogic::ReqStallsSort(2, 0, 6); }, 2, 0, 6, 920},
        {"by seller name", [] { Dax::CStallLogic::ReqStallsSearch("", "路人", 0); }, 3, 0, 2, StallResponder::kPartnerId},
        {"copper stalls", [] { Dax::CStallLogic::ReqStallsSearch("", "", 1); }, 3, 0, 1, 911},
        {"gold stalls", [] { Dax::CStallLogic::ReqStallsSearch("", "", 2); }, 3, 0, 1, 920},
        {"nobody by that name", [] { Dax::CStallLogic::ReqStallsSearch("玉佩", "无人", 0); }, 3, 0, 0, 0},
    };
    size_t answers = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.ask();
        Dax::SStallsBriefList* list = ListAfter(++answers);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->cKind, c.kind);
        EXPECT_EQ(list->nStart, c.start);
        EXPECT_EQ(list->sTotal, c.kind == 3 ? c.entries : 8);
        ASSERT_EQ(list->vecEntries.size(), static_cast<size_t>(c.entries));
        if (c.entries > 0) {
            EXPECT_EQ(list->vecEntries[0]->ullSellerId, c.firstSeller);
        }
    }
    // What the entries carry: the copper stall's offer and goods, the unnamed stall's name.
    Dax::CStallLogic::ReqStallsOpenUp(0, 6);
    Dax::SStallsBriefList* list = ListAfter(++answers);
    ASSERT_EQ(list->vecEntries.size(), 6u);
    EXPECT_EQ(list->vecEntries[1]->strSellerName, "路人乙");
    EXPECT_EQ(list->vecEntries[1]->nCopper, 1000);
    EXPECT_EQ(list->vecEntries[1]->ucGoodsCount, 3);
    EXPECT_EQ(list->vecEntries[1]->usSellerLevel, 27);
    EXPECT_EQ(list->vecEntries[3]->strStallName.rfind("摊主丁", 0), 0u) << "named after the seller";
}

TEST_F(StallDevServer, APlayersStallSellsAtTheShownPricesIntoTheBagAndTheLogTellsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The interaction menu's "look at his stall".
    Post(10032, BE64(911) + std::string("\0\0\0\x09", 4) + "路人乙");
    ASSERT_TRUE(FramesUntil([&] {
        Dax::SStallsInfo* s = Stall()->GetStallsInfo(1);
        return s && s->ullSellerId == 911;
    }));
    Dax::SStallsInfo* viewed = Stall()->GetStallsInfo(1);
    ASSERT_EQ(viewed->vecGoods.size(), 3u);
    ASSERT_NE(viewed->vecGoods[0]->pItem, nullptr);
    const uint64_t gem = viewed->vecGoods[0]->pItem->GetItemInstanceID();
    EXPECT_EQ(static_cast<int>(viewed->vecGoods[0]->pItem->GetTempleteId()), kGem);
    const int copper = viewed->vecGoods[0]->nCopperPrice;
    ASSERT_NE(viewed->vecGoods[2]->pItem, nullptr) << "the copper offer";
    EXPECT_EQ(viewed->vecGoods[2]->pItem->GetItemCurrentNum(), 1000);

    // A changed price and an unknown key are refused: nothing comes.
    Dax::CStallLogic::ReqStallsBuy(911, copper - 1, 0, gem);
    Dax::CStallLogic::ReqStallsBuy(911, copper, 0, 4242);
    ASSERT_EQ(AtServer(123204, 2).size(), 2u);
    // The shown price: the gem comes into the bag, the stall comes back without it.
    const size_t stalls = HandledCount(123102);
    Dax::CStallLogic::ReqStallsBuy(911, copper, 0, gem);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(123102) > stalls && ClientCell(gem) > 0; }));
    Frames(1);
    EXPECT_EQ(Taken(123204), 1u) << "only the purchase at the shown price";
    viewed = Stall()->GetStallsInfo(1);
    ASSERT_EQ(viewed->vecGoods.size(), 2u);
    EXPECT_NE(viewed->vecGoods[0]->pItem->GetItemInstanceID(), gem);
    // Copper goods: the key with all bits set.
    Dax::CStallLogic::ReqStallsBuy(911, 0, 5, ~0ull);
    ASSERT_TRUE(FramesUntil([&] { return Stall()->GetStallsInfo(1)->vecGoods.size() == 1u; }));

    Dax::CStallLogic::ReqStallsLog();
    ASSERT_TRUE(FramesUntil([&] { return Stall()->GetStallLogList()->vecLogs.size() == 3u; }));
    const auto& logs = Stall()->GetStallLogList()->vecLogs;
    EXPECT_EQ(logs[0]->cKind, 0) << "the sale before the entry";
    EXPECT_EQ(logs[1]->cKind, 1);
    EXPECT_EQ(logs[1]->ullOtherId, 911u);
    EXPECT_EQ(logs[1]->nCopper, copper);
    ASSERT_NE(logs[1]->pItem, nullptr);
    EXPECT_EQ(logs[1]->pItem->GetItemInstanceID(), gem);
    EXPECT_LT(logs[1]->nTime, logs[2]->nTime);
}

TEST_F(StallDevServer, TheOwnStallTakesFromTheBagGivesBackTheWholeEntryAndTakesItsName)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CStallLogic::ReqStallsByPlayerId(kHeroId);
    ASSERT_TRUE(FramesUntil([&] {
        Dax::SStallsInfo* s = Stall()->GetStallsInfo(0);
        return s && s->ullSellerId == kHeroId;
    }));
    EXPECT_TRUE(Stall()->GetStallsInfo(0)->vecGoods.empty());
    // Two of the three gems go on the stall as a stack of their own; one stays in the bag.
    Dax::CStallLogic::ReqStallsProductWasAdded(kBagGem, 100, 0, 2, 0);
    ASSERT_TRUE(FramesUntil([&] { return Stall()->GetStallsInfo(0)->vecGoods.size() == 1u; }));
    Dax::SStallsGoodsInfo* goods = Stall()->GetStallsInfo(0)->vecGoods[0].get();
    ASSERT_NE(goods->pItem, nullptr);
    const uint64_t part = goods->pItem->GetItemInstanceID();
    EXPECT_NE(part, kBagGem);
    EXPECT_EQ(static_cast<int>(goods->pItem->GetTempleteId()), kGem);
    EXPECT_EQ(goods->pItem->GetItemCurrentNum(), 2);
    EXPECT_EQ(goods->nCopperPrice, 100);
    ASSERT_TRUE(FramesUntil([&] { return ClientCell(kBagGem) > 0; })) << "the rest, back in the client's bag";
    auto countOf = [&](uint64_t instance) {
        int n = 0;
        for (const fixtures::BagItemRecord& r : m_bag->items()) n += r.instanceId == instance ? r.count : 0;
        return n;
    };
    EXPECT_EQ(countOf(kBagGem), 1);
    // More than the bag holds: nothing.
    Dax::CStallLogic::ReqStallsProductWasAdded(kBagGem2, 100, 0, 4, 1);
    // Gold on offer, for copper: the key all bits but the lowest.
    Dax::CStallLogic::ReqStallsProductWasAdded(~1ull, 300, 0, 20, 1);
    ASSERT_TRUE(FramesUntil([&] { return Stall()->GetStallsInfo(0)->vecGoods.size() == 2u; }));
    ASSERT_NE(Stall()->GetStallsInfo(0)->vecGoods[1]->pItem, nullptr);
    EXPECT_EQ(static_cast<int>(Stall()->GetStallsInfo(0)->vecGoods[1]->pItem->GetTempleteId()), -2);
    EXPECT_EQ(Dax::CStallLogic::GetGoodsNum(Stall()->GetStallsInfo(0)), 1) << "gold is no goods";
    EXPECT_EQ(countOf(kBagGem2), 3) << "the whole stack of the refused put-on-shelf";

    // Taking off one of the two lifts the whole entry back into the bag.
    Dax::CStallLogic::ReqStallsOffShelf(part, 1);
    ASSERT_TRUE(FramesUntil([&] { return Stall()->GetStallsInfo(0)->vecGoods.size() == 1u && ClientCell(part) > 0; }));
    EXPECT_EQ(countOf(part), 2);
    EXPECT_EQ(static_cast<int>(Stall()->GetStallsInfo(0)->vecGoods[0]->pItem->GetTempleteId()), -2);

    Dax::CStallLogic::ReqStallsNameChange("英雄小铺");
    ASSERT_TRUE(FramesUntil([&] { return Stall()->GetStallsInfo(0)->strStallName == "英雄小铺"; }));
    EXPECT_EQ(m_play->ownStall().stallName, "英雄小铺");
}

TEST_F(StallDevServer, TheListReportsTheEarningsAndCollectingTwiceAsksTwiceAndEmptiesThem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CStallLogic::ReqStallsOpenUp(0, 6);
    ASSERT_TRUE(FramesUntil([&] { return Earnings()->GetEarnings() != nullptr; }));
    Dax::CWidgetForm* button = Window("baitan_mail_xiaoxi");
    ASSERT_NE(button, nullptr);
    Earnings()->GetEarnings()->MainBtnCallBack(button->GetChild("bagmail_icon201"));
    Frames(1);
    Dax::CWidgetForm* dialog = Window("baitan_yiyuanbao");
    ASSERT_NE(dialog, nullptr);
    Dax::CButton* collect = dynamic_cast<Dax::CButton*>(dialog->GetChild("currency_btn212"));
    ASSERT_NE(collect, nullptr);
    Earnings()->GetEarnings()->GetGoldCallBack(collect);
    Earnings()->GetEarnings()->GetGoldCallBack(collect);
    ASSERT_EQ(AtServer(122213, 2).size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(122110) >= 3u; })) << "the report and two answers";
    Frames(1);
    EXPECT_EQ(Earnings()->GetEarnings(), nullptr);
    EXPECT_EQ(Window("baitan_mail_xiaoxi"), nullptr);
    EXPECT_EQ(m_play->earnings(), 0);
    // Nothing left: the next list comes without a report.
    EXPECT_EQ(ReplyIds(m_play->Answer(123201, BE64(6).substr(4) + BE64(12).substr(4))), std::vector<uint32_t>({123101}));
}

TEST_F(StallDevServer, RequestsTheMarketCannotAnswerGetNothing)
{
    devserver::BagResponder bag(40, {}, 0, 0);
    StallResponder play(kHeroId, "hero", &bag, kGem);
    auto I32 = [](int32_t v) { return BE64(static_cast<uint32_t>(v)).substr(4); };
    auto Text = [&](const std::string& s) { return I32(static_cast<int32_t>(s.size())) + s; };
    const fixtures::WholeStallMsg partner = play.stalls()[0];
    const std::string buy = BE64(partner.sellerId) + I32(partner.goods[0].copperPrice) + I32(0) +
                            BE64(partner.goods[0].item.instanceId);
    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
    } cases[] = {
        {"a cut list request", 123201, I32(0) + I32(6).substr(0, 3)},
        {"a page that ends before it starts", 123203, std::string(1, '\0') + I32(6) + I32(6)},
        {"an unknown sort", 123203, std::string(1, '\7') + I32(0) + I32(6)},
        {"a cut player", 123202, BE64(910).substr(0, 7)},
        {"a player without a stall", 123202, BE64(4242)},
        {"a cut purchase", 123204, buy.substr(0, buy.size() - 1)},
        {"a purchase at a stall not there", 123204, BE64(4242) + buy.substr(8)},
        {"a purchase at another price", 123204, buy.substr(0, 8) + I32(1) + buy.substr(12)},
        {"an item not in the bag on the shelf", 123205, BE64(31) + I32(1) + I32(0) + I32(1) + I32(0)},
        {"a count of none on the shelf", 123205, BE64(~0ull) + I32(1) + I32(0) + I32(0) + I32(0)},
        {"a negative price on the shelf", 123205, BE64(~0ull) + I32(-1) + I32(0) + I32(5) + I32(0)},
        {"a take-off of goods not on the own stall", 123207, BE64(31) + I32(1)},
        {"a re-price of goods not on the own stall", 123206, BE64(31) + I32(kGem) + I32(1) + I32(0) + I32(0) + I32(1) + I32(1)},
        {"a search whose name runs past the end", 123208, I32(50) + "ab"},
        {"a search without its kind", 123208, Text("") + Text("路人")},
        {"a rename whose name runs past the end", 123211, I32(9) + "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(play.Answer(c.id, c.payload), "");
    }
    EXPECT_TRUE(play.taken().empty());
    EXPECT_EQ(play.stalls()[0].goods.size(), partner.goods.size()) << "nothing was sold";
    EXPECT_EQ(ReplyIds(play.Answer(123204, buy)), std::vector<uint32_t>({104102, 123102}));
    EXPECT_EQ(play.Answer(123204, buy), "") << "sold once";
}

}  // namespace
}  // namespace stalltest

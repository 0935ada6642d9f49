// The purchase confirmation over another player's stall from the loopback game server:
// it shows the goods' count and prices, buy sends 123204 with the viewed prices and the
// goods key (all bits set for copper goods, all but the lowest for gold) and no count,
// then closes, as cancel and 10034 through the hub do.
#include <string>

#include "Config/CItem.h"
#include "Logic/Stall/ConfirmBuy.h"
#include "StallDialogKit.h"

namespace stalltest {
namespace {

// Each test first delivers one stall with an item, copper and gold on sale, then opens the dialog
// on one of these goods with the prices held in the client's own record of that stall. Button
// taps, a hub message or a direct callback end the dialog. The outcome is read from the drawn
// window, from the frames that reached the server and from the dialog pointer. The stall has to
// arrive before a dialog opens, because the item pointer and the prices come out of its record.
const char* const kWin = "baitan_goumai";

class ConfirmBuy : public StallDialogTest {
protected:
    void SetUpStall()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(StallArrives(
            kSellerId, {Goods(81, kJade, 6, 120, 0), Goods(82, -1, 3000, 0, 4), Goods(83, -2, 15, 700, 2)}));
        // Viewed indexes with at(), so a stall that arrived short stops the test here instead of
        // throwing later.
        ASSERT_EQ(Stall()->GetStallsInfo(1)->vecGoods.size(), 3u);
    }
    const Dax::SStallsGoodsInfo& Viewed(size_t i) { return *Stall()->GetStallsInfo(1)->vecGoods.at(i); }
    Dax::CConfirmBuy* Open(size_t i)
    {
        const Dax::SStallsGoodsInfo& g = Viewed(i);
        return Dialogs().OpenConfirmBuy(kSellerId, g.nCopperPrice, g.nGoldPrice, g.pItem.get());
    }
};

TEST_F(ConfirmBuy, BuySendsTheViewedPricesAndTheGoodsKeyOfEachKindThenCloses)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStall());
    // Instance ids 82 and 83 must not show up in a request: copper and gold are named by their
    // keys, and only the item in the first row goes by its own id, 81.
    const struct {
        size_t goods;
        const char* name;
        const char* count;
        int copper, gold;
        unsigned long long key;
    } rows[] = {{0, "玉佩", "6", 120, 0, 81}, {1, "铜钱", "3000", 0, 4, kCopperKey}, {2, "元宝", "15", 700, 2, kGoldKey}};
    for (const auto& r : rows) {
        ASSERT_NE(Open(r.goods), nullptr);
        Frames(1);
        ASSERT_NE(Window(kWin), nullptr);
        const std::pair<const char*, std::string> drawn[] = {
            {"static_txt2", r.name},          {"edit_box1", r.count},           {"edit_box2", std::to_string(r.copper)},
            {"edit_box3", std::to_string(r.gold)}, {"static_txt5", "t101010016"}, {"currency_btn211", "t101010017"}};
        for (const auto& d : drawn) EXPECT_EQ(DrawnText(kWin, d.first), d.second) << r.goods << " " << d.first;
        Tap(In<Dax::CButton>(kWin, "currency_btn211"));
        const std::vector<std::string> sent = NewAt(123204, 1);
        ASSERT_EQ(sent.size(), 1u) << r.goods;
        EXPECT_EQ(sent[0], BE64(kSellerId) + IntsPayload({r.copper, r.gold}) + BE64(r.key)) << r.goods;
        EXPECT_TRUE(Gone(kWin)) << r.goods;
        EXPECT_EQ(Dialogs().GetConfirmBuy(), nullptr);
    }
}

TEST_F(ConfirmBuy, CancelTheHubsCloseAndABuyWithoutGoodsSendNothing)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStall());
    ASSERT_NE(Open(0), nullptr);
    Tap(In<Dax::CButton>(kWin, "currency_btn212"));
    EXPECT_TRUE(Gone(kWin));

    ASSERT_NE(Open(1), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(10034));
    EXPECT_EQ(Dialogs().GetConfirmBuy(), nullptr);
    EXPECT_EQ(Window(kWin), nullptr);

    // Prices are given but no item, so there is nothing to take a goods key from.
    Dax::CConfirmBuy* dialog = Dialogs().OpenConfirmBuy(kSellerId, 1, 2, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->BuyCallBack(nullptr);
    EXPECT_TRUE(Gone(kWin)) << "a dialog without goods only closes";
    Frames(2);
    // Covers the cancel and the hub's close above as well, since the requests are counted from the
    // hero's entry.
    EXPECT_TRUE(Got(123204).empty());
}

}  // namespace
}  // namespace stalltest

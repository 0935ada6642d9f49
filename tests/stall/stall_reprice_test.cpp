// The re-price dialog over the hero's own stall from the loopback game server: copper
// goods show only the gold row and gold goods only the copper row, on the price label's
// line; confirm sends the new prices with the goods count twice, refuses nothing or a
// negative price with the notice; take-off lifts the whole entry; the dialog goes on
// 10035 through the hub and when its goods leave the own stall.
#include <string>

#include "Config/CItem.h"
#include "Logic/Stall/AdjustGoodsInfo.h"
#include "StallDialogKit.h"

namespace stalltest {
namespace {

// Drives the dialog from both ends: the loopback server feeds the hero's stall list, OpenAdjust
// gets one entry with its prices, and the tests read the window's widgets or the frames the server
// received. The stall list has to arrive before a dialog is opened on an entry, because item and
// prices are looked up in it. A confirm goes out as 123206 and a take-off as 123207. Both payloads
// begin with the goods' key: the instance id for item goods, a fixed key for copper and gold
// goods.
const char* const kWin = "baitan_tiaozheng";

class Reprice : public StallDialogTest {
protected:
    // Gives the stall one entry of each kind: item goods under id 71, copper goods with template
    // -1 and gold goods with template -2. The last three numbers are count, copper price and gold
    // price, so entry 1 offers 5000 copper for 3 gold.
    void SetUpStall()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(StallArrives(
            kHeroId, {Goods(71, kJade, 4, 100, 5), Goods(72, -1, 5000, 0, 3), Goods(73, -2, 20, 900, 0)}));
        ASSERT_EQ(Stall()->GetStallsInfo(0)->vecGoods.size(), 3u);
    }
    // The stall entry keeps the item; this is a plain pointer into it. Look it up again after a
    // new stall list has arrived instead of holding on to it.
    Dax::CItem* OwnItem(size_t i) { return Stall()->GetStallsInfo(0)->vecGoods.at(i)->pItem.get(); }
    const Dax::SStallsGoodsInfo& Own(size_t i) { return *Stall()->GetStallsInfo(0)->vecGoods.at(i); }
    Dax::CAdjustGoodsInfo* Open(size_t i)
    {
        return Dialogs().OpenAdjust(OwnItem(i), Own(i).nCopperPrice, Own(i).nGoldPrice, 0);
    }
};

TEST_F(Reprice, EachKindOfGoodsShowsItsRowsAndIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStall());
    ASSERT_NE(Open(0), nullptr);
    ASSERT_NE(Window(kWin), nullptr);
    const float label = YOf(kWin, "static_txt4");
    const float copperRow = YOf(kWin, "currency_frame_93");
    const float goldRow = YOf(kWin, "currency_frame_94");
    // The label's line must differ from both rows' own lines, or the checks below could not tell a
    // moved row from one that stayed.
    ASSERT_NE(label, copperRow);
    ASSERT_NE(label, goldRow);
    const struct {
        size_t goods;
        const char* title;
        const char* count;
        const char* copper;
        const char* gold;
        bool copperShown, goldShown;
        float copperY, goldY;
        unsigned long long key;
    } rows[] = {{0, "t101020003", "4", "100", "5", true, true, copperRow, goldRow, 71},
                {1, "t101020001", "5000", "0", "3", false, true, copperRow, label, kCopperKey},
                {2, "t101020002", "20", "900", "0", true, false, label, goldRow, kGoldKey},
                {0, "t101020003", "4", "100", "5", true, true, copperRow, goldRow, 71}};
    // The dialog is opened again without closing the last one. The fourth row repeats the first,
    // so rows hidden or moved for copper and gold goods have to come back to their own lines.
    for (const auto& r : rows) {
        Dax::CAdjustGoodsInfo* dialog = Open(r.goods);
        ASSERT_NE(dialog, nullptr);
        Frames(1);
        EXPECT_EQ(dialog->GetCurItemId(), r.key) << r.goods;
        const std::pair<const char*, const char*> drawn[] = {{"static_txt5", r.title},
                                                             {"static_txt1", r.count},
                                                             {"currency_btn213", "t101010045"},
                                                             {"currency_btn211", "t101010047"},
                                                             {"static_txt4", "t101010048"}};
        for (const auto& d : drawn) EXPECT_EQ(DrawnText(kWin, d.first), d.second) << r.goods << " " << d.first;
        EXPECT_EQ(dialog->GetMoneyEdit()->GetText(), r.copper);
        EXPECT_EQ(dialog->GetGoldEdit()->GetText(), r.gold);
        for (const char* name : {"edit_box2", "currency_frame_93", "currency_icon_money11"})
            EXPECT_EQ(Shown(kWin, name), r.copperShown) << r.goods << " " << name;
        for (const char* name : {"edit_box3", "currency_frame_94", "currency_icon_yuanbao1"})
            EXPECT_EQ(Shown(kWin, name), r.goldShown) << r.goods << " " << name;
        // A hidden row's position is not checked, so copperY of the copper goods and goldY of the
        // gold goods are mere fillers in the table.
        if (r.copperShown) {
            EXPECT_EQ(YOf(kWin, "currency_frame_93"), r.copperY) << r.goods;
            EXPECT_EQ(YOf(kWin, "edit_box2"), r.copperY) << r.goods;
            EXPECT_GT(YOf(kWin, "currency_icon_money11"), r.copperY) << "the icon sits a little higher";
        }
        if (r.goldShown) {
            EXPECT_EQ(YOf(kWin, "currency_frame_94"), r.goldY) << r.goods;
            EXPECT_EQ(YOf(kWin, "edit_box3"), r.goldY) << r.goods;
        }
    }
    EXPECT_FALSE(DrawnIn(Window(kWin)).empty());
    ASSERT_NO_FATAL_FAILURE(Client(10035));
    EXPECT_EQ(Dialogs().GetAdjust(), nullptr);
    EXPECT_EQ(Window(kWin), nullptr);
}

TEST_F(Reprice, ConfirmSendsTheNewPricesOrRefusesNoPriceWithTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStall());
    Dax::CAdjustGoodsInfo* dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* copper;
        const char* gold;
    } refused[] = {{"0", "0"}, {"-1", "0"}, {"0", "-1"}, {"-5", "-5"}, {"", ""}};
    for (const auto& r : refused) {
        // Cleared per pair, so the comparison below demands exactly one notice from this confirm
        // and none left from the last.
        m_notices->texts.clear();
        dialog->GetMoneyEdit()->SetText(r.copper);
        dialog->GetGoldEdit()->SetText(r.gold);
        dialog->ConfirmAdjustCallBack(nullptr);
        EXPECT_EQ(m_notices->texts, std::vector<std::string>({"1:t101020004"})) << r.copper << " " << r.gold;
    }
    // Two more frames give a wrongly sent confirm time to reach the server before the list is
    // found empty.
    Frames(2);
    EXPECT_TRUE(Got(123206).empty());
    ASSERT_NE(Window(kWin), nullptr) << "the dialog stays";

    // One valid price is enough: with gold at 50 the confirm passes, and the -1 left in the copper
    // edit goes out as 0.
    dialog->GetMoneyEdit()->SetText("-1");
    dialog->GoldChange("50");
    Tap(In<Dax::CButton>(kWin, "currency_btn211"));
    const std::vector<std::string> sent = NewAt(123206, 1);
    ASSERT_EQ(sent.size(), 1u);
    // After the key come template, copper price, gold price, the last argument of OpenAdjust (0
    // from Open), and the count 4 twice.
    EXPECT_EQ(sent[0], BE64(71) + IntsPayload({kJade, 0, 50, 0, 4, 4}));
    EXPECT_TRUE(Gone(kWin));
    EXPECT_EQ(Dialogs().GetAdjust(), nullptr);

    // Copper goods with a price typed too high: the gold price is capped.
    dialog = Dialogs().OpenAdjust(OwnItem(1), 0, 3, 9);
    ASSERT_NE(dialog, nullptr);
    dialog->GoldChange("900000001");
    EXPECT_EQ(dialog->GetGoldEdit()->GetText(), "900000000");
    dialog->MoneyChange("-3");
    EXPECT_EQ(dialog->GetMoneyEdit()->GetText(), "0");
    dialog->ConfirmAdjustCallBack(nullptr);
    const std::vector<std::string> capped = NewAt(123206, 1);
    ASSERT_EQ(capped.size(), 1u);
    // The key is kCopperKey and not the entry's instance id 72. The 9 given to OpenAdjust comes
    // back as the fourth number, after the capped gold price.
    EXPECT_EQ(capped[0], BE64(kCopperKey) + IntsPayload({-1, 0, 900000000, 9, 5000, 5000}));
}

TEST_F(Reprice, TakeOffLiftsTheWholeEntryAndADialogWithoutGoodsOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStall());
    Dax::CAdjustGoodsInfo* dialog = Open(2);
    ASSERT_NE(dialog, nullptr);
    Tap(In<Dax::CButton>(kWin, "currency_btn213"));
    const std::vector<std::string> off = NewAt(123207, 1);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0], BE64(kGoldKey) + IntsPayload({20}));
    EXPECT_TRUE(Gone(kWin));

    // No goods given (a null item changes nothing): take-off sends key 0 and count 0,
    // confirm only closes.
    dialog = Dialogs().OpenAdjust(nullptr, 1, 2, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsDataSet());
    // The prices 1 and 2 would pass the price check, so it is the missing goods that keep this
    // confirm from sending.
    dialog->ConfirmAdjustCallBack(nullptr);
    EXPECT_TRUE(Gone(kWin));
    EXPECT_TRUE(Got(123206).empty());
    dialog = Dialogs().OpenAdjust(nullptr, 1, 2, 3);
    ASSERT_NE(dialog, nullptr);
    dialog->OffShelfCallBack(nullptr);
    const std::vector<std::string> empty = NewAt(123207, 1);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0], BE64(0) + IntsPayload({0}));
    EXPECT_TRUE(Gone(kWin));
}

TEST_F(Reprice, TheDialogGoesWhenItsGoodsLeaveTheOwnStall)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStall());
    // Copper goods are matched by template, so a new instance id keeps the dialog.
    ASSERT_NE(Open(1), nullptr);
    // Id 72 became 99 and the count fell from 5000 to 100; template -1 alone keeps the dialog
    // open.
    ASSERT_NO_FATAL_FAILURE(StallArrives(kHeroId, {Goods(71, kJade, 4, 100, 5), Goods(99, -1, 100, 0, 3)}));
    EXPECT_NE(Dialogs().GetAdjust(), nullptr);
    // A third player's stall is not the own one.
    ASSERT_NO_FATAL_FAILURE(StallArrives(kSellerId, {}));
    EXPECT_NE(Dialogs().GetAdjust(), nullptr);
    ASSERT_NO_FATAL_FAILURE(StallArrives(kHeroId, {Goods(71, kJade, 4, 100, 5)}));
    EXPECT_EQ(Dialogs().GetAdjust(), nullptr) << "the copper goods are gone";
    EXPECT_EQ(Window(kWin), nullptr);

    // Item goods by instance id.
    ASSERT_NE(Dialogs().OpenAdjust(OwnItem(0), 100, 5, 0), nullptr);
    // Goods 71 moved to second place with another count and price, and goods of the same template
    // stand first. Only a match by instance id finds the right entry.
    ASSERT_NO_FATAL_FAILURE(StallArrives(kHeroId, {Goods(72, kJade, 4, 100, 5), Goods(71, kJade, 1, 7, 0)}));
    EXPECT_NE(Dialogs().GetAdjust(), nullptr);
    // Goods of the same template remain under id 72, yet the dialog must close, since 71 is gone.
    ASSERT_NO_FATAL_FAILURE(StallArrives(kHeroId, {Goods(72, kJade, 4, 100, 5)}));
    EXPECT_EQ(Dialogs().GetAdjust(), nullptr);
}

}  // namespace
}  // namespace stalltest

// The stall market's goods grid and its two views, through the hub against the loopback
// game server: the hero's own stall (copper and gold in slots 0 and 1, rename with the
// keyboard move, put on and take off the shelf) and another player's stall (its goods
// from slot 0, the seller's buttons, stepping to the previous and next stall across
// pages and past the hero's own, buying, back to the list).
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CScrollWidget.h"
#include "StallMarketKit.h"
#include "Utility/Utility.h"

namespace stalltest {
namespace {

// Works the stall window by calling its logic's callbacks directly and by sending it server
// messages: lists as 123101, 123103 or 123108 and whole stalls as 123102. A typical test opens the
// window, delivers a list, views one of its rows, delivers that seller's stall and then reads the
// grid's slots and the requests that reached the server. The hero's own record and the viewed one
// are held separately, and the tab decides which the grid shows. Requests read through Got and
// AskedStalls add up over a test, so the expected lists grow from step to step.
std::string StrBE(const std::string& s)
{
    // The length counts bytes, not characters: in UTF-8 the name 卖家1 takes 3 + 3 + 1 = 7 bytes, so
    // 00 00 00 07 goes in front of it.
    const uint32_t n = static_cast<uint32_t>(s.size());
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + s;
}

// Writes the number highest byte first, as the client's requests carry it: 20 becomes 00 00 00 14.
// The shifts work on the unsigned value, so a negative number gives its two's complement bytes.
std::string BE32(int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    return std::string{char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
}

class StallViews : public StallMarketTest {
protected:
    // The hero's own stall as the server sends it.
    void OwnStall(const std::vector<fixtures::StallGoods>& goods)
    {
        // The seller id makes this the own stall; another player's stall comes in the same message
        // with his id. Server returns once the client has handled it, so the slots can be read
        // straight after.
        ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(kHeroId, "hero", goods).Encode()));
    }
    // Another player's stall opened from row `row` of the list shown.
    void View(int row)
    {
        // The row tap selects and the second callback opens what is selected, so the order
        // matters. Rows count from the top of the page shown, not of the whole list: on a page
        // starting at 6, row 1 is stall 7.
        Stall()->StallItemCallBack(Stall()->GetStallRow(row));
        Stall()->StallGoodsCallBack(nullptr);
    }
    std::vector<uint64_t> AskedStalls(size_t n)
    {
        // The number passed is how many requests to wait for, not a limit: the result holds all of
        // them since the hero entered, oldest first.
        std::vector<uint64_t> out;
        for (const std::string& p : Got(123202, n)) out.push_back(ReadBE64(p));
        return out;
    }
    // A label's text under `form`, "<missing>" when the form or the label is not there.
    static std::string TextOf(Dax::CWidgetForm* form, const char* name)
    {
        // A child of another type fails the cast and also counts as missing, so a label that is
        // there but empty stays distinguishable.
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<missing>");
    }
};

TEST_F(StallViews, TheOwnTabPutsCopperAndGoldFirstAndActsOnItsSlots)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    EXPECT_EQ(AskedStalls(1), std::vector<uint64_t>{kHeroId}) << "no own record yet: the tab asks for it";
    ASSERT_NE(Stall()->GetMyStallForm(), nullptr);

    // Before the record: copper and gold go on sale from slots 0 and 1, take-off finds nothing.
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(0));
    // Slot 0 is selected at this point, yet without a record there is no entry to lift, so no
    // 123207 may go out.
    Stall()->GoodsOffShelfCallBack(nullptr);
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(1));
    std::vector<std::string> offered = Posted(10041, 2);
    ASSERT_EQ(offered.size(), 2u);
    // Read as signed numbers the two keys are -1 and -2, the same values the copper and gold
    // templates have in the item table.
    EXPECT_EQ(ReadBE64(offered[0]), kCopperKey);
    EXPECT_EQ(ReadBE64(offered[1]), kGoldKey);
    EXPECT_TRUE(Got(123207).empty());

    // A copper offer late in the list, then three items.
    ASSERT_NO_FATAL_FAILURE(OwnStall({Goods(41, kGem, 300, 0), Goods(42, kGem, 0, 7, 20),
                                      Goods(43, kQualityItem + 2, 5, 6), Goods(44, kCopper, 0, 50)}));
    // Slots 0 and 1 belong to copper and gold whether or not they are on sale, and the items
    // follow in the server's order. Here offer 44 goes to slot 0, the gold template to slot 1, and
    // goods 41, 42 and 43 to slots 2, 3 and 4.
    EXPECT_EQ(SlotText(0, "static_txt1"), "铜钱");
    EXPECT_EQ(SlotText(0, "static_txt3"), "50") << "the copper offer keeps slot 0 however late it comes";
    EXPECT_EQ(SlotText(1, "static_txt1"), "元宝") << "no gold offer: the gold template, no price";
    EXPECT_EQ(SlotText(1, "static_txt2"), "t101020011");
    EXPECT_EQ(SlotText(1, "static_txt3"), "");
    EXPECT_EQ(SlotText(2, "static_txt1"), "玉佩");
    EXPECT_EQ(SlotText(4, "static_txt1"), "品2");
    EXPECT_EQ(SlotText(5, "static_txt1"), "");
    ASSERT_NE(Stall()->GetMyStallForm(), nullptr);
    Dax::CEditbox* name = dynamic_cast<Dax::CEditbox*>(Stall()->GetMyStallForm()->GetChild("static_txt2"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), "hero的店");
    // The texts can be read at once, but the checks on what is drawn need a frame to have been
    // rendered with the new record.
    Frames(1);
    EXPECT_TRUE(Drawn(SlotLabel(1, "static_txt1")) && Drawn(SlotLabel(4, "static_txt1"))) << "the grid is drawn";
    EXPECT_FALSE(Drawn(SlotLabel(5, "static_txt1"))) << "an empty slot has no name to draw";
    EXPECT_TRUE(Drawn(name)) << "and the stall's name";
    ASSERT_NE(Stall()->GetSearchForm(), nullptr);
    EXPECT_FALSE(Drawn(Stall()->GetSearchForm())) << "the list is hidden";

    // Slot 1 without gold on sale opens the put-on-shelf dialog; slot 0 re-prices the copper.
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(1));
    offered = Posted(10041);
    // One new message only: the two offers made before the record came were already taken by the
    // earlier read.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(ReadBE64(offered[0]), kGoldKey);
    Stall()->ItemClickCallBack(Stall()->GetGoodsIconBox(0));
    EXPECT_EQ(Stall()->GetSelectIndex(), 0) << "the copper icon acts as its slot";
    EXPECT_EQ(ItemTip(), (std::pair<int, int>{0, 0})) << "and shows no tip";
    EXPECT_EQ(AdjustDialog(), std::to_string(kCopperKey) + " 50") << "the re-price dialog on the copper's prices";

    // Take-off lifts the whole selected entry; an empty slot or no selection sends nothing.
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(3));
    // Slot 3 is the second item, goods 42 with a count of 20. Slot 7 lies past the last filled
    // slot, 4, and so has no entry.
    Stall()->GoodsOffShelfCallBack(nullptr);
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(7));
    Stall()->GoodsOffShelfCallBack(nullptr);
    Stall()->UnSelect();
    Stall()->GoodsOffShelfCallBack(nullptr);
    const std::vector<std::string> off = Got(123207, 1);
    ASSERT_EQ(off.size(), 1u);
    // The request names the instance and its full count, 20; the player is not asked for a part of
    // the stack.
    EXPECT_EQ(off[0], BE64(42) + BE32(20));

    // The put-on-shelf button opens the bag in its stall state.
    TakeHandled();
    Dax::CWidgetForm* own = Stall()->GetMyStallForm();
    ASSERT_NE(own, nullptr);
    Stall()->GoodsShelvesCallBack(own->GetChild("currency_btn413"));
    // The wait relies on the handled messages having been emptied before the tap, otherwise an
    // older 10036 could end it early.
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10036) >= 1; }, 50));
    EXPECT_EQ(TakeHandledOf({143, 10036}), (std::vector<unsigned int>{143, 10036}));

    // Back on the own tab the record is shown without asking again.
    ASSERT_NO_FATAL_FAILURE(Tab(0));
    // The same form pointer is used across both tab changes: leaving the tab hides the form and
    // does not destroy it.
    EXPECT_FALSE(own->isVisible());
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    EXPECT_TRUE(own->isVisible());
    // Still the single request from the first visit, because the record now held is enough to fill
    // the tab.
    EXPECT_EQ(Got(123202).size(), 1u);
}

TEST_F(StallViews, LeavingTheOwnTabClosesItsRepriceDialog)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    ASSERT_NO_FATAL_FAILURE(OwnStall({Goods(44, kCopper, 0, 50)}));
    Stall()->ItemClickCallBack(Stall()->GetGoodsIconBox(0));
    // Stops the test if the dialog never opened; without this the null check at the end would pass
    // for the wrong reason.
    ASSERT_EQ(AdjustDialog(), std::to_string(kCopperKey) + " 50");
    ASSERT_NO_FATAL_FAILURE(Tab(0));
    EXPECT_EQ(Stall()->GetDialogs().GetAdjust(), nullptr) << "the re-price dialog belongs to the own tab";
}

TEST_F(StallViews, ClosingADialogDoesNotStandInForTheOwnStall)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The stall's dialogs close before the own tab was ever visited.
    for (unsigned int close : {10034u, 10035u, 10042u}) Post(close);
    // 10042 is the last of the three posted, so its handling is the one to wait for.
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10042) >= 1; }, 50));
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    // The tab asks only while no own record is held. Had one of the closes created an empty
    // record, the request would be missing here.
    EXPECT_EQ(AskedStalls(1), std::vector<uint64_t>{kHeroId}) << "no own stall is held yet: the tab asks for it";
}

TEST_F(StallViews, RenamingSendsOnlyATypedNameAndTheKeyboardMovesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    ASSERT_NO_FATAL_FAILURE(OwnStall({}));
    // No goods: copper and gold stand in slots 0 and 1 without a price, the rest are empty.
    EXPECT_EQ(SlotText(0, "static_txt1"), "铜钱");
    EXPECT_EQ(SlotText(0, "static_txt2"), "t101020011");
    EXPECT_EQ(SlotText(0, "static_txt3"), "");
    EXPECT_EQ(SlotText(1, "static_txt1"), "元宝");
    EXPECT_EQ(SlotText(1, "static_txt2"), "t101020011");
    // The grid has twelve slots, so with two taken by copper and gold, slots 2 to 11 have to be
    // empty.
    for (int i = 2; i < 12; ++i) EXPECT_EQ(SlotText(i, "static_txt1"), "") << i;
    Dax::CWidgetForm* main = Window("baitan_main");
    ASSERT_NE(main, nullptr);
    // Taken before the keyboard move, because the window has to return to exactly this height
    // afterwards.
    const float savedY = main->getPositionY();
    ASSERT_NE(Stall()->GetMyStallForm(), nullptr);
    Dax::CEditbox* name = dynamic_cast<Dax::CEditbox*>(Stall()->GetMyStallForm()->GetChild("static_txt2"));
    ASSERT_NE(name, nullptr);

    // Starting to edit empties the box, so the old name is not sent back as if it had been typed.
    // The rename that follows finds no text and must send nothing.
    Stall()->AttachMyStallNameEdit(name);
    EXPECT_EQ(name->GetText(), "");
    Stall()->ChangeNameCallBack(nullptr);
    // The window's move takes time, so its position is compared only after some has passed; the
    // same holds for the way back.
    Pass(0.2f);
    EXPECT_FLOAT_EQ(main->getPositionY(), 0.65f * PixelToPhysical(640.f)) << "raised over the keyboard";
    // Ending the edit does two things: it lowers the window and, since nothing was typed, puts the
    // stored name back.
    Stall()->DetachMyStallNameEdit(name);
    Pass(0.2f);
    EXPECT_FLOAT_EQ(main->getPositionY(), savedY);
    EXPECT_EQ(name->GetText(), "hero的店") << "left empty, the box shows the stall's name again";

    name->SetText("新摊名");
    Stall()->ChangeNameCallBack(nullptr);
    const std::vector<std::string> renamed = Got(123211, 1);
    // The count covers both renames, the empty one above and this one, so a request sent for the
    // empty box would make it 2.
    ASSERT_EQ(renamed.size(), 1u) << "an empty box sent nothing";
    EXPECT_EQ(renamed[0], StrBE("新摊名"));
}

TEST_F(StallViews, GoodsSlotsShowTheirPricesByCurrency)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // List takes the start, the end, the total, the kind and the number of entries. Without ids of
    // their own, the sellers on a page from 0 are numbered from 100, so row 0 is seller 100.
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 1, 0, 1).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(0));
    // One row of expectations per goods: the texts of the slot's two price labels, whether the
    // copper icon beside the first shows, and the image beside the second.
    struct Case {
        int copper, gold;
        const char* first;
        const char* second;
        bool copperIcon;
        const char* secondImage;  // null: hidden
    };
    // A single price stands in the second label, with the caption text in the first. Only when
    // both currencies are asked does copper move to the first label and gold take the second.
    // Amounts are grouped in thousands, so 1234567 reads 1,234,567, and with no price at all both
    // icons are hidden.
    const Case cases[] = {
        {0, 0, "t101020011", "", false, nullptr},
        {1234567, 0, "t101020011", "1,234,567", false, "currency_icon_money1.png"},
        {0, 50, "t101020011", "50", false, "currency_icon_yuanbao.png"},
        {1500, 2000, "1,500", "2,000", true, "currency_icon_yuanbao.png"},
    };
    std::vector<fixtures::StallGoods> goods;
    // The size is read before the element is added, so the instance ids run 60, 61, 62, 63.
    for (const Case& c : cases) goods.push_back(Goods(60 + goods.size(), kGem, c.copper, c.gold));
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(100, "卖家0", goods).Encode()));
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(SlotText(i, "static_txt2"), c.first) << c.copper << "/" << c.gold;
        EXPECT_EQ(SlotText(i, "static_txt3"), c.second) << c.copper << "/" << c.gold;
        ASSERT_NE(SlotImage(i, "currency_icon_money11"), nullptr);
        EXPECT_EQ(SlotImage(i, "currency_icon_money11")->isVisible(), c.copperIcon) << c.copper << "/" << c.gold;
        // Despite its name this image serves both currencies: for goods priced in copper alone it
        // shows the copper icon.
        Dax::CStaticImage* second = SlotImage(i, "currency_icon_yuanbao1");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->isVisible(), c.secondImage != nullptr) << c.copper << "/" << c.gold;
        // A hidden image may still hold an earlier file name, so the name is compared only where
        // the image should show.
        if (c.secondImage) {
            EXPECT_EQ(second->GetStrImage(), c.secondImage) << c.copper << "/" << c.gold;
        }
    }

    // A selected slot past the last goods buys nothing; gold goods carry all bits but the lowest.
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(4));
    // Four goods fill slots 0 to 3, so slot 4 can be selected but has nothing to buy and no dialog
    // opens.
    Stall()->BuyGoodsCallBack(nullptr);
    EXPECT_EQ(BuyDialog(), "");
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(100, "卖家0", {Goods(9, kGold, 70, 0)}).Encode()));
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(0));
    Stall()->BuyGoodsCallBack(nullptr);
    // The text gives the seller, the copper price, the gold price and the goods key: gold sold by
    // 100 for 70 copper. Instance id 9 does not appear, as the key takes its place.
    EXPECT_EQ(BuyDialog(), "100 70 0 " + std::to_string(kGoldKey));
}

TEST_F(StallViews, NameColoursFollowQualityAndForEquipmentTheAppendLevel)
{
    // The first number is an item quality in the first table and an append level in the second.
    struct Case {
        int quality;
        unsigned char r, g, b;
    };
    const Case plain[] = {{0, 225, 225, 225}, {1, 225, 225, 0},  {2, 0, 225, 0},
                          {3, 0, 0, 225},     {4, 160, 32, 240}, {5, 255, 97, 0}};
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 1, 0, 1).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(0));
    std::vector<fixtures::StallGoods> goods;
    // The template ids run upwards from kQualityItem, one for each quality, so slot i holds the
    // item of quality i.
    for (const Case& c : plain) goods.push_back(Goods(70 + goods.size(), kQualityItem + c.quality, 1, 0));
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(100, "卖家0", goods).Encode()));
    for (int i = 0; i < 6; ++i) {
        Dax::CStaticText* label = dynamic_cast<Dax::CStaticText*>(SlotLabel(i, "static_txt1"));
        ASSERT_NE(label, nullptr);
        // Reads the colour off the label in the grid, so this half covers the way from the
        // server's goods to the slot, while the calls below test the colour choice alone.
        const engine::Color3B shown = label->GetColor();
        EXPECT_EQ(shown.r, plain[i].r) << "quality " << plain[i].quality;
        EXPECT_EQ(shown.g, plain[i].g) << "quality " << plain[i].quality;
        EXPECT_EQ(shown.b, plain[i].b) << "quality " << plain[i].quality;
    }
    // The array is left unset on purpose: the call has to write all three parts even without an
    // item, and then gives the plain grey.
    unsigned char none[3];
    Dax::CStallLogic::GetColorType(nullptr, none);
    EXPECT_EQ(std::vector<int>(none, none + 3), (std::vector<int>{225, 225, 225}));

    // Equipment: the append level decides up to 6; from 7 on its own colour (here none) stays.
    const Case byLevel[] = {{0, 225, 225, 225}, {1, 225, 225, 225}, {2, 225, 225, 0}, {3, 225, 225, 0},
                            {4, 0, 225, 0},     {5, 0, 0, 225},     {6, 160, 32, 240}, {7, 225, 225, 225}};
    for (const Case& c : byLevel) {
        // A fresh object for each level, so no colour or level carries over from the pass before.
        Dax::CEquipment equipment;
        equipment.SetAttributs(static_cast<unsigned char>(c.quality));
        unsigned char colour[3];
        Dax::CStallLogic::GetColorType(&equipment, colour);
        // The scale differs from the one for quality: quality 1 is already yellow, while levels 0
        // and 1 both stay grey and yellow starts at level 2.
        EXPECT_EQ(std::vector<int>(colour, colour + 3), (std::vector<int>{c.r, c.g, c.b})) << "level " << c.quality;
    }
}

TEST_F(StallViews, AnotherPlayersStallShowsTwelveGoodsAndItsSellerButtons)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 2, 0, 2).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(1));
    EXPECT_EQ(AskedStalls(1), std::vector<uint64_t>{101});
    Dax::CWidgetForm* view = Stall()->GetOtherStallFormIfAny();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    ASSERT_NE(Stall()->GetSearchForm(), nullptr);
    EXPECT_FALSE(Stall()->GetSearchForm()->isVisible());
    // The seller's name is known from the list entry, so the view can show it while the request
    // for his goods is still open.
    EXPECT_EQ(TextOf(view, "static_txt1"), "卖家1")
        << "the names show before the goods come";

    std::vector<fixtures::StallGoods> goods;
    // Thirteen goods for twelve slots. The last one has a name of its own, 品1, so it would be
    // noticed in any slot, and the prices 10 + i tell the others apart: slot 11 shows 21.
    for (int i = 0; i < 13; ++i) goods.push_back(Goods(200 + i, i == 12 ? kQualityItem + 1 : kGem, 10 + i, 0));
    // Copper sits in the middle on purpose: the own tab would move it to slot 0, but here it has
    // to stay in slot 2.
    goods[2] = Goods(202, kCopper, 0, 9);
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(101, "卖家1", goods).Encode()));
    EXPECT_EQ(SlotText(0, "static_txt1"), "玉佩");
    EXPECT_EQ(SlotText(2, "static_txt1"), "铜钱") << "another stall keeps the server's order";
    EXPECT_EQ(SlotText(11, "static_txt3"), "21");
    for (int i = 0; i < 12; ++i) EXPECT_NE(SlotText(i, "static_txt1"), "品1") << "the thirteenth is not shown";
    EXPECT_EQ(TextOf(view, "static_txt2"), "卖家1的店");
    Frames(1);
    EXPECT_TRUE(Drawn(view->GetChild("static_txt2")) && Drawn(SlotLabel(2, "static_txt1")))
        << "the view and its grid are drawn";
    EXPECT_FALSE(Drawn(Stall()->GetSearchForm())) << "the list is hidden";

    // Icon taps tip the items, never copper or gold.
    Stall()->ItemClickCallBack(Stall()->GetGoodsIconBox(2));
    EXPECT_EQ(ItemTip(), (std::pair<int, int>{0, 0}));
    Stall()->ItemClickCallBack(Stall()->GetGoodsIconBox(0));
    EXPECT_EQ(ItemTip(), (std::pair<int, int>{kGem, 5}));

    // The seller's record, a private chat and a refresh.
    Stall()->OtherSellerInfoCallBack(nullptr);
    const std::vector<std::string> record = Got(103203, 2);
    // One tap asks twice about the same player; the two requests differ only in their last byte, 0
    // and then 1.
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0], BE64(101) + std::string(1, '\0'));
    EXPECT_EQ(record[1], BE64(101) + std::string(1, '\1'));
    Stall()->SpeakToSellerCallBack(nullptr);
    const std::vector<std::string> chat = Posted(149);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0], StrBE("卖家1") + BE64(101)) << "the name first, then the id";
    Stall()->RefreshStallInfoCallBack(nullptr);
    // The first request came from opening the view and the second is the refresh, for the same
    // seller.
    EXPECT_EQ(AskedStalls(2).back(), 101u);

    // Buying: nothing selected does nothing; the dialog gets the viewed prices, and copper
    // goods the key with all bits set.
    Stall()->BuyGoodsCallBack(nullptr);
    EXPECT_EQ(BuyDialog(), "");
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(11));
    Stall()->BuyGoodsCallBack(nullptr);
    // Slot 11 holds goods 200 + 11 = 211 at 10 + 11 = 21 copper; an item's key is its instance id.
    EXPECT_EQ(BuyDialog(), "101 21 0 211");
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(2));
    EXPECT_EQ(Stall()->GetSelectIndex(), 2);
    Stall()->BuyGoodsCallBack(nullptr);
    // This entry arrived with instance id 202, but the dialog gets the copper key in its place.
    EXPECT_EQ(BuyDialog(), "101 0 9 " + std::to_string(kCopperKey));

    // Back to the list: the view goes, the list and no selection come back.
    Stall()->ReturnStallListCallBack(nullptr);
    // The view is hidden and kept, so the pointer taken earlier is still the form in use.
    ASSERT_EQ(Stall()->GetOtherStallFormIfAny(), view);
    EXPECT_FALSE(view->isVisible());
    ASSERT_NE(Stall()->GetSearchForm(), nullptr);
    EXPECT_TRUE(Stall()->GetSearchForm()->isVisible());
    // -1 stands for no selection; a slot number left over from this stall would otherwise point
    // into the next one viewed.
    EXPECT_EQ(Stall()->GetSelectIndex(), -1);
}

TEST_F(StallViews, SlotTapsMoveTheOneHighlight)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 1, 0, 1).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(0));
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(3));
    ASSERT_NE(Stall()->GetSelectEffect(), nullptr);
    // The highlight is a child of the slot's form, so its parent tells which slot is marked.
    EXPECT_EQ(Stall()->GetSelectEffect()->getParent(), Stall()->GetGoodsItemForm(3));
    Stall()->GoodsItemCallBack(Stall()->GetGoodsItemForm(7));
    ASSERT_NE(Stall()->GetSelectEffect(), nullptr);
    EXPECT_EQ(Stall()->GetSelectEffect()->getParent(), Stall()->GetGoodsItemForm(7));
    ASSERT_NE(Stall()->GetGoodsItemForm(3), nullptr);
    ASSERT_NE(Stall()->GetGoodsItemForm(4), nullptr);
    // Slot 4 was never selected and serves as the measure: an equal number of children means the
    // highlight was moved out of slot 3, not added a second time.
    EXPECT_EQ(Stall()->GetGoodsItemForm(3)->getChildren().size(),
              Stall()->GetGoodsItemForm(4)->getChildren().size())
        << "slot 3 lost its highlight";
    EXPECT_EQ(Stall()->GetSelectIndex(), 7);
    // A few frames give a posted message time to be handled before its absence is checked.
    Frames(3);
    EXPECT_TRUE(HandledOf(10041).empty()) << "outside the own tab a tap only selects";
}

TEST_F(StallViews, OneSortMarkerFollowsTheSortChosenAndAFilterClearsIt)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Stall()->GetSearchForm(), nullptr);
    Dax::CWidget* byLevel = Stall()->GetSearchForm()->GetChild("currency_paixu_d4");
    Dax::CWidget* byGoods = Stall()->GetSearchForm()->GetChild("currency_paixu_d5");
    ASSERT_NE(byLevel, nullptr);
    ASSERT_NE(byGoods, nullptr);
    Stall()->SortByLevel(byLevel);
    ASSERT_NE(Stall()->GetSortMark(), nullptr);
    // Like the slot highlight, the marker hangs under the widget it marks, so its parent shows the
    // sort chosen.
    EXPECT_EQ(Stall()->GetSortMark()->getParent(), byLevel);
    Stall()->SortByGoodsNum(byGoods);
    ASSERT_NE(Stall()->GetSortMark(), nullptr);
    EXPECT_EQ(Stall()->GetSortMark()->getParent(), byGoods) << "the one marker moves";
    // The two headers have the same number of children without a marker, so a difference of one
    // means that just the second carries it.
    EXPECT_EQ(byLevel->getChildren().size(), byGoods->getChildren().size() - 1);
    Stall()->GoldStallBtnCallBack(nullptr);
    EXPECT_EQ(Stall()->GetSortMark(), nullptr);
    EXPECT_EQ(byLevel->getChildren().size(), byGoods->getChildren().size());
}

TEST_F(StallViews, PreviousAndNextStepAcrossPagesAndPastTheHerosOwnStall)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Page 6..11 of 14: the hero sells at 8.
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(6, 12, 14, 0, 6, {106, 107, kHeroId, 109, 110, 111}).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(1));
    // The index counts over the whole list: the page starts at 6 and row 1 was opened, so 6 + 1 =
    // 7.
    EXPECT_EQ(Stall()->GetStallIndex(), 7);
    Stall()->NextStallInfoCallBack(nullptr);
    // From 7 the next position is 8, the hero's own stall, so the step goes on to 9 and only
    // seller 109 is asked for.
    EXPECT_EQ(AskedStalls(2), (std::vector<uint64_t>{107, 109})) << "the hero's own stall is skipped";
    EXPECT_EQ(Stall()->GetStallIndex(), 9);

    // Back to 6, then previous: the page before is asked for and its last stall shown.
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(109, "卖家9", {}).Encode()));
    Stall()->LastStallInfoCallBack(nullptr);  // 8 is the hero's: on to 7
    Stall()->LastStallInfoCallBack(nullptr);  // 6
    EXPECT_EQ(AskedStalls(4), (std::vector<uint64_t>{107, 109, 107, 106}));
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(106, "卖家6", {}).Encode()));
    Stall()->LastStallInfoCallBack(nullptr);
    const std::vector<std::string> page = Got(123203, 1);
    ASSERT_EQ(page.size(), 1u);
    // Kind 0, start 0, end 6: the page before the one that starts at 6, with the list's own kind
    // kept.
    EXPECT_EQ(page[0], std::string(1, '\0') + BE32(0) + BE32(6));
    // The wait state remembers the direction until the page comes: 2 after a previous step, 3
    // after a next step, 0 when nothing is pending.
    EXPECT_EQ(Stall()->GetWaitStall(), 2);
    EXPECT_EQ(Got(123202).size(), 4u) << "nothing asked before the page comes";
    ASSERT_NO_FATAL_FAILURE(Server(123103, List(0, 6, 14, 0, 6).Encode()));
    EXPECT_EQ(Stall()->GetWaitStall(), 0);
    // Going backwards enters the new page from its end: stall 5 of 0 to 5, which is seller 105.
    EXPECT_EQ(AskedStalls(5).back(), 105u) << "the last stall of the previous page";
    EXPECT_EQ(Stall()->GetStallIndex(), 5);

    // At 13 of 14, next only warns.
    ASSERT_NO_FATAL_FAILURE(Server(123103, List(12, 18, 14, 0, 2).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(1));
    // This page holds only stalls 12 and 13 of the 14 although its end is given as 18, so row 1 is
    // the last stall there is.
    EXPECT_EQ(Stall()->GetStallIndex(), 13);
    // Five requests were counted above and opening this view makes the sixth. Waiting for it first
    // keeps it from arriving late and being taken for one from the next step.
    const size_t asked = Got(123202, 6).size();
    Stall()->NextStallInfoCallBack(nullptr);
    EXPECT_EQ(Got(123202).size(), asked);
    EXPECT_EQ(Stall()->GetStallIndex(), 13);
    ASSERT_FALSE(m_watch.notices.empty());
    EXPECT_EQ(m_watch.notices.back(), (std::pair<std::string, int>{"t101020028", 0}));
}

// A page placed at the ends of the 32-bit range: a step measured from its start neither
// wraps nor lands outside the page.
TEST_F(StallViews, StepsAgainstAPageAtTheEndsOfTheIntRangeDoNotWrap)
{
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    // Ids of 200 and up mark the pages at the ends of the range, so a request shows whether its
    // seller was taken from such a page.
    const std::vector<uint64_t> far = {200, 201, 202, 203, 204, 205};
    ASSERT_NO_FATAL_FAILURE(Open());

    // Viewing 3 when a page from the lowest start arrives: previous finds no entry there.
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 14, 0, 6).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(3));
    // Moves the page away from under the open view. The step goes to 2, and its distance from the
    // page's start is 2 + 2147483648 = 2147483650, more than a 32-bit int holds; wrapped, it would
    // turn negative.
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(kMin, kMin + 6, 14, 0, 6, far).Encode()));
    Stall()->LastStallInfoCallBack(nullptr);
    // The index still moves from 3 to 2 although no entry of the page stands there.
    EXPECT_EQ(Stall()->GetStallIndex(), 2);
    EXPECT_EQ(AskedStalls(1), (std::vector<uint64_t>{103})) << "nothing asked off the page";

    // A previous step waiting for its page gets one from the highest start: one stall of it is asked for.
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(6, 12, 14, 0, 6).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(0));
    Stall()->LastStallInfoCallBack(nullptr);
    // The view was on stall 6, the first of its page, so stall 5 is off the page and the step has
    // to wait.
    ASSERT_EQ(Stall()->GetWaitStall(), 2);
    // Six entries from kMax - 5 reach exactly kMax, so a count one past the last entry would
    // already overflow.
    ASSERT_NO_FATAL_FAILURE(Server(123103, List(kMax - 5, kMax, 14, 0, 6, far).Encode()));
    EXPECT_EQ(Stall()->GetWaitStall(), 0);
    const std::vector<uint64_t> asked = AskedStalls(3);
    ASSERT_EQ(asked.size(), 3u);
    // Any seller of the page is accepted; what matters is that one is asked for and that it comes
    // from this page.
    EXPECT_GE(asked[2], 200u);
    EXPECT_LE(asked[2], 205u);

    // The same for a next step and a page from the lowest start.
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 14, 0, 6).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(5));
    Stall()->NextStallInfoCallBack(nullptr);
    // Stall 5 was the last of its page, so the step to 6 waits for the following one.
    ASSERT_EQ(Stall()->GetWaitStall(), 3);
    ASSERT_NO_FATAL_FAILURE(Server(123103, List(kMin, kMin + 6, 14, 0, 6, far).Encode()));
    EXPECT_EQ(Stall()->GetWaitStall(), 0);
    // Three requests were counted before; opening row 5 is the fourth and the stall taken from the
    // new page the fifth.
    const std::vector<uint64_t> next = AskedStalls(5);
    ASSERT_EQ(next.size(), 5u);
    EXPECT_GE(next[4], 200u);
    EXPECT_LE(next[4], 205u);
}

TEST_F(StallViews, AStepWaitingForAPageIsDroppedWhenTheBrowseTabIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 14, 0, 6).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(5));
    Stall()->NextStallInfoCallBack(nullptr);
    const std::vector<std::string> page = Got(123203, 1);
    ASSERT_EQ(page.size(), 1u);
    // The page asked for follows the current one directly: start 6, end 12.
    EXPECT_EQ(page[0], std::string(1, '\0') + BE32(6) + BE32(12));
    EXPECT_EQ(Stall()->GetWaitStall(), 3);
    // The tab changes while the page is still on its way, so the answer below arrives with nobody
    // waiting for it.
    ASSERT_NO_FATAL_FAILURE(Tab(1));
    ASSERT_NO_FATAL_FAILURE(Server(123103, List(6, 12, 14, 0, 6).Encode()));
    EXPECT_EQ(Stall()->GetWaitStall(), 0);
    // Had the step survived the tab change, the late page would have added a request for one of
    // its sellers after the hero's.
    EXPECT_EQ(AskedStalls(2), (std::vector<uint64_t>{105, kHeroId})) << "only the own tab's request followed";
}

TEST_F(StallViews, TheFirstStallAndTheEndOfAHeldResultOnlyWarn)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(123101, List(0, 6, 3, 0, 3).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(0));
    Stall()->LastStallInfoCallBack(nullptr);
    // At position 0 there is nothing before, so the index stays and no page is asked for; the
    // player only gets the notice.
    EXPECT_EQ(Stall()->GetStallIndex(), 0);
    ASSERT_FALSE(m_watch.notices.empty());
    EXPECT_EQ(m_watch.notices.back(), (std::pair<std::string, int>{"t101020027", 0}));

    // A search result of 4 whose total field says 20: the fourth is the last.
    Stall()->ReturnStallListCallBack(nullptr);
    // Kind 3 is a search result, which the client holds whole. Its end is therefore the number of
    // entries, 4, and not the total of 20 that a paged list would go by.
    ASSERT_NO_FATAL_FAILURE(Server(123108, List(0, 4, 20, 3, 4).Encode()));
    ASSERT_NO_FATAL_FAILURE(View(3));
    EXPECT_EQ(Stall()->GetStallIndex(), 3);
    // Two views were opened in this test, one from each list; both requests must be in before the
    // step is tried.
    const size_t asked = Got(123202, 2).size();
    // Drops the notice about the first stall, so that the count below covers this step alone.
    m_watch.notices.clear();
    Stall()->NextStallInfoCallBack(nullptr);
    EXPECT_EQ(Got(123202).size(), asked);
    // Going by the total of 20, the step would have asked for another page here.
    EXPECT_TRUE(Got(123203).empty());
    ASSERT_EQ(m_watch.notices.size(), 1u);
    EXPECT_EQ(m_watch.notices[0].first, "t101020028");
}

TEST_F(StallViews, ARequestedPlayersStallOpensTheWindowOnHisView)
{
    Words({101020011});
    // Only the world is entered and the stall window stays closed, so the message alone has to
    // bring it up.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CDataBuff other;
    // The id comes first and then the name, the reverse of the order in the private chat's
    // message.
    other.PushUInt64(kPartnerId);
    other.PushString("对方");
    Post(10032, other);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10032) >= 1; }, 50));
    ASSERT_EQ(Got(123202, 1).size(), 1u);
    // The request goes out at once, but the window opens only when the stall arrives.
    EXPECT_EQ(Window("baitan_main"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Server(123102, WholeStall(kPartnerId, "对方", {Goods(90, kGem, 33, 0)}).Encode()));
    ASSERT_NE(Window("baitan_main"), nullptr);
    // The window comes up on the browse tab with the list hidden behind the player's stall.
    EXPECT_EQ(Stall()->GetCurLable(), "currency_btn501");
    ASSERT_NE(Stall()->GetOtherStallFormIfAny(), nullptr);
    EXPECT_TRUE(Stall()->GetOtherStallFormIfAny()->isVisible());
    ASSERT_NE(Stall()->GetSearchForm(), nullptr);
    EXPECT_FALSE(Stall()->GetSearchForm()->isVisible());
    EXPECT_EQ(SlotText(0, "static_txt3"), "33");
    Frames(1);
    ASSERT_NE(Stall()->GetOtherStallFormIfAny(), nullptr);
    EXPECT_TRUE(Drawn(Stall()->GetOtherStallFormIfAny()->GetChild("static_txt2")) &&
                Drawn(SlotLabel(0, "static_txt3")))
        << "his stall is drawn";

    // Closing keeps the records; the window that reopens shows the list again.
    Stall()->CloseBtnCallBack(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Window("baitan_main") == nullptr; }, 50));
    // The forms belong to the window and go with it, so the getters have to return null instead of
    // pointers to destroyed forms. The stall record belongs to the logic and outlives the window.
    EXPECT_EQ(Stall()->GetOtherStallFormIfAny(), nullptr);
    EXPECT_EQ(Stall()->GetGoodsItemForm(0), nullptr);
    ASSERT_NE(Stall()->GetStallsInfo(1), nullptr);
    EXPECT_EQ(Stall()->GetStallsInfo(1)->ullSellerId, kPartnerId);
}

}  // namespace
}  // namespace stalltest

// The quick-buy of a gold-mall item, opened through the hub (171) in the running client
// against the loopback game server: the count held to the bag's room and 99,999, the gold
// looked at on confirmation, the purchase's bytes and the special offers.
#include <string>
#include <vector>

#include "Logic/Shop/BuyConfirm.h"
#include "Logic/Shop/Shop.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticImage.h"
#include "ShopDialogKit.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace shoptest {
namespace {

using Dax::CBuyConfirm;
using Dax::ShopItemInfo;

// The stack size is what WriteAssets puts in column 6 of the item's row. The limits of 75, 73, 60
// and 80 expected further down all follow from it, so changing one means working out the others
// again.
const int kElixir = 5001;  // stack 20
const int kOther = 5002;
const int kLuckCharm = 18188;
const int kFixedLot = 3017;

// Builds a catalogue entry with fixed money prices and "full" prices one above the plain ones. In
// the entries whose purchase is checked the six prices all differ (goods 71 has 11, 30, 0, 13, 31
// and 1), so a payload with two of them swapped does not compare equal.
ShopItemInfo Entry(int goods, int item, int gold, int boundGold)
{
    ShopItemInfo e;
    e.nGoodsId = goods;
    e.nItemId = item;
    // Stays 2 for the page 3 entry too, whose purchase is expected to carry currency 4. That keeps
    // the currency of the page apart from the one stored in the entry.
    e.cCurrency = 2;
    e.nMoneyPrice = 11;
    e.nGoldPrice = gold;
    e.nBindGoldPrice = boundGold;
    e.nFullMoneyPrice = 13;
    e.nFullGoldPrice = gold + 1;
    e.nFullBindGoldPrice = boundGold + 1;
    return e;
}

// Fixture for the quick-buy tests. A test calls Enter once, then Open for each dialog, and reads
// results from the dialog, its window and the frames that reached the server. Hero gold is set by
// the tests that depend on it.
class QuickBuy : public ShopDialogTest {
protected:
    // The base writes its assets first, so the item table written here is the one left at that
    // path when the client reads it.
    void WriteAssets() override
    {
        ShopDialogTest::WriteAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // Each pair is an item id and its stack size. The id also makes the name, so 5001 is shown
        // as "item5001".
        for (const auto& row : std::vector<std::pair<int, int> >{{kElixir, 20}, {kOther, 99}, {kLuckCharm, 99}, {kFixedLot, 99}})
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, row.first}, {2, "item" + std::to_string(row.first)}, {3, 2}, {6, row.second}, {46, 1}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
    }
    // Five elixirs in the first cell, another item in the second, three free.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override { FiveCellBag(hero, kElixir, kOther); }
    // Puts the client in the game and then fills pages 2 and 3 of the gold mall directly in the
    // shop object, with no catalogue coming from the server. The closing TakeHandled drops the
    // messages that entry caused, so a test starts with an empty record.
    void Enter()
    {
        // The placeholder takes the bag's room: with 75 places left the player reads 背包只能再放75个.
        Word(CBuyConfirm::kBagNotice, "背包只能再放%d个");
        // A listed id gets "t" plus the id as its text, for example t100910010, which lets a test
        // see from a label which id it was filled with.
        ShopDialogTest::Enter({CBuyConfirm::kNotOnPage, 103110010, 103110012, 100910010, 109510002, 110520022});
        Dax::CShop* shop = Dax::CShop::GetInstance();
        ASSERT_NE(shop, nullptr);
        shop->SetShopData(Dax::CShop::kGoldMall, 2,
                          {Entry(71, kElixir, 30, 0), Entry(72, kLuckCharm, 5, 0), Entry(73, kFixedLot, 8, 0)});
        // The same item at the same gold price as on page 2, but with 7 bound gold, so a unit
        // price of 7 can come from the page's own pricing and not from the item.
        shop->SetShopData(Dax::CShop::kGoldMall, 3, {Entry(81, kElixir, 30, 7)});
        TakeHandled();
    }
    // Looked up afresh on each call because the dialog goes away when it closes; a pointer kept
    // across a close would dangle. Null means that no dialog is open.
    CBuyConfirm* Dialog() { return Panel<CBuyConfirm>("m_pBuyConfirm"); }
    // Sends the item and the page, in that order, and runs one frame. It does not assert that a
    // dialog came up, since some tests expect none.
    void Open(int item, int page)
    {
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kQuickBuy, IntsPayload({item, page})));
        Frames(1);
    }
    Dax::CEditbox* Box() { return Child<Dax::CEditbox>("vipshop_good", "edit_box_num"); }
    Dax::CButton* Button(const char* name) { return Child<Dax::CButton>("vipshop_good", name); }
    // Acts out a keyboard session: opening it sets the box to 0, the text goes in, and closing it
    // ends the entry. Characters go in one by one so that each digit meets the limit separately,
    // which the expected number of notices depends on.
    void Type(const std::string& text)
    {
        ASSERT_NE(Box(), nullptr);
        ASSERT_TRUE(Box()->attachWithIME());
        EXPECT_EQ(Box()->GetText(), "0") << "the box shows 0 while the keyboard is up";
        for (char c : text)
            Box()->insertText(&c, 1);
        ASSERT_TRUE(Box()->detachWithIME());
    }
    // The purchases the server got, after their id.
    std::vector<std::string> Purchases()
    {
        std::vector<std::string> out;
        // Frames pile up over the whole test, so a second purchase is waited for with a count of 2
        // and read with back().
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kShopBuyRequest))
            out.push_back(f.payload);
        return out;
    }
    // The purchase body as the server should see it: a leading 2, the goods id, count and
    // currency, then the item id and six prices of the entry. The leading 2 is the same for a page
    // 3 purchase, so it does not follow the page.
    static std::string Purchase(int goods, int count, int currency, const ShopItemInfo& e)
    {
        return IntsPayload({2, goods, count, currency, e.nItemId, e.nMoneyPrice, e.nGoldPrice, e.nBindGoldPrice,
                            e.nFullMoneyPrice, e.nFullGoldPrice, e.nFullBindGoldPrice});
    }
};

TEST_F(QuickBuy, TheCountStaysWithinTheBagsRoomAndTheBox)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 2));
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_NE(Window("vipshop_good"), nullptr);
    // 15 in the partly filled stack and 3 free cells of 20.
    EXPECT_EQ(Dialog()->GetLimit(), 75);
    EXPECT_EQ(Dialog()->GetCount(), 1);
    EXPECT_EQ(TextOf("vipshop_good", "static_txt1"), "item5001");
    EXPECT_EQ(TextOf("vipshop_good", "static_txt_duidie"), "20");
    EXPECT_EQ(TextOf("vipshop_good", "static_txt_price"), "30");
    EXPECT_EQ(TextOf("vipshop_good", "static_txt_totalprice"), "30");
    EXPECT_EQ(TextOf("vipshop_good", "static_txt4"), "t100910010") << "the final labels";
    EXPECT_EQ(TextOf("vipshop_good", "static_txt5"), "t103110012") << "kept from the first labels";
    EXPECT_EQ(TextOf("vipshop_good", "static_txt3"), "") << "a final label replaces the first even when it is empty";
    ASSERT_NE(Child("vipshop_good", "currency_icon_yuanbao1"), nullptr);
    EXPECT_TRUE(Child("vipshop_good", "currency_icon_yuanbao1")->isVisible());
    ASSERT_NE(Child("vipshop_good", "currency_icon_lijin1"), nullptr);
    EXPECT_FALSE(Child("vipshop_good", "currency_icon_lijin1")->isVisible());
    EXPECT_FALSE(DrawnIn(Window("vipshop_good")).empty());

    // The digits of 123456 go 1, 12, 123, and the last is cut to 75 with a notice. Then 754, 755
    // and 756 are each cut back to 75, which makes four notices. For 100 just the third digit
    // passes the room, hence one.
    const struct {
        std::string typed;
        int count;
        size_t notices;  // one for each typed digit that met the room
        bool addEnabled, reduceEnabled;
    } cases[] = {{"100", 75, 1, false, true},
                 {"40", 40, 0, true, true},
                 {"0", 0, 0, true, false},
                 {"", 0, 0, true, false},
                 {"123456", 75, 4, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empties the notice list so that each case counts its own.
        m_notices->Take();
        ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->GetCount(), c.count);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetText(), std::to_string(c.count));
        EXPECT_LE(StringToInt(Box()->GetText().c_str()), static_cast<int>(CBuyConfirm::kMostCount));
        EXPECT_EQ(TextOf("vipshop_good", "static_txt_totalprice"), std::to_string(30 * c.count));
        ASSERT_NE(Button("currency_btn_add"), nullptr);
        EXPECT_EQ(Button("currency_btn_add")->GetIsEnable(), c.addEnabled);
        ASSERT_NE(Button("currency_btn_reduce"), nullptr);
        EXPECT_EQ(Button("currency_btn_reduce")->GetIsEnable(), c.reduceEnabled);
        EXPECT_EQ(m_notices->Take(), std::vector<std::string>(c.notices, "0:背包只能再放75个"));
    }
    // At 0, confirming only closes (the notices stand over the button).
    ASSERT_NO_FATAL_FAILURE(Type("0"));
    TakeHandled();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnConfirmBtnClicked();
    // The dialog is taken away through a message, so the test waits for that message and gives it
    // one more frame before expecting null.
    ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(Purchases().empty());
}

TEST_F(QuickBuy, AddAndReduceAndHoldingThem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 2));
    // The dialog opens with a count of 1, so one tap reaches 0, the lowest count, where reduce
    // switches itself off.
    Tap(Button("currency_btn_reduce"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetCount(), 0);
    ASSERT_NE(Button("currency_btn_reduce"), nullptr);
    EXPECT_FALSE(Button("currency_btn_reduce")->GetIsEnable());
    Tap(Button("currency_btn_add"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetCount(), 1);
    // Held add: nothing in the first second, then a step every frame.
    Dax::CButton* add = Button("currency_btn_add");
    ASSERT_NE(add, nullptr);
    // The button is marked as held and Update is called by hand with a fixed step, so the number
    // of steps does not hang on the speed of the real frames.
    add->SetIsTouched(true);
    for (int i = 0; i < 60; ++i)
        Dialog()->Update(1.f / 60.f);
    ASSERT_NE(Dialog(), nullptr);
    // Sixty additions of 1/60 may land just under or just over one second in floating point, so a
    // single early step is allowed.
    EXPECT_LE(Dialog()->GetCount(), 2);
    for (int i = 0; i < 30; ++i)
        Dialog()->Update(1.f / 60.f);
    add->SetIsTouched(false);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->Update(1.f / 60.f);
    // Ninety updates are 60 for the first second and 30 that step, from a count of 1. The range of
    // 30 to 32 leaves one step of rounding either way.
    EXPECT_GE(Dialog()->GetCount(), 1 + 29);
    EXPECT_LE(Dialog()->GetCount(), 1 + 31);
    // Held reduce: a step for about every 0.03 s held past the first second.
    const int before = Dialog()->GetCount();
    Dax::CButton* reduce = Button("currency_btn_reduce");
    ASSERT_NE(reduce, nullptr);
    reduce->SetIsTouched(true);
    // The 18 updates past the first second are 0.3 s, or about ten steps of 0.03 s. The accepted 8
    // to 11 allows for frames that do not line up with that interval.
    for (int i = 0; i < 60 + 18; ++i)
        Dialog()->Update(1.f / 60.f);
    reduce->SetIsTouched(false);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->Update(1.f / 60.f);
    const int steps = before - Dialog()->GetCount();
    EXPECT_GE(steps, 8);
    EXPECT_LE(steps, 11);
    // Add stops at the bag's room.
    for (int i = 0; i < 100; ++i)
        Dialog()->OnAddBtnClicked();
    ASSERT_NE(Dialog(), nullptr);
    // The count was between 19 and 24 before the loop, so a hundred adds would have passed 75 by
    // far without the limit.
    EXPECT_EQ(Dialog()->GetCount(), 75);
    ASSERT_NE(Button("currency_btn_add"), nullptr);
    EXPECT_FALSE(Button("currency_btn_add")->GetIsEnable());
}

TEST_F(QuickBuy, ConfirmationChecksTheGoldAndSendsTheKeptEntry)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Gold(100));
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 2));
    ASSERT_NO_FATAL_FAILURE(Type("4"));
    // 4 × 30 = 120 against 100: the tip with 20, and the dialog stays.
    TakeHandled();
    Tap(Button("currency_btn_banner2_d1"));
    Frames(2);
    // The tip carries the shortfall, 120 - 100 = 20, and not the total.
    EXPECT_EQ(HandledOf(MsgId::kGoldShortTip), std::vector<std::string>{IntsPayload({20})});
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kGoldShortTipClose));
    // The catalogue replaces the page meanwhile: the dialog sends what it showed.
    const ShopItemInfo shown = Entry(71, kElixir, 30, 0);
    // The new page has no elixir at all, so a dialog that looked its entry up again on
    // confirmation could not build the expected purchase.
    Dax::CShop::GetInstance()->SetShopData(Dax::CShop::kGoldMall, 2, {Entry(99, kOther, 1, 1)});
    // Exactly the total of 4 × 30, the boundary at which the gold is enough and no tip stands in
    // the way.
    ASSERT_NO_FATAL_FAILURE(Gold(120));
    TakeHandled();
    Tap(Button("currency_btn_banner2_d1"));
    ASSERT_TRUE(WaitAtServer(MsgId::kShopBuyRequest, 1));
    EXPECT_EQ(Purchases(), std::vector<std::string>{Purchase(71, 4, 2, shown)});
    ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);

    // With the tip switched off a short purchase goes as it is; the server decides.
    Dax::CShop::GetInstance()->SetShopData(Dax::CShop::kGoldMall, 2, {shown});
    // The switch belongs to the global instance and not to the dialog, so it is put back on at the
    // end of the test.
    Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(false);
    ASSERT_NO_FATAL_FAILURE(Gold(0));
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 2));
    TakeHandled();
    Tap(Button("currency_btn_banner2_d1"));
    ASSERT_TRUE(WaitAtServer(MsgId::kShopBuyRequest, 2));
    EXPECT_EQ(Purchases().back(), Purchase(71, 1, 2, shown));
    EXPECT_TRUE(HandledOf(MsgId::kGoldShortTip).empty());
    Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(true);
}

TEST_F(QuickBuy, PageThreeIsPricedInBoundGold)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Gold(1000));
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 3));
    ASSERT_NE(Window("vipshop_good"), nullptr);
    ASSERT_NE(Dialog(), nullptr);
    // Page 3 sells in currency 4 where page 2 sells in 2. The price, the icons and the purchase
    // have to agree on it.
    EXPECT_EQ(Dialog()->GetCurrency(), 4);
    EXPECT_EQ(Dialog()->GetUnitPrice(), 7);
    EXPECT_EQ(TextOf("vipshop_good", "static_txt_price"), "7");
    ASSERT_NE(Child("vipshop_good", "currency_icon_yuanbao2"), nullptr);
    EXPECT_FALSE(Child("vipshop_good", "currency_icon_yuanbao2")->isVisible());
    ASSERT_NE(Child("vipshop_good", "currency_icon_lijin2"), nullptr);
    EXPECT_TRUE(Child("vipshop_good", "currency_icon_lijin2")->isVisible());
    Tap(Button("currency_btn_banner2_d1"));
    ASSERT_TRUE(WaitAtServer(MsgId::kShopBuyRequest, 1));
    EXPECT_EQ(Purchases(), std::vector<std::string>{Purchase(81, 1, 4, Entry(81, kElixir, 30, 7))});
}

TEST_F(QuickBuy, TheLuckCharmOpensTheSpendBoxAndTheFixedLotAsksForThePageAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Gold(1000));
    Dax::CGlobalInstanceMsg::GetInstance()->SetDJCFormIsOpen(true);
    ASSERT_NO_FATAL_FAILURE(Open(kLuckCharm, 2));
    TakeHandled();
    Tap(Button("currency_btn_banner2_d1"));
    ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
    EXPECT_TRUE(WaitAtServer(MsgId::kShopBuyRequest, 1));
    // With the form flag set above, buying the charm also raises this message with 7 and 0,
    // besides the ordinary purchase that reaches the server.
    EXPECT_EQ(HandledOf(MsgId::kGoldSpendConfirm), std::vector<std::string>{IntsPayload({7, 0})});
    Dax::CGlobalInstanceMsg::GetInstance()->SetDJCFormIsOpen(false);
    Frames(2);

    ASSERT_NO_FATAL_FAILURE(Open(kFixedLot, 2));
    ASSERT_NE(Button("currency_btn_add"), nullptr);
    // The count of this item is locked at 1: both buttons and the box are disabled, and the
    // purchase below carries 1.
    EXPECT_FALSE(Button("currency_btn_add")->GetIsEnable());
    ASSERT_NE(Button("currency_btn_reduce"), nullptr);
    EXPECT_FALSE(Button("currency_btn_reduce")->GetIsEnable());
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(Box()->GetIsEnable());
    // Catalogue requests may have arrived earlier, so the test counts them before the tap and
    // waits for one more.
    const size_t asked = AtServer(MsgId::kShopCatalogueRequest).size();
    Tap(Button("currency_btn_banner2_d1"));
    ASSERT_TRUE(WaitAtServer(MsgId::kShopCatalogueRequest, asked + 1));
    // The explicit length keeps the zero byte, at which a plain literal would end.
    EXPECT_EQ(AtServer(MsgId::kShopCatalogueRequest).back().payload, IntsPayload({2}) + std::string("\x02\x00", 2));
    EXPECT_EQ(Purchases().back(), Purchase(73, 1, 2, Entry(73, kFixedLot, 8, 0)));
}

TEST_F(QuickBuy, ASecond171AMissingItemAndAMissingPage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 2));
    // The charm is on page 2 and could be shown, so the elixir staying put means that an open
    // dialog ignores the request, not that the item was missing.
    ASSERT_NO_FATAL_FAILURE(Open(kLuckCharm, 2));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetItemId(), kElixir) << "the second 171 changed nothing";
    Tap(Button("currency_btn_close_d1"));
    ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
    Frames(1);
    ASSERT_EQ(Dialog(), nullptr);
    // Not on the page: the notice, then the dialog goes.
    TakeHandled();
    // This item is in the item table and in the bag but on neither filled page, so the lookup in
    // the page is what fails.
    ASSERT_NO_FATAL_FAILURE(Open(kOther, 2));
    ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
    Dax::CDataBuff notice;
    notice.PushChar(1);
    notice.PushString("t102020102");
    notice.PushShort(0);
    EXPECT_EQ(HandledOf(109101), std::vector<std::string>{hudtest::Bytes(notice)});
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Window("vipshop_good"), nullptr);
    // A page the mall has not: no notice.
    for (int page : {0, 4}) {
        // Cleared in each round, or the notice from the case above would still be in the record
        // and the check for none would fail.
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Open(kElixir, page));
        ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
        EXPECT_TRUE(HandledOf(109101).empty());
        Frames(1);
        EXPECT_EQ(Dialog(), nullptr);
    }
}

TEST_F(QuickBuy, TheOffersSendTheirFeaturesRequestAndClose)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        int kind;
        unsigned int request;
        std::string body;
        // Bodies are built with an explicit length; without it the zero byte of the second case
        // would give an empty string.
        const char* price;
    } cases[] = {{CBuyConfirm::kAmulet, 166202, std::string("\x01", 1), "300"},
                 {CBuyConfirm::kStarArray, 173202, std::string("\x00", 1), "200"},
                 {CBuyConfirm::kHiddenWeapon, 162204, std::string("\x01", 1), "300"},
                 {CBuyConfirm::kCloak, 170202, std::string("\x01", 1), "300"}};
    Dax::CGlobalInstanceMsg* world = Dax::CGlobalInstanceMsg::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // For an offer the same number is sent as item and as page.
        ASSERT_NO_FATAL_FAILURE(Open(c.kind, c.kind));
        ASSERT_NE(Window("vipshop_good"), nullptr);
        EXPECT_EQ(TextOf("vipshop_good", "static_txt_price"), c.price);
        EXPECT_EQ(TextOf("vipshop_good", "static_txt_duidie"), "1");
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetText(), "1");
        EXPECT_FALSE(Box()->GetIsEnable());
        ASSERT_NE(Button("currency_btn_add"), nullptr);
        EXPECT_FALSE(Button("currency_btn_add")->GetIsEnable());
        TakeHandled();
        Tap(Button("currency_btn_banner2_d1"));
        ASSERT_TRUE(UntilHandled(MsgId::kGoldMallBuyClose));
        ASSERT_TRUE(WaitAtServer(c.request, 1));
        EXPECT_EQ(AtServer(c.request).back().payload, c.body);
        Frames(1);
        EXPECT_EQ(Dialog(), nullptr);
    }
    // Three of the four offers leave a flag on in the global instance. They are checked after the
    // loop and switched off again, as they outlast the dialogs.
    EXPECT_TRUE(world->getActStarArray());
    EXPECT_TRUE(world->getActHideWeapon());
    EXPECT_TRUE(world->getActCloak());
    world->setActStarArray(false);
    world->setActHideWeapon(false);
    world->setActCloak(false);
}

TEST_F(QuickBuy, ABagChangeTakesTheLimitAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kElixir, 2));
    ASSERT_NO_FATAL_FAILURE(Type("70"));
    Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
    // Two more elixirs in the first stack: the room is 13 + 60, the count stays.
    m_notices->Take();
    // A stack of 7 leaves 20 - 7 = 13 places, and three free cells add 60. No frame runs before
    // the checks, so the dialog has to take the new limit within the bag's own call.
    ASSERT_TRUE(bag->ChangeItemCount(1, 7));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetLimit(), 73);
    EXPECT_EQ(Dialog()->GetCount(), 70);
    EXPECT_TRUE(m_notices->Take().empty());
    // A full first stack: 60, the count cut with the notice.
    ASSERT_TRUE(bag->ChangeItemCount(1, 20));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetLimit(), 60);
    EXPECT_EQ(Dialog()->GetCount(), 60);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), "60");
    EXPECT_EQ(m_notices->Take(), std::vector<std::string>{"0:背包只能再放60个"});
    // The other item goes: one more cell.
    ASSERT_TRUE(bag->RemoveItem(2));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetLimit(), 80);
    ASSERT_NE(Button("currency_btn_add"), nullptr);
    // The count is still 60 and the limit now 4 × 20 = 80, so add, which had nothing left to give
    // at 60, works again.
    EXPECT_TRUE(Button("currency_btn_add")->GetIsEnable());
}

}  // namespace
}  // namespace shoptest

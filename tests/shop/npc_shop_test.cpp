// The NPC shop window, opened through the hub (167) in the running client against the
// loopback game server: its tabs and lists, the buy dialog's count cuts and purchase,
// the tip's one-unit purchase, selling a bag cell, the rebuy tab and its question, and
// the NPC leaving.
#include <string>
#include <vector>

#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Shop/ShopUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/DragRecords.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "Engine/Log.h"
#include "ShopDialogKit.h"
#include "fixtures/ResWriter.h"
#include "fixtures/ShopMessages.h"
#include "fixtures/TableLayouts.h"

namespace shoptest {
namespace {

using Dax::CShopUI;
using Dax::ShopItemInfo;
using Dax::ShopItemList;

// These ids key the item rows that WriteAssets writes, and the stack, price and level notes beside
// them repeat values from those rows. Change a row and its note together, since the expected
// counts and prices below are worked out from them.
const int kPotion = 5001;      // stack 20, sells for 3
const int kOther = 5002;
const int kTopSword = 6001;    // lowest level 60, sells for 50
const int kPlainSword = 6002;  // lowest level 59
const int kLowRing = 6003;     // lowest level 1
const int kNpc = 77;

// With money 10 the six prices come out as 10, 2, 3, 11, 5 and 6. They all differ, so a purchase
// payload that swaps two price fields cannot compare equal to the expected one.
ShopItemInfo Goods(int goods, int item, int money)
{
    ShopItemInfo e;
    e.nGoodsId = goods;
    e.nItemId = item;
    e.cCurrency = 1;
    e.nMoneyPrice = money;
    e.nGoldPrice = 2;
    e.nBindGoldPrice = 3;
    e.nFullMoneyPrice = money + 1;
    e.nFullGoldPrice = 5;
    e.nFullBindGoldPrice = 6;
    return e;
}

// Goods ids run up from first: Page(100, 20) holds goods 100 to 119, each at 10 money. An id
// therefore tells which entry of the page a row was built from.
ShopItemList Page(int first, int n, int item = kPotion)
{
    ShopItemList out;
    for (int i = 0; i < n; ++i)
        out.push_back(Goods(first + i, item, 10));
    return out;
}

// Each test calls Enter before anything else, then opens the window with Open and acts on the
// panel found by Ui. What the client sent is compared with payloads built by hand here.
class NpcShop : public ShopDialogTest {
protected:
    void WriteAssets() override
    {
        // The base writes its assets first, so the two tables below are the last ones written to
        // their paths.
        ShopDialogTest::WriteAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // Column 6 holds the stack size, 20 for the potion and 99 for the other item, and column 9
        // the sale price of 3. Column 2 is the name the rows show, such as "item5001".
        for (int id : {kPotion, kOther})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2},
                                                       {6, id == kPotion ? 20 : 99}, {9, 3}, {15, 1}, {43, 2}, {46, 1}}));
        // The second number of each pair goes to column 15, the lowest level. 59 and 60 stand on
        // either side of the limit at which a rebuy asks its question, so neither may drift.
        // Column 9 makes each piece sell for 50, and column 6 keeps the stack at 1.
        for (const auto& eq : std::vector<std::pair<int, int> >{{kTopSword, 60}, {kPlainSword, 59}, {kLowRing, 1}})
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, eq.first}, {2, "eq" + std::to_string(eq.first)}, {3, 1}, {4, 1}, {6, 1}, {9, 50},
                          {14, 4}, {15, eq.second}, {16, 10}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0},
                          {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, 1}, {47, "301"}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
        const std::vector<fixtures::Column> shopColumns = fixtures::ShopTableColumns();
        fixtures::TableWriter shops(shopColumns);
        // Column 2 holds 7, the model the own-shop test opens with, and column 4 the caption that
        // test then expects on the goods tab.
        shops.AddRow(fixtures::LayoutRow(shopColumns, {{1, kPotion}, {2, 7}, {4, "药铺"}}));
        ASSERT_TRUE(shops.WriteFile(m_assets + "/res/d_shop.res"));
    }
    // Five potions in the first cell, another item in the second, three free.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        FiveCellBag(hero, kPotion, kOther);
        hero.money = m_money;
    }
    void Enter()
    {
        // These are the text ids the tests read back: a caption or notice made from text 100920003
        // appears as "t100920003".
        ShopDialogTest::Enter({100910001, 100910003, 100910031, 100920003, 100920004, 100920002, 100920005, 100920006,
                               100920007, 100910012, 100910014, 100910017, 100910022});
        Dax::CShop* shop = Dax::CShop::GetInstance();
        ASSERT_NE(shop, nullptr);
        // Page 1 fills the weapons list with goods 100 to 119 and page 4 the medicine list with
        // 400 to 402. Three medicine entries mean slots 0 to 2, which the slot numbers passed to
        // Buy count on. A test that wants other goods replaces the page before it opens the
        // window.
        for (int page = 1; page <= 4; ++page)
            shop->SetShopData(Dax::CShop::kNpcShop, page, Page(page * 100, page == 1 ? 20 : 3));
        // Messages handled while entering are taken off the record here, so a later wait or count
        // sees just those of the test itself.
        TakeHandled();
    }
    void TearDown() override
    {
        // The setting sits in a singleton, and the rebuy test turns its question off by ticking
        // the option. It is put back before the base tears down, or a later test in the same
        // process would get no question.
        if (Dax::CSystemSetting* s = Dax::CSystemSetting::GetInstance())
            s->setReBuyNotice(true);
        ShopDialogTest::TearDown();
    }
    // Looked up afresh on each call, because the hub deletes the panel on 168 and null is then the
    // expected answer. A pointer kept across that message would dangle.
    CShopUI* Ui() { return Panel<CShopUI>("m_pShopUI"); }
    // The payload is four ints. Npc 0 stands for an opening from the bag, and model 0 for the
    // general shop with its pages 1 to 4. Tab 0 selects the weapons, 3 the medicines and 4 the
    // rebuy list.
    void Open(int npc, int model, int tab, int highlight = 0)
    {
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kNpcShopOpen, IntsPayload({npc, model, tab, highlight})));
        Frames(1);
    }
    static Dax::CWidget* InRow(Dax::CWidgetForm* row, const char* name) { return row ? row->GetChild(name) : nullptr; }
    static std::string RowText(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CStaticText* t = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild(name)) : nullptr;
        return t ? t->GetText() : std::string("<none>");
    }
    // Opens the buy dialog of a medicine row.
    void Buy(int slot)
    {
        ASSERT_NE(Ui(), nullptr);
        ASSERT_NE(Ui()->GetRow(CShopUI::kMedicine, slot), nullptr);
        // A catalogue change leaves the weapons tab selected, so the medicine tab is chosen again
        // before one of its rows is clicked.
        Ui()->SelectPage(CShopUI::kMedicine);
        Ui()->_OnBtnBuyClicked(InRow(Ui()->GetRow(CShopUI::kMedicine, slot), "currency_btn_banner3_d1"));
        Frames(1);
        ASSERT_NE(Window("shop_good"), nullptr);
    }
    Dax::CEditbox* Box() { return Child<Dax::CEditbox>("shop_good", "edit_box_num"); }
    void Type(const std::string& text)
    {
        ASSERT_NE(Box(), nullptr);
        ASSERT_TRUE(Box()->attachWithIME());
        EXPECT_EQ(Box()->GetText(), "0") << "the box shows 0 while the keyboard is up";
        // The digits go in one at a time, so the count is cut after each of them as with a real
        // keyboard. For "90" the box sees 9 first and 90 second. The length 1 is needed because a
        // lone char has no terminator.
        for (char c : text)
            Box()->insertText(&c, 1);
        ASSERT_TRUE(Box()->detachWithIME());
    }
    // Reading does not use the frames up: a second call returns the earlier payloads again. The
    // rebuy test depends on this when its expected list grows from one id to three.
    std::vector<std::string> Payloads(unsigned int id)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id))
            out.push_back(f.payload);
        return out;
    }
    // The expected purchase is eleven ints: seller, goods, count, currency, item, then the three
    // prices and the three full prices. The order is the wire order, so a field moved here breaks
    // every comparison.
    static std::string Purchase(int seller, const ShopItemInfo& e, int count)
    {
        return IntsPayload({seller, e.nGoodsId, count, e.cCurrency, e.nItemId, e.nMoneyPrice, e.nGoldPrice,
                            e.nBindGoldPrice, e.nFullMoneyPrice, e.nFullGoldPrice, e.nFullBindGoldPrice});
    }
    static void Money(int money)
    {
        // The sum goes straight into the bag's handler without passing through the server, so it
        // holds as soon as this returns and no frame has to run. The 4 below is the size of the
        // single int.
        const std::string m = IntsPayload({money});
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->MessageProc(MsgId::kBagMoney, m.data(), 4));
    }
    void Rebuy(const std::vector<fixtures::WaitingItemRecord>& items)
    {
        // The whole waiting list is replaced by the items given. Item 0 lands in slot 0 at the
        // bottom and the last one in the top row, which is how the tests pick their slots.
        fixtures::ShopRebuyListMsg msg;
        msg.items = items;
        const fixtures::Bytes b = msg.Encode();
        Dax::CShop::GetInstance()->MessageProc(MsgId::kShopRebuyList, b.data(), static_cast<unsigned int>(b.size()));
        Frames(2);
    }
    static fixtures::WaitingItemRecord Sold(uint64_t id, int item, int count, int bound, int strengthen, int append,
                                            int full)
    {
        // The id is what a rebuy request carries back. The four flag bytes are bound, strengthen,
        // append and full, in this order, and each int is narrowed to one byte, so 256 would
        // arrive as 0.
        fixtures::WaitingItemRecord r;
        r.instanceId = id;
        r.templateId = item;
        r.count = count;
        r.flags[0] = static_cast<uint8_t>(bound);
        r.flags[1] = static_cast<uint8_t>(strengthen);
        r.flags[2] = static_cast<uint8_t>(append);
        r.flags[3] = static_cast<uint8_t>(full);
        return r;
    }

    // The hero starts with this sum, which is ample for the default goods at 10. Tests that need a
    // tight sum set it later through Money.
    int m_money = 100000;
};

TEST_F(NpcShop, FromTheBagTheMedicineTabOpensAndTheSecondPressCloses)
{
    // The opening carries NPC 0, as from the bag, and that makes the same message a toggle. With a
    // real NPC a repeated opening rebuilds the window, as the base line test relies on.
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(0, 0, 3));
    ASSERT_NE(Ui(), nullptr);
    ASSERT_NE(Window("shop"), nullptr);
    EXPECT_EQ(Ui()->GetSelectedTab(), CShopUI::kMedicine);
    EXPECT_EQ(TextOf("shop", "static_txt"), "t100910001");
    EXPECT_EQ(TextOf("shop", "shop_btn_wuqi_d1"), "t100910003");
    EXPECT_EQ(TextOf("shop", "shop_btn_yaopin_d1"), "t100910031");
    EXPECT_FALSE(DrawnIn(Window("shop")).empty());
    // The medicine row at the top shows the page's first entry.
    Dax::CWidgetForm* top = Ui()->GetRow(CShopUI::kMedicine, 2);
    // Slots count from the bottom and entries from the top. With three entries, entry i stands in
    // slot 2 - i, so slot 2 shows entry 0, goods 400.
    ASSERT_NE(top, nullptr);
    // A row is named after its item id and not its goods id, so rows of the same item share a
    // name.
    EXPECT_EQ(top->GetName(), std::to_string(kPotion));
    EXPECT_EQ(RowText(top, "static_txt"), "item5001");
    EXPECT_EQ(RowText(top, "static_txt_price"), "10");
    EXPECT_EQ(RowText(top, "currency_btn_banner3_d1"), "t100920003");
    for (const char* mark : {"currency_item_yellow1", "currency_item_blue1", "currency_item_wron1", "currency_item_lock1"})
        EXPECT_FALSE(InRow(top, mark)->isVisible()) << mark;

    ASSERT_NO_FATAL_FAILURE(Open(0, 0, 3));
    EXPECT_EQ(Window("shop"), nullptr) << "the second press closes";
    EXPECT_NE(Ui(), nullptr) << "the panel stays";
    ASSERT_NO_FATAL_FAILURE(Open(0, 0, 3));
    EXPECT_NE(Window("shop"), nullptr) << "the third opens again";

    // The close button posts 168: the hub deletes the panel.
    TakeHandled();
    Tap(Child<Dax::CButton>("shop", "currency_btn_close_d1"));
    // The button only posts its message, and the panel goes when the hub handles it in a later
    // frame. Checking straight after the tap would still find the window.
    ASSERT_TRUE(UntilHandled(MsgId::kNpcShopClose));
    Frames(1);
    EXPECT_EQ(Ui(), nullptr);
    EXPECT_EQ(Window("shop"), nullptr);
}

TEST_F(NpcShop, ListsBuildSevenRowsUpFrontExceptTheMedicineList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The medicine page is raised to 20 entries, the length of the weapons page, so the two lists
    // differ in nothing but how many rows they build at once. It has to happen before the window
    // opens.
    Dax::CShop::GetInstance()->SetShopData(Dax::CShop::kNpcShop, 4, Page(400, 20));
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 0));
    ASSERT_NE(Window("shop"), nullptr);
    EXPECT_EQ(Ui()->GetSelectedTab(), CShopUI::kWeapons);
    ASSERT_EQ(Ui()->GetRowSlots(CShopUI::kWeapons), 20);
    ASSERT_EQ(Ui()->GetRowSlots(CShopUI::kMedicine), 20);
    for (int slot = 0; slot < 20; ++slot) {
        SCOPED_TRACE(slot);
        // Entry i stands in slot 19 - i, so the first seven entries are slots 19 down to 13. The
        // medicine list has a row in every slot from the start.
        EXPECT_EQ(Ui()->GetRow(CShopUI::kWeapons, slot) != nullptr, slot >= 13) << "entries 1 to 7 only";
        EXPECT_NE(Ui()->GetRow(CShopUI::kMedicine, slot), nullptr);
    }
    // Scrolling in a row builds it from the entry it shows; scrolling one out drops it.
    Ui()->_ScrollWuQiCallBack(19, 12);
    // The callback takes the slot that leaves first and the slot that comes in second: 19 is
    // dropped and 12 is built.
    EXPECT_EQ(Ui()->GetRow(CShopUI::kWeapons, 19), nullptr);
    ASSERT_NE(Ui()->GetRow(CShopUI::kWeapons, 12), nullptr);
    // Outside the slots: nothing.
    Ui()->_ScrollWuQiCallBack(-1, 20);
    Ui()->_ScrollWuQiCallBack(25, -1);
    // Slots run from 0 to 19, so -1, 20 and 25 all lie outside. The row built before is still
    // there after both calls.
    EXPECT_EQ(Ui()->GetRow(CShopUI::kWeapons, 12)->GetName(), std::to_string(kPotion));

    // Tapping an icon on the rebuy tab selects nothing.
    Ui()->SelectPage(CShopUI::kRebuy);
    Ui()->_OnItemClicked(InRow(Ui()->GetRow(CShopUI::kMedicine, 0), "icon"));
    EXPECT_FALSE(Ui()->HasSelectedGoods());
    // On the weapons tab, the tapped row's entry: slot 12 shows entry 8 (goods 107).
    Ui()->SelectPage(CShopUI::kWeapons);
    Ui()->_OnItemClicked(InRow(Ui()->GetRow(CShopUI::kWeapons, 12), "icon"));
    // 19 - 12 = 7, and the page counts its goods from 100, which gives 107.
    ASSERT_TRUE(Ui()->HasSelectedGoods());
    EXPECT_EQ(Ui()->GetSelectedGoods().nGoodsId, 107);
}

// A list's base line names the row at the bottom of a seven-row window, below the first row
// for a short list: its rows stay built while it is dragged within the window.
TEST_F(NpcShop, AListsBaseLineStandsSevenRowsBelowItsTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The base line is the entry count less seven: 3 - 7 = -4, 7 - 7 = 0 and 20 - 7 = 13. It goes
    // negative for a short list on purpose and must not be clamped to 0. The end is the topmost
    // slot, count - 1.
    const struct {
        int weapons;
        int first;
    } cases[] = {{3, -4}, {7, 0}, {20, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapons);
        Dax::CShop::GetInstance()->SetShopData(Dax::CShop::kNpcShop, 1, Page(100, c.weapons));
        // Opening again for an NPC does not close the window. It is built anew from the page just
        // set, so each case reads its own list.
        ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 0));
        Dax::CScrollWidget* list = Child<Dax::CScrollWidget>("shop", "flip_area_wuqi");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetLastStart(), c.first);
        EXPECT_EQ(list->GetLastEnd(), c.weapons - 1);
    }
}

TEST_F(NpcShop, AGeneralShopPageMissingLeavesTheWindowWithoutLaterRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // An empty page 2 ends the filling right after the weapons. The medicine list stays empty
    // although page 4 still has its three entries, and the tab asked for in the opening is never
    // selected.
    Dax::CShop::GetInstance()->SetShopData(Dax::CShop::kNpcShop, 2, {});
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    ASSERT_NE(Window("shop"), nullptr);
    EXPECT_EQ(Ui()->GetRowSlots(CShopUI::kWeapons), 20);
    EXPECT_EQ(Ui()->GetRowSlots(CShopUI::kArmour), 0);
    EXPECT_EQ(Ui()->GetRowSlots(CShopUI::kMedicine), 0);
    // The first page's box stays the tab widget's own choice: the panel selected none.
    EXPECT_NE(Ui()->GetSelectedTab(), CShopUI::kMedicine);
    // Without the NPC-leaving listener, the NPC leaving changes nothing.
    CNpcLeaveMap leave;
    leave.nTempleteId = kNpc;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(leave);
    EXPECT_NE(Window("shop"), nullptr);
}

TEST_F(NpcShop, AnOwnShopShowsOnlyItsGoodsAndTheRebuyTab)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 7, 0));
    ASSERT_NE(Window("shop"), nullptr);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kShopCatalogueRequest, 1);
    ASSERT_FALSE(asked.empty());
    // The request mixes one int with two single chars, so IntsPayload cannot build it.
    Dax::CDataBuff want;
    want.PushInt(7);
    want.PushChar(1);
    want.PushChar(1);
    EXPECT_EQ(asked.back().payload, hudtest::Bytes(want));
    for (const char* hidden : {"shop_btn_wuqi_d1", "shop_btn_fangju_d1", "shop_btn_shipin_d1"})
        EXPECT_FALSE(Child(("shop"), hidden)->isVisible()) << hidden;
    // The weapons tab is hidden but keeps its position, and the rebuy tab moves to that x so that
    // no gap is left.
    EXPECT_EQ(Child("shop", "shop_btn_huigou_d1")->getPosition().x, Child("shop", "shop_btn_wuqi_d1")->getPosition().x);
    EXPECT_EQ(TextOf("shop", "shop_btn_yaopin_d1"), "药铺");
    // The opening asked for tab 0, yet an own shop puts its goods in the medicine list and selects
    // that tab.
    EXPECT_EQ(Ui()->GetSelectedTab(), CShopUI::kMedicine);
    EXPECT_EQ(Ui()->GetRowSlots(CShopUI::kMedicine), 0) << "empty until the goods come";

    fixtures::ShopGoodsPageMsg page;
    // The same 7 the window was opened with: the page is the answer to the request checked above.
    page.shopType = 7;
    page.page = 1;
    for (int i = 0; i < 4; ++i) {
        fixtures::ShopGoodsEntry e;
        e.goodsId = 700 + i;
        e.itemId = kPotion;
        page.goods.push_back(e);
    }
    const fixtures::Bytes b = page.Encode();
    // The page is handed to the shop's own handler, without the server. The panel hears of it
    // through the 206 that the shop posts, so the test waits for that message before it counts
    // rows.
    Dax::CShop::GetInstance()->MessageProc(MsgId::kShopGoodsPage, b.data(), static_cast<unsigned int>(b.size()));
    ASSERT_TRUE(UntilHandled(MsgId::kShopCatalogueChanged));
    Frames(1);
    EXPECT_EQ(Ui()->GetRowSlots(CShopUI::kMedicine), 4);
    EXPECT_NE(Ui()->GetRow(CShopUI::kMedicine, 3), nullptr);
}

// The room is three free cells of 20, which is 60, plus the 15 that still fit on the stack of 5.
// Money 100 at a price of 10 pays for 10 pieces, and as 10 is below 75 the bag then cuts nothing
// and gives no notice of its own.
TEST_F(NpcShop, TheBuyDialogCutsTheCountToTheBagAndTheMoney)
{
    // Stack 20, 3 free cells, 5 unbound potions: room 75.
    const struct {
        const char* what;
        int money, price;
        std::string typed;
        int count;
        // A notice is its kind, a colon and the text. "0:t10092000775t100920006" is text
        // 100920007, the number 75 and text 100920006. The money's notice begins with text
        // 100920005.
        std::vector<std::string> notices;
    } cases[] = {
        {"the bag cuts", 1000, 10, "90", 75, {"0:t10092000775t100920006"}},
        {"the money cuts first", 100, 10, "90", 10, {"0:t10092000510t100920006"}},
        {"both allow", 1000, 10, "40", 40, {}},
        {"a price of 0 cuts nothing by money", 0, 0, "90", 75, {"0:t10092000775t100920006"}},
        {"a price below 0 cuts nothing by money", 0, -4, "50", 50, {}},
        {"nine digits", 1000000000, 1, "999999999", 75, {"0:t10092000775t100920006"}},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One entry makes slot 0 both the bottom and the top row, so Buy(0) reaches it in every
        // case.
        Dax::CShop::GetInstance()->SetShopData(Dax::CShop::kNpcShop, 4, {Goods(401, kPotion, c.price)});
        ASSERT_NO_FATAL_FAILURE(Money(c.money));
        ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
        ASSERT_NO_FATAL_FAILURE(Buy(0));
        EXPECT_EQ(TextOf("shop_good", "static_txt1"), "item5001");
        EXPECT_EQ(TextOf("shop_good", "static_txt_duidie"), "20");
        EXPECT_EQ(TextOf("shop_good", "currency_btn_banner2_d1"), "t100910012");
        // Notices left from opening the dialog are thrown away, so what is read below comes from
        // typing alone.
        m_notices->Take();
        ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        EXPECT_EQ(Box()->GetText(), std::to_string(c.count)) << "the last cut count when the keyboard closes";
        EXPECT_EQ(Ui()->GetTypedCount(), c.count);
        // The total follows the cut count and not the typed one: 75 at 10 shows 750. The price
        // below 0 is multiplied as it stands, so 50 pieces at -4 show -200.
        EXPECT_EQ(TextOf("shop_good", "static_txt_totalprice"), std::to_string(static_cast<long long>(c.price) * c.count));
        // Only the last digit's cut is looked at.
        const std::vector<std::string> got = m_notices->Take();
        // Where no cut is expected, no digit may have given a notice. Elsewhere earlier digits may
        // have given theirs: 999999999 is past 75 from its second digit on.
        if (c.notices.empty())
            EXPECT_TRUE(got.empty());
        else {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.back(), c.notices.back());
        }
    }
}

TEST_F(NpcShop, AddReduceHoldAndConfirm)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    // Slot 2 of three is the page's first entry, which is why the purchase at the end is compared
    // with front().
    ASSERT_NO_FATAL_FAILURE(Buy(2));
    EXPECT_EQ(Box()->GetText(), "1");
    Ui()->_OnBtnReduceClicked();
    Ui()->_OnBtnReduceClicked();
    EXPECT_EQ(Box()->GetText(), "0") << "reduce stops at 0";
    TakeHandled();
    Ui()->_OnBtnConfirmClicked();
    Frames(1);
    EXPECT_NE(Window("shop_good"), nullptr) << "confirm at 0 keeps the dialog";
    EXPECT_EQ(HandledCount(MsgId::kShopBuyDialogClose), 0u);
    // The button takes the item's stack of 20, though the bag has room for 75.
    Ui()->_OnMaxBtnClicked();
    EXPECT_EQ(Box()->GetText(), "20") << "maximum: one stack";

    // Held add: nothing in the first second, then one step a frame.
    Ui()->_TextChangeHandle("1");
    Dax::CButton* add = Child<Dax::CButton>("shop_good", "currency_btn_add");
    ASSERT_NE(add, nullptr);
    // The touched flag is set directly, because the hold is counted in Update for as long as the
    // flag stands.
    add->SetIsTouched(true);
    for (int i = 0; i < 90; ++i)
        Ui()->Update(1.f / 60.f);
    add->SetIsTouched(false);
    Ui()->Update(1.f / 60.f);
    // 90 updates of 1/60 s last 1.5 s. The first 60 only wait and the other 30 add one each, so 1
    // becomes about 31. The bounds leave one step either way for rounding in the summed float
    // time.
    EXPECT_GE(Ui()->GetTypedCount(), 1 + 29);
    EXPECT_LE(Ui()->GetTypedCount(), 1 + 31);
    const int held = Ui()->GetTypedCount();
    add->SetIsTouched(true);
    // Half a second stays below the wait of one second. A timer carried over from the first hold
    // would already be past it and add a step on each of these frames.
    for (int i = 0; i < 30; ++i)
        Ui()->Update(1.f / 60.f);
    add->SetIsTouched(false);
    EXPECT_EQ(Ui()->GetTypedCount(), held) << "releasing resets the timer";

    // Confirm: the purchase with the panel's NPC and the entry's fields, then 180.
    Ui()->_TextChangeHandle("3");
    TakeHandled();
    Ui()->_OnBtnConfirmClicked();
    ASSERT_TRUE(UntilHandled(MsgId::kShopBuyDialogClose));
    Frames(1);
    EXPECT_EQ(Window("shop_good"), nullptr);
    EXPECT_EQ(Payloads(MsgId::kShopBuyRequest),
              (std::vector<std::string>{Purchase(kNpc, Dax::CShop::GetInstance()->GetShopData(0, 4)->front(), 3)}));
}

// A buy dialog whose layout lacks a widget it needs opens nothing and says which one, once;
// the maximum button is the one it can do without.
TEST_F(NpcShop, ABuyDialogLayoutWithoutAWidgetOpensNothingWithOneLine)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    const struct {
        const char* cut;
        bool opens;
    } cases[] = {{"currency_btn_close_d1", false},   {"icon_wupin", false},
                 {"static_txt1", false},             {"static_txt_price", false},
                 {"edit_box_num", false},            {"static_txt_totalprice", false},
                 {"currency_btn_banner2_d1", false}, {"currency_btn_banner2_d2", false},
                 {"currency_btn_add", false},        {"currency_btn_reduce", false},
                 {"static_txt_duidie", false},       {"currency_btn_max", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        // Each turn saves the layout with just this one widget cut, so the cut of the turn before
        // is gone. The dialog reads the file when it opens, so the save comes before the click
        // while the shop window stays as it is.
        ASSERT_TRUE(uiw::SaveShopLayout(m_assets, uiw::kShopBuyLayout, uiw::LayoutCuts{{c.cut}, {}}));
        engine::Log::clearEntries();
        // The steps of Buy are written out here because Buy itself asserts that the dialog opens.
        Ui()->SelectPage(CShopUI::kMedicine);
        Ui()->_OnBtnBuyClicked(InRow(Ui()->GetRow(CShopUI::kMedicine, 0), "currency_btn_banner3_d1"));
        Frames(1);
        EXPECT_EQ(Window("shop_good") != nullptr, c.opens);
        EXPECT_EQ(Ui()->GetBuyWindow() != nullptr, c.opens);
        int lines = 0;
        for (const engine::Log::Entry& e : engine::Log::entries())
            if (e.text.find(c.cut) != std::string::npos)
                ++lines;
        EXPECT_EQ(lines, c.opens ? 0 : 1);
        // Also called after a turn that opened nothing, so each case starts without a dialog.
        Ui()->CloseBuyUI();
    }
}

TEST_F(NpcShop, APageReplacedUnderTheDialogSendsTheKeptGoodsOrClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CShop* shop = Dax::CShop::GetInstance();
    shop->SetShopData(0, 4, {Goods(401, kPotion, 10), Goods(402, kOther, 12)});
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    ASSERT_NO_FATAL_FAILURE(Buy(0));  // the bottom row: goods 402
    ASSERT_EQ(Ui()->GetSelectedGoods().nGoodsId, 402);
    // A new page with the goods at another place and another price: found again by id.
    ShopItemInfo moved = Goods(402, kOther, 15);
    // Goods 402 goes from last to first and from 12 to 15 money. A dialog that remembered the
    // place would now send goods 404, and one that kept its old copy would send the price 12.
    shop->SetShopData(0, 4, {moved, Goods(403, kPotion, 9), Goods(404, kPotion, 9)});
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopCatalogueChanged));
    Frames(1);
    ASSERT_NE(Window("shop_good"), nullptr);
    EXPECT_EQ(Ui()->GetSelectedTab(), CShopUI::kWeapons) << "206 rebuilds and selects the weapons tab";
    Ui()->_TextChangeHandle("2");
    Ui()->_OnBtnConfirmClicked();
    Frames(1);
    // The payload is built from the new entry: goods 402 at 15, two pieces.
    EXPECT_EQ(Payloads(MsgId::kShopBuyRequest), (std::vector<std::string>{Purchase(kNpc, moved, 2)}));

    // A page without the goods: the dialog goes and the tip buys nothing.
    ASSERT_NO_FATAL_FAILURE(Buy(2));
    ASSERT_EQ(Ui()->GetSelectedGoods().nGoodsId, 402);
    // The dialog is open on goods 402 when the page is replaced by one that lacks it, so the
    // selection has nothing left to point to.
    shop->SetShopData(0, 4, {Goods(405, kPotion, 9)});
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopCatalogueChanged));
    Frames(1);
    EXPECT_EQ(Window("shop_good"), nullptr);
    EXPECT_FALSE(Ui()->HasSelectedGoods());
    // Id 0 in 205 asks for the selected shop goods. An id other than 0 names a waiting item to buy
    // back, as the tip's rebuy test sends it.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopBuyShown, Be64(0)));
    EXPECT_TRUE(Payloads(MsgId::kShopBuyRequest).size() == 1u) << "only the earlier purchase";
}

TEST_F(NpcShop, TheTipBuysOneWhenTheMoneyCoversIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CShop::GetInstance()->SetShopData(0, 4, {Goods(401, kPotion, 30)});
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    // The icon tap sets the selection that 205 buys from; the message itself names no goods.
    Ui()->_OnItemClicked(InRow(Ui()->GetRow(CShopUI::kMedicine, 0), "icon"));
    ASSERT_TRUE(Ui()->HasSelectedGoods());
    const ShopItemInfo entry = Ui()->GetSelectedGoods();
    // 29 is one short of the price of 30, and 30 further down just covers it, so the limit
    // includes the exact sum.
    ASSERT_NO_FATAL_FAILURE(Money(29));
    m_notices->Take();
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopBuyShown, Be64(0)));
    EXPECT_EQ(m_notices->Take(), (std::vector<std::string>{"0:t100920002"}));
    EXPECT_TRUE(Payloads(MsgId::kShopBuyRequest).empty());
    ASSERT_NO_FATAL_FAILURE(Money(30));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopBuyShown, Be64(0)));
    const std::vector<loopback::ReceivedFrame> got = AtServer(MsgId::kShopBuyRequest, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, Purchase(kNpc, entry, 1));
    // A short 205 is dropped.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopBuyShown, IntsPayload({0})));
    // The payload was one int of 4 bytes where the message needs an id of 8. The count staying at
    // 1 shows that no second purchase went out.
    EXPECT_EQ(AtServer(MsgId::kShopBuyRequest).size(), 1u);
}

TEST_F(NpcShop, TheSellConfirmationKeepsOrSellsOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    // Cells count from 1: cell 1 holds the potions with instance 31, cell 2 the other item with
    // instance 32, and cell 4 is one of the three free ones.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopSellConfirmOpen, IntsPayload({4})));
    Frames(1);
    EXPECT_EQ(Window("shop_good2"), nullptr) << "an empty cell";
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopSellConfirmOpen, IntsPayload({1})));
    Frames(1);
    ASSERT_NE(Window("shop_good2"), nullptr);
    EXPECT_EQ(Ui()->GetPendingSale(), 31u);
    EXPECT_EQ(TextOf("shop_good2", "static_txt"), "t100910014");
    EXPECT_FALSE(DrawnIn(Window("shop_good2")).empty());
    TakeHandled();
    // This button keeps the item and the one ending in d1 sells it. Both close the question
    // through the same posted message, so only the sell request tells them apart.
    Tap(Child<Dax::CButton>("shop_good2", "currency_btn_banner2_d2"));
    ASSERT_TRUE(UntilHandled(MsgId::kShopSellConfirmClose));
    Frames(1);
    EXPECT_EQ(Window("shop_good2"), nullptr);
    EXPECT_EQ(Ui()->GetPendingSale(), 0u);
    EXPECT_TRUE(Payloads(MsgId::kSellItemRequest).empty()) << "keep sends nothing";

    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopSellConfirmOpen, IntsPayload({1})));
    Frames(1);
    TakeHandled();
    Tap(Child<Dax::CButton>("shop_good2", "currency_btn_banner2_d1"));
    ASSERT_TRUE(UntilHandled(MsgId::kShopSellConfirmClose));
    Frames(1);
    // Comparing the whole list also proves that the sale went out once, and that the earlier keep
    // added nothing.
    EXPECT_EQ(Payloads(MsgId::kSellItemRequest), (std::vector<std::string>{Be64(31)}));
}

TEST_F(NpcShop, TheRebuyTabNewestFirstWithItsMarksAndPrices)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 4));
    EXPECT_EQ(Ui()->GetSelectedTab(), CShopUI::kRebuy);
    Rebuy({Sold(1, kPotion, 4, 0, 0, 0, 0),           // slot 0: 3 × 4
           Sold(2, kPlainSword, 1, 0, 10, 6, 0),      // slot 1: yellow mark, not top
           Sold(3, kTopSword, 1, 0, 9, 6, 1),         // slot 2, the top row: blue where yellow stands
           Sold(4, kLowRing, 2, 1, 0, 2, 0)});        // slot 3: bound, level reached: lock where wrong stands
    ASSERT_EQ(Ui()->GetRowSlots(CShopUI::kRebuy), 4);
    const struct {
        int slot;
        // The price covers the whole entry: four potions at 3 give 12, two rings at 50 give 100. A
        // single piece leaves the count text empty and does not show "1".
        std::string price, count;
        // The wrong mark stands on the swords of level 59 and 60, which the hero has not reached,
        // and not on the ring of level 1. The lock follows the bound flag.
        bool yellow, blue, wrong, lock;
        // Blue and yellow share one place, as do lock and wrong. When the first choice is not
        // shown, the other moves onto its position. In slot 0 nothing is shown, so nothing moves
        // and both stay false.
        bool blueAtYellow, lockAtWrong;
    } rows[] = {{0, "12", "4", false, false, false, false, false, false},
                {1, "50", "", true, false, true, false, false, false},
                {2, "100", "", false, true, true, false, true, false},
                {3, "100", "2", false, false, false, true, false, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        Dax::CWidgetForm* row = Ui()->GetRow(CShopUI::kRebuy, r.slot);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(RowText(row, "static_txt_price"), r.price);
        EXPECT_EQ(RowText(row, "static_txt_num"), r.count);
        EXPECT_EQ(RowText(row, "currency_btn_banner3_d1"), "t100920004");
        EXPECT_EQ(InRow(row, "currency_item_yellow1")->isVisible(), r.yellow);
        EXPECT_EQ(InRow(row, "currency_item_blue1")->isVisible(), r.blue);
        EXPECT_EQ(InRow(row, "currency_item_wron1")->isVisible(), r.wrong);
        EXPECT_EQ(InRow(row, "currency_item_lock1")->isVisible(), r.lock);
        EXPECT_EQ(InRow(row, "currency_item_blue1")->getPosition() == InRow(row, "currency_item_yellow1")->getPosition(),
                  r.blueAtYellow);
        EXPECT_EQ(InRow(row, "currency_item_lock1")->getPosition() == InRow(row, "currency_item_wron1")->getPosition(),
                  r.lockAtWrong);
    }
    // The top row stands highest.
    EXPECT_GT(Ui()->GetRow(CShopUI::kRebuy, 3)->getPositionY(), Ui()->GetRow(CShopUI::kRebuy, 0)->getPositionY());
    // The icon tap prices the entry it shows.
    Ui()->_OnRebuyItemClicked(InRow(Ui()->GetRow(CShopUI::kRebuy, 0), "icon"));
    EXPECT_EQ(Ui()->GetRebuyPrice(), 12);
    // A piece of equipment too: its own kind made from the item table.
    Ui()->_OnRebuyItemClicked(InRow(Ui()->GetRow(CShopUI::kRebuy, 2), "icon"));
    // The tap's price is worked out apart from the row's text: the row in slot 2 reads 100, while
    // the tap gives 50 for the one sword.
    EXPECT_EQ(Ui()->GetRebuyPrice(), 50);
}

TEST_F(NpcShop, RebuyChecksTheMoneyAndATopPieceAsksUntilTheOptionIsTicked)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 4));
    // Slot 0 is the sword of level 59 and slots 1 and 2 are the two of level 60, so the instance
    // ids 11, 12 and 13 in the requests follow the slots.
    Rebuy({Sold(11, kPlainSword, 1, 0, 0, 6, 0), Sold(12, kTopSword, 1, 0, 0, 6, 0), Sold(13, kTopSword, 1, 0, 0, 6, 0)});
    // The button is looked up again for each press, so no pointer to a row is held across the
    // steps between.
    auto button = [this](int slot) { return InRow(Ui()->GetRow(CShopUI::kRebuy, slot), "currency_btn_banner3_d1"); };
    // Lowest level 59: the money check.
    ASSERT_NO_FATAL_FAILURE(Money(49));
    m_notices->Take();
    Ui()->_OnBtnRebuyClicked(button(0));
    EXPECT_EQ(m_notices->Take(), (std::vector<std::string>{"0:t100920002"}));
    ASSERT_NO_FATAL_FAILURE(Money(50));
    Ui()->_OnBtnRebuyClicked(button(0));
    EXPECT_EQ(Payloads(MsgId::kShopRebuyRequest), (std::vector<std::string>{Be64(11)}));
    // Top: the question, whatever the money.
    ASSERT_NO_FATAL_FAILURE(Money(0));
    Ui()->_OnBtnRebuyClicked(button(1));
    Frames(1);
    ASSERT_NE(Window("buybackconfirm"), nullptr);
    EXPECT_EQ(TextOf("buybackconfirm", "static_txt1"), "t100910017");
    EXPECT_EQ(TextOf("buybackconfirm", "currency_btn411"), "t100910022");
    EXPECT_FALSE(DrawnIn(Window("buybackconfirm")).empty());
    Dax::CCheckbox* option = Child<Dax::CCheckbox>("buybackconfirm", "currency_checkbox_grid11");
    ASSERT_NE(option, nullptr);
    // The tick has to come before the confirm, since the last press below depends on the option
    // having been taken over with it.
    Tap(option);
    ASSERT_TRUE(option->GetIsSelected());
    Tap(Child<Dax::CButton>("buybackconfirm", "currency_btn411"));
    Frames(1);
    EXPECT_EQ(Payloads(MsgId::kShopRebuyRequest), (std::vector<std::string>{Be64(11), Be64(12)}));
    EXPECT_EQ(Ui()->GetPendingRebuy(), 0u);
    // Confirming only hides the question window. The next press on a rebuy button removes it,
    // which is why the last check expects null.
    EXPECT_FALSE(Ui()->GetRebuyWindow()->isVisible());
    // The option holds: the next top piece goes at once.
    Ui()->_OnBtnRebuyClicked(button(2));
    EXPECT_EQ(Payloads(MsgId::kShopRebuyRequest), (std::vector<std::string>{Be64(11), Be64(12), Be64(13)}));
    EXPECT_EQ(Ui()->GetRebuyWindow(), nullptr);
}

TEST_F(NpcShop, TheTipsRebuyAsksTheMoneyOfTheLastRebuyTap)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 4));
    Rebuy({Sold(21, kPotion, 10, 0, 0, 0, 0)});
    // The tap stores the price of the whole entry, 10 potions at 3, and 205 for a waiting item is
    // measured against that stored sum. Without a tap first there would be no price of this item
    // to compare.
    Ui()->_OnRebuyItemClicked(InRow(Ui()->GetRow(CShopUI::kRebuy, 0), "icon"));
    ASSERT_EQ(Ui()->GetRebuyPrice(), 30);
    ASSERT_NO_FATAL_FAILURE(Money(29));
    m_notices->Take();
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopBuyShown, Be64(21)));
    EXPECT_EQ(m_notices->Take(), (std::vector<std::string>{"0:t100920002"}));
    ASSERT_NO_FATAL_FAILURE(Money(30));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopBuyShown, Be64(21)));
    EXPECT_EQ(Payloads(MsgId::kShopRebuyRequest), (std::vector<std::string>{Be64(21)}));
}

TEST_F(NpcShop, ThePanelsNpcLeavingRemovesEveryWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    ASSERT_NO_FATAL_FAILURE(Buy(0));
    // The sell question is opened on top of the buy dialog, so three windows stand when the NPC
    // leaves.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopSellConfirmOpen, IntsPayload({1})));
    Frames(1);
    CNpcLeaveMap other;
    // Another NPC's leaving must be told apart by its id, so 78 is sent first and the window has
    // to survive it.
    other.nTempleteId = kNpc + 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
    EXPECT_NE(Window("shop"), nullptr);
    CNpcLeaveMap leave;
    leave.nTempleteId = kNpc;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(leave);
    Frames(1);
    for (const char* w : {"shop", "shop_good", "shop_good2"})
        EXPECT_EQ(Window(w), nullptr) << w;
    ASSERT_NE(Ui(), nullptr) << "the panel stays with the hub";
    // -1 means no NPC. In that state a catalogue change builds nothing, and the next opening sets
    // the id again.
    EXPECT_EQ(Ui()->GetNpcId(), -1);
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopCatalogueChanged));
    Frames(1);
    EXPECT_EQ(Window("shop"), nullptr) << "206 builds nothing";
    EXPECT_EQ(Ui()->GetRowSlots(CShopUI::kWeapons), 0);
    // It opens again for the next NPC.
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    EXPECT_NE(Window("shop"), nullptr);
}

TEST_F(NpcShop, AShortOpeningIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Three ints where the opening has four. The hub still makes the panel, but the panel takes
    // nothing from the payload and its NPC stays -1.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kNpcShopOpen, IntsPayload({kNpc, 0, 3})));
    Frames(1);
    ASSERT_NE(Ui(), nullptr);
    EXPECT_EQ(Window("shop"), nullptr);
    EXPECT_EQ(Ui()->GetNpcId(), -1);
}

// A bag cell dragged over the window: the window hands the drop to the bag's rule as the
// shop ("shopUI"), and the rule sells the cell.
TEST_F(NpcShop, ABagCellDroppedOnTheWindowIsSoldThroughTheBagsRule)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    ASSERT_NE(Ui(), nullptr);
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    ASSERT_NE(drag, nullptr);
    // A touch on the window with nothing dragged sells nothing.
    Tap(Child("shop", "form_yaopin"));
    Frames(1);
    EXPECT_TRUE(Payloads(MsgId::kSellItemRequest).empty());

    // Both pages accept the drop. The instances are those the hero's cells 1 and 2 hold, and the
    // sell request has to carry the instance and not the cell number.
    const struct {
        const char* where;
        int cell;
        unsigned long long instance;
        int tab;
    } drops[] = {{"the medicine page", 1, 31, CShopUI::kMedicine},
                 {"the rebuy page", 2, 32, CShopUI::kRebuy}};
    for (const auto& d : drops) {
        SCOPED_TRACE(d.where);
        Ui()->SelectPage(d.tab);
        Frames(1);
        // The record goes to the drag as a raw pointer. The test neither deletes it nor touches it
        // after Start, and each turn makes a new one.
        Dax::PackUIDragParam* source = new Dax::PackUIDragParam();
        source->kind = "packUI";
        source->image = "item_1.png";
        source->nCell = d.cell;
        source->ullInstanceId = d.instance;
        ASSERT_TRUE(drag->Start(source));
        ASSERT_TRUE(drag->IsDraging());
        // While something is dragged, a tap on the page's form counts as the drop.
        Tap(Child("shop", d.tab == CShopUI::kMedicine ? "form_yaopin" : "form_huigou"));
        Frames(1);
        EXPECT_FALSE(drag->IsDraging()) << "the drop ends the drag";
        const std::vector<loopback::ReceivedFrame> sold = AtServer(MsgId::kSellItemRequest, 1);
        ASSERT_EQ(sold.size(), 1u);
        EXPECT_EQ(sold[0].payload, Be64(d.instance));
        // The mark moves past the frames received so far. Without this the second turn would find
        // the first sale as well, and the size check of 1 would fail.
        m_seen = m_game.frames().size();
    }
}

// The same fixture with the rebuy list cut out of the main window's layout.
class NpcShopCut : public NpcShop {
protected:
    void WriteAssets() override
    {
        // The cut is added before the assets are written, because it has to be in the list by the
        // time the layout is saved.
        m_cuts.push_back({uiw::kShopLayout, uiw::LayoutCuts{{"flip_area_huigou"}, {}}});
        NpcShop::WriteAssets();
    }
};

TEST_F(NpcShopCut, AMissingWidgetLeavesNoWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The medicine tab is asked for, not the rebuy one whose list is missing, and still no window
    // appears: one missing widget stops the whole build.
    ASSERT_NO_FATAL_FAILURE(Open(kNpc, 0, 3));
    ASSERT_NE(Ui(), nullptr);
    EXPECT_EQ(Window("shop"), nullptr);
    EXPECT_EQ(Ui()->GetWindow(), nullptr);
    // Nothing to tap, and the messages for the window change nothing.
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopRebuyChanged));
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kShopCatalogueChanged));
    Frames(1);
    EXPECT_EQ(Window("shop"), nullptr);
}

}  // namespace
}  // namespace shoptest

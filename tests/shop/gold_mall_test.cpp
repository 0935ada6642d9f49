// The gold mall on a bare hub: what opening builds and asks for, the cells of the three
// list pages, the offers of the fourth page and the tab that leads to it, the purchases
// it hands on, the money texts, a broken layout, closing.

#include "GoldMallKit.h"

#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CRadioGroup.h"
#include "Utility/Utility.h"

namespace viptest {
namespace {

using Dax::CVipShopUI;

// The bytes one page request must consist of: the number 105206, the number 2, then the page and a
// zero as single bytes. They are written through CDataBuff, so the result can be compared with an
// entry of m_sent byte for byte.
std::string CatalogueAsk(int page)
{
    Dax::CDataBuff b;
    b.PushInt(105206);
    b.PushInt(2);
    b.PushChar(static_cast<char>(page));
    b.PushChar(0);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

TEST_F(GoldMallTest, OpeningOnPageOneAsksForThePagesAndBuildsTheOffersAndThatPageOnly)
{
    // Catalogue, gates and bag have to be in place before Open, because the offers and the opening
    // page are built while it runs and a built page keeps its cells.
    Catalogue();
    Gates(true);
    Bag(40, 12345);
    // Drops what the setup sent, so the comparison below covers Open alone. Comparing whole
    // vectors also fixes the order of the asks, page 1 to page 3.
    m_sent.clear();
    ASSERT_NO_FATAL_FAILURE(Open(1));
    ASSERT_NE(Mall()->GetWindow(), nullptr);
    EXPECT_EQ(m_sent, std::vector<std::string>({CatalogueAsk(1), CatalogueAsk(2), CatalogueAsk(3)}));
    EXPECT_TRUE(Mall()->IsPageBuilt(4)) << "the offers are built during Init";
    EXPECT_TRUE(Mall()->IsPageBuilt(1));
    EXPECT_FALSE(Mall()->IsPageBuilt(2));
    EXPECT_FALSE(Mall()->IsPageBuilt(3));
    // A cell's key is its item number times ten plus a last digit: item 2001 gives 20011, item
    // 2002 gives 20021, and on page 2 item 2003 gives 20032. OnBuyBtnClicked takes the same key
    // apart again.
    EXPECT_EQ(Keys(1), std::vector<int>({20011, 20021}));
    EXPECT_EQ(Keys(4), std::vector<int>({181372, 30172, 123456, 123457, 123458, 123459}));
    ASSERT_NE(Mall()->GetContainer(4), nullptr);
    const engine::Size offers = Mall()->GetContainer(4)->getContentSize();
    // The container is as wide as its offers together: 6 offers of 173 make 1038.
    EXPECT_FLOAT_EQ(offers.width, ::PixelToPhysical(1038.f));
    EXPECT_FLOAT_EQ(offers.height, ::PixelToPhysical(422.f));
    ASSERT_NE(Mall()->GetList(4), nullptr);
    ASSERT_NE(Mall()->GetList(1), nullptr);
    // The offers stand side by side and widen their container, while the cells of a list page are
    // stacked 80 apart, so the two kinds of list scroll in different directions.
    EXPECT_EQ(Mall()->GetList(4)->GetDirection(), 0);
    EXPECT_EQ(Mall()->GetList(1)->GetDirection(), 1);
    ASSERT_NE(Mall()->GetTabButton(1), nullptr);
    ASSERT_NE(Mall()->GetTabButton(4), nullptr);
    EXPECT_TRUE(Mall()->GetTabButton(4)->isVisible());
    Dax::CWidgetForm* w = Mall()->GetWindow();
    EXPECT_EQ(Text(w, "static_txt_yuanbao"), Dax::CutIntToShow(12345));
    EXPECT_EQ(Text(w, "static_txt_biaoti"), T(103110026));
    EXPECT_EQ(Text(w, "static_txt_huilv"), T(101910005));
    EXPECT_EQ(Mall()->GetTabButton(1)->GetText(), T(103110027));
    EXPECT_EQ(Mall()->GetTabButton(4)->GetText(), T(103110032));
    EXPECT_TRUE(Posted().empty());

    // Page 2 on its first click, without the two feature items.
    ASSERT_TRUE(Tap(Mall()->GetTabButton(2)));
    EXPECT_TRUE(Mall()->IsPageBuilt(2));
    EXPECT_EQ(Keys(2), std::vector<int>({20032}));
    // A built page is not built again: a later catalogue stays unseen.
    Page(1, List({{7005, 2005, 1, 0, 0, 0, 0}}));
    ASSERT_TRUE(Tap(Mall()->GetTabButton(1)));
    EXPECT_EQ(Keys(1), std::vector<int>({20011, 20021}));
}

TEST_F(GoldMallTest, ACellShowsPricesMarksAndTheSplitDescription)
{
    Catalogue();
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // Pages 2 and 3 are not built until their tab is first clicked, so both are tapped before the
    // loop reads their cells.
    ASSERT_TRUE(Tap(Mall()->GetTabButton(2)));
    ASSERT_TRUE(Tap(Mall()->GetTabButton(3)));
    struct Case {
        int page, index, item;
        std::string price, regular;
        bool regularShown, gold, hot, discount;
        // The shop description is split at its semicolon: the kind is the part before it, the
        // description the part after. A text without a semicolon stands whole in both places, as
        // the case of item 2002 expects.
        std::string kind, description;
    } cases[] = {
        {1, 0, 2001, "30", "50", true, true, true, false, "药品", "回复气血"},
        {1, 1, 2002, "12", "0", false, true, false, true, "无分号的说明", "无分号的说明"},
        {2, 0, 2003, "8", "0", false, true, true, true, "坐骑", "坐骑"},
        {3, 0, 2004, "66", "88", true, false, false, false, "宝石", "镶嵌用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.index));
        const std::vector<Dax::CWidgetForm*> cells = Cells(c.page);
        ASSERT_LT(static_cast<size_t>(c.index), cells.size());
        Dax::CWidgetForm* cell = cells[static_cast<size_t>(c.index)];
        // Rows are 80 apart by index, so the first cell stands at 0 and the second at 80.
        EXPECT_FLOAT_EQ(cell->getPosition().y, ::PixelToPhysical(80.f * static_cast<float>(c.index)));
        EXPECT_EQ(Text(cell, "static_txt_sjsz"), c.price);
        // The regular price is written even when it is not shown: for item 2002 the text is "0"
        // while the number and its label are both hidden.
        EXPECT_EQ(Text(cell, "static_txt_yjsz"), c.regular);
        EXPECT_EQ(Shown(cell, "static_txt_yjsz"), c.regularShown);
        EXPECT_EQ(Shown(cell, "static_txt_yj"), c.regularShown);
        // Exactly one of the two currency icons is visible in a cell, so the second check is the
        // negation of the first.
        EXPECT_EQ(Shown(cell, "currency_icon_yuanbao1"), c.gold);
        EXPECT_EQ(Shown(cell, "currency_icon_lijin1"), !c.gold);
        EXPECT_EQ(Shown(cell, "vipshop_rexiao1"), c.hot);
        EXPECT_EQ(Shown(cell, "vipshop_zhekou1"), c.discount);
        EXPECT_FALSE(Shown(cell, "currency_item_lock1"));
        EXPECT_EQ(Text(cell, "static_txt_list_djlx"), c.kind);
        EXPECT_EQ(Text(cell, "static_txt_wzjs"), c.description);
        EXPECT_EQ(Text(cell, "static_txt_list_sj"), T(103110018));
        EXPECT_EQ(Text(cell, "static_txt_list_mc"), "item" + std::to_string(c.item));
    }
}

TEST_F(GoldMallTest, CellsWithoutATemplateOrRecordLeaveNoGapAndAnEmptyPageIsZeroHigh)
{
    // 2999 has no template, 2006 no shop record (goods 7999).
    Page(1, List({{7001, 2999, 1, 0, 0, 0, 0}, {7999, 2006, 1, 0, 0, 0, 0}, {7002, 2002, 5, 0, 0, 0, 0}}));
    // An answer without goods is still an answer: the page has to count as built, with a container
    // and a list but no cells.
    Page(3, List({}));
    ASSERT_NO_FATAL_FAILURE(Open(1));
    EXPECT_EQ(Keys(1), std::vector<int>({20021}));
    ASSERT_FALSE(Cells(1).empty());
    // The one cell left comes from the third entry of the catalogue, yet it stands at 0: a row's
    // place counts the cells made, not the entries read.
    EXPECT_FLOAT_EQ(Cells(1)[0]->getPosition().y, 0.f);
    ASSERT_TRUE(Tap(Mall()->GetTabButton(3)));
    EXPECT_TRUE(Mall()->IsPageBuilt(3));
    ASSERT_NE(Mall()->GetContainer(3), nullptr);
    ASSERT_NE(Mall()->GetList(3), nullptr);
    EXPECT_FLOAT_EQ(Mall()->GetContainer(3)->getContentSize().height, 0.f);
    // With no height of its own, the empty container sits at the full height of its list.
    EXPECT_FLOAT_EQ(Mall()->GetContainer(3)->getPosition().y, Mall()->GetList(3)->getContentSize().height);
}

TEST_F(GoldMallTest, AnItemWhoseBuyKeyWouldNotFitMakesNoCellAndTheWidestThatFitsIsBought)
{
    // The key has to fit a signed 32-bit number, at most 2147483647. Item 214748364 gives
    // 2147483641, which fits; item 214748365 would give 2147483651, which does not, so that entry
    // is skipped and the next cell follows without a gap.
    Page(1, List({{7001, 214748365, 1, 0, 0, 0, 0}, {7002, 214748364, 5, 0, 0, 0, 0}, {7003, 2002, 5, 0, 0, 0, 0}}));
    ASSERT_NO_FATAL_FAILURE(Open(1));
    EXPECT_EQ(Keys(1), std::vector<int>({2147483641, 20021}));
    const std::vector<Dax::CWidgetForm*> cells = Cells(1);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FLOAT_EQ(cells[1]->getPosition().y, ::PixelToPhysical(80.f));
    // Posted hands over the recorded messages and empties the record, so this call leaves just the
    // purchase for the check that follows.
    Posted();
    Mall()->OnBuyBtnClicked(Child<Dax::CButton>(cells[0], "vipshop_btn_buy_d1"));
    // The widest key splits back without loss: 2147483641 becomes item 214748364 and last digit 1.
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({214748364, 1})}}));
}

TEST_F(GoldMallTest, TheOffersFollowTheGatesTheBagAndTheFeatures)
{
    struct Case {
        const char* what;
        bool gates;
        // Items in the bag take offers away. With 9695 the offer 181372 goes, with 9696 also
        // 30172, and 9697 to 9700 together remove the four features 123456 to 123459. Closed gates
        // remove the same four.
        std::vector<int> bag;
        std::vector<int> keys;
        bool tabShown;
    } cases[] = {
        {"everything offered", true, {}, {181372, 30172, 123456, 123457, 123458, 123459}, true},
        {"gates closed", false, {}, {181372, 30172}, true},
        {"the bag opens the features", true, {9697, 9698, 9699, 9700}, {181372, 30172}, true},
        {"only the mount weapon", false, {9695}, {30172}, true},
        {"nothing left", false, {9695, 9696}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh hub for each case keeps the bag and gates of the previous one out. Both are then
        // set before Open, which reads them once to build the offers.
        NewHub();
        Catalogue();
        Gates(c.gates);
        BagItems(c.bag);
        ASSERT_NO_FATAL_FAILURE(Open(1));
        EXPECT_EQ(Keys(4), c.keys);
        ASSERT_NE(Mall()->GetContainer(4), nullptr);
        // The width follows the number of offers: two give 346, none gives 0. The container exists
        // even then; the tab is what disappears.
        EXPECT_FLOAT_EQ(Mall()->GetContainer(4)->getContentSize().width,
                        ::PixelToPhysical(173.f * static_cast<float>(c.keys.size())));
        ASSERT_NE(Mall()->GetTabButton(4), nullptr);
        EXPECT_EQ(Mall()->GetTabButton(4)->isVisible(), c.tabShown);
        Send(169);  // closes it
        EXPECT_FALSE(Has("CVipShopUI"));
    }
}

TEST_F(GoldMallTest, PageFourOpensEvenWhileItsTabIsHidden)
{
    Catalogue();
    Gates(false);
    BagItems({9695, 9696});
    ASSERT_NO_FATAL_FAILURE(Open(4));
    ASSERT_NE(Mall()->GetTabButton(4), nullptr);
    EXPECT_FALSE(Mall()->GetTabButton(4)->isVisible());
    Dax::CTab* tab = Child<Dax::CTab>(Mall()->GetWindow(), "lable_vipshop");
    ASSERT_NE(tab, nullptr);
    // Hiding the tab does not stop the selection: a request for page 4 still selects its button,
    // and page 1 is not built in its place.
    EXPECT_EQ(tab->GetSelectedBox(), Mall()->GetTabButton(4));
    EXPECT_FALSE(Mall()->IsPageBuilt(1));
    // The same message 169 that opens the mall closes it when it is already open, so the loop
    // below starts without one.
    Send(169);
    // Page numbers outside 1 to 4 fall back to the first tab; the cases stand just below, just
    // above and on the negative side of the range.
    for (int page : {0, 5, -1}) {
        SCOPED_TRACE(page);
        ASSERT_NO_FATAL_FAILURE(Open(page));
        ASSERT_NE(Child<Dax::CTab>(Mall()->GetWindow(), "lable_vipshop"), nullptr);
        EXPECT_EQ(Child<Dax::CTab>(Mall()->GetWindow(), "lable_vipshop")->GetSelectedBox(), Mall()->GetTabButton(1));
        Send(169);
    }
}

TEST_F(GoldMallTest, PurchasesGoToTheBuyConfirmationOrANotice)
{
    Catalogue();
    Gates(true);
    ASSERT_NO_FATAL_FAILURE(Open(1));
    Posted();
    const std::vector<Dax::CWidgetForm*> offers = Cells(4);
    ASSERT_EQ(offers.size(), 6u);
    // Taps inside a scroll list reach the cells a frame later; the handlers directly here.
    Mall()->OnBuyBtnClicked(Child<Dax::CButton>(offers[1], "currency_btn211"));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({3017, 2})}})) << "key 30172";
    // Key 181372 is split into item 18137 and last digit 2.
    Mall()->OnBuyBtnClicked(Child<Dax::CButton>(offers[0], "currency_btn211"));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({18137, 2})}}));
    // The features have handlers of their own, which do not split the key: 123456 is posted twice
    // as it stands, where OnBuyBtnClicked would make 12345 and 6 of it.
    Mall()->OnToHaveAmuletBtnClick(Child<Dax::CButton>(offers[2], "currency_btn211"));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({123456, 123456})}}));
    Mall()->OnBuyCloakClicked(Child<Dax::CButton>(offers[5], "currency_btn211"));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({123459, 123459})}}));
    Mall()->OnBuyBtnClicked(Child<Dax::CButton>(Cell(1, 1), "vipshop_btn_buy_d1"));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({2002, 1})}}));
    // A cell's second button carries the same key as its buy button, so the same handler makes the
    // same kind of purchase from it.
    Mall()->OnBuyBtnClicked(Child<Dax::CButton>(Cell(1, 0), "currency_btn801"));
    EXPECT_EQ(PostedWith(), std::vector<hubtest::SPosted>({{171, Ints({2001, 1})}}));

    // The goods left the page since it was built: a notice instead.
    Page(1, List({{7002, 2002, 12, 0, 0, 0, 0}}));
    Mall()->OnBuyBtnClicked(Child<Dax::CButton>(Cell(1, 0), "vipshop_btn_buy_d1"));
    std::vector<hubtest::SPosted> posted = PostedWith();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 109101u);
    EXPECT_NE(posted[0].payload.find(T(102020102)), std::string::npos);
    EXPECT_EQ(posted[0].payload[0], 1) << "a type-1 notice";

    // The amulet was bought meanwhile.
    Keep<Dax::CProtectLectionLogic>()->GetAmuletInfo()->amulet_id = 11;
    Mall()->OnToHaveAmuletBtnClick(Child<Dax::CButton>(offers[2], "currency_btn211"));
    posted = PostedWith();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 109101u);
    Keep<Dax::CProtectLectionLogic>()->GetAmuletInfo()->amulet_id = 0;
}

TEST_F(GoldMallTest, OnlyGoldAndBoundGoldChangesRewriteTheirTexts)
{
    Catalogue();
    Bag(40, 500);
    ASSERT_NO_FATAL_FAILURE(Open(1));
    Dax::CWidgetForm* w = Mall()->GetWindow();
    struct Case {
        int kind, value;
        int gold, bound;
    } cases[] = {{0, 111, 500, 0}, {3, 222, 500, 0}, {1, 70000, 70000, 0}, {2, 333, 70000, 333}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CCMoneyUpdate event;
        event.nKind = c.kind;
        event.nValue = c.value;
        Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(event);
        EXPECT_EQ(Text(w, "static_txt_yuanbao"), Dax::CutIntToShow(static_cast<unsigned long long>(c.gold)));
        EXPECT_EQ(Text(w, "static_txt_lijin"), Dax::CutIntToShow(static_cast<unsigned long long>(c.bound)));
        // The shown gold is also kept as a plain number, apart from the text that CutIntToShow
        // shortens.
        EXPECT_EQ(Mall()->GetGoldShown(), c.gold);
    }
}

TEST_F(GoldMallTest, CloseAndRechargeButtons)
{
    Catalogue();
    const size_t before = Windows();
    ASSERT_NO_FATAL_FAILURE(Open(1));
    EXPECT_EQ(Windows(), before + 1);
    Posted();
    m_login->m_nPlatformId = 1;
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Mall()->GetWindow(), "currency_btn_banner_u1")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>({173}));
    // The platform has to change before the mall is opened again, since the text is filled on
    // opening: platform 114 leaves it empty.
    m_login->m_nPlatformId = 114;
    Send(169);
    ASSERT_NO_FATAL_FAILURE(Open(1));
    EXPECT_EQ(Text(Mall()->GetWindow(), "static_txt_huilv"), "");
    Posted();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Mall()->GetWindow(), "currency_btn_close_u1")));
    // The button merely posts 170. The window is still there until that message is handled, and
    // handling it posts 172 in turn.
    EXPECT_EQ(Posted(), std::vector<unsigned int>({170}));
    Send(170);
    EXPECT_FALSE(Has("CVipShopUI"));
    EXPECT_EQ(Windows(), before);
    EXPECT_EQ(Posted(), std::vector<unsigned int>({172})) << "an open buy confirmation goes too";
}

TEST_F(GoldMallTest, AMissingWidgetClosesTheMallAndSelectsNothing)
{
    Catalogue();
    for (const char* cut : {"static_txt_lijin", "fashion_area", "lable_vipshop"}) {
        SCOPED_TRACE(cut);
        NewHub();
        // The layout is written without the widget before Open reads it. The three cuts are a
        // money text, an area and the tab control itself.
        ASSERT_TRUE(uiw::SaveVipShopAssets(m_root, uiw::LayoutCuts{{cut}, {}}));
        const size_t before = Windows();
        ASSERT_NO_FATAL_FAILURE(Open(2));
        // The panel object outlives its failed window: Open leaves it without one and with 170
        // posted, and it goes when that message arrives.
        EXPECT_EQ(Mall()->GetWindow(), nullptr);
        EXPECT_EQ(Windows(), before);
        EXPECT_FALSE(Mall()->IsPageBuilt(2));
        EXPECT_EQ(Posted(), std::vector<unsigned int>({170}));
        Send(170);
        EXPECT_FALSE(Has("CVipShopUI"));
    }
    // A short 169 selects nothing either.
    NewHub();
    // Restores the full layout; otherwise the last cut would still be on disk and could be the
    // reason that no page is built.
    ASSERT_TRUE(uiw::SaveVipShopAssets(m_root));
    // Three of the four bytes of a page number. The panel is created, but no page is chosen, not
    // even page 1, which a complete number outside the range would select.
    Send(169, Ints({3}).substr(0, 3));
    ASSERT_NE(Mall(), nullptr);
    EXPECT_FALSE(Mall()->IsPageBuilt(3));
    EXPECT_FALSE(Mall()->IsPageBuilt(1));
}

} // namespace
} // namespace viptest

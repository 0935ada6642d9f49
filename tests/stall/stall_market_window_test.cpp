// The stall market window through the hub against the loopback game server: it opens on
// the browse tab and asks for the first page, fills its six rows, total and pager from
// each stall list, pages by the list's kind, searches without ever sending the hint,
// acts on the selected stall and switches tabs.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "Logic/Stall/StallLogic.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "TradeKit.h"
#include "fixtures/StallMessages.h"
#include "ui/StallLayouts.h"

namespace stalltest {
namespace {

// The seller's name and the stall's name differ by a suffix, so a row that puts one in the other's
// label is caught. Level 30 and goods count 4 are the values the row checks look for. Both prices
// default to 0, and a test that needs a price icon passes one.
fixtures::StallEntry Entry(uint64_t seller, const std::string& name, int copper = 0, int gold = 0)
{
    fixtures::StallEntry e;
    e.sellerId = seller;
    e.sellerName = name;
    e.stallName = name + "的摊";
    e.sellerLevel = 30;
    e.copper = copper;
    e.gold = gold;
    e.goodsCount = 4;
    return e;
}

// Builds the payload a search is expected to send: two strings, each behind a four-byte length
// with the high byte first, then one kind byte. Names("", "王五", 0) is four zero bytes, 00 00 00
// 06, the six UTF-8 bytes of the name and a closing zero, 15 bytes in all. The lengths count
// bytes, not characters.
std::string Names(const std::string& item, const std::string& seller, char kind)
{
    auto str = [](const std::string& s) {
        const uint32_t n = static_cast<uint32_t>(s.size());
        return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + s;
    };
    return str(item) + str(seller) + std::string(1, kind);
}

// Packs each value as four bytes, high byte first, the form in which list positions travel. The
// cast to unsigned comes before the shifts so that a negative value gives its two's complement
// bytes: the smallest int becomes 80 00 00 00.
std::string Ints(std::initializer_list<int32_t> values)
{
    std::string out;
    for (int32_t v : values) {
        const uint32_t u = static_cast<uint32_t>(v);
        out += std::string{char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
    }
    return out;
}

// Adds the stall market's layouts to the trade fixture, plus helpers that read the window through
// CStallLogic. A test that wants a damaged layout fills m_cuts before EnterWorld(); the others go
// through Open().
class StallMarket : public TradeTest {
protected:
    void WriteAssets() override
    {
        // The trade fixture's assets are written first, since the world the window opens in needs
        // them as well; the stall layouts are then saved with the widgets named in m_cuts left
        // out.
        TradeTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveStallMarketAssets(m_assets, m_cuts));
    }
    Dax::CStallLogic* Stall()
    {
        // FindPanel gives an untyped const pointer, so the casts are unchecked and the panel name
        // must be that of the CStallLogic member. Open() checks the result for null before
        // anything else uses it.
        return static_cast<Dax::CStallLogic*>(const_cast<void*>(Hub().FindPanel("m_pStallLogic")));
    }
    // Common start of most tests. The texts are set up before the world is entered, 10030 asks for
    // the window, and up to 50 frames are allowed for it to appear. The last check waits for the
    // opening request, so a test's later counts of 123201 start from one. A fatal failure in here
    // only leaves this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Open()
    {
        Word(101020009, "输入名字");
        Words({101010020, 101010021, 101010022, 101010023, 101010029, 101010030, 101010042});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Stall(), nullptr);
        Post(10030);
        ASSERT_TRUE(FramesUntil([&] { return Window("baitan_main") != nullptr; }, 50));
        ASSERT_EQ(Got(123201, 1).size(), 1u);
    }
    // The same encoding serves several message ids: tests pass 123103 or 123108 to deliver the
    // list under another id than the default 123101.
    void List(const fixtures::StallListMsg& list, unsigned int id = 123101)
    {
        ASSERT_NO_FATAL_FAILURE(Server(id, list.Encode()));
    }
    template <class T>
    T* InSearch(const char* name)
    {
        Dax::CWidgetForm* form = Stall()->GetSearchForm();
        // Gives null when the browse form is not there, when it has no such child, or when the
        // child is of another type. Page(), UpOn() and DownOn() use the result directly, so they
        // are meant for an open window with its form in place.
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    std::string RowText(int row, const char* label)
    {
        Dax::CWidgetForm* form = Stall()->GetStallRow(row);
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(label)) : nullptr;
        // "(none)" keeps a missing row or label apart from a blank one: a check for "" passes only
        // when the label exists and is empty.
        return text ? text->GetText() : std::string("(none)");
    }
    // Without arguments this reads the pager's text; the overload with five arguments below builds
    // a list message.
    std::string Page() { return InSearch<Dax::CStaticText>("static_txt")->GetText(); }
    bool UpOn() { return InSearch<Dax::CButton>("currency_btn211")->GetIsEnable(); }
    bool DownOn() { return InSearch<Dax::CButton>("currency_btn212")->GetIsEnable(); }
    std::string Total()
    {
        Dax::CStaticText* total = dynamic_cast<Dax::CStaticText*>(Window("baitan_main")->GetChild("static_txt3"));
        return total ? total->GetText() : std::string("(none)");
    }
    // Six entries a page from `first`, sellers 100 + position.
    static fixtures::StallListMsg Page(int start, int end, int total, int kind, int n)
    {
        // The range and the number of entries are independent here. Page(18, 24, 20, 1, 2) claims
        // the places 18 to 24 of 20 but holds only sellers 118 and 119, as a last page does. The
        // total is narrowed to 16 bits and the kind to 8, the widths of the message's fields.
        fixtures::StallListMsg list;
        list.start = start;
        list.end = end;
        list.total = static_cast<int16_t>(total);
        list.kind = static_cast<int8_t>(kind);
        for (int i = 0; i < n; ++i) list.entries.push_back(Entry(100 + start + i, "卖家" + std::to_string(start + i)));
        return list;
    }

    // Read by WriteAssets(), so a change has an effect only if it is made before the assets are
    // written.
    uiw::StallMarketCuts m_cuts;
};

TEST_F(StallMarket, OpensOnTheBrowseTabAskingForTheFirstPageAndAnEmptyListBlanksEverything)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The range is start and end, with the end not included: places 0 to 5, one for each of the
    // six rows.
    EXPECT_EQ(Got(123201)[0], Ints({0, 6}));
    EXPECT_EQ(Stall()->GetCurLable(), "currency_btn501");
    EXPECT_EQ(Total(), "0");
    ASSERT_NE(Stall()->GetSearchForm(), nullptr);
    EXPECT_EQ(InSearch<Dax::CEditbox>("edit_box2")->GetText(), "输入名字") << "the edits show the hint";
    // This id was given to Words() rather than Word(), and such a text reads as "t" followed by
    // its id.
    EXPECT_EQ(InSearch<Dax::CButton>("currency_btn212")->GetText(), "t101010029");

    ASSERT_NO_FATAL_FAILURE(List(Page(0, 6, 0, 0, 0)));
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(RowText(row, "static_txt1"), "") << row;
        EXPECT_EQ(RowText(row, "static_txt2"), "") << row;
        EXPECT_FALSE(Stall()->GetStallRow(row)->GetChild("currency_icon_money11")->isVisible()) << row;
    }
    EXPECT_EQ(Total(), "0");
    // With a total of 0 there are no pages, and the page number must drop to 0 too instead of
    // reading "1/0".
    EXPECT_EQ(Page(), "0/0");
    EXPECT_FALSE(UpOn());
    EXPECT_FALSE(DownOn());
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window("baitan_main")).empty()) << "the window is drawn";

    // The window goes some frames after the callback, so its absence is waited for and not checked
    // at once.
    Stall()->CloseBtnCallBack(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Window("baitan_main") == nullptr; }, 50));
    EXPECT_TRUE(UntilHandled(10037)) << "closing tells the bag to leave its stall state";
    EXPECT_EQ(Stall()->GetStallsList()->sTotal, 0) << "the list outlives the window";
}

TEST_F(StallMarket, RowsAreCentredInTheirSixthsTopToBottom)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Row 0 has the largest y because y grows upwards. The rows lie 60 apart, so row n is at 305 -
    // 60 * n. The last one sits 5 above the bottom of its sixth, which for a centred row leaves 50
    // of the 60 as its height.
    const float expected[6] = {305, 245, 185, 125, 65, 5};
    for (int row = 0; row < 6; ++row) {
        ASSERT_NE(Stall()->GetStallRow(row), nullptr);
        EXPECT_FLOAT_EQ(Stall()->GetStallRow(row)->getPositionY(), expected[row]) << row;
        EXPECT_EQ(Stall()->GetStallRow(row)->getParent(), InSearch<Dax::CWidgetForm>("form2"));
    }
}

TEST_F(StallMarket, AServerPagedListShowsItsPlaceInTheWholeListAndPagesThroughTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Place 12 with six rows to a page is page 12 / 6 + 1 = 3, and 20 stalls need four pages, the
    // last one partly filled. The rows run from 12 + 1 = 13 to 17 + 1 = 18.
    fixtures::StallListMsg list = Page(12, 18, 20, 0, 6);
    // Gold without copper on the first entry makes the two price icons differ, so a row that shows
    // or hides them together fails.
    list.entries[0] = Entry(112, "卖家12", 0, 5);
    ASSERT_NO_FATAL_FAILURE(List(list));
    EXPECT_EQ(Total(), "20");
    EXPECT_EQ(Page(), "3/4");
    EXPECT_TRUE(UpOn());
    EXPECT_TRUE(DownOn());
    EXPECT_EQ(RowText(0, "static_txt1"), "13") << "rows count from 1 in the whole list";
    EXPECT_EQ(RowText(5, "static_txt1"), "18");
    EXPECT_EQ(RowText(0, "static_txt2"), "卖家12的摊");
    EXPECT_EQ(RowText(0, "static_txt3"), "卖家12");
    EXPECT_EQ(RowText(0, "static_txt4"), "30");
    EXPECT_EQ(RowText(0, "static_txt5"), "4");
    EXPECT_FALSE(Stall()->GetStallRow(0)->GetChild("currency_icon_money11")->isVisible()) << "no copper on offer";
    EXPECT_TRUE(Stall()->GetStallRow(0)->GetChild("currency_icon_yuanbao1")->isVisible());

    // No list arrives between the two calls, so both requests are reckoned from the list still
    // held, start 12: down asks for 18 to 24 and up for 6 to 12. Asking does not move the page by
    // itself; the server's next list does.
    Stall()->PageDownCallBack(nullptr);
    Stall()->PageUpCallBack(nullptr);
    const std::vector<std::string> asked = Got(123203, 2);
    ASSERT_EQ(asked.size(), 2u);
    // The list's kind goes ahead of the range as one byte, so the server pages within the same
    // ordering. The later lists have kind 1, and their request starts with 1.
    EXPECT_EQ(asked[0], std::string(1, '\0') + Ints({18, 24}));
    EXPECT_EQ(asked[1], std::string(1, '\0') + Ints({6, 12}));

    // The last page: down stays off and asks nothing more; up from the first never goes below 0.
    ASSERT_NO_FATAL_FAILURE(List(Page(18, 24, 20, 1, 2), 123103));
    EXPECT_EQ(Page(), "4/4");
    EXPECT_FALSE(DownOn());
    EXPECT_EQ(RowText(2, "static_txt1"), "");
    // The callback is called directly, past the disabled button, so it has to refuse by itself.
    Stall()->PageDownCallBack(nullptr);
    ASSERT_NO_FATAL_FAILURE(List(Page(0, 6, 20, 1, 6), 123103));
    EXPECT_EQ(Page(), "1/4");
    EXPECT_FALSE(UpOn());
    Stall()->PageUpCallBack(nullptr);
    const std::vector<std::string> more = Got(123203, 3);
    ASSERT_EQ(more.size(), 3u) << "page down on the last page asked nothing";
    // Up on the first page still sends a request. Its start would be 0 - 6 and is held at 0, which
    // gives the first page again.
    EXPECT_EQ(more[2], std::string(1, '\1') + Ints({0, 6}));
}

TEST_F(StallMarket, AWholeResultIsPagedByTheClient)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Kind 3 brings all eight entries in one message, start 0 and end 8. The client cuts them into
    // pages of six, so the second page holds entries 6 and 7 and the other four rows are blank.
    ASSERT_NO_FATAL_FAILURE(List(Page(0, 8, 8, 3, 8), 123108));
    EXPECT_EQ(Page(), "1/2");
    EXPECT_TRUE(DownOn());
    Stall()->PageDownCallBack(nullptr);
    EXPECT_EQ(Page(), "2/2");
    EXPECT_FALSE(DownOn());
    EXPECT_TRUE(UpOn());
    EXPECT_EQ(RowText(0, "static_txt3"), "卖家6");
    EXPECT_EQ(RowText(1, "static_txt3"), "卖家7");
    EXPECT_EQ(RowText(1, "static_txt1"), "8");
    EXPECT_EQ(RowText(2, "static_txt3"), "");
    Stall()->PageDownCallBack(nullptr);
    // GetLittle() is the index in the result of the first entry shown: 0 on the first page, 6 on
    // the second.
    EXPECT_EQ(Stall()->GetLittle(), 6) << "no page past the result";
    EXPECT_EQ(RowText(0, "static_txt3"), "卖家6");

    // The selection counts from the page shown.
    Stall()->StallItemCallBack(Stall()->GetStallRow(1));
    // Row 1 on a page that starts at entry 6 is entry 7, whose seller is 100 + 7 = 107. Using the
    // row number alone would ask for seller 101.
    Stall()->StallGoodsCallBack(nullptr);
    const std::vector<std::string> asked = Got(123202, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(ReadBE64(asked[0]), 107u);
    EXPECT_EQ(Stall()->GetStallIndex(), 7);
    EXPECT_EQ(Stall()->GetStallsInfo(1)->strSellerName, "卖家7") << "the view takes the entry's names";
    EXPECT_FALSE(Stall()->GetSearchForm()->isVisible());
    // Opening a stall drops the selection, so a later action cannot fall on the row chosen before.
    EXPECT_EQ(Stall()->GetSelectIndex(), -1);
    EXPECT_EQ(Got(123201).size(), 1u);
    EXPECT_TRUE(Got(103203).empty());

    Stall()->PageUpCallBack(nullptr);
    EXPECT_EQ(Stall()->GetLittle(), 0);
    EXPECT_EQ(Page(), "1/2");
    EXPECT_TRUE(Got(123203).empty()) << "a whole result never asks the server to page";
}

// A list placed at the ends of the 32-bit range still numbers its rows, counts its pages
// and pages up without wrapping.
TEST_F(StallMarket, AListAtTheEndsOfTheIntRangeNumbersAndPagesWithoutWrapping)
{
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    // One list position with the texts and requests expected from it; viewedFromRow5 is the index
    // held after the last row's stall is opened.
    struct Case {
        int32_t start, end;
        int total, kind;
        const char* firstRow;
        const char* lastRow;
        const char* page;
        std::string pageUp;
        int viewedFromRow5;
    };
    // In the first case row 5 is numbered 2147483645 + 5 + 1 = 2147483651, past 32 bits, so the
    // number needs a wider type. Its index stops at the largest int, and the page number stops at
    // the page count, 4. In the second, -2147483648 / 6 is cut to -357913941, plus 1 gives
    // -357913940, and 14 stalls make three pages. Page up from there is held at 0 to 6.
    const Case cases[] = {
        {kMax - 2, kMax, 20, 0, "2147483646", "2147483651", "4/4", std::string(1, '\0') + Ints({kMax - 8, kMax - 2}),
         kMax},
        {kMin, kMin + 6, 14, 1, "-2147483647", "-2147483642", "-357913940/3", std::string(1, '\1') + Ints({0, 6}),
         kMin + 5},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ++n;
        // The message is built at 0 and moved afterwards, because Page() adds the start to the
        // seller ids in int and would overflow at the upper end.
        fixtures::StallListMsg list = Page(0, 6, c.total, c.kind, 6);
        list.start = c.start;
        list.end = c.end;
        ASSERT_NO_FATAL_FAILURE(List(list));
        EXPECT_EQ(RowText(0, "static_txt1"), c.firstRow);
        EXPECT_EQ(RowText(5, "static_txt1"), c.lastRow);
        EXPECT_EQ(Page(), c.page);
        Stall()->PageUpCallBack(nullptr);
        // The requests pile up over the cases, so round n expects n of them and looks at the
        // newest.
        const std::vector<std::string> asked = Got(123203, n);
        ASSERT_EQ(asked.size(), n);
        EXPECT_EQ(asked.back(), c.pageUp);
        Stall()->StallItemCallBack(Stall()->GetStallRow(5));
        Stall()->StallGoodsCallBack(nullptr);
        EXPECT_EQ(Stall()->GetStallIndex(), c.viewedFromRow5);
        EXPECT_EQ(Got(123202, n).size(), n);
        // Opening a stall hides the browse form, so each round returns to the list before the next
        // one is fed.
        Stall()->ReturnStallListCallBack(nullptr);
    }
}

TEST_F(StallMarket, SearchSendsOnlyTypedWordsAndAnEmptySearchOnlyWarns)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CEditbox* item = InSearch<Dax::CEditbox>("edit_box2");
    Dax::CEditbox* seller = InSearch<Dax::CEditbox>("edit_box1");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(seller, nullptr);

    Stall()->SearchBtnCallBack(nullptr);
    // A few frames give a request sent by mistake time to reach the server before its absence is
    // checked.
    Frames(2);
    EXPECT_TRUE(Got(123208).empty()) << "both edits show the hint: nothing to search";

    // Focus and leave the item edit without typing: the hint comes back.
    Stall()->AttachSearchEdit(item);
    EXPECT_EQ(item->GetText(), "");
    Stall()->DetachSearchEdit(item);
    EXPECT_EQ(item->GetText(), "输入名字");

    Stall()->AttachSearchEdit(seller);
    EXPECT_EQ(seller->GetText(), "");
    // The length is in bytes: two characters of three UTF-8 bytes each.
    seller->insertText("王五", 6);
    Stall()->DetachSearchEdit(seller);
    EXPECT_EQ(seller->GetText(), "王五");
    Stall()->SearchBtnCallBack(nullptr);
    std::vector<std::string> asked = Got(123208, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Names("", "王五", 0)) << "the hint is never a search word";
    EXPECT_EQ(item->GetText(), "");

    Stall()->MoneyStallBtnCallBack(nullptr);
    Stall()->GoldStallBtnCallBack(nullptr);
    asked = Got(123208, 3);
    ASSERT_EQ(asked.size(), 3u);
    // The copper and gold buttons reuse the search message with kind 1 and 2. Both names go out
    // empty, although a seller was typed for the search before.
    EXPECT_EQ(asked[1], Names("", "", 1));
    EXPECT_EQ(asked[2], Names("", "", 2));

    Stall()->RereshBtnCallBack(nullptr);
    EXPECT_EQ(Got(123201, 2).size(), 2u);
    EXPECT_EQ(seller->GetText(), "输入名字") << "refresh puts the hint back";
    Stall()->SearchBtnCallBack(nullptr);
    Frames(2);
    EXPECT_EQ(Got(123208).size(), 3u) << "after a refresh the edits count as empty again";
}

TEST_F(StallMarket, TheSelectedStallActsForItsSellerAndTheHerosOwnGoesToTheOwnTab)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Sellers 106, 107 and 108 fill rows 0 to 2 of a second page, and the hero then takes the
    // place of 107 in row 1. Rows 3 to 5 stay without a stall.
    fixtures::StallListMsg list = Page(6, 12, 9, 0, 3);
    list.entries[1] = Entry(kHeroId, "hero");
    ASSERT_NO_FATAL_FAILURE(List(list));
    EXPECT_EQ(RowText(0, "static_txt1"), "7");

    Stall()->SellerInfoCallBack(nullptr);
    Stall()->StallGoodsCallBack(nullptr);
    Frames(2);
    EXPECT_TRUE(Got(103203).empty()) << "nothing selected";
    EXPECT_TRUE(Got(123202).empty());

    // A row without a stall can be selected too; it is the action that looks for an entry behind
    // it.
    Stall()->StallItemCallBack(Stall()->GetStallRow(3));
    EXPECT_EQ(Stall()->GetSelectIndex(), 3);
    Stall()->StallItemCallBack(Stall()->GetStallRow(2));
    EXPECT_EQ(Stall()->GetSelectIndex(), 2);
    ASSERT_NE(Stall()->GetSelectEffect(), nullptr);
    EXPECT_EQ(Stall()->GetSelectEffect()->getParent(), Stall()->GetStallRow(2)) << "one highlight, on the last tap";
    Stall()->SellerInfoCallBack(nullptr);
    const std::vector<std::string> record = Got(103203, 2);
    ASSERT_EQ(record.size(), 2u);
    // Row 2 of a list that starts at 6 is seller 108. One tap sends two requests for him, alike
    // but for the last byte, 0 and then 1.
    EXPECT_EQ(record[0], BE64(108) + std::string(1, '\0'));
    EXPECT_EQ(record[1], BE64(108) + std::string(1, '\1'));

    Stall()->StallItemCallBack(Stall()->GetStallRow(5));
    Stall()->StallGoodsCallBack(nullptr);
    Frames(2);
    EXPECT_TRUE(Got(123202).empty()) << "row 5 holds no stall";

    // What was handled so far is taken away first, so the 48 waited for comes from the tap on the
    // hero's own row.
    TakeHandled();
    Stall()->StallItemCallBack(Stall()->GetStallRow(1));
    Stall()->SellerInfoCallBack(nullptr);
    EXPECT_TRUE(UntilHandled(48)) << "the hero's own record opens his character panel";
    Stall()->StallGoodsCallBack(nullptr);
    EXPECT_EQ(Stall()->GetCurLable(), "currency_btn502");
    const std::vector<std::string> own = Got(123202, 1);
    ASSERT_EQ(own.size(), 1u) << "the own tab asks for the hero's stall while none is held";
    EXPECT_EQ(ReadBE64(own[0]), kHeroId);
    EXPECT_FALSE(Stall()->GetSearchForm()->isVisible());
}

TEST_F(StallMarket, SortButtonsAskTheServerAndTheLogTabAsksForTheLog)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Sorting shares its message with paging: the first byte is 1 for the level and 2 for the
    // number of goods, and the range goes back to the first page.
    Stall()->SortByLevel(InSearch<Dax::CButton>("currency_paixu_d4"));
    Stall()->SortByGoodsNum(InSearch<Dax::CButton>("currency_paixu_d5"));
    const std::vector<std::string> asked = Got(123203, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::string(1, '\1') + Ints({0, 6}));
    EXPECT_EQ(asked[1], std::string(1, '\2') + Ints({0, 6}));

    Dax::CRadioGroup* tabs = dynamic_cast<Dax::CRadioGroup*>(Window("baitan_main")->GetChild("form_biaoqian"));
    ASSERT_NE(tabs, nullptr);
    // Button 0 of the group is the browse tab and button 2 the log. The selection goes through the
    // group itself, so its link to the tab switch is tested as well.
    tabs->SetSelectedButton(2);
    EXPECT_EQ(Stall()->GetCurLable(), "currency_btn503");
    EXPECT_TRUE(WaitAtServer(123209, 1));
    ASSERT_NE(Stall()->GetLogForm(), nullptr);
    EXPECT_FALSE(Stall()->GetSearchForm()->isVisible());
    tabs->SetSelectedButton(0);
    EXPECT_EQ(Stall()->GetLogForm(), nullptr) << "the log form is dropped when the tab is left";
    EXPECT_TRUE(Stall()->GetSearchForm()->isVisible());
    tabs->SetSelectedButton(2);
    EXPECT_TRUE(WaitAtServer(123209, 2)) << "every visit asks again";
}

TEST_F(StallMarket, TheHerosOwnIdOpensTheOwnTabAnotherPlayersOnlyAsksForHisStall)
{
    // Open() is not used, because the test has to start with the window shut.
    Word(101020009, "输入名字");
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CDataBuff other;
    other.PushUInt64(kPartnerId);
    other.PushString("对方");
    Post(10032, other);
    // Waiting until 10032 has been handled gives meaning to the check below that no window is
    // there; otherwise it could pass merely because the message was still on its way.
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10032) >= 1; }, 50));
    const std::vector<std::string> asked = Got(123202, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(ReadBE64(asked[0]), kPartnerId);
    EXPECT_EQ(Window("baitan_main"), nullptr);
    EXPECT_EQ(Stall()->GetWaitStall(), 1);

    Dax::CDataBuff hero;
    hero.PushUInt64(kHeroId);
    hero.PushString("hero");
    Post(10032, hero);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10032) >= 2; }, 50));
    ASSERT_TRUE(FramesUntil([&] { return Window("baitan_main") != nullptr; }, 50));
    // Opening on the own tab still asks for the first browse page, besides the request for the
    // hero's stall.
    EXPECT_EQ(Got(123201, 1).size(), 1u);
    EXPECT_EQ(Stall()->GetCurLable(), "currency_btn502");
    const std::vector<std::string> both = Got(123202, 2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(ReadBE64(both[1]), kHeroId);
}

TEST_F(StallMarket, AWindowMissingAWidgetStaysShut)
{
    // Without the tab group the main window itself cannot be set up, so neither a browse form nor
    // a request may come of it.
    m_cuts.main.without = {"form_biaoqian"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(10030);
    Frames(5);
    EXPECT_EQ(Window("baitan_main"), nullptr);
    EXPECT_FALSE(Stall()->IsOpen());
    EXPECT_EQ(Stall()->GetSearchForm(), nullptr);
    EXPECT_TRUE(Got(123201).empty()) << "a window that did not open asks nothing";
}

TEST_F(StallMarket, ABrowseFormMissingAButtonClosesTheWindowAgain)
{
    // Here the main window's layout is complete and only the form inside it fails. The opening has
    // to be undone, and no request may have gone out by then.
    m_cuts.search.without = {"currency_btn412"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(10030);
    Frames(5);
    EXPECT_EQ(Window("baitan_main"), nullptr);
    EXPECT_FALSE(Stall()->IsOpen());
    EXPECT_TRUE(Got(123201).empty());
}

}  // namespace
}  // namespace stalltest

// The bag's and the warehouse's cell-opening dialogs: the cells a tap offers and what
// they cost and bring, the countdown to the next cell, the colour of the cost, what OK
// and cancel send and post, the cells opening meanwhile, the texts as plain data, and
// the builds that make no dialog.
#include <cstdio>
#include <memory>

#include "OpenCellKit.h"

namespace invtest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

// 145 closes the bag's dialog and 10068 the warehouse's; 320 carries the gold that is missing.
const std::vector<unsigned int> kDialogPosts = {145, 10068, 320};
// 104207 asks for the bag's cells and 112203 for the warehouse's, so a twin that used the other's
// request would be noticed.
const std::vector<unsigned int> kGoldOpen = {104207, 112203};

class OpenCell : public OpenCellTest {};

// Create returns a raw pointer that the test owns, or null for a refused tap; unique_ptr does not
// call the deleter on null.
template <class D>
struct Deleter {
    void operator()(D* d) const { delete d; }
};
using BagDialog = std::unique_ptr<COpenCellUI, Deleter<COpenCellUI>>;
using StoreDialog = std::unique_ptr<Dax::COpenStoreCellUI, Deleter<Dax::COpenStoreCellUI>>;

TEST_F(OpenCell, ATapOffersTheClosedCellsUpToItAtMostSevenWithTheirSums)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 30 cells are open and there is gold to spare, so the first cell offered is 31.
    BagState(30, 1000);
    // Cells 31 to 34 cost 30, 40, 40 and 40, which makes 150. Cells 35 and 37 add 50 each, so a
    // tap on 37 costs 250. A tap on 45 is held to seven cells, 31 to 37, and costs the same. The
    // two sums are 1 and 10 for each of the first four cells, 2 and 20 for each of the next two.
    struct Case {
        int tapped;
        bool made;
        int end, n, cost, sum1, sum2;
    } cases[] = {
        {34, true, 34, 4, 150, 4, 40},
        {45, true, 37, 7, 250, 8, 80},  // cell 36 has no record and adds nothing
        {31, true, 31, 1, 30, 1, 10},
        {37, true, 37, 7, 250, 8, 80},
        {30, false, 0, 0, 0, 0, 0},  // already open
        {12, false, 0, 0, 0, 0, 0},
        {-5, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tapped " + std::to_string(c.tapped));
        BagDialog dialog(COpenCellUI::Create(c.tapped));
        // Compared both ways, so a dialog made for a refused tap fails here as well.
        ASSERT_EQ(dialog != nullptr, c.made);
        if (!c.made) {
            EXPECT_EQ(Window("form_open_grid"), nullptr) << "a refused tap leaves no window";
            continue;
        }
        EXPECT_EQ(Window("form_open_grid"), dialog->GetForm());
        EXPECT_EQ(dialog->GetForm()->getZOrder(), 100);
        EXPECT_EQ(dialog->GetCurCell(), 31);
        EXPECT_EQ(dialog->GetEndCell(), c.end);
        EXPECT_EQ(dialog->GetCost(), c.cost);
        // The count includes cell 36: seven cells are shown although six records make up the sums.
        EXPECT_EQ(CellsOf(dialog.get()), Cells(c.n, c.sum1, c.sum2));
        EXPECT_EQ(CostOf(dialog.get()), Cost(c.cost));
        // Deleted by hand so that the window can be checked before the next row builds another of
        // the same name.
        dialog.reset();
        EXPECT_EQ(Window("form_open_grid"), nullptr) << "deleting the dialog removes its window";
    }

    // The static texts and captions; the owner re-targets an open dialog.
    BagDialog dialog(COpenCellUI::Create(34));
    ASSERT_NE(dialog, nullptr);
    const std::pair<const char*, const char*> labels[] = {
        {"static_txt_biaoti", "t100710018"}, {"currency_btn212", "t100710009"}, {"currency_btn211", "t100710010"},
        {"static_txt_tsxx01", "t100710017"}, {"static_txt_tsxx03", "t100710015"}, {"static_txt_tsxx04", "t100710014"},
        {"static_txt_tsxx05", "t100710013"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(TextOf(dialog.get(), l.first), l.second) << l.first;
    // A new end cell goes through the same cap and sums as a tap: 45 ends at 37, and 32 costs 30 +
    // 40 = 70. An open cell such as 20 does not refuse as Create does; the end falls back to 30,
    // one before the start, which leaves nothing to offer.
    struct Retarget {
        int cell, end, cost;
        std::string cells;
    } retargets[] = {
        {45, 37, 250, Cells(7, 8, 80)},
        {32, 32, 70, Cells(2, 2, 20)},
        {20, 30, 0, Cells(0, 0, 0)},  // an open cell: nothing offered
    };
    for (const Retarget& r : retargets) {
        SCOPED_TRACE("re-targeted to " + std::to_string(r.cell));
        dialog->SetEndCell(r.cell);
        EXPECT_EQ(dialog->GetEndCell(), r.end);
        EXPECT_EQ(dialog->GetCost(), r.cost);
        EXPECT_EQ(CellsOf(dialog.get()), r.cells);
        EXPECT_EQ(CostOf(dialog.get()), Cost(r.cost));
    }
    // A cell opening by time moves the offer's start when the owner refreshes it.
    BagState(32, 1000);
    // The start has to move first, because the cap is counted from it: 33 and six more gives 39.
    // With the old start of 31 the end would stop at 37.
    dialog->SetCurCell(33);
    dialog->SetEndCell(45);
    EXPECT_EQ(dialog->GetEndCell(), 39);
    // Cells 33, 34, 35, 37, 38 and 39; 36 has no record and adds nothing here either.
    EXPECT_EQ(dialog->GetCost(), 40 + 40 + 50 + 50 + 60 + 60);
    EXPECT_EQ(CellsOf(dialog.get()), Cells(7, 1 + 1 + 2 + 2 + 3 + 3, 10 + 10 + 20 + 20 + 30 + 30));
}

TEST_F(OpenCell, TheCountdownShowsWholeHoursMinutesAndSecondsAndChangesOncePerSecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BagState(30, 1000);
    // The bag's own time to cell 31 is what a new dialog shows.
    ServerSends(104109, P().i32(31).i32(7322));
    ASSERT_TRUE(UntilHandled(104109));
    // Kept in a variable because the bag's time may have run on since the message came; the dialog
    // is compared with this value and not with 7322.
    const double bagTime = Bag().GetOpenCellTime();
    ASSERT_GT(bagTime, 7321.0);
    ASSERT_LE(bagTime, 7322.0);
    BagDialog dialog(COpenCellUI::Create(34));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTime(), bagTime);
    // 7322 seconds are 2 hours, 2 minutes and 2 seconds. Anything less, down to just above 7321,
    // shows 1 second because fractions are cut off.
    EXPECT_EQ(CountdownOf(dialog.get()), Countdown(31, 2, 2, bagTime == 7322.0 ? 2 : 1));

    // Hours are not turned into days: 90061 is 25 hours, 1 minute and 1 second. 59.99 stays at 59
    // and does not round up to a minute. The largest 32-bit value is 596523 hours, 14 minutes and
    // 7 seconds.
    struct Case {
        double set;
        std::string shown;
    } cases[] = {
        {3725.5, Countdown(31, 1, 2, 5)}, {59.99, Countdown(31, 0, 0, 59)}, {3600, Countdown(31, 1, 0, 0)},
        {0, Countdown(31, 0, 0, 0)},      {-12.5, Countdown(31, 0, 0, 0)},  {90061, Countdown(31, 25, 1, 1)},
        // The server's times are 32-bit seconds: every one of them shows as it is.
        {900000000, Countdown(31, 250000, 0, 0)}, {2147483647.0, Countdown(31, 596523, 14, 7)},
    };
    for (const Case& c : cases) {
        dialog->SetTime(c.set);
        EXPECT_EQ(CountdownOf(dialog.get()), c.shown) << c.set;
        // A negative time is stored as zero, not merely shown as zero.
        EXPECT_EQ(dialog->GetTime(), c.set > 0 ? c.set : 0.0) << c.set;
    }

    // 3725.5 s: the text changes as the time passes 3725, not in between.
    dialog->SetTime(3725.5);
    // 3725.25 is still in the same whole second, so the label stays.
    dialog->OnUpdate(0.25f);
    EXPECT_EQ(CountdownOf(dialog.get()), Countdown(31, 1, 2, 5));
    dialog->OnUpdate(0.2f);  // 3725.05
    EXPECT_EQ(CountdownOf(dialog.get()), Countdown(31, 1, 2, 5));
    dialog->OnUpdate(0.1f);  // 3724.95
    EXPECT_EQ(CountdownOf(dialog.get()), Countdown(31, 1, 2, 4));
    // Another text in the label between two seconds is not overwritten by a tick.
    Child<Dax::CStaticText>(dialog.get(), "static_txt_tsxx02")->SetText("marker");
    // The marker survives because 3724.95 and 3724.45 share the whole second 3724; the next tick
    // reaches 3723.95 and writes the label again.
    dialog->OnUpdate(0.5f);  // 3724.45
    EXPECT_EQ(CountdownOf(dialog.get()), "marker");
    dialog->OnUpdate(0.5f);  // 3723.95
    EXPECT_EQ(CountdownOf(dialog.get()), Countdown(31, 1, 2, 3));

    // Down to zero and no further.
    dialog->SetTime(1.5);
    // Six ticks take off up to 3 seconds from 1.5, so several of them run after the time has
    // reached zero.
    for (int i = 0; i < 6; ++i)
        dialog->OnUpdate(0.5f);
    EXPECT_EQ(CountdownOf(dialog.get()), Countdown(31, 0, 0, 0));
    EXPECT_LE(dialog->GetTime(), 0.0);
    EXPECT_GT(dialog->GetTime(), -0.5) << "the time stops counting once it is not positive";
}

TEST_F(OpenCell, TheCostIsRedWhenTheGoldFallsShortAndOkThenAsksForGoldInstead)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Cells 31 to 34 cost 150. With 100 gold, message 320 carries the missing 50, and with 149 it
    // carries 1; exactly 150 is enough. Being short still closes the dialog, after the 320, and
    // sends no request.
    struct Case {
        const char* what;
        int gold;
        std::string colour;
        std::vector<std::pair<int, std::string>> reports;
        Msgs posted;
        Msgs sent;
    } cases[] = {
        {"100 gold for 150", 100, "red", {{1, "t100720007"}}, {{320, P().i32(50)}, {145, ""}}, {}},
        {"149 gold for 150", 149, "red", {{1, "t100720007"}}, {{320, P().i32(1)}, {145, ""}}, {}},
        {"150 gold for 150", 150, "green", {}, {{145, ""}}, {{104207, P().i32(34)}}},
        {"9999 gold for 150", 9999, "green", {}, {{145, ""}}, {{104207, P().i32(34)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BagState(30, c.gold);
        BagDialog dialog(COpenCellUI::Create(34));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(CostColourOf(dialog.get()), c.colour);
        Mark();
        ASSERT_NO_FATAL_FAILURE(Tap(Child<Dax::CButton>(dialog.get(), "currency_btn211")));
        Frames(2);
        EXPECT_EQ(m_reports.reports, c.reports);
        EXPECT_EQ(PostedOf(kDialogPosts), c.posted);
        EXPECT_EQ(SentOf(kGoldOpen, c.sent.size()), c.sent);
    }

    // The bag window refreshes the colour on every gold change.
    BagState(30, 100);
    BagDialog dialog(COpenCellUI::Create(34));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CostColourOf(dialog.get()), "red");
    // Written straight into the bag, so no message tells the dialog; the colour changes through
    // the explicit call alone.
    Bag().m_nGold = 150;
    dialog->UpdateGoldColor();
    EXPECT_EQ(CostColourOf(dialog.get()), "green");
    Bag().m_nGold = 20;
    dialog->UpdateGoldColor();
    EXPECT_EQ(CostColourOf(dialog.get()), "red");
}

// Gold is plentiful in each row, so a missing request comes from the cells or from the cancel and
// not from a shortage.
TEST_F(OpenCell, OkAfterTheCellsOpenedMeanwhileOrForNothingOnlyClosesAndCancelCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // openAtOk is the number of open cells when the button is tapped. With the end cell at 34,
    // both 34 and 36 mean that nothing is left to buy, which raises the notice. Cells 51 and 52
    // have no record, so the cost is 0 and the dialog closes without a notice.
    struct Case {
        const char* what;
        int open, tapped, openAtOk;
        const char* button;
        std::vector<std::pair<int, std::string>> reports;
    } cases[] = {
        {"opened up to the end cell meanwhile", 30, 34, 34, "currency_btn211", {{1, "t100720006"}}},
        {"opened past the end cell meanwhile", 30, 34, 36, "currency_btn211", {{1, "t100720006"}}},
        {"cells without records cost nothing", 50, 52, 50, "currency_btn211", {}},
        {"cancel", 30, 34, 30, "currency_btn212", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BagState(c.open, 5000);
        BagDialog dialog(COpenCellUI::Create(c.tapped));
        ASSERT_NE(dialog, nullptr);
        // Changed while the dialog is open, so OK has to look at the bag again instead of trusting
        // the count it was created with.
        BagState(c.openAtOk, 5000);
        Mark();
        ASSERT_NO_FATAL_FAILURE(Tap(Child<Dax::CButton>(dialog.get(), c.button)));
        Frames(2);
        EXPECT_EQ(m_reports.reports, c.reports);
        EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{145, ""}}));
        EXPECT_EQ(SentOf(kGoldOpen), Msgs{});
    }
}

TEST_F(OpenCell, TheWarehouseTwinOffersItsOwnCellsAndAsksTheWarehouseForThem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Dax::CStoreUI::GetInstance(), nullptr);
    // Read instead of assumed, so the expectations below are counted from it.
    const int open = Dax::CStoreUI::GetInstance()->GetOpenGridCount();
    ASSERT_LT(open, 3) << "the warehouse as the hub makes it, before any warehouse message";
    // Gold comes from the bag for both twins, but the 30 open cells must not influence the
    // warehouse's offer.
    BagState(30, 1000);
    // Each warehouse cell offered costs 20: three cost 60, and a tap ten cells on is held to
    // seven, which cost 140.
    struct Case {
        int tapped;
        bool made;
        int end, cost;
    } cases[] = {
        {open + 3, true, open + 3, 60},
        {open + 10, true, open + 7, 140},
        {open, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tapped " + std::to_string(c.tapped));
        StoreDialog dialog(Dax::COpenStoreCellUI::Create(c.tapped));
        ASSERT_EQ(dialog != nullptr, c.made);
        if (!dialog)
            continue;
        const int n = c.end - open;
        EXPECT_EQ(dialog->GetCurCell(), open + 1);
        EXPECT_EQ(dialog->GetEndCell(), c.end);
        EXPECT_EQ(dialog->GetCost(), c.cost);
        EXPECT_EQ(CellsOf(dialog.get()), Cells(n, 5 * n, 7 * n)) << "the warehouse's rows, not the bag's";
        EXPECT_EQ(CostOf(dialog.get()), Cost(c.cost));
        EXPECT_EQ(CountdownOf(dialog.get()), Countdown(open + 1, 0, 0, 0)) << "no timer counting";
        dialog->SetTime(3725.5);
        dialog->OnUpdate(0.6f);
        // 3725.5 less 0.6 is 3724.9, shown as 1 hour, 2 minutes and 4 seconds.
        EXPECT_EQ(CountdownOf(dialog.get()), Countdown(open + 1, 1, 2, 4));
    }

    // Three cells cost 60, so 50 gold is short by 10 and 60 is just enough. Unlike the bag's
    // request, the warehouse's carries an NPC id after the end cell.
    struct Ok {
        const char* what;
        int gold;
        const char* button;
        std::string colour;
        std::vector<std::pair<int, std::string>> reports;
        Msgs posted, sent;
    } oks[] = {
        {"short of gold", 50, "currency_btn211", "red", {{1, "t100720007"}}, {{320, P().i32(10)}, {10068, ""}}, {}},
        {"enough gold", 60, "currency_btn211", "green", {}, {{10068, ""}},
         {{112203, P().i32(open + 3).i32(Dax::CStoreUI::GetInstance()->GetNPCID())}}},
        {"cancel", 60, "currency_btn212", "green", {}, {{10068, ""}}, {}},
    };
    for (const Ok& c : oks) {
        SCOPED_TRACE(c.what);
        BagState(30, c.gold);
        StoreDialog dialog(Dax::COpenStoreCellUI::Create(open + 3));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(CostColourOf(dialog.get()), c.colour);
        Mark();
        ASSERT_NO_FATAL_FAILURE(Tap(Child<Dax::CButton>(dialog.get(), c.button)));
        Frames(2);
        EXPECT_EQ(m_reports.reports, c.reports);
        EXPECT_EQ(PostedOf(kDialogPosts), c.posted);
        EXPECT_EQ(SentOf(kGoldOpen, c.sent.size()), c.sent);
    }
}

class OpenCellTexts : public OpenCellTest {};

// Table texts are data: conversions they are not expected to hold stay as written, and
// an overlong countdown is held to its 512-byte buffer at a whole character.
TEST_F(OpenCellTexts, FormatsWithForeignConversionsStayTextAndALongCountdownIsCut)
{
    // One conversion followed by three-byte characters, added two at a time until the text is 704
    // bytes long, well past the buffer.
    std::string longText = "%d";
    while (longText.size() < 700)
        longText += "时间";
    // The remaining conversions lie beyond the cut, so the hours, minutes and seconds do not
    // appear. The words are replaced before Enter, ahead of the dialog that uses them.
    Word(100710016, longText + "%d%d%d");
    Word(100710012, "%s格%n%d %d %d %x");
    Word(100710011, "%d金%s%d%d");
    ASSERT_NO_FATAL_FAILURE(Enter());
    BagState(30, 100);
    BagDialog dialog(COpenCellUI::Create(34));
    ASSERT_NE(dialog, nullptr);
    // The three %d take the count and the two sums in order; %s, %n and %x take no argument and
    // are left as written.
    EXPECT_EQ(CellsOf(dialog.get()), "%s格%n4 4 40 %x");
    // The cost is supplied twice, so the third %d has nothing to take and stays.
    EXPECT_EQ(CostOf(dialog.get()), "150金%s150%d");
    const std::string countdown = CountdownOf(dialog.get());
    // 512 bytes leave 511 beside the terminator. After the two digits of 31, 169 whole characters
    // reach 509 bytes, and one more would need 512.
    EXPECT_LE(countdown.size(), 511u);
    EXPECT_GE(countdown.size(), 509u);
    EXPECT_EQ(countdown.rfind("31时间", 0), 0u);
    EXPECT_EQ((countdown.size() - 2) % 3, 0u) << "ends on a whole character";
}

TEST_F(OpenCellTexts, AnIdWithoutTextIsLoggedAndTheLabelKeepsItsLayoutText)
{
    // Taken out before Enter: the countdown's format and the title.
    m_words.erase(100710016);
    m_words.erase(100710018);
    ASSERT_NO_FATAL_FAILURE(Enter());
    BagState(30, 100);
    BagDialog dialog(COpenCellUI::Create(34));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CountdownOf(dialog.get()), "layout:static_txt_tsxx02");
    // A later update must not blank the label either.
    dialog->SetTime(100);
    EXPECT_EQ(CountdownOf(dialog.get()), "layout:static_txt_tsxx02");
    EXPECT_EQ(TextOf(dialog.get(), "static_txt_biaoti"), "layout:static_txt_biaoti");
    // The missing words affect their own labels alone; the cell text is still filled.
    EXPECT_EQ(CellsOf(dialog.get()), Cells(4, 4, 40));
    const std::string log = LogText("Report.zip");
    for (const char* id : {"100710016", "100710018"})
        EXPECT_NE(log.find(std::string("CLanguageWords::GetInstance()->GetLanguageData(") + id + ")返回空字符串"),
                  std::string::npos)
            << id;
}

// Which widgets each twin cannot do without.
class OpenCellBuild : public OpenCellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenCellBuild, TheBagNeedsItsThreeTextsAndButtonsTheWarehouseOnlyTheButtons)
{
    // Either the name of the one widget left out of the layout, or <no file> for a layout that is
    // missing altogether.
    const std::string cut = GetParam();
    // True for the three text widgets, and so also the answer to whether the warehouse's dialog is
    // expected to be built.
    const bool text = cut.rfind("static_txt", 0) == 0;
    if (cut != "<no file>")
        m_gridLayout.without = {cut};
    ASSERT_NO_FATAL_FAILURE(Enter());
    if (cut == "<no file>") {
        // Done after Enter, unlike the widget cut, and before any dialog has been created.
        ASSERT_EQ(std::remove(Asset("ui/960X640/open_grid.ui").c_str()), 0);
    }
    BagState(30, 100);
    {
        // The scope ends the bag's attempt before the warehouse's begins, so the window looked up
        // further down can only be the warehouse's.
        BagDialog bag(COpenCellUI::Create(34));
        EXPECT_EQ(bag, nullptr);
        EXPECT_EQ(Window("form_open_grid"), nullptr);
    }
    const int open = Dax::CStoreUI::GetInstance()->GetOpenGridCount();
    StoreDialog store(Dax::COpenStoreCellUI::Create(open + 3));
    EXPECT_EQ(store != nullptr, text);
    EXPECT_EQ(Window("form_open_grid") != nullptr, text);
    if (!store)
        return;
    // Without the text it fills, the dialog still counts, costs and asks.
    EXPECT_EQ(store->GetCost(), 60);
    store->SetTime(10);
    // Counting down with static_txt_tsxx02 cut has no label to write to and must get by without
    // it.
    store->OnUpdate(1.f);
    // Five cells at 20 cost 100, exactly the gold set above, so OK sends the request for the new
    // end cell and no 320.
    store->SetEndCell(open + 5);
    EXPECT_EQ(store->GetCost(), 100);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Child<Dax::CButton>(store.get(), "currency_btn211")));
    Frames(2);
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10068, ""}}));
    EXPECT_EQ(SentOf(kGoldOpen, 1),
              (Msgs{{112203, P().i32(open + 5).i32(Dax::CStoreUI::GetInstance()->GetNPCID())}}));
}

// Three text widgets, two buttons and the missing file: the bag refuses each of the six, the
// warehouse the last three.
INSTANTIATE_TEST_SUITE_P(Cuts, OpenCellBuild,
                         ::testing::Values("static_txt_tsxx02", "static_txt_tsxx06", "static_txt_tsxx07",
                                           "currency_btn211", "currency_btn212", "<no file>"));

} // namespace
} // namespace invtest

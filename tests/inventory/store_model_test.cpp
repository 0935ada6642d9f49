// The warehouse's model against its server messages: the whole content with its clamps
// and dropped records, added, moved and removed items, the next opening and its
// re-query, the opening result, and the garbled, stale and out-of-range messages that
// must leave the warehouse as it was.
#include "StoreKit.h"
#include "Engine/RefPtr.h"

#include <limits>
#include <set>

namespace storetest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;
const std::vector<unsigned int> kRequests = {112200, 112201, 112202, 112203, 112204, 112206, 112207, 104213, 104202};

class StoreModel : public StoreTest {};

TEST_F(StoreModel, OpeningAsksTheServerAndPutsTheBagIntoItsWarehouseState)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Mark();
    Open(kNpc);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Window("storage"), Win()) << "registered under its exclusion name";
    EXPECT_EQ(Store()->GetNPCID(), kNpc);
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{112200, fixtures::AsString(fixtures::StoreOpenRequest(kNpc))}}));
    EXPECT_EQ(PostedOf({10069}), (Msgs{{10069, Int(5)}}));
    for (int i = 0; i < Dax::CStoreUI::kMaxCells; ++i) {
        ASSERT_NE(Cell(i), nullptr) << i;
        EXPECT_TRUE(Cell(i)->GetIsFreeze()) << "every cell starts locked: " << i;
        EXPECT_EQ(Cell(i)->getKey(), i);
    }

    // The close button posts 10065; closing drops the content and the bag leaves its state.
    Content(5, {Rec(11, kHerb, 1, 3)});
    ASSERT_NE(ItemIn(0), nullptr);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Child<Dax::CButton>("currency_btn_close_u1")));
    Frames(3);
    EXPECT_EQ(PostedOf({10065, 10069}), (Msgs{{10065, ""}, {10069, Int(0)}}));
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(Window("storage"), nullptr);
    EXPECT_TRUE(Store()->GetItemList().empty());
    EXPECT_EQ(Store()->GetOpenGridCount(), 5) << "the counts stay until the next opening";
}

TEST_F(StoreModel, OpeningWhileOpenRebuildsTheWindowAndAsksAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(8, {Rec(11, kHerb, 1, 3), Rec(12, kOre, 2, 1)});
    engine::RefPtr<Dax::CWidgetForm> first(Win());  // kept alive to see where it goes
    Open(kNpc + 1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_NE(Win(), first);
    if (first) {
        EXPECT_EQ(first->getParent(), nullptr) << "the old window is taken down";
    }
    EXPECT_EQ(Store()->GetNPCID(), kNpc + 1);
    EXPECT_EQ(SentOf({112200}, 1), (Msgs{{112200, fixtures::AsString(fixtures::StoreOpenRequest(kNpc + 1))}}));
    // The old content went with the old cells, none of it left without a cell.
    EXPECT_TRUE(Store()->GetItemList().empty());
    EXPECT_EQ(Store()->GetUsedGridCount(), 0);
    EXPECT_EQ(Store()->GetItemGridID(11), -1);
    // Until the content comes the new cells stay locked: an item added meanwhile is not
    // moved into one of them.
    Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(21, kHerb, 2, 4)));
    ASSERT_NE(ItemIn(1), nullptr);
    Feed(MsgId::kStoreItemChanged, fixtures::StoreItemChanged(21, kHerb, 4, 3));
    EXPECT_EQ(Store()->GetItemGridID(21), 1);
    EXPECT_EQ(ItemIn(2), nullptr);
    Content(8, {Rec(11, kHerb, 1, 3)});
    EXPECT_EQ(ItemIn(0)->GetItemInstanceID(), 11u);
    EXPECT_EQ(SpaceText(), "1/8");
}

TEST_F(StoreModel, ShortOpenMessagesAndBrokenWindowsBuildNothingAndSendNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Mark();
    Post(MsgId::kWarehouseOpen, "\x00\x00\x1b");
    Frames(2);
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(SentOf(kRequests), Msgs{});
    EXPECT_EQ(PostedOf({10069}), Msgs{});
}

class StoreBrokenLayout : public StoreTest, public ::testing::WithParamInterface<const char*> {
protected:
    void WriteAssets() override
    {
        m_storageLayout.without.insert(GetParam());
        StoreTest::WriteAssets();
    }
};

TEST_P(StoreBrokenLayout, AWindowWithoutARequiredWidgetIsNotBuilt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Mark();
    Open();
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(Window("storage"), nullptr);
    EXPECT_EQ(SentOf(kRequests), Msgs{});
    EXPECT_EQ(PostedOf({10069}), Msgs{});
}

INSTANTIATE_TEST_SUITE_P(Required, StoreBrokenLayout,
                         ::testing::Values("currency_btn_close_u1", "radiogroup", "form_shang", "flip_area1",
                                           "currency_btn411", "currency_btn412", "static_txt_gezikongjian",
                                           "currency_btn501", "currency_btn505"));

TEST_F(StoreModel, ContentKeepsAtMost200CellsAndDropsRecordsOutsideThemOrOnATakenCell)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const size_t asked = m_game.framesWithId(MsgId::kStoreOpenRequest).size();
    Open();
    // The opening's request is at the server before the test's own start, however slow the machine.
    ASSERT_TRUE(kerneltest::FramesUntil([&] { return m_game.framesWithId(MsgId::kStoreOpenRequest).size() > asked; }));
    Mark();
    Content(250, {Rec(1, kHerb, 0), Rec(2, kHerb, 201), Rec(3, kHerb, 3, 4), Rec(4, kOre, 3, 9), Rec(5, 4242, 6),
                  Rec(6, kOre, 200, 2), Rec(8, kHerb, std::numeric_limits<int>::min())});
    EXPECT_EQ(Store()->GetOpenGridCount(), 200);
    EXPECT_EQ(Store()->GetUsedGridCount(), 2);
    EXPECT_EQ(Store()->GetStoreCanUseGrid(), 198);
    ASSERT_NE(ItemIn(2), nullptr);
    EXPECT_EQ(ItemIn(2)->GetItemInstanceID(), 3u) << "the first record of a cell stays";
    EXPECT_EQ(ItemIn(2)->GetItemCurrentNum(), 4);
    EXPECT_EQ(ItemIn(5), nullptr) << "an unknown template is skipped";
    ASSERT_NE(ItemIn(199), nullptr);
    EXPECT_EQ(Store()->GetItemList().size(), 2u);
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(Cell(i)->GetIsFreeze()) << i;
    EXPECT_EQ(SpaceText(), "2/200");
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{112204, fixtures::AsString(fixtures::StoreCellTimeRequest(201, kNpc))}}));

    // A fresh content replaces the old items entirely.
    Content(10, {Rec(7, kCharm, 10, 1)});
    EXPECT_EQ(ItemIn(2), nullptr);
    EXPECT_EQ(Store()->GetItemInfo(9)->GetItemInstanceID(), 7u);
    EXPECT_EQ(Store()->GetItemInfo(10), nullptr) << "outside the opened cells";
    EXPECT_EQ(Store()->GetItemInfo(-1), nullptr);
    EXPECT_EQ(Store()->GetItemInfoByEntityID(3), nullptr);
    EXPECT_EQ(SpaceText(), "1/10");
}

// An item may be added to a cell past the opened ones (the cell unlocks for it); the next
// content deletes it with the rest, so that cell must not keep showing it.
TEST_F(StoreModel, AContentLeavesNoCellShowingAnItemItDeleted)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {Rec(1, kHerb, 1, 5)});
    Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(2, kOre, 50, 3)));
    ASSERT_NE(ItemIn(49), nullptr);
    ASSERT_EQ(Store()->GetItemList().size(), 2u);
    Content(10, {Rec(3, kCharm, 2, 4)});
    EXPECT_EQ(ItemIn(49), nullptr) << "cell 50 let go of the deleted item";
    EXPECT_EQ(ItemIn(0), nullptr);
    ASSERT_NE(ItemIn(1), nullptr);
    EXPECT_EQ(ItemIn(1)->GetItemInstanceID(), 3u);
    EXPECT_EQ(Store()->GetItemList().size(), 1u);
    EXPECT_EQ(SpaceText(), "1/10");
    // Every cell is drawn again by a filter: none reads a freed item.
    ASSERT_NE(Tabs(), nullptr);
    Tabs()->SetSelectedButton(4);
    Store()->GoodsClassify(4);
    EXPECT_EQ(ItemIn(49), nullptr);
}

TEST_F(StoreModel, CutGarbledOrNegativeContentLeavesTheWarehouseAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(12, {Rec(1, kHerb, 1, 5), Rec(2, kOre, 4, 9)});
    const std::string before = Snapshot();

    fixtures::BagItemRecord equip = Rec(13, kRing, 3, 1);
    equip.attributes = {{11, 5}, {12, 6}};
    equip.parameters = "{\"a\":1}";
    fixtures::StoreContent content;
    content.openCells = 30;
    content.items = {Rec(11, kHerb, 2, 7), equip, Rec(14, 4242, 5)};
    const fixtures::Bytes whole = content.Encode();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Feed(MsgId::kStoreContent, fixtures::Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        ASSERT_EQ(Snapshot(), before) << "cut at " << cut;
    }
    // A count of records beyond those that follow, and a negative opened count.
    content.itemCount = 4;
    Feed(MsgId::kStoreContent, content.Encode());
    EXPECT_EQ(Snapshot(), before);
    content.itemCount = -1;
    content.openCells = -3;
    Feed(MsgId::kStoreContent, content.Encode());
    EXPECT_EQ(Snapshot(), before);
    // A record with a negative count.
    content.openCells = 30;
    content.items[0].count = -2;
    Feed(MsgId::kStoreContent, content.Encode());
    EXPECT_EQ(Snapshot(), before);
    content.items[0].count = 7;

    // The same message whole is taken.
    content.openCells = 30;
    Feed(MsgId::kStoreContent, content.Encode());
    EXPECT_EQ(Store()->GetOpenGridCount(), 30);
    EXPECT_EQ(Store()->GetUsedGridCount(), 2);
    EXPECT_EQ(SpaceText(), "2/30");
}

TEST_F(StoreModel, ServerMessagesWhileClosedChangeNothingButTheNextOpening)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Mark();
    Server(MsgId::kStoreContent, [] {
        fixtures::StoreContent c;
        c.openCells = 8;
        c.items = {Rec(1, kHerb, 1)};
        return c.Encode();
    }());
    Server(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(2, kHerb, 2)));
    Server(MsgId::kStoreCellOpened, fixtures::StoreCellOpened(3, 1));
    EXPECT_EQ(Store()->GetOpenGridCount(), 0);
    EXPECT_TRUE(Store()->GetItemList().empty());
    EXPECT_EQ(Store()->GetUnBindingItemGridID(), -1) << "no cell while closed";

    // 112105 is always taken: 0 seconds asks for the opening (kind 1), the time untouched.
    Server(MsgId::kStoreNextCell, fixtures::StoreNextCell(8, 300));
    Server(MsgId::kStoreNextCell, fixtures::StoreNextCell(9, 0));
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{104213, std::string(1, '\x01')}}));
    EXPECT_EQ(Store()->GetNextCell(), 9);
    EXPECT_NEAR(Store()->GetOpenCellTime(), 300.f, 1.f);
}

TEST_F(StoreModel, TheOpeningTimeRunsWhileClosedAndIsAskedForEveryTwentySecondsWhileOpen)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pass(0.1f);  // the re-query timer starts at 20 on the first frame
    Mark();
    Server(MsgId::kStoreNextCell, fixtures::StoreNextCell(5, 300));
    EXPECT_NEAR(Store()->GetRequeryTime(), 20.f, 0.05f);
    const float start = Store()->GetOpenCellTime();
    EXPECT_NEAR(start, 300.f, 0.1f);
    for (int i = 0; i < 25; ++i)
        Pass(1.f);
    EXPECT_EQ(SentOf({112204}), Msgs{}) << "nothing is asked while closed";
    // 20 s down to the re-query point, which restarts the timer without a request, then 4.
    EXPECT_NEAR(Store()->GetOpenCellTime(), start - 24.f, 0.1f) << "the time falls while the timer runs";

    OpenWith(4, {});
    Frames(1);
    // On the first frame with the timer run out, and then every 20 s.
    for (int i = 0; i < 41; ++i)
        Pass(1.f);
    const std::string ask = fixtures::AsString(fixtures::StoreCellTimeRequest(5, kNpc));
    EXPECT_EQ(SentOf({112204}, 2), (Msgs{{112204, ask}, {112204, ask}}));

    // A positive reply restarts the timer at 20 s.
    Mark();
    Server(MsgId::kStoreNextCell, fixtures::StoreNextCell(5, 120));
    EXPECT_NEAR(Store()->GetRequeryTime(), 20.f, 0.05f);
    EXPECT_NEAR(Store()->GetOpenCellTime(), 120.f, 0.1f);
}

TEST_F(StoreModel, TheWaitingCellShowsItsTextAndAMaskOfTheTimeLeft)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(4, {});
    // Cell 5 waits 100 s in the table: 25 s left is a quarter.
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(5, 25));
    Dax::CItemIconBox* icon = Cell(4);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetText(), "t100720003\nt100720004");
    engine::ProgressTimer* mask = dynamic_cast<engine::ProgressTimer*>(icon->getChildByTag(64));
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isReverseDirection());
    EXPECT_FLOAT_EQ(mask->getPercentage(), 25.f);
    // A next cell that is not the one after the opened ones marks nothing.
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(7, 25));
    ASSERT_NE(Cell(6), nullptr);
    EXPECT_EQ(Cell(6)->getChildByTag(64), nullptr);

    // Opened: the mask and the text go.
    Feed(MsgId::kStoreCellOpened, fixtures::StoreCellOpened(5, 1));
    EXPECT_EQ(icon->getChildByTag(64), nullptr);
    EXPECT_EQ(icon->GetText(), "");
    EXPECT_FALSE(icon->GetIsFreeze());
}

TEST_F(StoreModel, OpeningResultsOpenOnlyTheCellsAfterTheOpenedOnesUpToTheReportedOne)
{
    struct Case {
        const char* what;
        int opened, next, cell, result;
        int openedAfter;
    };
    const Case cases[] = {
        {"success from the next cell", 4, 5, 7, 1, 7},
        {"result 0 changes no cell", 4, 5, 7, 0, 4},
        {"a stale next cell before the opened ones", 10, 3, 12, 1, 12},
        {"a stale next cell beyond the reported one", 10, 15, 12, 1, 12},
        {"a cell already open", 10, 11, 8, 1, 10},
        {"a cell beyond 200", 10, 11, 250, 1, 10},
        {"the last cell", 199, 200, 200, 1, 200},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWith(c.opened, {Rec(1, kHerb, 1)});
        Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(c.next, 50));
        Feed(MsgId::kStoreCellOpened, fixtures::StoreCellOpened(c.cell, c.result));
        EXPECT_EQ(Store()->GetOpenGridCount(), c.openedAfter);
        for (int i = 0; i < 200; ++i) {
            ASSERT_NE(Cell(i), nullptr) << "cell index " << i;
            ASSERT_EQ(Cell(i)->GetIsFreeze(), i >= c.openedAfter) << "cell index " << i;
        }
        EXPECT_EQ(SpaceText(), "1/" + std::to_string(c.openedAfter)) << "the space text is shown whatever the result";
        EXPECT_EQ(SentOf({112204}, 1),
                  (Msgs{{112204, fixtures::AsString(fixtures::StoreCellTimeRequest(c.openedAfter + 1, kNpc))}}));
    }
}

TEST_F(StoreModel, ChangesMoveSwapAndCountAndOnlyIntoOpenedCells)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {Rec(1, kHerb, 1, 5), Rec(2, kOre, 4, 9)});

    // Into an empty cell.
    Feed(MsgId::kStoreItemChanged, fixtures::StoreItemChanged(1, kHerb, 6, 3));
    EXPECT_EQ(ItemIn(0), nullptr);
    ASSERT_NE(ItemIn(2), nullptr);
    EXPECT_EQ(ItemIn(2)->GetItemInstanceID(), 1u);
    EXPECT_EQ(ItemIn(2)->GetItemCurrentNum(), 6);
    // Onto the other item: the two swap.
    Feed(MsgId::kStoreItemChanged, fixtures::StoreItemChanged(1, kHerb, 6, 4));
    EXPECT_EQ(ItemIn(3)->GetItemInstanceID(), 1u);
    EXPECT_EQ(ItemIn(2)->GetItemInstanceID(), 2u);
    // Its own cell: only the count.
    Feed(MsgId::kStoreItemChanged, fixtures::StoreItemChanged(1, kHerb, 2, 4));
    EXPECT_EQ(ItemIn(3)->GetItemCurrentNum(), 2);
    EXPECT_EQ(SpaceText(), "2/10") << "a change leaves the space text";
    const std::string before = Snapshot();

    // What is dropped: a target outside 1..opened, an unknown item, a cut message or
    // cut change data, a negative count.
    const fixtures::Bytes dropped[] = {
        fixtures::StoreItemChanged(1, kHerb, 3, 11),
        fixtures::StoreItemChanged(1, kHerb, 3, 0),
        fixtures::StoreItemChanged(1, kHerb, 3, -2),
        fixtures::StoreItemChanged(99, kHerb, 3, 5),
        fixtures::StoreItemChanged(1, kHerb, 3, 5, fixtures::Bytes{0, 0}),
        fixtures::StoreItemChanged(1, kHerb, -1, 5),
        fixtures::Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
    };
    for (const fixtures::Bytes& payload : dropped) {
        Feed(MsgId::kStoreItemChanged, payload);
        EXPECT_EQ(Snapshot(), before) << payload.size() << " bytes";
    }
}

// A server may list one instance id twice: a change moves the item of the cell it names,
// so no item ends in two cells.
TEST_F(StoreModel, AChangeOfATwiceListedIdLeavesEveryItemInOneCell)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {Rec(1, kHerb, 1, 5), Rec(2, kOre, 4, 9)});
    Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(1, kOre, 2, 3)));
    for (int target : {6, 2, 4}) {
        SCOPED_TRACE(target);
        Feed(MsgId::kStoreItemChanged, fixtures::StoreItemChanged(1, kHerb, 7, target));
        std::set<const Dax::CItem*> seen;
        for (int cell = 0; cell < 10; ++cell)
            if (const Dax::CItem* item = ItemIn(cell)) {
                EXPECT_TRUE(seen.insert(item).second) << "cell " << cell;
            }
    }
}

// The item list holds the twice-listed id in another order than the cells: a removal
// deletes the item of the cell it empties, never the one another cell still shows.
TEST_F(StoreModel, ARemovalOfATwiceListedIdDeletesTheItemOfTheCellItEmpties)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {Rec(1, kHerb, 2, 3), Rec(1, kOre, 1, 4)});
    ASSERT_NE(ItemIn(0), nullptr);
    ASSERT_NE(ItemIn(1), nullptr);
    Feed(MsgId::kStoreItemRemoved, fixtures::StoreItemRemoved(1));
    EXPECT_EQ(ItemIn(0), nullptr) << "the first cell holding the id is emptied";
    Dax::CItem* left = ItemIn(1);
    ASSERT_NE(left, nullptr);
    const std::list<Dax::CItem*>& items = Store()->GetItemList();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items.front(), left) << "the item still shown is the one kept";
    EXPECT_EQ(left->GetItemCurrentNum(), 3);
    EXPECT_EQ(SpaceText(), "1/10");
}

TEST_F(StoreModel, RemovalsAndAdditionsKeepTheUsedCount)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {Rec(1, kHerb, 1, 5), Rec(2, kOre, 4, 9)});
    EXPECT_EQ(Store()->GetUnBindingItemGridID(), 2);
    Feed(MsgId::kStoreItemRemoved, fixtures::StoreItemRemoved(1));
    EXPECT_EQ(ItemIn(0), nullptr);
    EXPECT_EQ(Store()->GetItemInfoByEntityID(1), nullptr);
    EXPECT_EQ(SpaceText(), "1/10");
    EXPECT_EQ(Store()->GetUnBindingItemGridID(), 1) << "cell 1 opened and empty";
    const std::string before = Snapshot();
    Feed(MsgId::kStoreItemRemoved, fixtures::StoreItemRemoved(1));
    Feed(MsgId::kStoreItemRemoved, fixtures::Bytes{0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Snapshot(), before) << "an unknown id or a cut message";

    Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(5, kCharm, 1, 3)));
    ASSERT_NE(ItemIn(0), nullptr);
    EXPECT_EQ(ItemIn(0)->GetItemInstanceID(), 5u);
    EXPECT_EQ(SpaceText(), "2/10");
    const fixtures::Bytes whole = fixtures::StoreItemAdded(Rec(6, kCharm, 2, 3));
    const std::string added = Snapshot();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Feed(MsgId::kStoreItemAdded, fixtures::Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        ASSERT_EQ(Snapshot(), added) << "cut at " << cut;
    }
    Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(7, kCharm, 1, 3)));
    EXPECT_EQ(Snapshot(), added) << "a taken cell";
    Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(8, kCharm, 2, -1)));
    EXPECT_EQ(Snapshot(), added) << "a negative count";

    // Every cell full: no free cell.
    std::vector<fixtures::BagItemRecord> full;
    for (int cell = 1; cell <= 10; ++cell)
        full.push_back(Rec(static_cast<uint64_t>(100 + cell), kOre, cell));
    Content(10, full);
    EXPECT_EQ(Store()->GetUnBindingItemGridID(), -1);
}

TEST_F(StoreModel, CutOpeningMessagesAreDroppedAndSendNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(4, {Rec(1, kHerb, 1)});
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(5, 40));
    Mark();
    const std::string before = Snapshot();
    const float time = Store()->GetOpenCellTime();
    struct Case {
        unsigned int id;
        fixtures::Bytes whole;
    };
    const Case cases[] = {{MsgId::kStoreNextCell, fixtures::StoreNextCell(9, 0)},
                          {MsgId::kStoreCellOpened, fixtures::StoreCellOpened(7, 1)}};
    for (const Case& c : cases) {
        for (size_t cut = 0; cut < c.whole.size(); ++cut) {
            Feed(c.id, fixtures::Bytes(c.whole.begin(), c.whole.begin() + static_cast<long>(cut)));
            ASSERT_EQ(Snapshot(), before) << c.id << " cut at " << cut;
            ASSERT_FLOAT_EQ(Store()->GetOpenCellTime(), time);
        }
    }
    EXPECT_EQ(SentOf({104213, 112204}), Msgs{});
}

TEST_F(StoreModel, TheCellDialogCloseMessageChangesNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(6, {Rec(1, kHerb, 2, 5)});
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(7, 50));
    Store()->ShowOpenGridUI(8);  // a tap on the locked cell 9
    ASSERT_NE(Store()->GetOpenDialog(), nullptr);
    const std::string before = Snapshot();
    Post(MsgId::kStoreCellDialogClose);
    Frames(2);
    EXPECT_EQ(Store()->GetOpenDialog(), nullptr);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_NE(Win(), nullptr);
    ASSERT_NE(Cell(6), nullptr);
    EXPECT_NE(Cell(6)->getChildByTag(64), nullptr) << "the waiting cell keeps its mask";
    EXPECT_EQ(Cell(6)->GetText(), "t100720003\nt100720004");
}

} // namespace
} // namespace storetest

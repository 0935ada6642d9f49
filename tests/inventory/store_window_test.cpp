// The warehouse window: where the 200 cells stand on their ten pages, the five filters
// and the pages they leave, the tab an added item selects, taking a stack out with the
// bag's room, the sort button's cool-down, and the drag records the window hands to the
// drop dispatcher.
#include "StoreKit.h"

#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"

namespace storetest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

// Expected positions and page counts are worked out from the live scroller and container, so most
// helpers need an open window. Cell(i) takes a 0-based index, while server messages and Rec()
// number cells from 1.
class StoreWindow : public StoreTest {
protected:
    void TearDown() override
    {
        // The rule set is registered statically under its kind and would outlive the test.
        // Clearing it before the base teardown keeps later drops from reaching Record(). Tests
        // that never registered one pass through here too.
        Dax::CDragEvent::SetRuleSet("StoreUI", nullptr);
        StoreTest::TearDown();
    }
    // Ten pages of five columns make 50 columns across ten scroller widths. The inner cast drops
    // the fraction: a width of 483 gives 4830 / 50 = 96.6, so 96. CellH() truncates a quarter of
    // the height the same way.
    static float CellW() { return static_cast<float>(static_cast<int>(10 * Scroller()->getContentSize().width / 50)); }
    static float CellH() { return static_cast<float>(static_cast<int>(Scroller()->getContentSize().height / 4)); }
    static Dax::CScrollWidget* Scroller() { return Child<Dax::CScrollWidget>("flip_area1"); }
    // Measures the grid container in scroller widths, so 1 means a single page and 10 the
    // unfiltered grid.
    static float Pages()
    {
        return Store()->GetGridContainer()->getContentSize().width / Scroller()->getContentSize().width;
    }
    // Collects 0-based indices in ascending order, which is also the order in which a filter packs
    // its cells. Cell(i) is dereferenced for all 200, so the window must be open.
    static std::vector<int> Shown()
    {
        std::vector<int> out;
        for (int i = 0; i < 200; ++i)
            if (Cell(i)->isVisible())
                out.push_back(i);
        return out;
    }
    // A finger on a cell: the page scroller hands the release on after its click delay,
    // and the icon reports a single tap 0.3 s after that.
    void TapCell(int index)
    {
        ASSERT_NO_FATAL_FAILURE(Tap(Cell(index)));
        // The 0.8 s are spread over four frames so that the two delays can run out one after the
        // other.
        for (int i = 0; i < 4; ++i)
            Pass(0.2f);
    }
    // Takes the box's place in the group, not its tag: position 2 carries tag 3 and position 3
    // carries tag 2. A failed ASSERT leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void SelectTab(int position)
    {
        ASSERT_NE(Tabs(), nullptr);
        Tabs()->SetSelectedButton(position);
    }

    // Holds copies, so a drop can be checked after its drag has ended. A cell or npc still at -1
    // means that side was not a StoreUIDragParam.
    struct SDrop {
        std::string sourceKind, targetKind;
        int sourceCell = -1, targetCell = -1, npc = -1;
        unsigned long long instance = 0;
    };
    static std::vector<SDrop>& Drops()
    {
        // Record() is a static callback without a fixture to write to, hence the static list. It
        // survives from test to test, so a test clears it before registering.
        static std::vector<SDrop> drops;
        return drops;
    }
    // Stands in for the drop rules. The instance comes from the source record and the npc from the
    // target record, so the two sides are checked separately.
    static void Record(const Dax::DragParam& source, const Dax::DragParam& target)
    {
        SDrop d;
        d.sourceKind = source.kind;
        d.targetKind = target.kind;
        if (const Dax::StoreUIDragParam* s = dynamic_cast<const Dax::StoreUIDragParam*>(&source)) {
            d.sourceCell = s->nCell;
            d.instance = s->ullInstanceId;
        }
        if (const Dax::StoreUIDragParam* t = dynamic_cast<const Dax::StoreUIDragParam*>(&target)) {
            d.targetCell = t->nCell;
            d.npc = t->nNpcId;
        }
        Drops().push_back(d);
    }
};

TEST_F(StoreWindow, CellsStandFiveToARowTopDownOnTwentyCellPages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(200, {});
    struct Case {
        int index;
        int column, row;  // row 0 at the bottom
    };
    // Index 39 is place 19 on the second page: column 5 + 19 % 5 = 9, row 3 - 19 / 5 = 0. Index 5
    // starts the second line of the first page: column 0, row 2.
    const Case cases[] = {{0, 0, 3}, {4, 4, 3}, {5, 0, 2}, {19, 4, 0}, {20, 5, 3}, {39, 9, 0}, {199, 49, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_NE(Cell(c.index), nullptr);
        // A cell's position is its centre, hence the half cell added to column and row.
        EXPECT_FLOAT_EQ(Cell(c.index)->getPosition().x, (static_cast<float>(c.column) + 0.5f) * CellW());
        EXPECT_FLOAT_EQ(Cell(c.index)->getPosition().y, (static_cast<float>(c.row) + 0.5f) * CellH());
    }
    EXPECT_FLOAT_EQ(Pages(), 10.f);
    EXPECT_EQ(Cell(0)->getParent(), Store()->GetGridContainer());
    for (int layer = 0; layer < 3; ++layer) {
        ASSERT_NE(Store()->GetBatch(layer), nullptr);
        // The batch layers share the cells' parent, so layers and cells move together when the
        // container scrolls.
        EXPECT_EQ(Store()->GetBatch(layer)->getParent(), Store()->GetGridContainer());
    }
    ASSERT_NE(Store()->GetSelectFrame(), nullptr);
    EXPECT_FALSE(Store()->GetSelectFrame()->isVisible());
    // The fixed texts.
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt_biaoti")->GetText(), "t105710001");
    EXPECT_EQ(Child<Dax::CButton>("currency_btn503")->GetText(), "t105710004");
    EXPECT_EQ(Child<Dax::CButton>("currency_btn411")->GetText(), "t105720004");
    EXPECT_EQ(Child<Dax::CButton>("currency_btn412")->GetText(), "t105720002");
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt_tishi02")->GetText(), "t105710009");
}

class StoreWideScroller : public StoreTest {
protected:
    void WriteAssets() override
    {
        // A patched layout whose page scroller is far too wide: a cell width beyond what
        // an integer holds.
        m_storageLayout.scrollWidth = 1e11f;
        // The width is set first so that the base call already sees it. A fifth of 1e11 is 2e10,
        // far above the 2147483647 a 32-bit int can hold.
        StoreTest::WriteAssets();
    }
};

// Compares positions only with each other: an expected width computed through an int, as CellW()
// does, would be undefined for this layout.
TEST_F(StoreWideScroller, CellsStillStandInOrderWhenTheCellWidthExceedsAnInteger)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(20, {});
    ASSERT_NE(Cell(0), nullptr);
    ASSERT_NE(Cell(1), nullptr);
    // Only 20 cells are opened, so index 20 is the first locked one; locked cells get a widget and
    // a place as well.
    ASSERT_NE(Cell(20), nullptr);
    EXPECT_GT(Cell(0)->getPosition().x, 0.f);
    EXPECT_GT(Cell(1)->getPosition().x, Cell(0)->getPosition().x);
    EXPECT_GT(Cell(20)->getPosition().x, Cell(4)->getPosition().x) << "page 2 right of page 1";
}

TEST_F(StoreWindow, AFixedTextTheTableLacksLeavesTheLayoutsWords)
{
    // Without its text in the table a caption keeps the words of its layout rather than
    // going blank: at the build, in the sort button's every frame, at both presses of the
    // split button and on the editor's confirm button.
    struct Case {
        int missing;
        const char* widget;
    };
    const Case cases[] = {{105720004, "currency_btn411"}, {105720002, "currency_btn412"},
                          {105710001, "static_txt_biaoti"}};
    for (const Case& c : cases)
        m_words.erase(c.missing);
    // The split button's caption in split mode and the editor's confirm caption. Neither shows
    // when the window is built, so they are checked further down instead of in the table.
    m_words.erase(105720005);
    m_words.erase(105720007);
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 700, 7);
    OpenWith(10, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        Dax::CStaticText* text = Child<Dax::CStaticText>(c.widget);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), std::string("layout:") + c.widget);
    }
    EXPECT_EQ(Child<Dax::CButton>("currency_btn503")->GetText(), "t105710004") << "the texts the table has are set";

    Dax::CButton* split = Child<Dax::CButton>("currency_btn411");
    // The first press enters split mode and the second leaves it. Each wants a different text, and
    // both are missing.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_NO_FATAL_FAILURE(Tap(split));
        Frames(2);
        EXPECT_EQ(split->GetText(), "layout:currency_btn411");
    }
    // Source 2 is the bag. The message opens the editor even though the second press has just left
    // split mode.
    Post(MsgId::kStoreSplitOpen, P().u64(700).i32(2));
    Frames(2);
    ASSERT_NE(Store()->GetSplitForm(), nullptr);
    Dax::CButton* confirm = dynamic_cast<Dax::CButton*>(Store()->GetSplitForm()->GetChild("batch_btn_use_u1"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetText(), "layout:batch_btn_use_u1");

    Dax::CButton* sort = Child<Dax::CButton>("currency_btn412");
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    // The countdown is plain digits and needs no text from the table.
    EXPECT_EQ(sort->GetText(), "30");
    // 32 s outlast the 30 s cool-down, after which the button has to restore its caption.
    for (int i = 0; i < 32; ++i)
        Pass(1.f);
    EXPECT_TRUE(sort->GetIsEnable());
    EXPECT_EQ(sort->GetText(), "layout:currency_btn412") << "after the cool-down";
}

TEST_F(StoreWindow, FiltersPackTheMatchingCellsIntoTheFirstSlotsAndSizeThePages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<fixtures::BagItemRecord> items = {Rec(1, kRing, 8), Rec(2, kRing, 46), Rec(3, kRing, 161),
                                                  Rec(4, kHerb, 2), Rec(5, kOre, 3), Rec(6, kCharm, 9)};
    // These 21 ores stand in cells 60 to 80. With the one in cell 3 they make 22, two more than a
    // page of 20 holds, so the ore filter needs a second page.
    for (int i = 0; i < 21; ++i)
        items.push_back(Rec(static_cast<uint64_t>(100 + i), kOre, 60 + i));
    OpenWith(180, items);
    struct Case {
        int position;  // among the group's boxes
        int tag;
        std::vector<int> shown;
        float pages;
    };
    std::vector<int> ores = {2};
    // Cell numbers turn into indices by subtracting one: cell 60 is index 59.
    for (int i = 0; i < 21; ++i)
        ores.push_back(59 + i);
    std::vector<int> all;
    for (int i = 0; i < 200; ++i)
        all.push_back(i);
    // The unfiltered tab comes last, so it must bring back cells that four filters have hidden and
    // moved. It shows all 200, including the 20 locked ones.
    const Case cases[] = {
        {1, 1, {7, 45, 160}, 1.f}, {3, 2, {1}, 1.f}, {2, 3, ores, 2.f}, {4, 4, {8}, 1.f}, {0, 0, all, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        ASSERT_NO_FATAL_FAILURE(SelectTab(c.position));
        EXPECT_EQ(Tabs()->GetSelectedButtonTag(), c.tag);
        EXPECT_EQ(Shown(), c.shown);
        for (size_t k = 0; k < c.shown.size(); ++k) {
            const engine::Vec2 at = Cell(c.shown[k])->getPosition();
            // The k-th visible cell must stand in slot k whatever its own index: under tag 1,
            // cells 7, 45 and 160 take slots 0, 1 and 2.
            const engine::Vec2 slot = Store()->GetSlotPosition(static_cast<int>(k));
            EXPECT_FLOAT_EQ(at.x, slot.x) << "slot " << k;
            EXPECT_FLOAT_EQ(at.y, slot.y) << "slot " << k;
        }
        EXPECT_FLOAT_EQ(Pages(), c.pages);
        EXPECT_FLOAT_EQ(Store()->GetGridContainer()->getPosition().x, 0.f) << "back to the first page";
    }
    // No match still leaves one page.
    Content(180, {Rec(1, kHerb, 1)});
    // The only item is a herb, so the ring filter matches nothing; empty cells do not count as
    // matches either.
    ASSERT_NO_FATAL_FAILURE(SelectTab(1));
    EXPECT_EQ(Shown(), std::vector<int>{});
    EXPECT_FLOAT_EQ(Pages(), 1.f);
}

TEST_F(StoreWindow, AnAddedItemSelectsTheTabOfItsType)
{
    // Type 1 the box at position 1, type 2 at 3, anything else at 4 (tag 4, which a type-3
    // item does not match).
    struct Case {
        int templateId;
        int tag;
        bool shown;
    };
    // Ore is the odd case: it has a filter of its own under tag 3, yet adding it selects tag 4,
    // where the new item stays hidden.
    const Case cases[] = {{kRing, 1, true}, {kHerb, 2, true}, {kOre, 4, false}, {kCharm, 4, true}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        // Each case opens a new window, so the tab chosen by the previous case cannot carry over.
        OpenWith(20, {Rec(1, kOre, 1)});
        ASSERT_NE(Tabs(), nullptr);
        EXPECT_EQ(Tabs()->GetSelectedButtonTag(), 0) << "a new window starts on tag 0";
        Feed(MsgId::kStoreItemAdded, fixtures::StoreItemAdded(Rec(2, c.templateId, 5)));
        EXPECT_EQ(Tabs()->GetSelectedButtonTag(), c.tag);
        ASSERT_NE(Cell(4), nullptr);
        ASSERT_NE(Cell(0), nullptr);
        EXPECT_EQ(Cell(4)->isVisible(), c.shown);
        EXPECT_FALSE(Cell(0)->isVisible()) << "the ore of cell 1 matches none of these tabs";
        // The count covers occupied and opened cells whatever the filter hides.
        EXPECT_EQ(SpaceText(), "2/20");
    }
}

TEST_F(StoreWindow, ATapTakesTheStackOutOnlyWhenTheBagHasRoomForAllOfIt)
{
    // Stack limit 20, 15 in the bag, 30 to take: room 5, 25, 45 with 0, 1, 2 empty cells;
    // a limit of 0 in the table counts as 1.
    struct Case {
        int templateId, stack, emptyCells;
        bool sent;
    };
    // Each empty cell adds a full stack limit: 30 herbs fail against 5 + 20 = 25 and pass against
    // 5 + 40 = 45. With a limit counted as 1, one empty cell takes one broken item but not two.
    const Case cases[] = {{kHerb, 30, 0, false}, {kHerb, 30, 1, false}, {kHerb, 30, 2, true},
                          {kBroken, 1, 1, true},  {kBroken, 2, 1, false}};
    m_bagCells = 3;
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 900, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.templateId) + " x" + std::to_string(c.stack) + " with " +
                     std::to_string(c.emptyCells) + " empty");
        for (int cell = 2; cell <= 3; ++cell) {
            if (Bag().GetPackage().GetItem(cell))
                Bag().RemoveItem(cell);
            // Cell 1 keeps the 15 herbs and the last cells are filled with ore. For one empty
            // cell, cell 2 stays free and cell 3 is filled.
            if (cell > 1 + c.emptyCells)
                PutItem(cell, kOre, 900 + static_cast<unsigned long long>(cell), 1);
        }
        ASSERT_EQ(Bag().GetCanUseCell(), c.emptyCells);
        OpenWith(10, {Rec(7, c.templateId, 4, c.stack)});
        ASSERT_NO_FATAL_FAILURE(TapCell(3));
        // The frame marks the tapped cell whether or not the request goes out.
        EXPECT_TRUE(Store()->GetSelectFrame()->isVisible());
        EXPECT_FLOAT_EQ(Store()->GetSelectFrame()->getPosition().x, Cell(3)->getPosition().x);
        if (c.sent) {
            // Index 3 was tapped, and the request names cell 4.
            EXPECT_EQ(SentOf({112207}, 1), (Msgs{{112207, fixtures::AsString(fixtures::StoreTakeRequest(4, kNpc))}}));
            EXPECT_EQ(PostedOf({109101}), Msgs{});
        } else {
            EXPECT_EQ(SentOf({112207}), Msgs{});
            const Msgs notices = PostedOf({109101});
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].second[0], '\x02') << "notice type 2";
            EXPECT_NE(notices[0].second.find("t105720001"), std::string::npos);
        }
    }
    // An empty cell sends nothing.
    Mark();
    ASSERT_NO_FATAL_FAILURE(TapCell(5));
    EXPECT_EQ(SentOf({112207}), Msgs{});
    EXPECT_EQ(PostedOf({109101}), Msgs{});
}

TEST_F(StoreWindow, ATapOnALockedCellOpensTheCellDialogUpToThatCell)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(30, {});
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(31, 50));
    // The cell right after the opened ones, then one further on: the same dialog, re-targeted.
    Store()->OnItemIcomClick(Cell(30));
    Dax::COpenStoreCellUI* dialog = Store()->GetOpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetEndCell(), 31);
    Store()->OnItemIcomClick(Cell(33));
    EXPECT_EQ(Store()->GetOpenDialog(), dialog);
    EXPECT_EQ(dialog->GetEndCell(), 34);
    EXPECT_TRUE(Store()->GetSelectFrame()->isVisible());
    // A new opening time reaches the open dialog; its end cell stays.
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(31, 20));
    EXPECT_EQ(dialog->GetEndCell(), 34);
    EXPECT_EQ(dialog->GetCurCell(), 31);
    EXPECT_NEAR(dialog->GetTime(), 20.0, 0.01);
    Post(MsgId::kStoreCellDialogClose);
    Frames(2);
    EXPECT_EQ(Store()->GetOpenDialog(), nullptr);

    // A locked cell before the next cell, or an open cell, opens nothing.
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(35, 50));
    // The next cell is now 35, so index 30, which is cell 31, lies before it although it is still
    // locked.
    Store()->OnItemIcomClick(Cell(30));
    EXPECT_EQ(Store()->GetOpenDialog(), nullptr);
    Store()->OnItemIcomClick(Cell(3));
    EXPECT_EQ(Store()->GetOpenDialog(), nullptr);

    // Closing the window deletes the dialog.
    Store()->OnItemIcomClick(Cell(40));
    ASSERT_NE(Store()->GetOpenDialog(), nullptr);
    Post(MsgId::kStoreClose);
    Frames(2);
    // Store() outlives its window, so it can still be asked, and it must no longer hold the
    // deleted dialog.
    EXPECT_EQ(Store()->GetOpenDialog(), nullptr);
}

TEST_F(StoreWindow, SortingCountsDownInRedAndTheButtonComesBackAfterThirtySeconds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {});
    Dax::CButton* sort = Child<Dax::CButton>("currency_btn412");
    ASSERT_NE(sort, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    EXPECT_EQ(SentOf({112202}, 1), (Msgs{{112202, fixtures::AsString(fixtures::StoreSortRequest())}}));
    EXPECT_EQ(sort->GetText(), "30");
    EXPECT_FALSE(sort->GetIsEnable());
    Pass(1.f);
    EXPECT_EQ(sort->GetText(), "29");
    EXPECT_EQ(sort->GetColor().r, 255);
    EXPECT_EQ(sort->GetColor().g, 0);
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    Frames(1);
    // The single request is the one from the first press.
    EXPECT_EQ(SentOf({112202}, 1).size(), 1u) << "a disabled button sends nothing";

    // A window opened while it runs starts disabled.
    for (int i = 0; i < 10; ++i)
        Pass(1.f);
    Open();
    // The earlier pointer belonged to the previous window's button, so it is fetched again. The
    // cool-down itself carries on across windows.
    sort = Child<Dax::CButton>("currency_btn412");
    EXPECT_FALSE(sort->GetIsEnable());
    EXPECT_EQ(sort->GetColor().r, 255);
    // 1 + 10 + 18 passes make 29 s; the next second reaches 30, and the extra half second puts the
    // clock clearly past it.
    for (int i = 0; i < 18; ++i)
        Pass(1.f);
    EXPECT_FALSE(sort->GetIsEnable()) << "29 s after the press";
    Pass(1.f);
    Pass(0.5f);
    EXPECT_EQ(sort->GetText(), "t105720002");
    EXPECT_TRUE(sort->GetIsEnable());
    EXPECT_EQ(sort->GetColor().r, 245);
    EXPECT_EQ(sort->GetColor().g, 222);
    EXPECT_EQ(sort->GetColor().b, 179);
}

TEST_F(StoreWindow, DragsCarryTheCellAndItemAndDropsNameTheCellOrZeroBetweenCells)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Drops().clear();
    // Drops of this kind now land in Record(), so the test sees exactly what the window hands
    // over.
    Dax::CDragEvent::SetRuleSet("StoreUI", &StoreWindow::Record);
    OpenWith(10, {Rec(31, kHerb, 3, 4)});
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    ASSERT_NE(drag, nullptr);

    // An empty cell starts nothing.
    Store()->OnItemStartDrag(Cell(5));
    EXPECT_FALSE(drag->IsDraging());

    Store()->OnItemStartDrag(Cell(2));
    ASSERT_TRUE(drag->IsDraging());
    const Dax::StoreUIDragParam* record = dynamic_cast<const Dax::StoreUIDragParam*>(drag->GetDragParam());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, "StoreUI");
    // The drag record holds the 0-based index: the herb in cell 3 is recorded as 2.
    EXPECT_EQ(record->nCell, 2);
    EXPECT_EQ(record->ullInstanceId, 31u);
    EXPECT_EQ(record->nNpcId, kNpc);
    EXPECT_EQ(record->image, ItemIn(2)->GetItemImageName());
    Store()->OnItemStartDrag(Cell(2));
    // The same pointer shows that the running drag kept its record. It is not read again once the
    // drag has ended.
    EXPECT_EQ(drag->GetDragParam(), record) << "no second drag while one runs";
    Store()->OnCellTouchUp(Cell(7));
    EXPECT_FALSE(drag->IsDraging());

    Store()->OnItemStartDrag(Cell(2));
    // Releasing on the container itself, not on a cell, stands for a drop between cells.
    Store()->OnStoreFormDragUp(Store()->GetGridContainer());
    EXPECT_FALSE(drag->IsDraging());
    // A release without a drag hands nothing over.
    Store()->OnCellTouchUp(Cell(7));

    // The two real drops are counted; the release without a drag would have made a third.
    ASSERT_EQ(Drops().size(), 2u);
    for (const SDrop& d : Drops()) {
        EXPECT_EQ(d.sourceKind, "StoreUI");
        EXPECT_EQ(d.targetKind, "StoreUI");
        EXPECT_EQ(d.sourceCell, 2);
        EXPECT_EQ(d.instance, 31u);
        EXPECT_EQ(d.npc, kNpc);
    }
    EXPECT_EQ(Drops()[0].targetCell, 7);
    // A 0 instead of SDrop's default -1 shows that the window did pass a StoreUIDragParam as
    // target.
    EXPECT_EQ(Drops()[1].targetCell, 0) << "between cells";
}

} // namespace
} // namespace storetest

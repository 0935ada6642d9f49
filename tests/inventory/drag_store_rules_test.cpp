// A warehouse item dragged out of the open warehouse window, with the game server on
// loopback: onto a warehouse cell (its own one and the window between cells included)
// it moves there, onto the bag it is taken out only when the bag has room for the whole
// stack, onto anything else nothing happens; and a drag whose cell no longer holds the
// dragged item does nothing anywhere.
#include "StoreKit.h"

#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/DragRecords.h"

namespace storetest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;
const std::vector<unsigned int> kRequests = {104202, 104203, 104209, 105202, 106202, 112201, 112206, 112207, 122205};

class DragStore : public StoreTest {
protected:
    // The warehouse's own long press on a cell.
    static void StartFrom(int index)
    {
        Store()->OnItemStartDrag(Cell(index));
        ASSERT_TRUE(Dax::CDrag::GetInstance()->IsDraging()) << "cell " << index;
    }
    // A drop on another window, as its touch-up does it.
    void DropOn(Dax::DragParam& target, const char* kind)
    {
        target.kind = kind;
        Dax::CDrag* drag = Dax::CDrag::GetInstance();
        Dax::CDragEvent::Instance()->DoDragEvent(drag->GetDragParam(), &target);
        drag->End();
        Frames(2);
    }
    void DropOnBag(int cell)
    {
        Dax::PackUIDragParam target;
        target.nCell = cell;
        DropOn(target, "packUI");
    }
    // Empty bag cells from cell 2 to the end, the others holding one ore each.
    void EmptyBagCells(int empty)
    {
        for (int cell = 2; cell <= m_bagCells; ++cell) {
            if (Bag().GetPackage().GetItem(cell))
                Bag().RemoveItem(cell);
            if (cell > 1 + empty)
                PutItem(cell, kOre, 900 + static_cast<unsigned long long>(cell), 1);
        }
        ASSERT_EQ(Bag().GetCanUseCell(), empty);
    }
};

TEST_F(DragStore, OntoAWarehouseCellTheWholeStackMovesIntoAnOpenCell)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        int target;  // a cell index; -1: the window between the cells
        Msgs sent;
    } cases[] = {
        {"another cell", 7, {{112201, P().u64(31).i32(8).i32(4).i32(kNpc)}}},
        {"its own cell still moves", 2, {{112201, P().u64(31).i32(3).i32(4).i32(kNpc)}}},
        {"between the cells: the first", -1, {{112201, P().u64(31).i32(1).i32(4).i32(kNpc)}}},
        {"the last opened cell", 9, {{112201, P().u64(31).i32(10).i32(4).i32(kNpc)}}},
        {"a locked cell", 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenWith(10, {Rec(31, kHerb, 3, 4)}));
        ASSERT_NO_FATAL_FAILURE(StartFrom(2));
        if (c.target < 0) {
            Store()->OnStoreFormDragUp(Store()->GetGridContainer());
        } else {
            // A locked cell's icon takes no drop; the rule refuses it all the same.
            Dax::StoreUIDragParam target;
            target.nCell = c.target;
            target.nNpcId = kNpc;
            DropOn(target, "StoreUI");
        }
        EXPECT_FALSE(Dax::CDrag::GetInstance()->IsDraging());
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
    }
}

TEST_F(DragStore, OntoTheBagTheStackComesOutOnlyWhenTheBagHasRoomForAllOfIt)
{
    m_bagCells = 3;
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 900, 15);
    const struct {
        const char* what;
        int templateId;
        int count;
        int emptyCells;
        bool sent;
    } cases[] = {
        // 15 of a stack of 20 held: 5 to top up and 20 per empty cell.
        {"30 into room 25", kHerb, 30, 1, false},
        {"30 into room 45", kHerb, 30, 2, true},
        {"20 into room 5", kHerb, 20, 0, false},
        {"5 into room 5", kHerb, 5, 0, true},
        // A stack limit of 0 counts as 1: one piece per empty cell.
        {"1 without a limit, one cell", kBroken, 1, 1, true},
        {"2 without a limit, one cell", kBroken, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(EmptyBagCells(c.emptyCells));
        ASSERT_NO_FATAL_FAILURE(OpenWith(10, {Rec(41, c.templateId, 5, c.count)}));
        ASSERT_NO_FATAL_FAILURE(StartFrom(4));
        DropOnBag(2);
        const Msgs notices = PostedOf({109101});
        if (c.sent) {
            EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{112207, P().i32(5).i32(kNpc)}}));
            EXPECT_EQ(notices, Msgs{});
        } else {
            EXPECT_EQ(SentOf(kRequests), Msgs{});
            EXPECT_EQ(notices, (Msgs{{109101, P().i8(2).str("t105720001").i16(0)}}));
        }
    }
}

TEST_F(DragStore, OntoOtherWindowsNothingHappens)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenWith(10, {Rec(51, kOre, 1, 3)}));
    Dax::EquipUIDragParam character;
    Dax::ShopUIDragParam shop;
    Dax::TradeDragParam trade;
    const struct {
        const char* kind;
        Dax::DragParam* target;
    } cases[] = {{"equipUI", &character}, {"shopUI", &shop}, {"TradeUI", &trade}, {"shortcutUI", &shop}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NO_FATAL_FAILURE(StartFrom(0));
        DropOn(*c.target, c.kind);
        EXPECT_FALSE(Dax::CDrag::GetInstance()->IsDraging());
    }
    EXPECT_EQ(SentOf(kRequests), Msgs{});
    EXPECT_EQ(PostedOf({109101, 73, 10083}), Msgs{});
}

TEST_F(DragStore, ADragWhoseCellNoLongerHoldsTheDraggedItemDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        unsigned int id;
        fixtures::Bytes payload;
    } changes[] = {
        {"new content put another item there", MsgId::kStoreContent,
         [] {
             fixtures::StoreContent content;
             content.openCells = 10;
             content.items = {Rec(62, kOre, 3, 9), Rec(61, kOre, 6, 2)};
             return content.Encode();
         }()},
        {"the item was taken away", MsgId::kStoreItemRemoved, fixtures::StoreItemRemoved(61)},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        for (const char* kind : {"StoreUI", "packUI"}) {
            SCOPED_TRACE(kind);
            ASSERT_NO_FATAL_FAILURE(OpenWith(10, {Rec(61, kOre, 3, 2)}));
            ASSERT_NO_FATAL_FAILURE(StartFrom(2));
            Feed(change.id, change.payload);
            if (std::string(kind) == "StoreUI") {
                Dax::StoreUIDragParam target;
                target.nCell = 8;
                target.nNpcId = kNpc;
                DropOn(target, kind);
            } else {
                DropOnBag(1);
            }
            EXPECT_FALSE(Dax::CDrag::GetInstance()->IsDraging());
            EXPECT_EQ(SentOf(kRequests), Msgs{});
            EXPECT_EQ(PostedOf({109101}), Msgs{});
        }
    }
}

}  // namespace
}  // namespace storetest

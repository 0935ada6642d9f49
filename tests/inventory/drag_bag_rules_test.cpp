// A bag item dropped on the windows, with the game server on loopback: another bag cell,
// the character panel (wear, or the confirm notice for a fully appended free piece), the
// shop (sell, the sell confirmation for high pieces, the confirm notice for pieces better
// than the worn one), the warehouse; the kinds that take nothing; and every target
// refusing a drag whose cell no longer holds the dragged item.
#include "DragKit.h"

namespace dragtest {
namespace {

class DragBag : public DragTest {};

TEST_F(DragBag, OntoTheBagTheWholeStackMovesToAnotherCellInsideTheBag)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Put(3, kPotion, 3003, 17);
    const struct {
        const char* what;
        int target;
        Msgs sent;
    } cases[] = {
        {"cell 5 of 40", 5, {{104202, P().u64(3003).i32(5).i32(17)}}},
        {"the last cell", 40, {{104202, P().u64(3003).i32(40).i32(17)}}},
        {"its own cell", 3, {}},
        {"the bag window between the cells", 0, {}},
        {"past the open cells", 41, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mark();
        StartBag(3, 3003);
        Dax::PackUIDragParam target = BagCell(c.target);
        Drop(target, "packUI");
        EXPECT_FALSE(Drag().IsDraging());
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
        EXPECT_EQ(PostedOf(kPosts), Msgs{});
    }
}

TEST_F(DragBag, OntoTheCharacterPanelAFullyAppendedFreePieceAsksFirstAndTheRestIsUsed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        int templateId;
        bool bound;
        bool full;
        Msgs posted;
        Msgs sent;
    } cases[] = {
        {"fully appended, not bound", kBoots, false, true, {{10083, P().i8(1).u64(1)}}, {}},
        {"fully appended, bound", kBoots, true, true, {}, {{104203, P().u64(2).i32(1)}}},
        {"not fully appended", kBoots, false, false, {}, {{104203, P().u64(3).i32(1)}}},
        {"a plain stack: one piece", kPotion, false, false, {}, {{104203, P().u64(4).i32(1)}}},
    };
    unsigned long long id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        const int cell = static_cast<int>(id);
        Put(cell, c.templateId, id, c.templateId == kPotion ? 7 : 1, c.bound, c.full);
        Mark();
        StartBag(cell, id);
        Dax::EquipUIDragParam target;
        Drop(target, "equipUI");
        EXPECT_EQ(PostedOf(kPosts), c.posted);
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
    }
}

TEST_F(DragBag, OntoTheShopHighPiecesAndPiecesBetterThanTheWornOneAskFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        int templateId;
        int appendLevel;
        Msgs posted;
        Msgs sent;
    } cases[] = {
        {"append 6 from level 60: the sell confirmation", kAxe60, 6, {{73, P().u64(1)}}, {}},
        {"append 6 at level 59, nothing worn of its kind", kAxe59, 6, {{10083, P().i8(0).u64(2)}}, {}},
        {"append 5 from level 60, nothing worn", kAxe60, 5, {{10083, P().i8(0).u64(3)}}, {}},
        {"the worn piece is weaker", kBoots, 0, {{10083, P().i8(0).u64(4)}}, {}},
        {"the worn piece is stronger", kBelt, 0, {}, {{105202, P().u64(5)}}},
        {"the worn piece is as strong", kRing, 0, {}, {{105202, P().u64(6)}}},
        {"a plain item", kPotion, 0, {}, {{105202, P().u64(7)}}},
    };
    unsigned long long id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        const int cell = static_cast<int>(id);
        Put(cell, c.templateId, id, 1, false, false, c.appendLevel);
        Mark();
        StartBag(cell, id);
        Dax::ShopUIDragParam target;
        Drop(target, "shopUI");
        EXPECT_EQ(PostedOf(kPosts), c.posted);
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
    }
}

TEST_F(DragBag, OntoTheWarehouseTheCellGoesWithTheWarehousesNpc)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Put(12, kPotion, 1212, 4);
    Mark();
    StartBag(12, 1212);
    Dax::StoreUIDragParam target = StoreCell(3, 4455);
    Drop(target, "StoreUI");
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{112206, P().i32(12).i32(4455)}}));
}

TEST_F(DragBag, KindsWithoutRulesAndRecordsOfAnotherClassDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Put(2, kPotion, 202, 5);
    Mark();
    for (const char* kind : {"shortcutUI", "skillUI", "PackUI", ""}) {
        SCOPED_TRACE(kind);
        StartBag(2, 202);
        Dax::PackUIDragParam target = BagCell(5);
        Drop(target, kind);
        EXPECT_FALSE(Drag().IsDraging());
    }
    // A bag target of the wrong class is no bag cell.
    StartBag(2, 202);
    Dax::DragParam plain;
    Drop(plain, "packUI");
    // A plain record that only says "packUI" carries no cell or item.
    Dax::DragParam* notBag = new Dax::DragParam();
    Start(notBag, "packUI");
    Dax::PackUIDragParam cell5 = BagCell(5);
    Drop(cell5, "packUI");
    // Nothing is dragged out of the skill window or the shortcut bar.
    for (const char* kind : {"skillUI", "shortcutUI"}) {
        SCOPED_TRACE(kind);
        Start(new Dax::SkillUIDragParam(), kind);
        Dax::PackUIDragParam target = BagCell(5);
        Drop(target, "packUI");
    }
    EXPECT_EQ(SentOf(kRequests), Msgs{});
    EXPECT_EQ(PostedOf(kPosts), Msgs{});
}

// A sort reply (the whole list) or a swap (104103) during the drag puts another item
// into the dragged cell; the drop must not act on it.
TEST_F(DragBag, EveryTargetRefusesADragWhoseCellNoLongerHoldsTheDraggedItem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Target {
        const char* kind;
        Dax::DragParam* record;
    };
    Dax::PackUIDragParam bagCell = BagCell(8);
    Dax::EquipUIDragParam character;
    Dax::ShopUIDragParam shop;
    Dax::StoreUIDragParam store = StoreCell(1);
    Dax::TradeDragParam trade = TradeSlot(6);
    const Target targets[] = {{"packUI", &bagCell},     {"equipUI", &character}, {"shopUI", &shop},
                              {"StoreUI", &store},      {"TradeUI", &trade}};
    const struct {
        const char* what;
        fixtures::Bytes (*change)();
        unsigned int id;
    } changes[] = {
        {"a sort reply put another item there",
         [] {
             fixtures::BagItemList list;
             list.items = {BagRecord(4004, kBoots, 3), BagRecord(3003, kBoots, 9)};
             return list.Encode();
         },
         MsgId::kBagItemList},
        {"a swap moved it away",
         [] {
             fixtures::BagItemChanged moved;
             moved.instanceId = 3003;
             moved.templateId = kBoots;
             moved.targetCell = 9;
             moved.changeData = fixtures::InstanceData(BagRecord(3003, kBoots, 9));
             return moved.Encode();
         },
         MsgId::kBagItemChanged},
        {"the cell was emptied",
         [] { return fixtures::BagItemRemoved(3003); }, MsgId::kBagItemRemoved},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        for (const Target& t : targets) {
            SCOPED_TRACE(t.kind);
            // A fresh bag: the dragged piece in cell 3, another one in cell 9.
            const fixtures::BagItemList fresh = [] {
                fixtures::BagItemList list;
                list.items = {BagRecord(3003, kBoots, 3), BagRecord(4004, kBoots, 9)};
                return list;
            }();
            ASSERT_NO_FATAL_FAILURE(ServerAndWait(MsgId::kBagItemList, fresh.Encode()));
            ASSERT_NE(Bag().GetPackage().GetItem(3), nullptr);
            Mark();
            StartBag(3, 3003);
            ASSERT_NO_FATAL_FAILURE(ServerAndWait(change.id, change.change()));
            Drop(*t.record, t.kind);
            EXPECT_FALSE(Drag().IsDraging());
            EXPECT_EQ(SentOf(kRequests), Msgs{});
            EXPECT_EQ(PostedOf(kPosts), Msgs{});
        }
    }
}

}  // namespace
}  // namespace dragtest

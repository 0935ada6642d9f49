// A drag released outside every window, through the engine's touch dispatcher with the
// game server on loopback: a bag item is discarded (104209 names its cell) only while
// that cell still holds it; warehouse and worn items only end their drag.
#include "DragKit.h"

namespace dragtest {
namespace {

class DragMap : public DragTest {};

TEST_F(DragMap, ABagItemReleasedOverTheMapIsDiscardedOnlyWhileItsCellHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        unsigned int changeId;  // 0: nothing arrives during the drag
        fixtures::Bytes (*change)();
        Msgs sent;
    } cases[] = {
        {"nothing changed", 0, nullptr, {{104209, P().i32(5)}}},
        {"a full list put another item into the cell", MsgId::kBagItemList,
         [] {
             fixtures::BagItemList sorted;
             sorted.items = {BagRecord(6006, kPotion, 5, 20), BagRecord(5005, kPotion, 6, 3)};
             return sorted.Encode();
         },
         {}},
        {"a swap took the item to another cell", MsgId::kBagItemChanged,
         [] {
             fixtures::BagItemChanged moved;
             moved.instanceId = 5005;
             moved.templateId = kPotion;
             moved.count = 3;
             moved.targetCell = 9;
             return moved.Encode();
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::BagItemList fresh;
        fresh.items = {BagRecord(5005, kPotion, 5, 3), BagRecord(6006, kPotion, 9, 20)};
        ASSERT_NO_FATAL_FAILURE(ServerAndWait(MsgId::kBagItemList, fresh.Encode()));
        Mark();
        StartBag(5, 5005);
        if (c.change) {
            ASSERT_NO_FATAL_FAILURE(ServerAndWait(c.changeId, c.change()));
        }
        ReleaseAt(OpenGround());
        EXPECT_FALSE(Drag().IsDraging()) << "the release always ends the drag";
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
    }
}

TEST_F(DragMap, WarehouseAndWornItemsReleasedOverTheMapOnlyEndTheDrag)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Put(1, kPotion, 111, 2);
    Mark();
    StartStore(0, 111);
    ReleaseAt(OpenGround());
    EXPECT_FALSE(Drag().IsDraging());
    StartWorn(9001);
    ReleaseAt(OpenGround());
    EXPECT_FALSE(Drag().IsDraging());
    EXPECT_EQ(SentOf(kRequests), Msgs{});
    EXPECT_EQ(PostedOf(kPosts), Msgs{});
}

}  // namespace
}  // namespace dragtest

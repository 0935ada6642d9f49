// A worn piece dragged off the character panel, with the game server on loopback: onto
// the bag it is taken off (106202 with its instance), onto anything else nothing happens.
#include "DragKit.h"

namespace dragtest {
namespace {

class DragWorn : public DragTest {};

TEST_F(DragWorn, AWornPieceIsTakenOffOnlyOntoTheBag)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::PackUIDragParam bagWindow = BagCell(0);
    Dax::PackUIDragParam bagCell = BagCell(7);
    Dax::EquipUIDragParam character;
    Dax::ShopUIDragParam shop;
    Dax::StoreUIDragParam store = StoreCell(2);
    Dax::TradeDragParam trade = TradeSlot(6);
    const struct {
        const char* kind;
        Dax::DragParam* target;
        Msgs sent;
    } cases[] = {
        {"packUI", &bagWindow, {{106202, P().u64(9002)}}},
        {"packUI", &bagCell, {{106202, P().u64(9002)}}},
        {"equipUI", &character, {}},
        {"shopUI", &shop, {}},
        {"StoreUI", &store, {}},
        {"TradeUI", &trade, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Mark();
        StartWorn(9002);
        Drop(*c.target, c.kind);
        EXPECT_FALSE(Drag().IsDraging());
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
        EXPECT_EQ(PostedOf(kPosts), Msgs{});
    }
}

}  // namespace
}  // namespace dragtest

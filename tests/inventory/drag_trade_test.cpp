// Bag items offered in the trade, with the game server on loopback: the given slot or the
// hero's first empty one, the old item taken out of a filled slot first, the notice when
// all six are taken, and the drop of a bag item on a trade slot.
#include "DragKit.h"

#include "Logic/Trade/TradeSystem.h"

namespace dragtest {
namespace {

class DragTrade : public DragTest {
protected:
    static Dax::CTradeSystem& Trade()
    {
        Dax::CTradeSystem* trade = Dax::CTradeSystem::GetInstance();
        EXPECT_NE(trade, nullptr);
        return *trade;
    }
    // The slots as the trade window makes them, these filled (slot, bag cell, instance).
    static void Slots(const std::vector<std::vector<long long>>& filled)
    {
        Trade()._BuildSlots();
        for (const std::vector<long long>& f : filled) {
            Dax::ItemWidgetGroup* slot = Trade().GetSlot(static_cast<int>(f[0]));
            ASSERT_NE(slot, nullptr);
            slot->nCell = static_cast<int>(f[1]);
            slot->ullInstanceId = static_cast<unsigned long long>(f[2]);
            slot->pItem.reset(Make(kPotion, slot->ullInstanceId));
        }
    }
};

const std::vector<unsigned int> kTrade = {122205, 122206};

TEST_F(DragTrade, AnItemGoesIntoTheGivenSlotOrTheFirstEmptyOneAfterTheOldItemLeaves)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::vector<std::vector<long long>> allOwn = {{6, 1, 61}, {7, 2, 71}, {8, 3, 81},
                                                        {9, 4, 91}, {10, 5, 101}, {11, 6, 111}};
    const struct {
        const char* what;
        bool window;  // the trade window made its slots
        std::vector<std::vector<long long>> filled;
        int slot;
        Msgs sent;
        std::vector<std::pair<int, std::string>> notices;
    } cases[] = {
        // The slots stay as the cases leave them: the window's first.
        {"no trade window", false, {}, -1, {}, {{1, "交易栏已满"}}},
        {"any slot: the first of the hero's", true, {}, -1, {{122205, P().i16(6).u64(500)}}, {}},
        {"past the last slot: the first empty one", true, {{6, 1, 61}, {7, 2, 71}}, 12,
         {{122205, P().i16(8).u64(500)}}, {}},
        {"an empty slot", true, {{6, 1, 61}}, 10, {{122205, P().i16(10).u64(500)}}, {}},
        {"a filled slot: its item leaves first", true, {{9, 4, 91}}, 9,
         {{122206, P().u64(91)}, {122205, P().i16(9).u64(500)}}, {}},
        {"every own slot filled", true, allOwn, -1, {}, {{1, "交易栏已满"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.window) {
            ASSERT_NO_FATAL_FAILURE(Slots(c.filled));
        }
        Mark();
        Trade().AddTradeItem(500, c.slot, 3);
        Frames(2);
        EXPECT_EQ(SentOf(kTrade, c.sent.size()), c.sent);
        EXPECT_EQ(Notices(), c.notices);
    }
}

TEST_F(DragTrade, ABagItemDroppedOnATradeSlotIsOfferedThere)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Put(4, kPotion, 404, 3);
    ASSERT_NO_FATAL_FAILURE(Slots({{8, 2, 88}}));
    const struct {
        int slot;
        Msgs sent;
    } cases[] = {
        {7, {{122205, P().i16(7).u64(404)}}},
        {8, {{122206, P().u64(88)}, {122205, P().i16(8).u64(404)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Mark();
        StartBag(4, 404);
        Dax::TradeDragParam target = TradeSlot(c.slot);
        Drop(target, "TradeUI");
        EXPECT_EQ(SentOf(kTrade, c.sent.size()), c.sent);
    }
}

}  // namespace
}  // namespace dragtest

// The room the bag has for a stack taken out of the warehouse: what tops up the last
// partial stack of its template plus a full stack per free cell, a stack limit below 1
// counting as 1, and no overflow for the largest limits.
#include "BagKit.h"

#include <climits>

#include "Logic/Stock/StoreDragRules.h"

namespace bagtest {
namespace {

// A warehouse item with a stack limit of its own.
class CStackItem : public Dax::CItem {
public:
    explicit CStackItem(int limit) { m_tpl.nOverLapMax = limit; }
};

class DragRoom : public BagUnitTest {};

TEST_F(DragRoom, TheRestOfThePartialStackAndAFullStackPerFreeCell)
{
    const struct {
        const char* what;
        int limit;
        std::vector<int> held;  // stacks of the template already in the bag
        int openCells;
        long long room;
    } cases[] = {
        {"15 of 20 held, one cell free", 20, {15}, 2, 25},
        {"full stacks only, no cell free", 20, {20, 20}, 2, 0},
        {"none held, two cells free", 20, {}, 2, 40},
        {"20 and 15 held: the last stack tops up", 20, {20, 15}, 2, 5},
        {"a limit of 0 counts as 1", 0, {3}, 3, 2},
        {"a negative limit counts as 1", -4, {}, 3, 3},
        {"the largest limit", INT_MAX, {1}, 3, static_cast<long long>(INT_MAX) - 1 + 2LL * INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<fixtures::BagItemRecord> records;
        int cell = 0;
        for (int count : c.held) {
            ++cell;
            records.push_back(Record(static_cast<uint64_t>(100 + cell), kPotion, cell, count));
        }
        ASSERT_NO_FATAL_FAILURE(Load(c.openCells, records));
        CStackItem item(c.limit);
        item.SetTempleteId(kPotion);
        item.SetItemCurrentNum(1);
        EXPECT_EQ(Dax::BagRoomFor(item), c.room);
    }
}

TEST_F(DragRoom, OtherTemplatesOnlyTakeCells)
{
    ASSERT_NO_FATAL_FAILURE(Load(4, {Record(1, kHerb, 1, 7), Record(2, kPotion, 2, 5)}));
    CStackItem item(10);
    item.SetTempleteId(kPotion);
    // 5 to top up the potions, two free cells; the herbs count for nothing.
    EXPECT_EQ(Dax::BagRoomFor(item), 5 + 2 * 10);
}

}  // namespace
}  // namespace bagtest

// The cell container: range checks at both ends, pushes into taken cells, pops of
// empty ones, growth, clearing, lookups by instance id, and who owns an item when.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Logic/Package/BackPackage.h"

namespace {

using Dax::CItem;
using Dax::CPackage;

// An item that notes its instance id when it is deleted.
class Tracked : public CItem {
public:
    // The set is held by reference and must outlive the item.
    Tracked(unsigned long long id, std::set<unsigned long long>& gone) : m_gone(gone) { SetItemInstanceID(id); }
    // The CItem part still exists while this body runs, so the id can be read. The override makes
    // it run for a delete through a CItem pointer too.
    ~Tracked() override { m_gone.insert(GetItemInstanceID()); }

private:
    std::set<unsigned long long>& m_gone;
};

// A container of `cells` cells, items in the given cells with instance 100 + cell.
struct Filled {
    // Filled(5, {1, 5}) puts instance 101 in cell 1 and 105 in cell 5. The container owns each
    // item once its push succeeds.
    explicit Filled(int cells, std::vector<int> occupied = {})
    {
        package.InitSpace(cells);
        for (int cell : occupied)
            EXPECT_TRUE(package.PushItem(new Tracked(100 + static_cast<unsigned>(cell), gone), cell)) << cell;
    }
    // Must stay declared before package: members are destroyed in reverse order, and the items
    // package deletes still write into this set.
    std::set<unsigned long long> gone;
    CPackage package;
    unsigned long long At(int cell) const
    {
        CItem* item = package.GetItem(cell);
        // 0 stands for an empty cell, which works because no item in these cases has instance id
        // 0.
        return item ? item->GetItemInstanceID() : 0;
    }
};

TEST(BagCells, TheEdgeCasesOfTheContainer)
{
    // Each case builds its own container, so none depends on what an earlier one left behind.
    struct Case {
        const char* what;
        std::function<void()> check;
    } cases[] = {
        {"no cells: nothing in cell 1, no instance found, none used",
         [] {
             Filled f(0);
             EXPECT_EQ(f.package.GetItem(1), nullptr);
             // Not found is -1, which cannot be mistaken for a cell because cells count from 1.
             EXPECT_EQ(f.package.GetCellId(101), -1);
             EXPECT_EQ(f.package.GetUsedSize(), 0);
             EXPECT_EQ(f.package.GetPackageSize(), 0);
         }},
        {"cell 0 and count + 1 give null, the last cell its item",
         [] {
             // Items sit at both ends of the range 1 to 5, so an index off by one shows up at
             // either end.
             Filled f(5, {1, 5});
             EXPECT_EQ(f.package.GetItem(0), nullptr);
             EXPECT_EQ(f.package.GetItem(6), nullptr);
             EXPECT_EQ(f.package.GetItem(-1), nullptr);
             EXPECT_EQ(f.At(5), 105u);
             EXPECT_EQ(f.At(1), 101u);
         }},
        {"popping an empty valid cell gives null and changes nothing",
         [] {
             Filled f(5, {2});
             EXPECT_EQ(f.package.PopItem(3), nullptr);
             EXPECT_EQ(f.package.GetUsedSize(), 1);
             EXPECT_EQ(f.At(2), 102u);
         }},
        {"popping out of range gives null; the items stay",
         [] {
             Filled f(3, {3});
             EXPECT_EQ(f.package.PopItem(0), nullptr);
             EXPECT_EQ(f.package.PopItem(4), nullptr);
             EXPECT_EQ(f.At(3), 103u);
         }},
        {"after RemoveAllItems the count stays and every item is deleted",
         [] {
             Filled f(4, {1, 4});
             f.package.RemoveAllItems();
             EXPECT_EQ(f.package.GetPackageSize(), 4);
             EXPECT_EQ(f.package.GetUsedSize(), 0);
             // f is still alive here, so these deletions come from RemoveAllItems and not from the
             // destructor.
             EXPECT_EQ(f.gone, (std::set<unsigned long long>{101, 104}));
             for (int cell = 1; cell <= 4; ++cell)
                 EXPECT_EQ(f.package.GetItem(cell), nullptr) << cell;
         }},
        {"IncreaseSpace(5) on 60 cells: 65, the new ones empty, the old items kept",
         [] {
             // Cell 60 is the last one before growth, next to the first new cell, 61.
             Filled f(60, {1, 30, 60});
             f.package.IncreaseSpace(5);
             EXPECT_EQ(f.package.GetPackageSize(), 65);
             for (int cell = 61; cell <= 65; ++cell)
                 EXPECT_EQ(f.package.GetItem(cell), nullptr) << cell;
             EXPECT_EQ(f.At(1), 101u);
             EXPECT_EQ(f.At(30), 130u);
             EXPECT_EQ(f.At(60), 160u);
             // Growth must move the same item objects over; deleting one would leave its id here.
             EXPECT_TRUE(f.gone.empty());
         }},
        {"two items with one instance id: the lower cell is found",
         [] {
             // Cell 7 already holds instance 107 (100 + 7). The second 107 is pushed later but
             // into cell 4, so the answer follows cell order, not push order.
             Filled f(9, {7});
             EXPECT_TRUE(f.package.PushItem(new Tracked(107, f.gone), 4));
             EXPECT_EQ(f.package.GetCellId(107), 4);
         }},
        {"the whole 64-bit id is compared",
         [] {
             Filled f(3);
             // The low 32 bits of 0x100000007 are 7, so a comparison cut to 32 bits would wrongly
             // find it under id 7.
             EXPECT_TRUE(f.package.PushItem(new Tracked(0x100000007ULL, f.gone), 2));
             EXPECT_EQ(f.package.GetCellId(7), -1);
             EXPECT_EQ(f.package.GetCellId(0x100000007ULL), 2);
         }},
        {"a push into a taken cell fails and keeps the old item; the caller still owns the new one",
         [] {
             Filled f(3, {2});
             // Lives on the stack on purpose: a failed push must leave ownership here, since a
             // container that kept the pointer would later delete an object that was not allocated
             // with new.
             Tracked refused(999, f.gone);
             EXPECT_FALSE(f.package.PushItem(&refused, 2));
             EXPECT_EQ(f.At(2), 102u);
             EXPECT_FALSE(f.package.PushItem(&refused, 0));
             EXPECT_FALSE(f.package.PushItem(&refused, 4));
             EXPECT_EQ(f.package.GetUsedSize(), 1);
         }},
        {"a null item into an empty cell succeeds and leaves it empty",
         [] {
             Filled f(3);
             // True only means the cell was free; the used count shows that null does not occupy
             // it.
             EXPECT_TRUE(f.package.PushItem(nullptr, 1));
             EXPECT_EQ(f.package.GetUsedSize(), 0);
         }},
        {"a popped item belongs to the caller: the container does not delete it",
         [] {
             // Declared outside the inner block so that it can still be read after the container
             // is destroyed.
             std::set<unsigned long long> gone;
             CItem* taken = nullptr;
             {
                 CPackage package;
                 package.InitSpace(2);
                 EXPECT_TRUE(package.PushItem(new Tracked(5, gone), 2));
                 taken = package.PopItem(2);
             }
             // The container is gone by now, and an empty set proves that its destructor left the
             // popped item alone.
             EXPECT_TRUE(gone.empty());
             delete taken;
             EXPECT_EQ(gone, std::set<unsigned long long>{5});
         }},
        {"destroying the container deletes what is left",
         [] {
             std::set<unsigned long long> gone;
             {
                 CPackage package;
                 package.InitSpace(3);
                 package.PushItem(new Tracked(1, gone), 1);
                 package.PushItem(new Tracked(3, gone), 3);
             }
             // Cell 2 was left empty, so the destructor also has to pass over a gap to reach the
             // item in cell 3.
             EXPECT_EQ(gone, (std::set<unsigned long long>{1, 3}));
         }},
    };
    for (const Case& c : cases) {
        // Adds the case's description to every failure reported inside check. EXPECT does not stop
        // the run, so the remaining cases are still tried.
        SCOPED_TRACE(c.what);
        c.check();
    }
}

}  // namespace

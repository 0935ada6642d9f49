// The dev server's warehouse against the client's: each request the warehouse sends comes
// back as the messages that change it, so that both sides hold the same cells, and a stack
// taken out lands in both bags.
#include "StoreKit.h"

#include <algorithm>

#include "devserver/BagPlay.h"
#include "devserver/StorePlay.h"

namespace storetest {
namespace {

// Runs the client against two in-process responders, so a test compares the server's cells with
// the client's as strings instead of checking single messages.
class StoreDevServer : public StoreTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { m_bag.FillHero(record); }
    void StartPlay()
    {
        // Installed before entering, so requests sent on the way in are answered too. The
        // warehouse sees each frame first; an empty reply passes it on to the bag.
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) {
            std::string reply = m_store.answer(f);
            return reply.empty() ? m_bag.answer(f) : reply;
        });
        ASSERT_NO_FATAL_FAILURE(Enter());
        Open();
        // The opened count and the next cell both have to be above 0 before a test may compare the
        // sides.
        ASSERT_TRUE(FramesUntil([] { return Store()->GetOpenGridCount() > 0 && Store()->GetNextCell() > 0; }));
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is cleared before the base teardown.
        m_game.setReplyHandler(nullptr);
        StoreTest::TearDown();
    }
    std::string ServerCells() const
    {
        // Sorted by cell because the client's string is built in cell order and the two are
        // compared as text.
        std::vector<fixtures::BagItemRecord> items = m_store.items();
        std::sort(items.begin(), items.end(),
                  [](const fixtures::BagItemRecord& a, const fixtures::BagItemRecord& b) { return a.cell < b.cell; });
        std::string out = "opened " + std::to_string(m_store.openCells()) + ";";
        // Records count cells from 1, the client from 0: stack 61 of 12 in cell 1 prints as
        // "0:61x12;".
        for (const fixtures::BagItemRecord& i : items)
            out += std::to_string(i.cell - 1) + ":" + std::to_string(i.instanceId) + "x" + std::to_string(i.count) + ";";
        return out;
    }
    static std::string ClientCells()
    {
        std::string out = "opened " + std::to_string(Store()->GetOpenGridCount()) + ";";
        for (int i = 0; i < Dax::CStoreUI::kMaxCells; ++i)
            if (Dax::CItem* item = ItemIn(i))
                out += std::to_string(i) + ":" + std::to_string(item->GetItemInstanceID()) + "x" +
                       std::to_string(item->GetItemCurrentNum()) + ";";
        return out;
    }
    // The server took the request (its cells changed) and the client followed.
    bool InStep(const std::string& before)
    {
        // Equality alone would already hold before the request is handled, so the server's cells
        // must also differ from before.
        return FramesUntil([&] { return ServerCells() != before && ServerCells() == ClientCells(); });
    }

    devserver::BagResponder m_bag{4, {Rec(41, kOre, 1, 5)}, 100, 9};
    // Declared after m_bag, whose address it takes.
    devserver::StoreResponder m_store{6, {Rec(61, kHerb, 1, 12), Rec(62, kOre, 3, 4)}, &m_bag};
};

TEST_F(StoreDevServer, EachRequestComesBackAsTheMessagesThatChangeTheWarehouse)
{
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    EXPECT_EQ(ClientCells(), ServerCells());
    EXPECT_EQ(Store()->GetNextCell(), 7);

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // Each step starts from the cells the last one left and must change them, or InStep fails.
    // Moving all 12 swaps the stacks; moving 5 of 12 leaves 7 behind.
    const Step steps[] = {
        {"a move onto the other stack swaps them", [] { Store()->ReqMoveItemTo(61, 2, 12); }},
        {"a split onto an empty cell", [] { Store()->ReqMoveItemTo(61, 5, 5); }},
        {"sorting compacts", [] { Store()->OnSortOutBtnClick(nullptr); }},
        {"cells for gold", [] { Store()->ReqCostYuanBaoOpenGrid(9); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string before = ServerCells();
        s.act();
        EXPECT_TRUE(InStep(before)) << "client " << ClientCells() << " server " << ServerCells();
    }
    EXPECT_EQ(Store()->GetOpenGridCount(), 9);

    // Taking a stack out: it leaves the warehouse and arrives in the bag.
    const int index = 0;
    // The sorting step compacted the cells, so index 0 is occupied.
    Dax::CItem* first = ItemIn(index);
    ASSERT_NE(first, nullptr);
    // The id is read before the click, as the item leaves the warehouse afterwards.
    const unsigned long long instance = first->GetItemInstanceID();
    const std::string before = ServerCells();
    Store()->OnItemIcomClick(Cell(index));
    EXPECT_TRUE(InStep(before));
    EXPECT_TRUE(FramesUntil([&] { return Bag().GetPackage().GetCellId(instance) > 0; }));
}

} // namespace
} // namespace storetest

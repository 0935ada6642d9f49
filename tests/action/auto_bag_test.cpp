// The bag operations auto-play relies on: items put into, changed in and taken out
// of cells with their "UpdateItem" events, the cell of an instance, the owned item
// lookup and the use request (104203, read at the loopback server).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoPlayKit.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/Events.h"

namespace {

using namespace autoplaytest;
using loopback::BE32;

// Logs the bag's item events in the order they arrive, so that a test can compare the whole
// sequence at once.
class BagEvents : public CObjectBase {
public:
    // The instance id is copied instead of keeping the item pointer, because the item may have
    // left the bag by the time the log is compared.
    struct Seen {
        int kind, cell;
        unsigned long long instance;  // of the event's item, 0 without one
        bool operator==(const Seen& o) const { return kind == o.kind && cell == o.cell && instance == o.instance; }
    };
    void OnUpdate(CCBackPackItemUpdate& e) {
        seen.push_back({e.nUpdate, e.nCell, e.pItem ? e.pItem->GetItemInstanceID() : 0});
    }
    std::vector<Seen> seen;
    CListenerSet listeners;
};

// Lets a failed comparison print the events readably. It stands in the same namespace as the type
// so that the test library finds it by argument lookup.
std::ostream& operator<<(std::ostream& os, const BagEvents::Seen& s) {
    return os << "(" << s.kind << ", " << s.cell << ", " << s.instance << ")";
}

class AutoBag : public AutoPlayTest {
protected:
    void SetUp() override {
        AutoPlayTest::SetUp();
        // The bag raises these events on its own dispatcher, not on the public bus.
        m_events.listeners.Listen(&m_bag->GetEventDispatcher(), &m_events, &BagEvents::OnUpdate);
    }
    void TearDown() override {
        m_events.listeners.Clear();
        AutoPlayTest::TearDown();
    }
    BagEvents m_events;
};

TEST_F(AutoBag, CellsTellWhatArrivesChangesAndLeaves) {
    PutItem(3, 301, kHpSmall, 2);
    PutItem(7, 307, kRevive, 1);
    EXPECT_EQ(m_bag->GetPackage().GetUsedSize(), 2);
    EXPECT_EQ(m_bag->GetPackage().GetCellId(307), 7);
    EXPECT_EQ(m_bag->GetPackage().GetCellId(999), -1);
    EXPECT_EQ(m_bag->GetItemNum(kRevive), 1);
    // The call sets the count and does not add to it: the cell held 2 and holds 5 afterwards, not
    // 7.
    EXPECT_TRUE(m_bag->ChangeItemCount(3, 5));
    ASSERT_NE(m_bag->GetPackage().GetItem(3), nullptr);
    EXPECT_EQ(m_bag->GetPackage().GetItem(3)->GetItemCurrentNum(), 5);
    EXPECT_EQ(m_bag->GetItemNum(kHpSmall), 5);
    EXPECT_TRUE(m_bag->RemoveItem(7));
    EXPECT_EQ(m_bag->GetPackage().GetItem(7), nullptr);
    EXPECT_EQ(m_bag->GetItemNum(kRevive), 0);
    EXPECT_TRUE(m_bag->ChangeItemCount(3, 0));  // a count of 0 empties the cell
    EXPECT_EQ(m_bag->GetPackage().GetUsedSize(), 0);
    // Emptying cell 3 with a count of 0 appears as a removal, not as a change, so there is one
    // change event and two removals.
    const std::vector<BagEvents::Seen> expected = {
        {Dax::EItemUpdate_Add, 3, 301},    {Dax::EItemUpdate_Add, 7, 307},    {Dax::EItemUpdate_Change, 3, 301},
        {Dax::EItemUpdate_Remove, 7, 307}, {Dax::EItemUpdate_Remove, 3, 301},
    };
    EXPECT_EQ(m_events.seen, expected);
}

TEST_F(AutoBag, RefusedPutsAndMissingCellsRaiseNothing) {
    PutItem(1, 101, kHpSmall);
    m_events.seen.clear();
    // Cells run from 1 to kMaxCells. The three values are one below the first, one already
    // occupied and one past the last.
    for (int cell : {0, 1, Dax::CBackPackage::kMaxCells + 1}) {
        SCOPED_TRACE(cell);
        // AddItem takes ownership even when it refuses the item, so each round needs a new object
        // and must not use it after the call.
        Dax::ITemplet* made = m_templates->CreateObjectBySpcTP(Dax::ECT_ITEM, kHpLarge, Dax::ECT_ITEM, nullptr);
        EXPECT_FALSE(m_bag->AddItem(cell, dynamic_cast<Dax::CItem*>(made)));  // the bag deletes it
    }
    EXPECT_FALSE(m_bag->AddItem(2, nullptr));
    EXPECT_FALSE(m_bag->ChangeItemCount(5, 3));
    EXPECT_FALSE(m_bag->RemoveItem(5));
    EXPECT_TRUE(m_events.seen.empty());
    // The refused put into cell 1 must leave its old item in place, not replace or delete it.
    ASSERT_NE(m_bag->GetPackage().GetItem(1), nullptr);
    EXPECT_EQ(m_bag->GetPackage().GetItem(1)->GetItemInstanceID(), 101u);
}

TEST_F(AutoBag, ANewItemListReplacesTheItemObjects) {
    PutItem(1, 101, kHpSmall);
    fixtures::ByteWriter list;
    // A list with a count of 0 is the shortest valid one. Reading it empties the bag, which shows
    // that a list replaces the contents and is not merged into them.
    list.I16(0);
    Dax::CDataParse in(list.bytes().data(), static_cast<unsigned int>(list.size()));
    ASSERT_TRUE(m_bag->_InitItems(in));
    EXPECT_EQ(m_bag->GetPackage().GetItem(1), nullptr);
    EXPECT_EQ(m_bag->GetPackage().GetUsedSize(), 0);
}

TEST_F(AutoBag, TheOwnedItemIsTheFirstOfItsBindStateNamingThePlayerAndNotExpired) {
    struct Put {
        int cell;
        unsigned long long instance;
        short bind;
        const char* params;
        long long lostTime;
    } puts[] = {
        {1, 101, 0, "{\"PLAYER_NAME\":\"王五\"}", 0},
        {2, 102, 1, "{\"PLAYER_NAME\":\"李四\"}", 0},
        {3, 103, 1, "{\"PLAYER_NAME\" : \"王五\", \"X\":1}", 50},
        {4, 104, 1, "{\"PLAYER_NAME\":\"王五\"}", 0},
        {5, 105, 1, "{\"OTHER\":\"王五\"}", 0},
    };
    for (const Put& p : puts) {
        Dax::CItem* item = PutItem(p.cell, p.instance, kBackCity);
        ASSERT_NE(item, nullptr);
        item->SetIsBind(p.bind);
        item->SetParameters(p.params);
        item->SetLostTime(p.lostTime);
    }
    // Cells are searched in rising order. For the bound item at second 10, cell 1 fails on its
    // bind state and cell 2 on the name, so cell 3 gives 103. At second 51 that one has expired
    // and cell 4 gives 104. Without a match the result is 0.
    struct Case {
        const char* what;
        int templateId;
        const char* name;
        bool bound;
        long long now;
        unsigned long long id;
    } cases[] = {
        {"unbound", kBackCity, "王五", false, 0, 101},
        {"bound, before the expiry", kBackCity, "王五", true, 10, 103},
        {"bound, in the expiry's own second", kBackCity, "王五", true, 50, 103},
        {"bound, after the expiry", kBackCity, "王五", true, 51, 104},
        {"another player", kBackCity, "李四", true, 0, 102},
        {"nobody's", kBackCity, "赵六", true, 0, 0},
        {"another template", kRevive, "王五", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock counts milliseconds while the lost time is in seconds, hence the factor:
        // second 50 is 50000.
        os::SetWallClockForTest([&c] { return c.now * 1000; });
        EXPECT_EQ(m_bag->GetItemInstId(c.templateId, c.name, c.bound), c.id);
    }
    // The replacement clock refers to the loop's case and would outlive it, so the real clock is
    // put back before the test ends.
    os::SetWallClockForTest(nullptr);
}

TEST_F(AutoBag, UsingAnItemAsksTheServer) {
    // Each byte of the id differs, so a wrong byte order or a cut to 32 bits would show in the
    // payload: 8 bytes of instance, then 4 bytes of count, highest byte first.
    ASSERT_TRUE(m_bag->ReqUseItem(0x0102030405060708ULL, 3));
    const std::vector<std::string> used = m_link.Payloads(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], BE64(0x0102030405060708ULL) + BE32(3));
}

}  // namespace

// The bag following the game server on loopback: the full list, added, changed,
// moved and removed items, the amounts, use confirmations, the amulet-book range, the
// cell-opening timer on stepped frame time and the cell-opening result, with the
// events each raises in order and the requests the server got.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagKit.h"
#include "Logic/Setting/CSystemSetting.h"

namespace {

using namespace bagtest;
using Events = std::vector<std::string>;

// Server delivers one encoded message and m_events logs what the bag raises as text. Take empties
// that log, so each check sees just the events since the previous Take. Tests enter the world
// first, because the enter data already fills the bag.
class BagProtocol : public BagWorldTest {
protected:
    // A list of open cells with records, its events taken.
    void List(int cells, const std::vector<fixtures::BagItemRecord>& records)
    {
        fixtures::BagItemList list;
        list.openCells = cells;
        list.items = records;
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemList, list.Encode()));
        m_events.Take();
    }
    // The count is the stack's new total, not a difference: a change to 5 on a stack of 2 leaves
    // 5. The default data serves plain items; equipment passes its instance data instead.
    static fixtures::Bytes Change(uint64_t instance, int templateId, int count, int target,
                                  fixtures::Bytes data = fixtures::BagItemChanged::ItemChange(0))
    {
        fixtures::BagItemChanged c;
        c.instanceId = instance;
        c.templateId = templateId;
        c.count = count;
        c.targetCell = target;
        c.changeData = data;
        return c.Encode();
    }
    // Reads an empty cell as 0, which works as a marker because the records here use ids above 0.
    unsigned long long At(int cell)
    {
        Dax::CItem* item = Bag().GetPackage().GetItem(cell);
        return item ? item->GetItemInstanceID() : 0;
    }
};

TEST_F(BagProtocol, AFullListReplacesTheCellsAndAnnouncesThemInOrder)
{
    // Record takes instance, template, cell and count, so this is instance 5 in cell 1 with 9
    // pieces. The count is 1 when left out.
    m_heroItems = {Record(5, kPotion, 1, 9)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(At(1), 5u) << "the enter data filled the bag";

    fixtures::BagItemRecord sword = Record(603, kSword, 60);
    sword.bytes[0] = 4;  // strengthen level
    sword.attributes = {{11, 2}, {12, 3}};
    sword.parameters = "{\"PLAYER_NAME\":\"阿明\"}";
    fixtures::BagItemList list;
    list.openCells = 60;
    // Five records, two survivors: 999 has an unknown template, 302 wants cell 3 that 301 took
    // before it, and 610 wants cell 61 of 60. A bad record is skipped without ending the list,
    // since the sword after 999 still arrives.
    list.items = {Record(301, kPotion, 3, 7), Record(999, kUnknown, 4), sword, Record(302, kHerb, 3),
                  Record(610, kHerb, 61)};
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemList, list.Encode()));

    // The cell count comes first, then the items, and ClearUp closes the batch. UpdateItem reads
    // as kind, cell and instance, with kind 1 for an added item, 0 for a changed one and -1 for a
    // removed one.
    EXPECT_EQ(m_events.Take(), (Events{"UpdateOpenedSpace(60)", "UpdateItem(1,3,301)", "UpdateItem(1,60,603)", "ClearUp"}));
    EXPECT_EQ(Bag().GetPackage().GetPackageSize(), 60);
    EXPECT_EQ(Bag().GetPackage().GetUsedSize(), 2);
    EXPECT_EQ(Bag().GetPackage().GetCellId(5), -1) << "the earlier item went";
    EXPECT_EQ(Bag().GetItemNum(kPotion), 7);
    EXPECT_EQ(Bag().GetItemNum(kHerb), 0) << "the record on a taken cell and the one beyond the cells";
    // Cell 60 is the last open one, so the upper bound is inclusive. The cast shows that the sword
    // was built as equipment, the type that offers the level taken from bytes[0].
    Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(Bag().GetPackage().GetItem(60));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetIntensifyLV(), 4);
    // The sword is found by its template together with the PLAYER_NAME in its JSON parameters.
    EXPECT_EQ(Bag().GetItemInstId(kSword, "阿明", false), 603u);
}

TEST_F(BagProtocol, AChangeMovesTheItemAndSwapsWhatTheTargetHeld)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(List(10, {Record(20, kPotion, 2, 2), Record(70, kHerb, 7, 1)}));

    // Onto another item: the other item ends in cell 2.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemChanged, Change(20, kPotion, 5, 7)));
    // The displaced item is announced first, in the cell the mover left, then the mover in its
    // target. Herb 70 goes from 7 to 2, while potion 20 goes from 2 to 7 and its count from 2 to 5
    // in the same message.
    EXPECT_EQ(m_events.Take(), (Events{"UpdateItem(0,2,70)", "UpdateItem(0,7,20)"}));
    EXPECT_EQ(At(2), 70u);
    EXPECT_EQ(At(7), 20u);
    EXPECT_EQ(Bag().GetItemNum(kPotion), 5);

    // Onto an empty cell: the old cell's event carries no item.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemChanged, Change(70, kHerb, 1, 9)));
    // Herb 70 starts from cell 2, where the swap above put it. Instance 0 in the first event
    // stands for a cell that is now empty.
    EXPECT_EQ(m_events.Take(), (Events{"UpdateItem(0,2,0)", "UpdateItem(0,9,70)"}));
    EXPECT_EQ(At(2), 0u);
    EXPECT_EQ(At(9), 70u);

    // In place: one event; equipment reads its instance data again.
    ASSERT_NO_FATAL_FAILURE(List(10, {Record(80, kRobe, 8)}));
    fixtures::BagItemRecord changed = Record(80, kRobe, 8);
    changed.bytes[0] = 6;
    changed.bound = 1;
    // The target equals the cell already held, so there is no second cell to announce. The level 6
    // and the bind flag 1 travel in the instance data.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemChanged, Change(80, kRobe, 1, 8, fixtures::InstanceData(changed))));
    EXPECT_EQ(m_events.Take(), (Events{"UpdateItem(0,8,80)"}));
    Dax::CEquipment* robe = dynamic_cast<Dax::CEquipment*>(Bag().GetPackage().GetItem(8));
    ASSERT_NE(robe, nullptr);
    EXPECT_EQ(robe->GetIntensifyLV(), 6);
    EXPECT_EQ(robe->GetIsBind(), 1);

    // An instance the bag does not hold changes nothing.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemChanged, Change(12345, kPotion, 3, 1)));
    EXPECT_TRUE(m_events.Take().empty());
}

TEST_F(BagProtocol, AddedAndRemovedItems)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(List(10, {Record(30, kPotion, 3)}));
    // The cases run in order on one bag and build on each other: herb 40 stays in cell 4 for the
    // drops that follow, and the last case removes instance 30 a second time. In a snapshot
    // 3:30:101:1 means cell, instance, template and count.
    struct Case {
        const char* what;
        unsigned int id;
        fixtures::Bytes payload;
        Events events;
        std::string after;
    } cases[] = {
        {"an item into a free cell", MsgId::kBagItemAdded, fixtures::BagItemAdded{Record(40, kHerb, 4, 2), 0}.Encode(),
         {"UpdateItem(1,4,40)"}, "cells 10;3:30:101:1;4:40:102:2;"},
        {"onto a taken cell: dropped", MsgId::kBagItemAdded, fixtures::BagItemAdded{Record(41, kHerb, 4), 1}.Encode(),
         {}, "cells 10;3:30:101:1;4:40:102:2;"},
        {"beyond the cells: dropped", MsgId::kBagItemAdded, fixtures::BagItemAdded{Record(42, kHerb, 11), 1}.Encode(),
         {}, "cells 10;3:30:101:1;4:40:102:2;"},
        {"an unknown template: dropped", MsgId::kBagItemAdded,
         fixtures::BagItemAdded{Record(43, kUnknown, 5), 1}.Encode(), {}, "cells 10;3:30:101:1;4:40:102:2;"},
        {"a removal", MsgId::kBagItemRemoved, fixtures::BagItemRemoved(30), {"UpdateItem(-1,3,30)"},
         "cells 10;4:40:102:2;"},
        {"a removal of what the bag does not hold", MsgId::kBagItemRemoved, fixtures::BagItemRemoved(30), {},
         "cells 10;4:40:102:2;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Server(c.id, c.payload));
        EXPECT_EQ(m_events.Take(), c.events);
        const std::string snap = Snapshot(Bag());
        // Cuts the snapshot before its money part, so the expected strings list the cells alone.
        EXPECT_EQ(snap.substr(0, snap.find("money")), c.after);
    }
}

TEST_F(BagProtocol, AmountsCarryTheNewTotalsAndHiddenReputationReadsZero)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Bag().GetMoney(), 500);
    EXPECT_EQ(Bag().GetGold(), 60);
    EXPECT_EQ(Bag().GetBindGold(), 7);
    struct Case {
        unsigned int id;
        int value;
        const char* event;
    } cases[] = {
        {MsgId::kBagMoney, 1200, "UpdateMoney(0,1200)"},
        {MsgId::kBagGold, 33, "UpdateMoney(1,33)"},
        {MsgId::kBagBindGold, 9, "UpdateMoney(2,9)"},
        {MsgId::kBagReputation, 77, "UpdateMoney(3,77)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The message holds the new total, so money goes from 500 to 1200, not to 1700. The first
        // number of UpdateMoney tells the amounts apart, 0 to 3 in the order of the table.
        ASSERT_NO_FATAL_FAILURE(Server(c.id, fixtures::BagAmount(c.value)));
        EXPECT_EQ(m_events.Take(), Events{c.event});
    }
    EXPECT_EQ(Bag().GetMoney(), 1200);
    EXPECT_EQ(Bag().GetGold(), 33);
    EXPECT_EQ(Bag().GetBindGold(), 9);
    EXPECT_EQ(Bag().GetReputation(), 77);

    // While reputation is hidden, the arriving 90 is neither announced nor stored: the event says
    // 0 and the bag keeps 77. The setting sits in a singleton, so it is switched back before the
    // test goes on.
    Dax::CSystemSetting::GetInstance()->SetHideSW(true);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagReputation, fixtures::BagAmount(90)));
    EXPECT_EQ(m_events.Take(), Events{"UpdateMoney(3,0)"});
    EXPECT_EQ(Bag().GetReputation(), 77) << "the stored value stays";
    Dax::CSystemSetting::GetInstance()->SetHideSW(false);

    // 104113 and 104114 are accepted and change nothing.
    const std::string before = Snapshot(Bag());
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagQuiet1, {}));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagQuiet2, fixtures::BagAmount(5)));
    EXPECT_TRUE(m_events.Take().empty());
    EXPECT_EQ(Snapshot(Bag()), before);
}

TEST_F(BagProtocol, AUseConfirmationNamesTheLow32BitsAsTheTemplate)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The confirmation is eight bytes, most significant first, and 0x2710 is 10000. In the next
    // message the high half holds 5 and the low half 0x2711, and the event names just 10001.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemUsed, {0, 0, 0, 0, 0, 0, 0x27, 0x10}));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemUsed, fixtures::BagItemUsed(0x0000000500002711ULL)));
    EXPECT_EQ(m_events.Take(), (Events{"UseItemSuccess(10000)", "UseItemSuccess(10001)"}));
}

TEST_F(BagProtocol, OnlyTheAmuletBooksFrom9269To9322TellTheAppraisal)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(List(10, {}));
    int cell = 0;
    Events expected;
    for (int id : kAmuletBooks) {
        ++cell;
        // The id serves as instance and template alike, which keeps the expected strings simple.
        // The books fill the cells from 1 upwards.
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemAdded,
                                       fixtures::BagItemAdded{Record(static_cast<uint64_t>(id), id, cell), 0}.Encode()));
        // Both ends of the range count, and the appraisal event comes before the cell event of the
        // same book.
        if (id == 9269 || id == 9322)
            expected.push_back("AmuletSkillResult(" + std::to_string(id) + "," + std::to_string(id) + ")");
        expected.push_back("UpdateItem(1," + std::to_string(cell) + "," + std::to_string(id) + ")");
    }
    // The change of a held book tells it too, before the cell changes.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemChanged, Change(9322, 9322, 1, 3)));
    expected.push_back("AmuletSkillResult(9322,9322)");
    expected.push_back("UpdateItem(0,3,9322)");
    // 9323 lies one past the range, so its change raises the cell event alone.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemChanged, Change(9323, 9323, 1, 4)));
    expected.push_back("UpdateItem(0,4,9323)");
    EXPECT_EQ(m_events.Take(), expected);
}

TEST_F(BagProtocol, TheCellTimerOpensOnceAndTheTimeIsAskedAgainAfter20Seconds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());  // 40 cells
    // With 40 cells open the next one is 41, and a time for that cell starts the timers.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellTime, fixtures::BagCellTime(41, 3)));
    EXPECT_EQ(m_events.Take(), Events{"OpenCellTimeNeed(41,3)"});
    EXPECT_NEAR(Bag().GetOpenCellTime(), 3.0, 0.2) << "less the frames that ran since";

    Step(5, 0.5f);  // 2.5 s
    EXPECT_TRUE(Requests(MsgId::kBagTimeUpRequest).empty());
    Step(2, 0.5f);  // 3.5 s
    EXPECT_EQ(Requests(MsgId::kBagTimeUpRequest, 1), std::vector<std::string>{fixtures::AsString(fixtures::BagTimeUpRequest())});
    Step(24, 0.5f);  // 15.5 s
    EXPECT_TRUE(Requests(MsgId::kCellTimeQuery).empty());
    // The 20 s run from the answer, not from the moment the cell's time ran out: counted from 3 s
    // they would end at 23 s, yet the query is there by 20.5 s.
    Step(10, 0.5f);  // 20.5 s
    EXPECT_EQ(Requests(MsgId::kCellTimeQuery, 1), std::vector<std::string>{fixtures::AsString(fixtures::BagCellTimeRequest(41))});
    Step(60, 0.5f);  // 50.5 s: nothing more until the next answer
    EXPECT_EQ(Requests(MsgId::kBagTimeUpRequest).size(), 1u);
    EXPECT_EQ(Requests(MsgId::kCellTimeQuery).size(), 1u);

    // A time for another cell is announced and leaves the timers alone.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellTime, fixtures::BagCellTime(50, 1)));
    EXPECT_EQ(m_events.Take(), Events{"OpenCellTimeNeed(50,1)"});
    // 25 s would be enough for both the 1 s opening and the 20 s query if cell 50 had started
    // them, so the counts staying at 1 prove that it did not.
    Step(50, 0.5f);
    EXPECT_EQ(Requests(MsgId::kBagTimeUpRequest).size(), 1u);
    EXPECT_EQ(Requests(MsgId::kCellTimeQuery).size(), 1u);

    // The next answer starts both again.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellTime, fixtures::BagCellTime(41, 1)));
    // 42 half-second steps pass the 1 s and the 20 s alike, so each count goes from 1 to 2.
    Step(42, 0.5f);  // 21 s
    EXPECT_EQ(Requests(MsgId::kBagTimeUpRequest, 2).size(), 2u);
    EXPECT_EQ(Requests(MsgId::kCellTimeQuery, 2).size(), 2u);
}

TEST_F(BagProtocol, AFullBagAsksForNeitherTheOpeningNorTheTime)
{
    // With the maximum open there is no next cell. The 25 s of frames below pass both the 2 s and
    // the 20 s, and although 141 is the number after the last cell, it starts nothing.
    m_openCells = Dax::CBackPackage::kMaxCells;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellTime, fixtures::BagCellTime(141, 2)));
    EXPECT_EQ(m_events.Take(), Events{"OpenCellTimeNeed(141,2)"});
    Step(50, 0.5f);
    EXPECT_TRUE(Requests(MsgId::kBagTimeUpRequest).empty());
    EXPECT_TRUE(Requests(MsgId::kCellTimeQuery).empty());
}

TEST_F(BagProtocol, AnOpeningResultGrowsTheBagAndAsksForTheNextCell)
{
    // Cell 40 is the last one open at the start, so this item shows that growing to 45 keeps what
    // the old cells held.
    m_heroItems = {Record(7, kPotion, 40)};
    ASSERT_NO_FATAL_FAILURE(Enter());  // 40 cells
    // The second field is the result: 0 is a failure, 1 opens the bag up to the given cell.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellOpened, fixtures::BagCellOpened(45, 0)));
    EXPECT_TRUE(m_events.Take().empty()) << "a failed opening changes nothing";
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellOpened, fixtures::BagCellOpened(45, 1)));
    EXPECT_EQ(m_events.Take(), Events{"UpdateOpenedSpace(45)"});
    EXPECT_EQ(Bag().GetPackage().GetPackageSize(), 45);
    EXPECT_EQ(At(40), 7u);
    // The query names 46, the cell after the new last one, and goes out without the test stepping
    // the clock.
    EXPECT_EQ(Requests(MsgId::kCellTimeQuery, 1), std::vector<std::string>{fixtures::AsString(fixtures::BagCellTimeRequest(46))});
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagCellOpened, fixtures::BagCellOpened(140, 1)));
    EXPECT_EQ(m_events.Take(), Events{"UpdateOpenedSpace(140)"});
    EXPECT_EQ(Requests(MsgId::kCellTimeQuery).size(), 1u) << "a full bag asks for no further cell";
}

}  // namespace

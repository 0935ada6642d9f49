// Short and garbled bag messages from the game server on loopback: a full list cut at
// every byte offset, changes with an impossible target, count or change data, opening
// results that would shrink or overgrow the bag, and every other reader cut short. Each
// leaves the cells, counts, amounts and events as they were.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BagKit.h"

namespace {

using namespace bagtest;

// Feeds damaged messages through the loopback server into the client's message handling, then
// compares the bag with a snapshot taken beforehand. Start has to run first: it fills the bag,
// drains the events this causes and stores the snapshot in m_before. SendAll then delivers a batch
// and returns once the main loop has handled it, so the comparisons after it see the bag as the
// messages left it. Cut and Change build the payloads. Nothing resets the bag between batches, so
// one message that gets through also upsets the comparisons that follow.
class BagGarbled : public BagWorldTest {
protected:
    // 60 cells: a potion stack in 2, equipment in 5.
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        fixtures::BagItemRecord robe = Record(50, kRobe, 5);
        // This byte comes back as the piece's intensify level, which the second test reads at its
        // end to see that cut equipment data wrote nothing into the piece.
        robe.bytes[0] = 2;
        fixtures::BagItemList list;
        list.openCells = 60;
        list.items = {Record(20, kPotion, 2, 4), robe};
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemList, list.Encode()));
        // With the events drained here, an empty list later proves that the test's own messages
        // raised none.
        m_events.Take();
        m_before = Snapshot(Bag());
    }
    // Sends the messages and runs until the main loop handled them all.
    void SendAll(const std::vector<std::pair<unsigned int, fixtures::Bytes>>& messages)
    {
        std::map<unsigned int, size_t> counts;
        for (const auto& m : messages) {
            ServerSends(m.first, fixtures::AsString(m.second));
            ++counts[m.first];
        }
        // Without this wait a comparison could run before the messages arrive and pass on an
        // untouched bag. A failed ASSERT leaves just this helper, hence the
        // ASSERT_NO_FATAL_FAILURE around its calls.
        for (const auto& c : counts)
            ASSERT_TRUE(UntilHandled(c.first, c.second)) << c.first;
        // Forgotten here so that the next batch's waits are not met by this batch's messages.
        m_handled.clear();
    }
    // n must not exceed the size, as the end iterator is formed without a check; n = 0 gives an
    // empty payload.
    static fixtures::Bytes Cut(const fixtures::Bytes& all, size_t n) { return fixtures::Bytes(all.begin(), all.begin() + n); }
    static fixtures::Bytes Change(uint64_t instance, int templateId, int count, int target, fixtures::Bytes data)
    {
        fixtures::BagItemChanged c;
        c.instanceId = instance;
        c.templateId = templateId;
        c.count = count;
        c.targetCell = target;
        c.changeData = data;
        return c.Encode();
    }

    std::string m_before;
};

TEST_F(BagGarbled, AFullListCutAtEveryByteOffsetLeavesTheBag)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    fixtures::BagItemRecord sword = Record(603, kSword, 9);
    sword.attributes = {{11, 2}, {12, 3}};
    sword.parameters = "{\"PLAYER_NAME\":\"阿明\"}";
    // The unknown template sits between two known ones and has attributes and text of its own. The
    // reader must get past this variable-length data to reach the sword, whose event at the end
    // shows that it did; the stranger raises no event.
    fixtures::BagItemRecord stranger = Record(999, kUnknown, 4);
    stranger.attributes = {{1, 1}};
    stranger.parameters = "{\"k\":1}";
    fixtures::BagItemList list;
    // Differs from the 60 cells open now, so a cut list that got as far as applying its cell count
    // would show in the snapshot.
    list.openCells = 30;
    list.items = {Record(301, kHerb, 3, 7), stranger, sword};
    const fixtures::Bytes whole = list.Encode();

    std::vector<std::pair<unsigned int, fixtures::Bytes>> cuts;
    for (size_t n = 0; n < whole.size(); ++n)
        cuts.push_back({MsgId::kBagItemList, Cut(whole, n)});
    ASSERT_NO_FATAL_FAILURE(SendAll(cuts));
    EXPECT_TRUE(m_events.Take().empty());
    EXPECT_EQ(Snapshot(Bag()), m_before);

    // The whole message is what the cuts came from.
    ASSERT_NO_FATAL_FAILURE(SendAll({{MsgId::kBagItemList, whole}}));
    EXPECT_EQ(m_events.Take(),
              (std::vector<std::string>{"UpdateOpenedSpace(30)", "UpdateItem(1,3,301)", "UpdateItem(1,9,603)", "ClearUp"}));
}

TEST_F(BagGarbled, ImpossibleValuesAndShortReadsChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Well-formed change data, so that in the cases with a bad target or count that value is what
    // gets the message refused.
    const fixtures::Bytes itemValue = fixtures::BagItemChanged::ItemChange(3);
    fixtures::BagItemRecord robe = Record(50, kRobe, 5);
    robe.parameters = "{\"PLAYER_NAME\":\"阿明\"}";
    const fixtures::Bytes robeData = fixtures::InstanceData(robe);
    fixtures::BagItemList negativeCount;
    negativeCount.items = {Record(301, kHerb, 3, -2)};
    fixtures::BagItemList badCount;
    badCount.items = {Record(301, kHerb, 3)};
    badCount.itemCount = 0xFFFF;  // -1 as a 16-bit count
    fixtures::BagItemList tooMany;
    tooMany.openCells = 141;
    fixtures::BagItemList negativeCells;
    negativeCells.openCells = -1;
    fixtures::BagItemAdded negativeAdd{Record(40, kHerb, 4, -1), 1};
    const fixtures::Bytes add = fixtures::BagItemAdded{Record(40, kHerb, 4), 1}.Encode();
    // Cells count from 1, so 0 and 61 are the nearest targets outside 60 open cells. An opening
    // has to raise the total, which rules out 50 and also 60 itself. The cut opening names 61, so
    // there it is the missing bytes that stop it, not the number.
    struct Case {
        const char* what;
        unsigned int id;
        fixtures::Bytes payload;
    } cases[] = {
        {"104103 onto cell 0", MsgId::kBagItemChanged, Change(20, kPotion, 5, 0, itemValue)},
        {"104103 onto cell 61 of 60", MsgId::kBagItemChanged, Change(20, kPotion, 5, 61, itemValue)},
        {"104103 with count -1", MsgId::kBagItemChanged, Change(20, kPotion, -1, 3, itemValue)},
        {"104103 with a short item change", MsgId::kBagItemChanged, Change(20, kPotion, 5, 3, Cut(itemValue, 2))},
        {"104103 with short equipment data", MsgId::kBagItemChanged,
         Change(50, kRobe, 1, 6, Cut(robeData, robeData.size() - 3))},
        {"104103 without its target", MsgId::kBagItemChanged, Cut(Change(20, kPotion, 5, 3, itemValue), 16)},
        {"104110 with 2^31-1 cells", MsgId::kBagCellOpened, fixtures::BagCellOpened(0x7FFFFFFF, 1)},
        {"104110 with -5 cells", MsgId::kBagCellOpened, fixtures::BagCellOpened(-5, 1)},
        {"104110 below the count", MsgId::kBagCellOpened, fixtures::BagCellOpened(50, 1)},
        {"104110 at the count", MsgId::kBagCellOpened, fixtures::BagCellOpened(60, 1)},
        {"104110 with 141 cells", MsgId::kBagCellOpened, fixtures::BagCellOpened(141, 1)},
        {"104110 cut short", MsgId::kBagCellOpened, Cut(fixtures::BagCellOpened(61, 1), 6)},
        {"104101 with 141 cells", MsgId::kBagItemList, tooMany.Encode()},
        {"104101 with -1 cells", MsgId::kBagItemList, negativeCells.Encode()},
        {"104101 with a negative record count", MsgId::kBagItemList, negativeCount.Encode()},
        {"104101 with a 16-bit count of -1", MsgId::kBagItemList, badCount.Encode()},
        {"104102 with count -1", MsgId::kBagItemAdded, negativeAdd.Encode()},
        {"104102 without its flag", MsgId::kBagItemAdded, Cut(add, add.size() - 1)},
        {"104102 cut in its head", MsgId::kBagItemAdded, Cut(add, 10)},
        {"104104 cut short", MsgId::kBagItemRemoved, Cut(fixtures::BagItemRemoved(20), 7)},
        {"104105 cut short", MsgId::kBagMoney, Cut(fixtures::BagAmount(9), 3)},
        {"104106 cut short", MsgId::kBagGold, Cut(fixtures::BagAmount(9), 2)},
        {"104111 cut short", MsgId::kBagBindGold, {}},
        {"104116 cut short", MsgId::kBagReputation, Cut(fixtures::BagAmount(9), 1)},
        {"104107 cut short", MsgId::kBagItemUsed, Cut(fixtures::BagItemUsed(10000), 7)},
        {"104109 cut short", MsgId::kBagCellTime, Cut(fixtures::BagCellTime(61, 5), 5)},
        {"104117 with more records than it carries", MsgId::kBagUseRecords,
         fixtures::BagUseRecords({{kPotion, 5, 1}}, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(SendAll({{c.id, c.payload}}));
        EXPECT_TRUE(m_events.Take().empty());
        EXPECT_EQ(Snapshot(Bag()), m_before);
        // The open time stays negative while none has been received; the cut 104109 carries a time
        // of 5.
        EXPECT_LT(Bag().GetOpenCellTime(), 0.0);
    }
    // The message announces two records and carries one; even the complete one must not be kept.
    EXPECT_EQ(Bag().GetItemUsed(kPotion), nullptr) << "the short use records stored nothing";
    Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(Bag().GetPackage().GetItem(5));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetIntensifyLV(), 2) << "the cut equipment data left the piece whole";
    // An accepted opening makes the bag ask for the next cell's time, so the absence of such a
    // request shows that no opening was half applied.
    EXPECT_TRUE(Requests(MsgId::kCellTimeQuery).empty());
}

}  // namespace

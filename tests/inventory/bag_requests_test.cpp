// Every request of the bag reaches the loopback server as its bytes, and changes
// nothing in the bag: cells, counts and money stay as they were while no answer
// comes, however long the frames run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BagKit.h"

namespace {

using namespace bagtest;

// One row per request: send makes the call, id and payload are what the server must get. The name
// becomes the test's suffix, so it has to be unique and made of letters, digits and underscores.
struct RequestCase {
    const char* name;
    std::function<bool(Dax::CBackPackage&)> send;
    unsigned int id;
    fixtures::Bytes payload;
};

// Lets gtest print a row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const RequestCase& c) { return os << c.name; }

class BagRequest : public BagWorldTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(BagRequest, ReachesTheServerAndChangesNothing)
{
    const RequestCase& c = GetParam();
    // Cell 1 stays free so that GetUnUsedCell gives 1 in the split_move row. The ten potions cover
    // moves of 10 and of 4, and the robe is there to be discarded by its cell 5 and sold by its
    // instance 50.
    m_heroItems = {Record(20, kPotion, 2, 10), Record(50, kRobe, 5)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string before = Snapshot(Bag());
    // Drops the events of entering, so the empty check below speaks for the request alone.
    m_events.Take();

    EXPECT_TRUE(c.send(Bag()));
    EXPECT_EQ(Requests(c.id, 1), std::vector<std::string>{fixtures::AsString(c.payload)});
    // 30 s of frames without an answer: a resend or a local guess at the result would show in the
    // three checks that follow.
    Step(60, 0.5f);
    EXPECT_EQ(Snapshot(Bag()), before);
    EXPECT_TRUE(m_events.Take().empty());
    EXPECT_EQ(Requests(c.id).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EachRequest, BagRequest,
    ::testing::Values(
        RequestCase{"move", [](Dax::CBackPackage& b) { return b.ReqItemMoveTo(20, 7, 10); }, MsgId::kBagMoveRequest,
                    fixtures::BagMoveRequest(20, 7, 10)},
        RequestCase{"split_move", [](Dax::CBackPackage& b) { return b.ReqItemMoveTo(20, b.GetUnUsedCell(), 4); },
                    MsgId::kBagMoveRequest, fixtures::BagMoveRequest(20, 1, 4)},
        RequestCase{"use", [](Dax::CBackPackage& b) { return b.ReqUseItem(20, 3); }, MsgId::kUseItemRequest,
                    fixtures::BagUseRequest(20, 3)},
        RequestCase{"discard", [](Dax::CBackPackage& b) { return b.ReqDiscardItem(5); }, MsgId::kBagDiscardRequest,
                    fixtures::BagDiscardRequest(5)},
        RequestCase{"sort", [](Dax::CBackPackage& b) { return b.ReqClearUpBackPack(); }, MsgId::kBagSortRequest, {}},
        RequestCase{"sell", [](Dax::CBackPackage& b) { return b.ReqSellItem(50); }, MsgId::kSellItemRequest,
                    fixtures::BagSellRequest(50)},
        RequestCase{"gold_opening", [](Dax::CBackPackage& b) { return b.ReqOpenCellByGold(45); },
                    MsgId::kBagGoldCellsRequest, fixtures::BagGoldCellsRequest(45)},
        RequestCase{"item_list", [](Dax::CBackPackage& b) { return b.ReqGetItems(); }, MsgId::kBagListRequest, {}},
        RequestCase{"time_up", [](Dax::CBackPackage& b) { return b.ReqOpenCellByTimeUp(); }, MsgId::kBagTimeUpRequest,
                    fixtures::BagTimeUpRequest()}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

}  // namespace

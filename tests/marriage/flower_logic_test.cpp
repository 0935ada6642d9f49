// The flower event's rankings in the running client: the game world's flower logic asks for
// them, keeps the last whole reply and tells the panel; a cut reply changes nothing.

#include "MarriageKit.h"

#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"

namespace marriagetest {
namespace {

using Dax::CQiXiFlowerLogic;

// Builds n entries whose values tell their place: Ranks(3, 100) gives the ids 100, 101 and 102
// with 1000, 999 and 998 flowers. An n of 0 or less gives an empty list.
std::vector<fixtures::FlowerRank> Ranks(int n, uint64_t firstId)
{
    std::vector<fixtures::FlowerRank> out;
    for (int i = 0; i < n; ++i) {
        fixtures::FlowerRank r;
        r.playerId = firstId + static_cast<uint64_t>(i);
        r.name = "花" + std::to_string(i);
        r.flowers = 1000 - i;
        out.push_back(r);
    }
    return out;
}

// The logic is looked up anew on each call. It belongs to the game world, so a test calls Enter()
// first.
class FlowerLogic : public MarriageTest {
protected:
    static CQiXiFlowerLogic* Flowers() { return CQiXiFlowerLogic::GetInstance(); }
};

TEST_F(FlowerLogic, AReplyIsKeptWholeAndThePanelIsTold)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Flowers(), nullptr) << "the game world makes it";
    std::vector<fixtures::FlowerRank> receivers = Ranks(12, 500);
    // Printf conversions in a name would come back changed if the name were ever used as a format.
    receivers[0].name = "%s%n";
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(3, 100), receivers, 5, -2)));
    Frames(1);
    // Server() empties the handled list before it sends, so this 41 stems from the reply above,
    // and there is exactly one.
    EXPECT_EQ(TakeHandledOf({41}), (std::vector<unsigned int>{41}));
    const Dax::SResQixiTopInfoMsg& top = Flowers()->GetTopInfo();
    ASSERT_EQ(top.vecGivers.size(), 3u);
    EXPECT_EQ(top.vecGivers[0].llPlayerId, 100u) << "rank 1 first";
    EXPECT_EQ(top.vecGivers[2].strName, "花2");
    EXPECT_EQ(top.vecGivers[2].nFlowers, 998);
    ASSERT_EQ(top.vecReceivers.size(), 12u);
    EXPECT_EQ(top.vecReceivers[0].strName, "%s%n");
    EXPECT_EQ(top.vecReceivers[11].llPlayerId, 511u);
    EXPECT_EQ(top.nOwnFigure1, 5);
    EXPECT_EQ(top.nOwnFigure2, -2);

    // The next reply replaces the whole record.
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop({}, Ranks(1, 900), 0, 7)));
    // An empty list in the reply has to clear the three givers kept before, not leave them
    // standing.
    EXPECT_TRUE(Flowers()->GetTopInfo().vecGivers.empty());
    ASSERT_EQ(Flowers()->GetTopInfo().vecReceivers.size(), 1u);
    EXPECT_EQ(Flowers()->GetTopInfo().nOwnFigure2, 7);
}

TEST_F(FlowerLogic, ACountBelowOneReadsNoEntries)
{
    const struct {
        int giverCount;
        int receiverCount;
    } cases[] = {{-3, 2}, {0, 2}, {2, -32768}, {-1, 0}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.giverCount) + "/" + std::to_string(c.receiverCount));
        // The last two arguments are the counts the reply states, while the lists hold entries
        // only for a count above 0. With {-3, 2} no giver bytes follow the -3 and two receivers
        // come next, so a reader that took entries for the -3 would get the receivers and figures
        // wrong.
        const std::string reply = fixtures::FlowerTop(c.giverCount > 0 ? Ranks(c.giverCount, 100) : std::vector<fixtures::FlowerRank>(),
                                                      c.receiverCount > 0 ? Ranks(c.receiverCount, 200) : std::vector<fixtures::FlowerRank>(),
                                                      3, 4, c.giverCount, c.receiverCount);
        EXPECT_TRUE(Flowers()->MessageProc(176101, reply.data(), static_cast<unsigned int>(reply.size())));
        const Dax::SResQixiTopInfoMsg& top = Flowers()->GetTopInfo();
        EXPECT_EQ(top.vecGivers.size(), static_cast<size_t>(std::max(c.giverCount, 0)));
        EXPECT_EQ(top.vecReceivers.size(), static_cast<size_t>(std::max(c.receiverCount, 0)));
        EXPECT_EQ(top.nOwnFigure1, 3) << "the figures follow the lists";
        EXPECT_EQ(top.nOwnFigure2, 4);
    }
}

TEST_F(FlowerLogic, ACutReplyOrAnotherIdChangesNothingAndTellsNoOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The record that has to survive. The replies below differ from it in list sizes, ids and
    // figures, so a partial write would show.
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(1, 100), Ranks(1, 200), 1, 2)));
    Frames(1);
    // Drops the 41 of the good reply, so that the last check sees only what the bad ones cause.
    TakeHandled();
    const std::string whole = fixtures::FlowerTop(Ranks(2, 300), Ranks(3, 400), 8, 9);
    // Cuts at each length from 0 to one byte short of the whole, which includes cuts inside the
    // closing figures, after both lists were read.
    for (size_t n = 0; n < whole.size(); ++n) {
        Flowers()->MessageProc(176101, whole.data(), static_cast<unsigned int>(n));
        ASSERT_EQ(Flowers()->GetTopInfo().vecGivers.size(), 1u) << n;
        ASSERT_EQ(Flowers()->GetTopInfo().vecReceivers.size(), 1u) << n;
        ASSERT_EQ(Flowers()->GetTopInfo().nOwnFigure1, 1) << n;
    }
    // A count far beyond the bytes is a cut reply too.
    const std::string boasting = fixtures::FlowerTop(Ranks(1, 300), {}, 0, 0, 30000);
    Flowers()->MessageProc(176101, boasting.data(), static_cast<unsigned int>(boasting.size()));
    EXPECT_EQ(Flowers()->GetTopInfo().vecGivers[0].llPlayerId, 100u);
    // The result tells whether the logic takes the id, not whether anything changed: 176102 is
    // taken without touching the rankings, 176103 is refused.
    EXPECT_TRUE(Flowers()->MessageProc(176102, whole.data(), static_cast<unsigned int>(whole.size())));
    EXPECT_FALSE(Flowers()->MessageProc(176103, whole.data(), static_cast<unsigned int>(whole.size())));
    EXPECT_EQ(Flowers()->GetTopInfo().vecGivers[0].llPlayerId, 100u);
    // A 41 posted by mistake would need these frames to be handled and seen.
    Frames(2);
    EXPECT_TRUE(TakeHandledOf({41}).empty());
}

TEST_F(FlowerLogic, AskingSendsTheRankingRequest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Flowers()->GetFlowersInfo();
    std::vector<loopback::ReceivedFrame> asked = AtServer(176201, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].payload.empty()) << "the id alone";
}

}  // namespace
}  // namespace marriagetest

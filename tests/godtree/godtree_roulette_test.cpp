// The reward roulette of the silver and gold fruit: picking it with room in the bag rolls a
// highlight over the reward icons on the test's random source until the server names the
// reward (133104), which stays highlighted, is announced, and goes 2 s after the next
// redraw.

#include "GodTreeKit.h"

#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/BagRecords.h"

namespace godtreetest {
namespace {

class GodTreeRoulette : public GodTreeTest {
protected:
    void SetUp() override
    {
        GodTreeTest::SetUp();
        Word(103220049, "获得了%s");
    }
    // A bag of 40 open cells, all empty.
    void RoomInTheBag()
    {
        fixtures::BagItemList bag;
        bag.openCells = 40;
        ServerSends(104101, fixtures::AsString(bag.Encode()));
        ASSERT_TRUE(UntilHandled(104101));
    }
    // The gold fruit ripe with rewards of the given items.
    static loopback::OwnTree RipeGold(std::vector<int> items)
    {
        loopback::OwnTree t = Own({}, {});
        t.fruits[7].ripeLeft = -1;
        t.fruits[7].rewards.clear();
        for (int id : items) {
            loopback::TreeReward r;
            r.itemId = id;
            r.count = 1;
            t.fruits[7].rewards.push_back(r);
        }
        return t;
    }
    void Pick()
    {
        Dax::CWidget* button = Tree()->GetGoldSilverFruitForm()->GetChild("currency_btn711");
        ASSERT_NE(button, nullptr);
        Tap(button);
        Frames(1);
    }
    // The places whose marker shows.
    std::vector<int> Marked()
    {
        std::vector<int> out;
        for (int k = 0; k < Dax::CGodTree::kRewardPlaces; ++k)
            if (Tree()->GetRewardMark(k) && Tree()->GetRewardMark(k)->isVisible())
                out.push_back(k);
        return out;
    }
    // The texts of the notices (109101) posted since the last take.
    std::vector<std::string> Notices()
    {
        std::vector<std::string> out;
        for (const std::string& p : HandledOf(109101)) {
            Dax::CDataParse in(p.data(), static_cast<unsigned int>(p.size()), true);
            const int kind = in.ReadUINT8();
            out.push_back(std::to_string(kind) + ":" + in.ReadString());
        }
        return out;
    }
};

TEST_F(GodTreeRoulette, PickingTheGoldFruitRollsUntilTheServerNamesTheReward)
{
    // Each draw names the next place: 0, 1, 2, ...
    long draw = 0;
    m_random = [&draw]() { return draw++; };
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(RoomInTheBag());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(RipeGold({2101, 2102, 2103})));
    Frames(1);
    EXPECT_TRUE(Marked().empty());
    ASSERT_NO_FATAL_FAILURE(Pick());
    EXPECT_EQ(Tree()->GetRewardState(), 1);
    EXPECT_TRUE(Tree()->IsPending(7));
    // The highlight moves at most once per 0.4 s, one place at a time.
    int moves = 0;
    std::vector<int> last = Marked();
    for (int frame = 0; frame < 20; ++frame) {
        Pass(0.1f);
        const std::vector<int> now = Marked();
        EXPECT_LE(now.size(), 1u);
        if (now != last)
            ++moves;
        last = now;
    }
    EXPECT_GE(moves, 3);
    EXPECT_LE(moves, 5);
    // The server names the second reward.
    TakeHandled();
    ServerSends(133104, loopback::FruitRewardPayload(107, 0, 1));
    ASSERT_TRUE(UntilHandled(133104));
    EXPECT_EQ(Tree()->GetRewardState(), 2);
    EXPECT_EQ(Tree()->GetRewardFruitID(), 107u);
    EXPECT_EQ(Marked(), std::vector<int>{1});
    EXPECT_EQ(Notices(), std::vector<std::string>{"3:获得了物2102"});
    // It stays while nothing redraws.
    Pass(0.5f);
    Pass(0.5f);
    EXPECT_EQ(Marked(), std::vector<int>{1});
    // The next own tree: shown for 2 s more, then the icons are filled again.
    ASSERT_NO_FATAL_FAILURE(SendOwn(RipeGold({2104})));
    EXPECT_EQ(Tree()->GetRewardState(), 3);
    EXPECT_EQ(Tree()->GetRewardBox(0)->GetBindingItem()->GetTempleteId(), 2101u);
    Pass(1.0f);
    Pass(0.9f);
    EXPECT_EQ(Tree()->GetRewardState(), 3);
    Pass(0.2f);
    EXPECT_EQ(Tree()->GetRewardState(), 0);
    EXPECT_EQ(Tree()->GetRewardBox(0)->GetBindingItem()->GetTempleteId(), 2104u);
    // The filled place's marker is hidden; places past the new rewards keep theirs.
    EXPECT_EQ(Marked(), std::vector<int>{1});
}

TEST_F(GodTreeRoulette, TheHighlightMayStayOnOnePlace)
{
    m_random = []() { return 13L; };
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(RoomInTheBag());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(RipeGold({2101})));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Pick());
    for (int frame = 0; frame < 12; ++frame) {
        Pass(0.1f);
        if (frame >= 5) {
            EXPECT_EQ(Marked(), std::vector<int>{3}) << frame;
        }
    }
}

TEST_F(GodTreeRoulette, ARewardAnswerThatCannotBeShownEndsTheRoulette)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(RoomInTheBag());
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        const char* what;
        bool logTab;
        int index;
        int state;
        std::vector<int> marked;
        size_t notices;
    } cases[] = {
        {"on the log tab", true, 1, 0, {}, 0},
        {"an index past the places", false, 12, 0, {}, 0},
        {"a negative index", false, -1, 0, {}, 0},
        // A place without a reward: highlighted, but nothing to announce.
        {"a place without a reward", false, 4, 2, {4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CCheckbox* own = dynamic_cast<Dax::CCheckbox*>(Tree()->GetMainForm()->GetChild("mytree"));
        ASSERT_NE(own, nullptr);
        Tree()->GetTab()->SetSelCheckBox(own);
        Frames(1);
        ASSERT_NO_FATAL_FAILURE(SendOwn(RipeGold({2101, 2102})));
        Frames(1);
        ASSERT_NO_FATAL_FAILURE(Pick());
        ASSERT_EQ(Tree()->GetRewardState(), 1);
        if (c.logTab) {
            Dax::CCheckbox* log = dynamic_cast<Dax::CCheckbox*>(Tree()->GetMainForm()->GetChild("message"));
            ASSERT_NE(log, nullptr);
            Tree()->GetTab()->SetSelCheckBox(log);
            Frames(1);
        }
        TakeHandled();
        ServerSends(133104, loopback::FruitRewardPayload(107, 0, c.index));
        ASSERT_TRUE(UntilHandled(133104));
        EXPECT_EQ(Tree()->GetRewardState(), c.state);
        if (!c.logTab) {
            EXPECT_EQ(Marked(), c.marked);
        }
        EXPECT_EQ(Notices().size(), c.notices);
        Seconds(1.7f);
    }
}

// Copper (-1) and gold (-2) are item templates like any other: their places show them and
// the reward the server names is announced by its name.
TEST_F(GodTreeRoulette, CopperAndGoldRewardsAreShownAndAnnounced)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(RoomInTheBag());
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        int index;
        const char* notice;
    } cases[] = {{0, "3:获得了铜钱"}, {1, "3:获得了元宝"}, {2, "3:获得了物2101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_NO_FATAL_FAILURE(SendOwn(RipeGold({-1, -2, 2101})));
        Seconds(2.5f);
        ASSERT_EQ(Tree()->GetRewardState(), 0);
        const unsigned shown[] = {static_cast<unsigned>(-1), static_cast<unsigned>(-2), 2101u};
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(Tree()->GetRewardBox(k), nullptr);
            ASSERT_NE(Tree()->GetRewardBox(k)->GetBindingItem(), nullptr) << k;
            EXPECT_EQ(Tree()->GetRewardBox(k)->GetBindingItem()->GetTempleteId(), shown[k]) << k;
        }
        ASSERT_NO_FATAL_FAILURE(Pick());
        ASSERT_EQ(Tree()->GetRewardState(), 1);
        TakeHandled();
        ServerSends(133104, loopback::FruitRewardPayload(107, 0, c.index));
        ASSERT_TRUE(UntilHandled(133104));
        EXPECT_EQ(Marked(), std::vector<int>{c.index});
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        // The pick's animation ends before the next round.
        Seconds(2.0f);
    }
}

TEST_F(GodTreeRoulette, AFullBagPicksWithoutTheRoulette)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    fixtures::BagItemList bag;
    bag.openCells = 1;
    fixtures::BagItemRecord held;
    held.cell = 1;
    held.templateId = 2101;
    bag.items.push_back(held);
    ServerSends(104101, fixtures::AsString(bag.Encode()));
    ASSERT_TRUE(UntilHandled(104101));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(RipeGold({2101})));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Pick());
    EXPECT_TRUE(Tree()->IsPending(7)) << "the pick waits for its animation";
    EXPECT_EQ(Tree()->GetRewardState(), 0);
    Pass(1.0f);
    EXPECT_TRUE(Marked().empty());
}

}  // namespace
}  // namespace godtreetest

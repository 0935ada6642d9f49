// The pick-all question of the own-tree page: the pick button opens and closes it, "yes"
// picks the ripe gold and silver fruits with the ordinary ones, "no" only the ordinary
// ones, and the picks reach the server when their animations end, then one own tree.

#include "GodTreeKit.h"

#include <algorithm>

#include "SDK/core/CDataParse.h"
#include "ShowObject/CPresageLogic.h"

namespace godtreetest {
namespace {

using Requests = std::vector<std::pair<int, unsigned long long>>;

class GodTreeQuestion : public GodTreeTest {
protected:
    Dax::CWidget* PageChild(const char* name) { return Tree()->GetMineTreeForm()->GetChild(name); }
    Requests Picks(size_t wait = 0)
    {
        Requests out;
        for (const loopback::ReceivedFrame& f : AtServer(133202, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            const int op = in.ReadUINT8();
            out.push_back({op, in.ReadINT_64()});
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    void Seconds(float seconds)
    {
        for (float t = 0.f; t < seconds - 0.001f; t += 0.1f)
            Pass(0.1f);
    }
    void Ask()
    {
        Tap(PageChild("tree_hand_d1"));
        Frames(2);
        ASSERT_NE(Tree()->GetSelectForm(), nullptr);
    }
};

TEST_F(GodTreeQuestion, ThePickButtonOpensAndClosesTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0}, {})));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Ask());
    // The question stands in the registry (the launch's own message box may stand there too).
    EXPECT_EQ(Tree()->GetSelectForm()->getParent(), Windows());
    Tap(PageChild("tree_hand_d1"));
    Frames(2);
    EXPECT_EQ(Tree()->GetSelectForm(), nullptr) << "a second tap closes it";
    ASSERT_NO_FATAL_FAILURE(Ask());
    engine::RefPtr<Dax::CWidgetForm> question(Tree()->GetSelectForm());
    Post(498);
    Frames(2);
    EXPECT_FALSE(Tree()->IsOpened());
    EXPECT_EQ(Tree()->GetSelectForm(), nullptr);
    EXPECT_EQ(question->getParent(), nullptr) << "closing the window closes the question";
    // Without the window there is no page to ask for.
    Post(10139);
    Frames(2);
    EXPECT_EQ(Tree()->GetSelectForm(), nullptr);
}

TEST_F(GodTreeQuestion, YesPicksTheRipeSilverFruitWithTheOrdinaryOnes)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, true);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0, 2, 5, 6}, {}, 2)));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Ask());
    const size_t asked = AtServer(133201).size();
    TakeHandled();
    // The launch's own message box shares the layout and stands above the question: its
    // button is called, not tapped through the registry.
    Tree()->SelectBtnYes(Tree()->GetSelectForm()->GetChild("currency_btn212"));
    Frames(2);
    EXPECT_EQ(Tree()->GetSelectForm(), nullptr) << "the answer closes the question";
    // Nothing ripe is left: the speed-up reminder follows (four of six left).
    std::vector<Handled> reminders;
    for (const Handled& h : TakeHandled())
        if (h.id >= 411 && h.id <= 413)
            reminders.push_back(h);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_NE(reminders[0].payload.find("4"), std::string::npos);
    EXPECT_TRUE(Tree()->IsPending(6));
    Seconds(1.2f);
    EXPECT_TRUE(Picks().empty()) << "each pick waits for its animation";
    Seconds(0.5f);
    Frames(3);
    EXPECT_EQ(Picks(4), (Requests{{3, 100}, {3, 102}, {3, 105}, {3, 106}}));
    EXPECT_EQ(AtServer(133201, asked + 1).size(), asked + 1);
}

TEST_F(GodTreeQuestion, NoLeavesTheRipeSilverFruit)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, true);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({0, 2, 5, 6}, {}, 2)));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Ask());
    const size_t asked = AtServer(133201).size();
    TakeHandled();
    Tree()->SelectBtnNo(Tree()->GetSelectForm()->GetChild("currency_btn211"));
    Frames(2);
    for (const Handled& h : TakeHandled())
        EXPECT_TRUE(h.id < 411 || h.id > 413) << "the ripe-fruit reminder stays: " << h.id;
    EXPECT_FALSE(Tree()->IsPending(6));
    Seconds(1.7f);
    Frames(3);
    // Three picks, each at its animation's end, then one own tree.
    EXPECT_EQ(Picks(3), (Requests{{3, 100}, {3, 102}, {3, 105}}));
    EXPECT_EQ(AtServer(133201, asked + 1).size(), asked + 1);
    Seconds(0.5f);
    EXPECT_EQ(AtServer(133201).size(), asked + 1);
    EXPECT_EQ(Picks().size(), 3u);
}

}  // namespace
}  // namespace godtreetest

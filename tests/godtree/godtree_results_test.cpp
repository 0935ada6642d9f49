// The ripening results dialog: every batch of 133110 as a header row (the fruit chosen for
// the ripening and how many items it gave) followed by its items, oldest at the top, newest
// at the bottom; at most twelve row widgets exist, the others are made as the view reaches
// them.

#include "GodTreeKit.h"

#include <algorithm>

#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"

namespace godtreetest {
namespace {

using Rows = std::vector<std::pair<int32_t, int32_t>>;

class GodTreeResults : public GodTreeTest {
protected:
    void Select(long long id, int slot)
    {
        Dax::CWidget* icon = Tree()->GetMineTreeForm()->GetChild(std::to_string(id) + "_" + std::to_string(slot));
        ASSERT_NE(icon, nullptr);
        Tap(icon);
        Frames(1);
        ASSERT_EQ(Tree()->GetSelectIndex(), slot);
    }
    void Results(const Rows& rows)
    {
        TakeHandled();
        ServerSends(133110, loopback::ContinuousRipePayload(rows));
        ASSERT_TRUE(UntilHandled(508));
        Frames(1);
    }
    // The row widgets as {tag, text}, top to bottom.
    std::vector<std::pair<int, std::string>> Lines()
    {
        std::vector<std::pair<float, std::pair<int, std::string>>> rows;
        Dax::CScrollWidget* scroll = Tree()->GetRewardScroll();
        Dax::CWidgetForm* content = scroll ? scroll->GetContainer() : nullptr;
        if (!content)
            return {};
        for (engine::Node* child : content->getChildren()) {
            Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child);
            Dax::CStaticText* text = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild("static_txt")) : nullptr;
            if (text)
                rows.push_back({row->getPositionY(), {row->getTag(), text->GetText()}});
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::pair<int, std::string>> out;
        for (const auto& r : rows)
            out.push_back(r.second);
        return out;
    }
};

TEST_F(GodTreeResults, BatchesListTopToBottomAndOnlyTwelveRowsAreMade)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {})));
    Frames(1);
    // The silver fruit's ripening: two items.
    ASSERT_NO_FATAL_FAILURE(Select(106, 6));
    ASSERT_NO_FATAL_FAILURE(Results({{2101, 3}, {2102, 4}}));
    Dax::CWidgetForm* dialog = Tree()->GetRewardForm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Window("treeflips"), dialog);
    // The gold fruit's: three, one of an item the table does not hold.
    ASSERT_NO_FATAL_FAILURE(Select(107, 7));
    ASSERT_NO_FATAL_FAILURE(Results({{2103, 1}, {9999, 5}, {2104, 2}}));
    EXPECT_EQ(Tree()->GetRewardForm(), dialog) << "refilled in place";
    EXPECT_EQ(Tree()->GetRewardBrief().size(), 7u);
    const std::vector<std::pair<int, std::string>> seven = {
        {6, "t1032200342t103220035"}, {5, "物2101:3t103220042"}, {4, "物2102:4t103220042"},
        {3, "t1032200363t103220037"}, {2, "物2103:1t103220042"}, {0, "物2104:2t103220042"},
    };
    EXPECT_EQ(Lines(), seven) << "the unknown item's place stays empty";

    // Eight rows more: fifteen, of which the newest twelve places are made.
    ASSERT_NO_FATAL_FAILURE(Results({{2101, 1}, {2102, 1}, {2103, 1}, {2104, 1}, {2105, 1}, {2106, 1}, {2107, 1}}));
    ASSERT_EQ(Tree()->GetRewardBrief().size(), 15u);
    std::vector<int> tags;
    for (const auto& l : Lines())
        tags.push_back(l.first);
    std::sort(tags.begin(), tags.end());
    // Position 9 is the unknown item's.
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}));
    // The view passes one row: the newest goes, position 12 (the second item of the
    // silver batch) is made; indexes outside the list change nothing.
    Tree()->CallBackRewardsAreaScroll(0, 12);
    Tree()->CallBackRewardsAreaScroll(-1, 15);
    Tree()->CallBackRewardsAreaScroll(99, -1);
    const std::vector<std::pair<int, std::string>> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), (std::pair<int, std::string>{12, "物2102:4t103220042"}));
    EXPECT_EQ(lines.size(), 11u);
    EXPECT_NE(lines.back().first, 0);

    // Its close button (509); the rows stay for the next opening.
    Tap(dialog->GetChild("currency_btn_close_u11"));
    Frames(2);
    EXPECT_EQ(Tree()->GetRewardForm(), nullptr);
    Post(508);
    Frames(2);
    ASSERT_NE(Tree()->GetRewardForm(), nullptr);
    EXPECT_EQ(Lines().size(), 11u);
    EXPECT_EQ(Lines().back(), (std::pair<int, std::string>{0, "物2107:1t103220042"})) << "the newest at the bottom";
    Post(498);
    Frames(2);
    EXPECT_EQ(Window("treeflips"), nullptr);
    EXPECT_EQ(Tree()->GetRewardBrief().size(), 15u) << "never cleared";
}

// The results dialog draws each row it made, top to bottom in list order, and its close
// button.
TEST_F(GodTreeResults, TheResultsAreDrawnTopToBottom)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {})));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(106, 6));
    ASSERT_NO_FATAL_FAILURE(Results({{2101, 3}, {2102, 4}}));
    Frames(1);
    Dax::CWidgetForm* dialog = Tree()->GetRewardForm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(DrawnIn(dialog->GetChild("currency_btn_close_u11")).empty());
    Dax::CWidgetForm* content = Tree()->GetRewardScroll()->GetContainer();
    ASSERT_NE(content, nullptr);
    // The header and its two items, each drawn, the header highest.
    std::vector<std::pair<float, int>> drawn;
    for (engine::Node* child : content->getChildren()) {
        const std::vector<engine::DrawOp> ops = DrawnIn(child);
        EXPECT_FALSE(ops.empty()) << child->getTag();
        if (!ops.empty())
            drawn.push_back({ops.front().position.y, child->getTag()});
    }
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> tags;
    for (const auto& d : drawn)
        tags.push_back(d.second);
    EXPECT_EQ(tags, (std::vector<int>{2, 1, 0}));
}

// Copper (-1) and gold (-2) are item templates like any other: their rows name them; a row
// of an id the item table lacks (0) leaves its place empty.
TEST_F(GodTreeResults, CurrencyRowsShowTheirTemplatesNames)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {})));
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Select(106, 6));
    ASSERT_NO_FATAL_FAILURE(Results({{-1, 500}, {0, 3}, {-2, 20}}));
    const std::vector<std::pair<int, std::string>> want = {
        {3, "t1032200343t103220035"}, {2, "铜钱:500t103220042"}, {0, "元宝:20t103220042"}};
    EXPECT_EQ(Lines(), want);
}

TEST_F(GodTreeResults, AResultsLayoutShortOfItsCloseButtonIsNotShown)
{
    m_cuts.without = {"currency_btn_close_u11"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    engine::Log::clearEntries();
    Post(508);
    Frames(2);
    EXPECT_EQ(Tree()->GetRewardForm(), nullptr);
    EXPECT_EQ(Window("treeflips"), nullptr);
    EXPECT_EQ(LogLinesWith("currency_btn_close_u11"), 1u) << "one line names what the layout lacks";
}

TEST_F(GodTreeResults, AnOpenedDialogWithoutResultsListsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(508);
    Frames(2);
    ASSERT_NE(Tree()->GetRewardForm(), nullptr);
    EXPECT_TRUE(Lines().empty());
    Post(509);
    Frames(2);
    EXPECT_EQ(Tree()->GetRewardForm(), nullptr);
}

}  // namespace
}  // namespace godtreetest

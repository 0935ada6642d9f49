// The star grid tip through 78 against the loopback server: locked and empty grids, a
// stone's row with its level-up button, and the scroll to the tapped grid.

#include <climits>

#include "LegendWindowKit.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CScrollWidget.h"
#include "ui/ImageFixture.h"
#include "Utility/Utility.h"

namespace legendtest {
namespace {

// Opens the star window's tip the way the game does, by posting 78, and reads its rows back. The
// derived fixtures change the layout or the tables underneath while keeping this setup.
class GridTip : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // Words with a format are given a short known text so the composed result can be checked;
        // 4 put into the first gives "4阶开启". The ids passed to Words read back as "t" plus the id,
        // as the empty-grid check shows.
        Word(110520006, "%d阶开启");
        Word(110520023, "%s%d个合%s");
        Word(110520009, "攻%d");
        Word(110520012, "命%d");
        Words({110520016, 110520005, 110520007, 110520004, 110510019});
        ASSERT_NO_FATAL_FAILURE(Enter());
        const std::vector<std::string> frames = {"currency_grid_min.png", "item_5001.png", "item_5002.png"};
        // Three frames of 16 by 16 side by side need exactly the 48 by 16 texture. Another name in
        // the list needs a wider image.
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/grid_test.pvr"), uiw::TinyImage(48, 16)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/grid_test.plist"), uiw::SheetPlist("grid_test.pvr", uiw::FrameStrip(frames, 16, 16))));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/grid_test.plist");
    }
    // Posts the tapped grid and runs two frames before looking for the tip. Null means that the
    // window or its tip is absent, so callers assert before using it.
    Dax::CStarGridTips* Tip(int grid)
    {
        Post(78, Ints({grid}));
        Frames(2);
        return Window() ? Window()->GetStarGridTips() : nullptr;
    }
    // Reads how far the list has scrolled from its container's y position. Gives -1 where the
    // layout has no list or the list has no container.
    static float OffsetY(Dax::CStarGridTips* tip)
    {
        Dax::CScrollWidget* area = dynamic_cast<Dax::CScrollWidget*>(tip->GetForm()->GetChild("flip_area1"));
        return area && area->GetContainer() ? area->GetContainer()->getPositionY() : -1.f;
    }
};

TEST_F(GridTip, RowsTellLockedEmptyAndSetGridsAndTheLevelUpSetsTheNextStone)
{
    SetStar(13, 86400, 0, {{2, kStone1}});  // record 13 opens grids 1 to 3
    Give(kStone1, 7);
    Give(kStone2, 1);
    OpenTab(0);
    Dax::CStarGridTips* tip = Tip(2);
    ASSERT_NE(tip, nullptr);
    // A locked row names the stage that opens it, one above its grid number: row 4 reads "5阶开启"
    // and row 6 reads "7阶开启".
    for (int grid = 4; grid <= 6; ++grid)
        EXPECT_EQ(TextOf(tip->GetRow(grid), "static_txt3"), std::to_string(grid + 1) + "阶开启") << grid;
    EXPECT_EQ(TextOf(tip->GetRow(1), "static_txt3"), "t110520016") << "an open grid without a stone";
    Dax::CWidgetForm* row = tip->GetRow(2);
    EXPECT_EQ(TextOf(row, "static_txt2"), "物5001");
    // The format joins name, count and next name without spaces, so this reads as 物5001, then 3个合,
    // then 物5002; the 3 is the number of stones needed.
    EXPECT_EQ(TextOf(row, "static_txt5"), "物50013个合物5002");
    Dax::CButton* levelUp = In<Dax::CButton>(row, "currency_btn801");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_TRUE(levelUp->isVisible());
    EXPECT_TRUE(levelUp->GetIsEnable());
    EXPECT_EQ(levelUp->getTag(), kStone1);
    Mark();
    tip->OnLevelUpBtnClicked(levelUp);
    // Asks for both request ids, setting and combining, so the wrong one would be caught as well
    // as a missing one.
    const Posted sent = SentOf({173203, 173204}, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 173203u) << "the bag holds the next stone: it is set";
    Frames(2);
    EXPECT_EQ(Window()->GetStarGridTips(), nullptr) << "79 took the tip away";
}

TEST_F(GridTip, TheTipScrollsOnlyForTheLowerGrids)
{
    SetStar(13);
    OpenTab(0);
    Dax::CStarGridTips* tip = Tip(2);
    ASSERT_NE(tip, nullptr);
    // Taken after opening at grid 2, so the checks below compare movement and do not depend on
    // where the container starts.
    const float top = OffsetY(tip);
    EXPECT_EQ(Tip(2), tip) << "a second 78 only scrolls";
    EXPECT_FLOAT_EQ(OffsetY(tip), top);
    Tip(5);
    // Grid 5 moves the list by two rows. The row height is in layout pixels while the container's
    // position is in physical units, hence the conversion.
    EXPECT_FLOAT_EQ(OffsetY(tip) - top, 2 * ::PixelToPhysical(Dax::CStarGridTips::kRowHeight));
}

// A tip layout without its list: the rows made for it go with their content, and the tip
// hands out none of them.
class GridTipWithoutList : public GridTip {
protected:
    // The cut is set before the base SetUp runs, because anything that SetUp prepares from m_cuts
    // would miss a later change.
    void SetUp() override
    {
        uiw::LayoutCuts tip;
        tip.without = {"flip_area1"};
        m_cuts.cuts = {{"star_gridtips.ui", tip}};
        GridTip::SetUp();
    }
};

TEST_F(GridTipWithoutList, HandsOutNoRowOfTheContentItDropped)
{
    SetStar(13, 86400, 0, {{2, kStone1}});
    OpenTab(0);
    Dax::CStarGridTips* tip = Tip(2);
    ASSERT_NE(tip, nullptr);
    for (int grid = 1; grid <= Dax::CStarGridTips::kRows; ++grid)
        EXPECT_EQ(tip->GetRow(grid), nullptr) << grid;
    // At least one report is asked for, since the number of times the list is looked up is not
    // what this test settles.
    EXPECT_GE(ReportLines("控件获取失败:flip_area1"), 1);
    // The same pointer must come back: a missing list neither removes the tip nor makes a second
    // 78 build another.
    ASSERT_EQ(Tip(5), tip) << "a later 78 finds no list to scroll";
    for (int grid = 1; grid <= Dax::CStarGridTips::kRows; ++grid)
        EXPECT_EQ(tip->GetRow(grid), nullptr) << grid;
}

// A stone of level 10 (5004), the next stone set from the bag, the bound one first, and a
// stone of the largest id, after which no stone can follow.
class GridTipLevels : public GridTip {
protected:
    // Runs the base version first, so the item and stone tables written here are the ones left
    // under their paths when the game loads them.
    void WriteMoreAssets() override
    {
        GridTip::WriteMoreAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // The item after kTopStone is included on purpose: a hidden level-up button can then be
        // put down to the stone's level and not to a missing next item. kLastStone has no such
        // neighbour, as its id is already the largest int.
        const int ids[] = {kMaterial, kSubstitute, kStone1,     kStone2,    kStone3,
                           kTopStone, kTopStone + 1, kStoneGrid1, kLastStone};
        for (int id : ids)
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "物" + std::to_string(id)}, {3, 2}, {6, 999},
                                                       {15, 1}, {39, 0}, {46, id}, {53, 0}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::TableWriter stones(fixtures::StarArrayStoneTableColumns());
        // In these rows the third value is the level, the fifth the number of stones that make
        // one, and the last six are attributes 1 to 6. So kStone1 is level 1, needs three, and
        // gives 10 of attribute 1.
        stones.AddRow({kStone1, 2, 1, 0, 3, 0, 10, 0, 0, 0, 0, 0});
        stones.AddRow({kStone2, 2, 2, 0, 3, 0, 20, 0, 0, 0, 0, 0});
        stones.AddRow({kTopStone, 3, 10, 0, 3, 0, 30, 0, 0, 0, 0, 0});
        stones.AddRow({kLastStone, 3, 1, 0, 3, 0, 40, 0, 0, 0, 0, 0});
        stones.AddRow({kStone3, 1, 1, 0, 3, 0, 0, 30, 0, 0, 0, 12});  // attributes 2 and 6 only
        ASSERT_TRUE(stones.WriteFile(Asset("res/d_star_array_stone.res")));
    }
    // A stone of the bag, bound or not; its instance id is 100000 + its cell.
    unsigned long long GiveKind(int templateId, int count, bool bound)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CItem* item = templates ? dynamic_cast<Dax::CItem*>(templates->CreateObjectBySpcTP(
                                           Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr))
                                     : nullptr;
        // Zero stands for failure, both here and when the bag refuses the item; real instance ids
        // start above 100000, so callers can test for it.
        if (!item)
            return 0;
        const unsigned long long instance = 100000ull + static_cast<unsigned long long>(m_nextCell);
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        // The instance id was worked out before the cell counter moves on, which keeps the two in
        // step: cell 2 holds instance 100002.
        return Dax::CBackPackage::GetInstance()->AddItem(m_nextCell++, item) ? instance : 0;
    }
    static constexpr int kTopStone = 5004;
    static constexpr int kLastStone = INT_MAX;
};

TEST_F(GridTipLevels, ALevelTenStoneHasNoLevelUpButton)
{
    SetStar(13, 86400, 0, {{3, kTopStone}});
    // Nine stones and the next item would satisfy either way of levelling up, which leaves level
    // 10 as the reason for the hidden button.
    Give(kTopStone, 9);
    Give(kTopStone + 1, 1);
    OpenTab(0);
    Dax::CStarGridTips* tip = Tip(3);
    ASSERT_NE(tip, nullptr);
    Dax::CWidgetForm* row = tip->GetRow(3);
    EXPECT_EQ(TextOf(row, "static_txt2"), "物5004") << "the stone's row is built";
    Dax::CButton* levelUp = In<Dax::CButton>(row, "currency_btn801");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelUp->isVisible());
}

TEST_F(GridTipLevels, TheSixthAttributeTakesTheFirstLineWithItsValueJoined)
{
    SetStar(13, 86400, 0, {{1, kStone3}});
    OpenTab(0);
    Dax::CStarGridTips* tip = Tip(1);
    ASSERT_NE(tip, nullptr);
    Dax::CWidgetForm* row = tip->GetRow(1);
    // Attribute 6 is 12 and fills the first line's "攻%d", and its value is joined once more as
    // "+12". Attribute 2, with 30, keeps the line below.
    EXPECT_EQ(TextOf(row, "static_txt3"), "攻12+12");
    EXPECT_EQ(TextOf(row, "static_txt4"), "命30");
}

TEST_F(GridTipLevels, AStoneOfTheLargestIdHasNoNextStoneAndCombinesItself)
{
    SetStar(13, 86400, 0, {{3, kLastStone}});
    Give(kLastStone, 3);
    OpenTab(0);
    Dax::CStarGridTips* tip = Tip(3);
    ASSERT_NE(tip, nullptr);
    Dax::CWidgetForm* row = tip->GetRow(3);
    EXPECT_EQ(TextOf(row, "static_txt2"), "物" + std::to_string(kLastStone));
    // The successor of 2147483647 has to be computed in a type wider than int; a wrapped id would
    // be reported as -2147483648.
    EXPECT_EQ(ReportLines("pItemNext == NULL:2147483648"), 1) << "the next id is reported, not wrapped";
    Dax::CButton* levelUp = In<Dax::CButton>(row, "currency_btn801");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_TRUE(levelUp->isVisible());
    EXPECT_EQ(levelUp->getTag(), kLastStone);
    Mark();
    tip->OnLevelUpBtnClicked(levelUp);
    const Posted sent = SentOf({173203, 173204}, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 173204u) << "no next stone can be in the bag: the stone is combined";
    Dax::CDataBuff want;
    // The combine request carries the stone's template id followed by a zero byte, unlike the set
    // request, which carries a bag instance id.
    want.PushInt(kLastStone);
    want.PushChar(0);
    EXPECT_EQ(sent[0].second, Bytes(want));
}

TEST_F(GridTipLevels, TheLevelUpFollowsTheBagAndSetsTheBoundNextStoneFirst)
{
    // A request of 0 means the button is disabled and is not pressed. sendsBound picks which of
    // the two instance ids the request must carry.
    struct Case {
        bool unbound, bound;  // next stones in the bag
        bool enabled;
        unsigned int request;
        bool sendsBound;
    };
    const std::vector<Case> cases = {
        {false, false, false, 0, false},
        {true, false, true, 173203, false},
        {false, true, true, 173203, true},
        {true, true, true, 173203, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unbound) + std::to_string(c.bound));
        // Empties the cells filled by the previous case and then restarts the counter, so the bag
        // holds this case's stones and the instance ids are the same from case to case.
        for (int cell = 1; cell < m_nextCell; ++cell)
            Dax::CBackPackage::GetInstance()->RemoveItem(cell);
        m_nextCell = 1;
        SetStar(13, 86400, 0, {{2, kStone1}});
        // Two stones are one short of combining, so whether the button is enabled depends on the
        // next stone alone.
        ASSERT_NE(GiveKind(kStone1, 2, false), 0u);  // three make one
        // The unbound stone goes in first, so with both present it has cell 2 and instance 100002,
        // the bound one cell 3 and 100003. Expecting 100003 shows that binding decides, not the
        // order in the bag.
        const unsigned long long loose = c.unbound ? GiveKind(kStone2, 1, false) : 0;
        const unsigned long long bound = c.bound ? GiveKind(kStone2, 1, true) : 0;
        OpenTab(0);
        Dax::CStarGridTips* tip = Tip(2);
        ASSERT_NE(tip, nullptr);
        Dax::CWidgetForm* row = tip->GetRow(2);
        Dax::CButton* levelUp = In<Dax::CButton>(row, "currency_btn801");
        ASSERT_NE(levelUp, nullptr);
        EXPECT_EQ(levelUp->GetIsEnable(), c.enabled);
        const engine::Color3B colour = In<Dax::CStaticText>(row, "static_txt5")->GetColor();
        // The material line follows the button: red 255, 0 while nothing can be done, green 0, 201
        // once the next stone is there.
        EXPECT_EQ(colour.r, c.enabled ? 0 : 255);
        EXPECT_EQ(colour.g, c.enabled ? 201 : 0);
        if (c.request) {
            Mark();
            tip->OnLevelUpBtnClicked(levelUp);  // the row sits in a scroll area, whose taps are delayed
            const Posted sent = SentOf({173203, 173204}, 1);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].first, c.request);
            Dax::CDataBuff want;
            want.PushUInt64(c.sendsBound ? bound : loose);
            EXPECT_EQ(sent[0].second, Bytes(want));
        }
        Post(75);
        Frames(2);
    }
}

} // namespace
} // namespace legendtest

// The star grid tip through 78 against the loopback server: locked and empty grids, a
// stone's row with its level-up button, and the scroll to the tapped grid.

#include "LegendWindowKit.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CScrollWidget.h"
#include "ui/ImageFixture.h"
#include "Utility/Utility.h"

namespace legendtest {
namespace {

class GridTip : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        Word(110520006, "%d阶开启");
        Word(110520023, "%s%d个合%s");
        Words({110520016, 110520005, 110520007, 110520004, 110510019});
        ASSERT_NO_FATAL_FAILURE(Enter());
        const std::vector<std::string> frames = {"currency_grid_min.png", "item_5001.png", "item_5002.png"};
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/grid_test.pvr"), uiw::TinyImage(48, 16)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/grid_test.plist"), uiw::SheetPlist("grid_test.pvr", uiw::FrameStrip(frames, 16, 16))));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/grid_test.plist");
    }
    Dax::CStarGridTips* Tip(int grid)
    {
        Post(78, Ints({grid}));
        Frames(2);
        return Window() ? Window()->GetStarGridTips() : nullptr;
    }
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
    for (int grid = 4; grid <= 6; ++grid)
        EXPECT_EQ(TextOf(tip->GetRow(grid), "static_txt3"), std::to_string(grid + 1) + "阶开启") << grid;
    EXPECT_EQ(TextOf(tip->GetRow(1), "static_txt3"), "t110520016") << "an open grid without a stone";
    Dax::CWidgetForm* row = tip->GetRow(2);
    EXPECT_EQ(TextOf(row, "static_txt2"), "物5001");
    EXPECT_EQ(TextOf(row, "static_txt5"), "物50013个合物5002");
    Dax::CButton* levelUp = In<Dax::CButton>(row, "currency_btn801");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_TRUE(levelUp->isVisible());
    EXPECT_TRUE(levelUp->GetIsEnable());
    EXPECT_EQ(levelUp->getTag(), kStone1);
    Mark();
    tip->OnLevelUpBtnClicked(levelUp);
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
    const float top = OffsetY(tip);
    EXPECT_EQ(Tip(2), tip) << "a second 78 only scrolls";
    EXPECT_FLOAT_EQ(OffsetY(tip), top);
    Tip(5);
    EXPECT_FLOAT_EQ(OffsetY(tip) - top, 2 * ::PixelToPhysical(Dax::CStarGridTips::kRowHeight));
}

} // namespace
} // namespace legendtest

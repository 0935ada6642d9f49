// A grid button whose layout lacks a part is left without a window and ignores what it
// is sent; without the mask's frame the buttons work without a cool-down mask.
#include "GridKit.h"

#include "ui/ImageFixture.h"

namespace skilltest {
namespace {

class GridInitTest : public GridTest {
protected:
    void WriteAssets() override
    {
        GridTest::WriteAssets();
        // Buttons 3 and 8 lose their icon, buttons 4 and 9 their ground.
        ASSERT_TRUE(uiw::WriteSkillGridLayout(Asset("ui/960X640/main_skillgrid3.ui"), 3, {"icon"}));
        ASSERT_TRUE(uiw::WriteSkillGridLayout(Asset("ui/960X640/main_skillgrid4.ui"), 4, {"currency_grid"}));
        // The currency sheet without the mask's frame.
        std::vector<uiw::SheetFrame> frames;
        int x = 0;
        for (const char* name : {"currency_warning.png", "currency_grid.png", uiw::kSkillCellGround}) {
            uiw::SheetFrame f;
            f.name = name;
            f.x = x;
            f.w = f.h = 64;
            x += 64;
            frames.push_back(f);
        }
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/currency2.pvr"), uiw::TinyImage(256, 256)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/currency2.plist"), uiw::SheetPlist("currency2.pvr", frames)));
    }
};

TEST_F(GridInitTest, AButtonWithoutItsPartsStaysWithoutAWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Learn({Skill(kPlain), Skill(kSlash), Skill(kThrust), Skill(kFire)}));
    ASSERT_NO_FATAL_FAILURE(Bar({Slot(1, kSlash), Slot(3, kFire), Slot(4, kThrust), Slot(8, kFire)}));
    for (int i : {2, 3, 7, 8}) {
        SCOPED_TRACE(i);
        Dax::CSkillGridUI* b = Button(i);
        ASSERT_NE(b, nullptr) << "the hub keeps the button";
        EXPECT_EQ(b->GetForm(), nullptr);
        EXPECT_FALSE(b->UpdateSkillGrid(kFire));
        EXPECT_EQ(b->GetCurrentSkillID(), 0) << "the bar's skill did not reach it";
        EXPECT_EQ(b->MessageProc(MsgId::kHudRaise, nullptr, 0), 1);
        b->update(2.f);
    }
    for (const char* name : {"main_skillgrid3", "main_skillgrid4", "main_skillgrid8", "main_skillgrid9"})
        EXPECT_EQ(Window(name), nullptr) << name;
    // The others stand, without a mask: a cool-down changes nothing on them.
    ASSERT_NE(Button(0)->GetForm(), nullptr);
    EXPECT_EQ(Button(0)->GetCurrentSkillID(), kSlash);
    EXPECT_EQ(Button(0)->GetCoolMask(), nullptr);
    ASSERT_NE(Button(0)->GetWarningFrame(), nullptr);
    CSkillCD blow;
    blow.nSkillId = kSlash;
    blow.nCoolGroup = 7;
    blow.fInterval = 2.f;
    Hero()->DispatchEvent(blow);
    Frames(2, 0.5f);
    EXPECT_EQ(MaskPercent(0), -1.f);
    // A tap still chooses the default skill.
    TapIcon(0);
    EXPECT_EQ(AtServer(MsgId::kSkillSetDefault, 1).size(), 1u);
    EXPECT_TRUE(Button(0)->GetSelect());
}

} // namespace
} // namespace skilltest

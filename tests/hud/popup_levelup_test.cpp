// The level-up banner (281): its digits for one-, two- and three-digit levels, its rise
// from below the screen to where it rests, the close request on the first frame after
// 6 s, a second level-up that starts it again, and what a broken layout or a short
// message leaves.
#include "HudPopupKit.h"

#include "Logic/MainLogicUI/LevelUpTipsUI.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "ui/HudRowLayouts.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

using Dax::CLevelUpTipsUI;

class LevelUpTest : public HudPopupTest {
protected:
    CLevelUpTipsUI* Banner()
    {
        return static_cast<CLevelUpTipsUI*>(const_cast<void*>(Hub().FindPanel("m_pLevelUpTipsUI")));
    }
    // Handles a 281 without ageing the banner.
    void LevelUp(int level)
    {
        Post(MsgId::kHeroLevelUp, Int32(level));
        Frames(1, 0.f);
        TakeHandled();
    }
    // What each slot shows: its digit, or '-' when hidden.
    std::string Slots()
    {
        std::string out;
        CLevelUpTipsUI* b = Banner();
        for (int slot = 0; slot < CLevelUpTipsUI::kDigitSlots; ++slot) {
            Dax::CStaticImage* d = b ? b->GetDigit(slot) : nullptr;
            if (!d || !d->isVisible()) {
                out += '-';
                continue;
            }
            const std::string image = d->GetStrImage();
            out += image.substr(std::string("currency_num_levelup_").size(), 1);
        }
        return out;
    }
};

TEST_F(LevelUpTest, TheDigitsOfALevelFillTheSlotsFromTheUnits)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    struct Case {
        int level;
        const char* slots;
        bool shifted;
    } cases[] = {
        {5, "--5", true}, {45, "-45", false}, {100, "100", false}, {999, "999", false},
        // Three slots: a fourth digit is not shown.
        {1234, "234", false},
    };
    for (const Case& k : cases) {
        LevelUp(k.level);
        ASSERT_NE(Banner(), nullptr) << k.level;
        EXPECT_EQ(Banner()->GetLevel(), k.level);
        EXPECT_EQ(Slots(), k.slots) << k.level;
        Dax::CStaticImage* units = Banner()->GetDigit(2);
        Dax::CStaticImage* tens = Banner()->GetDigit(1);
        const float laidTens = tens->getPosition().x;
        if (k.shifted)
            EXPECT_FLOAT_EQ(units->getPosition().x, laidTens) << "one digit stands where the tens stand";
        else
            EXPECT_FLOAT_EQ(units->getPosition().x, laidTens + units->getContentSize().width) << k.level;
    }
}

TEST_F(LevelUpTest, TheBannerRisesFromBelowAndAsksToCloseOnTheFirstFrameAfterSixSeconds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    LevelUp(45);
    CLevelUpTipsUI* banner = Banner();
    ASSERT_NE(banner, nullptr);
    Dax::CWidgetForm* form = banner->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Window("form_main_upgrade"), form);
    EXPECT_FLOAT_EQ(form->getPosition().y, -form->getContentSize().height) << "starts just below the screen";
    const float x = form->getPosition().x;
    // No function-button row: it stops at 90 design pixels.
    EXPECT_FLOAT_EQ(banner->GetTargetY(), PixelToPhysical(CLevelUpTipsUI::kPlainTop));
    Pass(1.5f);
    EXPECT_GT(form->getPosition().y, -form->getContentSize().height);
    EXPECT_LT(form->getPosition().y, PixelToPhysical(90));
    Pass(1.5f);
    EXPECT_NEAR(form->getPosition().y, PixelToPhysical(90), 0.01f);
    EXPECT_FLOAT_EQ(form->getPosition().x, x);

    Pass(3.0f);  // age 6.0: still within its time
    EXPECT_TRUE(TakeHandledOf({MsgId::kLevelUpDone}).empty());
    Pass(0.01f);  // passes 6 s
    EXPECT_TRUE(TakeHandledOf({MsgId::kLevelUpDone}).empty());
    Pass(0.01f);  // the first frame after: asks, and the hub removes it on the next pass
    Frames(1);
    EXPECT_EQ(TakeHandledOf({MsgId::kLevelUpDone}).size(), 1u);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(Window("form_main_upgrade"), nullptr);
}

TEST_F(LevelUpTest, ASecondLevelUpStartsTheBannerAgainFromBelow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    LevelUp(9);
    Pass(3.0f);
    Pass(2.0f);
    ASSERT_NE(Banner(), nullptr);
    LevelUp(10);
    CLevelUpTipsUI* second = Banner();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetLevel(), 10);
    EXPECT_FLOAT_EQ(second->GetAge(), 0.f);
    ASSERT_NE(second->GetForm(), nullptr);
    EXPECT_FLOAT_EQ(second->GetForm()->getPosition().y, -second->GetForm()->getContentSize().height);
    int windows = 0;
    for (engine::Node* n : Windows()->getChildren()) {
        Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n);
        windows += f && f->GetName() == "form_main_upgrade";
    }
    EXPECT_EQ(windows, 1) << "the old banner is gone";
    Pass(5.0f);
    EXPECT_TRUE(TakeHandledOf({MsgId::kLevelUpDone}).empty()) << "its own 6 s";
    Pass(1.5f);  // age 6.5: past its time; the next frame asks
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kLevelUpDone}).size(), 1u);
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(LevelUpTest, AShortMessageIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    for (const std::string& payload : {std::string(), std::string("\x00\x00\x05", 3)}) {
        Post(MsgId::kHeroLevelUp, payload);
        Frames(1, 0.f);
        EXPECT_EQ(Banner(), nullptr) << payload.size();
    }
    LevelUp(12);
    ASSERT_NE(Banner(), nullptr);
    Post(MsgId::kHeroLevelUp, std::string("\x00", 1));
    Frames(1, 0.f);
    ASSERT_NE(Banner(), nullptr) << "the shown banner stays";
    EXPECT_EQ(Banner()->GetLevel(), 12);
}

// With the function-button row and its character button's window, the banner stops
// higher, above the row.
class LevelUpOverRowTest : public LevelUpTest {
protected:
    void ExtraAssets() override { ASSERT_TRUE(uiw::SaveHudRowAssets(m_assets)); }
};

TEST_F(LevelUpOverRowTest, TheBannerStopsAboveTheRow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(235, Int32(0) + std::string("\0", 1) + std::string(2, '\0'));
    Frames(2);
    ASSERT_NE(Dax::CMainBtnsLogic::GetInstance(), nullptr);
    ASSERT_NE(Dax::CMainBtnsLogic::GetInstance()->GetOneForm(), nullptr) << "the character button's window";
    LevelUp(20);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FLOAT_EQ(Banner()->GetTargetY(), PixelToPhysical(CLevelUpTipsUI::kRowTop));
    Pass(3.0f);
    Frames(1);
    EXPECT_NEAR(Banner()->GetForm()->getPosition().y, PixelToPhysical(160), 0.01f);

    // Once the row is gone, a new banner stops at 90 again.
    Post(236);
    Frames(2);
    ASSERT_EQ(Dax::CMainBtnsLogic::GetInstance(), nullptr);
    LevelUp(21);
    EXPECT_FLOAT_EQ(Banner()->GetTargetY(), PixelToPhysical(CLevelUpTipsUI::kPlainTop));
}

class BrokenLevelUpTest : public LevelUpTest {
protected:
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::WriteLevelUpLayout(Asset("ui/960X640/main_upgrade.ui"), {"currency_num_levelup_01"}));
    }
};

TEST_F(BrokenLevelUpTest, AMissingDigitShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    LevelUp(30);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(Window("form_main_upgrade"), nullptr);
}

} // namespace
} // namespace hudtest

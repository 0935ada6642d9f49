// The questionnaire button in the game world: made by the hub only while it is switched
// on, the ring until the first tap, the slide with the HUD collapse, and the zones that
// delete it and make it again. The address it builds is checked here; what the browser
// gets is checked against the Java stand-ins (tests/hub).
#include "HudMapKit.h"

#include "Logic/Setting/CSystemSetting.h"
#include "Logic/SystemTime/UserCenter.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

using Dax::CUserCenter;

TEST(SurveyAddress, OnlyTheFourExpectedConversionsAreFilledEachStringEncoded)
{
    const struct {
        std::string pattern;
        std::string address;  // "": refused
    } cases[] = {
        {"http://q/?a=%s&z=%d&u=%s&r=%s", "http://q/?a=ag%2Fx&z=-3&u=%25s%25n&r=9007199254740993"},
        {"%s%d%s%s", "ag%2Fx-3%25s%25n9007199254740993"},
        {"100%%/%s/%d/%s/%s", "100%/ag%2Fx/-3/%25s%25n/9007199254740993"},
        {"", ""},
        {"http://q/", ""},
        {"%s%d%s", ""},
        {"%s%d%s%s%s", ""},
        {"%s%i%s%s", ""},
        {"%s%d%s%x", ""},
        {"%d%s%s%s", ""},
        {"%s%d%s%s%", ""},
        {"%s%ld%s%s", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUserCenter::FillAddress(c.pattern, "ag/x", -3, "%s%n", "9007199254740993"), c.address)
            << c.pattern;
    // A long account makes a long address, whole.
    const std::string user(2000, 'u');
    EXPECT_EQ(CUserCenter::FillAddress("%s%d%s%s", "a", 1, user, "2"), "a1" + user + "2");
}

class SurveyButton : public HudMapTest {
protected:
    CUserCenter* Button() { return Piece<CUserCenter>("m_pUserCenter"); }
    // Looked up afresh after frames: a zone or a layout that did not load deletes the button.
    Dax::CWidgetForm* Form() { return Button() ? Button()->GetForm() : nullptr; }
};

TEST_F(SurveyButton, TheFirstTapTakesTheRingAndLaterTapsStillWork)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CUserCenter* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetForm(), nullptr);
    ASSERT_NE(button->GetRing(), nullptr);
    EXPECT_EQ(button->GetRing()->getParent(), button->GetForm());
    EXPECT_FLOAT_EQ(button->GetRing()->getPositionX(), button->GetForm()->getContentSize().width / 2);
    TakeHandled();
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(Tap(Form()));
        EXPECT_EQ(Button()->GetRing(), nullptr);
        Frames(2);
        // No template here: each tap gives the notice (109101).
        EXPECT_EQ(TakeHandledOf({109101}).size(), 1u);
    }
}

TEST_F(SurveyButton, ACollapseUndoneWithinItsSlideKeepsTheButtonShown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Form(), nullptr);
    const engine::Vec2 base = Button()->GetSlide().Base();
    Post(293);
    ASSERT_TRUE(UntilHandled(293));
    Pass(0.04f);
    ASSERT_NE(Form(), nullptr);
    EXPECT_GT(Form()->getPositionY(), base.y);
    Post(294);
    for (int i = 0; i < 10; ++i) {
        Pass(0.02f);
        ASSERT_NE(Form(), nullptr) << "frame " << i;
        EXPECT_TRUE(Form()->isVisible()) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(Form()->getPositionY(), base.y);
    EXPECT_EQ(Button()->GetSlide().Held(), nullptr) << "the finished slide is let go";

    // A whole collapse hides it once the slide has ended, and not before.
    Post(293);
    ASSERT_TRUE(UntilHandled(293, 2));
    Pass(0.05f);
    ASSERT_NE(Form(), nullptr);
    EXPECT_TRUE(Form()->isVisible());
    Run(0.1f);
    ASSERT_NE(Form(), nullptr);
    EXPECT_FALSE(Form()->isVisible());
    EXPECT_FLOAT_EQ(Form()->getPositionY(), base.y + PixelToPhysical(240.f));
}

TEST_F(SurveyButton, ZonesDeleteItAndMakeItAgainWithAFreshRing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Button(), nullptr);
    ASSERT_TRUE(Tap(Form()));
    EXPECT_EQ(Button()->GetRing(), nullptr);
    Post(428);
    ASSERT_TRUE(UntilHandled(428));
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Window("main_wenjuandiaocha"), nullptr);
    Post(427);
    ASSERT_TRUE(UntilHandled(427));
    ASSERT_NE(Button(), nullptr);
    EXPECT_NE(Button()->GetRing(), nullptr);
    EXPECT_NE(Window("main_wenjuandiaocha"), nullptr);
}

TEST_F(SurveyButton, SwitchedOffItIsNotMadeAgain)
{
    // The hub's start asks the same switch (the catalogue's rows show it for the start).
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Button(), nullptr);
    ASSERT_NE(Dax::CSystemSetting::GetInstance(), nullptr);
    Dax::CSystemSetting::GetInstance()->SetHideWJDC(true);
    Post(428);
    Post(427);
    ASSERT_TRUE(UntilHandled(427));
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Window("main_wenjuandiaocha"), nullptr);
    Dax::CSystemSetting::GetInstance()->SetHideWJDC(false);
    Post(427);
    ASSERT_TRUE(UntilHandled(427, 2));
    EXPECT_NE(Button(), nullptr);
}

TEST_F(SurveyButton, WithoutItsLayoutTheHubDeletesIt)
{
    m_noSurveyLayout = true;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    EXPECT_EQ(Button(), nullptr);
}

} // namespace
} // namespace hudtest

// The slide the small HUD buttons share, on a plain node with the engine's actions run by
// hand: where each message sends the form, the held action, when the form hides and
// shows, and the switch on and off by the collapse state. The hero guards are shown in
// the world (smallbtn_buttons_test).
#include <gtest/gtest.h>

#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "Utility/Utility.h"

namespace {

using Dax::CHudSlide;
using Dax::HudSlideGuard;

class HudSlideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form = engine::RefPtr<engine::Node>::adopt(new engine::Node());
        m_form->setPosition(100.f, 50.f);
        m_form->onEnter();  // as a shown window: its actions run
    }
    void TearDown() override
    {
        m_form->stopAllActions();
        m_form->onExit();
        m_form.reset();
    }
    static void Run(float seconds, float dt = 0.02f)
    {
        for (float t = 0; t < seconds - 0.0005f; t += dt)
            engine::Director::getInstance()->getActionManager()->update(dt);
    }
    engine::RefPtr<engine::Node> m_form;
};

TEST_F(HudSlideTest, TheOffsetIsConvertedOnlyWhenAsked)
{
    const struct {
        float offset;
        bool convert;
        float raisedY;
    } cases[] = {{150.f, true, 50.f + PixelToPhysical(150.f)}, {200.f, false, 250.f}, {0.f, true, 50.f}};
    for (const auto& c : cases) {
        CHudSlide slide(c.offset, c.convert, HudSlideGuard::None);
        slide.Attach(m_form.get());
        EXPECT_FLOAT_EQ(slide.Raised().x, 100.f);
        EXPECT_FLOAT_EQ(slide.Raised().y, c.raisedY) << c.offset;
    }
}

TEST_F(HudSlideTest, ACollapseMovesUpInATenthHoldsTheSlideAndHidesTheFormAtItsEnd)
{
    CHudSlide slide(200.f, false, HudSlideGuard::None);
    slide.Attach(m_form.get());
    ASSERT_TRUE(slide.Collapse());
    EXPECT_TRUE(slide.IsCollapsed());
    ASSERT_NE(slide.Held(), nullptr);
    Run(0.04f);
    slide.Update();
    EXPECT_TRUE(m_form->isVisible()) << "shown while it slides";
    EXPECT_GT(m_form->getPositionY(), 50.f);
    EXPECT_LT(m_form->getPositionY(), 250.f);
    Run(0.08f);
    slide.Update();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_FLOAT_EQ(m_form->getPositionY(), 250.f);
    EXPECT_EQ(slide.Held(), nullptr) << "the finished slide is let go";

    // The expansion shows the form at once and brings it back.
    ASSERT_TRUE(slide.Expand());
    slide.Update();
    EXPECT_TRUE(m_form->isVisible());
    Run(0.12f);
    slide.Update();
    EXPECT_FLOAT_EQ(m_form->getPositionY(), 50.f);
    EXPECT_EQ(slide.Held(), nullptr);
}

TEST_F(HudSlideTest, AnExpansionWithinTheCollapsesSlideReplacesItAndTheFormNeverHides)
{
    CHudSlide slide(240.f, true, HudSlideGuard::None);
    slide.Attach(m_form.get());
    slide.Collapse();
    Run(0.04f);
    slide.Update();
    EXPECT_GT(m_form->getPositionY(), 50.f);
    engine::RefPtr<engine::Action> hide(slide.Held());  // kept alive: a new slide is another one
    slide.Expand();
    EXPECT_NE(slide.Held(), hide);
    for (int i = 0; i < 8; ++i) {
        Run(0.02f);
        slide.Update();
        EXPECT_TRUE(m_form->isVisible()) << i;
    }
    EXPECT_FLOAT_EQ(m_form->getPositionY(), 50.f);
}

TEST_F(HudSlideTest, SwitchingOffRaisesAndHidesAtOnceAndOnFollowsTheCollapseSwitch)
{
    // Without a collapse switch the HUD counts as expanded.
    CHudSlide slide(150.f, false, HudSlideGuard::None);
    slide.Attach(m_form.get());
    slide.Collapse();
    slide.SetFormShow(false);
    EXPECT_EQ(slide.Held(), nullptr) << "placed without a slide";
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(slide.IsCollapsed());
    EXPECT_FLOAT_EQ(m_form->getPositionY(), 200.f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(m_form->getPositionY(), 200.f) << "the stopped slide does not move it on";
    slide.SetFormShow(true);
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_FALSE(slide.IsCollapsed());
    EXPECT_FLOAT_EQ(m_form->getPositionY(), 50.f);
}

TEST_F(HudSlideTest, WithoutAFormOnlyTheFlagChangesAndAttachingTakesTheBaseWhereTheFormStands)
{
    CHudSlide slide(100.f, false, HudSlideGuard::None);
    EXPECT_TRUE(slide.Collapse());
    EXPECT_TRUE(slide.IsCollapsed());
    slide.Update();
    slide.SetFormShow(true);
    EXPECT_EQ(slide.Held(), nullptr);
    m_form->setPosition(10.f, 20.f);
    slide.Attach(m_form.get());
    EXPECT_FLOAT_EQ(slide.Base().y, 20.f);
    EXPECT_TRUE(slide.IsCollapsed()) << "the flag outlives a form";
    slide.Detach();
    EXPECT_FALSE(slide.HasForm());
}

} // namespace

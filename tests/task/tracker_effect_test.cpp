// The tracker's accepted and goals-met effects, started by client message 375: one at a
// time, played once with the effect table's action, dropped by the tick once played.

#include "TrackerKit.h"

#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/OneAnimationShow.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"

namespace {

using namespace tracktest;

const char* const kAccepted = "animation/effect/ui/230/";
const char* const kGoalsMet = "animation/effect/ui/231/";

class TrackerEffect : public TrackerTest {
protected:
    void MoreAssets() override
    {
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", {kAccepted, kGoalsMet}));
        fixtures::EffectRecord accepted;
        accepted.key = "ui/230";
        accepted.action = 3;
        fixtures::EffectRecord met;
        met.key = "ui/231";
        met.action = 5;
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, {accepted, met}));
    }
    void Play(bool accepted)
    {
        Dax::CDataBuff b;
        b.PushBool(accepted);
        Post(375, b);
        Frames(1);
    }
    // Frames of a tenth of a second until the effect is gone; the number it took.
    int UntilGone()
    {
        int frames = 0;
        while (Tracker()->GetTaskEffect() && frames < 50) {
            Pass(0.1f);
            ++frames;
        }
        return frames;
    }
};

TEST_F(TrackerEffect, OneEffectPlaysOnceAtItsPlaceAndGoesWhenItHasPlayed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Play(true);
    COneAnimationShow* effect = Tracker()->GetTaskEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), Tracker()->GetForm());
    EXPECT_EQ(effect->getZOrder(), CTaskTrackShow::kEffectZ);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_FLOAT_EQ(effect->getPositionX(), PixelToPhysical(-80));
    EXPECT_FLOAT_EQ(effect->getPositionY(), PixelToPhysical(-130));
    EXPECT_EQ(effect->GetAnimation()->GetCurAniId(), 3) << "the table's action for ui/230";
    // A second effect while this one plays is ignored, whichever kind.
    Play(true);
    Play(false);
    EXPECT_EQ(Tracker()->GetTaskEffect(), effect);
    int effects = 0;
    for (engine::Node* child : Tracker()->GetForm()->getChildren())
        effects += dynamic_cast<COneAnimationShow*>(child) != nullptr;
    EXPECT_EQ(effects, 1);
    const int frames = UntilGone();
    EXPECT_GE(frames, 1) << "it plays before it goes";
    EXPECT_LT(frames, 50) << "played once, not looping";
    for (engine::Node* child : Tracker()->GetForm()->getChildren())
        EXPECT_EQ(dynamic_cast<COneAnimationShow*>(child), nullptr) << "removed from the window";
    // Then the goals-met effect can play.
    Play(false);
    ASSERT_NE(Tracker()->GetTaskEffect(), nullptr);
    EXPECT_EQ(Tracker()->GetTaskEffect()->GetAnimation()->GetCurAniId(), 5);
}

TEST_F(TrackerEffect, AnEffectDoesNotShowAHiddenTracker)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(453);
    Frames(2);
    Play(true);
    EXPECT_NE(Tracker()->GetTaskEffect(), nullptr);
    EXPECT_FALSE(Tracker()->IsShown());
}

TEST_F(TrackerEffect, AShort375PlaysNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(375);
    Frames(2);
    EXPECT_EQ(Tracker()->GetTaskEffect(), nullptr);
}

} // namespace

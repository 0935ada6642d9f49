// The one-animation action: it plays its animation, waits for that animation
// (not another one put over it) to end, then stands the entity.

#include <gtest/gtest.h>

#include "ActionKit.h"
#include "Activity/ActionActivity.h"
#include "Activity/ActivityManage.h"

namespace {

using actiontest::TestMover;

// The tests need only that these two actions differ from each other and from standing, so that a
// change can be seen.
const Dax::EActionID kBow = static_cast<Dax::EActionID>(30);
const Dax::EActionID kWave = static_cast<Dax::EActionID>(31);
const Dax::EStateType kBusy = static_cast<Dax::EStateType>(5);

class ActionActivityTest : public actiontest::ActionTest {};

TEST_F(ActionActivityTest, PlaysItsAnimationAndStandsWhenItHasEnded) {
    TestMover m(1);
    Dax::CActionActivity* act = new Dax::CActionActivity(&m, kBow, kBusy);
    EXPECT_EQ(act->GetActivityType(), Dax::EActivity_Base);
    m.AppendActivity(act);
    m.Update(0.1f);
    EXPECT_EQ(m.GetActionID(), kBow);
    EXPECT_EQ(m.GetState(), kBusy);
    // Half a second passes without effect: the end comes from the shown animation and not from
    // elapsed time.
    for (int i = 0; i < 5; ++i) m.Update(0.1f);
    EXPECT_EQ(m.GetCurActivity(), act) << "the animation has not ended";
    // The flag is set by hand, so the test decides the exact frame on which the animation ends.
    m.Show()->ended = true;
    m.Update(0.1f);
    EXPECT_EQ(m.GetCurActivity(), nullptr);
    EXPECT_EQ(m.GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(m.GetActionID(), Dax::EActionID_Stand);
}

TEST_F(ActionActivityTest, AnotherAnimationOverItsOwnIsWaitedOut) {
    TestMover m(1);
    m.AppendActivity(new Dax::CActionActivity(&m, kBow, kBusy));
    m.Update(0.1f);
    m.SetActionID(kWave, false);
    m.Show()->ended = true;
    for (int i = 0; i < 5; ++i) m.Update(0.1f);
    EXPECT_NE(m.GetCurActivity(), nullptr) << "the other animation's end does not count";
    EXPECT_EQ(m.GetActionID(), kWave);
    // Cleared before its own animation returns. Left at true, the flag of the other animation
    // would end the action on the very next update.
    m.Show()->ended = false;
    m.SetActionID(kBow, false);
    m.Update(0.1f);
    EXPECT_NE(m.GetCurActivity(), nullptr) << "its own animation again, not yet ended";
    m.Show()->ended = true;
    m.Update(0.1f);
    EXPECT_EQ(m.GetCurActivity(), nullptr);
    EXPECT_EQ(m.GetActionID(), Dax::EActionID_Stand);
}

// The queue is driven directly, as there is no mover to own one. A single update has to start the
// action and be done with it, without touching the null entity.
TEST_F(ActionActivityTest, WithoutAnEntityItEndsAtItsStart) {
    Dax::CActivityManage queue;
    queue.InsertActivity(new Dax::CActionActivity(nullptr, kBow, kBusy));
    EXPECT_TRUE(queue.Update(0.1f));
}

}  // namespace

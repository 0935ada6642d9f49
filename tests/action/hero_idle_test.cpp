// The hero's idle wait on the hero itself: "RoleIdle" on the hero's own
// dispatcher for every second it stands, "RoleIdleOver" once when a new action
// cancels the wait.

#include <gtest/gtest.h>

#include "Activity/StateActivity.h"
#include "Activity/WaitActivity.h"
#include "HeroMoveFixture.h"

namespace {

class IdleCount : public CObjectBase {
public:
    void OnIdle(Event&) { ++idle; }
    void OnOver(Event&) { ++over; }
    int idle = 0, over = 0;
};

class HeroIdleTest : public movetest::HeroMoveBase {};

TEST_F(HeroIdleTest, TheStandingHeroIsIdleEverySecondUntilANewAction) {
    Place(10, 10);
    IdleCount count;
    m_hero->AddEventListener(CRoleIdleEvent::EventName, &count, &IdleCount::OnIdle);
    m_hero->AddEventListener(CRoleIdleOverEvent::EventName, &count, &IdleCount::OnOver);
    m_hero->AppendActivity(new Dax::CWaitActivity(m_hero, nullptr, -1.f, 60.f, nullptr, 0));
    Frames(1, 0.25f);  // the start
    Frames(3, 0.25f);
    EXPECT_EQ(count.idle, 0);
    Frames(1, 0.25f);  // one second
    EXPECT_EQ(count.idle, 1);
    Frames(10, 0.25f);
    EXPECT_EQ(count.idle, 3);
    EXPECT_EQ(count.over, 0);
    EXPECT_EQ(HeadType(), Dax::EActivity_Wait_Type) << "the wait has no end of its own";
    m_hero->DoActivity(new Dax::CStateActivity(m_hero, Dax::EStateType_Stand, Dax::EActionID_Stand));
    EXPECT_EQ(count.over, 1);
    Frames(2, 0.25f);
    EXPECT_EQ(count.idle, 3);
    EXPECT_EQ(count.over, 1);
    m_hero->RemoveEventListener(&count);
}

}  // namespace

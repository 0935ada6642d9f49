// The inner-force shield on the hero and on other players: pose, animation,
// the hero's report when its shield goes down, memory shortage, and actions
// that push in front of the shield or replace it.

#include <gtest/gtest.h>

#include <vector>

#include "Activity/PlayerNeiLiDunAct.h"
#include "Activity/RoleNeiLiDunAct.h"
#include "Activity/StateActivity.h"
#include "Message/MsgIds.h"
#include "PlayerRideFixture.h"

namespace {

using entitytest::Posted;

// HasOtherShow is asked for this path in each test; it is how they tell whether the shield is
// visible.
const char* const kEffect = "animation/effect/uer/18/";

class ShieldTest : public ridetest::RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        EnterHero();
        // Entering may leave activities and messages behind. They are removed so that a shield
        // appended next is at the head and each message drained later belongs to the test.
        m_hero->GetActivityMgr().ClearAllActivity();
        Drain();
    }
    void TearDown() override {
        // The memory test hands the loader a pointer to a local object that no longer exists here,
        // so it is taken back before the base teardown runs.
        m_loader->SetLookSource(nullptr);
        RideTest::TearDown();
    }

    // The shield action that suits the entity: the hero's own or another player's.
    Dax::CActivity* Shield(Dax::CPlayer& p) {
        // Compares addresses, not ids: just the fixture's hero object gets the shield that
        // reports.
        if (&p == m_hero) return new Dax::CRoleNeiLiDunAct(p.GetEntityID());
        return new Dax::CPlayerNeiLiDunAct(p.GetEntityID());
    }
    static int Head(Dax::CEntity& e) {
        Dax::CActivity* head = e.GetCurActivity();
        return head ? head->GetActivityType() : -1;
    }
    static void Step(Dax::CEntity& e, int n = 1) {
        for (int i = 0; i < n; ++i) e.Update(0.05f);
    }
};

TEST_F(ShieldTest, CancellingTheHerosShieldReportsItOnceAndRemovesTheAnimation) {
    struct Case {
        const char* what;
        bool hero;
        std::vector<unsigned int> posted;
    } cases[] = {
        {"the hero's shield", true, {MsgId::kShieldDown}},
        {"another player's shield", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two branches have different pointer types, and the cast gives them CPlayer* in
        // common.
        Dax::CPlayer* p = c.hero ? static_cast<Dax::CPlayer*>(m_hero) : AddRider(5900);
        p->GetActivityMgr().ClearAllActivity();
        p->AppendActivity(Shield(*p));
        Step(*p);
        EXPECT_EQ(p->GetDirection(), PathSeek::EDirection_DownRight);
        EXPECT_EQ(static_cast<int>(p->GetActionID()), 42);
        EXPECT_TRUE(p->HasOtherShow(kEffect));
        Step(*p, 5);
        EXPECT_EQ(Head(*p), Dax::EActivity_NeiLiDun) << "the shield lasts until cancelled";
        EXPECT_TRUE(Drain().empty());

        // Cancelled twice before the queue removes it: still one report.
        p->CancelAllActivity();
        // No step lies between the two cancels, so the shield is still queued and has to remember
        // that it has already reported. For another player the list stays empty.
        p->CancelAllActivity();
        EXPECT_FALSE(p->HasOtherShow(kEffect));
        std::vector<Posted> posted = Drain();
        EXPECT_EQ(Ids(posted), c.posted);
        for (const Posted& m : posted) EXPECT_TRUE(m.payload.empty());
        Step(*p);
        EXPECT_NE(Head(*p), Dax::EActivity_NeiLiDun);
        EXPECT_TRUE(Drain().empty()) << "nothing more when it is removed";
        p->GetActivityMgr().ClearAllActivity();
    }
}

TEST_F(ShieldTest, TheHerosShieldIsOnlyForTheHero) {
    ridetest::RidePlayer* other = AddRider(5901);
    Dax::CRoleNeiLiDunAct act(other->GetEntityID());
    // The action is updated directly, outside any queue. It has to leave the other player's pose
    // and animation alone although it was given that player's id.
    act.Update(0.05f);
    EXPECT_EQ(act.GetActivityStatus(), Dax::EActivity_Wait) << "waits for a hero of that id";
    EXPECT_FALSE(other->HasOtherShow(kEffect));
    EXPECT_NE(static_cast<int>(other->GetActionID()), 42);
}

TEST_F(ShieldTest, AMemoryShortageHoldsThePoseUntilItEnds) {
    ridetest::ShortMemory memory;
    // The shortage is in force before the shield's first step, so the pose is taken but the
    // animation is held back and the status stays at Wait.
    memory.emergency = true;
    m_loader->SetLookSource(&memory);
    m_hero->AppendActivity(Shield(*m_hero));
    Step(*m_hero, 3);
    EXPECT_EQ(m_hero->GetDirection(), PathSeek::EDirection_DownRight);
    EXPECT_EQ(static_cast<int>(m_hero->GetActionID()), 42);
    EXPECT_FALSE(m_hero->HasOtherShow(kEffect));
    ASSERT_EQ(Head(*m_hero), Dax::EActivity_NeiLiDun);
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Wait);
    memory.emergency = false;
    // One step after the shortage ends is enough; the same queued action goes on and nobody has to
    // append it again.
    Step(*m_hero);
    EXPECT_TRUE(m_hero->HasOtherShow(kEffect));
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(ShieldTest, AnActionInFrontKeepsTheAnimationAndOneQueuedInPlaceRemovesIt) {
    m_hero->AppendActivity(Shield(*m_hero));
    Step(*m_hero);
    // Kept to show later that the very same object comes back to the head, not a new shield.
    Dax::CActivity* shield = m_hero->GetCurActivity();
    ASSERT_TRUE(m_hero->HasOtherShow(kEffect));

    m_hero->GetActivityMgr().InsertFrontAct(new Dax::CStateActivity(m_hero, Dax::EStateType_Stand, Dax::EActionID_Stand));
    Step(*m_hero);
    EXPECT_TRUE(m_hero->HasOtherShow(kEffect)) << "the action in front runs with the shield on";
    Step(*m_hero, 2);
    EXPECT_EQ(m_hero->GetCurActivity(), shield);
    EXPECT_EQ(shield->GetActivityStatus(), Dax::EActivity_Doing) << "resumed, not restarted";
    EXPECT_TRUE(m_hero->HasOtherShow(kEffect));
    EXPECT_TRUE(Drain().empty());

    // Unlike the insertion in front, this cancels the shield: the animation is gone and the report
    // is posted before the next step. The steps that follow just clear it from the queue.
    m_hero->DoActivity(new Dax::CStateActivity(m_hero, Dax::EStateType_Stand, Dax::EActionID_Stand));
    EXPECT_FALSE(m_hero->HasOtherShow(kEffect));
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kShieldDown});
    Step(*m_hero, 2);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_NeiLiDun));
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Stand);
}

}  // namespace

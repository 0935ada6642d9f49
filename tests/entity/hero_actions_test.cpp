// The hero's own actions beside walking and jumping: the sit-down request, the
// hero's meditation with its panel messages, and the reach-out to a selected
// target.

#include <gtest/gtest.h>

#include "Activity/RequestSitdown.h"
#include "Activity/RoleAutoAttackSelTarg.h"
#include "Activity/RoleSitdownActivity.h"
#include "EntityKit.h"
#include "HeroMoveFixture.h"
#include "Message/MsgIds.h"

namespace {

using Dax::SSitdownParams;

class HeroActionTest : public movetest::HeroMoveBase {
protected:
    SSitdownParams Sit(unsigned char type, unsigned long long partner = 0) {
        SSitdownParams p;
        p.nType = type;
        p.nFirstID = movetest::kHeroId;
        p.nFirstX = 263;
        p.nFirstY = 263;
        p.nSecondID = partner;
        return p;
    }
};

TEST_F(HeroActionTest, TheSitDownRequestAsksAtItsStartAndAgainWhenCancelledRunning) {
    Place(10, 10);
    m_hero->SetActionID(Dax::EActionID_Walk, false);
    Dax::CRequestSitdown* request = new Dax::CRequestSitdown();
    m_hero->AppendActivity(request);
    // Cancelled before it ran: not ended, nothing sent.
    m_hero->CancelAllActivity();
    EXPECT_EQ(request->GetActivityStatus(), Dax::EActivity_Wait);
    EXPECT_EQ(CountRequests(MsgId::kRequestSitdown), 0);
    Frames(1);
    EXPECT_EQ(CountRequests(MsgId::kRequestSitdown), 1);
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Stand);
    Frames(5);
    EXPECT_EQ(HeadType(), Dax::EActivity_RequestSitdown);  // waits for the answer
    m_hero->CancelAllActivity();
    EXPECT_EQ(CountRequests(MsgId::kRequestSitdown), 2);
    Frames(1);
    EXPECT_EQ(HeadType(), Dax::EActivity_Wait_Type);  // only the standing hero's idle wait
}

TEST_F(HeroActionTest, TheHeroMeditationOpensAndReopensThePanelInOrder) {
    Place(10, 10);
    Dax::CRoleSitdownActivity* sit = new Dax::CRoleSitdownActivity(Sit(1));
    m_hero->AppendActivity(sit);
    Frames(1);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kDazuoPanelOpen});
    EXPECT_EQ(sit->GetActivityType(), Dax::EActivity_RoleSitdown);

    sit->Reset(Sit(2, 900));
    EXPECT_EQ(Ids(Drain()), (std::vector<unsigned int>{MsgId::kSitTypeChanged, MsgId::kDazuoPanelClose,
                                                       MsgId::kDazuoPartnerClose, MsgId::kDazuoPanelOpen}));
    EXPECT_EQ(CountRequests(MsgId::kRequestSitdown), 0);

    // Cancelled while running it asks the server to stop; its end closes the panel.
    m_hero->CancelAllActivity();
    EXPECT_EQ(CountRequests(MsgId::kRequestSitdown), 1);
    Frames(1);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kDazuoPanelClose});
    EXPECT_EQ(HeadType(), -1);
}

TEST_F(HeroActionTest, AMeditationCancelledBeforeItStartsSendsNothing) {
    Place(10, 10);
    Dax::CRoleSitdownActivity* sit = new Dax::CRoleSitdownActivity(Sit(1));
    sit->CancelActivity();
    delete sit;
    EXPECT_EQ(CountRequests(MsgId::kRequestSitdown), 0);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(HeroActionTest, TheReachOutDropsAVanishedTargetEveryThreeTenths) {
    Place(10, 10);
    Dax::CRoleAutoAttackSelTarg::Timer() = 0.f;
    m_hero->GetConcurActivityMgr().InsertActivity(new Dax::CRoleAutoAttackSelTarg());
    m_hero->GetConcurActivityMgr().Update(0.f);  // its start
    // A target that was on the map when chosen and has left it since.
    ASSERT_TRUE(m_registry->AddEntity(new entitytest::TestEntity(99, Dax::ECT_MONSTER)));
    ASSERT_TRUE(m_hero->SetTargetID(99));
    m_registry->DeleteEntity(99ull);
    m_hero->GetConcurActivityMgr().Update(0.2f);
    EXPECT_EQ(m_hero->GetTargetID(), 99u);
    // Busy: the target is kept.
    m_hero->AppendActivity(new Dax::CRequestSitdown());
    m_hero->GetConcurActivityMgr().Update(0.2f);
    EXPECT_EQ(m_hero->GetTargetID(), 99u);
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->GetConcurActivityMgr().Update(0.2f);
    EXPECT_EQ(m_hero->GetTargetID(), 99u);
    m_hero->GetConcurActivityMgr().Update(0.2f);
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    EXPECT_TRUE(m_hero->GetConcurActivityMgr().HasActivity(Dax::EActivity_AutoAttackSelTarg));
}

}  // namespace

// A jump on the way of a cross-map travel: the travel is cancelled, the jump runs,
// and a one-shot wait resumes the travel from a record it owns. The sanitizer build
// catches the record freed twice or never.

#include <gtest/gtest.h>

#include "Activity/MapSearch.h"
#include "Activity/WaitActivity.h"
#include "HeroMoveFixture.h"

namespace {

using PathSeek::Position;

class MapSearchJump : public movetest::HeroMoveBase {
protected:
    void SetSP(int sp) { m_hero->_AddSP(sp - m_hero->GetSP()); }
    Dax::CMapSearch* Search() {
        Dax::CActivity* head = m_hero->GetCurActivity();
        return head && head->GetActivityType() == Dax::EActivity_MapSearch ? static_cast<Dax::CMapSearch*>(head)
                                                                              : nullptr;
    }
    // Travelling towards (40, 10), then a jump from (10, 10) to (10, 13).
    void JumpOnTheWay() {
        Place(10, 10);
        SetSP(50);
        m_hero->DoActivity(new Dax::CMapSearch(movetest::kMapId, Position(40, 10), Dax::CMapSearch::EType_Player));
        Frames(1);
        ASSERT_NE(Search(), nullptr);
        m_hero->StartJump(Position(10, 13), false);
        ASSERT_TRUE(m_hero->HasActivity(Dax::EActivity_RoleJump));
        ASSERT_TRUE(m_hero->HasActivity(Dax::EActivity_Wait_Type));
    }
};

TEST_F(MapSearchJump, TheTravelResumesAfterTheJumpAndGoesOnToItsTarget) {
    JumpOnTheWay();
    if (HasFatalFailure()) return;
    bool resumed = false;
    for (int i = 0; i < 300 && !resumed; ++i) {
        Frames(1);
        resumed = !m_hero->HasActivity(Dax::EActivity_RoleJump) && Search() != nullptr;
    }
    ASSERT_TRUE(resumed);
    EXPECT_EQ(Search()->GetTarMapID(), movetest::kMapId);
    EXPECT_EQ(Search()->GetTarPositon(), Position(40, 10));
    EXPECT_EQ(Search()->GetType(), Dax::CMapSearch::EType_Player);
    for (int i = 0; i < 2000 && m_hero->HasActivity(Dax::EActivity_MapSearch); ++i) Frames(1);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_MapSearch));
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), Position(40, 10));
}

TEST_F(MapSearchJump, AResumptionCancelledBeforeItRanFreesItsRecord) {
    JumpOnTheWay();
    if (HasFatalFailure()) return;
    // Cancelled and removed before its callback: the record goes with the wait.
    m_hero->CancelAllActivity();
    m_hero->GetActivityMgr().ClearAllActivity();
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_Wait_Type));
    EXPECT_EQ(HeadType(), -1);
}

// The resumption only reads its record: one on the stack is never freed by it.
TEST_F(MapSearchJump, GoingOnWithATravelLeavesTheRecordToItsOwner) {
    Place(10, 10);
    Dax::SMapSearchContinuation record;
    record.nTarMapId = movetest::kMapId;
    record.nTarX = 30;
    record.nTarY = 12;
    record.nType = Dax::CMapSearch::EType_Task;
    m_hero->GoOnMapSearch(&record);
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->GetTarPositon(), Position(30, 12));
    EXPECT_EQ(Search()->GetType(), Dax::CMapSearch::EType_Task);
    EXPECT_EQ(record.nTarX, 30);
    m_hero->GoOnMapSearch(nullptr);
    EXPECT_EQ(Search()->GetTarPositon(), Position(30, 12)) << "no record, nothing queued";
}

}  // namespace

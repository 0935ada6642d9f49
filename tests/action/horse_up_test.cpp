// Riders and the mounting hop: a jump hides the mount only over walls and water,
// the riding state plays the hop in front of what the player was doing, and the
// hero's path-finding mark rises above the mount and comes down with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activity/HorseUpActivity.h"
#include "Activity/JumpActivity.h"
#include "Activity/MapSearch.h"
#include "Engine/Node.h"
#include "Logic/Mount/HorseLogic.h"
#include "PlayerRideFixture.h"
#include "ShowObject/COtherShow.h"

namespace {

using PathSeek::Position;
using ridetest::kStage;

// Compared with the mount layer's folder throughout, and also among the looks SetUp writes, so the
// fixture has art for it.
const char* const kMountUp = "animation/mountup/7/";
const int kWallX = 40;  // column 40 is a wall from row 28 to row 32

// An action that counts its start and running steps.
class Busy : public Dax::CActivity {
public:
    // The count tells a resumed action from a restarted one: it must still be 1 after the hop has
    // been put in front and has finished.
    bool InitActivity() override {
        ++inits;
        return CActivity::InitActivity();
    }
    // Returning true keeps the action running, so it stays in the queue until a test or the
    // teardown removes it.
    bool DoActivity(float) override {
        ++steps;
        return true;
    }
    Dax::Activity_Type GetActivityType() override { return Dax::EActivity_Move; }
    int inits = 0, steps = 0;
};

class HorseUpTest : public ridetest::RideTest {
protected:
    // The base set-up comes first because the map and loader it leaves are replaced here by ones
    // that know the wall and the extra looks.
    void SetUp() override {
        RideTest::SetUp();
        // The display map with a wall beside its water strip.
        std::vector<std::string> rows(80, std::string(80, '.'));
        for (int x = 10; x < 15; ++x) rows[playertest::kWaterY][x] = '~';
        // Rows are indexed by y first. The wall is five tiles high, so a jump along row 30 from
        // column 38 to 42 has to cross it.
        for (int y = 28; y <= 32; ++y) rows[y][kWallX] = '#';
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = entitytest::Grid(rows);
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        // Emptying the pointer first destroys the old map before the new one is constructed; a
        // single reset with the new object would have both alive at once. The loader below is
        // replaced the same way.
        m_map.reset();
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(1001);
        // Despite the name, the answer expected for a tile inside the wall is false.
        ASSERT_FALSE(m_map->bIsBlock(kWallX, 30));
        // The path-finding mark beside the figures and mounts.
        std::vector<std::string> looks = Looks();
        for (const char* f : {"animation/mountup/7/", "animation/mountdown/7/", "animation/effect/other/17/"})
            looks.push_back(f);
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        m_loader.reset();
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_logic.reset(new Dax::CHorseLogic());
    }
    void TearDown() override {
        // The logic was created last and goes first, while what the base fixture set up still
        // exists.
        m_logic.reset();
        RideTest::TearDown();
    }

    // Puts a rider straight into the saddle without the hop: the horse id and the ride look are
    // set separately, and the mount layer is checked before the test begins.
    ridetest::RidePlayer* Mounted(unsigned long long id, Position at) {
        ridetest::RidePlayer* p = AddRider(id, 1, static_cast<unsigned short>(at.x), static_cast<unsigned short>(at.y));
        p->_SetHorseID(kStage);
        p->_ChangeRide(kStage);
        EXPECT_EQ(PartFolder(*p, EDressUp_MountUp), kMountUp);
        return p;
    }
    // Reads the queue by emptying it, head first, until the pop gives null. The actions are then
    // inserted again in the order they were popped, which leaves the queue as it was: the hop
    // still plays first afterwards.
    static std::vector<int> QueueTypes(Dax::CEntity& e) {
        Dax::CActivityManage& queue = e.GetActivityMgr();
        std::vector<Dax::CActivity*> all;
        while (Dax::CActivity* a = queue.PopCurActivity()) all.push_back(a);
        std::vector<int> types;
        for (Dax::CActivity* a : all) {
            types.push_back(a->GetActivityType());
            queue.InsertActivity(a);
        }
        return types;
    }
    // Gives -999 when there is no mark or it has no node, a value that cannot pass for the heights
    // 0 and 40 the tests expect.
    static float MarkY(Dax::CMapSearch& search) {
        COtherShow* mark = search.GetAniOtherShow();
        return mark && mark->GetNode() ? mark->GetNode()->getPosition().y : -999.f;
    }

    std::unique_ptr<Dax::CHorseLogic> m_logic;
};

TEST_F(HorseUpTest, AJumpHidesTheMountOnlyOverWallsAndWater) {
    struct Case {
        const char* what;
        Position from, to;
        bool hidden;
    } cases[] = {
        {"over dry walkable ground", Position(30, 40), Position(34, 44), false},
        {"across the water strip", Position(12, 3), Position(12, 8), true},
        {"across the wall", Position(38, 30), Position(42, 30), true},
        {"on the spot", Position(30, 50), Position(30, 50), false},
    };
    // Riders from earlier cases are not removed, so each case needs its own id: 601 to 604.
    unsigned long long id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ridetest::RidePlayer* p = Mounted(++id, c.from);
        p->AppendActivity(new Dax::CJumpActivity(p, c.from, c.to));
        // A step of no time starts the jump, so the mount's visibility is checked before the rider
        // has travelled.
        p->Update(0.f);
        EXPECT_EQ(PartFolder(*p, EDressUp_MountUp), c.hidden ? "" : kMountUp);
        // At most 400 steps of 0.05 s, or 20 s; a jump that never ends fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 400 && p->GetCurActivity(); ++i) p->Update(0.05f);
        ASSERT_EQ(p->GetCurActivity(), nullptr);
        EXPECT_EQ(PartFolder(*p, EDressUp_MountUp), kMountUp) << "shown again at the end";
        EXPECT_EQ(p->GetHorseID(), kStage);
    }
}

TEST_F(HorseUpTest, MountingHopsFirstAndThenResumesWhatThePlayerWasDoing) {
    ridetest::RidePlayer* p = AddRider(700, 1, 30, 30);
    Busy* busy = new Busy();
    p->AppendActivity(busy);
    // Starts the action before the hop arrives, so its start count is already 1.
    p->Update(0.05f);
    p->SetState(static_cast<Dax::EStateType>(3));
    p->SetActionID(static_cast<Dax::EActionID>(77), false);

    m_logic->_ResRidingState(700, kStage, 1);
    // The hop is followed by a state action that puts back state 3 and action 77, and only then by
    // the interrupted action.
    EXPECT_EQ(QueueTypes(*p), std::vector<int>({Dax::EActivity_HorseUp, Dax::EActivity_State, Dax::EActivity_Move}));
    EXPECT_FALSE(p->IsCanDoNewActivity());
    p->Update(0.f);
    EXPECT_EQ(static_cast<int>(p->GetActionID()), 27);
    // The hop takes at most 0.5 s: its top is at 0.3 s, it is still in the air at 0.4 s and down
    // at 0.5 s. The horse id stays 0 until the landing.
    p->Update(0.3f);
    EXPECT_NEAR(p->GetBodyShow()->GetYPiexDiff(), -150.f, 0.01f) << "the top of the hop";
    EXPECT_EQ(p->GetHorseID(), 0);
    p->Update(0.1f);
    EXPECT_EQ(p->GetHorseID(), 0) << "still in the air at 0.4 s";
    p->Update(0.1f);
    EXPECT_EQ(p->GetHorseID(), kStage);
    EXPECT_EQ(PartFolder(*p, EDressUp_MountUp), kMountUp);
    EXPECT_FLOAT_EQ(p->GetBodyShow()->GetYPiexDiff(), 0.f);
    // Next the state the player had is put back, and in the same frame the old head goes on.
    const int steps = busy->steps;
    // The state action ends within this update and the interrupted action gets its step in the
    // same one, hence exactly one more step.
    p->Update(0.05f);
    EXPECT_EQ(static_cast<int>(p->GetState()), 3);
    EXPECT_EQ(static_cast<int>(p->GetActionID()), 77);
    EXPECT_EQ(p->GetCurActivity(), busy);
    EXPECT_EQ(busy->inits, 1) << "resumed, not restarted";
    EXPECT_EQ(busy->steps, steps + 1);

    // Dismounting is at once; other ride values and unknown players change nothing.
    m_logic->_ResRidingState(700, 0, 7);
    EXPECT_EQ(p->GetHorseID(), kStage);
    m_logic->_ResRidingState(701, kStage, 1);
    // A ride value of 0 takes the mount off without queueing anything, so the interrupted action
    // is still at the head.
    m_logic->_ResRidingState(700, 0, 0);
    EXPECT_EQ(p->GetHorseID(), 0);
    EXPECT_EQ(PartFolder(*p, EDressUp_MountUp), "");
    EXPECT_EQ(p->GetCurActivity(), busy);
}

TEST_F(HorseUpTest, TheTravelMarkRisesAboveTheMountAndComesDownWithIt) {
    EnterHero();
    m_hero->SetTile(20, 20, true);
    Dax::CMapSearch* search = new Dax::CMapSearch(1001, Position(40, 40), Dax::CMapSearch::EType_Player);
    m_hero->AppendActivity(search);
    // Called directly because this test never updates the hero; the mark appears without any
    // travelling.
    search->_AutoMoveShow();
    ASSERT_NE(search->GetAniOtherShow(), nullptr);
    EXPECT_FLOAT_EQ(MarkY(*search), 0.f);
    m_logic->_ResRidingState(m_hero->GetEntityID(), kStage, 1);
    // The mark is already raised though no frame of the hop has run: it does not wait for the
    // landing as the horse id does.
    EXPECT_FLOAT_EQ(MarkY(*search), 40.f);
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityType(), Dax::EActivity_HorseUp);

    // Riding, with the travel at the head again: dismounting brings the mark down.
    m_hero->GetActivityMgr().ClearAllActivity();
    // The mark is taken off the hero as well as the queue being cleared, so the second half starts
    // with neither.
    m_hero->RemoveOtherShow(Dax::CMapSearch::kShowFolder);
    // Only the id is set, not the ride look, so the 40 found below comes from the horse id alone.
    m_hero->_SetHorseID(kStage);
    search = new Dax::CMapSearch(1001, Position(40, 40), Dax::CMapSearch::EType_Player);
    m_hero->AppendActivity(search);
    search->_AutoMoveShow();
    EXPECT_FLOAT_EQ(MarkY(*search), 40.f);
    m_logic->_ResRidingState(m_hero->GetEntityID(), 0, 0);
    EXPECT_FLOAT_EQ(MarkY(*search), 0.f);
    EXPECT_EQ(m_hero->GetHorseID(), 0);
    m_hero->GetActivityMgr().ClearAllActivity();
}

}  // namespace

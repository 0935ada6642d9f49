// Movers: the movement messages with their path runs, stops and slides, the
// walk along the way, the jump lock, and the small geometry helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Activity/FightActivity.h"
#include "Activity/JumpActivity.h"
#include "Activity/MoveActivity.h"
#include "EntityFixture.h"
#include "EntityKit.h"
#include "Eneity/Mover.h"
#include "SDK/core/CDataBuff.h"
#include "World/GameMap.h"

namespace {

using Dax::CDataBuff;
using Dax::CMover;
using Dax::GameMap;
using PathSeek::Position;
using entitytest::TestShow;

// Mover with a show object of its own, so messages and updates can run without the rest of the
// world. The template and instance hooks do nothing; the class type is chosen by the caller, since
// a pet follows other rules for a new path.
class TestMover : public CMover {
public:
    explicit TestMover(Dax::EClassType type = Dax::ECT_MOVER) : m_type(type) {
        // StartMsg and PointMsg put the same id, 7, at the head of the messages they build.
        _SetEntityID(7);
        m_pShowObject = TestShow::create();
        // This reference is the mover's own; the destructor gives it back.
        m_pShowObject->retain();
    }
    ~TestMover() override {
        // Queued activities may hold a pointer to this mover, as the jump made with &pet does, so
        // they are cleared while the object is still whole and its show still exists.
        m_activityMgr.ClearAllActivity();
        if (m_pShowObject) m_pShowObject->release();
        m_pShowObject = nullptr;
    }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    // Records the height instead of passing it on, which is how the jump test can see that the
    // mover is off the ground.
    void SetOffsetY(float offset) override { lastOffset = offset; }
    // The show object's tile, as the base class placed it.
    engine::Vec2 ShowAt() const { return m_pShowObject->getPosition(); }
    float lastOffset = 0.f;

private:
    Dax::EClassType m_type;
};

// Copies the contents out, because the callers' buffer is a local that ends with their return.
std::vector<char> Bytes(CDataBuff& b) { return std::vector<char>(b.GetData(), b.GetData() + b.GetLength()); }

// Layout: 8-byte id, pixel x and y, run count, then one byte per run. A run holds the direction in
// its top three bits and the number of tiles in the low five: 0x44 is direction 2 for 4 tiles,
// 0x82 is direction 4 for 2 tiles. The count is passed apart from the runs so that the two can
// disagree.
std::vector<char> StartMsg(short x, short y, short count, const std::vector<unsigned char>& runs) {
    CDataBuff b;
    b.PushUInt64(7);
    b.PushShort(x);
    b.PushShort(y);
    b.PushShort(count);
    for (unsigned char r : runs) b.PushChar(static_cast<char>(r));
    return Bytes(b);
}

std::vector<char> PointMsg(short x, short y) {
    CDataBuff b;
    b.PushUInt64(7);
    b.PushShort(x);
    b.PushShort(y);
    return Bytes(b);
}

// Writes each node as (x,y,direction), so one string comparison covers length, order and content.
// Directions run from 0 to 7; the start node shows 8.
std::string Dump(const Dax::CPathWay& way) {
    std::string s;
    for (const PathSeek::PathwayNode& n : way.GetWay())
        s += "(" + std::to_string(n.x) + "," + std::to_string(n.y) + "," + std::to_string(n.eDirection) + ")";
    return s;
}

class MoverTest : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        mapw::MapEntry entry;
        entry.id = 1001;
        // 20 x 12, open but for a wall at x = 3 on row 2 and a water tile at (1, 8).
        std::vector<std::string> rows(12, std::string(20, '.'));
        rows[2][3] = '#';
        // Rows are indexed as [y][x], so this is x = 1, y = 8.
        rows[8][1] = '~';
        entry.grid = entitytest::Grid(rows);
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new GameMap());
        m_map->LoadMap(1001);
        // Stops the case here if the map did not load; every expected tile below depends on its
        // size.
        ASSERT_EQ(m_map->GetXTiledNum(), 20);
        m_mover.reset(new TestMover());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the mover goes first, then the map, then what the base fixture
        // built.
        m_mover.reset();
        m_map.reset();
        EntityTest::TearDown();
    }
    bool Send(unsigned int id, const std::vector<char>& msg) {
        return m_mover->MessageProc(id, msg.data(), static_cast<unsigned int>(msg.size()));
    }
    // Tile and pixel are set separately, so both must be given to agree. The pixel is the middle
    // of the 25-pixel tile: (10, 5) gives (263, 138).
    void Place(int x, int y) {
        m_mover->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), true);
        m_mover->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
    }
    // An empty queue gives -1, so a comparison fails cleanly instead of reading through a null
    // head.
    int HeadType() {
        Dax::CActivity* head = m_mover->GetCurActivity();
        return head ? head->GetActivityType() : -1;
    }
    // Frames of dt until the queue is empty, at most n.
    int RunQueue(float dt, int n) {
        for (int i = 0; i < n; ++i) {
            m_mover->Update(dt);
            if (!m_mover->GetCurActivity()) return i + 1;
        }
        return n;
    }

    std::unique_ptr<GameMap> m_map;
    std::unique_ptr<TestMover> m_mover;
};

TEST_F(MoverTest, StartMoveRecordBuildsTheWayFromItsRuns) {
    Place(10, 5);
    // The three ids are handled alike. Way and queue are emptied for each, since a path that
    // arrives during a walk is merged with it instead of starting a new one.
    for (unsigned int id : {101110u, 101111u, 101122u}) {
        m_mover->GetActivityMgr().ClearAllActivity();
        m_mover->GetPathWay().ClearPathWay();
        EXPECT_TRUE(Send(id, StartMsg(260, 135, 3, {0x44, 0x82, 0x40})));
        // Pixel (260, 135) is tile (10, 5). 0x44 leads 4 right to (14,5), 0x82 leads 2 down to
        // (14,7), and 0x40 has length 0 yet still adds a node, on the same tile with direction 2.
        EXPECT_EQ(Dump(m_mover->GetPathWay()), "(10,5,8)(14,5,2)(14,7,4)(14,7,2)") << id;
        ASSERT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 2u) << id;
        EXPECT_EQ(HeadType(), Dax::EActivity_Move);
    }
}

// One start message and the way it must leave. x and y are pixels, and count is what the message
// claims, not the size of runs.
struct RunCase {
    const char* what;
    short x, y, count;
    std::vector<unsigned char> runs;
    const char* way;  // "" : nothing happens
};

TEST_F(MoverTest, PathRunsStopAtTheDataAndTheMapEdge) {
    const RunCase cases[] = {
        {"run count 0", 260, 135, 0, {0x44}, ""},
        {"negative run count", 260, 135, -2, {0x44, 0x82}, ""},
        {"count larger than the runs", 260, 135, 32767, {0x44}, "(10,5,8)(14,5,2)"},
        {"cut short after two", 260, 135, 3, {0x44, 0x82}, "(10,5,8)(14,5,2)(14,7,4)"},
        {"a run leaving the map drops the rest", 260, 135, 3, {0x44, 0x5f, 0x82}, "(10,5,8)(14,5,2)"},
        {"a run above the top", 260, 135, 1, {0x06}, "(10,5,8)"},
        {"negative start to the nearest tile", -40, -3, 1, {0x42}, "(0,0,8)(2,0,2)"},
        {"start beyond the map to its last tile", 5000, 135, 1, {0xc2}, "(19,5,8)(17,5,6)"},
    };
    // A way of the start node alone still queues both activities, as the run above the top shows:
    // 6 tiles up from row 5 would be row -1, so the run is dropped and the start stays. 0x5f fails
    // likewise, 31 tiles right of x = 14 on a map 20 wide.
    for (const RunCase& c : cases) {
        m_mover->GetActivityMgr().ClearAllActivity();
        m_mover->GetPathWay().ClearPathWay();
        Place(10, 5);
        Send(101110, StartMsg(c.x, c.y, c.count, c.runs));
        EXPECT_EQ(Dump(m_mover->GetPathWay()), c.way) << c.what;
        EXPECT_EQ(m_mover->GetActivityMgr().GetActivityCount(), std::string(c.way).empty() ? 0u : 2u) << c.what;
    }
}

TEST_F(MoverTest, ShortMovementMessagesChangeNothing) {
    Place(4, 4);
    for (unsigned int id : {101110u, 101115u, 101116u, 101109u, 101128u}) {
        std::vector<char> msg = id == 101110u ? StartMsg(260, 135, 1, {0x44}) : PointMsg(300, 300);
        // A start message with one run has 15 bytes, so 13 ends inside the run count; a point
        // message has 12, so 11 lacks the last byte of y.
        msg.resize(id == 101110u ? 13 : 11);
        Send(id, msg);
        EXPECT_EQ(m_mover->GetTileX(), 4) << id;
        EXPECT_EQ(m_mover->GetPathWay().GetPathNum(), 0) << id;
        EXPECT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 0u) << id;
    }
}

TEST_F(MoverTest, StopRecordsAreOneStop) {
    for (unsigned int id : {101115u, 101116u, 101109u, 101121u, 101123u}) {
        // Idle on its own tile: nothing.
        m_mover->GetActivityMgr().ClearAllActivity();
        m_mover->GetPathWay().ClearPathWay();
        Place(4, 4);
        const engine::Vec2 before = m_mover->ShowAt();
        // Pixel (103, 120) lies in tile (4, 4) but off its middle; the show must not shift for
        // that.
        EXPECT_TRUE(Send(id, PointMsg(4 * 25 + 3, 4 * 25 + 20)));
        EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(4, 4)) << id;
        EXPECT_EQ(m_mover->ShowAt().x, before.x) << id;

        // Idle elsewhere: the mover and its show go to the server's tile.
        Send(id, PointMsg(9 * 25 + 1, 6 * 25 + 1));
        EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(9, 6)) << id;
        EXPECT_NE(m_mover->ShowAt().x, before.x) << id;

        // Off the map: the nearest map tile.
        Send(id, PointMsg(-30, 20000));
        EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(0, 11)) << id;

        // Walking: the way is cut at the stop, the walk goes on to it.
        Place(2, 3);
        // 8 tiles right from (2,3), so the way ends at (10,3) and the stop at (6,3) lies on it.
        Send(101110, StartMsg(2 * 25, 3 * 25, 1, {0x48}));
        ASSERT_EQ(HeadType(), Dax::EActivity_Move);
        Send(id, PointMsg(6 * 25, 3 * 25));
        EXPECT_EQ(Dump(m_mover->GetPathWay()), "(2,3,8)(6,3,8)") << id;
        // No Update has run since the message, so the walk is still waiting to start.
        EXPECT_EQ(m_mover->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Wait) << id;

        // Walking, stop off the way: put there, the walk ends.
        Send(id, PointMsg(15 * 25, 10 * 25));
        EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(15, 10)) << id;
        EXPECT_TRUE(m_mover->GetCurActivity()->ActivityIsOver()) << id;

        // Fighting: nothing.
        m_mover->GetActivityMgr().ClearAllActivity();
        m_mover->AppendActivity(new Dax::CFightActivity());
        Send(id, PointMsg(1 * 25, 1 * 25));
        EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(15, 10)) << id;
    }
}

TEST_F(MoverTest, MoveToSlidesThenStands) {
    Place(2, 2);
    Send(101110, StartMsg(50, 50, 1, {0x48}));
    ASSERT_EQ(HeadType(), Dax::EActivity_Move);
    EXPECT_TRUE(Send(101128, PointMsg(312, 140)));
    // The walk was stopped at its tile; the slide and the standing follow.
    EXPECT_EQ(HeadType(), Dax::EActivity_Move);
    // At most 0.2 seconds for the whole slide; the empty queue checked at the end proves that it
    // was enough. Pixel (312, 140) is tile (12, 5).
    RunQueue(0.02f, 10);
    EXPECT_EQ(m_mover->GetPixelX(), 312.f);
    EXPECT_EQ(m_mover->GetPixelY(), 140.f);
    EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(12, 5));
    EXPECT_EQ(m_mover->GetPathWay().GetPathNum(), 0);
    EXPECT_EQ(m_mover->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(m_mover->GetActionID(), Dax::EActionID_Stand);
    EXPECT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 0u);
}

TEST_F(MoverTest, WalksTheWayTileByTile) {
    Place(2, 4);
    m_mover->_SetMoveSpeed(100);
    Send(101110, StartMsg(2 * 25 + 12, 4 * 25 + 12, 2, {0x43, 0x62}));
    EXPECT_EQ(Dump(m_mover->GetPathWay()), "(2,4,8)(5,4,2)(7,6,3)");
    // Up to ten seconds of frames. The mover must end exactly in the middle of tile (7, 6), not
    // merely somewhere inside it.
    RunQueue(1.f / 60.f, 600);
    EXPECT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 0u);
    EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(7, 6));
    EXPECT_EQ(m_mover->GetPixelX(), 7 * 25 + 13.f);
    EXPECT_EQ(m_mover->GetPixelY(), 6 * 25 + 13.f);
    EXPECT_EQ(m_mover->GetState(), Dax::EStateType_Stand);
}

TEST_F(MoverTest, WalkSpeedIsCappedThenHalvedOnWater) {
    Place(1, 8);
    m_mover->_SetMoveSpeed(800);
    Dax::CMoveActivity walk(m_mover.get());
    // The speed of 800 is capped at 640 and then halved by the water under the mover: 320 in one
    // second. On dry ground half a second gives the same 320, from the full 640.
    EXPECT_FLOAT_EQ(walk.ComputeStep(1.f), 320.f);
    Place(5, 5);
    EXPECT_FLOAT_EQ(walk.ComputeStep(0.5f), 320.f);
}

TEST_F(MoverTest, ANewPathWhileWalkingIsMergedAndAForeignOnePlacesTheMover) {
    Place(2, 3);
    Send(101110, StartMsg(2 * 25, 3 * 25, 1, {0x48}));
    ASSERT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 2u);
    // Far off the way: code 3, the mover goes to the new start, no second walk is queued.
    Send(101110, StartMsg(12 * 25, 9 * 25, 1, {0x02}));
    EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(12, 9));
    EXPECT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 2u);
    EXPECT_EQ(Dump(m_mover->GetPathWay()), "(12,9,8)(12,7,0)");
}

TEST_F(MoverTest, APetInAJumpIgnoresANewPath) {
    TestMover pet(Dax::ECT_PET);
    pet.SetTile(4, 4, true);
    // The queue takes over the jump allocated here. It stays the only activity, since the path
    // message adds neither a way nor a walk.
    pet.AppendActivity(new Dax::CJumpActivity(&pet, Position(4, 4), Position(6, 4)));
    std::vector<char> msg = StartMsg(100, 100, 1, {0x44});
    pet.MessageProc(101110, msg.data(), static_cast<unsigned int>(msg.size()));
    EXPECT_EQ(pet.GetPathWay().GetPathNum(), 0);
    EXPECT_EQ(pet.GetActivityMgr().GetActivityCount(), 1u);
}

TEST_F(MoverTest, JumpHoldsTheMoveLockAndLands) {
    Place(4, 4);
    m_mover->_SetMoveSpeed(100);
    m_mover->OnFirstJump(Position(4, 4), Position(8, 4));
    ASSERT_EQ(HeadType(), Dax::EActivity_Jump);
    // A frame of no length starts the jump, which is when the lock is taken; queuing alone does
    // not show it.
    m_mover->Update(0.f);
    EXPECT_EQ(m_mover->GetReferMove(), 1);
    m_mover->Update(0.2f);
    // Pixel y grows downwards, so a negative offset is upwards.
    EXPECT_LT(m_mover->lastOffset, 0.f);  // in the air
    RunQueue(0.1f, 100);
    EXPECT_EQ(m_mover->GetActivityMgr().GetActivityCount(), 0u);
    EXPECT_EQ(m_mover->GetReferMove(), 0);
    EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(8, 4));
    EXPECT_EQ(m_mover->GetState(), Dax::EStateType_Stand);

    // A second jump in mid-air turns towards the new target.
    m_mover->OnFirstJump(Position(8, 4), Position(12, 4));
    m_mover->Update(0.f);
    m_mover->Update(0.1f);
    // Sent while the first jump still heads for (12, 4). One landing, at (8, 9), and a lock back
    // at 0 show that the turn left no extra hold behind.
    m_mover->OnSecondJump(Position(8, 9));
    RunQueue(0.1f, 200);
    EXPECT_EQ(Position(m_mover->GetTileX(), m_mover->GetTileY()), Position(8, 9));
    EXPECT_EQ(m_mover->GetReferMove(), 0);
}

TEST_F(MoverTest, CountersSpeedAndGeometry) {
    // Lowering a counter that is already 0 leaves it there, so an unmatched release cannot cancel
    // a later hold.
    m_mover->LessenReferMove();
    EXPECT_EQ(m_mover->GetReferMove(), 0);
    m_mover->AddReferMove();
    m_mover->AddReferMove();
    m_mover->LessenReferMove();
    EXPECT_EQ(m_mover->GetReferMove(), 1);
    m_mover->LessenReferJump();
    EXPECT_EQ(m_mover->GetReferJump(), 0);

    m_mover->_SetMoveSpeed(300);
    // The sum stops at 0 rather than -200, so adding 120 afterwards gives 120 and not -80.
    m_mover->_AddMoveSpeed(-500);
    EXPECT_EQ(m_mover->GetMoveSpeed(), 0);
    m_mover->_AddMoveSpeed(120);
    EXPECT_EQ(m_mover->GetMoveSpeed(), 120);

    // The left edge: a step left keeps the tile.
    Place(0, 5);
    EXPECT_EQ(m_mover->GetCanPassTargetByTileNum(PathSeek::EDirection_Left, 3), Position(0, 5));
    // The wall at (3, 2) stops a pass to the right from (0, 2) at (2, 2).
    Place(0, 2);
    EXPECT_EQ(m_mover->GetCanPassTargetByTileNum(PathSeek::EDirection_Right, 6), Position(2, 2));
    Place(5, 5);
    EXPECT_EQ(m_mover->GetCanPassTargetByTileNum(PathSeek::EDirection_DownRight, 2), Position(7, 7));

    float vx = 1.f, vy = 1.f;
    // (138, 138) is the mover's own pixel on tile (5, 5). With no distance there is no direction,
    // and both parts must come out 0 instead of a division by zero.
    m_mover->GetComponentSpeed(Position(138, 138), 50.f, vx, vy);
    EXPECT_EQ(vx, 0.f);
    EXPECT_EQ(vy, 0.f);
    // A 30-40-50 triangle: at speed 50 the parts equal the distances.
    m_mover->GetComponentSpeed(Position(138 + 30, 138 + 40), 50.f, vx, vy);
    EXPECT_FLOAT_EQ(vx, 30.f);
    EXPECT_FLOAT_EQ(vy, 40.f);

    // The scene's y grows upwards: 12 rows of 25.
    float x = 10.f, y = 40.f;
    m_mover->_ConvertPixelToShow(x, y);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(y, 260.f);
}

}  // namespace

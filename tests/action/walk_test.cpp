// Walking a mover's way and the placement actions: the frame's speed, the
// diagonal step and its tile change, the frame a way point on the own tile
// costs, the wind-down to a stop tile, a walk that ignores cancelling, and the
// server's move-to that places at once (or reports a point off the map).

#include <gtest/gtest.h>

#include "ActionKit.h"
#include "Activity/MoveActivity.h"
#include "Activity/MoveTo.h"
#include "Activity/StateActivity.h"

namespace {

using actiontest::TestMover;
using PathSeek::Position;

class WalkTest : public actiontest::ActionTest {};

// The cap is 640 and water halves. 800 on water gives 640 / 2 = 320, whereas halving first would
// give 400, which is below the cap and would pass unchanged. At 300 the cap plays no part, so only
// the halving shows.
TEST_F(WalkTest, SpeedIsCappedFirstThenHalvedOnWater) {
    struct Case {
        const char* what;
        unsigned short speed;
        int row;
        float perSecond;
    } cases[] = {
        {"800 on water", 800, actiontest::kWaterRow, 320.f},
        {"800 on land", 800, 2, 640.f},
        {"300 on water", 300, actiontest::kWaterRow, 150.f},
        {"300 on land", 300, 2, 300.f},
    };
    for (const Case& c : cases) {
        TestMover m(1);
        m._SetMoveSpeed(c.speed);
        Place(m, 12, c.row);
        // Sixteen tiles are 400 pixels, far more than the 64 covered in the measured tenth of a
        // second at full speed, so arriving cannot cut the distance short.
        m.StartMove(Way({{12, c.row}, {28, c.row}}));
        m.Update(0.01f);  // starts
        m.Update(0.01f);  // drops the own tile
        const float before = m.GetPixelX();
        for (int i = 0; i < 10; ++i) m.Update(0.01f);
        EXPECT_NEAR(m.GetPixelX() - before, c.perSecond * 0.1f, 0.01f) << c.what;
        EXPECT_EQ(m.GetPixelY(), c.row * 25.f + 13.f) << c.what;
    }
}

TEST_F(WalkTest, ADiagonalStepChangesTheTileOnceBothAxesHaveGone24Pixels) {
    TestMover m(1);
    m._SetMoveSpeed(100);
    Place(m, 2, 8);
    m.StartMove(Way({{2, 8}, {6, 12}}));
    m.Update(1.f / 60.f);
    m.Update(1.f / 60.f);  // drops the own tile
    int frames = 0;
    // The bound keeps a mover that never changes its tile from hanging the test; the count then
    // fails below.
    while (m.GetTileX() == 2 && frames < 100) {
        m.Update(1.f / 60.f);
        ++frames;
    }
    // 100 x 0.7071 / 60 = 1.18 pixels a frame on each axis: 24 pixels take 21 frames.
    EXPECT_EQ(frames, 21);
    // Both coordinates change in the same frame. After 20 frames the mover has gone 23.57 pixels
    // on each axis and is still on (2, 8), and the 21st takes it to 24.75.
    EXPECT_EQ(Position(m.GetTileX(), m.GetTileY()), Position(3, 9));
    EXPECT_EQ(m.GetDirection(), PathSeek::EDirection_DownRight);
    // The pixel position runs on through the tile change: it is neither snapped to a centre nor
    // set back to 24.
    EXPECT_NEAR(m.GetPixelX() - (2 * 25.f + 13.f), 21 * 100.0 * 0.7071 / 60.0, 0.01);
    EXPECT_FLOAT_EQ(m.GetPixelX() - (2 * 25.f + 13.f), m.GetPixelY() - (8 * 25.f + 13.f));
}

TEST_F(WalkTest, AWayPointOnTheOwnTileCostsAFrameWithoutMoving) {
    TestMover m(1);
    m._SetMoveSpeed(100);
    Place(m, 4, 2);
    m.StartMove(Way({{4, 2}, {8, 2}}));
    // The way still holds the tile the mover stands on, and that is the point which costs the
    // extra frame.
    ASSERT_EQ(m.GetPathWay().GetPathNum(), 2);
    m.Update(0.1f);
    EXPECT_EQ(m.GetState(), 3) << "walking from the start";
    EXPECT_EQ(m.GetActionID(), Dax::EActionID_Walk);
    const float x = m.GetPixelX();
    m.Update(0.1f);
    EXPECT_EQ(m.GetPixelX(), x);
    EXPECT_EQ(m.GetPathWay().GetPathNum(), 1);
    m.Update(0.1f);
    // 100 pixels a second for 0.1 seconds is 10 pixels, the first real movement and only on the
    // third update.
    EXPECT_FLOAT_EQ(m.GetPixelX(), x + 10.f);
    for (int i = 0; i < 200 && HeadType(m) != -1; ++i) m.Update(0.1f);
    EXPECT_EQ(Position(m.GetTileX(), m.GetTileY()), Position(8, 2));
    // Compared exactly, since adding up steps could leave a small remainder that only the snap
    // removes.
    EXPECT_EQ(m.GetPixelX(), 8 * 25.f + 13.f) << "snapped to the centre when the way is used up";
    EXPECT_EQ(m.GetState(), Dax::EStateType_Stand);
}

TEST_F(WalkTest, AMonstersWalkGoesOnThroughACancel) {
    TestMover m(1);
    m._SetMoveSpeed(200);
    Place(m, 2, 2);
    m.StartMove(Way({{2, 2}, {6, 2}}));
    m.Update(0.05f);
    Dax::CActivity* walk = m.GetCurActivity();
    ASSERT_NE(walk, nullptr);
    // The return value is true although nothing was cancelled: the status stays at doing, so a
    // caller cannot tell from the result that the walk stopped.
    EXPECT_TRUE(walk->CancelActivity());
    EXPECT_EQ(walk->GetActivityStatus(), Dax::EActivity_Doing);
    // A new action given over it waits until the way is walked.
    m.DoActivity(new Dax::CStateActivity(&m, Dax::EStateType_Dead, Dax::EActionID_Stand));
    int frames = 0;
    while (HeadType(m) == Dax::EActivity_Move && frames < 200) {
        m.Update(0.05f);
        ++frames;
    }
    // Four tiles are 100 pixels, at 10 pixels a frame. More than five frames shows that the walk
    // was really finished and not cut off by the new action.
    EXPECT_GT(frames, 5);
    EXPECT_EQ(Position(m.GetTileX(), m.GetTileY()), Position(6, 2));
    // The waiting action gets its start only on an update after the walk has left the head of the
    // queue.
    m.Update(0.05f);
    EXPECT_EQ(m.GetState(), Dax::EStateType_Dead);
}

// Winding down picks its target from the stop tile if one is set and from the facing otherwise.
// With neither, or when the mover is already on the target tile, a single update ends it.
TEST_F(WalkTest, WindingDownWalksToTheStopTileOrEndsFacingNone) {
    struct Case {
        const char* what;
        PathSeek::EDirection facing;
        int stopX, stopY;  // (0, 0): none set
        Position ends;
        bool moves;
    } cases[] = {
        {"facing none, no stop tile", PathSeek::EDirection_None, 0, 0, Position(10, 10), false},
        {"no stop tile: the next one ahead", PathSeek::EDirection_Right, 0, 0, Position(11, 10), true},
        {"a stop tile set", PathSeek::EDirection_Right, 10, 11, Position(10, 11), true},
        {"already on the stop tile", PathSeek::EDirection_Up, 10, 10, Position(10, 10), false},
    };
    for (const Case& c : cases) {
        TestMover m(1);
        m._SetMoveSpeed(200);
        Place(m, 10, 10);
        // Two pixels off, 265 instead of 263, so that a snap to the centre can be told from
        // staying put.
        m.SetPixel(10 * 25.f + 15.f, 10 * 25.f + 13.f);  // a little off the centre
        // The qualified call goes straight to the base class version and bypasses any override in
        // the mover.
        m.CEntity::SetDirection(c.facing);
        // Run by hand outside the mover's queue, so the test can set the status itself and count
        // the updates until it is over.
        Dax::CMoveActivity walk(&m);
        walk.InitActivity();
        // Zero in both fields means no stop tile, so in that case the setters are not called at
        // all.
        if (c.stopX || c.stopY) {
            walk.SetStopX(c.stopX);
            walk.SetStopY(c.stopY);
        }
        walk.SetActivityStatus(Dax::EActivity_Leave);
        int frames = 0;
        while (!walk.ActivityIsOver() && frames < 100) {
            walk.Update(0.05f);
            ++frames;
        }
        EXPECT_EQ(Position(m.GetTileX(), m.GetTileY()), c.ends) << c.what;
        if (c.moves) {
            EXPECT_GT(frames, 1) << c.what;
            EXPECT_EQ(m.GetPixelX(), c.ends.x * 25.f + 13.f) << c.what;
            EXPECT_EQ(m.GetPixelY(), c.ends.y * 25.f + 13.f) << c.what;
        } else {
            EXPECT_EQ(frames, 1) << c.what;
        }
        if (c.facing == PathSeek::EDirection_None) {
            EXPECT_EQ(m.GetPixelX(), 10 * 25.f + 15.f) << "ends without moving or snapping";
        }
    }
}

// Valid tiles run from 0 to 39 across and 0 to 19 down. In each case the tile ahead lies outside,
// and the wind-down still has to end, on the same tile and on its centre.
TEST_F(WalkTest, WindingDownAtTheMapsEdgeStaysOnTheMap) {
    // The map is 40 x 20 tiles: the tile ahead of these is off it.
    struct Case {
        const char* what;
        int x, y;
        PathSeek::EDirection facing;
    } cases[] = {
        {"left edge facing left", 0, 5, PathSeek::EDirection_Left},
        {"top edge facing up", 5, 0, PathSeek::EDirection_Up},
        {"corner facing up-left", 0, 0, PathSeek::EDirection_UpLeft},
        {"right edge facing right", 39, 5, PathSeek::EDirection_Right},
        {"bottom edge facing down", 5, 19, PathSeek::EDirection_Down},
    };
    for (const Case& c : cases) {
        TestMover m(1);
        m._SetMoveSpeed(200);
        Place(m, c.x, c.y);
        m.CEntity::SetDirection(c.facing);
        Dax::CMoveActivity walk(&m);
        walk.InitActivity();
        walk.SetActivityStatus(Dax::EActivity_Leave);
        int frames = 0;
        while (!walk.ActivityIsOver() && frames < 100) {
            walk.Update(0.05f);
            ++frames;
        }
        // The loop also ends at its limit of 100 frames, so being over has to be checked
        // separately.
        EXPECT_TRUE(walk.ActivityIsOver()) << c.what;
        EXPECT_EQ(Position(m.GetTileX(), m.GetTileY()), Position(c.x, c.y)) << c.what;
        EXPECT_EQ(m.GetPixelX(), c.x * 25.f + 13.f) << c.what;
        EXPECT_EQ(m.GetPixelY(), c.y * 25.f + 13.f) << c.what;
    }
}

// The pixel position is taken over in each case, but the tile only if the point converts. 312 / 25
// and 140 / 25 give tile (12, 5), while y = 503 falls in row 20, one past the last, so the tile
// stays at (3, 3).
TEST_F(WalkTest, MoveToPlacesAtOnceOrReportsAPointOffTheMap) {
    struct Case {
        const char* what;
        float x, y;
        Position tile;  // the tile afterwards
        const char* report;
    } cases[] = {
        {"on the map", 312.f, 140.f, Position(12, 5), nullptr},
        {"left of the map", -40.f, 140.f, Position(3, 3), "转换像素坐标[-40.00,140.00]到地块坐标失败"},
        {"below the map", 100.f, 20 * 25.f + 3.f, Position(3, 3), "转换像素坐标[100.00,503.00]到地块坐标失败"},
    };
    for (const Case& c : cases) {
        TestMover m(1);
        Place(m, 3, 3);
        // Gives the mover a way that is not yet walked, so that the empty way expected below means
        // something.
        m.StartMove(Way({{3, 3}, {9, 3}}));
        m.Update(0.1f);
        m.GetActivityMgr().ClearAllActivity();
        m.AppendActivity(new Dax::CMoveTo(&m, c.x, c.y));
        ASSERT_EQ(HeadType(m), Dax::EActivity_MoveTo);
        m.Update(0.1f);
        EXPECT_EQ(m.GetPixelX(), 3 * 25.f + 13.f) << "nothing before the first running frame";
        m.Update(0.1f);
        // The exact point is kept and not snapped: 312 stays 312, though the centre of tile 12 is
        // 313.
        EXPECT_EQ(m.GetPixelX(), c.x) << c.what;
        EXPECT_EQ(m.GetPixelY(), c.y) << c.what;
        EXPECT_EQ(Position(m.GetTileX(), m.GetTileY()), c.tile) << c.what;
        EXPECT_EQ(m.GetPathWay().GetPathNum(), 0) << c.what;
        EXPECT_EQ(HeadType(m), -1) << c.what;
        // Each report carries its own coordinates, so lines from other cases are not counted. The
        // case without a report searches for the common part of the text and expects none, which
        // holds only because it comes first in the table.
        EXPECT_EQ(LogLines("Report.zip", c.report ? c.report : "到地块坐标失败"), c.report ? 1 : 0) << c.what;
    }
}

}  // namespace

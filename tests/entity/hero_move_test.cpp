// The hero's own movement: tap-to-walk and its reports, turning and stopping,
// jumps with aiming, the landing search and the stamina rules, a jump inside a
// cross-map search, the server's corrections, direction reversal and the camera.

#include <gtest/gtest.h>

#include <cmath>

#include "Activity/MapSearch.h"
#include "Activity/RequestSitdown.h"
#include "Activity/RoleJumpActiviy.h"
#include "Activity/RoleMoveActivity.h"
#include "Activity/RoleStopMove.h"
#include "Activity/StateActivity.h"
#include "Engine/Node.h"
#include "HeroMoveFixture.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/SceneMgr.h"

namespace {

using Dax::CActivity;
using Dax::CDataBuff;
using Dax::CDataParse;
using PathSeek::Position;
using movetest::Request;

// Each test places the hero, calls it directly, runs frames and then reads the requests, events
// and activity queue that the base fixture collected. Tiles are 25 pixels wide and high, and the
// expectations use a map of 80 by 40 tiles, so columns end at 79 and rows at 39.
class HeroMoveTest : public movetest::HeroMoveBase {
protected:
    // _AddSP takes a change and not a level, so the difference to the current value is passed:
    // with 50 in hand, SetSP(14) adds -36.
    void SetSP(int sp) { m_hero->_AddSP(sp - m_hero->GetSP()); }
    // The hero rewrites the position through the pointer. Taking the target by value keeps the
    // caller's case table unchanged.
    Position Revised(Position target) {
        m_hero->_ReviseJumpTargetPos(&target);
        return target;
    }
    // Builds the body of a server position message: the 64-bit hero id, then x and y in pixels as
    // 16-bit values, twelve bytes in all. The order must match what OnRoleStopMove and _OnMoveTo
    // read.
    std::vector<char> PointMsg(short x, short y) {
        CDataBuff b;
        b.PushUInt64(movetest::kHeroId);
        b.PushShort(x);
        b.PushShort(y);
        // The bytes are copied out because the buffer is local and its data ends with it.
        return std::vector<char>(b.GetData(), b.GetData() + b.GetLength());
    }
    std::vector<std::string> m_reports;
    // Takes over the recorder's single onEvent hook, so a test that calls this cannot also install
    // a handler of its own. The cast depends on the event name matching the event class.
    void ListenReports() {
        Listen("Report_Message");
        m_recorder.onEvent = [this](Event& e) {
            if (e.name == "Report_Message") m_reports.push_back(static_cast<CReportMessageEvent&>(e).strText);
        };
    }
};

// ---- walking ----

TEST_F(HeroMoveTest, ATapOnTheOwnTileOnlyTurnsAndStands) {
    Place(10, 10);
    m_hero->SetState(static_cast<Dax::EStateType>(3));
    // The walk action is set first so that the stand action expected below must come from the tap
    // and cannot be left over.
    m_hero->SetActionID(Dax::EActionID_Walk, false);
    m_hero->StartMove(Position(10, 10), true);
    EXPECT_EQ(HeadType(), -1);
    EXPECT_EQ(m_hero->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Stand);
    // A tile has no direction to itself, so the expected value is taken from the same map function
    // instead of a fixed constant.
    EXPECT_EQ(m_hero->GetDirection(), Dax::GameMap::GetDirection(Position(10, 10), Position(10, 10)));
    EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), 0);

    // With an action running nothing changes at all.
    m_hero->SetActionID(Dax::EActionID_Walk, false);
    m_hero->AppendActivity(new Dax::CRequestSitdown());
    m_hero->StartMove(Position(10, 10), true);
    EXPECT_EQ(HeadType(), Dax::EActivity_RequestSitdown);
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Walk);
}

TEST_F(HeroMoveTest, ATapWalksThereAndReportsThePath) {
    Place(10, 10);
    m_hero->StartMove(Position(14, 10), true);
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleMove);
    EXPECT_EQ(m_hero->GetActivityMgr().GetActivityCount(), 2u);
    Frames(1);
    const Request* walk = LastRequest(MsgId::kHeroMoveRequest);
    // The asserted pointer guards the dereference below: without a recorded request the test stops
    // here instead of crashing.
    ASSERT_NE(walk, nullptr);
    // Start (262, 262), one step byte right 4, reserved 0.
    const std::vector<char> expected = {1, 6, 1, 6, 0, 1, 0x44, 0, 0, 0, 0};
    // Numbers are sent high byte first: 1, 6 is 1 * 256 + 6 = 262. After the two start
    // coordinates, 0, 1 is the count of step bytes, 0x44 the single step, and the last four zeros
    // the reserved field.
    EXPECT_EQ(walk->bytes, expected);
    // The frame limit turns a walk that does not end into failed expectations below instead of a
    // hanging test.
    for (int i = 0; i < 200 && HeadType() != -1; ++i) Frames(1);
    EXPECT_EQ(m_hero->GetTileX(), 14);
    EXPECT_EQ(m_hero->GetTileY(), 10);
    EXPECT_EQ(m_hero->GetState(), Dax::EStateType_Stand);
}

TEST_F(HeroMoveTest, WalkReportStepsRunLengthEncoded) {
    // A step byte holds the direction in its top three bits and the run length in the lower five.
    // Four tiles right is 2 << 5 | 4 = 0x44, and three up-left is 7 << 5 | 3 = 0xE3. Five bits
    // hold at most 31, so 70 tiles split into 31 + 31 + 8. A run of exactly 31 is followed by a
    // byte of length zero, 0x40, while 30 fits in one byte.
    struct Case {
        const char* what;
        Position from;
        std::vector<Position> way;
        std::vector<unsigned char> steps;
    } cases[] = {
        {"right then up", Position(10, 10), {{10, 10}, {14, 10}, {14, 6}}, {0x44, 0x04}},
        {"31 right", Position(0, 0), {{0, 0}, {31, 0}}, {0x5F, 0x40}},
        {"30 right", Position(0, 0), {{0, 0}, {30, 0}}, {0x5E}},
        {"70 right", Position(0, 0), {{0, 0}, {70, 0}}, {0x5F, 0x5F, 0x48}},
        {"3 up-left", Position(10, 10), {{10, 10}, {7, 7}}, {0xE3}},
        {"down, left", Position(5, 5), {{5, 8}, {2, 8}}, {0x83, 0xC3}},
    };
    for (const Case& c : cases) {
        Dax::CPathWay way;
        PathSeek::PathwayList points;
        // The nodes carry no direction, so the encoder has to work it out from the coordinates.
        for (const Position& p : c.way) points.push_back(PathSeek::PathwayNode(p.x, p.y, PathSeek::EDirection_None));
        way.SetPathWay(points, c.way.front());
        std::vector<unsigned char> steps;
        // The start tile is passed separately from the way. In the "down, left" case the way
        // begins at (5, 8), and the three steps down from (5, 5) must still be encoded.
        Dax::CRoleMoveActivity::BuildSteps(c.from, way, c.way.back(), steps);
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST_F(HeroMoveTest, AnUnreachableTileFromAClosedPocketBecomesAJump) {
    Place(movetest::kPocketX, movetest::kPocketY);
    // The jump needs stamina. With too little of it the closed pocket would not lead to a jump,
    // and the test would fail for the wrong reason.
    SetSP(50);
    m_hero->StartMove(Position(20, 30), true);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleJump);
    Frames(1);
    EXPECT_EQ(CountRequests(MsgId::kHeroJumpRequest), 1);
    EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), 0);
}

TEST_F(HeroMoveTest, WalkingIsRefusedUnderTheLocksAndBuffs) {
    struct Case {
        const char* what;
        int buff;
        int moveLocks;
    } cases[] = {{"buff 1", 1, 0}, {"buff 16", 16, 0}, {"move lock", 0, 1}};
    for (const Case& c : cases) {
        Place(10, 10);
        m_hero->SetBuffFlag(c.buff);
        // The move lock is a counter, so each added reference has to be taken back after the case,
        // or the following cases would be refused by the leftover lock.
        for (int i = 0; i < c.moveLocks; ++i) m_hero->AddReferMove();
        m_hero->StartMove(Position(14, 10), true);
        EXPECT_EQ(HeadType(), -1) << c.what;
        while (m_hero->GetReferMove() > 0) m_hero->LessenReferMove();
        m_hero->SetBuffFlag(0);
    }
}

TEST_F(HeroMoveTest, ANewTapWhileWalkingKeepsTheWalkAndReportsTheNewPath) {
    Place(10, 10);
    m_hero->StartMove(Position(14, 10), true);
    Frames(1);
    m_hero->StartMove(Position(10, 14), true);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleMove);
    // The walk, then one stand action.
    EXPECT_EQ(m_hero->GetActivityMgr().GetActivityCount(), 2u);
    // No frame runs after the second tap, so its report must already have been sent when StartMove
    // returns.
    EXPECT_EQ(CountRequests(MsgId::kHeroMoveRequest), 2);
}

// ---- stopping and turning ----

TEST_F(HeroMoveTest, StopReportsTheTileCentreTwelvePixelsIn) {
    Place(20, 8);
    m_hero->StopMove(Position(20, 8));
    const Request* stop = LastRequest(MsgId::kHeroStopRequest);
    ASSERT_NE(stop, nullptr);
    CDataParse in(stop->bytes.data(), static_cast<unsigned int>(stop->bytes.size()));
    // The centre is tile * 25 + 12: 20 * 25 + 12 = 512 across and 8 * 25 + 12 = 212 down.
    EXPECT_EQ(in.ReadINT16(), 512);
    EXPECT_EQ(in.ReadINT16(), 212);
}

TEST_F(HeroMoveTest, TurningReportsOnlyAChange) {
    // The qualified call goes past the hero's own SetDirection and sets the starting direction
    // without a report. The next call then asks for the direction the hero already has.
    m_hero->CEntity::SetDirection(PathSeek::EDirection_Down);
    m_hero->SetDirection(PathSeek::EDirection_Down);
    EXPECT_EQ(CountRequests(MsgId::kHeroDirectionRequest), 0);
    m_hero->SetDirection(PathSeek::EDirection_Right);
    ASSERT_EQ(CountRequests(MsgId::kHeroDirectionRequest), 1);
    // The body is one byte with the direction number, the same 2 for right that fills the top bits
    // of a walk step.
    EXPECT_EQ(LastRequest(MsgId::kHeroDirectionRequest)->bytes, std::vector<char>{2});
    EXPECT_EQ(m_hero->GetDirection(), PathSeek::EDirection_Right);
}

TEST_F(HeroMoveTest, CancellingTheWalkReportsTheNextTileAndWalksThere) {
    Place(20, 8);
    m_hero->StartMove(Position(30, 8), true);
    Frames(3);
    ASSERT_EQ(m_hero->GetDirection(), PathSeek::EDirection_Right);
    // The walk is wound down and not cut off: the hero is between tiles, so it reports the next
    // one, column 21 with its centre at 21 * 25 + 12 = 537, and still walks there.
    m_hero->CancelAllActivity();
    const Request* stop = LastRequest(MsgId::kHeroStopRequest);
    ASSERT_NE(stop, nullptr);
    CDataParse in(stop->bytes.data(), static_cast<unsigned int>(stop->bytes.size()));
    EXPECT_EQ(in.ReadINT16(), 537);
    EXPECT_EQ(in.ReadINT16(), 212);
    // A second cancel during the wind-down must not send another stop, since the server has
    // already been told the final tile.
    m_hero->CancelAllActivity();
    EXPECT_EQ(CountRequests(MsgId::kHeroStopRequest), 1);
    for (int i = 0; i < 100 && HeadType() != -1; ++i) Frames(1);
    EXPECT_EQ(m_hero->GetTileX(), 21);
}

// ---- jumps ----

TEST_F(HeroMoveTest, AimingPullsAFarTargetBackToTheLongestJump) {
    // Distances are measured in pixels, and the shortened point is turned back into a tile by
    // dividing by 25. To the right, 263 + 350 = 613 falls in column 24; to the left, 763 - 350 =
    // 413 falls in column 16. On the diagonal each axis moves 350 / 1.414 = 247, giving about
    // (515, 510) and so tile (20, 20).
    struct Case {
        const char* what;
        Position tile;
        float px, py;
        Position target, revised;
    } cases[] = {
        {"250 px is kept", {10, 10}, 263, 263, {20, 10}, {20, 10}},
        {"500 px right becomes 350", {10, 10}, 263, 263, {30, 10}, {24, 10}},
        {"500 px left becomes 350", {30, 10}, 763, 263, {10, 10}, {16, 10}},
        {"straight up keeps the column", {10, 20}, 263, 513, {10, 2}, {10, 6}},
        {"diagonal down-left", {30, 10}, 763, 263, {10, 30}, {20, 20}},
    };
    for (const Case& c : cases) {
        Place(c.tile.x, c.tile.y, c.px, c.py);
        EXPECT_EQ(Revised(c.target), c.revised) << c.what;
    }
}

// A vertical line has no finite slope, so the aim uses a steep one instead. The sideways shift is
// small enough that the hero's column is kept: 263 - 6 = 257 still lies in column 10, which covers
// 250 to 274.
TEST_F(HeroMoveTest, AStraightJumpIsAimedAboutSixPixelsOffTheColumn) {
    // With a slope of 57 the line moves 57 down for 1 across, and 1 + 57 * 57 = 3250. A length of
    // 350 therefore splits into 350 / 57.01 = 6.14 across and 349.95 along the column.
    const float off = 350.f / std::sqrt(3250.f);  // k = 57
    struct Case {
        const char* what;
        Dax::GamePoint from, to;
        float x, y;
    } cases[] = {
        {"up: left of the column", {263, 513}, {263, 63}, 263 - off, 513 - 350 * 57 / std::sqrt(3250.f)},
        {"down: right of the column", {263, 63}, {263, 638}, 263 + off, 63 + 350 * 57 / std::sqrt(3250.f)},
        {"near: kept", {263, 263}, {263, 563}, 263, 563},
    };
    for (const Case& c : cases) {
        const Dax::GamePoint p = Dax::AimJumpPoint(c.from, c.to, 350.f);
        EXPECT_NEAR(p.x, c.x, 0.01f) << c.what;
        EXPECT_NEAR(p.y, c.y, 0.01f) << c.what;
    }
    EXPECT_NEAR(off, 6.14f, 0.01f);
}

TEST_F(HeroMoveTest, TheLandingSearchStepsBackAtMost29Tiles) {
    WriteGlobals({{500, 2000}});
    // The search starts at the target and steps back towards the hero until it finds a landing
    // tile. When the limit is used up first, the hero's own tile is returned, which means a jump
    // on the spot.
    struct Case {
        const char* what;
        int row;
        Position revised;
    } cases[] = {
        {"26 steps back", movetest::kNearWallRow, {movetest::kNearWallX - 1, movetest::kNearWallRow}},
        {"35 steps: the own tile", movetest::kFarWallRow, {5, movetest::kFarWallRow}},
    };
    for (const Case& c : cases) {
        Place(5, c.row);
        EXPECT_EQ(Revised(Position(60, c.row)), c.revised) << c.what;
    }
    // A target off the map is first clamped into it.
    Place(5, 5);
    // Column 200 becomes 79, the last one. That is 74 tiles or 1850 pixels from the hero, much
    // longer than the 350 pixels of the aiming test, and it is still expected unshortened.
    EXPECT_EQ(Revised(Position(200, 5)), Position(79, 5));
}

TEST_F(HeroMoveTest, StaminaDecidesTheFirstAndSecondJump) {
    ListenReports();
    // SP 20: the first jump goes, the second is refused (20 < 45).
    Place(10, 10);
    SetSP(20);
    m_hero->StartJump(Position(14, 10), false);
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleJump);
    // The frame lets the first jump start and send its request, so the next StartJump meets a
    // running jump and counts as the second one.
    Frames(1);
    ASSERT_EQ(CountRequests(MsgId::kHeroJumpRequest), 1);
    m_hero->StartJump(Position(16, 10), false);
    EXPECT_EQ(CountRequests(MsgId::kHeroJumpRequest), 1);
    ASSERT_EQ(m_reports.size(), 1u);
    // The text tells the player that stamina is too low for a second jump. The first jump has a
    // text of its own, checked in the next test.
    EXPECT_EQ(m_reports[0], "体力不足二跳");
    // With enough stamina the running jump is turned.
    SetSP(60);
    m_hero->StartJump(Position(16, 10), false);
    Frames(1);
    EXPECT_EQ(CountRequests(MsgId::kHeroJumpRequest), 2);
    ASSERT_NE(LastRequest(MsgId::kHeroJumpRequest), nullptr);
    // Only the first four bytes are parsed, the jump's number: 1 for a first jump and 2 for a jump
    // turned in the air.
    CDataParse second(LastRequest(MsgId::kHeroJumpRequest)->bytes.data(), 4);
    EXPECT_EQ(second.ReadINT(), 2);
}

TEST_F(HeroMoveTest, TooTiredToJumpReportsOrWalks) {
    ListenReports();
    Place(10, 10);
    SetSP(14);
    m_hero->StartJump(Position(14, 10), false);
    EXPECT_EQ(HeadType(), -1);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0], "体力不足一跳");
    // The last argument decides what happens when stamina is short: false reports it and leaves
    // the hero standing, true walks to the tile instead and adds no report.
    m_hero->StartJump(Position(14, 10), true);
    EXPECT_EQ(HeadType(), Dax::EActivity_RoleMove);
    EXPECT_EQ(m_reports.size(), 1u);
}

TEST_F(HeroMoveTest, TheJumpRequestCarriesTheStartAndTargetPixels) {
    Listen("Operator_Fun_UI_Lable");
    // The start pixels are given explicitly so that the request can be compared with exact
    // numbers.
    Place(10, 10, 262.f, 262.f);
    SetSP(50);
    m_hero->StartJump(Position(14, 10), false);
    // The event is counted before any frame has run, so StartJump itself fires it.
    EXPECT_EQ(m_recorder.Count("Operator_Fun_UI_Lable"), 1);
    Frames(1);
    const Request* jump = LastRequest(MsgId::kHeroJumpRequest);
    ASSERT_NE(jump, nullptr);
    CDataParse in(jump->bytes.data(), static_cast<unsigned int>(jump->bytes.size()));
    EXPECT_EQ(in.ReadINT(), 1);
    EXPECT_EQ(in.ReadINT16(), 2);
    EXPECT_EQ(in.ReadINT16(), 262);
    EXPECT_EQ(in.ReadINT16(), 262);
    // The target is sent as a pixel 13 into the tile, 14 * 25 + 13 = 363 and 10 * 25 + 13 = 263,
    // one more than the 12 used in the stop report.
    EXPECT_EQ(in.ReadINT16(), 363);
    EXPECT_EQ(in.ReadINT16(), 263);
    EXPECT_EQ(in.ReadINT(), 0);
    EXPECT_FALSE(in.Failed());
    // While the jump runs the hero accepts no new activity, and after the landing its move lock
    // count must be back at zero.
    EXPECT_FALSE(m_hero->IsCanDoNewActivity());
    for (int i = 0; i < 200 && HeadType() != -1; ++i) Frames(1);
    EXPECT_EQ(m_hero->GetTileX(), 14);
    EXPECT_EQ(m_hero->GetReferMove(), 0);
}

TEST_F(HeroMoveTest, JumpingIsRefusedByTheMaskTheBuffsAndTheLock) {
    Place(10, 10);
    SetSP(50);
    // For this mask true means forbidden: the jump is refused with true and the sign is lifted
    // again with false.
    m_hero->Enable(Dax::EOperateSign_Jump, true);
    m_hero->StartJump(Position(14, 10), false);
    EXPECT_EQ(HeadType(), -1);
    // The mask tells the player with one message. Draining it here lets the last check show that
    // the buff and the lock refuse without any message.
    ASSERT_EQ(Ids(Drain()), std::vector<unsigned int>{109101u});
    m_hero->Enable(Dax::EOperateSign_Jump, false);
    m_hero->SetBuffFlag(16);
    m_hero->StartJump(Position(14, 10), false);
    m_hero->SetBuffFlag(0);
    m_hero->AddReferJump();
    m_hero->StartJump(Position(14, 10), false);
    EXPECT_EQ(HeadType(), -1);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(HeroMoveTest, AJumpInsideACrossMapSearchResumesIt) {
    int resumed = 0;
    Dax::SHeroMapLinks links;
    links.goOnTrackTask = [&resumed]() { ++resumed; };
    Dax::SetHeroMapLinks(links);
    // The order matters because resumed is not reset between rounds. Kind 2 must leave it at 0 and
    // kind 1 then raises it to 1; the other way round the check for 0 would fail.
    for (int kind : {2, 1}) {
        SCOPED_TRACE(kind);
        m_hero->GetActivityMgr().ClearAllActivity();
        Place(10, 10);
        SetSP(50);
        m_hero->DoActivity(new Dax::CMapSearch(movetest::kMapId, Position(40, 10), static_cast<Dax::CMapSearch::EType>(kind)));
        Frames(1);
        ASSERT_EQ(HeadType(), Dax::EActivity_MapSearch);
        // The jump goes to a nearby tile while the search is heading for (40, 10), so a resumed
        // search still has some way to go.
        m_hero->StartJump(Position(10, 13), false);
        bool jumped = false, searchedAgain = false;
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            if (HeadType() == Dax::EActivity_RoleJump) jumped = true;
            // The search is also at the head before the jump begins, so it counts as resumed only
            // once a jump has been seen.
            if (jumped && HeadType() == Dax::EActivity_MapSearch) {
                searchedAgain = true;
                break;
            }
            // Nothing is left after the jump, as expected when the callback takes over instead of
            // a new search.
            if (jumped && HeadType() == -1) break;
        }
        EXPECT_TRUE(jumped);
        if (kind == 2) {
            ASSERT_TRUE(searchedAgain);
            // The cast relies on the head type that ended the loop. The resumed search must keep
            // the original map and tile, not the jump's landing tile.
            Dax::CMapSearch* search = static_cast<Dax::CMapSearch*>(m_hero->GetCurActivity());
            EXPECT_EQ(search->GetTarMapID(), movetest::kMapId);
            EXPECT_EQ(search->GetTarPositon(), Position(40, 10));
            EXPECT_EQ(resumed, 0);
        } else {
            EXPECT_FALSE(searchedAgain);
            EXPECT_EQ(resumed, 1);
        }
    }
}

TEST_F(HeroMoveTest, AResumeDroppedBeforeItRunsFreesItsRecord) {
    // The leak checker of the sanitizer build fails this test if the record stays behind.
    Place(10, 10);
    SetSP(50);
    m_hero->DoActivity(new Dax::CMapSearch(movetest::kMapId, Position(40, 10), Dax::CMapSearch::EType_Player));
    Frames(1);
    m_hero->StartJump(Position(10, 13), false);
    // The waiting activity shows that a resume is queued. Without this check the clear below might
    // have nothing to drop and the test would prove nothing.
    ASSERT_TRUE(m_hero->HasActivity(Dax::EActivity_Wait_Type));
    m_hero->GetActivityMgr().ClearAllActivity();
    EXPECT_EQ(HeadType(), -1);
}

// ---- the server's corrections ----

TEST_F(HeroMoveTest, TheServerStopIsIgnoredOnTheOwnTileAndWhileLeaving) {
    Place(5, 10);
    // The pixel lies in the hero's tile: 137 / 25 gives 5 and 260 / 25 gives 10. The comparison is
    // by tile, so the exact pixel does not matter here.
    const std::vector<char> same = PointMsg(137, 260);
    m_hero->OnRoleStopMove(same.data(), static_cast<unsigned int>(same.size()));
    EXPECT_EQ(HeadType(), -1);
    // A pixel a little left of or above the map truncates into the first column or row.
    const struct {
        const char* what;
        Position hero;
        short x, y;
    } edges[] = {{"x -10", {0, 10}, -10, 260}, {"y -24", {5, 0}, 137, -24}};
    // Integer division rounds towards zero, so -10 / 25 and -24 / 25 both give 0, the hero's own
    // column or row. At -25 the result would be -1.
    for (const auto& e : edges) {
        Place(e.hero.x, e.hero.y);
        const std::vector<char> msg = PointMsg(e.x, e.y);
        m_hero->OnRoleStopMove(msg.data(), static_cast<unsigned int>(msg.size()));
        EXPECT_EQ(HeadType(), -1) << e.what;
        m_hero->GetActivityMgr().ClearAllActivity();
    }
    Place(5, 10);

    m_hero->StartMove(Position(20, 10), true);
    Frames(2);
    m_hero->CancelAllActivity();  // the walk winds down
    // Pixel (300, 400) is tile (12, 16), off the row being walked, so the message is dropped
    // because of the wind-down and not because the hero already stands there.
    const std::vector<char> there = PointMsg(300, 400);
    m_hero->OnRoleStopMove(there.data(), static_cast<unsigned int>(there.size()));
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_RoleStopMove));

    m_hero->GetActivityMgr().ClearAllActivity();
    Place(20, 20);
    m_hero->OnRoleStopMove(same.data(), static_cast<unsigned int>(same.size()));
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleStopMove);
    // The correction holds one move lock and one jump lock while it runs. Both have to be released
    // at its end, or the hero could no longer walk or jump.
    EXPECT_EQ(m_hero->GetReferMove(), 1);
    EXPECT_EQ(m_hero->GetReferJump(), 1);
    Frames(3);
    EXPECT_EQ(m_hero->GetTileX(), 5);
    EXPECT_EQ(m_hero->GetTileY(), 10);
    // The hero is put on the exact pixel from the message, not on the tile's centre.
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), 137.f);
    EXPECT_FLOAT_EQ(m_hero->GetPixelY(), 260.f);
    EXPECT_EQ(m_hero->GetReferMove(), 0);
    EXPECT_EQ(m_hero->GetReferJump(), 0);

    // A stop pixel off the map lands on the nearest map tile.
    const std::vector<char> off = PointMsg(5000, 260);
    m_hero->OnRoleStopMove(off.data(), static_cast<unsigned int>(off.size()));
    Frames(3);
    EXPECT_EQ(m_hero->GetTileX(), 79);
    EXPECT_EQ(m_hero->GetTileY(), 10);

    // A cut message changes nothing: the standing hero keeps only its idle wait.
    m_hero->OnRoleStopMove(same.data(), 9);
    // Nine bytes end inside the x value. The hero stands in column 79, so a message read in full
    // would have started a correction to column 5.
    EXPECT_EQ(HeadType(), Dax::EActivity_Wait_Type);
}

TEST_F(HeroMoveTest, TheServerMoveToStopsTheWalkAndPlacesTheHero) {
    Place(10, 10);
    // Switched on first so that the check below can show the server's move clearing it.
    m_hero->EnableAutoFightAfterRelive(true);
    m_hero->StartMove(Position(20, 10), true);
    Frames(1);
    const std::vector<char> msg = PointMsg(500, 600);
    m_hero->_OnMoveTo(msg.data(), static_cast<unsigned int>(msg.size()));
    EXPECT_EQ(CountRequests(MsgId::kHeroStopRequest), 2);  // the stop, then the walk's own wind-down
    EXPECT_FALSE(m_hero->IsAutoFightAfterRelive());
    EXPECT_FALSE(m_hero->IsCanDoNewActivity());
    for (int i = 0; i < 100 && HeadType() != -1; ++i) Frames(1);
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), 500.f);
    // 600 / 25 = 24, so the row follows from the new pixel position.
    EXPECT_EQ(m_hero->GetTileY(), 24);
    EXPECT_EQ(m_hero->GetReferMove(), 0);
}

// A walk the server has already ended is not woken by a cancel into a wind-down of its own.
TEST_F(HeroMoveTest, ACancelAfterTheServersStopLeavesTheEndedWalkOver) {
    Place(10, 10);
    m_hero->StartMove(Position(20, 10), true);
    Frames(3);
    Dax::CActivity* walk = m_hero->GetCurActivity();
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleMove);
    m_hero->ForceStopMove(Position(10, 14));
    // The pointer was taken before the stop and is read before another frame runs, while the ended
    // walk still exists.
    ASSERT_EQ(walk->GetActivityStatus(), Dax::EActivity_Over);
    // The count is taken after the forced stop, so the comparison covers only what the cancel
    // sends.
    const int stops = CountRequests(MsgId::kHeroStopRequest);
    m_hero->CancelAllActivity();
    EXPECT_EQ(CountRequests(MsgId::kHeroStopRequest), stops);
    Frames(5);
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), Position(10, 14));
}

// ---- direction reversal ----

// The mirrored tile is clamped into the map: off it the tile would alias another row and
// cost the path finder a full failed search.
TEST_F(HeroMoveTest, ReversalMirrorsTheTargetThroughTheHeroClampedToTheMap) {
    // The mirrored tile is twice the hero's tile minus the tapped one, with each axis clamped
    // separately. From (78, 1) a tap on (73, 6) gives (83, -4), which becomes (79, 0).
    struct Case {
        const char* what;
        Position hero, tap, expected;
    } cases[] = {
        {"3 right walks 3 left", {10, 10}, {13, 10}, {7, 10}},
        {"2 down walks 2 up", {10, 10}, {10, 12}, {10, 8}},
        {"past the left edge", {1, 10}, {6, 10}, {0, 10}},
        {"past the bottom edge", {10, 38}, {10, 30}, {10, 39}},
        {"past the top right corner", {78, 1}, {73, 6}, {79, 0}},
    };
    for (const Case& c : cases) {
        Place(c.hero.x, c.hero.y);
        Position out;
        m_hero->_FangXiangDaoZhi(c.tap, out);
        EXPECT_EQ(out, c.expected) << c.what;
    }
    // The walk goes to the mirrored tile, on the map's edge when the mirror leaves it.
    const struct {
        const char* what;
        Position hero, tap, end;
    } walks[] = {
        {"3 right walks 3 left", {10, 10}, {13, 10}, {7, 10}},
        {"past the bottom edge", {10, 38}, {10, 30}, {10, 39}},
        {"past the right edge", {77, 10}, {72, 10}, {79, 10}},
        {"past the left edge, into the first column", {2, 10}, {7, 10}, {0, 10}},
    };
    // This buff makes StartMove itself reverse the target; above, the mirroring was called
    // directly.
    m_hero->SetBuffFlag(32);
    for (const auto& w : walks) {
        m_hero->GetActivityMgr().ClearAllActivity();
        // The old path is removed so that a tap that yields no path fails the assertion below
        // instead of showing the end of the previous case.
        m_hero->GetPathWay().ClearPathWay();
        Place(w.hero.x, w.hero.y);
        m_hero->StartMove(w.tap, true);
        Position end;
        ASSERT_TRUE(m_hero->GetPathWay().GetBackPostion(end)) << w.what;
        EXPECT_EQ(end, w.end) << w.what;
    }
}

// ---- the camera ----

TEST_F(HeroMoveTest, SetPixelMovesTheCameraAndTheMoveNode) {
    // The numbers fit a 960 by 640 view on a 2000 by 1000 pixel map. Across, the node is at -(1000
    // - 480) = -520. Pixel rows count downwards and the node's y upwards, so y = 500 gives -(1000
    // - 500 - 320) = -180. The node stays between 0 and -1040 across and between 0 and -360 in
    // height, which keeps the view inside the map.
    struct Case {
        float x, y;
        float nodeX, nodeY;
    } cases[] = {
        {1000.f, 500.f, -520.f, -180.f},  // the view centred on the hero
        {100.f, 950.f, 0.f, 0.f},         // clamped at the bottom-left corner
        {1990.f, 10.f, -1040.f, -360.f},  // clamped at the top-right corner
    };
    for (const auto& c : cases) {
        m_hero->SetPixel(c.x, c.y);
        EXPECT_FLOAT_EQ(m_hero->GetPixelX(), c.x);
        engine::Node* node = Dax::CSceneMgr::GetInstance()->GetMoveNode();
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getPosition().x, c.nodeX) << c.x;
        EXPECT_FLOAT_EQ(node->getPosition().y, c.nodeY) << c.y;
    }
}

// ---- next to a target ----

TEST_F(HeroMoveTest, MoveToAroundOfTargetTakesTheFirstDryStandableTile) {
    Place(30, 30);
    // The hero heads for a tile near the target and not for the target itself. The result depends
    // on the order in which the surrounding tiles are tried, so changing that order changes the
    // expected end.
    EXPECT_TRUE(m_hero->MoveToAroundOfTarget(22, 21));
    Position end;
    ASSERT_TRUE(m_hero->GetPathWay().GetBackPostion(end));
    // (23, 20) is water, so the column x = 21 from y = 17 is next.
    EXPECT_EQ(end, Position(21, 17));
}

}  // namespace

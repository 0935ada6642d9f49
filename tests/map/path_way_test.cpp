// A mover's way points: the merge and stop rules as one table of calls, each
// with the code the mover acts on and the way it leaves; then single merges,
// stops and queries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SDK/Map/PathWay.h"

namespace {

using Dax::CPathWay;
using PathSeek::EDirection;
using PathSeek::PathwayList;
using PathSeek::PathwayNode;
using PathSeek::Position;

// The default direction 8 is the value _ComputeDirection gives for two equal points, so a node
// written without d has no direction of travel.
PathwayNode N(int x, int y, int d = 8) { return PathwayNode(x, y, static_cast<EDirection>(d)); }

// Writes each node as (x,y,direction) with nothing between nodes, so one string comparison covers
// the points, their order and their directions. A way that has the right tiles but a wrong
// direction still fails.
std::string Dump(const CPathWay& way) {
    std::string s;
    for (const PathwayNode& n : way.GetWay())
        s += "(" + std::to_string(n.x) + "," + std::to_string(n.y) + "," + std::to_string(n.eDirection) + ")";
    return s;
}

// The first way point that movers read every frame is kept apart from the list: it
// must be the list's front after every change, and absent when the way is empty.
void ExpectFirstIsFront(const CPathWay& way, const char* what) {
    // (-7,-7) is a marker that no table row uses as a way point. If it is still there after the
    // call, the query left its output alone, which is what an empty way must do.
    Position first(-7, -7);
    const bool has = way.GetFirstPositon(first);
    // Once this holds, has is true just when the list has a node, so front() below is not called
    // on an empty list. A failing ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(has, !way.GetWay().empty()) << what;
    if (has) EXPECT_EQ(first, way.GetWay().front().GetPosition()) << what;
    else EXPECT_EQ(first, Position(-7, -7)) << what;
}

// What the search was asked, and a two-point way from the asked start to the goal.
std::vector<std::pair<Position, Position>> g_asked;
// Stands in for the path finder. It replaces whatever the list held and marks the goal with
// direction 6, so a planned way is easy to tell in a dump: asked from (5,4) to (4,6), it gives
// (5,4,8)(4,6,6).
bool FakeSeek(Position from, Position to, PathwayList& way) {
    g_asked.emplace_back(from, to);
    way.assign({N(from.x, from.y), N(to.x, to.y, 6)});
    return true;
}

// One step of a table row, held as data so that the set-up steps and the tested call run through
// the same Apply. The factories below fill it by position, so the order of the fields matters, and
// pos changes its meaning with kind.
struct Call {
    enum Kind { kSet, kStop, kPop } kind;
    PathwayList path;  // kSet
    Position pos;      // kSet: cur; kStop: the stop
    Position cur;      // kStop
};
Call Set(PathwayList path, Position cur) { return Call{Call::kSet, std::move(path), cur, {}}; }
Call Stop(Position stop, Position cur) { return Call{Call::kStop, {}, stop, cur}; }
Call Pop() { return Call{Call::kPop, {}, {}, {}}; }

// Runs one step and returns the code to compare. A pop has no code of its own, so its success is
// turned into 1 or 0; a result is therefore only meaningful together with the kind of call.
int Apply(CPathWay& way, const Call& c) {
    switch (c.kind) {
    case Call::kSet:
        return way.SetPathWay(c.path, c.pos);
    case Call::kStop:
        return way.SetStopPos(c.pos, c.cur);
    case Call::kPop: {
        Position p;
        return way.PopFirstPositon(p) ? 1 : 0;
    }
    }
    // Reached only for a kind outside the enum. No row expects -1, so such a call would show up as
    // a wrong code.
    return -1;
}

// One row: the calls in before build the state, call is the step under test, and code, after and
// searches are what it must give. The way is reached through real calls, not poked in, so the
// current point is set as well.
struct WayCase {
    const char* what;
    std::vector<Call> before;  // brings the way to its state
    Call call;
    int code;
    const char* after;
    int searches;  // how often the path finder was asked
};

class PathWayCalls : public ::testing::TestWithParam<WayCase> {
protected:
    void SetUp() override {
        // The hook is static and thus shared by all ways in the process. The old one is kept here
        // and put back in TearDown, or later tests would plan with FakeSeek.
        m_before = CPathWay::GetSeekHook();
        CPathWay::SetSeekHook(&FakeSeek);
        g_asked.clear();
    }
    void TearDown() override { CPathWay::SetSeekHook(m_before); }
    CPathWay::SeekHook m_before = nullptr;
};

TEST_P(PathWayCalls, GiveTheCodeAndTheWay) {
    const WayCase& c = GetParam();
    CPathWay way;
    // Codes of the set-up steps are not checked, but the separately kept first point is, after
    // each step, so a slip in the set-up is reported before the tested call runs.
    for (const Call& b : c.before) {
        Apply(way, b);
        ExpectFirstIsFront(way, c.what);
    }
    // Only searches made by the tested call may count, so those from the set-up steps are dropped.
    g_asked.clear();
    EXPECT_EQ(Apply(way, c.call), c.code) << c.what;
    EXPECT_EQ(Dump(way), c.after) << c.what;
    ExpectFirstIsFront(way, c.what);
    EXPECT_EQ(static_cast<int>(g_asked.size()), c.searches) << c.what;
}

// A mover that started at (1,4) towards (8,4) and now stands at (4,4).
const std::vector<Call> kWalkingEast = {Set({N(1, 4), N(8, 4, 5)}, {1, 4}), Pop()};

// Code 0 of SetPathWay has two outcomes here: an empty path leaves the way as it was, while
// several points not starting at cur are taken over. For kWalkingEast the list holds only (8,4)
// and the current point is (1,4). A path from (4,4) then starts at the next tile east, (5,4), and
// the finder is asked unless the path's second point is that tile already.
INSTANTIATE_TEST_SUITE_P(
    Table, PathWayCalls,
    ::testing::Values(
        WayCase{"an empty new path changes nothing", {Set({N(3, 3), N(6, 3, 5)}, {3, 3})}, Set({}, {3, 3}), 0,
                "(3,3,8)(6,3,5)", 0},
        WayCase{"empty way, path from cur", {}, Set({N(2, 2), N(5, 2, 5)}, {2, 2}), 1, "(2,2,8)(5,2,5)", 0},
        WayCase{"empty way, one point elsewhere", {}, Set({N(5, 2, 5)}, {2, 2}), 1, "(2,2,5)(5,2,5)", 0},
        WayCase{"empty way, several points elsewhere: taken, doubtful", {}, Set({N(4, 4), N(7, 4, 5)}, {2, 2}), 0,
                "(4,4,8)(7,4,5)", 0},
        WayCase{"joined at the way's end", {Set({N(6, 5), N(10, 5, 5)}, {6, 5})},
                Set({N(10, 5, 5), N(10, 9, 6)}, {6, 5}), 2, "(6,5,8)(10,5,5)(10,9,6)", 0},
        WayCase{"the end in another direction is united instead", {Set({N(6, 5), N(10, 5, 5)}, {6, 5})},
                Set({N(10, 5, 3), N(12, 7, 3)}, {6, 5}), 2, "(6,5,8)(10,5,3)(12,7,3)", 0},
        WayCase{"starts on a later segment", {Set({N(2, 2), N(6, 2, 5), N(6, 8, 6)}, {2, 2})},
                Set({N(6, 4), N(1, 4, 7)}, {2, 2}), 2, "(2,2,8)(6,2,5)(6,4,8)(1,4,7)", 0},
        WayCase{"from where the mover stands: one more step east, then planned", kWalkingEast,
                Set({N(4, 4), N(4, 6, 6)}, {4, 4}), 2, "(5,4,8)(4,6,6)", 1},
        WayCase{"from where the mover stands, through the step tile: no search", kWalkingEast,
                Set({N(4, 4), N(5, 4, 5), N(5, 9, 6)}, {4, 4}), 2, "(5,4,5)(5,9,6)", 0},
        WayCase{"ahead on the segment being walked", kWalkingEast, Set({N(6, 4), N(6, 9, 6)}, {4, 4}), 2,
                "(6,4,8)(6,9,6)", 0},
        WayCase{"behind the mover", kWalkingEast, Set({N(2, 4), N(2, 9, 6)}, {4, 4}), 2, "(2,4,8)(2,9,6)", 0},
        WayCase{"does not connect: put on its first tile", kWalkingEast, Set({N(20, 20), N(25, 20, 5)}, {4, 4}), 3,
                "(20,20,8)(25,20,5)", 0},
        WayCase{"stop without a way", {}, Stop({7, 3}, {4, 3}), 0, "(4,3,8)(7,3,8)", 0},
        WayCase{"stop on the way: cut there", {Set({N(4, 3), N(9, 3, 5), N(9, 8, 6)}, {4, 3})}, Stop({9, 5}, {4, 3}),
                1, "(4,3,8)(9,3,5)(9,5,8)", 0},
        WayCase{"stop on the first way point keeps nothing before it", {Set({N(4, 3), N(9, 3, 5)}, {4, 3})},
                Stop({4, 3}, {2, 3}), 1, "(4,3,8)", 0},
        WayCase{"stop on the segment being walked", kWalkingEast, Stop({6, 4}, {4, 4}), 2, "(6,4,8)", 0},
        WayCase{"stop anywhere else", {Set({N(4, 3), N(9, 3, 5)}, {4, 3})}, Stop({30, 30}, {4, 3}), 3, "(30,30,8)",
                0}));

TEST(PathWay, QueriesCountFromOne) {
    CPathWay way;
    Position p(-1, -1);
    EXPECT_FALSE(way.GetFirstPositon(p));
    EXPECT_FALSE(way.GetBackPostion(p));
    EXPECT_FALSE(way.PopFirstPositon(p));
    EXPECT_EQ(p, Position(-1, -1)) << "nothing copied from an empty way";
    way.SetPathWay({N(1, 1), N(4, 1, 5), N(4, 3, 6)}, {1, 1});
    // Positions count from 1, so in a way of three points both 0 and 4 are out of range and 3 is
    // the last point.
    EXPECT_FALSE(way.GetPositon(p, 0));
    EXPECT_FALSE(way.GetPositon(p, 4));
    ASSERT_TRUE(way.GetPositon(p, 3));
    EXPECT_EQ(p, Position(4, 3));
    ASSERT_TRUE(way.PopFirstPositon(p));
    // The current point is the one last popped. It is the start of the segment being walked, which
    // the merge and stop rules need once that point has left the list.
    EXPECT_EQ(way.GetCurPoint(), Position(1, 1));
    way.ClearPathWay();
    EXPECT_EQ(way.GetPathNum(), 0);
    EXPECT_EQ(way.GetCurPoint(), Position(1, 1)) << "clearing keeps the current point";
}

// Single calls: merging new paths in, trimming at a server stop, queries.

struct MergeCase {
    const char* what;
    PathwayList way;
    // (0,0) doubles as "nothing popped", so a row cannot use that tile as a real current point.
    Position curPoint;  // the last point taken off the front (popped first when not (0,0))
    PathwayList path;
    Position cur;
    int code;
    const char* after;
};

// No finder is put in place for this suite. Its rows therefore leave out the one case that asks
// for a search, a new path that starts at the mover's own tile in the middle of a segment.
class PathWayMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(PathWayMerge, GivesTheCodeAndTheWay) {
    const MergeCase& c = GetParam();
    CPathWay way;
    // A current point can only come from a pop, so it is put in front of the way, set and taken
    // off again. With way (8,4) and curPoint (1,4), the list is (1,4)(8,4) and, after the pop,
    // (8,4) with the mover on the segment from (1,4).
    if (c.curPoint != Position()) {
        PathwayList withCur = c.way;
        withCur.insert(withCur.begin(), N(c.curPoint.x, c.curPoint.y));
        way.SetPathWay(withCur, c.curPoint);
        Position popped;
        ASSERT_TRUE(way.PopFirstPositon(popped));
        EXPECT_EQ(popped, c.curPoint);
    } else if (!c.way.empty()) {
        // Passing the way's own front as cur makes an empty way take the list unchanged. With
        // another cur, a single point would get cur put before it, as in the row "one point
        // elsewhere".
        way.SetPathWay(c.way, c.way.front().GetPosition());
    }
    EXPECT_EQ(way.SetPathWay(c.path, c.cur), c.code) << c.what;
    EXPECT_EQ(Dump(way), c.after) << c.what;
    ExpectFirstIsFront(way, c.what);
}

// Code 2 covers each way of connecting: at the end, on a later segment, or on the segment being
// walked. The old points past the meeting place go: (6,4) lies between (6,2) and (6,8), so (6,8)
// is dropped and the new path follows (6,2). Code 3 drops the old way entirely.
INSTANTIATE_TEST_SUITE_P(
    Codes, PathWayMerge,
    ::testing::Values(
        MergeCase{"empty list changes nothing", {N(3, 3), N(6, 3, 5)}, {}, {}, {3, 3}, 0, "(3,3,8)(6,3,5)"},
        MergeCase{"empty way, path from cur", {}, {}, {N(2, 2), N(5, 2, 5)}, {2, 2}, 1, "(2,2,8)(5,2,5)"},
        MergeCase{"empty way, one point elsewhere", {}, {}, {N(5, 2, 5)}, {2, 2}, 1, "(2,2,5)(5,2,5)"},
        MergeCase{"empty way, several points elsewhere", {}, {}, {N(4, 4), N(7, 4, 5)}, {2, 2}, 0,
                  "(4,4,8)(7,4,5)"},
        MergeCase{"joined at the way's end", {N(6, 5), N(10, 5, 5)}, {}, {N(10, 5, 5), N(10, 9, 6)}, {6, 5}, 2,
                  "(6,5,8)(10,5,5)(10,9,6)"},
        // The same point in another direction is no join: (10,5) lies on the way, which is united.
        MergeCase{"end in another direction", {N(6, 5), N(10, 5, 5)}, {}, {N(10, 5, 3), N(12, 7, 3)}, {6, 5}, 2,
                  "(6,5,8)(10,5,3)(12,7,3)"},
        MergeCase{"starts on the way", {N(2, 2), N(6, 2, 5), N(6, 8, 6)}, {}, {N(6, 4), N(1, 4, 7)}, {2, 2}, 2,
                  "(2,2,8)(6,2,5)(6,4,8)(1,4,7)"},
        MergeCase{"starts on the first point", {N(2, 2), N(6, 2, 5)}, {}, {N(2, 2), N(2, 6, 6)}, {1, 1}, 2,
                  "(2,2,8)(2,6,6)"},
        MergeCase{"starts ahead on the segment being walked", {N(8, 4, 5)}, {1, 4}, {N(6, 4), N(6, 9, 6)}, {4, 4},
                  2, "(6,4,8)(6,9,6)"},
        MergeCase{"starts behind the mover", {N(8, 4, 5)}, {1, 4}, {N(2, 4), N(2, 9, 6)}, {4, 4}, 2,
                  "(2,4,8)(2,9,6)"},
        MergeCase{"does not connect", {N(8, 4, 5)}, {1, 4}, {N(20, 20), N(25, 20, 5)}, {4, 4}, 3,
                  "(20,20,8)(25,20,5)"}));

TEST(PathWay, NewPathFromCurFinishesTheStepBeforeTurning) {
    // A static can be used in the lambda without a capture, which keeps the lambda convertible to
    // a plain function like FakeSeek. Being static, it outlives the test body and has to be
    // cleared for a repeated run.
    static std::vector<std::pair<Position, Position>> asked;
    asked.clear();
    CPathWay::SeekHook before = CPathWay::GetSeekHook();
    CPathWay::SetSeekHook([](Position from, Position to, PathwayList& way) {
        asked.emplace_back(from, to);
        // The answer starts at (5,5) although the search is asked from (5,4), so the step tile is
        // missing from it and the way has to supply it.
        way.assign({N(5, 5, 3), N(6, 6, 3)});
        return true;
    });
    CPathWay way;
    way.SetPathWay({N(1, 4), N(8, 4, 5)}, {1, 4});
    Position p;
    way.PopFirstPositon(p);
    // The mover at (4,4) walks towards (8,4); the new path starts where it stands.
    EXPECT_EQ(way.SetPathWay({N(4, 4), N(4, 6, 6), N(6, 6, 3)}, {4, 4}), 2);
    // Must hold before asked[0] is read; with no search the vector would be empty.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, Position(5, 4));
    // The search goes to the last point of the new path, (6,6), not to its next corner (4,6).
    EXPECT_EQ(asked[0].second, Position(6, 6));
    // The search's way did not start on the step tile: the step is put first.
    EXPECT_EQ(Dump(way), "(5,4,5)(5,5,3)(6,6,3)");
    ExpectFirstIsFront(way, "the step put first");

    // A new path whose second point is the step tile needs no search.
    CPathWay straight;
    straight.SetPathWay({N(1, 4), N(8, 4, 5)}, {1, 4});
    straight.PopFirstPositon(p);
    // The second point (5,4) is already the tile the mover is stepping onto, so the path without
    // its first point is used as it stands.
    EXPECT_EQ(straight.SetPathWay({N(4, 4), N(5, 4, 5), N(5, 9, 6)}, {4, 4}), 2);
    EXPECT_EQ(Dump(straight), "(5,4,5)(5,9,6)");
    // Still the one search of the first half: the straight way asked for none.
    EXPECT_EQ(asked.size(), 1u);
    CPathWay::SetSeekHook(before);
}

struct StopCase {
    const char* what;
    PathwayList way;
    Position stop;
    Position cur;
    int code;
    const char* after;
};

class PathWayStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(PathWayStop, GivesTheCodeAndTheWay) {
    const StopCase& c = GetParam();
    CPathWay way;
    // An empty row leaves the way untouched, since front() on an empty list is undefined. No point
    // is popped, so the segment being walked runs from the stop call's cur to the first way point.
    if (!c.way.empty()) way.SetPathWay(c.way, c.way.front().GetPosition());
    EXPECT_EQ(way.SetStopPos(c.stop, c.cur), c.code) << c.what;
    EXPECT_EQ(Dump(way), c.after) << c.what;
    ExpectFirstIsFront(way, c.what);
}

// A stop at (9,5) lies between (9,3) and (9,8), so the last point is replaced by it with direction
// 8. A stop on the first point also ends the stretch from cur (2,3) to (4,3), yet the code is 1:
// being on the way comes before being on the walked segment. Code 2 needs a stop short of the
// first point, such as (5,3) between (2,3) and (9,3).
INSTANTIATE_TEST_SUITE_P(
    Codes, PathWayStop,
    ::testing::Values(StopCase{"no way", {}, {7, 3}, {4, 3}, 0, "(4,3,8)(7,3,8)"},
                      StopCase{"on the way, cut there", {N(4, 3), N(9, 3, 5), N(9, 8, 6)}, {9, 5}, {4, 3}, 1,
                               "(4,3,8)(9,3,5)(9,5,8)"},
                      StopCase{"on the first point", {N(4, 3), N(9, 3, 5)}, {4, 3}, {2, 3}, 1, "(4,3,8)"},
                      StopCase{"on the segment being walked", {N(9, 3, 5), N(9, 8, 6)}, {5, 3}, {2, 3}, 2,
                               "(5,3,8)"},
                      StopCase{"anywhere else", {N(4, 3), N(9, 3, 5)}, {30, 30}, {4, 3}, 3, "(30,30,8)"}));

TEST(PathWay, QueriesAndPops) {
    CPathWay way;
    Position p(-1, -1);
    EXPECT_FALSE(way.GetFirstPositon(p));
    EXPECT_FALSE(way.GetBackPostion(p));
    EXPECT_FALSE(way.PopFirstPositon(p));
    EXPECT_EQ(p, Position(-1, -1));
    // A new way reports (0,0) as its current point until something is popped.
    EXPECT_EQ(way.GetCurPoint(), Position(0, 0));

    way.SetPathWay({N(1, 1), N(4, 1, 5), N(4, 3, 6)}, {1, 1});
    EXPECT_EQ(way.GetPathNum(), 3);
    EXPECT_FALSE(way.GetPositon(p, 0));
    EXPECT_FALSE(way.GetPositon(p, 4));
    ASSERT_TRUE(way.GetPositon(p, 2));
    EXPECT_EQ(p, Position(4, 1));
    ASSERT_TRUE(way.GetBackPostion(p));
    EXPECT_EQ(p, Position(4, 3));
    ASSERT_TRUE(way.PopFirstPositon(p));
    EXPECT_EQ(p, Position(1, 1));
    EXPECT_EQ(way.GetCurPoint(), Position(1, 1));
    ASSERT_TRUE(way.GetFirstPositon(p));
    EXPECT_EQ(p, Position(4, 1));

    way.ClearPathWay();
    EXPECT_EQ(way.GetPathNum(), 0);
    // Clearing empties the list only; the mover's last popped point stays, so it cannot be used to
    // tell whether a way exists.
    EXPECT_EQ(way.GetCurPoint(), Position(1, 1));
    EXPECT_FALSE(way.GetFirstPositon(p)) << "a cleared way has no first point";

    // Popped down to nothing, then given a new way: the first point follows each step.
    way.SetPathWay({N(2, 2), N(2, 5, 6)}, {2, 2});
    // Each pop must move the separately kept first point on to the next node. After (2,5) is taken
    // it must be gone, not left showing the last tile.
    for (const Position& expected : {Position(2, 2), Position(2, 5)}) {
        ASSERT_TRUE(way.GetFirstPositon(p));
        EXPECT_EQ(p, expected);
        ASSERT_TRUE(way.PopFirstPositon(p));
    }
    EXPECT_FALSE(way.GetFirstPositon(p));
    // The first point is stored beside the list, so a copy has to carry over its absence as well
    // as the empty list.
    const CPathWay copy = way;
    EXPECT_FALSE(copy.GetFirstPositon(p));
}

// Both ends count as on the segment, so (6,2) passes, while (7,2) beyond the end does not. Only
// rows, columns and 45 degree diagonals qualify: (4,3) is the exact middle of (2,2) to (6,4) and
// is still refused.
TEST(PathWay, PointOnSegmentAndDirection) {
    EXPECT_TRUE(CPathWay::_IsInLine({2, 2}, {6, 6}, {4, 4}));
    EXPECT_TRUE(CPathWay::_IsInLine({2, 2}, {6, 2}, {6, 2}));
    EXPECT_TRUE(CPathWay::_IsInLine({3, 1}, {3, 5}, {3, 4}));
    EXPECT_FALSE(CPathWay::_IsInLine({2, 2}, {6, 2}, {7, 2}));
    EXPECT_FALSE(CPathWay::_IsInLine({2, 2}, {6, 4}, {4, 3}));

    // The direction depends on the signs of the two differences, not on the distance; these pairs
    // are two tiles apart. From (3,3), a larger x alone gives 5, a larger y alone gives 6, and
    // both together give 3.
    struct { Position a, b; int d; } cases[] = {
        {{3, 3}, {3, 3}, 8}, {{3, 3}, {1, 3}, 7}, {{3, 3}, {5, 3}, 5}, {{3, 3}, {3, 1}, 4}, {{3, 3}, {3, 5}, 6},
        {{3, 3}, {1, 1}, 0}, {{3, 3}, {5, 5}, 3}, {{3, 3}, {5, 1}, 1}, {{3, 3}, {1, 5}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(CPathWay::_ComputeDirection(c.a, c.b), c.d) << c.b.x << "," << c.b.y;
}

}  // namespace

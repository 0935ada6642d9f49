#include "EntityFixture.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>

#include "Eneity/PathSeek.h"
#include "World/GameMap.h"

// Counts every allocation of this test binary, so that a search can show it makes none.
#include "alloc/AllocationCounter.h"

using namespace entitytest;
using Dax::GameMap;
using PathSeek::EDirection;
using PathSeek::PathwayList;
using PathSeek::Position;

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

class PathSeekTest : public EntityTest {
protected:
    void TearDown() override {
        m_seeker.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    // Loads the grid as map 1001 and builds a seeker over it.
    Seeker& Use(const mapw::MapGrid& grid, uint32_t nodes = Seeker::kDefaultNodes) {
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = grid;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_seeker.reset();
        m_map.reset();
        m_map.reset(new GameMap());
        m_map->LoadMap(1001);
        m_seeker.reset(new Seeker(nodes));
        return *m_seeker;
    }

    // Every node taken from the pool went into the open heap or the closed list.
    void ExpectNoLostNodes() {
        const Seeker::Lists& lists = m_seeker->GetLists();
        EXPECT_LE(lists.nextNode, lists.pool.size());
        EXPECT_EQ(lists.nextNode - 1, lists.openCount + lists.closedCount);
    }

    static std::vector<Position> Tiles(const PathwayList& list) {
        std::vector<Position> out;
        for (const PathSeek::PathwayNode& n : list) out.push_back(n.GetPosition());
        return out;
    }

    // A path runs in single steps over walkable tiles.
    void ExpectWalkable(const PathwayList& path) {
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_TRUE(m_map->bIsBlock(path[i].x, path[i].y)) << path[i].x << "," << path[i].y;
            if (i == 0) continue;
            EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1);
            EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1);
            EXPECT_NE(path[i].GetPosition(), path[i - 1].GetPosition());
        }
    }

    std::unique_ptr<GameMap> m_map;
    std::unique_ptr<Seeker> m_seeker;
};

TEST_F(PathSeekTest, ACorridorGivesItsTilesInOrderAndAWayOfTwoNodes) {
    Seeker& seeker = Use(Grid({"########", "#......#", "########"}));
    PathwayList way, path;
    Position reached;
    ASSERT_TRUE(seeker.SeekPath(Position(1, 1), Position(6, 1), &way, &path, 0, true, &reached));
    std::vector<Position> expected;
    for (int x = 1; x <= 6; ++x) expected.push_back(Position(x, 1));
    EXPECT_EQ(Tiles(path), expected);
    for (const PathSeek::PathwayNode& n : path) EXPECT_EQ(n.eDirection, PathSeek::EDirection_None);
    ASSERT_EQ(way.size(), 2u);
    EXPECT_EQ(way[0].GetPosition(), Position(1, 1));
    EXPECT_EQ(way[1].GetPosition(), Position(6, 1));
    EXPECT_EQ(way[0].eDirection, PathSeek::EDirection_Right);
    EXPECT_EQ(way[1].eDirection, PathSeek::EDirection_Right);
    EXPECT_EQ(reached, Position(6, 1));
    ExpectNoLostNodes();
}

TEST_F(PathSeekTest, AnAdjacentGoalGivesTwoTilesAndAWayOfTheGoalAlone) {
    Seeker& seeker = Use(mapw::MapGrid(6, 6));
    PathwayList way, path;
    ASSERT_TRUE(seeker.SeekPath(Position(2, 2), Position(3, 3), &way, &path, 0, true, nullptr));
    EXPECT_EQ(Tiles(path), (std::vector<Position>{{2, 2}, {3, 3}}));
    ASSERT_EQ(way.size(), 1u);
    EXPECT_EQ(way[0].GetPosition(), Position(3, 3));
    EXPECT_EQ(way[0].eDirection, PathSeek::EDirection_None);
}

TEST_F(PathSeekTest, OpenGroundGivesTheStraightRow) {
    Seeker& seeker = Use(mapw::MapGrid(30, 30));
    PathwayList way, path;
    ASSERT_TRUE(seeker.SeekPath(Position(10, 10), Position(20, 10), &way, &path, 0, true, nullptr));
    std::vector<Position> expected;
    for (int x = 10; x <= 20; ++x) expected.push_back(Position(x, 10));
    EXPECT_EQ(Tiles(path), expected);
    EXPECT_EQ(way.size(), 2u);
}

TEST_F(PathSeekTest, TurningPointsCarryTheDirectionOfTheLegThatLeavesThem) {
    // An L: down the left column, then right along the bottom row.
    Seeker& seeker = Use(Grid({"#######", "#.#####", "#.#####", "#.....#", "#######"}));
    PathwayList way, path;
    ASSERT_TRUE(seeker.SeekPath(Position(1, 1), Position(5, 3), &way, &path, 0, true, nullptr));
    ExpectWalkable(path);
    // Down, one diagonal step round the corner, then right.
    EXPECT_EQ(Tiles(path), (std::vector<Position>{{1, 1}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    struct Turn {
        Position at;
        EDirection d;
    } turns[] = {{{1, 1}, PathSeek::EDirection_Down},
                 {{1, 2}, PathSeek::EDirection_DownRight},
                 {{2, 3}, PathSeek::EDirection_Right},
                 {{5, 3}, PathSeek::EDirection_Right}};
    ASSERT_EQ(way.size(), 4u);
    for (size_t i = 0; i < way.size(); ++i) {
        EXPECT_EQ(way[i].GetPosition(), turns[i].at) << i;
        EXPECT_EQ(way[i].eDirection, turns[i].d) << i;
    }
}

TEST_F(PathSeekTest, OneListGivenForBothTheWayAndTheTilesComesBackEmpty) {
    // The way's clearing empties the tiles: the list must not end up with both mixed together.
    Seeker& seeker = Use(Grid({"#######", "#.#####", "#.#####", "#.....#", "#######"}));
    PathwayList both{PathSeek::PathwayNode(9, 9, PathSeek::EDirection_Up)};
    Position reached;
    EXPECT_TRUE(seeker.SeekPath(Position(1, 1), Position(5, 3), &both, &both, 0, true, &reached));
    EXPECT_TRUE(both.empty());
    EXPECT_EQ(reached, Position(5, 3));
    // The seeker is left sound: the next search answers in full.
    PathwayList way, path;
    ASSERT_TRUE(seeker.SeekPath(Position(1, 1), Position(5, 3), &way, &path, 0, true, nullptr));
    EXPECT_EQ(path.size(), 6u);
    EXPECT_EQ(way.size(), 4u);
}

TEST_F(PathSeekTest, ADiagonalSqueezesBetweenTwoBlockedTiles) {
    Seeker& seeker = Use(Grid({"#####", "#.###", "##.##", "#####"}));
    PathwayList path;
    ASSERT_TRUE(seeker.SeekPath(Position(1, 1), Position(2, 2), nullptr, &path, 0, true, nullptr));
    EXPECT_EQ(Tiles(path), (std::vector<Position>{{1, 1}, {2, 2}}));
}

TEST_F(PathSeekTest, ABlockedGoalGivesThePathToTheNearestTileByEstimate) {
    Seeker& seeker = Use(Grid({"#########", "#.....#.#", "#########"}));
    PathwayList way, path;
    Position reached;
    EXPECT_FALSE(seeker.SeekPath(Position(1, 1), Position(6, 1), &way, &path, 0, true, &reached));
    EXPECT_EQ(reached, Position(5, 1));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back().GetPosition(), Position(5, 1));
    EXPECT_EQ(path.front().GetPosition(), Position(1, 1));
    // Unreachable on the far side: the same nearest tile.
    EXPECT_FALSE(seeker.SeekPath(Position(1, 1), Position(7, 1), &way, &path, 0, true, &reached));
    EXPECT_EQ(reached, Position(5, 1));
    // Without partial paths nothing is saved.
    PathwayList untouched = {PathSeek::PathwayNode(9, 9, PathSeek::EDirection_Up)};
    EXPECT_FALSE(seeker.SeekPath(Position(1, 1), Position(7, 1), nullptr, &untouched, 0, false, nullptr));
    ASSERT_EQ(untouched.size(), 1u);
    EXPECT_EQ(untouched[0].x, 9);
}

TEST_F(PathSeekTest, StartEqualToGoalLeavesTheListsAlone) {
    Seeker& seeker = Use(mapw::MapGrid(5, 5));
    PathwayList way = {PathSeek::PathwayNode(4, 4, PathSeek::EDirection_Up)};
    PathwayList path = way;
    Position reached(-7, -7);
    EXPECT_FALSE(seeker.SeekPath(Position(2, 2), Position(2, 2), &way, &path, 0, true, &reached));
    ASSERT_EQ(way.size(), 1u);
    EXPECT_EQ(way[0].x, 4);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(reached, Position(2, 2));
}

TEST_F(PathSeekTest, TheFirstRowAndColumnAreSearched) {
    // Column 0 and row 0 hold the only way round the wall.
    Seeker& seeker = Use(Grid({"......", ".#####", ".#....", ".#.##.", "......"}));
    struct Case {
        Position start, goal;
    } cases[] = {
        {{3, 2}, {0, 2}},  // goal in column 0
        {{0, 4}, {5, 0}},  // start in column 0, goal in row 0
        {{5, 2}, {0, 0}},  // goal in the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal.x << "," << c.goal.y);
        PathwayList path;
        Position reached;
        ASSERT_TRUE(seeker.SeekPath(c.start, c.goal, nullptr, &path, 0, true, &reached));
        EXPECT_EQ(reached, c.goal);
        EXPECT_EQ(path.front().GetPosition(), c.start);
        ExpectWalkable(path);
    }
}

TEST_F(PathSeekTest, ThousandsOfSearchesInARowStayCorrect) {
    // The marks wrap after 2047 searches and the grid is cleared then.
    Seeker& seeker = Use(Grid({"##########", "#........#", "#.######.#", "#........#", "##########"}));
    PathwayList path, first[2];
    for (int i = 0; i < 4200; ++i) {
        const int side = i % 2;
        Position from = side ? Position(8, 3) : Position(1, 1);
        Position to = side ? Position(1, 1) : Position(8, 3);
        ASSERT_TRUE(seeker.SeekPath(from, to, nullptr, &path, 0, true, nullptr)) << "search " << i;
        if (i < 2) {
            ExpectWalkable(path);
            first[side] = path;
        }
        ASSERT_EQ(Tiles(path), Tiles(first[side])) << "search " << i;
    }
    EXPECT_LE(seeker.GetLists().closedMark, 4095u);
}

TEST_F(PathSeekTest, TheWrapClearsMarksLeftByAnEarlierLongerSearch) {
    // Search 0 marks rows far down; the short ones after it stay in the top rows. After the wrap
    // (search 2046) the marks of search 0 come round again at 2047: left uncleared, its tiles
    // would read as closed or open and the same long search would go otherwise.
    Seeker& seeker = Use(mapw::MapGrid(8, 300));
    const Position top(1, 1), near(2, 1), far(6, 290);
    PathwayList path, first;
    ASSERT_TRUE(seeker.SeekPath(top, far, nullptr, &first, 0, true, nullptr));
    const uint32_t expansions = seeker.GetLastExpansions();
    for (int i = 1; i < 2047; ++i) ASSERT_TRUE(seeker.SeekPath(top, near, nullptr, &path, 0, true, nullptr)) << i;
    for (int i = 2047; i < 2052; ++i) {
        ASSERT_TRUE(seeker.SeekPath(top, far, nullptr, &path, 0, true, nullptr)) << "search " << i;
        EXPECT_EQ(Tiles(path), Tiles(first)) << "search " << i;
        EXPECT_EQ(seeker.GetLastExpansions(), expansions) << "search " << i;
    }
}

TEST_F(PathSeekTest, ASmallPoolEndsTheSearchInsteadOfOverrunning) {
    // 5 x 20 + 9 nodes for an open 200 x 200 field and a goal walled in.
    mapw::MapGrid grid(200, 200);
    for (int x = 178; x <= 182; ++x) grid.SetWalk(x, 178, false), grid.SetWalk(x, 182, false);
    for (int y = 178; y <= 182; ++y) grid.SetWalk(178, y, false), grid.SetWalk(182, y, false);
    for (uint32_t nodes : {1u, 4u, 20u, 300u}) {
        SCOPED_TRACE(testing::Message() << nodes << " nodes");
        Seeker& seeker = Use(grid, nodes);
        PathwayList path;
        Position reached;
        EXPECT_FALSE(seeker.SeekPath(Position(5, 5), Position(180, 180), nullptr, &path, 0, true, &reached));
        EXPECT_LE(seeker.GetLastExpansions(), nodes);
        ExpectNoLostNodes();
        EXPECT_FALSE(path.empty());
    }
}

TEST_F(PathSeekTest, TilesBeyondTheSearchGridTakeNoNodes) {
    // A map wider than the 600-column grid: the frontier's children past it are refused.
    Seeker& seeker = Use(mapw::MapGrid(610, 3));
    PathwayList path;
    Position reached;
    EXPECT_FALSE(seeker.SeekPath(Position(590, 1), Position(605, 1), nullptr, &path, 0, true, &reached));
    EXPECT_EQ(reached, Position(599, 1));
    ExpectNoLostNodes();
}

TEST_F(PathSeekTest, FarOffCoordinatesAnswerAsTilesJustOffTheGrid) {
    // Goals come from tables and server records: one anywhere in the int range is never
    // reached and searches exactly as one a little way off the grid on the same side.
    mapw::MapGrid grid(40, 40);
    for (int y = 5; y < 35; ++y) grid.SetWalk(20, y, false);
    Seeker& seeker = Use(grid);
    struct Case {
        Position far, near;
    } cases[] = {
        {{INT_MAX, 12}, {1000, 12}},
        {{INT_MIN, 12}, {-1000, 12}},
        {{30, INT_MAX}, {30, 1000}},
        {{30, INT_MIN}, {30, -1000}},
        {{INT_MIN, INT_MAX}, {-1000, 1000}},
        {{INT_MAX, INT_MIN}, {1000, -1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.far.x << "," << c.far.y);
        PathwayList farWay, farPath, nearWay, nearPath;
        Position farReached, nearReached;
        EXPECT_FALSE(seeker.SeekPath(Position(10, 12), c.near, &nearWay, &nearPath, 0, true, &nearReached));
        const uint32_t expansions = seeker.GetLastExpansions();
        EXPECT_FALSE(seeker.SeekPath(Position(10, 12), c.far, &farWay, &farPath, 0, true, &farReached));
        EXPECT_EQ(seeker.GetLastExpansions(), expansions);
        EXPECT_EQ(Tiles(farPath), Tiles(nearPath));
        EXPECT_EQ(Tiles(farWay), Tiles(nearWay));
        EXPECT_EQ(farReached, nearReached);
        ExpectWalkable(farPath);
    }
    // A start off the grid, however far, is the whole path: it is not taken for another tile.
    const Position starts[] = {{65536 + 10, 12}, {10, 65536 + 12}, {INT_MIN, 12}, {INT_MAX, INT_MAX}, {-1, 12}};
    for (const Position& start : starts) {
        SCOPED_TRACE(testing::Message() << "start " << start.x << "," << start.y);
        PathwayList way, path;
        Position reached;
        EXPECT_FALSE(seeker.SeekPath(start, Position(30, 12), &way, &path, 0, true, &reached));
        EXPECT_EQ(Tiles(path), std::vector<Position>{start});
        EXPECT_EQ(Tiles(way), std::vector<Position>{start});
        EXPECT_EQ(reached, start);
        EXPECT_EQ(seeker.GetLastExpansions(), 0u);
    }
}

TEST_F(PathSeekTest, ASearchAllocatesNothing) {
    mapw::MapGrid grid(120, 120);
    for (int y = 0; y < 110; ++y) grid.SetWalk(60, y, false);
    Seeker& seeker = Use(grid);
    PathwayList way, path;
    way.reserve(256);
    path.reserve(1024);
    // The counter itself must work, or zero below proves nothing.
    long probe = g_allocations.load();
    std::unique_ptr<int> box(new int(1));
    ASSERT_GT(g_allocations.load(), probe);
    const long before = g_allocations.load();
    ASSERT_TRUE(seeker.SeekPath(Position(5, 5), Position(110, 5), &way, &path, 0, true, nullptr));
    ASSERT_TRUE(seeker.SeekPath(Position(110, 100), Position(5, 100), &way, nullptr, 0, true, nullptr));
    EXPECT_FALSE(seeker.SeekPath(Position(5, 5), Position(60, 50), nullptr, nullptr, 0, true, nullptr));
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST_F(PathSeekTest, TheSharedSeekerTakesTheCurrentMap) {
    Use(Grid({"....", "....", "...."}));
    Seeker& shared = Seeker::Inst();
    EXPECT_EQ(&shared, &Seeker::Inst());
    EXPECT_EQ(shared.GetSeekNodes(), 12000u);
    shared.ReSetMapData();
    PathwayList path;
    ASSERT_TRUE(shared.SeekPath(Position(0, 0), Position(3, 2), nullptr, &path, 0, true, nullptr));
    EXPECT_EQ(path.back().GetPosition(), Position(3, 2));
    m_map.reset();
    shared.ReSetMapData();  // no map: nothing can be entered
    Position reached;
    EXPECT_FALSE(shared.SeekPath(Position(0, 0), Position(3, 2), nullptr, &path, 0, true, &reached));
    EXPECT_EQ(reached, Position(0, 0));
}

// The heap itself, on hand-made nodes.
class SeekListsTest : public ::testing::Test {
protected:
    void SetUp() override { lists.Reset(4, 10, 10); }
    Seeker::Node* Make(int x, int f) {
        Seeker::Node* n = lists.NewNode();
        n->x = static_cast<short>(x);
        n->y = 0;
        n->f = f;
        return n;
    }
    Seeker::Lists lists;
};

TEST_F(SeekListsTest, PoppingNeverPutsThePoppedNodeBack) {
    Seeker::Node* a = Make(1, 1);
    Seeker::Node* b = Make(2, 5);
    Seeker::Node* c = Make(3, 6);
    for (Seeker::Node* n : {a, b, c}) ASSERT_TRUE(lists.AppendToOpen(n));
    EXPECT_EQ(lists.PopBestNode(), a);
    ASSERT_EQ(lists.openCount, 2u);
    EXPECT_EQ(lists.open[3], nullptr);
    for (uint32_t i = 1; i <= lists.openCount; ++i) EXPECT_NE(lists.open[i], a);
    EXPECT_EQ(lists.PopBestNode(), b);
    EXPECT_EQ(lists.PopBestNode(), c);
    EXPECT_EQ(lists.PopBestNode(), nullptr);
}

TEST_F(SeekListsTest, EqualKeysKeepTheirOrder) {
    Seeker::Node* first = Make(1, 5);
    Seeker::Node* second = Make(2, 5);
    Seeker::Node* third = Make(3, 5);
    for (Seeker::Node* n : {first, second, third}) ASSERT_TRUE(lists.AppendToOpen(n));
    EXPECT_EQ(lists.open[1], first);
    EXPECT_EQ(lists.PopBestNode(), first);
    // The last entry moved to the top and stays there against an equal left child.
    EXPECT_EQ(lists.PopBestNode(), third);
    EXPECT_EQ(lists.PopBestNode(), second);
}

TEST_F(SeekListsTest, CellsFollowTheirNodesThroughTheHeap) {
    Seeker::Node* nodes[5];
    const int keys[5] = {9, 7, 5, 3, 1};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(lists.AppendToOpen(nodes[i] = Make(i, keys[i])));
    for (int i = 0; i < 5; ++i) {
        uint32_t index = 0;
        EXPECT_EQ(lists.FindInOpen(i, 0, index), nodes[i]);
        EXPECT_EQ(lists.open[index], nodes[i]);
    }
    Seeker::Node* best = lists.PopBestNode();
    EXPECT_EQ(best, nodes[4]);
    uint32_t index = 0;
    EXPECT_EQ(lists.FindInOpen(4, 0, index), nullptr);
    ASSERT_TRUE(lists.AppendToClosed(best));
    EXPECT_EQ(lists.FindInClosed(4, 0), best);
    // Outside the grid nothing is taken.
    Seeker::Node* outside = Make(-1, 0);
    EXPECT_FALSE(lists.AppendToOpen(outside));
    outside->x = 10;
    EXPECT_FALSE(lists.AppendToClosed(outside));
}

TEST_F(SeekListsTest, ThePoolEndsInsteadOfOverrunning) {
    lists.Reset(0, 0, 0);
    size_t taken = 0;
    while (lists.NewNode()) ++taken;
    EXPECT_EQ(taken, lists.pool.size() - 1);  // entry 0 is the sentinel
    EXPECT_EQ(lists.NewNode(), nullptr);
}

}  // namespace

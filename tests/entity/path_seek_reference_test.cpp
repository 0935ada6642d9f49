// The tuned seeker against a plain rendering of the same search (node pointers, a
// swapping binary heap, per-search lookup arrays) on the benchmark's grids: every
// search must give the same result, reached tile, tiles, way and expansion count.
// Speed work on the seeker may change how it searches, never what it answers.

#include "EntityFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Eneity/PathSeek.h"
#include "World/GameMap.h"
#include "maps/BenchGrids.h"

using namespace entitytest;
using Dax::GameMap;
using PathSeek::EDirection;
using PathSeek::PathwayList;
using PathSeek::PathwayNode;
using PathSeek::Position;

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// What one search answers.
struct Answer {
    bool found = false;
    Position reached;
    std::vector<PathwayNode> path, way;
    uint32_t expansions = 0;
};

std::string Show(const std::vector<PathwayNode>& list) {
    std::ostringstream s;
    for (const PathwayNode& n : list) s << "(" << n.x << "," << n.y << "," << n.eDirection << ")";
    return s.str();
}

// The search written straight from its rules, over the grid's walkable tiles.
class ReferenceSeeker {
public:
    ReferenceSeeker(const mapw::MapGrid& map, uint32_t budget)
        : m_map(map), m_budget(budget), m_pool(static_cast<size_t>(budget) * 5 + 9), m_capacity(budget * 5),
          m_open(static_cast<size_t>(budget) * 5 + 1, nullptr), m_openAt(kW * kH, 0), m_closed(kW * kH, false) {}

    Answer Seek(Position start, Position goal, uint32_t limit, bool acceptPartial) {
        Answer a;
        a.reached = start;
        if (start == goal) return a;
        m_goal = goal;
        m_start = start;
        m_next = 1;
        m_count = 0;
        m_closedCount = 0;
        std::fill(m_openAt.begin(), m_openAt.end(), 0u);
        std::fill(m_closed.begin(), m_closed.end(), false);
        if (limit == 0 || limit > m_budget || !acceptPartial) limit = m_budget;
        Node* first = New();
        first->x = start.x;
        first->y = start.y;
        first->h = Estimate(start.x, start.y);
        first->f = first->h;
        if (Inside(start.x, start.y) && m_count < m_capacity) Push(first);
        Node* best = first;
        while (m_count > 0 && a.expansions < limit) {
            Node* current = Pop();
            if (m_closedCount < m_capacity) {
                ++m_closedCount;
                m_closed[Cell(current->x, current->y)] = true;
            }
            if (current->x == goal.x && current->y == goal.y) {
                best = current;
                a.found = true;
                break;
            }
            if (acceptPartial && current->h < best->h) best = current;
            if (!Expand(current)) break;
            ++a.expansions;
        }
        if (a.found || acceptPartial) {
            for (Node* p = best;; p = p->parent) {
                a.path.insert(a.path.begin(), PathwayNode(p->x, p->y, PathSeek::EDirection_None));
                if (!p->parent || (p->x == start.x && p->y == start.y)) break;
            }
            a.way = Way(a.path);
            a.reached = Position(best->x, best->y);
        }
        return a;
    }

private:
    enum { kW = 600, kH = 600 };
    struct Node {
        int x = -1, y = -1, f = 0, g = 0, h = 0;
        Node* parent = nullptr;
    };

    static int StepDirection(int dx, int dy) {
        for (int d = 0; d < 8; ++d)
            if (PathSeek::kStepX[d] == dx && PathSeek::kStepY[d] == dy) return d;
        return 8;
    }
    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH; }
    static size_t Cell(int x, int y) { return static_cast<size_t>(y) * kW + x; }
    int Estimate(int x, int y) const { return 10 * (std::abs(x - m_goal.x) + std::abs(y - m_goal.y)); }

    Node* New() {
        if (m_next >= m_pool.size()) return nullptr;
        m_pool[m_next] = Node();
        return &m_pool[m_next++];
    }

    bool Expand(Node* node) {
        int penalty[9] = {9, 9, 9, 9, 1, 1, 1, 1, 1};
        if (node->parent) penalty[StepDirection(node->x - node->parent->x, node->y - node->parent->y)] -= 4;
        for (int d = 0; d < 8; ++d) {
            const int x = node->x + PathSeek::kStepX[d], y = node->y + PathSeek::kStepY[d];
            if (!Inside(x, y) || m_closed[Cell(x, y)] || !m_map.Walkable(x, y)) continue;
            const int g = node->g + 10;
            if (const uint32_t at = m_openAt[Cell(x, y)]) {
                Node* open = m_open[at];
                if (g < open->g) {
                    open->parent = node;
                    open->g = g;
                    open->f = open->h + g;
                    Up(at);
                }
                continue;
            }
            if (m_count >= m_capacity) continue;
            Node* child = New();
            if (!child) return false;
            child->x = x;
            child->y = y;
            child->g = g;
            child->h = penalty[d] + Estimate(x, y);
            child->f = g + child->h;
            child->parent = node;
            Push(child);
        }
        return true;
    }

    void Swap(uint32_t a, uint32_t b) {
        std::swap(m_open[a], m_open[b]);
        m_openAt[Cell(m_open[a]->x, m_open[a]->y)] = a;
        m_openAt[Cell(m_open[b]->x, m_open[b]->y)] = b;
    }
    void Up(uint32_t i) {
        while (i > 1 && m_open[i]->f < m_open[i / 2]->f) {
            Swap(i, i / 2);
            i /= 2;
        }
    }
    void Push(Node* n) {
        m_open[++m_count] = n;
        m_openAt[Cell(n->x, n->y)] = m_count;
        Up(m_count);
    }
    Node* Pop() {
        Node* best = m_open[1];
        Swap(1, m_count);
        --m_count;
        for (uint32_t i = 1;;) {
            uint32_t c = 2 * i;
            if (c > m_count) break;
            if (c + 1 <= m_count && m_open[c]->f > m_open[c + 1]->f) ++c;
            if (!(m_open[c]->f < m_open[i]->f)) break;
            Swap(i, c);
            i = c;
        }
        m_openAt[Cell(best->x, best->y)] = 0;
        return best;
    }

    static std::vector<PathwayNode> Way(const std::vector<PathwayNode>& path) {
        std::vector<PathwayNode> way;
        if (path.size() <= 2) {
            way.push_back(path.back());
            return way;
        }
        // The first node points at the second way node, which may lie several tiles off.
        auto dir = [](const PathwayNode& a, const PathwayNode& b) {
            return GameMap::ComputeDirection(a.GetPosition(), b.GetPosition());
        };
        way.push_back(path[0]);
        for (size_t i = 2; i < path.size(); ++i) {
            if (dir(path[i - 2], path[i - 1]) != dir(path[i - 1], path[i]))
                way.push_back(PathwayNode(path[i - 1].x, path[i - 1].y, dir(path[i - 1], path[i])));
        }
        way.push_back(PathwayNode(path.back().x, path.back().y, dir(path[path.size() - 2], path.back())));
        way[0].eDirection = dir(way[0], way[1]);
        return way;
    }

    const mapw::MapGrid& m_map;
    uint32_t m_budget;
    std::vector<Node> m_pool;
    uint32_t m_capacity;
    std::vector<Node*> m_open;  // heap from index 1
    std::vector<uint32_t> m_openAt;  // heap index per cell, 0 when not open
    std::vector<bool> m_closed;
    uint32_t m_next = 1, m_count = 0, m_closedCount = 0;
    Position m_start, m_goal;
};

std::string FindScenarioGrids() {
    std::string up = std::string(VALTO_SOURCE_DIR) + "/";
    struct stat st;
    for (int i = 0; i < 6; ++i, up += "../") {
        const std::string dir = up + "shared/data/grids";
        if (stat((dir + "/arena.map").c_str(), &st) == 0) return dir;
    }
    return std::string();
}

// Pairs of a scenario file, every step-th one, both ends walkable.
std::vector<mapw::GridPair> ScenarioPairs(const std::string& file, const mapw::MapGrid& grid, size_t step) {
    std::vector<mapw::GridPair> pairs;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    for (size_t i = 0; std::getline(in, line); ++i) {
        std::istringstream f(line);
        int bucket, w, h;
        std::string name;
        mapw::GridPair p;
        if (!(f >> bucket >> name >> w >> h >> p.sx >> p.sy >> p.gx >> p.gy) || i % step) continue;
        if (grid.Walkable(p.sx, p.sy) && grid.Walkable(p.gx, p.gy)) pairs.push_back(p);
    }
    return pairs;
}

class PathSeekReferenceTest : public EntityTest {
protected:
    void TearDown() override {
        m_seeker.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    void Load(const mapw::MapGrid& grid, uint32_t nodes = Seeker::kDefaultNodes) {
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = grid;
        entry.writeLayout = false;
        entry.inTable = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_seeker.reset();
        m_map.reset();  // a new map deletes the one before it
        m_map.reset(new GameMap());
        m_map->LoadMap(1001);
        ASSERT_EQ(m_map->GetTileCount(), static_cast<size_t>(grid.width()) * grid.height());
        m_seeker.reset(new Seeker(nodes));
    }

    Answer Ours(Position s, Position t, uint32_t limit, bool acceptPartial) {
        Answer a;
        PathwayList way, path;
        a.found = m_seeker->SeekPath(s, t, &way, &path, limit, acceptPartial, &a.reached);
        a.expansions = m_seeker->GetLastExpansions();
        a.path = path;
        a.way = way;
        return a;
    }

    // Both finders on every pair, with the callers' arguments and with a few others.
    void Compare(const mapw::BenchGrid& g, uint32_t nodes = Seeker::kDefaultNodes) {
        SCOPED_TRACE(g.name);
        Load(g.tiles, nodes);
        ReferenceSeeker reference(g.tiles, nodes);
        struct Args {
            uint32_t limit;
            bool partial;
        } const args[] = {{0, true}, {37, true}, {500, false}};
        int found = 0;
        for (size_t i = 0; i < g.pairs.size(); ++i) {
            const mapw::GridPair& p = g.pairs[i];
            for (size_t k = 0; k < (i % 5 == 0 ? 3u : 1u); ++k) {
                SCOPED_TRACE(testing::Message() << "(" << p.sx << "," << p.sy << ")->(" << p.gx << "," << p.gy
                                                << ") limit " << args[k].limit << " partial " << args[k].partial);
                const Answer want = reference.Seek(Position(p.sx, p.sy), Position(p.gx, p.gy), args[k].limit,
                                                   args[k].partial);
                const Answer got = Ours(Position(p.sx, p.sy), Position(p.gx, p.gy), args[k].limit, args[k].partial);
                ASSERT_EQ(got.found, want.found);
                ASSERT_EQ(got.expansions, want.expansions);
                ASSERT_EQ(got.reached, want.reached);
                ASSERT_EQ(Show(got.path), Show(want.path));
                ASSERT_EQ(Show(got.way), Show(want.way));
                found += want.found;
            }
        }
        RecordProperty(g.name, found);
    }

    std::unique_ptr<GameMap> m_map;
    std::unique_ptr<Seeker> m_seeker;
};

TEST_F(PathSeekReferenceTest, GeneratedGridsGiveTheReferenceAnswers) {
    // The benchmark's own order of generation, so the grids are its grids.
    mapw::BenchGridMaker maker;
    const mapw::BenchGrid open = maker.Open(60);
    const mapw::BenchGrid obstacles = maker.Obstacles(60);
    for (const mapw::BenchGrid& g : {open, obstacles, mapw::BenchGridMaker::Spiral(), mapw::BenchGridMaker::Enclosed()})
        Compare(g);
}

TEST_F(PathSeekReferenceTest, SmallBudgetsAndAFullPoolGiveTheReferenceAnswers) {
    // Open ground makes about four nodes an expansion: budgets this small run the pool dry.
    mapw::BenchGridMaker maker(777);
    mapw::BenchGrid g = maker.Open(12);
    g.pairs.push_back({0, 0, 599, 599});
    for (uint32_t nodes : {3u, 50u, 400u}) {
        SCOPED_TRACE(testing::Message() << nodes << " nodes");
        Compare(g, nodes);
    }
}

// A map narrower than the search grid: starts on it, and starts past its last column,
// whose cell would be that of the next row's first tile if the map's rows were packed.
TEST_F(PathSeekReferenceTest, StartsOnAndBesideANarrowMapGiveTheReferenceAnswers) {
    mapw::BenchGrid g;
    g.name = "narrow 20x12";
    g.tiles = mapw::MapGrid(20, 12);
    for (int y = 2; y <= 9; ++y) g.tiles.SetWalk(10, y, false);
    g.pairs = {{20, 5, 0, 6}, {20, 5, 19, 5}, {19, 5, 0, 6}, {25, 3, 2, 2},
               {5, 5, 18, 10}, {0, 0, 19, 11}, {19, 11, 0, 0}, {20, 11, 0, 0}};
    Compare(g);
}

TEST_F(PathSeekReferenceTest, ScenarioGridsGiveTheReferenceAnswers) {
    const std::string dir = FindScenarioGrids();
    if (dir.empty()) GTEST_SKIP() << "shared/data/grids not found above the source folder";
    struct File {
        const char* name;
        size_t step;
    } const files[] = {{"arena.map", 7}, {"maze512-32-9.map", 101}};
    for (const File& f : files) {
        mapw::BenchGrid g;
        g.name = f.name;
        std::string error;
        ASSERT_TRUE(mapw::MapGrid::FromGridFile(dir + "/" + f.name, g.tiles, &error)) << error;
        g.pairs = ScenarioPairs(dir + "/" + f.name + ".scen", g.tiles, f.step);
        ASSERT_FALSE(g.pairs.empty());
        Compare(g);
    }
}

}  // namespace

// The tuned seeker against a plain rendering of the same search on the benchmark's grids:
// every search must give the same result, reached tile, tiles, way and expansion count.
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
#include "../../bench/path_seek_reference.h"

using namespace entitytest;
using Dax::GameMap;
using PathSeek::EDirection;
using PathSeek::PathwayList;
using PathSeek::PathwayNode;
using PathSeek::Position;

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;
using pathref::Answer;
using pathref::ReferenceSeeker;
using pathref::Show;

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
        ASSERT_NO_FATAL_FAILURE(Load(g.tiles, nodes));
        ASSERT_NE(m_seeker, nullptr);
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

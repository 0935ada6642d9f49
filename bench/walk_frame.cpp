// Times a frame of walking movers: 2,000 movers walk A* paths on the maze grid
// (maze512-32-9.map with the pairs of its .scen file, looked up as
// shared/data/grids in the working folder or one of its parents, or given with
// --grids DIR) through CEntity::Update and their walk actions, against the same
// walks advanced in a plain array (the same step, heading and tile-change
// rules) in the same run. Both must end every walk on the same tile.
//
// Prints ns per mover-frame of both and their ratio (target <= 3), and the heap
// allocations per mover-frame of the timed entity frames (counted over the same
// loop; nothing arrives in them, so any is a fault and fails the run).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Eneity/Mover.h"
#include "alloc/AllocationCounter.h"
#include "Eneity/PathSeek.h"
#include "Engine/Files.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Map/PathWay.h"
#include "ShowObject/SceneMgr.h"
#include "World/GameMap.h"
#include "maps/BenchGrids.h"
#include "maps/MapWriter.h"

namespace {

using PathSeek::PathwayList;
using PathSeek::Position;
typedef PathSeek::CPathSeeker<Dax::GameMap, PathSeek::CNoneSync> Seeker;
typedef std::chrono::steady_clock Clock;

const float kFrame = 1.f / 60.f;

double Nanos(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

// A mover with no show: the frame cost is the queue, the walk and the way.
class BenchMover : public Dax::CMover {
public:
    explicit BenchMover(unsigned long long id) { _SetEntityID(id); }
    ~BenchMover() override { m_activityMgr.ClearAllActivity(); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
};

// The plain walk: the same rules over flat data.
struct PlainWalker {
    float px, py;
    int tx, ty;
    int dir;
    float speed;
    size_t next;  // index into the way
    bool done;
    std::vector<Position> way;
};

class PlainWalk {
public:
    explicit PlainWalk(const mapw::MapGrid& grid) : m_w(grid.width()), m_water(grid.width() * grid.height(), 0) {}

    void Step(PlainWalker& m, float dt) const {
        if (m.done) return;
        float speed = std::min(m.speed, 640.f);
        if (m_water[m.ty * m_w + m.tx]) speed /= 2.f;
        const float step = speed * dt;
        if (m.next >= m.way.size()) {
            m.px = m.tx * 25.f + 13.f;
            m.py = m.ty * 25.f + 13.f;
            m.done = true;
            return;
        }
        const Position target = m.way[m.next];
        if (target.x == m.tx && target.y == m.ty) {
            ++m.next;
            return;
        }
        m.dir = Dax::GameMap::GetDirection(Position(m.tx, m.ty), target);
        const int sx = PathSeek::kStepX[m.dir], sy = PathSeek::kStepY[m.dir];
        const float move = sx != 0 && sy != 0 ? static_cast<float>(step * 0.7071) : step;
        m.px += sx * move;
        m.py += sy * move;
        bool cross = true;
        if (sx != 0) cross = cross && (m.px - (m.tx * 25.f + 13.f)) * sx >= 24.f;
        if (sy != 0) cross = cross && (m.py - (m.ty * 25.f + 13.f)) * sy >= 24.f;
        if (cross) {
            m.tx += sx;
            m.ty += sy;
        }
    }

private:
    int m_w;
    std::vector<char> m_water;
};

struct Pair {
    Position start, goal;
};

bool LoadPairs(const std::string& file, const mapw::MapGrid& grid, std::vector<Pair>& out) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // version
    while (std::getline(in, line)) {
        std::istringstream f(line);
        int bucket, w, h, sx, sy, gx, gy;
        std::string name;
        if (!(f >> bucket >> name >> w >> h >> sx >> sy >> gx >> gy)) continue;
        if (!grid.Walkable(sx, sy) || !grid.Walkable(gx, gy) || (sx == gx && sy == gy)) continue;
        out.push_back({Position(sx, sy), Position(gx, gy)});
    }
    return !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::string gridsArg;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        else if (std::strcmp(argv[i], "--grids") == 0 && i + 1 < argc) gridsArg = argv[++i];
    }
    const size_t movers = quick ? 200 : 2000;
    const int frames = quick ? 120 : 600;
    const int tries = quick ? 1 : 3;

    const std::string dir = mapw::FindBenchGrids(gridsArg, "maze512-32-9.map");
    if (dir.empty()) {
        std::printf("grid files not found (shared/data/grids above the working folder, or --grids DIR): skipped\n");
        return 0;
    }
    mapw::MapGrid tiles;
    std::string error;
    if (!mapw::MapGrid::FromGridFile(dir + "/maze512-32-9.map", tiles, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<Pair> pairs;
    if (!LoadPairs(dir + "/maze512-32-9.map.scen", tiles, pairs)) {
        std::fprintf(stderr, "no scenario pairs\n");
        return 1;
    }

    char pattern[] = "/tmp/valto_bench_walk_XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (!tmp) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::string root = tmp;
    // The map files go with the run, whichever way it ends.
    struct RemoveFolder {
        std::string path;
        ~RemoveFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    } removeRoot{root};
    engine::Files::getInstance()->setAssetRoot(root);
    mapw::MapEntry entry;
    entry.id = 1001;
    entry.grid = tiles;
    entry.writeLayout = false;
    entry.inTable = false;
    mapw::MapSetWriter maps;
    maps.Add(entry);
    if (!maps.Write(root)) {
        std::fprintf(stderr, "map files not written\n");
        return 1;
    }
    std::unique_ptr<Dax::CSceneMgr> scenes(new Dax::CSceneMgr());
    std::unique_ptr<Dax::CPublicDispatcher> bus(new Dax::CPublicDispatcher());
    std::unique_ptr<Dax::GameMap> map(new Dax::GameMap());
    map->LoadMap(1001);
    if (map->GetTileCount() != static_cast<size_t>(tiles.width()) * tiles.height()) {
        std::fprintf(stderr, "map did not load\n");
        return 1;
    }

    // One path per mover, the pairs taken evenly over the buckets (short and long walks).
    Seeker seeker;
    std::vector<PathwayList> ways;
    ways.reserve(movers);
    PathwayList way, path;
    const size_t stride = std::max<size_t>(1, pairs.size() / movers);
    for (size_t i = 0; ways.size() < movers && i < pairs.size() * 4; ++i) {
        const Pair& p = pairs[(i * stride + i / pairs.size()) % pairs.size()];
        way.clear();
        path.clear();
        seeker.SeekPath(p.start, p.goal, &way, &path, 0, true, nullptr);
        if (way.size() < 2 || way.front().x != p.start.x || way.front().y != p.start.y) continue;
        ways.push_back(way);
    }
    if (ways.size() < movers) {
        std::fprintf(stderr, "only %zu walkable paths\n", ways.size());
        return 1;
    }

    double entityBest = 0, plainBest = 0;
    size_t mismatches = 0, walking = 0;
    long entityAllocations = 0;
    const PlainWalk plain(tiles);
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::vector<std::unique_ptr<BenchMover>> entities;
        std::vector<PlainWalker> walkers(movers);
        for (size_t i = 0; i < movers; ++i) {
            const Position start(ways[i].front().x, ways[i].front().y);
            const unsigned short speed = static_cast<unsigned short>(150 + (i % 5) * 50);
            BenchMover* m = new BenchMover(1000 + i);
            m->SetTile(static_cast<unsigned short>(start.x), static_cast<unsigned short>(start.y), false);
            m->SetPixel(start.x * 25.f + 13.f, start.y * 25.f + 13.f);
            m->_SetMoveSpeed(speed);
            m->StartMove(ways[i]);
            entities.emplace_back(m);

            PlainWalker& w = walkers[i];
            w.px = start.x * 25.f + 13.f;
            w.py = start.y * 25.f + 13.f;
            w.tx = start.x;
            w.ty = start.y;
            w.dir = 8;
            w.speed = speed;
            w.next = 0;
            w.done = false;
            // The mover's way as merged from the path, so both walk the same points.
            for (const PathSeek::PathwayNode& n : m->GetPathWay().GetWay()) w.way.push_back(Position(n.x, n.y));
        }
        // The walk action starts in the first frame; the plain walk has no start frame.
        for (std::unique_ptr<BenchMover>& m : entities) m->Update(kFrame);

        const long allocationsBefore = g_allocations.load();
        const Clock::time_point t0 = Clock::now();
        for (int f = 0; f < frames; ++f)
            for (std::unique_ptr<BenchMover>& m : entities) m->Update(kFrame);
        const Clock::time_point t1 = Clock::now();
        entityAllocations += g_allocations.load() - allocationsBefore;
        for (int f = 0; f < frames; ++f)
            for (PlainWalker& w : walkers) plain.Step(w, kFrame);
        const Clock::time_point t2 = Clock::now();

        if (attempt == 0 || Nanos(t1 - t0) < entityBest) entityBest = Nanos(t1 - t0);
        if (attempt == 0 || Nanos(t2 - t1) < plainBest) plainBest = Nanos(t2 - t1);
        mismatches = 0;
        walking = 0;
        for (size_t i = 0; i < movers; ++i) {
            const BenchMover& m = *entities[i];
            const PlainWalker& w = walkers[i];
            if (m.GetTileX() != w.tx || m.GetTileY() != w.ty) ++mismatches;
            if (!w.done) ++walking;
        }
    }

    const double mf = static_cast<double>(movers) * frames;
    const double entityNs = entityBest / mf;
    const double plainNs = plainBest / mf;
    const double ratio = plainNs > 0 ? entityNs / plainNs : 0;
    std::printf("%zu movers, %d frames, %zu still walking at the end\n", movers, frames, walking);
    std::printf("entity update: %.1f ns per mover-frame; plain array: %.1f ns per mover-frame\n", entityNs, plainNs);
    std::printf("ratio: %.2f (target <= 3)\n", ratio);
    std::printf("heap allocations per mover-frame: %.4f (%ld in %d runs)\n",
                static_cast<double>(entityAllocations) / (mf * tries), entityAllocations, tries);
    if (mismatches != 0) {
        std::fprintf(stderr, "%zu walks ended on another tile than the plain walk\n", mismatches);
        return 1;
    }
    if (entityAllocations != 0) {
        std::fprintf(stderr, "the movers' frames allocated %ld times\n", entityAllocations);
        return 1;
    }
    return 0;
}

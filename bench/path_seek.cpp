// Times our tile path finder (the shared seeker's settings: 12000 expansions, a
// 600 x 600 search grid, over the game's own map class) against a textbook A*
// (8-connected, every step 10, corners may be cut, 10 x Chebyshev estimate,
// binary heap, closed set) on the same grids in the same run.
//
// Grids: arena.map and maze512-32-9.map with the pairs of their .scen files
// (looked up as shared/data/grids in the working folder or one of its parents,
// or given with --grids DIR), and generated ones: open 600 x 600, random
// obstacles, a spiral and an enclosed goal. Our cost model differs from the
// scenario files' (every step 10, corner cutting allowed), so the optimum is
// computed here by a breadth-first search.
//
// Per grid: time per expansion of both and their ratio, expansions, our path
// cost over the optimum, allocations per search; at the end the time of a
// search that spends all 12000 expansions. Each finder is timed over the whole
// list of pairs in turn, never one pair back to back. Every pair's answer (result, reached
// tile, tiles, way, expansions) is also checked against a plain rendering of our
// search, so a faster seeker that answers otherwise fails the run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Eneity/PathSeek.h"
#include "Engine/Files.h"
#include "ShowObject/SceneMgr.h"
#include "World/GameMap.h"
#include "maps/BenchGrids.h"
#include "maps/MapWriter.h"
#include "path_seek_reference.h"

// ---------------------------------------------------------------- allocation count

#include "alloc/AllocationCounter.h"

namespace {

using PathSeek::PathwayList;
using PathSeek::Position;
typedef PathSeek::CPathSeeker<Dax::GameMap, PathSeek::CNoneSync> Seeker;
typedef std::chrono::steady_clock Clock;

double Nanos(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

struct Pair {
    Position start, goal;
};

struct Grid {
    std::string name;
    mapw::MapGrid tiles;
    std::vector<Pair> pairs;
};

// ---------------------------------------------------------------- textbook A*

class TextbookAStar {
public:
    explicit TextbookAStar(const mapw::MapGrid& grid)
        : m_w(grid.width()), m_h(grid.height()), m_walk(static_cast<size_t>(m_w) * m_h),
          m_g(m_walk.size()), m_parent(m_walk.size()), m_stamp(m_walk.size(), 0), m_closed(m_walk.size(), 0) {
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) m_walk[Index(x, y)] = grid.Walkable(x, y);
        m_heap.reserve(m_walk.size() * 8 + 1);
        m_path.reserve(m_walk.size());
    }

    size_t PathLength() const { return m_path.size(); }

    // Cost of the path found (-1: none), the path itself goal first; expansions counted.
    int Search(Position s, Position t, long& expansions) {
        ++m_run;
        m_heap.clear();
        expansions = 0;
        const int start = Index(s.x, s.y), goal = Index(t.x, t.y);
        m_goalX = t.x;
        m_goalY = t.y;
        Touch(start);
        m_g[start] = 0;
        Push({H(s.x, s.y), 0, start});
        while (!m_heap.empty()) {
            Entry e = Pop();
            if (m_closed[e.index] == m_run) continue;
            m_closed[e.index] = m_run;
            if (e.index == goal) {
                // Like every A* that answers a route, walk the parents back.
                m_path.clear();
                for (int n = goal; n != start; n = m_parent[n]) m_path.push_back(n);
                m_path.push_back(start);
                return e.g;
            }
            ++expansions;
            const int x = e.index % m_w, y = e.index / m_w;
            for (int d = 0; d < 8; ++d) {
                const int nx = x + PathSeek::kStepX[d], ny = y + PathSeek::kStepY[d];
                if (nx < 0 || ny < 0 || nx >= m_w || ny >= m_h) continue;
                const int n = Index(nx, ny);
                if (!m_walk[n] || m_closed[n] == m_run) continue;
                const int g = e.g + 10;
                Touch(n);
                if (g < m_g[n]) {
                    m_g[n] = g;
                    m_parent[n] = e.index;
                    Push({g + H(nx, ny), g, n});
                }
            }
        }
        return -1;
    }

private:
    struct Entry {
        int f, g, index;
    };
    int Index(int x, int y) const { return y * m_w + x; }
    int H(int x, int y) const { return 10 * std::max(std::abs(x - m_goalX), std::abs(y - m_goalY)); }
    void Touch(int n) {
        if (m_stamp[n] != m_run) {
            m_stamp[n] = m_run;
            m_g[n] = 0x7fffffff;
        }
    }
    void Push(Entry e) {
        m_heap.push_back(e);
        size_t i = m_heap.size() - 1;
        while (i > 0) {
            const size_t p = (i - 1) / 2;
            if (m_heap[p].f <= e.f) break;
            m_heap[i] = m_heap[p];
            i = p;
        }
        m_heap[i] = e;
    }
    Entry Pop() {
        Entry top = m_heap[0];
        Entry last = m_heap.back();
        m_heap.pop_back();
        const size_t n = m_heap.size();
        size_t i = 0;
        while (n > 0) {
            size_t c = 2 * i + 1;
            if (c >= n) break;
            if (c + 1 < n && m_heap[c + 1].f < m_heap[c].f) ++c;
            if (m_heap[c].f >= last.f) break;
            m_heap[i] = m_heap[c];
            i = c;
        }
        if (n > 0) m_heap[i] = last;
        return top;
    }

    int m_w, m_h;
    std::vector<char> m_walk;
    std::vector<int> m_g, m_parent;
    std::vector<unsigned> m_stamp, m_closed;
    std::vector<Entry> m_heap;
    std::vector<int> m_path;
    unsigned m_run = 0;
    int m_goalX = 0, m_goalY = 0;
};

// Fewest steps (8-connected, corners cut) from s to t, -1 when unreachable.
int Optimum(const mapw::MapGrid& grid, Position s, Position t) {
    const int w = grid.width(), h = grid.height();
    std::vector<int> dist(static_cast<size_t>(w) * h, -1);
    std::vector<int> queue;
    queue.reserve(dist.size());
    dist[s.y * w + s.x] = 0;
    queue.push_back(s.y * w + s.x);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int n = queue[head];
        const int x = n % w, y = n / w;
        if (x == t.x && y == t.y) return dist[n];
        for (int d = 0; d < 8; ++d) {
            const int nx = x + PathSeek::kStepX[d], ny = y + PathSeek::kStepY[d];
            if (!grid.Walkable(nx, ny) || dist[ny * w + nx] >= 0) continue;
            dist[ny * w + nx] = dist[n] + 1;
            queue.push_back(ny * w + nx);
        }
    }
    return -1;
}

// ---------------------------------------------------------------- grids

bool LoadScenario(const std::string& dir, const std::string& map, size_t most, Grid& out) {
    std::string error;
    if (!mapw::MapGrid::FromGridFile(dir + "/" + map, out.tiles, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    out.name = map;
    std::ifstream in(dir + "/" + map + ".scen");
    std::string line;
    std::getline(in, line);  // version
    std::vector<Pair> all;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        int bucket, w, h, sx, sy, gx, gy;
        std::string name;
        if (!(f >> bucket >> name >> w >> h >> sx >> sy >> gx >> gy)) continue;
        if (!out.tiles.Walkable(sx, sy) || !out.tiles.Walkable(gx, gy)) continue;
        all.push_back({Position(sx, sy), Position(gx, gy)});
    }
    // An even spread over the buckets when not all are taken.
    const size_t step = all.size() > most ? all.size() / most : 1;
    for (size_t i = 0; i < all.size() && out.pairs.size() < most; i += step) out.pairs.push_back(all[i]);
    return !out.pairs.empty();
}

Grid FromBench(const mapw::BenchGrid& b) {
    Grid g{b.name, b.tiles, {}};
    for (const mapw::GridPair& p : b.pairs) g.pairs.push_back({Position(p.sx, p.sy), Position(p.gx, p.gy)});
    return g;
}

// ---------------------------------------------------------------- running

struct Result {
    double oursNs = 0, bookNs = 0;
    long oursExp = 0, bookExp = 0;
    long oursNodes = 0;  // pool nodes taken: children made per expansion explain the per-expansion time
    int searches = 0, reached = 0, bookReached = 0;
    double costRatioSum = 0, costRatioWorst = 0;
    int costCount = 0;
    long allocations = 0;  // over the timed and the warm-up searches
    int warmSearches = 0;
    int repeatSearches = 0;  // the timed blocks run again, whose allocations count too
    int differing = 0;  // pairs whose answer is not the plain search's
};

// Writes the grid as the game's map files and loads it into the current map.
bool LoadIntoGame(const std::string& root, const mapw::MapGrid& tiles, Dax::GameMap& map) {
    mapw::MapEntry entry;
    entry.id = 1001;
    entry.grid = tiles;
    entry.writeLayout = false;
    entry.inTable = false;
    mapw::MapSetWriter maps;
    maps.Add(entry);
    if (!maps.Write(root)) return false;
    map.LoadMap(1001);
    return map.GetTileCount() == static_cast<size_t>(tiles.width()) * tiles.height();
}

// Each pair runs once untimed on both (the warm-up, which also gives the path for the cost
// column), then each finder runs its block of searches under one clock reading, so neither
// is timed on caches the other has just emptied and the clock's own cost is spread out.
Result Run(const Grid& grid, Seeker& seeker, int minRounds, int tries) {
    Result r;
    // Grids with few pairs repeat them more, so that every grid is timed over enough searches.
    const int rounds = std::max(minRounds, static_cast<int>(10 * minRounds / std::max<size_t>(1, grid.pairs.size())));
    TextbookAStar book(grid.tiles);
    pathref::ReferenceSeeker reference(grid.tiles, seeker.GetSeekNodes());
    PathwayList way, path;
    way.reserve(5 * 12000 + 9);
    path.reserve(5 * 12000 + 9);
    for (const Pair& p : grid.pairs) {
        const int best = Optimum(grid.tiles, p.start, p.goal);
        long bookExp = 0;
        const long warmBefore = g_allocations.load();
        Position reached;
        const bool found = seeker.SeekPath(p.start, p.goal, &way, &path, 0, true, &reached);
        r.allocations += g_allocations.load() - warmBefore;
        pathref::Answer ours;
        ours.found = found;
        ours.reached = reached;
        ours.path.assign(path.begin(), path.end());
        ours.way.assign(way.begin(), way.end());
        ours.expansions = seeker.GetLastExpansions();
        if (!pathref::SameAnswer(ours, reference.Seek(p.start, p.goal, 0, true))) {
            if (r.differing++ == 0)
                std::fprintf(stderr, "%s (%d,%d)->(%d,%d): not the plain search's answer\n", grid.name.c_str(),
                             p.start.x, p.start.y, p.goal.x, p.goal.y);
        }
        const int bookCost = book.Search(p.start, p.goal, bookExp);
        if (bookCost >= 0) ++r.bookReached;
        if (bookCost >= 0 && best >= 0 && (bookCost != best * 10 || book.PathLength() != static_cast<size_t>(best) + 1))
            std::fprintf(stderr, "textbook A* cost %d, optimum %d\n", bookCost, best * 10);
        if (found) {
            ++r.reached;
            const double ratio = best > 0 ? (path.size() - 1) * 10.0 / (best * 10.0) : 1.0;
            r.costRatioSum += ratio;
            r.costRatioWorst = std::max(r.costRatioWorst, ratio);
            ++r.costCount;
        }

        r.warmSearches += 1;
    }

    // Each block runs every pair in turn, `rounds` times over: a finder timed on one pair again
    // and again has that search's branches learnt by the predictor, which flatters whichever
    // finder branches more and is not what a game asks of it. On a shared machine a block is
    // now and then cut by another process: the blocks run `tries` times, in turn, and each
    // finder's fastest counts.
    double oursBest = 0, bookBest = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const long before = g_allocations.load();
        long oursExp = 0, bookExpSum = 0, nodes = 0;
        Clock::time_point t0 = Clock::now();
        for (int round = 0; round < rounds; ++round) {
            for (const Pair& p : grid.pairs) {
                seeker.SeekPath(p.start, p.goal, &way, &path, 0, true, nullptr);
                oursExp += seeker.GetLastExpansions();
                nodes += static_cast<long>(seeker.GetLists().nextNode) - 1;
            }
        }
        Clock::time_point t1 = Clock::now();
        r.allocations += g_allocations.load() - before;
        for (int round = 0; round < rounds; ++round) {
            for (const Pair& p : grid.pairs) {
                long bookExp = 0;
                book.Search(p.start, p.goal, bookExp);
                bookExpSum += bookExp;
            }
        }
        Clock::time_point t2 = Clock::now();
        if (attempt == 0 || Nanos(t1 - t0) < oursBest) oursBest = Nanos(t1 - t0);
        if (attempt == 0 || Nanos(t2 - t1) < bookBest) bookBest = Nanos(t2 - t1);
        if (attempt == 0) {
            r.oursExp = oursExp;
            r.bookExp = bookExpSum;
            r.oursNodes = nodes;
            r.searches = rounds * static_cast<int>(grid.pairs.size());
        } else {
            r.repeatSearches += rounds * static_cast<int>(grid.pairs.size());
        }
    }
    r.oursNs = oursBest;
    r.bookNs = bookBest;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::string gridsArg;
    std::string only;  // run the grids whose name holds this text
    int roundsArg = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        else if (std::strcmp(argv[i], "--grids") == 0 && i + 1 < argc) gridsArg = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) roundsArg = std::atoi(argv[++i]);
    }
    // More rounds give a profiler enough samples of one grid.
    const int rounds = roundsArg > 0 ? roundsArg : quick ? 1 : 5;
    const size_t pairs = quick ? 8 : 60;

    char pattern[] = "/tmp/valto_bench_path_XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (!tmp) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::string root = tmp;
    engine::Files::getInstance()->setAssetRoot(root);

    std::vector<Grid> grids;
    const std::string dir = mapw::FindBenchGrids(gridsArg, "arena.map");
    if (dir.empty()) {
        std::printf("grid files not found (shared/data/grids above the working folder, or --grids DIR): skipped\n");
    } else {
        for (const char* name : {"arena.map", "maze512-32-9.map"}) {
            Grid g;
            if (LoadScenario(dir, name, quick ? pairs : 200, g)) grids.push_back(g);
        }
    }
    mapw::BenchGridMaker maker;
    grids.push_back(FromBench(maker.Open(pairs)));
    grids.push_back(FromBench(maker.Obstacles(pairs)));
    grids.push_back(FromBench(mapw::BenchGridMaker::Spiral()));
    grids.push_back(FromBench(mapw::BenchGridMaker::Enclosed()));

    // The map puts its background into the scene manager's map layer; without a scene that does nothing.
    std::unique_ptr<Dax::CSceneMgr> scenes(new Dax::CSceneMgr());
    std::unique_ptr<Dax::GameMap> map(new Dax::GameMap());
    std::printf("%-24s %6s %9s %9s %6s %9s %9s %9s %8s %10s %8s %7s\n", "grid", "pairs", "ours/exp", "book/exp",
                "ratio", "ours exp", "book exp", "nodes/exp", "reached", "cost/opt", "worst", "allocs");
    double worstRatio = 0;
    long allocations = 0;
    int differing = 0;
    for (const Grid& g : grids) {
        if (!only.empty() && g.name.find(only) == std::string::npos) continue;
        if (!LoadIntoGame(root, g.tiles, *map)) {
            std::fprintf(stderr, "%s: map did not load\n", g.name.c_str());
            return 1;
        }
        Seeker seeker;
        Result r = Run(g, seeker, rounds, quick ? 1 : 5);
        const double ours = r.oursExp ? r.oursNs / r.oursExp : 0;
        const double book = r.bookExp ? r.bookNs / r.bookExp : 0;
        const double ratio = book > 0 ? ours / book : 0;
        worstRatio = std::max(worstRatio, ratio);
        allocations += r.allocations;
        differing += r.differing;
        char reached[32];
        std::snprintf(reached, sizeof(reached), "%d/%d", r.reached, static_cast<int>(g.pairs.size()));
        std::printf("%-24s %6zu %7.1fns %7.1fns %6.2f %9ld %9ld %9.2f %8s %10.3f %8.3f %7.2f\n", g.name.c_str(),
                    g.pairs.size(), ours, book, ratio, r.oursExp / std::max(1, r.searches),
                    r.bookExp / std::max(1, r.searches),
                    r.oursExp ? static_cast<double>(r.oursNodes) / r.oursExp : 0.0, reached,
                    r.costCount ? r.costRatioSum / r.costCount : 0.0, r.costRatioWorst,
                    static_cast<double>(r.allocations) / std::max(1, r.searches + r.warmSearches + r.repeatSearches));
    }

    // The worst case: a search that spends the whole budget (the enclosed goal).
    Grid enclosed = FromBench(mapw::BenchGridMaker::Enclosed());
    LoadIntoGame(root, enclosed.tiles, *map);
    Seeker seeker;
    double worstMs = 0;
    for (int i = 0; i < (quick ? 3 : 20); ++i) {
        Clock::time_point t0 = Clock::now();
        seeker.SeekPath(Position(10, 10), Position(300, 300), nullptr, nullptr, 0, true, nullptr);
        const double ms = Nanos(Clock::now() - t0) / 1e6;
        if (i > 0 || quick) worstMs = std::max(worstMs, ms);
        if (seeker.GetLastExpansions() != 12000) {
            std::fprintf(stderr, "the enclosed search made %u expansions\n", seeker.GetLastExpansions());
            return 1;
        }
    }
    std::printf("12000-expansion search: %.3f ms (slowest of the timed runs)\n", worstMs);
    std::printf("per-expansion ratio, worst grid: %.2f (target <= 1.5); allocations during searches: %ld (target 0)\n",
                worstRatio, allocations);
    std::printf("answers differing from the plain search: %d\n", differing);

    map.reset();
    scenes.reset();
    engine::Files::destroyInstance();
    std::system(("rm -rf '" + root + "'").c_str());
    return allocations == 0 && differing == 0 ? 0 : 1;
}

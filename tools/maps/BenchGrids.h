#ifndef VALTO_TOOLS_MAPS_BENCHGRIDS_H
#define VALTO_TOOLS_MAPS_BENCHGRIDS_H

// The path finder benchmark's generated grids with their start and goal pairs,
// shared with the tests that pin the finder's results on them. The grids come
// from one seeded generator, so the same calls in the same order give the same
// tiles and pairs everywhere.

#include <string>
#include <sys/stat.h>
#include <vector>

#include "maps/MapWriter.h"

namespace mapw {

struct GridPair {
    int sx, sy, gx, gy;
};

struct BenchGrid {
    std::string name;
    MapGrid tiles;
    std::vector<GridPair> pairs;
};

class BenchGridMaker {
public:
    explicit BenchGridMaker(unsigned seed = 12345) : m_seed(seed) {}

    int Random(int n) {
        m_seed = m_seed * 1103515245u + 12345u;
        return static_cast<int>((m_seed >> 8) % static_cast<unsigned>(n));
    }

    // Walkable start and goal tiles, start != goal.
    void RandomPairs(BenchGrid& g, size_t n) {
        while (g.pairs.size() < n) {
            // Rows before columns: the order the benchmark's first pairs were drawn in.
            GridPair p;
            p.sy = Random(g.tiles.height());
            p.sx = Random(g.tiles.width());
            p.gy = Random(g.tiles.height());
            p.gx = Random(g.tiles.width());
            if ((p.sx != p.gx || p.sy != p.gy) && g.tiles.Walkable(p.sx, p.sy) && g.tiles.Walkable(p.gx, p.gy))
                g.pairs.push_back(p);
        }
    }

    BenchGrid Open(size_t pairs) {
        BenchGrid g{"open 600x600", MapGrid(600, 600), {}};
        RandomPairs(g, pairs);
        return g;
    }

    BenchGrid Obstacles(size_t pairs) {
        BenchGrid g{"random obstacles 25%", MapGrid(600, 600), {}};
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                if (Random(100) < 25) g.tiles.SetWalk(x, y, false);
        RandomPairs(g, pairs);
        return g;
    }

    // Walls winding round the centre with one gap per ring, the gaps on alternate sides.
    static BenchGrid Spiral() {
        BenchGrid g{"spiral 200x200", MapGrid(200, 200), {}};
        for (int ring = 4, k = 0; ring < 98; ring += 4, ++k) {
            const int lo = 100 - ring, hi = 100 + ring;
            for (int i = lo; i <= hi; ++i) {
                g.tiles.SetWalk(i, lo, false);
                g.tiles.SetWalk(i, hi, false);
                g.tiles.SetWalk(lo, i, false);
                g.tiles.SetWalk(hi, i, false);
            }
            if (k % 2) g.tiles.SetWalk(lo, 100, true);
            else g.tiles.SetWalk(hi, 100, true);
        }
        g.pairs.push_back({100, 100, 1, 1});
        g.pairs.push_back({1, 198, 101, 101});
        return g;
    }

    // The goal sits in a closed box: every search ends without it.
    static BenchGrid Enclosed() {
        BenchGrid g{"enclosed goal 600x600", MapGrid(600, 600), {}};
        for (int i = 290; i <= 310; ++i) {
            g.tiles.SetWalk(i, 290, false);
            g.tiles.SetWalk(i, 310, false);
            g.tiles.SetWalk(290, i, false);
            g.tiles.SetWalk(310, i, false);
        }
        g.pairs.push_back({10, 10, 300, 300});
        g.pairs.push_back({590, 590, 300, 300});
        return g;
    }

private:
    unsigned m_seed;
};

// The folder of the shared benchmark grids: the one given, else the first
// shared/data/grids holding probe found from here up to six folders higher;
// empty when none is found.
inline std::string FindBenchGrids(const std::string& given, const std::string& probe)
{
    if (!given.empty())
        return given;
    std::string up;
    struct stat st;
    for (int i = 0; i < 7; ++i, up += "../") {
        const std::string dir = up + "shared/data/grids";
        if (stat((dir + "/" + probe).c_str(), &st) == 0)
            return dir;
    }
    return std::string();
}

}  // namespace mapw

#endif

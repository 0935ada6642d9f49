// The camera crosses a 12,800-pixel map: the tile layer's per-frame step
// (SetMapNodePos) against the bare visible-block computation for frames that stay
// in one block, and the tiles the layer asks for against the strip minimum (the
// tiles of each new block that the previous block did not hold).
//
// Usage: bench_tile_stream [--quick]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/TextureCache.h"
#include "SDK/Map/TileMap.h"
#include "SDK/Map/ViewPort.h"
#include "Utility/Utility.h"

namespace {

typedef std::chrono::steady_clock Clock;

double Nanos(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

long long NewTiles(const Dax::STileMapRect& before, const Dax::STileMapRect& after) {
    if (!after.CheckRect()) return 0;
    long long n = 0;
    for (int r = after.bottom; r <= after.top; ++r)
        for (int c = after.left; c <= after.right; ++c)
            if (!before.CheckRect() || !before.Contains(c, r)) ++n;
    return n;
}

volatile int g_sink = 0;

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    char dir[] = "/tmp/tile_stream_XXXXXX";
    if (!mkdtemp(dir)) {
        std::fprintf(stderr, "tile_stream: no temporary folder\n");
        return 1;
    }
    engine::Files::getInstance()->setAssetRoot(dir);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(960.f, 640.f);
    director->setDesignResolutionSize(960.f, 640.f);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    SetRetina(false);

    // 50 x 10 tiles of 256: 12,800 x 2,560 pixels; no pictures, so every tile
    // after the first block is a placeholder whose load finds nothing.
    const short columns = 50, rows = 10;
    Dax::CTileMap* layer = Dax::CTileMap::Create("DaxMap/1/", columns, rows, 256);
    if (!layer) return 1;
    scene->addChild(layer);
    Dax::CViewPort view;
    view.SetViewSize(Dax::GameSize(960.f, 640.f));
    view.SetMapSize(columns * 256.f, rows * 256.f);

    // The crossing: left to right along a gentle diagonal, 4 pixels per frame.
    const float step = 4.f;
    std::vector<Dax::GamePoint> nodes;
    for (float x = 0.f; x <= columns * 256.f; x += step) {
        const Dax::GamePoint origin = view.Move(Dax::GamePoint(x, 400.f + x * 0.1f));
        nodes.push_back(Dax::GamePoint(-origin.x, -origin.y));
    }
    long long minimum = 0;
    long long changes = 0;
    Dax::STileMapRect block;
    for (const Dax::GamePoint& p : nodes) {
        const Dax::STileMapRect next = layer->_GetTiles(p);
        if (next != block) ++changes;
        minimum += NewTiles(block, next);
        block = next;
        layer->SetMapNodePos(p);
        director->frame(1.f / 60.f);
    }
    const long long requested = layer->GetRequestCount();

    // Frames that stay in one block: a camera swaying a few pixels inside a block.
    const int rounds = quick ? 20000 : 2000000;
    std::vector<Dax::GamePoint> sway;
    for (int i = 0; i < 64; ++i) sway.push_back(Dax::GamePoint(-3100.f - (i % 16), -700.f - (i % 8)));
    layer->SetMapNodePos(sway[0]);
    const Dax::STileMapRect held = layer->GetCurrentRect();
    for (const Dax::GamePoint& p : sway)
        if (layer->_GetTiles(p) != held) {
            std::fprintf(stderr, "tile_stream: the sway leaves its block\n");
            return 1;
        }
    double layerNs = 0, bareNs = 0;
    for (int pass = 0; pass < 3; ++pass) {
        Clock::time_point t0 = Clock::now();
        for (int i = 0; i < rounds; ++i) layer->SetMapNodePos(sway[i & 63]);
        Clock::time_point t1 = Clock::now();
        for (int i = 0; i < rounds; ++i) g_sink += layer->_GetTiles(sway[i & 63]).left;
        Clock::time_point t2 = Clock::now();
        const double a = Nanos(t1 - t0) / rounds, b = Nanos(t2 - t1) / rounds;
        if (pass == 0 || a < layerNs) layerNs = a;
        if (pass == 0 || b < bareNs) bareNs = b;
    }

    // Let the outstanding loads call back before the layer goes.
    const Clock::time_point patience = Clock::now() + std::chrono::seconds(60);
    while (layer->GetPendingCount() > 0 && Clock::now() < patience) {
        director->frame(0.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool drained = layer->GetPendingCount() == 0;
    scene->removeChild(layer, true);
    engine::TextureCache::destroyInstance();
    director->frame(0.f);
    engine::PoolManager::getInstance()->drain();
    engine::Director::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    engine::Files::destroyInstance();
    std::string rm = std::string("rm -rf ") + dir;
    if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "tile_stream: %s left behind\n", dir);

    std::printf("crossing: %zu frames, %lld block changes\n", nodes.size(), changes);
    std::printf("tiles requested %lld, strip minimum %lld, ratio %.2f (target 1.00)\n", requested, minimum,
                minimum ? static_cast<double>(requested) / minimum : 0.0);
    std::printf("frame within a block: SetMapNodePos %.1f ns, block computation %.1f ns, ratio %.2f (target <= 1.5)\n",
                layerNs, bareNs, bareNs > 0 ? layerNs / bareNs : 0.0);
    if (!drained) {
        std::fprintf(stderr, "tile_stream: loads still pending\n");
        return 1;
    }
    return requested == minimum ? 0 : 1;
}

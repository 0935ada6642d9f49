// The movement messages of a mover (start move with its path runs, the stops, the
// slide) on a 20 x 12 map: whatever the bytes, the way stays on the map, every way
// point comes from a run byte that was in the message, and nothing reads past it.
// First byte picks the message.

#include <memory>
#include <vector>

#include "EntityState.h"
#include "FuzzSupport.h"
#include "Eneity/Mover.h"
#include "SDK/core/CDataParse.h"
#include "FuzzMap.h"

namespace {

class FuzzMover : public Dax::CMover {
public:
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    ~FuzzMover() override { m_activityMgr.ClearAllActivity(); }
};

Dax::GameMap* Map() { return fuzz::WalkableMap(); }

const unsigned kIds[] = {101110, 101111, 101122, 101115, 101116, 101109, 101121, 101123, 101128};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::GameMap* map = Map();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    const size_t length = in.RestSize();

    // The reader on its own.
    {
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        PathSeek::PathwayList way;
        const bool read = Dax::CMover::ReadPathRuns(parse, way);
        fuzz::Check(parse.GetLength() <= length, "read past the message");
        fuzz::Check(way.size() <= (length > 6 ? length - 6 + 1 : 1), "more way points than run bytes");
        if (read) fuzz::Reached();
        for (const PathSeek::PathwayNode& n : way)
            fuzz::Check(n.x >= 0 && n.y >= 0 && n.x < map->GetXTiledNum() && n.y < map->GetYTiledNum(),
                        "a way point off the map");
    }

    // The message on a walking mover, then a few frames.
    std::unique_ptr<FuzzMover> mover(new FuzzMover());
    mover->SetTile(5, 5, false);
    mover->SetPixel(138.f, 138.f);
    mover->_SetMoveSpeed(400);
    mover->GetPathWay().SetPathWay({PathSeek::PathwayNode(5, 5, PathSeek::EDirection_None),
                                    PathSeek::PathwayNode(9, 5, PathSeek::EDirection_Right)},
                                   PathSeek::Position(5, 5));
    const std::vector<long long> before = fuzz::EntityState(*mover);
    mover->MessageProc(id, in.Rest(), static_cast<unsigned>(length));
    if (fuzz::EntityState(*mover) != before) fuzz::Reached();
    for (int i = 0; i < 4; ++i) mover->Update(0.05f);
    fuzz::Check(mover->GetTileX() < map->GetXTiledNum() && mover->GetTileY() < map->GetYTiledNum(),
                "the mover left the map");
    for (const PathSeek::PathwayNode& n : mover->GetPathWay().GetWay())
        fuzz::Check(n.x >= 0 && n.y >= 0 && n.x < map->GetXTiledNum() && n.y < map->GetYTiledNum(),
                    "a way point off the map");
    mover.reset();
    fuzz::AfterInput();
    return 0;
}

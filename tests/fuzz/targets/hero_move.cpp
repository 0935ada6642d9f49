// The hero's movement and transfer readers on a 20 x 12 map: the server's stop
// 101116, the move-to order 101128 and the transfer end 101120. Whatever the
// bytes, the locks never go below 0 and are back at 0 once the queue has run,
// the hero stays on the map's tiles, and a transfer end either places the hero
// on the map tile nearest its pixel or changes nothing. First byte picks the reader.

#include <memory>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Eneity/Role/Role.h"
#include "SDK/core/CDataParse.h"

namespace {

class FuzzHero : public Dax::CRole {
public:
    FuzzHero() { _SetEntityID(7); }
    ~FuzzHero() override { m_activityMgr.ClearAllActivity(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    fuzz::WalkableMap();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();

    std::unique_ptr<FuzzHero> hero(new FuzzHero());
    hero->SetTile(3, 3, false);
    hero->CMover::SetPixel(88.f, 88.f);
    switch (pick % 3) {
    case 0: hero->OnRoleStopMove(in.Rest(), static_cast<unsigned>(length)); break;
    case 1: hero->_OnMoveTo(in.Rest(), static_cast<unsigned>(length)); break;
    default: {
        hero->_onTransfer(1001);
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        hero->_endTrandsfer(parse);
        fuzz::Check(parse.GetLength() <= length, "read past the transfer end");
        if (hero->GetReferMove() == 0) {
            fuzz::Reached();
            const PathSeek::Position tile = Dax::CMover::NearestMapTile(static_cast<int>(hero->GetPixelX()),
                                                                        static_cast<int>(hero->GetPixelY()));
            fuzz::Check(tile.x == hero->GetTileX() && tile.y == hero->GetTileY(), "tile and pixel disagree");
        } else {
            fuzz::Check(hero->GetTileX() == 3 && hero->GetTileY() == 3, "a refused end moved the hero");
        }
        break;
    }
    }
    Dax::GameMap* map = fuzz::WalkableMap();
    for (int i = 0; i < 5; ++i) {
        hero->Update(0.05f);
        fuzz::Check(hero->GetReferMove() >= 0 && hero->GetReferJump() >= 0, "a lock went below 0");
        fuzz::Check(hero->GetTileX() < map->GetXTiledNum() && hero->GetTileY() < map->GetYTiledNum(),
                    "the hero left the map's tiles");
    }
    if (pick % 3 != 2) {
        fuzz::Check(hero->GetReferMove() == 0 && hero->GetReferJump() == 0, "a lock left behind");
        // Taken, the stop or the order moved the hero off its start.
        if (hero->GetTileX() != 3 || hero->GetTileY() != 3 || hero->GetPixelX() != 88.f || hero->GetPixelY() != 88.f)
            fuzz::Reached();
    }
    hero.reset();
    fuzz::AfterInput();
    return 0;
}

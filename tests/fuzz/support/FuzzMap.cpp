/*
 * Builds one open map on disk, loads it through GameMap and hands every caller that same pointer.
 */
#include "FuzzMap.h"

#include "FuzzSupport.h"
#include "maps/MapWriter.h"

namespace fuzz {

Dax::GameMap* WalkableMap()
{
    static Dax::GameMap* s_map = [] {
        SetUpEngine();
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = mapw::MapGrid(20, 12, true);
        mapw::MapSetWriter maps;
        maps.Add(entry);
        if (!maps.Write(AssetRoot())) Fail("map fixture not written");
        Dax::GameMap* map = new Dax::GameMap();
        map->LoadMap(1001);
        // The load is judged by its width: 20 is the column count written above.
        if (map->GetXTiledNum() != 20) Fail("map fixture not loaded");
        return map;
    }();
    return s_map;
}

} // namespace fuzz

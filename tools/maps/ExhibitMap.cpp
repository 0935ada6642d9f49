/*
 * Builds one open grid map under a fixed id and hands it to MapSetWriter as the only entry.
 */
#include "maps/ExhibitMap.h"

namespace mapw {

MapEntry ExhibitMapEntry()
{
    MapEntry entry;
    entry.id = kExhibitMapId;
    entry.name = "showcase";
    entry.grid = MapGrid(kExhibitMapWidth, kExhibitMapHeight);
    return entry;
}

bool WriteExhibitMap(const std::string& root)
{
    MapSetWriter maps;
    maps.Add(ExhibitMapEntry());
    return maps.Write(root);
}

} // namespace mapw

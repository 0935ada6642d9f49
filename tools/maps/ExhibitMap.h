#ifndef VALTO_TOOLS_MAPS_EXHIBITMAP_H
#define VALTO_TOOLS_MAPS_EXHIBITMAP_H

// Map 42101 of the showcase: 140 x 80 open tiles (3500 x 2000 pixels), so that every
// tile the script names stands on it: the hero's start (102, 40), the boss (73, 60),
// the speaker (94, 46), the jump target (74, 58), the closing hero (53, 71), the
// closing monster (48, 75) and its walk's end (130, 75).

#include <string>

#include "maps/MapWriter.h"

namespace mapw {

const int kExhibitMapId = 42101;
const int kExhibitMapWidth = 140;
const int kExhibitMapHeight = 80;

MapEntry ExhibitMapEntry();
// Writes the map set with map 42101 alone.
bool WriteExhibitMap(const std::string& root);

} // namespace mapw

#endif

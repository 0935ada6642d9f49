#pragma once
// The current map of the entity targets: map 1001, 20 × 12 walkable tiles, written and
// loaded once per process.

#include "World/GameMap.h"

namespace fuzz {

Dax::GameMap* WalkableMap();

} // namespace fuzz

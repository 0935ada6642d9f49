#pragma once
// A gem set into a worn piece. The gem feature fills and reads the unnamed
// fields; the player only keeps the records by equipment position and hole.

#include <cstdint>

namespace Dax {

struct GemInfo {
    uint64_t llGemId = 0;
    uint8_t cLevel = 0;
    uint8_t cValue2 = 0;
    int32_t nValue3 = 0;
    // Hole of the gem in its piece.
    uint8_t cPlace = 0;
    // Wear position of the piece.
    uint8_t cEquipPos = 0;
    // 1 when the hole is opened.
    uint8_t cActivated = 0;
    uint8_t cValue7 = 0;

    // Map key of the record: position x 16 + hole.
    int Key() const { return cEquipPos * 16 + cPlace; }
};

}  // namespace Dax

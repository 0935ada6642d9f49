#pragma once
// A gem set into a worn piece. The gem feature fills and reads the unnamed
// fields; the player only keeps the records by equipment position and hole.

#include <cstdint>
#include <vector>

namespace Dax {

class CDataParse;
class CPlayer;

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

// One gem record as the server writes it (the wear position is not on the wire
// but precedes the records); false when the bytes end inside it.
bool ReadGemInfo(CDataParse& parse, uint8_t equipPos, GemInfo& gem);

// The all-gems message: 16-bit piece count; per piece its 8-bit position, a
// 16-bit record count and the records. Counts are not believed beyond the
// bytes: false (out left empty) when the message ends early.
bool ReadAllGemInfo(CDataParse& parse, std::vector<GemInfo>& out);

// Reads the all-gems message whole, stores every record on the player and then
// raises "GemInfoUpdate" once on the public bus. A message cut short is logged
// and dropped: nothing is stored, nothing raised.
bool ApplyAllGemInfo(CPlayer& player, const void* payload, unsigned int length);

}  // namespace Dax

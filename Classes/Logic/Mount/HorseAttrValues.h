#pragma once
// The mount's eight shown attributes, as the hero's mount tab, the advancement panel and another
// player's mount page show them: life, inner force, stamina, crit, dodge, move speed, attack, defence.

#include <cstddef>

namespace Dax {

class CEquipment;
struct SHorseAdd;

const int kHorseAttrValues = 8;

// The addition record's value of an attribute (0 outside the eight).
int HorseAddValue(const SHorseAdd& add, int attr);
// A piece's total of an attribute (0 outside the eight).
long long HorseEquipValue(CEquipment& piece, int attr);
// The pieces' totals plus the addition, every attribute but move speed also raised by the
// addition scaled with the bone forging (2 × forging %); summed wide and held to what an int shows.
void HorseAttrValues(CEquipment* const* pieces, size_t count, const SHorseAdd& add, int boneForging,
                     int (&out)[kHorseAttrValues]);

} // namespace Dax

/*
 * Adds up eight horse attributes from the equipped pieces and the horse's own additions. Both
 * lookups share one index order, 0 to 7, and give 0 outside it, so their cases must change
 * together. Sums stay in 64 bits and are narrowed to int at the end.
 */
#include "Logic/Mount/HorseAttrValues.h"

#include <climits>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

const int kMoveSpeed = 5;

} // namespace

int HorseAddValue(const SHorseAdd& a, int attr)
{
    switch (attr) {
    case 0: return a.nMaxHP;
    case 1: return a.nMaxMP;
    case 2: return a.nMaxSP;
    case 3: return a.nCrit;
    case 4: return a.nDodge;
    case 5: return a.nMoveSpeed;
    case 6: return a.nAttack;
    case 7: return a.nDefence;
    default: return 0;
    }
}

long long HorseEquipValue(CEquipment& e, int attr)
{
    switch (attr) {
    case 0: return e.GetTotalMaxHP();
    case 1: return e.GetTotalMaxMP();
    case 2: return e.GetTotalMaxSp();
    case 3: return e.GetTotalCrit();
    case 4: return e.GetTotalDodge();
    case 5: return e.GetTotalSpeed();
    case 6: return e.GetTotalAttack();
    case 7: return e.GetTotalDefence();
    default: return 0;
    }
}

void HorseAttrValues(CEquipment* const* pieces, size_t count, const SHorseAdd& add, int boneForging,
                     int (&out)[kHorseAttrValues])
{
    long long sums[kHorseAttrValues] = {};
    // A null array counts as no equipment and a null slot is skipped; the additions still count.
    for (size_t slot = 0; pieces && slot < count; ++slot)
        if (CEquipment* piece = pieces[slot])
            for (int a = 0; a < kHorseAttrValues; ++a)
                sums[a] += HorseEquipValue(*piece, a);
    // Two percent per point; the 2.0 keeps the division out of int, which would drop the fraction.
    const float factor = static_cast<float>(2.0 * boneForging / 100.0);
    for (int a = 0; a < kHorseAttrValues; ++a) {
        const int addition = HorseAddValue(add, a);
        // Index 5 gets no forging bonus.
        if (a == kMoveSpeed) {
            out[a] = ClampToInt(sums[a] + addition);
            continue;
        }
        // Forging raises the addition, not the equipment: pieces 300, addition 100 and forging 10
        // give 400 + 100 * 0.2 = 420.
        const float value = static_cast<float>(sums[a] + addition) + static_cast<float>(addition) * factor;
        out[a] = TruncToInt(value);
    }
}

} // namespace Dax

// The mount's shown attributes, as the hero's tab, the advancement panel and another player's
// page compute them: only the addition here (the pieces' totals come with the panels' tests).

#include <gtest/gtest.h>

#include "Config/HorseData.h"
#include "Logic/Mount/HorseAttrValues.h"

TEST(HorseAttrValues, BoneForgingRaisesAllButSpeed)
{
    Dax::SHorseAdd add;
    add.nMaxHP = 100;
    add.nMaxMP = 50;
    add.nMaxSP = 10;
    add.nCrit = 3;
    add.nDodge = 20;
    add.nMoveSpeed = 40;
    add.nAttack = 200;
    add.nDefence = 0;
    const struct {
        int forging;
        int expected[Dax::kHorseAttrValues];
    } cases[] = {
        {0, {100, 50, 10, 3, 20, 40, 200, 0}},
        {50, {200, 100, 20, 6, 40, 40, 400, 0}},   // 2 x 50 %: the addition once more
        {25, {150, 75, 15, 4, 30, 40, 300, 0}},    // crit 3 + 1.5 shows 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forging);
        int values[Dax::kHorseAttrValues] = {};
        Dax::HorseAttrValues(nullptr, 0, add, c.forging, values);
        for (int a = 0; a < Dax::kHorseAttrValues; ++a)
            EXPECT_EQ(values[a], c.expected[a]) << "attribute " << a;
    }

    EXPECT_EQ(Dax::HorseAddValue(add, 8), 0) << "outside the eight";
}

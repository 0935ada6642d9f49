#pragma once

#include <climits>

namespace Dax {

// Attribute ids shared by the player model, the equipment rules and the attribute messages.
enum EPlayerAttributes {
    EPA_LEVEL = 1,
    EPA_EXP = 2,
    EPA_ZHENQI = 3,
    EPA_REPUTATION = 4,
    EPA_HP = 5,
    EPA_MP = 6,
    EPA_SP = 7,
    EPA_MAXHP = 8,
    EPA_MAXMP = 9,
    EPA_MAXSP = 10,
    EPA_ATTACK = 11,
    EPA_DEFENCE = 12,
    EPA_DODGE = 13,
    EPA_CRIT = 14,
    EPA_LUCK = 15,
    EPA_ATTACKSPEED = 16,
    EPA_MOVESPEED = 17,
    EPA_PKMODE = 18,
};

// The step from an attribute's current value to the absolute one a message carries,
// computed in 64 bits and held within int: a step past int ends at its edge, where
// the attribute's own clamp gives the value sent held to the field's range.
inline int AttrStep(long long value, long long current) {
    const long long d = value - current;
    if (d > INT_MAX) return INT_MAX;
    if (d < INT_MIN) return INT_MIN;
    return static_cast<int>(d);
}

}  // namespace Dax

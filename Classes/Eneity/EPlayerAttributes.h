#pragma once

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

}  // namespace Dax

#pragma once

namespace Dax {

// Class codes of every object built from a template; Isa walks them up the class chain.
enum EClassType {
    ECT_TEMPLET = 0,
    ECT_ITEM = 1,
    ECT_EQUIPMENT = 2,
    ECT_HORSEBASIC = 3,
    ECT_ENTITY = 4,
    ECT_DEFFENDER = 5,
    ECT_MOVER = 6,
    ECT_ATTACHER = 7,
    ECT_PLAYER = 8,
    ECT_ROLE = 9,
    ECT_SCENEITEM = 10,
    ECT_MONSTER = 11,
    ECT_NPC = 12,
    ECT_PET = 13,
    ECT_COUNT = 14,
};

// The class each code's Isa asks next (the "continues with" column); ECT_TEMPLET
// ends the walk. CNpc derives from CDeffender but skips it: NPCs never count as
// defenders. CBullet reports ECT_MOVER and answers as a mover.
constexpr EClassType IsaNext(EClassType type) {
    switch (type) {
    case ECT_EQUIPMENT: return ECT_ITEM;
    case ECT_DEFFENDER: return ECT_ENTITY;
    case ECT_MOVER: return ECT_DEFFENDER;
    case ECT_ATTACHER: return ECT_MOVER;
    case ECT_PLAYER: return ECT_ATTACHER;
    case ECT_ROLE: return ECT_PLAYER;
    case ECT_SCENEITEM: return ECT_ENTITY;
    case ECT_MONSTER: return ECT_ATTACHER;
    case ECT_NPC: return ECT_ENTITY;
    case ECT_PET: return ECT_ATTACHER;
    default: return ECT_TEMPLET;
    }
}

// What Isa(code) answers for an object of class type self.
constexpr bool ClassTypeIsa(EClassType self, EClassType code) {
    return self == code || (self != ECT_TEMPLET && ClassTypeIsa(IsaNext(self), code));
}

}  // namespace Dax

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

}  // namespace Dax

#ifndef VALTO_LOGIC_ZONE_SEVENWARRIOR_H
#define VALTO_LOGIC_ZONE_SEVENWARRIOR_H

// The seven-warrior zone (maps 30007 to 30013). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CSevenWarrior : public CZoneBase
{
public:
    static const int kType = 4;

    CSevenWarrior() : CZoneBase(kType) {}
    ~CSevenWarrior() override {}
};

} // namespace Dax

#endif

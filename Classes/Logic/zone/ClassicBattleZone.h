#ifndef VALTO_LOGIC_ZONE_CLASSICBATTLEZONE_H
#define VALTO_LOGIC_ZONE_CLASSICBATTLEZONE_H

// The classic battle's layer maps (42127 to 42134). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CClassicBattleZone : public CZoneBase
{
public:
    static const int kType = 12;

    CClassicBattleZone() : CZoneBase(kType) {}
    ~CClassicBattleZone() override {}
};

} // namespace Dax

#endif

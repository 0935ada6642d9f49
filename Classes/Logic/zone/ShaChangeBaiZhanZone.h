#ifndef VALTO_LOGIC_ZONE_SHACHANGEBAIZHANZONE_H
#define VALTO_LOGIC_ZONE_SHACHANGEBAIZHANZONE_H

// The sand-field boss challenge map (60000). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CShaChangeBaiZhanZone : public CZoneBase
{
public:
    static const int kType = 13;

    CShaChangeBaiZhanZone() : CZoneBase(kType) {}
    ~CShaChangeBaiZhanZone() override {}
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_PRISON_H
#define VALTO_LOGIC_ZONE_PRISON_H

// The prison map (42122). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CPrison : public CZoneBase
{
public:
    static const int kType = 8;

    CPrison() : CZoneBase(kType) {}
    ~CPrison() override {}
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_JIAOCHANGEZONE_H
#define VALTO_LOGIC_ZONE_JIAOCHANGEZONE_H

// The drill ground (map 30005). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CJiaoChangeZone : public CZoneBase
{
public:
    static const int kType = 3;

    CJiaoChangeZone() : CZoneBase(kType) {}
    ~CJiaoChangeZone() override {}
};

} // namespace Dax

#endif

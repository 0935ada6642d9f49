#ifndef VALTO_LOGIC_ZONE_MIGONG_H
#define VALTO_LOGIC_ZONE_MIGONG_H

// The maze (maps 41101 to 41120). What stands so far is its type code; enter and
// leave are the base's.

#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMiGong : public CObjectBase, public CZoneBase
{
public:
    static const int kType = 10;

    CMiGong() : CZoneBase(kType) {}
    ~CMiGong() override {}
};

} // namespace Dax

#endif

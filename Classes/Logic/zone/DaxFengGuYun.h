#ifndef VALTO_LOGIC_ZONE_DAXFENGGUYUN_H
#define VALTO_LOGIC_ZONE_DAXFENGGUYUN_H

// The wave defence (map 42101). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CDaxFengGuYun : public CZoneBase
{
public:
    static const int kType = 5;

    CDaxFengGuYun() : CZoneBase(kType) {}
    ~CDaxFengGuYun() override {}
};

} // namespace Dax

#endif

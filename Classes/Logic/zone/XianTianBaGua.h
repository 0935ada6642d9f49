#ifndef VALTO_LOGIC_ZONE_XIANTIANBAGUA_H
#define VALTO_LOGIC_ZONE_XIANTIANBAGUA_H

// The eight-trigram zone (maps 42001 to 42008). What stands so far is its type code; enter and leave are the base's.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CXianTianBaGua : public CZoneBase
{
public:
    static const int kType = 6;

    CXianTianBaGua() : CZoneBase(kType) {}
    ~CXianTianBaGua() override {}
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_MEIHUAXUANWU_H
#define VALTO_LOGIC_ZONE_MEIHUAXUANWU_H

// The plum-blossom formation zone (map 42121, type 11). What stands here so far: how
// the hero's auto-fight was started inside the zone (0 not started or reset, 1 by
// the HUD's auto-fight button, 2 from a cell of the formation map), which the zone's
// panels read before they stop an auto-fight; the formation's texts and windows come
// with the zone feature.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CMeiHuaXuanWu : public CZoneBase
{
public:
    static const int kType = 11;
    static const int kMapId = 42121;

    CMeiHuaXuanWu() : CZoneBase(kType) {}
    ~CMeiHuaXuanWu() override {}

    int GetIsGuaJI() const { return m_nGuaJi; }
    void SetGuaJi(int mode) { m_nGuaJi = mode; }

private:
    int m_nGuaJi = 0;
};

} // namespace Dax

#endif

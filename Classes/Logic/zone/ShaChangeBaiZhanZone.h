#ifndef VALTO_LOGIC_ZONE_SHACHANGEBAIZHANZONE_H
#define VALTO_LOGIC_ZONE_SHACHANGEBAIZHANZONE_H

// The sand-field battle map (60000). Entering stops the hero's actions and auto-fight and
// closes the country window that hosts the sand-field tab; the running battle's id comes
// with client 10120; leaving closes the progress window and clears the team-in-zone flag.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CShaChangeBaiZhanZone : public CZoneBase
{
public:
    static const int kType = 13;

    CShaChangeBaiZhanZone() : CZoneBase(kType) {}
    ~CShaChangeBaiZhanZone() override {}

    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override { (void)dt; }
    void OnLeaveMap() override;
};

} // namespace Dax

#endif

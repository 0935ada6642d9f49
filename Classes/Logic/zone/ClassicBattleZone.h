#ifndef VALTO_LOGIC_ZONE_CLASSICBATTLEZONE_H
#define VALTO_LOGIC_ZONE_CLASSICBATTLEZONE_H

// The classic battle's layer maps (42127 to 42134), one zone object per layer. Entering
// stops the hero's actions and auto-fight, opens the battle-process window through the
// controller (making the controller when the hub has none) and closes the main window;
// leaving closes the first-pass reward and battle-process windows.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CClassicBattleZone : public CZoneBase
{
public:
    static const int kType = 12;

    CClassicBattleZone() : CZoneBase(kType) {}
    ~CClassicBattleZone() override {}

    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override { (void)dt; }
    void OnLeaveMap() override;
};

} // namespace Dax

#endif

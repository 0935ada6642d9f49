#ifndef VALTO_LOGIC_ZONE_SWORDPOSITIONAL_H
#define VALTO_LOGIC_ZONE_SWORDPOSITIONAL_H

// The sword-formation zone (map 42111): opens its HUD, turns the formation's progress
// texts into "sxjzInfo" and stops auto-fight when the run's rewards arrive.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CSwordPositional : public CZoneBase
{
public:
    static const int kType = 7;
    static const int kTextKind = 4010;

    CSwordPositional() : CZoneBase(kType) {}
    ~CSwordPositional() override {}

    // The base's enter, then 383 (the HUD).
    void OnEnterMap() override;
    // Always 0: nothing here keeps a message from anyone else.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    // The base's leave, then 379 (the reward cards) and 384 (the HUD).
    void OnLeaveMap() override;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_ZONE_DAXFENGGUYUN_H
#define VALTO_LOGIC_ZONE_DAXFENGGUYUN_H

// The wave defence (map 42101): the server runs the defence and tells its state in script
// strings, which this zone hands on to its HUD; it opens the HUD on entry, closes it on
// exit and stops the hero's auto-fight when the rewards come.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CDaxFengGuYun : public CZoneBase
{
public:
    static const int kType = 5;

    CDaxFengGuYun() : CZoneBase(kType) {}
    ~CDaxFengGuYun() override {}

    // 429, then the base's enter.
    void OnEnterMap() override;
    // 1 for 103130 (handed to the HUD as 431) and 128103; 0 for an empty payload or any other id.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    // 430, then the base's leave.
    void OnLeaveMap() override;
};

} // namespace Dax

#endif

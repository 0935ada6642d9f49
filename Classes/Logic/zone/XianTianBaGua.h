#ifndef VALTO_LOGIC_ZONE_XIANTIANBAGUA_H
#define VALTO_LOGIC_ZONE_XIANTIANBAGUA_H

// The eight-trigram zone (maps 42001 to 42008): hands the zone's script strings to its
// HUD (434) and stops auto-fight when the run's rewards arrive.

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CXianTianBaGua : public CZoneBase
{
public:
    static const int kType = 6;

    CXianTianBaGua() : CZoneBase(kType) {}
    ~CXianTianBaGua() override {}

    // 370 (the story-zone panel closes), then the base's enter.
    void OnEnterMap() override;
    // Always 0.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    // 433 (the HUD goes), then the base's leave.
    void OnLeaveMap() override;
};

} // namespace Dax

#endif

#ifndef VALTO_LOGIC_COUNTRYWAR_COUNTRYBATTLEZONE_H
#define VALTO_LOGIC_COUNTRYWAR_COUNTRYBATTLEZONE_H

// The country-war map (20017). It keeps the common HUD and the auto-play mode as they
// are (the country and flower buttons stay on this map); it takes the hub's 472.
// Beside it the map's time helpers, which many countdowns use: a count of milliseconds
// split into days, hours, minutes and seconds.

#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryBattleZone : public CZoneBase, public CObjectBase
{
public:
    static const int kType = 2;
    static const int kMapId = 20017;

    CCountryBattleZone() : CZoneBase(kType) {}
    ~CCountryBattleZone() override {}

    void OnEnterMap() override {}
    void OnLeaveMap() override {}
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override
    {
        (void)payload;
        (void)length;
        return id == 472 ? 1 : 0;
    }
};

struct Data {
    unsigned short day = 0;
    unsigned short hour = 0;    // 0-23
    unsigned short minute = 0;  // 0-59
    unsigned short second = 0;  // 0-59
};

Data ConvertToData(unsigned int milliseconds);
// "%02d:%02d:%02d" with the days folded into the hours, in one buffer that every call
// overwrites: a caller copies the text at once.
const char* ConvertToDataString(const Data& data);
const char* ConvertToDataString(unsigned int milliseconds);

} // namespace Dax

#endif

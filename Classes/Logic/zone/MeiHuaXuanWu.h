#ifndef VALTO_LOGIC_ZONE_MEIHUAXUANWU_H
#define VALTO_LOGIC_ZONE_MEIHUAXUANWU_H

// The plum-blossom formation zone (map 42121, type 11): opens the info HUD and the map
// button on entry and closes them with the map on leaving, keeps the last formation
// information text (a JSON object) and raises "MeihuaZoneInfo" with each one, and
// remembers how the hero's auto-fight was started inside the zone (0 not started or
// reset, 1 by the HUD's auto-fight button, 2 from a cell of the formation map), which the
// zone's panels read before they stop an auto-fight.

#include <string>

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CMeiHuaXuanWu : public CZoneBase
{
public:
    static const int kType = 11;
    static const int kMapId = 42121;
    static const int kInfoKind = 4011;  // the script string's kind and sub kind of the text
    static const int kInfoSub = 1;

    CMeiHuaXuanWu() : CZoneBase(kType) {}
    ~CMeiHuaXuanWu() override {}

    // The base's enter, then 29 (info HUD) and 27 (map button).
    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override { (void)dt; }
    // The base's leave, then 30, 26 and 28.
    void OnLeaveMap() override;

    int GetIsGuaJI() const { return m_nGuaJi; }
    void SetGuaJi(int mode) { m_nGuaJi = mode; }
    std::string GetShowInfo() const { return m_strInfo; }

private:
    CMeiHuaXuanWu(const CMeiHuaXuanWu&) = delete;
    CMeiHuaXuanWu& operator=(const CMeiHuaXuanWu&) = delete;

    std::string m_strInfo;
    int m_nGuaJi = 0;
};

} // namespace Dax

#endif

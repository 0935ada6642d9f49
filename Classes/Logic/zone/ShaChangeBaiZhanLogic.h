#pragma once
// The sand-field battle. What stands here so far: the singleton the game world
// keeps and ticks first every frame; client 10112-10119, 10121-10124 and
// module 175 are read by the zone feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CShaChangeBaiZhanLogic : public CSingleton<CShaChangeBaiZhanLogic> {
public:
    CShaChangeBaiZhanLogic();
    virtual ~CShaChangeBaiZhanLogic();

    void Update(float dt);

    // client 10112-10119, 10121-10124, 1751xx; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The zone chosen on the sand-field tab; the help-request list asks for its requests.
    int GetSelectZoneID() const { return m_nSelectZoneID; }
    void SetSelectZoneID(int zoneId) { m_nSelectZoneID = zoneId; }

private:
    CShaChangeBaiZhanLogic(const CShaChangeBaiZhanLogic&) = delete;
    CShaChangeBaiZhanLogic& operator=(const CShaChangeBaiZhanLogic&) = delete;

    int m_nSelectZoneID = 0;
};

}  // namespace Dax

#pragma once
// The dungeon description tip. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the tip window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CZoneDescTips : public CObjectBase
{
public:
    CZoneDescTips();
    ~CZoneDescTips() override;

    // A zone id and a flag byte.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CZoneDescTips(const CZoneDescTips&) = delete;
    CZoneDescTips& operator=(const CZoneDescTips&) = delete;
};

} // namespace Dax

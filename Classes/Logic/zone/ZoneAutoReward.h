#pragma once
// The zone auto-reward notice. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CZoneAutoReward : public CObjectBase
{
public:
    CZoneAutoReward();
    ~CZoneAutoReward() override;

    void Init(int value);
    void Destroy();

private:
    CZoneAutoReward(const CZoneAutoReward&) = delete;
    CZoneAutoReward& operator=(const CZoneAutoReward&) = delete;
};

} // namespace Dax

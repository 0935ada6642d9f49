#pragma once
// The end-of-zone card-flip reward window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CShowReward : public CObjectBase
{
public:
    CShowReward();
    ~CShowReward() override;

    void Init(const void* payload, unsigned int length, float seconds);
    void Destroy();
    void Update(float dt);

private:
    CShowReward(const CShowReward&) = delete;
    CShowReward& operator=(const CShowReward&) = delete;
};

} // namespace Dax

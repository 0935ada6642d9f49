#pragma once
// The VIP reward window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CReceiveVipRewards : public CObjectBase
{
public:
    CReceiveVipRewards();
    ~CReceiveVipRewards() override;

    void OpenUI();
    void CloseUI();
    int MessagePro(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CReceiveVipRewards(const CReceiveVipRewards&) = delete;
    CReceiveVipRewards& operator=(const CReceiveVipRewards&) = delete;
};

} // namespace Dax

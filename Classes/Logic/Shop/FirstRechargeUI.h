#pragma once
// The first-recharge gift panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFirstRechargeUI : public CObjectBase
{
public:
    CFirstRechargeUI();
    ~CFirstRechargeUI() override;

    void Init(float x, float y);
    void Destroy();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CFirstRechargeUI(const CFirstRechargeUI&) = delete;
    CFirstRechargeUI& operator=(const CFirstRechargeUI&) = delete;
};

} // namespace Dax

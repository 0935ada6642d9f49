#pragma once
// The main-screen recharge button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRecharge : public CObjectBase
{
public:
    CRecharge();
    ~CRecharge() override;

    // False when the set-up fails.
    bool CreateUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CRecharge(const CRecharge&) = delete;
    CRecharge& operator=(const CRecharge&) = delete;
};

} // namespace Dax

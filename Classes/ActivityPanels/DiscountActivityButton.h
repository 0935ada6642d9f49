#pragma once
// The discount sale button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDiscountActivityButton : public CObjectBase
{
public:
    CDiscountActivityButton();
    ~CDiscountActivityButton() override;

    void Init();
    void Destroy();

private:
    CDiscountActivityButton(const CDiscountActivityButton&) = delete;
    CDiscountActivityButton& operator=(const CDiscountActivityButton&) = delete;
};

} // namespace Dax

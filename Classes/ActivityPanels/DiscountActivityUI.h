#pragma once
// The discount sale panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDiscountActivityUI : public CObjectBase
{
public:
    CDiscountActivityUI();
    ~CDiscountActivityUI() override;

    void Init();
    void Destroy();

private:
    CDiscountActivityUI(const CDiscountActivityUI&) = delete;
    CDiscountActivityUI& operator=(const CDiscountActivityUI&) = delete;
};

} // namespace Dax

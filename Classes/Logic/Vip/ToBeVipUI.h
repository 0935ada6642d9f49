#pragma once
// The become-VIP window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CToBeVipUI : public CObjectBase
{
public:
    CToBeVipUI();
    ~CToBeVipUI() override;

    void OpenUI();
    void CloseUI();

private:
    CToBeVipUI(const CToBeVipUI&) = delete;
    CToBeVipUI& operator=(const CToBeVipUI&) = delete;
};

} // namespace Dax

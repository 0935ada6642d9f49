#pragma once
// The cumulative-recharge gift button of the HUD with its to-do entry; 10128 and
// 10129 hide and show it. What stands here so far is what the UI hub calls and
// whether it is hidden; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMultiRechargeBtn : public CObjectBase {
public:
    CMultiRechargeBtn();
    ~CMultiRechargeBtn() override;

    void Init();
    void HideBtn(bool hide);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsHidden() const { return m_bHidden; }

private:
    CMultiRechargeBtn(const CMultiRechargeBtn&) = delete;
    CMultiRechargeBtn& operator=(const CMultiRechargeBtn&) = delete;

    bool m_bHidden = false;
};

}  // namespace Dax

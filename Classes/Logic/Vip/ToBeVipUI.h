#pragma once
// The become-VIP window: the top-VIP rewards, the three grades with the selected card's
// description, a recharge button and a button that buys the selected grade's card. Made
// fresh and filled once on 485, deleted on 486; it holds no server state.

#include "Logic/Vip/VipWindowBase.h"

namespace Dax {

class CToBeVipUI : public CVipWindowBase
{
public:
    CToBeVipUI();
    ~CToBeVipUI() override;

    void _OnRechargeBtnClick(CWidget* widget);
    void _OnBuyBtnClick(CWidget* widget);

private:
    void _BindOwn(CWindowHolder& holder) override;
    void _DressOwn() override;
    void _SetData() override;
    void _ForgetOwn() override;

    CButton* m_pRechargeBtn = nullptr;
    CButton* m_pBuyBtn = nullptr;
};

} // namespace Dax

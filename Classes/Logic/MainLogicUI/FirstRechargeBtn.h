#pragma once
// The first-recharge button of the HUD with its to-do entry; 265 and 266 hide and
// show it, 264 removes it. What stands here so far is what the UI hub calls and
// whether it is hidden; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFirstRechargeBtn : public CObjectBase {
public:
    CFirstRechargeBtn();
    ~CFirstRechargeBtn() override;

    void Init();
    void Destory();
    void HideBtn(bool hide);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsHidden() const { return m_bHidden; }

private:
    CFirstRechargeBtn(const CFirstRechargeBtn&) = delete;
    CFirstRechargeBtn& operator=(const CFirstRechargeBtn&) = delete;

    bool m_bHidden = false;
};

}  // namespace Dax

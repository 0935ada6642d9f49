#pragma once
// The become-VIP button of the HUD (267 makes it, 268 removes it; 269 and 270
// show and hide it). What stands here so far is what the UI hub calls and whether
// it is hidden; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CToBeVipBtn : public CObjectBase {
public:
    CToBeVipBtn();
    ~CToBeVipBtn() override;

    void Init();
    void Destory();
    void HideBtn(bool hide);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsHidden() const { return m_bHidden; }

private:
    CToBeVipBtn(const CToBeVipBtn&) = delete;
    CToBeVipBtn& operator=(const CToBeVipBtn&) = delete;

    bool m_bHidden = false;
};

}  // namespace Dax

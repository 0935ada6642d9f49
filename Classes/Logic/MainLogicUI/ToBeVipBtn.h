#pragma once
// The become-VIP button of the HUD: a tap opens the become-VIP panel (485). It wears the
// ring until the first tap and slides 200 up with the HUD collapse (as it stands, not
// converted); 267 makes it, 268 removes it, 269 and 270 show and hide it.

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CToBeVipBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_needvip.ui"
    static const char* const kButton;  // "mainUI_btn_needvip_u1"
    static const int kSlide = 200;

    CToBeVipBtn();
    ~CToBeVipBtn() override;

    // False (with a report line) when the layout or its button is missing.
    bool Init();
    void Destory();
    void HideBtn(bool hide);
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsHidden() const { return m_bHidden; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }

private:
    CToBeVipBtn(const CToBeVipBtn&) = delete;
    CToBeVipBtn& operator=(const CToBeVipBtn&) = delete;

    void _Destory();
    void _OnBtnClick(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    CHudSlide m_slide;
    bool m_bHidden = false;
};

}  // namespace Dax

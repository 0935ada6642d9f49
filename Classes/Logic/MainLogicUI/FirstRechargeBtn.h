#pragma once
// The first-recharge button of the HUD: a tap opens the first-recharge panel (262). It
// wears the ring until the first tap, slides 350 up with the HUD collapse, and keeps
// the to-do entry 24 while it is shown; 265 and 266 hide and show it, 264 removes it.

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CFirstRechargeBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_firstrecharge.ui"
    static const char* const kButton;  // "mainUI_btn_firstrecharge_u1"
    static const int kSlide = 350;
    static const int kReminder = 24;

    CFirstRechargeBtn();
    ~CFirstRechargeBtn() override;

    bool Init();
    // Takes the reminder entry away and the form down; the destructor runs it too.
    void Destory();
    void HideBtn(bool hide);
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsHidden() const { return m_bHidden; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }

private:
    CFirstRechargeBtn(const CFirstRechargeBtn&) = delete;
    CFirstRechargeBtn& operator=(const CFirstRechargeBtn&) = delete;

    void _Destory();
    void _OnBtnClick(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    CHudSlide m_slide;
    bool m_bHidden = false;
    bool m_bDestroyed = false;
};

}  // namespace Dax

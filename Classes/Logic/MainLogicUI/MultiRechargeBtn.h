#pragma once
// The cumulative-recharge gift button of the HUD: a tap hands 10125 to the
// cumulative-recharge logic, which opens its panel. It wears the ring until the first
// tap, slides 200 up with the HUD collapse (as it stands, not converted) and keeps the
// to-do entry 23 while it is shown; 10128 and 10129 hide and show it, 10127 removes it.

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CMultiRechargeBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_rechargegift.ui"
    static const char* const kButton;  // "main_btn_rechargegift_u1"
    static const int kSlide = 200;
    static const int kReminder = 23;

    CMultiRechargeBtn();
    ~CMultiRechargeBtn() override;

    bool Init();
    // Takes a loaded form down with its reminder entry; the destructor runs it too.
    void Destory();
    void HideBtn(bool hide);
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsHidden() const { return m_bHidden; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }

private:
    CMultiRechargeBtn(const CMultiRechargeBtn&) = delete;
    CMultiRechargeBtn& operator=(const CMultiRechargeBtn&) = delete;

    void _Destory();
    void OnClickMultiBtn(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    CHudSlide m_slide;
    bool m_bHidden = false;
};

}  // namespace Dax

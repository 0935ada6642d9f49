#pragma once
// The flower-event button of the HUD: a tap opens the flower-giving panel (39). It
// wears the ring until the first tap and slides 310 up with the HUD collapse, except in
// a zone or on the contest island off the country-war map; 273 and 274 show and hide it.

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CFlowersBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_qingrenjiesonghua.ui"
    static const char* const kButton;  // "Button1"
    static const int kSlide = 310;

    CFlowersBtn();
    ~CFlowersBtn() override;

    bool Init();
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetFormShow(bool show);
    // Nothing per frame: the button is shown and hidden by its messages only.
    void update(float dt);

    bool IsFormShow() const { return m_bFormShow; }
    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pFlowersBtn; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }
    const CHudSlide& GetSlide() const { return m_slide; }

private:
    CFlowersBtn(const CFlowersBtn&) = delete;
    CFlowersBtn& operator=(const CFlowersBtn&) = delete;

    bool _InitFlowersBtnUI();
    void _FlowersBtnClicked(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pFlowersBtn = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    CHudSlide m_slide;
    bool m_bFormShow = true;
};

}  // namespace Dax

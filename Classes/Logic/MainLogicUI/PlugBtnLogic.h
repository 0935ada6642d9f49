#pragma once
// The auto-fight button of the HUD: a single tap switches the hero's auto-fight (and
// opens its settings, 187, when it turned on, unless the settings open only on a
// double tap); a double tap only opens the settings. Update shows the on or the off
// image from the hero's state every frame; update keeps the window shown.

#include "Logic/MainLogicUI/HudControlCommon.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CIcon;
class CStaticImage;
class CWidget;

class CPlugBtnLogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_guajibtn.ui"
    // The sound of the tap (CSystemSetting::GetAudioPath).
    static const int kAudioType = 9;

    CPlugBtnLogic();
    ~CPlugBtnLogic() override;

    // Builds the button; true whatever became of it.
    bool Init();
    // Acts on no id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    void update(float dt);

    void OnPlugBtnSingleClicked(CWidget* widget);
    void OnPlugBtnDoubleClicked(CWidget* widget);
    // The collapse's slides, 180 design pixels to the left and back; unused.
    void _HadeUI();
    void _ShowUI();

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CIcon* GetIcon() const { return m_pIcon; }
    CStaticImage* GetOnImage() const { return m_pOn; }
    CStaticImage* GetOffImage() const { return m_pOff; }

private:
    CPlugBtnLogic(const CPlugBtnLogic&) = delete;
    CPlugBtnLogic& operator=(const CPlugBtnLogic&) = delete;

    void InitPlugBtnUI();

    CWindowHolder m_window;
    CIcon* m_pIcon = nullptr;
    CStaticImage* m_pOn = nullptr;
    CStaticImage* m_pOff = nullptr;
    hudctl::SButtonHold m_hold;
};

}  // namespace Dax

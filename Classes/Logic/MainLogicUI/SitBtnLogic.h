#pragma once
// The meditate button of the HUD: a tap sits the hero down to meditate, or stands it
// up while it meditates; refused on water and while sitting down is blocked.

#include "Logic/MainLogicUI/HudControlCommon.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;

class CSitBtnLogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_dazuobtn.ui"

    CSitBtnLogic();
    ~CSitBtnLogic() override;

    // Builds the button; true whatever became of it.
    bool Init();
    // Acts on no id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void _SitBtnClicked(CWidget* widget);
    // The collapse's slides, 180 design pixels to the left and back; unused.
    void _HadeUI();
    void _ShowUI();

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CButton* GetButton() const { return m_pButton; }

private:
    CSitBtnLogic(const CSitBtnLogic&) = delete;
    CSitBtnLogic& operator=(const CSitBtnLogic&) = delete;

    void _InitSitBtnUI();

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    hudctl::SButtonHold m_hold;
};

}  // namespace Dax

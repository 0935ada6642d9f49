#pragma once
// The fight-mode button of the HUD: a text image of the hero's fight mode (its PK
// state, attribute 18) that follows the hero's changes, and a tap that asks the hub
// for the mode list (242). The hub makes it at its start and keeps it to its end.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"
#include "Logic/MainLogicUI/HudControlCommon.h"

class CRoleAttrChanged;

namespace Dax {

class CButton;
class CStaticImage;
class CWidget;

class CPKModeLogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_pkbtn.ui"
    // The button image of each fight mode (0 peace, 1 team, 2 guild, 3 all).
    static const char* const kModeImages[4];

    CPKModeLogic();
    ~CPKModeLogic() override;

    // Builds the button; true whatever became of it.
    bool Init();
    // Acts on no id (the HUD collapse, 293 and 294, leaves the button where it is).
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void EventCallBack(CRoleAttrChanged& event);
    void _OnBtnFightModeClicked(CWidget* widget);
    // The collapse's slides, 130 design pixels to the left and back; unused.
    void _HadeUI();
    void _ShowUI();

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CStaticImage* GetModeImage() const { return m_pModeImage; }

private:
    CPKModeLogic(const CPKModeLogic&) = delete;
    CPKModeLogic& operator=(const CPKModeLogic&) = delete;

    void _InitPKModeUI();
    void _ShowHeroMode();

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    CStaticImage* m_pModeImage = nullptr;
    hudctl::SButtonHold m_hold;
    CListenerSet m_listeners;
};

}  // namespace Dax

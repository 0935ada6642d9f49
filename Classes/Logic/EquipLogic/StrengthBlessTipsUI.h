#pragma once
// The warning shown when the role panel is closed from its strengthen page while a worn
// piece still holds a bless value the server asks to warn about: go on strengthening
// (the role panel stays) or leave (the role panel closes too).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;

class CStrengthBlessTipsUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/horseweapon_cancletip.ui"

    CStrengthBlessTipsUI();
    ~CStrengthBlessTipsUI() override;

    // False when a window already stands, the layout is missing or one of the five
    // required widgets is (reported with its name).
    bool CreateUI();
    void OnContinueBtnClicked(CWidget* widget);
    void OnCancelBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CStrengthBlessTipsUI(const CStrengthBlessTipsUI&) = delete;
    CStrengthBlessTipsUI& operator=(const CStrengthBlessTipsUI&) = delete;

    CWindowHolder m_window;
    CButton* m_pGoing = nullptr;
    CButton* m_pCancel = nullptr;
    CProgressUI* m_pBar = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticImage* m_pGround = nullptr;
};

} // namespace Dax

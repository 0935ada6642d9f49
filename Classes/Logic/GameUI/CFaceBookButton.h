#ifndef VALTO_LOGIC_GAMEUI_CFACEBOOKBUTTON_H
#define VALTO_LOGIC_GAMEUI_CFACEBOOKBUTTON_H

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

// The main-screen button that opens the user centre of the one channel that has it.
// The UI hub makes it at start-up and on 32, and removes it on 33 and with itself,
// each time only when IsOffered. Main thread only.
class CFaceBookButton : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_btn_fb.ui"
    static const char* const kButton;  // "main_btn_fb1"
    static const int kUserCenterChannel = 121;
    static const int kUserCenterCode = 12000;

    // The channel the platform reported at login is the user-centre one and the
    // switch that hides the button is off.
    static bool IsOffered();

    CFaceBookButton();
    ~CFaceBookButton() override;

    // Loads and shows the window; without the layout the object stays windowless.
    void Init();
    void Destroy();
    void OnOpen(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }

private:
    CFaceBookButton(const CFaceBookButton&) = delete;
    CFaceBookButton& operator=(const CFaceBookButton&) = delete;

    CWidgetForm* m_pForm;
    CWindowHolder m_window;
};

} // namespace Dax

#endif

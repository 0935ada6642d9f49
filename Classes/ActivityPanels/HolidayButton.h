#pragma once
// The holiday activity's main-screen button: a tap opens or closes the holiday panel (405);
// a ring marks it until the first tap. It is never built in a zone, the classic battle or on
// the race island, and goes with the main screen's collapse (the next list brings it back).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CWidget;

class CHolidayButton : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_nextfirstrecharge.ui"
    static const char* const kButton;  // "mainUI_btn_nextfirstrecharge"

    CHolidayButton();
    ~CHolidayButton() override;

    void Init();
    void Destroy();
    void OnClick(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    COneAnimationShow* GetEffect() const { return m_pEffect; }

private:
    CHolidayButton(const CHolidayButton&) = delete;
    CHolidayButton& operator=(const CHolidayButton&) = delete;

    CWindowHolder m_window;
    COneAnimationShow* m_pEffect = nullptr;
};

} // namespace Dax

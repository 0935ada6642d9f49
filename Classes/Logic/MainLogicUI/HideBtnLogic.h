#pragma once
// The HUD collapse switch. A tap collapses the HUD (293 and the closing set) or
// expands it again (294 and, outside zones, the restoring set); 301 expands a
// collapsed HUD and then asks for the function-button row. One process-wide
// instance that the UI hub makes at its start and deletes with itself.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CHideBtnLogic : public CObjectBase, public CSingleton<CHideBtnLogic> {
public:
    static const char* const kLayout;  // "ui/main_switchbtn.ui"

    CHideBtnLogic();
    ~CHideBtnLogic() override;

    // Always true; a missing layout or button leaves the switch inert.
    bool Init();
    // 301 returns 1 (expands when collapsed, then posts 235 {1, 0, 0}); others 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // True while the HUD is collapsed; pieces that show themselves later ask it.
    bool GetCurHideFlag() const { return m_bHide; }

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetButton() const { return m_pButton; }
    void _HideBtnClicked(CWidget* widget);

private:
    CHideBtnLogic(const CHideBtnLogic&) = delete;
    CHideBtnLogic& operator=(const CHideBtnLogic&) = delete;

    void _SetAllUIHideFlag(bool collapse);

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    bool m_bHide = false;
};

}  // namespace Dax

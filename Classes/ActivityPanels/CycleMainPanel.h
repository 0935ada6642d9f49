#pragma once
// The main-screen entry button of the recurring activities: a tap opens or closes their panel
// (10098); a ring marks it until the first tap; it slides away with the other main-screen
// buttons (159) and is never built in a zone, the classic battle or on the race island.

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CWidget;

class CCycleMainPanel : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_loop.ui"
    static const char* const kButton;  // "mainUI_btn_huodong_u1"

    CCycleMainPanel();
    ~CCycleMainPanel() override;

    void Init();
    void Destroy();
    // true slides the button down out of sight, false brings it home.
    void moveUI(bool hide);
    void OnClick(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    COneAnimationShow* GetEffect() const { return m_pEffect; }

private:
    CCycleMainPanel(const CCycleMainPanel&) = delete;
    CCycleMainPanel& operator=(const CCycleMainPanel&) = delete;

    void RemoveEffect();

    CWindowHolder m_window;
    engine::Vec2 m_ptHome;
    COneAnimationShow* m_pEffect = nullptr;
};

} // namespace Dax

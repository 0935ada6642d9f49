#pragma once
// The main-screen button that opens the activity hub. A ring draws attention to it
// after creation and whenever a cyclic zone opens (528 true); a tap removes it. The
// button slides up out of view with the HUD collapse (293, back on 294) except in a
// zone or on the contest island, and 442 / 441 switch it off and on.

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;

class CActivityBtnUILogic : public CObjectBase {
public:
    static const char* const kLayout;     // "ui/main_activity.ui"
    static const char* const kButton;     // "mainUI_btn_huodong_u1"
    static const char* const kRingFolder;  // also the ring's effect key
    // Design units above the base point while slid away; deliberately not converted.
    static constexpr float kAway = 300.f;
    static constexpr float kSlideTime = 0.1f;

    CActivityBtnUILogic();
    ~CActivityBtnUILogic() override;

    // Builds the button; always 1.
    int Init();
    // 293, 294 and 528 (one byte, bool); 1 for those.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetFormShow(bool show);
    void update(float dt);

    void _OnActivityBtnClicked(CWidget* widget);
    void CreateSprite();
    void RemoveSprite();

    // Whether the button was last switched on (441) rather than off (442).
    bool IsFormShow() const { return m_bFormShow; }
    bool IsHidden() const { return m_slide.IsCollapsed(); }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }
    engine::Vec2 GetBasePoint() const { return m_slide.Base(); }
    const CHudSlide& GetSlide() const { return m_slide; }

private:
    CActivityBtnUILogic(const CActivityBtnUILogic&) = delete;
    CActivityBtnUILogic& operator=(const CActivityBtnUILogic&) = delete;

    void _InitActivityBtnUI();
    void _HadeUI();
    void _ShowUI();

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    // Not converted: the button's collapsed place is 300 design units up as it stands.
    CHudSlide m_slide{kAway, false, HudSlideGuard::ZoneOrIsland};
    bool m_bFormShow = true;
    engine::RefPtr<COneAnimationShow> m_pRing;
};

}  // namespace Dax

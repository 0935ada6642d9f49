#pragma once
// The main-screen button that opens the activity hub. A ring draws attention to it
// after creation and whenever a cyclic zone opens (528 true); a tap removes it. The
// button slides up out of view with the HUD collapse (293, back on 294) except in a
// zone or on the contest island, and 442 / 441 switch it off and on.

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace engine {
class Action;
}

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
    bool IsHidden() const { return m_bHidden; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }
    engine::Vec2 GetBasePoint() const { return m_basePoint; }

private:
    CActivityBtnUILogic(const CActivityBtnUILogic&) = delete;
    CActivityBtnUILogic& operator=(const CActivityBtnUILogic&) = delete;

    void _InitActivityBtnUI();
    void _HadeUI();
    void _ShowUI();
    void _Slide(float raise);
    void _DropSlide();
    bool _Frozen() const;

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::Vec2 m_basePoint;
    bool m_bHidden = false;
    bool m_bFormShow = true;
    engine::Action* m_pSlide = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
};

}  // namespace Dax

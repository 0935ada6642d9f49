#pragma once
// One button of the battle skill grid on the main screen. The hub keeps ten of them in
// two sets of five (buttons 1-5 show shortcut slots 1-5, buttons 6-10 slots 6-10, one set
// visible at a time). A button shows the skill of its slot as the hero's "ShortCut" events
// tell it, marks the hero's default skill, runs a radial cool-down mask on "SkillCD" of its
// skill's group, asks for the swap panel on a long press (10081) and casts the two couple
// skills itself. The hero owns the bar and the skills; a button keeps no copy of them.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;
class CShortCut;
class CSkillCD;

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace Dax {

class CIcon;
class CStaticImage;
class CWidget;
class CWidgetForm;

class CSkillGridUI : public CObjectBase
{
public:
    // The couple skills cast straight from the grid.
    enum { kCoupleRescue = 25005, kCoupleJump = 25006 };
    // How long a press must last before it asks for the swap panel, in seconds.
    static constexpr float kHoldToSwap = 1.0f;

    CSkillGridUI();
    ~CSkillGridUI() override;

    // Builds the button from its layout for array index 0-9 (slot index + 1). False when
    // the layout, "currency_grid" or "icon" is missing; the button then has no window.
    bool Init(const std::string& form, int index);
    // Long-press detection on the frame time passed in.
    void update(float dt);
    // Shows another skill (0 empties the button); false without a window.
    bool UpdateSkillGrid(int skillId);

    void SkillShortCutListen(CShortCut& event);
    void SkillCoolDown(CSkillCD& event);
    // The icon's single tap.
    void SelectCallBack(CWidget* widget);
    // Makes the shown skill the hero's default skill and marks it.
    void SelectGrid();
    void CancelSelect();
    // Restarts the mask from the hero's remaining cool-down of the shown skill.
    void RefreshCoolTime();
    // 284 slides up, 285 back (both answer 1); 10082 hides the warning frame.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Enabled buttons are the visible set.
    void SetIsEnable(bool enable);
    bool GetIsEnable() const { return m_bEnable; }
    bool GetSelect() const { return m_bSelect; }
    void SetCurrentSkillID(int skillId) { m_nSkillId = skillId; }
    int GetCurrentSkillID() const { return m_nSkillId; }

    // What the hub and tests read back.
    int GetIndex() const { return m_nIndex; }
    int GetSlot() const { return m_nSlot; }
    const std::string& GetFormName() const { return m_strForm; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CIcon* GetIcon() const { return m_pIcon; }
    engine::ProgressTimer* GetCoolMask() const { return m_pMask; }
    COneAnimationShow* GetSelectEffect() const { return m_pSelectEffect; }
    engine::Sprite* GetWarningFrame() const { return m_pWarning; }
    float GetHoldTime() const { return m_fHoldTime; }
    const engine::Vec2& GetRestPosition() const { return m_restPos; }

private:
    CSkillGridUI(const CSkillGridUI&) = delete;
    CSkillGridUI& operator=(const CSkillGridUI&) = delete;

    void _StartMask(int group, float seconds);
    void _RemoveSelectEffect();
    void _CastCoupleSkill();
    void _Slide(const engine::Vec2& to);

    CWindowHolder m_window;
    CStaticImage* m_pBackground = nullptr;
    CIcon* m_pIcon = nullptr;
    engine::RefPtr<COneAnimationShow> m_pSelectEffect;
    engine::ProgressTimer* m_pMask = nullptr;  // retained
    int m_nSkillId = 0;
    int m_nSlot = 0;
    int m_nIndex = -1;
    engine::Vec2 m_restPos;
    bool m_bSelect = false;
    float m_fHoldTime = 0.f;
    engine::Sprite* m_pWarning = nullptr;  // a child of the window
    bool m_bEnable = false;
    std::string m_strForm;
    CListenerSet m_listeners;
};

} // namespace Dax

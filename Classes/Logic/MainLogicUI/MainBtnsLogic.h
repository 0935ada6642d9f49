#pragma once
// The row of up to twelve function buttons at the bottom right of the HUD. It
// exists only while shown: 235 makes it, it rises 66 px and posts 284; a tap on
// the head's round button or 20 s without a tap slide it away (285, then 236,
// on which the hub deletes it). 297 inserts the button of a newly unlocked
// function at its slot. Other features ask it where the bag button stands and
// where a new button will land.

#include "Engine/Action.h"
#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CMainBtnsLogic : public CObjectBase, public CSingleton<CMainBtnsLogic> {
public:
    enum { kMsgUnlock = 297 };
    enum { kSlotCount = 12 };
    // Design pixels: one slot, the rise above the base line.
    static const int kSlotWidth = 72;
    static const int kRise = 66;
    // Seconds without a tap before the row collapses by itself.
    static const int kIdleSeconds = 20;

    CMainBtnsLogic();
    ~CMainBtnsLogic() override;

    // Loads the sheet and builds the row. False when the build fails: then 236 is
    // posted, so the hub deletes this row and a later 235 can build again.
    bool Init();
    // 297 {int32 function} inserts its button and returns 1; other ids return 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Starts the slide-away (285 now, 236 once the buttons are down).
    void DoBeforeDestroy();
    void update(float dt);

    // The centre of the place where the button of `type` will stand, after moving
    // the lower buttons one slot aside; `point` unchanged for a type without a slot.
    void GetNewFuncPosByType(int type, engine::Vec2& point);
    // The bag button's window position plus half its width in x; (0, 0) without it.
    engine::Vec2 GetBackpackPos() const;
    // The character button's window, or null while the row has none.
    CWidgetForm* GetOneForm() const;
    // The window of a slot (0 to 11), or null.
    CWidgetForm* GetFormByPos(int slot) const;

    // Slot of a function id (-1 for none) and the reverse (0 for none).
    static int GetPosByType(int type);
    static int GetTypeByPos(int slot);

    // The row's base line: buttons at rest stand 66 px above its y.
    const engine::Vec2& GetAnchor() const { return m_anchor; }
    bool IsSlotPresent(int slot) const;
    int GetLastUnlockType() const { return m_nLastType; }
    float GetIdleSeconds() const { return m_fIdle; }
    // Tests: a new world starts as a new run does, with no part of an idle second carried.
    static void ForgetFrameTimeForTest();

private:
    CMainBtnsLogic(const CMainBtnsLogic&) = delete;
    CMainBtnsLogic& operator=(const CMainBtnsLogic&) = delete;

    bool _InitMainBtnsUI();
    bool _CreatFormByType(int slot);
    void _SetNewPos();
    void _UpdateMainBtns(int type);
    void _PostRise();
    void _OnButton(CWidget* widget);
    void _Tap(int slot);
    int _VipShopTab() const;
    void _RaiseOperator(int operation, int kind) const;

    void _ReleaseSlideAway();

    CWindowHolder m_window[kSlotCount];
    CButton* m_pButton[kSlotCount] = {};
    bool m_bPresent[kSlotCount] = {};
    engine::RefPtr<engine::Action> m_slideAway[kSlotCount];
    engine::Vec2 m_anchor;
    int m_nLastType = 0;
    float m_fIdle = -1.f;
    bool m_bSheetLoaded = false;
};

}  // namespace Dax

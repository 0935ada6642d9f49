#pragma once
// The realm break-through panel "ui/wushustate_xia_jinjie.ui", owned by the skill book:
// made on 210 at the point it carries, deleted on 211 and with the book. It shows what
// one attempt to leave the hero's realm costs, sends the attempt, runs a series of them
// (one 0.3 s after each answer), buys the material itself when the player asked for
// that, and shows the bless value and what each attempt added.

#include <list>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CBreakRealmEvt;
class CCBackPackItemUpdate;
class CCMapChanged;
class COtherShow;
class CSCReturnRealmEvt;

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CButton;
class CIcon;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;
struct SRealmBreakData;

class CStartBreakRealm : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/wushustate_xia_jinjie.ui"
    // State bits: a series of attempts runs; a purchase of material is on its way.
    enum { kAuto = 1, kBuying = 2 };
    enum { kTopRealm = 8 };
    // Items that count: the lift of the material requirement, the stand-in counted from
    // realm 4 on, and the goods the gold mall sells for the material.
    enum { kCharmItem = 9198, kStandInItem = 20516, kMallItem = 18138 };
    static constexpr float kAutoDelay = 0.3f;

    // 210's payload (float x, float y); null when the payload is short or the set-up fails.
    static CStartBreakRealm* CreateUI(const void* payload, unsigned int length);
    ~CStartBreakRealm() override;

    void Update(float dt);

    void OnStartBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopAutoBreakBtnClicked(CWidget* widget);
    void OnCloseBtnClick(CWidget* widget);
    void OnBlessValueIconClick(CWidget* widget);

    void UpdateFormView(CBreakRealmEvt& event);
    void UpdateFormView(CSCReturnRealmEvt& event);
    void UpdateItem(CCBackPackItemUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    // What tests read back.
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    int GetState() const { return m_nState; }
    float GetAutoTimer() const { return m_fAutoTimer; }
    int GetMaterialId() const { return m_nMaterialId; }
    engine::SpriteBatch* GetBlessDigits() const { return m_pBlessDigits; }
    const std::list<COtherShow*>& GetEffects() const { return m_effects; }

private:
    CStartBreakRealm();
    CStartBreakRealm(const CStartBreakRealm&) = delete;
    CStartBreakRealm& operator=(const CStartBreakRealm&) = delete;

    bool InitUI(const void* payload, unsigned int length);
    void InitContentTxt();
    void SetData();
    bool InitBless();
    void CreateBlessEffect();
    void SetBless(int value);
    void ShowExpAddNotice(int kind, int value);
    void ChangeStatue(int state);
    void ChangeButtonShow();
    bool IsMeetBreakCondition();
    bool BuyDrug(int count);
    void AutoBreak();
    void DoAutoBreak();

    void _SendAttempt();
    // The material held: its unexpired items, and from realm 4 on the stand-ins; in 64
    // bits, as two counts can each fill an int.
    static long long _MaterialHeld(int materialId, int realmLevel);
    static const SRealmBreakData* _Row(int realmLevel);

    CWindowHolder m_window;
    CIcon* m_pTargetRealm = nullptr;
    CIcon* m_pRealmLevel = nullptr;
    CStaticText* m_pBlessHeight = nullptr;
    CProgressUI* m_pBlessBar = nullptr;
    CStaticImage* m_pBlessBarGround = nullptr;
    CStaticText* m_pMoneyTxt = nullptr;
    CStaticText* m_pMaterialTxt = nullptr;
    CButton* m_pStartBtn = nullptr;
    CButton* m_pAutoBtn = nullptr;
    CButton* m_pStopBtn = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CIcon* m_pBlessIcon = nullptr;
    // A child of the bar's parent, which owns it.
    engine::SpriteBatch* m_pBlessDigits = nullptr;
    // The looping bless effect and the rising notices, owned.
    std::list<COtherShow*> m_effects;
    int m_nState = 0;
    float m_fAutoTimer = -1.f;
    int m_nMaterialId = 0;
    CListenerSet m_listeners;
};

} // namespace Dax

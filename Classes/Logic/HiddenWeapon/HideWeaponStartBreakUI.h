#pragma once
// The hidden weapon's break panel "ui/star_qianghua.ui", laid over the hidden-weapon
// page's second form: what the next stage adds, the bless bar, one attempt (162204) and
// automatic attempts every 0.3 s, one request in flight at a time; a missing material is
// bought from the gold mall right before the attempt when the player asked for that.

#include <list>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class CCMapChanged;
class COneAnimationShow;
class COtherShow;

namespace Dax {

class CButton;
class CDataParse;
class CProgressUI;
class CStaticText;
class CWidget;
class CWidgetForm;

class CHideWeaponStartBreakUI : public CObjectBase
{
public:
    enum { kAuto = 1 };
    static constexpr float kAutoDelay = 0.3f;

    static CHideWeaponStartBreakUI* CreateUI(CWidgetForm*& parent);
    ~CHideWeaponStartBreakUI() override;

    bool InitUI(CWidgetForm*& parent);
    // 90: the answer; 91: automatic mode ends. 1 for those, 0 otherwise.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void DealLevelUp(CDataParse& in);
    void SetData();
    void SetBless(int bless);
    bool IsMeetBreakCondition();
    bool IsGoldEnough(int item, int count);
    void OnStarBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    void AutoBreak();
    void DoAutoBreak();
    void ChangeState(char state);
    void ChangeBtnEnable(bool automatic);
    void Update(float dt);
    void OnMapChange(CCMapChanged& event);

    CWidgetForm* GetForm() const { return m_pBreakForm; }
    int GetState() const { return m_cStatu; }
    bool CanSend() const { return m_bCanSend; }
    CButton* GetStartButton() const { return m_pStartBreakBtn; }
    CButton* GetAutoButton() const { return m_pAutoBreakBtn; }
    const std::list<COneAnimationShow*>& GetEffects() const { return m_listEffect; }

private:
    CHideWeaponStartBreakUI();
    CHideWeaponStartBreakUI(const CHideWeaponStartBreakUI&) = delete;
    CHideWeaponStartBreakUI& operator=(const CHideWeaponStartBreakUI&) = delete;

    void _Send();
    void _Effect(int kind);

    CWidgetForm* m_pBreakForm = nullptr;
    CButton* m_pStopBreakBtn = nullptr;
    CButton* m_pStartBreakBtn = nullptr;
    CButton* m_pAutoBreakBtn = nullptr;
    CStaticText* m_pProgressTxt = nullptr;
    CProgressUI* m_pProgress = nullptr;
    std::list<COtherShow*> m_listNotice;
    std::list<COneAnimationShow*> m_listEffect;
    unsigned char m_cStatu = 0;
    float m_fAutoBreakTime = -1.f;
    bool m_bCanSend = true;
    CListenerSet m_listeners;
};

} // namespace Dax

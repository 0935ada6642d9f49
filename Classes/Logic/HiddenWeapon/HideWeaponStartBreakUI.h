#pragma once
// The hidden weapon's break panel "ui/star_qianghua.ui", laid over the hidden-weapon
// page's second form: what the next stage adds, the bless bar, one attempt (162204) and
// automatic attempts every 0.3 s, one request in flight at a time; a missing material is
// bought from the gold mall right before the attempt when the player asked for that.

#include <list>

#include "Logic/StarArray/LegendBreakShared.h"

class CCMapChanged;
class COneAnimationShow;

namespace Dax {

class CDataParse;

class CHideWeaponStartBreakUI : public CLegendBreakPanel
{
public:
    enum { kAuto = kAutoBit };

    static CHideWeaponStartBreakUI* CreateUI(CWidgetForm*& parent);
    ~CHideWeaponStartBreakUI() override;

    // 90: the answer; 91: automatic mode ends. 1 for those, 0 otherwise.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void DealLevelUp(CDataParse& in);
    void SetData() override;
    void SetBless(int bless) override;
    bool IsMeetBreakCondition();
    bool IsGoldEnough(int item, int count);
    void OnStarBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    void AutoBreak() override;
    void DoAutoBreak();
    void ChangeState(char state);
    void ChangeBtnEnable(bool automatic);
    void Update(float dt);
    void OnMapChange(CCMapChanged& event);

    int GetState() const { return m_cStatu; }
    bool CanSend() const { return m_bCanSend; }
    const std::list<COneAnimationShow*>& GetEffects() const { return m_listEffect; }

protected:
    int HeldBless() const override;
    bool MaterialsHeld(int& item, int& need) const override;
    bool MoneyHeld(int& money) const override;
    // The gold test, then the purchase at once.
    bool BuyMaterial(int item, int count) override;

private:
    CHideWeaponStartBreakUI();

    void _Send();
    void _Effect(int kind);

    std::list<COneAnimationShow*> m_listEffect;
    bool m_bCanSend = true;

    static const SKind kKind;
};

} // namespace Dax

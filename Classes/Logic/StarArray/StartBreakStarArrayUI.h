#pragma once
// The star array's break panel "ui/star_qianghua.ui", laid over the star page's second
// form: what the next record adds, the bless bar, one attempt (173202), automatic
// attempts 0.3 s after each answer, and the material bought from the gold mall when the
// player asked for that, the attempt then waiting for the bag.

#include "Logic/StarArray/LegendBreakShared.h"

class CCBackPackItemUpdate;
class CCMapChanged;

namespace Dax {

class CDataParse;

class CStartBreakStarArrayUI : public CLegendBreakPanel
{
public:
    enum { kAuto = kAutoBit, kWaitBag = kAwaitBit };

    static CStartBreakStarArrayUI* CreateUI(CWidgetForm*& parent);
    ~CStartBreakStarArrayUI() override;

    // 77: the answer; 89: automatic mode ends. 1 for those, 0 otherwise.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void DealLevelUp(CDataParse& in);
    void SetData() override;
    void SetBless(int bless) override;
    bool IsMeetBreakCondition();
    bool BuyDrug(int item, int count);
    void OnStartBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    void AutoBreak() override;
    void DoAutoBreak();
    void ChangeState(char state);
    void ChangeBtnView(bool automatic);
    void Update(float dt);
    void UpdateItem(CCBackPackItemUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    // What tests read back.
    int GetState() const { return m_cStatu; }

protected:
    int HeldBless() const override;
    void ListenForChanges() override;
    bool MaterialsHeld(int& item, int& need) const override;
    bool MoneyHeld(int& money) const override;
    bool GainedPercent(int gained, double& percent) const override;

private:
    CStartBreakStarArrayUI();

    void _Send();
    // The bless limit of the current record's step; -1 when a row is missing.
    int _BlessLimit(bool report, const char* where) const;

    static const SKind kKind;
};

} // namespace Dax

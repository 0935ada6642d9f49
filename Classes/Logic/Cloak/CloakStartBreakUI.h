#pragma once
// The cloak's break-through panel, laid over the middle form of the cloak page: the
// bless value of the step as a bar and a percentage, the six attribute rows with what
// the next step adds, one attempt, automatic attempts (the next one 0.3 s after each
// reply) and a stop button. After each failed attempt the gains rise over the panel.
// It never deletes itself: it posts 98 after a success, from its stop button and on a
// map change, and the page deletes it.

#include <string>

#include "Logic/StarArray/LegendBreakShared.h"
#include "SDK/core/Events.h"

namespace Dax {

class CDataParse;
struct GamePoint;

class CCloakStartBreakUI : public CLegendBreakPanel
{
public:
    enum : unsigned char { kAuto = kAutoBit, kWaitingPurchase = kAwaitBit };

    // The new panel over parent, or null (a panel that fails to build is deleted).
    static CCloakStartBreakUI* CreateUI(CWidgetForm*& parent);

    CCloakStartBreakUI();
    ~CCloakStartBreakUI() override;

    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void DealLevelUp(CDataParse& parser);
    // A text rising from the point (its y; x only adds to the move) over the window.
    void ShowTextEffect(const std::string& text, const GamePoint& start, float rise);
    bool IsMeetBreakCondition();
    bool BuyDrug(int item, int count);
    void ChangeState(unsigned char state);
    void ChangeBtnEnable(bool automatic);
    void AutoBreak() override;
    void DoAutoBreak();
    void SetData() override;
    void SetBless(int bless) override;

    void OnStarBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    void UpdateItem(CCBackPackItemUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    unsigned char GetState() const { return m_cStatu; }
    size_t GetRisingCount() const { return m_listNotice.size(); }

protected:
    int HeldBless() const override;
    void ListenForChanges() override;
    bool MaterialsHeld(int& item, int& need) const override;
    bool MoneyHeld(int& money) const override;
    bool GainedPercent(int gained, double& percent) const override;

private:
    CCloakStartBreakUI(const CCloakStartBreakUI&) = delete;
    CCloakStartBreakUI& operator=(const CCloakStartBreakUI&) = delete;

    void _Attempt();

    static const SKind kKind;
};

} // namespace Dax

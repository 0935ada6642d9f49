#pragma once
// The cloak's break-through panel, laid over the middle form of the cloak page: the
// bless value of the step as a bar and a percentage, the six attribute rows with what
// the next step adds, one attempt, automatic attempts (the next one 0.3 s after each
// reply) and a stop button. After each failed attempt the gains rise over the panel.
// It never deletes itself: it posts 98 after a success, from its stop button and on a
// map change, and the page deletes it.

#include <list>
#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"

class COtherShow;

namespace Dax {

class CButton;
class CDataParse;
class CProgressUI;
class CStaticText;
class CWidget;
class CWidgetForm;
struct GamePoint;

class CCloakStartBreakUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/star_qianghua.ui"
    enum : unsigned char { kAuto = 1, kWaitingPurchase = 2 };
    static constexpr float kAutoDelay = 0.3f;

    // The new panel over parent, or null (a panel that fails to build is deleted).
    static CCloakStartBreakUI* CreateUI(CWidgetForm*& parent);

    CCloakStartBreakUI();
    ~CCloakStartBreakUI() override;

    bool InitUI(CWidgetForm*& parent);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void DealLevelUp(CDataParse& parser);
    // A text rising from the point (its y; x only adds to the move) over the window.
    void ShowTextEffect(const std::string& text, const GamePoint& start, float rise);
    bool IsMeetBreakCondition();
    bool BuyDrug(int item, int count);
    void ChangeState(unsigned char state);
    void ChangeBtnEnable(bool automatic);
    void AutoBreak();
    void DoAutoBreak();
    void SetData();
    void SetBless(int bless);

    void OnStarBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    void UpdateItem(CCBackPackItemUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    CWidgetForm* GetForm() const { return m_pForm.get(); }
    unsigned char GetState() const { return m_cState; }
    float GetAutoTimer() const { return m_fAutoTimer; }
    size_t GetRisingCount() const { return m_listShow.size(); }

private:
    CCloakStartBreakUI(const CCloakStartBreakUI&) = delete;
    CCloakStartBreakUI& operator=(const CCloakStartBreakUI&) = delete;

    void _Attempt();

    engine::RefPtr<CWidgetForm> m_pForm;
    CButton* m_pStopBtn;
    CButton* m_pBreakBtn;
    CButton* m_pAutoBtn;
    CStaticText* m_pBlessText;
    CProgressUI* m_pBlessBar;
    std::list<COtherShow*> m_listShow;
    unsigned char m_cState;
    float m_fAutoTimer;
    CListenerSet m_listeners;
};

} // namespace Dax

#pragma once
// The cloak page of the legend-weapon window. Without a cloak it shows the
// not-activated form with its shop button; with one, three forms side by side: the
// cloak with its six stone grids (left), the current stage with its fight power and
// attributes (middle) and what the next break-through gives and costs (right). It owns
// the break-through panel laid over the middle form, the lifetime warning and the grid
// tip, and hears its client messages through the window.
//
// The window keeps one page for its whole life: InitUI when the cloak tab is shown
// (the window adds the returned form to its own tab area), Destroy when it leaves the
// tab, MessageProc for 96 to 98 and 106 to 110, Update every frame.

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCloakGridTips;
class CCloakStartBreakUI;
class CIcon;
class CWidget;
class CWidgetForm;

class CCloakModule : public CObjectBase
{
public:
    static const char* const kSheet;  // "ui/star.plist"

    CCloakModule();
    ~CCloakModule() override;

    CWidgetForm* InitUI();
    void Destroy();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    bool UpdateStarFormLeft();
    bool UpdateStarFormMid();
    bool UpdateStarFormRight();
    bool UpdateBreakeItem();

    void OpenStoneTipsForm();
    void CloseStoneTipsForm();
    void OpenWarningForm();
    void CloseWarningForm();
    bool CreateFormNone();

    void OnWarmTipsBtnClicked(CWidget* widget);
    void OnWarningCloseBtnClicked(CWidget* widget);
    void OnTouchStoneIcon(CWidget* widget);
    void OnGoShopBtnClicked(CWidget* widget);
    void OnBreakBtnClicked(CWidget* widget);

    CWidgetForm* GetPageForm() const { return m_pPageForm.get(); }
    CWidgetForm* GetNoneForm() const { return m_pNoneForm; }
    CWidgetForm* GetLeftForm() const { return m_pLeftForm; }
    CWidgetForm* GetMidForm() const { return m_pMidForm; }
    CWidgetForm* GetRightForm() const { return m_pRightForm; }
    CWidgetForm* GetWarnForm() const { return m_pWarnForm.get(); }
    CCloakStartBreakUI* GetBreakUI() const { return m_pBreakUI; }
    CCloakGridTips* GetGridTips() const { return m_pGridTips; }
    bool GetPlistLoaded() const { return m_bPlistLoaded; }

private:
    CCloakModule(const CCloakModule&) = delete;
    CCloakModule& operator=(const CCloakModule&) = delete;

    // A required widget that is missing: the report line, the page goes, false.
    bool _Missing(const std::string& name);
    void _DrawModel(CWidgetForm* form, int stage);
    void _DeleteBreakUI();

    engine::RefPtr<CWidgetForm> m_pPageForm;
    CWidgetForm* m_pNoneForm;
    CWidgetForm* m_pLeftForm;
    CWidgetForm* m_pMidForm;
    CWidgetForm* m_pRightForm;
    CCloakStartBreakUI* m_pBreakUI;
    engine::RefPtr<CWidgetForm> m_pWarnForm;
    CCloakGridTips* m_pGridTips;
    bool m_bPlistLoaded;
};

} // namespace Dax

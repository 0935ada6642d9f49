#pragma once
// The flood zone's matching window: while the hero queues for zone 3005 it shows the
// zone's name, the seconds waited, the members of the application with their levels and
// then the short countdown to the entry. Minimised it leaves a waiting button that brings
// it back. It keeps no queue state: the zone manager holds the application and counts
// the seconds ("FloodZoneUpdateTime"). Made by the UI hub on 392, filled on 393, deleted
// on 394.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CFloodZoneUpdateTime;

namespace Dax {

class CFloodZoneAdapterUI : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/watergirder_matching.ui"
    static const char* const kWaitLayout;  // "ui/main_btn_fbwait.ui"
    static const int kZoneId = 3005;
    static const int kRows = 8;

    CFloodZoneAdapterUI();
    ~CFloodZoneAdapterUI() override;

    void Init();
    void Destroy();
    // Fills the member rows from the zone manager's application record.
    void Add();
    void UpdateTime(CFloodZoneUpdateTime& event);

    void OnCancel(CWidget* widget);
    void OnExit(CWidget* widget);
    void OnMiniBtnClicked(CWidget* widget);
    void OnHelpBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_main.GetWindow(); }
    CWidgetForm* GetWaitForm() const { return m_wait.GetWindow(); }

private:
    CFloodZoneAdapterUI(const CFloodZoneAdapterUI&) = delete;
    CFloodZoneAdapterUI& operator=(const CFloodZoneAdapterUI&) = delete;

    CWindowHolder m_main;
    CWindowHolder m_wait;
    CListenerSet m_listeners;
};

} // namespace Dax

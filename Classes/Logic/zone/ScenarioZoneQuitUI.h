#pragma once
// The in-zone quit button window "ui/zone_main_quit.ui". The hub makes it on 371 when
// the hero enters a zone map and removes it on 372. In the four timed zones with a
// description tip the button opens that tip (its own button leaves); elsewhere it opens
// the quit box (381).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CScenarioZoneQuitUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_main_quit.ui"

    CScenarioZoneQuitUI();
    ~CScenarioZoneQuitUI() override;

    // A layout that cannot be read leaves the window empty, with a log line only.
    void Init();
    void Destroy();

    void OnExit(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CScenarioZoneQuitUI(const CScenarioZoneQuitUI&) = delete;
    CScenarioZoneQuitUI& operator=(const CScenarioZoneQuitUI&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax

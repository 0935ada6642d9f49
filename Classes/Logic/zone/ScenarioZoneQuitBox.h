#pragma once
// The zone quit confirmation box "ui/zone_quit.ui", made by the hub on 381 and removed on
// 382. Confirming asks the server to let the hero leave the zone (128204); the zone
// object base restores the HUD once the hero is off the map.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CScenarioZoneQuitBox : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_quit.ui"

    CScenarioZoneQuitBox();
    ~CScenarioZoneQuitBox() override;

    // A layout that cannot be read leaves the box empty, with a log line only.
    void Init();
    void Destroy();

    void OnExit(CWidget* widget);
    void OnCancel(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CScenarioZoneQuitBox(const CScenarioZoneQuitBox&) = delete;
    CScenarioZoneQuitBox& operator=(const CScenarioZoneQuitBox&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax

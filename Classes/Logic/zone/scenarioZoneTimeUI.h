#pragma once
// The zone clock HUD: the zone's time from the server's record and, once a second, the
// time spent in the zone. The story zone stops or sets it through "ZoneStopTimer"; the
// reward cards read the time spent. The UI hub keeps at most one (376 makes, 377 deletes).

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CscenarioZoneTimeUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_main_time.ui"

    CscenarioZoneTimeUI();
    ~CscenarioZoneTimeUI() override;

    void Init(int zoneId);
    void Destroy();
    // Seconds counted since Init; the reward window shows them.
    float GetTotalTime() const;
    void Update(float dt);
    // Stop for good, or set the elapsed seconds while still running.
    void ModifyTime(CZoneStopTimer& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CscenarioZoneTimeUI(const CscenarioZoneTimeUI&) = delete;
    CscenarioZoneTimeUI& operator=(const CscenarioZoneTimeUI&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
    float m_fTick = 0.0f;
    float m_fTotalTime = 0.0f;
    bool m_bStopped = false;
};

} // namespace Dax

#pragma once
// The zone countdown HUD: the zone's total time and, once a second, the time left; once
// the time is up it asks the server every second to take the hero out (128204). The UI
// hub keeps at most one, made on 415 with the zone id and deleted on 416.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// Seconds as hours:minutes:seconds, two digits a part at least; hours run past 24.
std::string ZoneTimeText(long long seconds);

class CCountDownTimeUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_time.ui"

    CCountDownTimeUI();
    ~CCountDownTimeUI() override;

    // A zone without an activity record gets no countdown value: the display then
    // shows and sends nothing until it is deleted.
    void Init(int zoneId);
    void Destroy();
    void Update(float dt);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CCountDownTimeUI(const CCountDownTimeUI&) = delete;
    CCountDownTimeUI& operator=(const CCountDownTimeUI&) = delete;

    CWindowHolder m_window;
    int m_nRemaining = 0;
    bool m_bHasValue = false;
    float m_fTick = 0.f;
};

} // namespace Dax

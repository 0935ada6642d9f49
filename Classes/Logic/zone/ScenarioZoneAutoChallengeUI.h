#pragma once
// The story-zone sweep window: while the server sweeps a zone it shows the time left and
// the share done, as the zone manager's "UpdateTime" events bring them. The UI hub keeps
// at most one, made on 385 with the zone id (0 without one) and deleted on 386. Its
// button offers to finish the sweep at once: one per started minute in gold, ten times
// that in reputation.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CScenarioZoneAutoChallengeUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_sweep.ui"

    CScenarioZoneAutoChallengeUI();
    ~CScenarioZoneAutoChallengeUI() override;

    void Init(int zoneId);
    void Destroy();
    void Update(float dt);
    void UpdateTime(CUpdateTime& event);
    void OnFastFinish(CWidget* widget);
    // What finishing now costs in gold: 1 up to a minute left, else one per started minute.
    static int FastFinishPrice(int remainingSeconds);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetZoneId() const { return m_nZoneId; }
    int GetRemaining() const { return m_nRemaining; }

private:
    CScenarioZoneAutoChallengeUI(const CScenarioZoneAutoChallengeUI&) = delete;
    CScenarioZoneAutoChallengeUI& operator=(const CScenarioZoneAutoChallengeUI&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
    int m_nZoneId = 0;
    int m_nRemaining = 0;
};

} // namespace Dax

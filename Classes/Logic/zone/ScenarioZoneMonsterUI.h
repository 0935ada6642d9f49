#pragma once
// The story zone's monster HUD: the selected monster's name, picture and kill progress
// toward the zone's goal, the hero's damage of the last five seconds divided by five, and
// the zone's reference figure; a tap opens the monster's tip. The UI hub keeps at most one,
// made on 373 with the zone id and deleted on 374.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CScenarioZoneMonsterUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_main_guaiwu.ui"
    static const char* const kSheet;   // "ui/zone.plist"

    CScenarioZoneMonsterUI();
    ~CScenarioZoneMonsterUI() override;

    void Init(int zoneId);
    void Destroy();
    void Update(float dt);

    void SetMonsterInfo(CEntityClicked& event);
    void AddDamage(CZoneDamage& event);
    void OnMonsterTips(CWidget* widget);

    // The reference figure of a zone, 0 for a zone without one.
    static int ReferenceFigure(int zoneId);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetSelected() const { return m_nSelected; }

private:
    CScenarioZoneMonsterUI(const CScenarioZoneMonsterUI&) = delete;
    CScenarioZoneMonsterUI& operator=(const CScenarioZoneMonsterUI&) = delete;

    void _SetText(const char* name, const std::string& text) const;

    CWindowHolder m_window;
    CListenerSet m_listeners;
    int m_nSelected = 0;
    // Each hit is the server's full 32-bit figure: a window of them needs more.
    long long m_nDamageSum = 0;
    float m_fDamageTime = 0.f;
    int m_nZoneId = 0;
};

} // namespace Dax

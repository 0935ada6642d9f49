#pragma once
// The plum-blossom formation's info HUD: progress, hit count, experience, highest combo,
// the boss's lost health and a countdown of the remaining time, else of the zone time,
// from the formation information text. While the formation's boss lives it also stops
// the hero's auto-fight when new monsters appear, unless the player started it with the
// HUD's auto-fight button. The UI hub keeps at most one, made on 29 and deleted on 30.

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CMeihuaMonsterInfo;
class CMeihuaZoneInfo;

namespace Dax {

class CMeihuaUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/meihuaxuanwuzhen_xinxi.ui"

    CMeihuaUI();
    ~CMeihuaUI() override;

    void Init();
    void Destroy();
    void Update(float dt);

    // Applies a formation information text; one that is not a JSON object changes nothing.
    void UpdateInfo(const std::string& text);
    void ShowInfo(CMeihuaZoneInfo& event);
    void CancelAttack(CMeihuaMonsterInfo& event);

    // The formation boss's template for a hero level.
    static int GetMonsterID(int level);

    // The countdown's carry of frame time, shared by every HUD and never reset, so a
    // remainder an earlier HUD left counts for the next one.
    static float CountdownCarry() { return s_fCarry; }
    // Tests start from a known carry.
    static void SetCountdownCarry(float seconds) { s_fCarry = seconds; }

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetRemainTime() const { return m_nRemainTime; }
    int GetZoneTime() const { return m_nZoneTime; }
    int GetMaxCombo() const { return m_nMaxCombo; }

private:
    CMeihuaUI(const CMeihuaUI&) = delete;
    CMeihuaUI& operator=(const CMeihuaUI&) = delete;

    // One second off the time if the carry holds one (true), else the carry grows by dt.
    bool _Tick(int& seconds, int text, float dt);
    void _SearchBoss();

    static float s_fCarry;

    CWindowHolder m_window;
    CListenerSet m_listeners;
    int m_nRemainTime = 0;
    int m_nZoneTime = 0;
    int m_nMaxCombo = 0;
};

} // namespace Dax

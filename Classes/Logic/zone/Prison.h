#ifndef VALTO_LOGIC_ZONE_PRISON_H
#define VALTO_LOGIC_ZONE_PRISON_H

// The prison map (42122): while the hero is held there a notice window shows the time
// left until release and a value the server sends, counted down once per second of frame
// time. The common HUD and the auto-play mode stay as they are.

#include "Logic/zone/ZoneBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;

class CPrison : public CZoneBase
{
public:
    static const int kType = 8;
    static const char* const kLayout;  // "ui/jianyutishi.ui"

    CPrison();
    ~CPrison() override;

    // Posts 10044; the window opens when it comes back through the manager.
    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    // Posts 10045.
    void OnLeaveMap() override;

    void OpenUI();
    void CloseUI();
    void OnPrisonInfo(const void* payload, unsigned int length);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetShownValue() const { return m_nValue; }
    int GetRemainingSeconds() const { return m_nRemaining; }

private:
    CPrison(const CPrison&) = delete;
    CPrison& operator=(const CPrison&) = delete;

    CWindowHolder m_window;
    // Both null unless the window has all three texts.
    CStaticText* m_pValueText = nullptr;
    CStaticText* m_pTimeText = nullptr;
    int m_nValue = 0;
    int m_nRemaining = 0;
    float m_fSecond = 0.f;
};

} // namespace Dax

#endif

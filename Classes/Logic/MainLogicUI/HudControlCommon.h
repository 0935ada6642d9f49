#pragma once
// What the hero's control buttons of the HUD share (fight mode, shield, jump,
// auto-fight, meditate, mount): texts, the tutorial's operator event, notices,
// the hero's tile checks, and the hide slide that only the HUD-wide collapse
// would start (the buttons keep their place; nothing calls it yet).

#include <string>

#include "Engine/Action.h"
#include "Engine/RefPtr.h"
#include "Engine/Types.h"

namespace Dax {

class CRole;
class CWidgetForm;

namespace hudctl {

bool HaveWords();
// "Operator_Fun_UI_Lable" on the public bus.
void RaiseOperator(int operation, int kind);
// "Report_Message" with a text id's text on the public bus.
void RaiseReport(int textId, int type);
// The hero stands on a water tile of the current map.
bool HeroOnWater(const CRole& hero);
// The type of the action at the head of the hero's queue, -1 for none.
int HeadActivityType(const CRole& hero);
// Sends a request to the connected server.
void SendRequest(const char* data, int length);

// The home position of a button's window and its hide slide.
struct SButtonHold {
    engine::Vec2 home;
    bool hidden = false;
    engine::RefPtr<engine::Action> slide;
};

// Every frame: shown while not hidden (a finished slide is let go); while hidden, the
// window goes invisible once its slide has ended.
void HoldUpdate(CWidgetForm* window, SButtonHold& hold);
// Slides the window away from home by (dx, dy) design pixels in 0.1 s, then hides it.
void HoldHide(CWidgetForm* window, SButtonHold& hold, float dx, float dy);
// Slides it back home in 0.1 s.
void HoldShow(CWidgetForm* window, SButtonHold& hold);

}  // namespace hudctl
}  // namespace Dax

#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CProgressUI;
class CStaticImage;
class CStaticText;

namespace hudctl {

// What tells the shield and the jump button apart.
struct SGaugeSpec {
    const char* layout;
    const char* frames[3];  // must exist, not kept
    const char* gauge;
    const char* marks[4];   // 20, 40, 60 and 80 percent; hidden
    const char* glowKey;
    float glowX, glowY;     // design pixels on the gauge
    const char* missingLog;
};

// The round button with a gauge, its number text, its glow and its raise over the
// function-button row: the body both twins share.
class CGaugeButton {
public:
    CGaugeButton();
    ~CGaugeButton();

    // False when already built, when the layout cannot be read or a widget is missing
    // (logged; nothing stays registered). The button's listener is `tap` of `owner`.
    bool Build(const SGaugeSpec& spec, CObjectBase* owner, void (CObjectBase::*tap)(CWidget*));
    // The number text and the gauge's percentage of a value against its maximum.
    void Show(int current, int maximum);
    // 284 (raise 66 design pixels over home) and 285 (home) in 0.2 s; false without a window.
    bool Raise(bool up);
    void GlowOn();
    void GlowOff();
    // Gone before the window: the glow, then the window and the slide.
    void Close();

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CProgressUI* GetGauge() const { return m_pGauge; }
    CButton* GetButton() const { return m_pButton; }
    CStaticText* GetNumber() const { return m_pNumber; }
    COneAnimationShow* GetGlow() const { return m_pGlow.get(); }
    SButtonHold& Hold() { return m_hold; }

private:
    CGaugeButton(const CGaugeButton&) = delete;
    CGaugeButton& operator=(const CGaugeButton&) = delete;

    const SGaugeSpec* m_pSpec = nullptr;
    CWindowHolder m_window;
    CProgressUI* m_pGauge = nullptr;
    CButton* m_pButton = nullptr;
    CStaticImage* m_pFrames[3] = {nullptr, nullptr, nullptr};  // bound, only checked
    CStaticImage* m_pMarks[4] = {nullptr, nullptr, nullptr, nullptr};
    CStaticText* m_pNumber = nullptr;
    SButtonHold m_hold;
    engine::RefPtr<COneAnimationShow> m_pGlow;
};

// value "/" maximum; from a value above 9999 on, both in ten-thousands ("1.2W/6.7W").
std::string CombineNumsToStr(int current, int maximum);
// current / maximum as a percentage; 0 for a maximum of 0 or less.
float GaugePercent(int current, int maximum);

}  // namespace hudctl
}  // namespace Dax

#pragma once
// What the small HUD buttons that slide away with the HUD collapse share: the window of
// one button, its slide on 293 and 294, the ring some of them wear until the first tap,
// and the journal notes, which carry the owning class's name ("CFlowersBtn::Init").
// Each button gives its name, its slide and its tap handler; it makes public only the
// operations it has.

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;

class CHudSlideButton : public CObjectBase {
public:
    // Takes the slide, the ring and the window down.
    ~CHudSlideButton() override;

    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }

protected:
    // `name`: the class the journal names; `tap`: the owner's handler of the button.
    CHudSlideButton(const char* name, float slide, bool convert, HudSlideGuard guard, WidgetCallBack tap);

    // Journals "name::operation".
    void Note(const char* operation) const;
    // The window with the button bound to the tap handler (hudbtn::BuildButtonWindow),
    // then the slide attached; Yes at once when the form stands.
    hudbtn::HudBuilt Build(const char* layout, const char* button);
    // Detaches the slide, takes the ring off and closes the window.
    void TakeDown();

    // SetFormShow: shows or hides the form and places it at its base, or raised while
    // the HUD is collapsed (the country and flower buttons).
    void SetFormShow(bool show);
    bool IsFormShow() const { return m_bFormShow; }
    const CHudSlide& GetSlide() const { return m_slide; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    CHudSlide m_slide;

private:
    CHudSlideButton(const CHudSlideButton&) = delete;
    CHudSlideButton& operator=(const CHudSlideButton&) = delete;

    const char* m_name;
    WidgetCallBack m_tap;
    bool m_bFormShow = true;
};

}  // namespace Dax

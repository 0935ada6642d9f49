/*
 * Joins a one-button window, its slide and its ring into the base of the small HUD buttons. Build
 * attaches the slide once the window stands, MessageProc passes messages to the slide, and
 * TakeDown undoes it all in reverse dependence.
 */
#include "Logic/MainLogicUI/HudSlideButton.h"

#include <string>

#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"

namespace Dax {

// `name` is kept as a pointer and read again in the destructor, so its text must outlive the
// button.
CHudSlideButton::CHudSlideButton(const char* name, float slide, bool convert, HudSlideGuard guard,
                                 WidgetCallBack tap)
    : m_window(m_pForm), m_slide(slide, convert, guard), m_name(name), m_tap(tap) {
    PanelJournal((std::string(m_name) + "::" + m_name).c_str());
}

CHudSlideButton::~CHudSlideButton() {
    PanelJournal((std::string(m_name) + "::~" + m_name).c_str());
    TakeDown();
}

void CHudSlideButton::Note(const char* operation) const {
    // Called from the buttons' frame updates: no string is made when nobody listens.
    if (!PanelJournalOn()) return;
    PanelJournal((std::string(m_name) + "::" + operation).c_str());
}

hudbtn::HudBuilt CHudSlideButton::Build(const char* layout, const char* button) {
    if (m_pForm) return hudbtn::HudBuilt::Yes;
    const hudbtn::HudBuilt built = hudbtn::BuildButtonWindow(m_window, layout, button, m_pButton, this, m_tap);
    // Attached only after a successful build, since the form's position at this moment becomes the
    // slide's base.
    if (built == hudbtn::HudBuilt::Yes) m_slide.Attach(m_pForm);
    return built;
}

void CHudSlideButton::TakeDown() {
    // The slide goes first: Detach may still stop an action on the form, which must exist until
    // then.
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    m_window.Close();
}

int CHudSlideButton::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    Note("MessageProc");
    return m_slide.OnHudMessage(id);
}

void CHudSlideButton::SetFormShow(bool show) {
    Note("SetFormShow");
    m_bFormShow = show;
    m_slide.SetFormShow(show);
}

}  // namespace Dax

/*
 * Puts the figures of both camps into the score window, sorted so that the hero's camp fills the
 * first set of widgets. Init loads and places the window before it starts listening, and from then
 * on each CFloodZoneInfo event redraws the figures from its own fields. Nothing is kept between
 * events. Destroy, which the destructor also calls, stops the listening before it closes the
 * window.
 */
#include "Logic/zone/FloodZoneUI.h"

#include <cstdlib>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

const std::size_t kTextBuffer = 255;  // the 256-byte buffer less its terminator

} // namespace

const char* const CFloodZoneUI::kLayout = "ui/watergirder_info.ui";

CFloodZoneUI::CFloodZoneUI() {}

CFloodZoneUI::~CFloodZoneUI() { Destroy(); }

void CFloodZoneUI::Init()
{
    // A repeated Init stops here, so the handler is not registered a second time.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CFloodZoneUI.log", "Init: %s 创建失败", kLayout);
        return;
    }
    m_window.GetWindow()->setVisible(true);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CFloodZoneUI::FloodZoneInfo);
}

void CFloodZoneUI::Destroy()
{
    m_listeners.Clear();
    m_window.Close();
}

void CFloodZoneUI::FloodZoneInfo(CFloodZoneInfo& event)
{
    const bool first = event.nGroupMark == 1;  // any other mark is camp 2
    const int ownCurrent = first ? event.nCurKill1 : event.nCurKill2;
    const int otherCurrent = first ? event.nCurKill2 : event.nCurKill1;
    const struct {
        const char* name;
        int text;
        int value;
    } figures[] = {
        {"static_txt1", 104420006, ownCurrent},
        {"static_txt4", 104420007, first ? event.nAddUpDeath1 : event.nAddUpDeath2},
        {"static_txt6", 104420008, first ? event.nAddUpKill1 : event.nAddUpKill2},
        {"static_txt3", 104420009, otherCurrent},
        {"static_txt5", 104420010, first ? event.nAddUpDeath2 : event.nAddUpDeath1},
        {"static_txt7", 104420011, first ? event.nAddUpKill2 : event.nAddUpKill1},
    };
    // Each template has one placeholder value; a widget the layout lacks is skipped and the others
    // are still filled.
    for (const auto& f : figures)
        if (CStaticText* t = m_window.Find<CStaticText>(f.name))
            t->SetText(FormatUIValues(UIText(f.text), {f.value}, kTextBuffer));
    if (CStaticText* gap = m_window.Find<CStaticText>("static_txt2")) {
        // In 64 bits: the gap of two extreme counts does not fit 32.
        const long long difference = std::llabs(static_cast<long long>(ownCurrent) - otherCurrent);
        // With 3 own kills against 5 the text is "2" in the second colour; a tie also takes that
        // colour, with "0".
        if (ownCurrent > otherCurrent)
            gap->SetColor(255, 0, 0);
        else
            gap->SetColor(255, 153, 18);
        gap->SetText(std::to_string(difference));
    }
}

} // namespace Dax

#ifndef VALTO_UTILITY_PANELJOURNAL_H
#define VALTO_UTILITY_PANELJOURNAL_H

#include <functional>

namespace Dax {

// Panels note each call the hub makes on them ("CShopUI::Init"): the shells that
// stand for a feature panel, and built panels whose hub calls a trace follows. With
// a sink attached (a test, a trace) the notes go there, otherwise nowhere. A set-up
// that reports success returns the sink's answer, so a test can make one fail; with
// no sink every set-up succeeds. Main thread only, like the panels.
using PanelJournalSink = std::function<bool(const char* entry)>;

void SetPanelJournal(PanelJournalSink sink);
bool PanelJournal(const char* entry);
// Whether a sink is attached: a note made up at run time is made only then.
bool PanelJournalOn();

} // namespace Dax

#endif

#ifndef VALTO_UTILITY_PANELJOURNAL_H
#define VALTO_UTILITY_PANELJOURNAL_H

#include <functional>

namespace Dax {

// Panels whose feature is not built yet note each call the hub makes on them
// ("CShopUI::Init"); with a sink attached (a test, a trace) the notes go there,
// otherwise nowhere. Main thread only, like the panels.
using PanelJournalSink = std::function<void(const char* entry)>;

void SetPanelJournal(PanelJournalSink sink);
void PanelJournal(const char* entry);

} // namespace Dax

#endif

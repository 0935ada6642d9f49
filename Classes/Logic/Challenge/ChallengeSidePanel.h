#pragma once
// What the arena's side panels (ranking, prestige, battle log) share: opening their layout once
// and the close button, which asks the arena to close the panel by its id.

namespace Dax {

class CWidget;
class CWindowHolder;

// Loads and places the layout unless the window stands already; both cases are reported with
// the panel's prefix (empty for most).
bool OpenArenaSidePanel(CWindowHolder& window, const char* layout, const char* prefix);
// The close button's listener: its tag is the panel's id.
void SendArenaSidePanelClose(CWidget* widget);

} // namespace Dax

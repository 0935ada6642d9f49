#pragma once
// The one writer of a script panel's control event (148201): panel id, control name, the
// argument count and every argument. Both the world (for server-described panels no
// script took) and the features that answer a script panel on their own send through it.

#include <string>
#include <vector>

namespace Dax {

class CDataBuff;

// Appends the whole request, its id first. More arguments than a 16-bit count holds
// are not sent: the count and the strings that follow always agree.
void WriteScriptPanelEvent(CDataBuff& out, int panelId, const std::string& control,
                           const std::vector<std::string>& args);
// Writes the request and sends it to the game server.
void SendScriptPanelEvent(int panelId, const std::string& control, const std::vector<std::string>& args);

} // namespace Dax

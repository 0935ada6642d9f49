#pragma once
// The demo's share of the main-screen chat strip: its layouts in the base package and
// the texts its lines show (the channel tags, the words, the system sender) in the
// demo's text table. The lines themselves come from the chat play's messages.

#include <string>
#include <utility>
#include <vector>

namespace devserver {

// Writes the strip's layouts under dir + "/ui/960X640".
bool WriteChatStripContent(const std::string& dir);
// The texts the chat line and the strip show, for the demo's text table.
std::vector<std::pair<int, std::string> > ChatStripTexts();

}  // namespace devserver

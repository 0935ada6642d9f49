#ifndef VALTO_TOOLS_UI_CHATSTRIPLAYOUTS_H
#define VALTO_TOOLS_UI_CHATSTRIPLAYOUTS_H

// Layouts of the main-screen chat strip, written from the toolkit's format with the
// names the strip looks up: three forms, each with its scroll area "flip_area1", and
// the empty rows form that holds a strip's lines.
//   "ui/chat_pur.ui"   the chat strip
//   "ui/chat_sys.ui"   the system strip
//   "ui/chat_horn.ui"  the horn strip
//   "ui/itemsbar.ui"   the rows form
// Widgets named in `cuts.without` are left out, so a test can build a strip that lacks
// its scroll area.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

// Design positions and sizes the tests read back (x, y of the form; w, h of its area).
struct ChatStripBox {
    float x, y, w, h;
};
const ChatStripBox kChatStripBox = {15.f, 120.f, 450.f, 104.f};
const ChatStripBox kSysStripBox = {15.f, 330.f, 450.f, 60.f};
const ChatStripBox kHornStripBox = {15.f, 400.f, 600.f, 30.f};

bool WriteChatStripLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteSysStripLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteHornStripLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());

// All four into `layoutDir` (the folder the game reads "ui/" layouts from).
bool WriteChatStripLayouts(const std::string& layoutDir);

} // namespace uiw

#endif

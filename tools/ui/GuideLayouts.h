#pragma once
// Layouts of the tutorial and the unlock announcement, written from the toolkit's
// format with the widget names the pieces look up:
//   "ui/help_newsys.ui", "ui/help_newsys2.ui"  the announcement panel: button
//       "help_newsys_u1", icon "icon1", text "static_txt1"
//   "ui/guide_bubble.ui"                       a step's bubble: text "txt_wenzi", icon "tu_nvren"
//   "ui/guide_host.ui"                         a window that hosts steps, with the guide point
//       "guide_anchor" and the button "guide_btn"
// Names in `omit` are left out.

#include <string>
#include <vector>

namespace uiw {

// Places the tests read back (design pixels).
const float kPanelX = 300.f, kPanelY = 200.f;
const float kPanelIconX = 40.f, kPanelIconY = 30.f;
const float kHostAnchorX = 60.f, kHostAnchorY = 70.f;
const float kHostButtonX = 20.f, kHostButtonY = 10.f;

bool WriteAnnouncePanel(const std::string& path, const std::string& root, const std::vector<std::string>& omit = {});
bool WriteGuideBubble(const std::string& path, const std::vector<std::string>& omit = {});
// A host window form named `root` at (x, y).
bool WriteGuideHost(const std::string& path, const std::string& root, float x, float y);
// The announcement's sheet "ui/help.plist" with tiny frames of the given names.
bool WriteHelpSheet(const std::string& plistPath, const std::vector<std::string>& frames);
// The sheet with "renwu.png" and "item_1.png", the panels and the bubble in an asset root's "ui/<resolution>/" folder.
bool WriteGuideAssets(const std::string& root, const std::string& resolution = "960X640");

} // namespace uiw

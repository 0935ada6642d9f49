#ifndef VALTO_TOOLS_UI_BREAKREALMLAYOUTS_H
#define VALTO_TOOLS_UI_BREAKREALMLAYOUTS_H

// Layout of the realm break-through panel "ui/wushustate_xia_jinjie.ui" with the widget
// names the panel looks up (fixed texts "static_txt1" ... "6", the bless-digit height
// "static_txt100", the realm pictures, the bless bar over its ground, the start, automatic,
// stop and close buttons and the bless icon), and the sheet its pictures come from:
// "ui/currency1.plist" over "currency1.pvr" with the bless digits "currency_no_2_<c>.png",
// the realm levels "currency_level_<n>.png", the target realms "wushustate_btn_<n>.png"
// and the bar's pictures. Names in `omit` are left out, so a test can build a window that
// lacks one.

#include <string>
#include <vector>

namespace uiw {

// The window and its bless bar (design pixels).
const float kBreakRealmW = 420.f, kBreakRealmH = 320.f;
const float kBreakBlessBarX = 60.f, kBreakBlessBarY = 200.f, kBreakBlessBarW = 300.f, kBreakBlessBarH = 16.f;
const float kBreakBlessDigitsY = 222.f;  // "static_txt100"
// Every bless digit is this wide.
const int kBreakDigitW = 14, kBreakDigitH = 20;

bool WriteBreakRealmLayout(const std::string& path, const std::vector<std::string>& omit = {});
// The sheet's frames, in sheet order.
std::vector<std::string> BreakRealmFrames();
bool WriteBreakRealmSheet(const std::string& root);

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteBreakRealmAssets(const std::string& root);

} // namespace uiw

#endif

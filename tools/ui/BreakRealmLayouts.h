#ifndef VALTO_TOOLS_UI_BREAKREALMLAYOUTS_H
#define VALTO_TOOLS_UI_BREAKREALMLAYOUTS_H

// Layout of the realm break-through panel, with its sheet.

#include <string>

namespace uiw {

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteBreakRealmAssets(const std::string& root);

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_SKILLXINFALAYOUTS_H
#define VALTO_TOOLS_UI_SKILLXINFALAYOUTS_H

// Layouts of the heart-method page, its star tip and the nine star-map pages, with their sheets.

#include <string>

namespace uiw {

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteXinFaAssets(const std::string& root);

} // namespace uiw

#endif

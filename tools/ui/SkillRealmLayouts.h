#ifndef VALTO_TOOLS_UI_SKILLREALMLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLREALMLAYOUTS_H

// Layouts of the martial realm page and its three bottom forms, with their sheets.

#include <string>

namespace uiw {

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteRealmPageAssets(const std::string& root);

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_REALMTIPLAYOUTS_H
#define VALTO_TOOLS_UI_REALMTIPLAYOUTS_H

// Layouts of the realm bless tip, the star-map tip and the ways-to-get-true-qi panel.

#include <string>

namespace uiw {

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteRealmTipAssets(const std::string& root);

} // namespace uiw

#endif

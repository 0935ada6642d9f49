#ifndef VALTO_TOOLS_UI_SKILLBOOKLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLBOOKLAYOUTS_H

// Layouts of the skill book window, its two skill-list pages and the new-skill notice, with their sheets.

#include <string>

namespace uiw {

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteSkillBookAssets(const std::string& root);

} // namespace uiw

#endif

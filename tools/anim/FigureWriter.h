#ifndef VALTO_TOOLS_ANIM_FIGUREWRITER_H
#define VALTO_TOOLS_ANIM_FIGUREWRITER_H

// Figure folders for the display tests: every action and mount animation id
// (0 to 81), each one 20 x 40 piece of two ticks on one page, and the texture
// table "res/d_texture<version>.res" that lists exactly these folders, so that a
// folder left out counts as a missing resource.

#include <string>
#include <vector>

namespace animw {

bool WriteFigureSet(const std::string& root, const std::string& version, const std::vector<std::string>& folders);

} // namespace animw

#endif

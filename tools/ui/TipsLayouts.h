#ifndef VALTO_TOOLS_UI_TIPSLAYOUTS_H
#define VALTO_TOOLS_UI_TIPSLAYOUTS_H
// The tip sprite sheet "ui/tips.plist" with its texture "ui/tips.pvr", as the tip manager
// loads it around an item's tip: the quality frames, the strengthen digits, the compare
// markers, the star, pip and socket pictures of the equipment tip. Other tips add their
// own frames to the same sheet through `extra`.

#include <string>
#include <vector>

namespace uiw {

// The frames of the sheet, each 8 x 8.
std::vector<std::string> TipsSheetFrames();
bool SaveTipsSheet(const std::string& root, const std::vector<std::string>& extra = std::vector<std::string>());

} // namespace uiw

#endif

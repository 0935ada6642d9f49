#ifndef VALTO_TOOLS_UI_BAGWINDOWLAYOUTS_H
#define VALTO_TOOLS_UI_BAGWINDOWLAYOUTS_H
// The bag window's assets as the game reads them: the window "ui/960X640/package.ui"
// (the form "form_package", 520 x 560 at (400, 40), its texts, buttons, the fast-sell
// icon "quicksell" and the paged cell area "flip_area", 300 x 240 at (110, 150), so
// that a cell is 60 x 60), the cell grid "ui/960X640/itemsbar.ui", the sheet
// "ui/bag.plist" (selection frame, masks, blinking frames, fast-sell pictures) and the
// three batch sheets the cells draw from: "ui/currency2.plist" (the cell ground),
// "icon/icon_01.plist" (item pictures) and "ui/currency1.plist" (locks, marks, digits,
// compare arrows), each with its texture. Every text widget carries "layout:" + its name.

#include <set>
#include <string>
#include <vector>

#include "ui/LayoutTree.h"
#include "ui/UiWriter.h"

namespace uiw {

struct BagWindowLayoutOptions {
    std::set<std::string> without;  // widgets left out of "package.ui"
    std::set<std::string> asText;   // written as plain texts instead of their kind
};

// The design size of a cell and the cell area.
const int kBagCellSide = 60;
const int kBagAreaX = 110, kBagAreaY = 150, kBagAreaW = 300, kBagAreaH = 240;

UiWriter BagWindowLayout(const BagWindowLayoutOptions& options = BagWindowLayoutOptions());
UiWriter BagGridLayout();
// The frames of the top batch's sheet.
std::vector<std::string> BagMarkFrames();
// The window's own files only (the two layouts and "ui/bag.plist"), for a package whose
// batch sheets come from elsewhere.
bool SaveBagWindowLayouts(const std::string& root, const BagWindowLayoutOptions& options = BagWindowLayoutOptions());
// Everything above under an asset root, with the pictures "item_<id>.png" of the ids.
bool SaveBagWindowAssets(const std::string& root, const std::vector<int>& pictureIds,
                         const BagWindowLayoutOptions& options = BagWindowLayoutOptions());

} // namespace uiw

#endif

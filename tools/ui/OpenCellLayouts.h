#ifndef VALTO_TOOLS_UI_OPENCELLLAYOUTS_H
#define VALTO_TOOLS_UI_OPENCELLLAYOUTS_H
// The layouts of the cell-opening dialog and of the provisional package window, as the
// game reads them (under "ui/960X640/"):
//   "open_grid.ui"     the form "form_open_grid" (420 x 300 at (270, 170)): the title
//                      "static_txt_biaoti", the texts "static_txt_tsxx01" to
//                      "static_txt_tsxx07" and the buttons "currency_btn212" (cancel)
//                      and "currency_btn211" (OK)
//   "bag_numenbag.ui"  the form "form_bag_numenbag" (560 x 300 at (200, 170)): the texts
//                      "static_txt_biaotou", "static_txt_anwz", "static_txt_tishi01",
//                      "static_txt_tishi02", the collect button "currency_btn_long_u1",
//                      the strip "flip_area_huodong" (a scroll area of one page of six
//                      74-pixel cells, 444 x 74 at (58, 120)) and its edge marks
//                      "currency_icon_left1" and "currency_icon_right1"
//   "itemsbar.ui"      the empty container form "form_itemsbar"
// Every text widget carries "layout:" + its name.

#include <set>
#include <string>

#include "ui/UiWriter.h"

namespace uiw {

struct OpenCellLayoutOptions {
    std::set<std::string> without;  // widgets left out
    std::set<std::string> asText;   // written as plain texts instead of their kind
};

UiWriter OpenGridLayout(const OpenCellLayoutOptions& options = OpenCellLayoutOptions());
UiWriter ProPackageLayout(const OpenCellLayoutOptions& options = OpenCellLayoutOptions());
UiWriter ProPackageContainerLayout();

bool SaveOpenGridLayout(const std::string& root, const OpenCellLayoutOptions& options = OpenCellLayoutOptions());
// The window, its container and the icon boxes' three sheets.
bool SaveProPackageAssets(const std::string& root, const OpenCellLayoutOptions& options = OpenCellLayoutOptions());

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_STORAGELAYOUTS_H
#define VALTO_TOOLS_UI_STORAGELAYOUTS_H
// The warehouse window as the game reads it ("ui/960X640/storage.ui"): the form "storage"
// (760 x 520 at (100, 60)) with the close button "currency_btn_close_u1", the radio group
// "radiogroup" of the five classify boxes "currency_btn501" to "currency_btn505", the top
// form "form_shang", the page scroller "flip_area1" (500 x 320 at (20, 100), so a cell is
// 100 x 80), the split and sort buttons "currency_btn411" and "currency_btn412", the space
// text "static_txt_gezikongjian", the fixed texts "static_txt_biaoti", "static_txt_gezi",
// "static_txt_tishi01", "static_txt_tishi02" and the page marks "currency_icon_left1" and
// "currency_icon_right1". Every text widget carries "layout:" + its name. The grid's
// container "ui/itemsbar.ui" is an empty form; "ui/storage.plist" names the select frame
// "currency_btn2.png", the opening mask "currency_grid_mask.png" and the cells' lock
// "currency_icon_lock2.png" over "ui/currency1.pvr".

#include <set>
#include <string>

#include "ui/LayoutTree.h"
#include "ui/UiWriter.h"

namespace uiw {

struct StorageLayoutOptions {
    std::set<std::string> without;  // widgets left out
    std::set<std::string> asText;   // written as plain texts instead of their kind
    float scrollWidth = 500;         // the page scroller's width
};

UiWriter StorageLayout(const StorageLayoutOptions& options = StorageLayoutOptions());
UiWriter StorageGridLayout();
// The window, its grid container, the three sheets the cells draw into and the sheet of
// the two frames, under root.
bool SaveStorageAssets(const std::string& root, const StorageLayoutOptions& options = StorageLayoutOptions());

} // namespace uiw

#endif

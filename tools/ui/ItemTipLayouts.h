#ifndef VALTO_TOOLS_UI_ITEMTIPLAYOUTS_H
#define VALTO_TOOLS_UI_ITEMTIPLAYOUTS_H
// The layouts of the item tip, the reputation tip and the help tip, as the game reads
// them from "ui/<resolution>/":
//  - "ui/item.ui" (form "form_itemtips", 300 x 400): from the bottom up the use, drop
//    and buy buttons, the description view "flip_area" with its edge marks, then the
//    rows expiry, sell price (with the money icon), shop, level, "use_txt" and the
//    name; the picture, grid, quality frame and bind mark at the top left, the show and
//    close buttons at the top right, the background "currency_frame_91" over all of it;
//    its description content "ui/item_message.ui" ("static_txt");
//  - the fragment window "ui/collect_itemtips.ui" (close, use, "static_txt1" to "8");
//  - the stone window "ui/crystalball_tips.ui" and its content
//    "ui/crystalball_tips_flip.ui" ("static_txt1" to "static_txt8");
//  - the reputation tip "ui/shengwang_tips.ui" ("static_txt1" to "static_txt3");
//  - the help tip "ui/help_sys.ui" (title "static_txt1", close, "flip_area1") and its
//    content "ui/help_sys_flip.ui" ("static_txt1").
// Every text widget carries "layout:" + its name. A test leaves widgets out or writes
// them as plain texts through the options.

#include <map>
#include <set>
#include <string>

#include "ui/LayoutTree.h"
#include "ui/UiWriter.h"

namespace uiw {

// Places of the general item window the tests read back (design pixels, y up).
const float kItemTipWidth = 300.f, kItemTipHeight = 400.f;
const float kItemTipLimitY = 170.f, kItemTipSellY = 200.f, kItemTipBuyY = 230.f, kItemTipLevelY = 260.f;
const float kItemTipUseTextY = 290.f, kItemTipNameY = 320.f, kItemTipPictureY = 290.f;
const float kItemTipShowY = 360.f, kItemTipBindY = 350.f;
const float kItemTipGridX = 20.f, kItemTipGridSide = 80.f;
const float kItemTipFlipHeight = 100.f, kItemTipMessageHeight = 100.f;
const int kItemTipZ = 20;
// The help tip's layout place and size, and the reputation tip's.
const float kHelpTipX = 200.f, kHelpTipY = 100.f, kHelpTipWidth = 400.f, kHelpTipHeight = 300.f;
const float kHelpFlipHeight = 220.f;
const float kRenownTipX = 300.f, kRenownTipY = 200.f, kRenownTipWidth = 260.f, kRenownTipHeight = 160.f;

struct ItemTipLayoutOptions {
    std::set<std::string> without;  // widgets left out
    std::set<std::string> asText;   // written as plain texts instead of their kind
    std::map<std::string, float> y = {};  // children of "ui/item.ui" written at another y
};

UiWriter ItemTipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter ItemMessageLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter FragTipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter StoneTipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter StoneFlipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter RenownTipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter HelpTipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());
UiWriter HelpFlipLayout(const ItemTipLayoutOptions& options = ItemTipLayoutOptions());

// The path of a layout under an asset root: root + "/ui/" + resolution + "/" + name.
std::string ItemTipLayoutPath(const std::string& root, const std::string& name,
                              const std::string& resolution = "960X640");

// Every layout above under an asset root.
bool WriteItemTipAssets(const std::string& root, const std::string& resolution = "960X640");

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_LEGENDLAYOUTS_H
#define VALTO_TOOLS_UI_LEGENDLAYOUTS_H

// Layouts and sheets of the legend-weapon windows, written from the toolkit's format with
// the widget names the panels look up. Shared by the tests and the dev server's assets;
// `cuts` leaves widgets out or writes them as plain texts.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

// ---- the legend-weapon window and its star array page ----

const char* const kLegendWeaponForm = "legendweapon";
const char* const kStarWarningForm = "star_warning";

LayoutPiece LegendWeaponTree();
LayoutPiece StarWarningTree();
LayoutPiece StarMainTree();
LayoutPiece StarFormNoneTree();
LayoutPiece StarForm1Tree();
LayoutPiece StarForm2Tree();
LayoutPiece StarForm3Tree();
LayoutPiece StarTurnTree();
LayoutPiece StarWeaponTree();
LayoutPiece StarBreakTree();
LayoutPiece StarGridTipsTree();
LayoutPiece StarGridRowTree();
LayoutPiece StarBlessTipsTree();
LayoutPiece HiddenBlessTipsTree();
LayoutPiece StarCombineTree();
LayoutPiece StarStoneListTree();

// The frames of "ui/star.plist" and "ui/anqi.plist".
std::vector<std::string> StarSheetFrames();
std::vector<std::string> AnqiSheetFrames();

// Cuts by layout file name ("legendweapon.ui", "star_form1.ui", ...): a layout named in
// `missing` is not written at all.
struct StarLayoutCuts {
    std::vector<std::pair<std::string, LayoutCuts>> cuts;
    std::vector<std::string> missing;
    // Also the grid tip's content window "itemsbar.ui" (the dev server's comes with the
    // task windows).
    bool itemsBar = false;
};

// The window, the warning, the star page's layouts and both sheets under an asset root
// ("ui/960X640/…", "ui/star.plist"). Without sheets when `sheets` is false.
bool SaveStarArrayAssets(const std::string& root, const StarLayoutCuts& cuts = StarLayoutCuts(), bool sheets = true);

} // namespace uiw

#endif

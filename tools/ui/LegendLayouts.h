#ifndef VALTO_TOOLS_UI_LEGENDLAYOUTS_H
#define VALTO_TOOLS_UI_LEGENDLAYOUTS_H

// Layouts and sprite sheets of the legend-weapon window, its pages and panels, written
// from the toolkit's format with the widget names the pieces look up. Shared by the
// tests and the dev server's assets; `cuts` leaves widgets out or writes them as plain
// texts, so a test can build the broken window it needs.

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
LayoutPiece StarItemsBarTree();

// The frames of "ui/star.plist" (the star array's and the cloak's) and "ui/anqi.plist".
std::vector<std::string> StarSheetFrames();
// "ui/star.plist" alone: the one writer of the sheet both pages draw from.
bool WriteStarSheet(const std::string& root);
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


// Cloak, bow and hidden-weapon skill panels
//
//   "ui/star_main.ui"          the page: the forms "star_form1", "star_form2", "star_form3"
//   "ui/star_form1.ui"         the cloak, its information lines, warning button and six grids
//   "ui/star_form2.ui"         stage, star row, fight-power digits, attribute rows, break button
//   "ui/star_form3.ui"         the next step and the two cost lines
//   "ui/star_form2_none.ui"    the not-activated form
//   "ui/star_weapon.ui"        the model holder "weapon_icon"
//   "ui/star_warning.ui"       the lifetime warning
//   "ui/star_gridtips.ui", "ui/star_gridtips_flip.ui", "ui/itemsbar.ui"   the grid tip
//   "ui/star_qianghua.ui"      the break-through panel
//   "ui/hufu_tishi.ui"         the bless-value warning
//   "ui/bow.ui", "ui/bow_1.ui" the bow panel
//   "ui/anqi_bookxuexi.ui", "ui/zone_pass_grid.ui"   the skill-book panel
//   "ui/main_anqi.ui"          the HUD hidden-weapon icon
// Sheets: "ui/star.plist" (with "cloak_print_1.png" … "cloak_print_9.png"), "ui/bow.plist",
// "bow/bow_bow0.plist" … "bow/bow_bow7.plist", "ui/hufu.plist", "icon/skillicon.plist".
// The cloak model files "cloak/cloak_frame_%d.pvr.ccz" for stages 1 to 9.

const char* const kCloakPageLayout = "ui/star_main.ui";
const char* const kCloakLeftLayout = "ui/star_form1.ui";
const char* const kCloakMidLayout = "ui/star_form2.ui";
const char* const kCloakRightLayout = "ui/star_form3.ui";
const char* const kCloakNoneLayout = "ui/star_form2_none.ui";
const char* const kCloakWeaponLayout = "ui/star_weapon.ui";
const char* const kCloakWarningLayout = "ui/star_warning.ui";
const char* const kCloakGridTipLayout = "ui/star_gridtips.ui";
const char* const kCloakGridRowLayout = "ui/star_gridtips_flip.ui";
const char* const kCloakGridBarLayout = "ui/itemsbar.ui";
const char* const kCloakBreakLayout = "ui/star_qianghua.ui";
const char* const kCloakBlessLayout = "ui/hufu_tishi.ui";
const char* const kArrowMainLayout = "ui/bow.ui";
const char* const kArrowContentLayout = "ui/bow_1.ui";
const char* const kHiddenSkillLearnLayout = "ui/anqi_bookxuexi.ui";
const char* const kHiddenSkillGridLayout = "ui/zone_pass_grid.ui";
const char* const kHiddenIcoLayout = "ui/main_anqi.ui";

LayoutPiece ArrowMainTree();
LayoutPiece ArrowContentTree();
LayoutPiece HiddenSkillLearnTree();
LayoutPiece HiddenSkillGridTree();
LayoutPiece HiddenIcoTree();

// One of the layouts above (by its relative name) under an asset root for the 960 × 640
// design ("<root>/ui/960X640/…"), with cuts.
bool WriteCloakBowLayout(const std::string& root, const std::string& layout, const LayoutCuts& cuts = LayoutCuts());
// The bars' frame in the HUD's sheet "ui/mainUI.plist" (kept with what is there).
bool WriteCloakBowBarFrame(const std::string& root);
// Each sheet alone, so a test can leave one out.
bool WriteCloakSheet(const std::string& root);
bool WriteArrowSheets(const std::string& root);
bool WriteHiddenSkillSheets(const std::string& root);
// Every layout, sheet and model file above but "ui/itemsbar.ui", which the base package
// has from other panels: the dev server's base package (after the HUD's sheet).
bool SaveCloakBowAssets(const std::string& root);

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_GODTREELAYOUTS_H
#define VALTO_TOOLS_UI_GODTREELAYOUTS_H

// The fruit tree's window "ui/tree.ui" with the widget names its frame looks up: the close
// button, the tab bar "lable" with the three tabs and their pages, the background, the
// caption and the help button. `cuts` leaves widgets out or writes them as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kGodTreeLayout = "ui/tree.ui";
const char* const kGodTreeMineLayout = "ui/mytreeform.ui";

LayoutPiece GodTreeTree();
// The own-tree page: the radio group of the eight fruit icons "icon1".."icon8", their marks
// "static<n>_txt" and labels "static_txt<n>", the page's buttons and texts and the
// ordinary fruit view "view_form".
LayoutPiece GodTreeMineTree();
// The silver or gold fruit view "ui/viewform2.ui": "name_txt", "nexttime_txt", "status_txt",
// the button "currency_btn711", "ad_txt", "static_txt11" and the ten reward places
// "icon1".."icon10" (icons).
LayoutPiece GodTreeGoldSilverTree();
// The ripen dialog "ui/tree_quicken.ui": the close button "currency_btn_close_d21", the
// count's "editbox", "max_btn", the confirm button "currency_btn211" and six texts
// "static_txt0".."static_txt5".
LayoutPiece GodTreeRipenTree();
// The intro dialog "ui/treeintro.ui": the close button "currency_btn_close_u21" and the
// thirteen texts "static_txt1".."static_txt13".
LayoutPiece GodTreeIntroTree();
// The ripening results "ui/treeflips.ui": the scroll area "flip_area" and the close button
// "currency_btn_close_u11"; a row "ui/treeflips_content.ui" with its text "static_txt".
LayoutPiece GodTreeResultsTree();
LayoutPiece GodTreeResultRowTree();
// The plain list container "ui/itemsbar.ui" the results fill, for a package without one
// (the dev server's base package has its own).
bool SaveGodTreeListContainer(const std::string& root);
// The VIP privilege dialog "ui/treeviptips.ui": the close button "currency_btn_close_d21"
// and the six texts "static1_txt".."static6_txt".
LayoutPiece GodTreeVipTree();
// The pick-all question "ui/updatanews.ui" (the shared yes/no box: "static_txt1",
// "currency_btn211", "currency_btn212"), written apart: the base package has its own.
bool SaveGodTreeQuestionLayout(const std::string& root, const LayoutCuts& cuts = LayoutCuts());
// The reward marker's picture "currency_icon_choose.png", added to "ui/currency1.plist".
bool SaveGodTreeMarkerSheet(const std::string& root);
// For a package without the HUD's sheets: the three sheets the reward icons draw into,
// then the marker's picture.
bool SaveGodTreeSheets(const std::string& root);
// The guild tree page "ui/factiontreeform.ui": the radio group "radio_group" of the nine
// fruit icons "icon1".."icon9" (1-3 dry, 4-9 ripe), their marks "static<n>_txt" and
// captions "static_txt<n>", the lines "nextpick_txt", "next_txt", "lefttime_txt",
// "water_txt", "gather_txt", the buttons "tree_btn_update_u1", "tree_pot_d1",
// "tree_hand_u1" and the detail view "view_form" ("intro_txt1".."intro_txt6",
// "currency_btn711").
LayoutPiece GodTreeGuildTree();
// The page without a guild "ui/nofactiontreeform.ui": "currency_btn411" and
// "static_txt1".."static_txt3".
LayoutPiece GodTreeNoGuildTree();
// The guild log page "ui/tree_message.ui": the filters "today", "yesterday", "else", the
// form "content_form" and the list "flip_area"; a line "ui/singlemessage.ui", 30 high,
// with its text "static_txt".
LayoutPiece GodTreeLogTree();
LayoutPiece GodTreeLogLineTree();
// The log's list container "ui/party_container.ui", for a package without one (the dev
// server's base package has the team's).
bool SaveGodTreeLogContainer(const std::string& root);
// The layouts under an asset root; a cut applies to every layout ("ui/960X640/…").
bool SaveGodTreeLayouts(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif

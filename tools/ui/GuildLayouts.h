#ifndef VALTO_TOOLS_UI_GUILDLAYOUTS_H
#define VALTO_TOOLS_UI_GUILDLAYOUTS_H

// The guild's windows with the widget names they look up; texts read "layout " + their name.
//
// "ui/faction_main.ui" (the guild window): texts "static_txt", "static_txt2" (the automatic
//   acceptance's caption), "static_txt3", "static_txt5", "static_txt6"; the close button
//   "currency_btn_close_u1"; the check box "currency_checkbox_grid11"; the tab strip "lable"
//   with the check boxes "currency_1" ... "currency_4" and their pages "form_1" ... "form_4";
//   the members header "form_chengyuan" with the check box "currency_checkbox_grid12" and
//   the texts "static_txt4" (members against the limit) and "static_txt7" (fight power).
// "ui/faction_yaoqing.ui" (the application and invitation answer): texts "static_txt1" ...
//   "static_txt6", buttons "currency_btn211" (accept), "currency_btn212" (refuse) and
//   "currency_btn213" (view the player).
// `cuts` leaves widgets out or writes them as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kGuildMainLayout = "ui/faction_main.ui";
const char* const kGuildAnswerLayout = "ui/faction_yaoqing.ui";

LayoutPiece GuildMainTree();
LayoutPiece GuildAnswerTree();
// Both under an asset root ("ui/960X640/…"); a cut applies to every layout.
bool SaveGuildLayouts(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif

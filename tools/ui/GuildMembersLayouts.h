#ifndef VALTO_TOOLS_UI_GUILDMEMBERSLAYOUTS_H
#define VALTO_TOOLS_UI_GUILDMEMBERSLAYOUTS_H

// The guild window's members tab with the widget names it looks up; texts read "layout "
// + their name.
//
// "ui/faction_chengyuan.ui" (the page): texts "static_txt" ... "static_txt5" (caption,
//   guild name, level, banner name, page label); buttons "currency_btn211" (recruit),
//   "currency_btn212" (leave), "currency_btn213" (expel), "currency_btn214" and
//   "currency_btn215" (pages); the tab strip "lable" with "checkbox_zhiwei",
//   "checkbox_gongxian", "checkbox_nengli", whose pages hold the column headers
//   "faction_paixu_u1" ... "faction_paixu_u12" (four each) and the scroll areas
//   "flip_area", "flip_area2", "flip_area3"; the banner panel's holder "form_qi".
// The three row layouts "ui/faction_chengyuan_btn_zhiwei.ui" (with the office button
//   "currency_frame_91"), "…_gongxian.ui" and "…_nengli.ui": texts "static_txt" ... "static_txt4".
// "ui/faction_chengyuan_xiugaizhiwei.ui" (the office dialog): "currency_btn_close_u21",
//   check boxes "currency_checkbox_grid11" ... "currency_checkbox_grid16", texts
//   "static_txt2" ... "static_txt14", "currency_btn411" (apply).
// "ui/faction_chengyuan_xiugaizhiwei2.ui" (the confirmation): texts "static_txt" ...
//   "static_txt6", "currency_btn211" (yes), "currency_btn212" (no).
// `cuts` leaves widgets out or writes them as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece GuildMembersTree();
// kind 1 the office list's row, 2 the contribution list's, 3 the ability list's.
LayoutPiece GuildMemberRowTree(int kind);
LayoutPiece GuildOfficeTree();
LayoutPiece GuildOfficeConfirmTree();

// Every layout above under an asset root ("ui/960X640/…"); a cut applies to each.
bool SaveGuildMembersLayouts(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

}  // namespace uiw

#endif

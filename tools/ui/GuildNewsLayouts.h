#ifndef VALTO_TOOLS_UI_GUILDNEWSLAYOUTS_H
#define VALTO_TOOLS_UI_GUILDNEWSLAYOUTS_H

// The guild window's news tab and its list of the server's guilds, with the widget names
// they look up; texts read "layout " + their name.
//
// "ui/faction_jianwen.ui" (the news tab): the tab strip "lable" with "currency_news" and
//   "currency_gongxian"; the event page holds the filter strip "lable2" with
//   "checkbox_1" ... "checkbox_5", their scroll areas "flip_area", "flip_area2" ...
//   "flip_area5" and the captions "static_txt7" ... "static_txt11"; the contribution page
//   holds the column buttons "faction_paixu_u1" ... "faction_paixu_u6", the captions
//   "static_txt" ... "static_txt6" and the scroll area "flip_area6".
// "ui/faction_jianwen_txt.ui" (the event text): the text "static_txt", 500 wide.
// "ui/faction_jianwen_btn.ui" (a contribution row): texts "static_txt" ... "static_txt6".
// "ui/faction_liebiao.ui" (the guild list): buttons "currency_btn411" (create),
//   "currency_btn412" (join), "currency_btn211", "currency_btn212" (pages),
//   "faction_paixu_u1" ... "faction_paixu_u6"; check boxes "currency_checkbox_grid11",
//   "currency_checkbox_grid12"; texts "static_txt", "static_txt1", "static_txt2"; the
//   scroll area "flip_area".
// "ui/faction_liebiao_btn.ui" (a guild row): the icon "icon", texts "static_txt" ...
//   "static_txt4", pictures "currency_icon_chat_vip31", "currency_no_2_91" (units) at
//   x 400 and "currency_no_2_92" (tens), 20 wide.
// "ui/faction_baquan_yuxi.ui" (the seal tip): texts "static_txt" ... "static_txt9".
// `cuts` leaves widgets out or writes them as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece GuildNewsTree();
LayoutPiece GuildNewsTextTree();
LayoutPiece GuildNewsRowTree();
LayoutPiece GuildServerListTree();
LayoutPiece GuildServerRowTree();
LayoutPiece GuildSealTipTree();

// Every layout above under an asset root ("ui/960X640/…"); a cut applies to each.
bool SaveGuildNewsLayouts(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

}  // namespace uiw

#endif

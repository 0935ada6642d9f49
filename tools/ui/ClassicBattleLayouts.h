#ifndef VALTO_TOOLS_UI_CLASSICBATTLELAYOUTS_H
#define VALTO_TOOLS_UI_CLASSICBATTLELAYOUTS_H

// Layouts of the classic battle, as the game reads them ("ui/960X640/<file>"); texts and
// buttons read "layout " + their name.
// "jingdianzhanyi_main.ui": close "currency_btn_close_u21", texts "static_txt1",
//   "static_txt2", "static_txt3", challenge "currency_btn_banner4_d1", the card row
//   "flip_area1" (scroll), reward placeholder "icon1" (icon), state marks
//   "jingdianzhanyi_no1", "jingdianzhanyi_plz1", "jingdianzhanyi_11",
//   "jingdianzhanyi_yes1", scroll marks "currency_icon_left1", "currency_icon_right1".
// "jingdianzhanyi_boss.ui" (a card, 150 x 200): picture "form1", name "static_txt1",
//   passed mark "jingdianzhanyi_pass11".
// "jingdianzhanyi_tiaozhan.ui": "static_txt1", "static_txt4", close
//   "currency_btn_close_d21", confirm "currency_btn_banner4_u1".
// "jingdianzhanyi_tip.ui": "static_txt2" to "static_txt9", next "currency_btn512".
// "jingdianzhanyi_lingqu.ui": "static_txt1" to "static_txt4", "icon1",
//   "currency_btn_banner4_u1", "currency_btn_close_d21".
// "itemsbar.ui" when no other writer put it there. Sheets "ui/jingdianzhanyi.plist"
// ("currency_warning.png", "jingdianzhanyi_0.png" to "jingdianzhanyi_7.png",
// "item_9286.png") and "ui/jingdianzhanyi_boss.plist" ("jingdianzhanyi_boss1.png" to
// "jingdianzhanyi_boss8.png").

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kClassicBattleSheet = "ui/jingdianzhanyi.plist";
const char* const kClassicBattleBossSheet = "ui/jingdianzhanyi_boss.plist";

LayoutPiece ClassicBattleMainTree();
LayoutPiece ClassicBattleBossTree();
LayoutPiece ClassicBattleConfirmTree();
LayoutPiece ClassicBattleProcessTree();
LayoutPiece ClassicBattlePassTree();

// The layout files in the order SaveClassicBattleAssets writes them.
std::vector<std::string> ClassicBattleLayoutFiles();
bool SaveClassicBattleAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif

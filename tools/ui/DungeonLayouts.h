#ifndef VALTO_TOOLS_UI_DUNGEONLAYOUTS_H
#define VALTO_TOOLS_UI_DUNGEONLAYOUTS_H

// Layouts of the dungeon panels, as the game reads them ("ui/960X640/<file>"); texts and
// buttons read "layout " + their name.
//
// The field-boss list:
// "zoumazhanjiang_main.ui": texts "static_txt", "static_txt2", close
//   "currency_btn_close_u1", detail area "flip_area" (form), list "flip_area2" (scroll),
//   edge marks "currency_icon_left11", "currency_icon_right11".
// "zoumazhanjiang_btn.ui" (an entry, 160 x 120): "zouma_avatarboss1", picture "icon",
//   name "static_txt", status "static_txt2".
// "zoumazhanjiang_xinxi.ui" (the detail): labels "static_txt", "static_txt3",
//   "static_txt5", "static_txt7", "static_txt9"; values "static_txt2" (location),
//   "static_txt6", "static_txt8" (drops); go "currency_btn411"; lines "shuaxin_huadong".
// "zoumazhanjiang_zhuangtai.ui": "static_txt1".
// "itemsbar.ui": the list container. Sheet "ui/zoumazhanjiang.plist" with
//   "currency_warning.png".

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kKillBossSheet = "ui/zoumazhanjiang.plist";

LayoutPiece KillBossMainTree();
LayoutPiece KillBossEntryTree();
LayoutPiece KillBossDetailTree();
LayoutPiece KillBossStateTree();

bool SaveKillBossAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());
// Every dungeon panel under `root`.
bool SaveDungeonAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif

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
//
// The dungeon activity panel:
// "militarystrategy.ui": title "static_txt_baioti", close "currency_btn_close_d1", title
//   list "flip_area_list" (scroll) with edge marks, zone name "static_txt_fbmc" and
//   description "static_txt_fbjs", reward heading "static_txt_jbjl", the reward rows
//   "currency_frame_075" to "_079" with their icons, names and amounts, the buttons
//   "currency_btn213" (no time), "currency_btn211" (single), "currency_btn212" (group),
//   "static_txt_jswz" with "currency_frame_91", the maze block ("currency_frame_title4",
//   "static_txt_cyj", "currency_grid_11"/"_12" with icons, labels and amounts) and the
//   daily totals "flip_area_max" (scroll).
// "militarystrategy_list.ui" (a title, 160 x 120): picture "currency_grid_mask1", name
//   "static_txt_mc", times "static_txt_sj", count "static_txt_cs".
// Sheet "ui/militarystrategy.plist" with "currency_warning.png", the totals' currency pictures
//   and the title pictures;
//   "itemsbar.ui" and "zone_pass_grid.ui" unless another window brought them.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kKillBossSheet = "ui/zoumazhanjiang.plist";

LayoutPiece KillBossMainTree();
LayoutPiece KillBossEntryTree();
LayoutPiece KillBossDetailTree();
LayoutPiece KillBossStateTree();

bool SaveKillBossAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

const char* const kZoneActivitySheet = "ui/militarystrategy.plist";
const char* const kZoneActivityPictures[] = {
    "militarystrategy_frame_tzxc.png", "militarystrategy_frame_tzmg.png", "militarystrategy_frame_dfgy.png",
    "militarystrategy_frame_xtbgt.png", "militarystrategy_frame_sxjz.png", "militarystrategy_frame_sydl.png",
    "militarystrategy_frame_mhz.png"};
const float kZoneActivityListWidth = 860.f;

// The title list is `listWidth` wide (seven titles take 1120).
LayoutPiece ZoneActivityMainTree(float listWidth = kZoneActivityListWidth);
LayoutPiece ZoneActivityTitleTree();
bool SaveZoneActivityAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts(),
                            float listWidth = kZoneActivityListWidth);
// Every dungeon panel under `root`.
bool SaveDungeonAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif

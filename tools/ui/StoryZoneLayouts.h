#ifndef VALTO_TOOLS_UI_STORYZONELAYOUTS_H
#define VALTO_TOOLS_UI_STORYZONELAYOUTS_H

// Layouts of the story-zone window ("ui/960X640/<file>"); texts and buttons read
// "layout " + their name.
//
// "zone_new.ui" (the window, 900 x 560): close "currency_btn_close_d1", help
//   "currency_btn_bangzhu_d1", the title strip "flip_area_list" (865 x 198, five titles)
//   with its arrows "currency_icon_left11" and "currency_icon_right11", the labels
//   "static_txt_baioti" and "static_txt223", the continuous-sweep button "currency_btn214",
//   the progress placeholder "auto_form", the award button "currency_btn_banner4_u1", and
//   three forms:
//   "form_mrjl" (rewards): "static_txt_mrjl", "static_txt_jymc", "static_txt_zqmc",
//     "static_txt_tbmc", totals "static_txt_jysl", "static_txt_zqsl", "static_txt_tbsl";
//   "form_fbjs" (explain): "static_txt_fbjsbt", "static_txt_gdjlbt", "static_txt_sjjlbt",
//     "static_txt_fbjs", "static_txt_gdjl", "static_txt_gdjl2", "static_txt_sjjl",
//     "static_txt_sjjl2";
//   "form_jbjl" (state): "static_txt_fbmc", "static_txt_csyw", "currency_frame_93",
//     "static_txt_vipgn", "static_txt_vipts", "currency_btn213", "currency_frame_92",
//     "static_txt_wkq", "currency_frame_91", enter "currency_btn211", sweep
//     "currency_btn212", the first-pass anchor icon "icon1" and "static_txt222".
// "zone_list_new.ui" (one title, 173 x 198): "static_txt_mc", "static_txt_sj",
//   "static_txt_cs", "static_txt_vipcs", frame "currency_grid_mask1", stars
//   "currency_icon_fullstar1" ... "currency_icon_fullstar3".
// "auto_form.ui" (the sweep progress): finish-now "currency_btn411", "static_txt2", the
//   time "static_txt1", the bar "currency_frame_load1".
// "zone_pass_grid.ui" (a first-pass reward cell): icon "icon_tb", count "static_txt_11".
// "itemsbar.ui": an empty form the titles go into.
// "zone_main_quit.ui" (the in-zone quit button): "currency_btn_carmine_u1".
// "zone_quit.ui" (the quit box): "static_txt_xx", "currency_btn_banner2_d1" (sure),
//   "currency_btn_banner2_d2" (cancel).
// The window's sheet "ui/zone.plist" holds "zone_frame_1.png" ... "zone_frame_12.png"; the
// selection frame "currency_warning.png" and the bar "currency_frame_load1.png" go into
// the shared "ui/currency2.plist"; "icon/icon_01.pvr.ccz" and "ui/currency1.pvr" are written
// when no other window brought them.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kStoryZoneLayout = "zone_new.ui";
const char* const kStoryZoneTitleLayout = "zone_list_new.ui";
const char* const kStoryZoneAutoLayout = "auto_form.ui";
const char* const kStoryZonePassLayout = "zone_pass_grid.ui";
const char* const kStoryZoneRowsLayout = "itemsbar.ui";
const char* const kStoryZoneQuitLayout = "zone_main_quit.ui";
const char* const kStoryZoneQuitBoxLayout = "zone_quit.ui";

std::vector<std::string> StoryZoneLayoutFiles();
// One of them with widgets cut; false for an unknown file.
bool SaveStoryZoneLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts = LayoutCuts());
// The window's sheets.
bool SaveStoryZoneSheets(const std::string& root);
// Every story-zone layout and sheet under `root`.
bool SaveStoryZoneAssets(const std::string& root);

} // namespace uiw

#endif

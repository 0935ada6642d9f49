#ifndef VALTO_TOOLS_UI_SEVENWARRIORLAYOUTS_H
#define VALTO_TOOLS_UI_SEVENWARRIORLAYOUTS_H

// Layouts of the seven-warrior window ("ui/960X640/<file>"); every text reads
// "layout " + its name.
//
// "qiyao_main.ui" (900 x 520): close "currency_btn_close_d1", one-key "currency_btn214",
//   enter "currency_btn211", grind "currency_btn212", search "currency_btn411"; floor strip
//   "flip_area_list" (840 x 200) with the arrows "currency_icon_left11",
//   "currency_icon_right11"; the one-key holder "form_auto"; labels "static_txt_baioti",
//   "static_txt_gdjlbt", "static_txt_fbjsbt", "static_txt4"; details "static_txt1",
//   "static_txt_jbjs2", "static_txt_jbjs3", "static_txt_jbjs4", "static_txt_fbjs".
// "qiyao_list.ui" (one floor, 120 x 200): stars "currency_icon_fullstar1" ... "3", boss
//   "qiyao_boos11", name "static_txt_mc", state "static_txt_sj".
// "qiyao_sweep.ui" (the grind form): finish "currency_btn_banner4_u1", time "static_txt_3",
//   bar "currency_frame_load1".
// "qiyao_auto_form.ui" (the one-key form): finish "currency_btn411", "static_txt2", time
//   "static_txt1", bar "currency_frame_load1".
// "qiyao_sousuo.ui" (the boss search): close "currency_btn_close_u1", search "over1", boss
//   "boss_die", "static_txt1" ... "static_txt5".
// "itemsbar.ui": the empty form the floors go into.
//
// Pictures: "ui/qiyao.plist" (texture "qiyao.pvr") with "qiyao_boos1.png" ...
// "qiyao_boos7.png", "currency_warning.png" and the bars' "currency_frame_load1.png"; per floor n a boss sheet
// "bow/boss_die_<n>.plist" (texture "boss_die_<n>.pvr.ccz") with "boss_die_<n>.png".

#include <string>
#include <vector>

namespace uiw {

const char* const kSevenWarriorMainLayout = "qiyao_main.ui";
const char* const kSevenWarriorEntryLayout = "qiyao_list.ui";
const char* const kSevenWarriorSweepLayout = "qiyao_sweep.ui";
const char* const kSevenWarriorOneKeyLayout = "qiyao_auto_form.ui";
const char* const kSevenWarriorSearchLayout = "qiyao_sousuo.ui";
const char* const kSevenWarriorRowsLayout = "itemsbar.ui";

std::vector<std::string> SevenWarriorLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveSevenWarriorLayout(const std::string& root, const std::string& file,
                            const std::vector<std::string>& omit = std::vector<std::string>());
// The window's sheet under `root`.
bool SaveSevenWarriorSheet(const std::string& root);
// The boss sheet of floor n (1 to 7) under `root`.
bool SaveSevenWarriorBossSheet(const std::string& root, int floor);
// Every layout, the window's sheet and the seven boss sheets; an "itemsbar.ui" already
// there is kept.
bool SaveSevenWarriorAssets(const std::string& root);

} // namespace uiw

#endif

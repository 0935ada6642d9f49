#ifndef VALTO_TOOLS_UI_ZONETYPELAYOUTS_H
#define VALTO_TOOLS_UI_ZONETYPELAYOUTS_H

// Layouts and sheets of the zone types' HUD windows ("ui/960X640/<file>"); every text
// reads "layout " + its name.
//
// "zone_main_guaiwu.ui" (form_zone_main_guaiwu), the story zone's monster HUD: the name
//   "static_txt_mc", the kill progress "static_txt_sl", the picture "zone_boss_20103"
//   (hidden until a monster is chosen), the labels "static_txt3" and "static_txt5", the
//   damage figure "static_txt4" and the zone's figure "static_txt6".
// The window's sheet "ui/zone.plist" ("zone.pvr") gains "zone_boss_<id>.png" for the
// monster ids asked for; the frames it already holds stay.

#include <string>
#include <vector>

namespace uiw {

const char* const kStoryMonsterHudLayout = "zone_main_guaiwu.ui";
const char* const kStoryMonsterHudForm = "form_zone_main_guaiwu";

std::vector<std::string> ZoneTypeLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveZoneTypeLayout(const std::string& root, const std::string& file,
                        const std::vector<std::string>& omit = std::vector<std::string>());
// The monster pictures, added to the zone sheet.
bool SaveZoneTypeSheet(const std::string& root, const std::vector<int>& monsters);
// Every layout above and the pictures of `monsters`, under `root`.
bool SaveZoneTypeAssets(const std::string& root, const std::vector<int>& monsters = {20103});

// ---- the drill ground ----
// "jiaochang.ui" (form_jiaochang), the ranking HUD: the time "static_time", the caption
//   "static_txt0", five rows of name "static_txt1".."static_txt5" and score
//   "static_txt1_n".."static_txt5_n", the score "static_txt6" and best combo "static_txt7".
// "jc_jiesuan.ui" (form_jc_jiesuan), the result window: captions "static_txt_0".."_3",
//   "static_txt_exp2", "static_txt_lijin2"; the score "static_txt_df" and combo
//   "static_txt_lj"; the reward form "form_youjiangli" with "static_txt_exp" and
//   "static_txt_lijin"; the no-score form "form_meiyoujifen"; the exit "currency_btn411".
// The sheet "ui/jiaochang.plist" ("jiaochang.pvr"): "currency_no_1_0.png".."_9.png" (20 x 30)
//   and the pictures "jc_start.png" (120 x 40), "jc_lianji.png", "jc_cheng.png", "jc_chu.png",
//   "jc_yanchang.png", "jc_jiakuai.png", "jc_timeup.png" (80 x 30 each).
const char* const kDrillRankLayout = "jiaochang.ui";
const char* const kDrillRankForm = "form_jiaochang";
const char* const kDrillResultLayout = "jc_jiesuan.ui";
const char* const kDrillResultForm = "form_jc_jiesuan";

std::vector<std::string> DrillLayoutFiles();
// One of them with widgets left out or written as plain texts; false for an unknown file.
bool SaveDrillLayout(const std::string& root, const std::string& file,
                     const std::vector<std::string>& omit = std::vector<std::string>(),
                     const std::vector<std::string>& asText = std::vector<std::string>());
bool SaveDrillSheet(const std::string& root);
bool SaveDrillAssets(const std::string& root);

} // namespace uiw

#endif

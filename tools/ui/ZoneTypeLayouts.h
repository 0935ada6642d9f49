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

#include <map>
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

// ---- the wave-defence zone ----
// "qfgy.ui" (form_qfgy), its HUD: the labels "static_txt1", "static_txt3", "static_txt6"
// and "static_txt7", the progress "static_txt2", the wave "static_txt4" and the message
// "static_txt5".
const char* const kWaveHudLayout = "qfgy.ui";
const char* const kWaveHudForm = "form_qfgy";
// The HUD's layout with the named widgets left out.
bool SaveWaveZoneLayout(const std::string& root, const std::vector<std::string>& omit = std::vector<std::string>());
// "jianyutishi.ui" (jianyutishi), the prison's notice window: the title "static_txt_01",
//   the time left "static_txt_02" and the shown value "static_txt_03".
const char* const kPrisonLayout = "jianyutishi.ui";
const char* const kPrisonForm = "jianyutishi";
// The prison's window with the named widgets left out.
bool SavePrisonLayout(const std::string& root, const std::vector<std::string>& omit = std::vector<std::string>());
// ---- the maze ----
// "challengethemaze_lbzy.ui" (form_challengethemaze_lbzy), the direction window: the
//   title "static_txt1", the frame "currency_frame_91" at (20, 20) of 80 x 80 and the
//   arrow "currency_icon_jiantou1" of 30 x 30.
// "challengethemaze_pass.ui" (form_challengethemaze_pass), the floor-pass window: texts
//   "static_txt2" to "static_txt13", the reward lines' images "currency_grid_11" to
//   "_13" and "currency_income_lijing1", "_exp1", "_zhenqi1", the button "currency_btn411";
//   "static_txt3" stands at (40, 200), 80 wide.
// The floor picture "mazefloor.png" (kMazeFloorWidth x kMazeFloorHeight) in
// "ui/mazefloor.plist" ("mazefloor.pvr"); the digits "currency_num_levelup_0.png" to
// "_9.png" (kMazeDigitWidth x kMazeDigitHeight) join the shared "ui/currency2.plist".
const char* const kMazeDirLayout = "challengethemaze_lbzy.ui";
const char* const kMazeDirForm = "form_challengethemaze_lbzy";
const char* const kMazePassLayout = "challengethemaze_pass.ui";
const char* const kMazePassForm = "form_challengethemaze_pass";
const int kMazeFloorWidth = 320;
const int kMazeFloorHeight = 60;
const int kMazeDigitWidth = 16;
const int kMazeDigitHeight = 24;

// One of the two layouts with the named widgets left out; false for another file.
bool SaveMazeLayout(const std::string& root, const std::string& file,
                    const std::vector<std::string>& omit = std::vector<std::string>());
// Both layouts, the floor sheet and the digits.
bool SaveMazeAssets(const std::string& root);
// ---- the plum-blossom formation ----
// "meihuaxuanwuzhen_xinxi.ui" (form_meihuaxuanwuzhen_xinxi), the info HUD: the texts
//   "StaticText1" to "StaticText8" and the countdown "StaticText10".
// "meihuaxuanwuzhen_zhentu.ui" (form_meihuaxuanwuzhen_zhentu), the formation map: the close
//   button "Button1", the texts "StaticText3" and "StaticText4" and the cell buttons
//   "StaticImage6" to "StaticImage29", each without a picture.
// "meihuaxuanwuzhen_zhentu_anniu.ui" (form_meihuaxuanwuzhen_zhentu_anniu), the map's HUD
//   button "Button1".
// The map's sheet "ui/meihuaxuanwuzhen.plist" ("meihuaxuanwuzhen.pvr") holds the four cell
// pictures "meihuaxuanwuzhen_zhentu03.png.png" to "meihuaxuanwuzhen_zhentu06.png.png".
const char* const kPlumHudLayout = "meihuaxuanwuzhen_xinxi.ui";
const char* const kPlumHudForm = "form_meihuaxuanwuzhen_xinxi";
const char* const kPlumMapLayout = "meihuaxuanwuzhen_zhentu.ui";
const char* const kPlumMapForm = "form_meihuaxuanwuzhen_zhentu";
const char* const kPlumButtonLayout = "meihuaxuanwuzhen_zhentu_anniu.ui";
const char* const kPlumButtonForm = "form_meihuaxuanwuzhen_zhentu_anniu";

// The formation's three layouts, each with the widgets named for its file left out, and
// the map's sheet.
bool SavePlumLayouts(const std::string& root,
                     const std::map<std::string, std::vector<std::string>>& omit = {});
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

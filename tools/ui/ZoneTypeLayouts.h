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

} // namespace uiw

#endif

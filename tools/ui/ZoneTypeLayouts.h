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

} // namespace uiw

#endif

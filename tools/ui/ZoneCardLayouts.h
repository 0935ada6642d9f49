#ifndef VALTO_TOOLS_UI_ZONECARDLAYOUTS_H
#define VALTO_TOOLS_UI_ZONECARDLAYOUTS_H

// Layouts of the end-of-zone reward cards, the zone countdown, the zone clock and the
// story-zone sweep window ("ui/960X640/<file>"); every text reads "layout " + its name.
//
// "zone_pass.ui" (form_zone_pass): labels "static_txt_bt", "static_txt_exp", "static_txt_zq",
//   "static_txt_tb", "static_txt1"; figure rows "static_txt2" ... "static_txt7" and the frame
//   "currency_frame_91"; the countdown "static_txt8"; the sums "static_txt_tbsz",
//   "static_txt_zqsz", "static_txt_expsz"; reward anchors "icon_kdjl01" ... "icon_kdjl09"
//   (nine: a tenth entry finds none); the first-clear mark "zone_shoutong1" and its anchor
//   "icon5"; four cards, touch images "zone_icon_bg_u1" ... "zone_icon_bg_u4" (picture
//   "zone_icon_bg_u.png") with the icons "icon1" ... "icon4" over them.
// "zone_pass_grid.ui" (zone_pass_grid): icon "icon_tb", count "static_txt_11".
// "zone_time.ui" (form_zone_time): "static_txt1" time left, "static_txt2" total.
// "zone_main_time.ui" (form_zone_main_time): "static_txt_01" the zone's time,
//   "static_txt_02" the time spent.
// "zone_sweep.ui" (form_zone_sweep): button "currency_btn_banner4_u1", bar
//   "currency_frame_load1", text "static_txt_3".
// The sheet "ui/zone.plist" ("zone.pvr") holds "zone_icon_bg_u.png", "zone_icon_bg_d.png"
// and "currency_frame_load.png"; the sweep bar reads that frame from whatever sheet is
// loaded (the shared currency sheet in the game).

#include <string>
#include <vector>

namespace uiw {

const char* const kZoneCardsLayout = "zone_pass.ui";
const char* const kZoneCardCellLayout = "zone_pass_grid.ui";
const char* const kZoneCountdownLayout = "zone_time.ui";
const char* const kZoneClockLayout = "zone_main_time.ui";
const char* const kZoneSweepLayout = "zone_sweep.ui";
const int kZoneCardAnchors = 9;

std::vector<std::string> ZoneCardLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveZoneCardLayout(const std::string& root, const std::string& file,
                        const std::vector<std::string>& omit = std::vector<std::string>());
// The sheet the card window loads.
bool SaveZoneCardSheet(const std::string& root);
// Every layout above and the sheet, under `root`.
bool SaveZoneCardAssets(const std::string& root);

} // namespace uiw

#endif

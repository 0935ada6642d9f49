#ifndef VALTO_TOOLS_UI_ZONELAYOUTS_H
#define VALTO_TOOLS_UI_ZONELAYOUTS_H

// Layouts of the zone windows, as the game reads them ("ui/960X640/<file>"); every text
// reads "layout " + its name.
//
// "huodongtishi.ui" (the zone-opening notice): close "currency_btn_close_u1", zone name
//   "static_txt_xx", body "static_txt_nr", enter button "currency_btn_banner2_d3".
// "zone_mail_xiaoxi.ui" (the sweep-reward notice): button "bagmail_icon201", count
//   "static_txt_cs".
// "party_zone.ui" (the team-zone invitation): buttons "currency_btn_close_u1",
//   "currency_btn411" (agree), "currency_btn412" (refuse), "currency_btn413" (close),
//   "currency_btn_bangzhu_u1" (help); title "static_txt_bt", countdown "static_txt_tz",
//   four rows of "static_txt_mc_N", "static_txt_dj_N", "static_txt_zt_N"; the headings
//   "static_txt_zt", "static_txt_dj", "static_txt_wjmc", "static_txt_ts", "static_txt_mc".
// "sxjz.ui" (the sword-formation HUD): "static_txt_ms", "static_txt_fbjd",
//   "static_txt_jjsmsy", "static_txt_sybc" (labels), "static_txt_fbjdbfb" (progress),
//   "static_txt_sybcsz" (loop), "static_txt_jjsmsysz" (the monster's hit points).
// "xtbg.ui" (the eight-trigram HUD): "static_txt1" ... "static_txt5"; 2 is the progress,
//   4 the time left.

#include <string>
#include <vector>

namespace uiw {

const char* const kZoneBullNoticeLayout = "huodongtishi.ui";
const char* const kZoneAutoRewardLayout = "zone_mail_xiaoxi.ui";
const char* const kZoneTeamNoticeLayout = "party_zone.ui";
const char* const kSwordHudLayout = "sxjz.ui";
const char* const kBaGuaHudLayout = "xtbg.ui";

std::vector<std::string> ZoneLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveZoneLayout(const std::string& root, const std::string& file,
                    const std::vector<std::string>& omit = std::vector<std::string>());
// Every zone window under `root`.
bool SaveZoneAssets(const std::string& root);

} // namespace uiw

#endif

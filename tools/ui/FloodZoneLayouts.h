#ifndef VALTO_TOOLS_UI_FLOODZONELAYOUTS_H
#define VALTO_TOOLS_UI_FLOODZONELAYOUTS_H

// Layouts of the flood zone's windows, as the game reads them ("ui/960X640/<file>"); texts
// and buttons read "layout " + their name. A file named in LayoutCuts::without is not
// written at all.
//
// "watergirder_info.ui" (the score HUD, form "watergirder_info"): "static_txt1" to
//   "static_txt7".
// "watergirder_matching.ui" (the matching window, form "watergirder_matching"): the zone
//   name "static_txt_bt"; labels "static_txt_mc", "static_txt_ts1" to "static_txt_ts3",
//   "static_txt_wjmc", "static_txt_dj", "static_txt_zt"; the waiting text "static_txt_tz";
//   rows 1 to 8 "static_txt_mc_<n>", "static_txt_dj_<n>", "static_txt_zt_<n>" with frames
//   "currency_frame_9<n+1>"; buttons "currency_btn413" (cancel), "currency_btn_close_u1"
//   (minimise), "currency_btn_bangzhu_u1" (help).
// "main_btn_fbwait.ui" (the waiting button, form "main_btn_fbwait"): "main_btn_fbwait_u1".

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kFloodInfoLayout = "watergirder_info.ui";
const char* const kFloodMatchLayout = "watergirder_matching.ui";
const char* const kFloodWaitLayout = "main_btn_fbwait.ui";

LayoutPiece FloodInfoTree();
LayoutPiece FloodMatchTree();
LayoutPiece FloodWaitTree();

bool SaveFloodZoneAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif

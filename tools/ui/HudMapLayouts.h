#ifndef VALTO_TOOLS_UI_HUDMAPLAYOUTS_H
#define VALTO_TOOLS_UI_HUDMAPLAYOUTS_H
// Assets of the map-name cluster, the line list, the small HUD buttons and the
// questionnaire button, as the game reads them (layouts under "ui/960X640/"):
//   "main_linemapbtn.ui"    the cluster "main_linemapbtn" at (760, 560), 200 x 80: buttons
//                           "ui/mainUI_btn_xianlu_d1" (line) and "ui/mainUI_btn_map_u1" (map),
//                           the frame "ui/mainUI_map_frame1", texts "static_txt_xl" (line) and
//                           "static_txt_dtmc" (map name)
//   "main_lineform.ui"      the empty list form "main_lineform"
//   "main_line.ui"          one row "main_line", 120 x 64, with the text "static_txt"
//   "main_liaotian.ui"      chat: button "liaotian"
//   "main_tianxiayitong.ui" country: button "mainUI_btn_tianxiayitong_u1"
//   "main_firstrecharge.ui" first recharge: button "mainUI_btn_firstrecharge_u1"
//   "main_qingrenjiesonghua.ui" flowers: button "Button1"
//   "main_gaimingka_btn.ui" rename card: button "mainUI_gaimingka_u1"
//   "faction_xiaoxi.ui"     guild messages: icon "icon", text "static_txt"
//   "main_rechargegift.ui"  cumulative recharge: button "main_btn_rechargegift_u1"
//   "main_needvip.ui"       become VIP: button "mainUI_btn_needvip_u1"
//   "main_wenjuandiaocha.ui" the questionnaire form (the form is the button)
//   "ui/faction.plist"      the guild icon's "mainUI_btn_xiaoxi_d.png"
//   "ui/faction2.plist"     a sheet the guild button frees with its form ("ui/faction2.pvr")
// Every text widget carries "layout:" + its name.

#include <set>
#include <string>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

struct HudMapLayoutOptions {
    std::set<std::string> without;  // widgets left out of every layout
};

// Where each window stands on the 960 x 640 design screen, as the tests read back.
const float kClusterX = 760.f, kClusterY = 560.f, kClusterW = 200.f, kClusterH = 80.f;
const float kLineRowW = 120.f, kLineRowH = 64.f;

UiWriter LineMapLayout(const HudMapLayoutOptions& options = HudMapLayoutOptions());
UiWriter LineFormLayout();
UiWriter LineRowLayout(const HudMapLayoutOptions& options = HudMapLayoutOptions());

// The cluster's and the line list's layouts.
bool SaveLineMapAssets(const std::string& root, const HudMapLayoutOptions& options = HudMapLayoutOptions());
// The eight small buttons' layouts and the guild sheets.
bool SaveSmallButtonAssets(const std::string& root, const HudMapLayoutOptions& options = HudMapLayoutOptions());
// The questionnaire button's layout.
bool SaveSurveyButtonAssets(const std::string& root);
// The bulletin configuration with the questionnaire address template.
bool SaveBulletinConfig(const std::string& root, const std::string& surveyTemplate);

// The animation folders of the rings ("animation/effect/ui/tx_yuan_xz/" and
// "animation/effect/ui/chatview/"); a texture table has to list them.
std::vector<std::string> HudMapRingFolders();

} // namespace uiw

#endif

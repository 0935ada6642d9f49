#ifndef VALTO_TOOLS_UI_LOTTERYLAYOUTS_H
#define VALTO_TOOLS_UI_LOTTERYLAYOUTS_H
// The platform lottery's layouts, written with the widget names the activity looks up:
//  - "ui/main_choujiang.ui" (root "main_choujiang"): the main-screen button "batch_btn_add_d1";
//  - "ui/choujiang_main.ui" (root "choujiang_main"): close "currency_btn_close_u21", copy
//    buttons "currency_btn_banner4_d1" and "_d2", rules "currency_btn_banner4_u1", go
//    "currency_btn211", the texts "static_txt1" to "static_txt12" and the reward icons
//    "icon1" to "icon<icons>".
// Names in `cuts.without` are left out.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const float kLotteryButtonX = 700.f, kLotteryButtonY = 420.f;

bool WriteLotteryButtonLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteLotteryPanelLayout(const std::string& path, int icons = 3, const LayoutCuts& cuts = LayoutCuts());
// Both into "ui/<resolution>/".
bool SaveLotteryAssets(const std::string& root, const LayoutCuts& panelCuts = LayoutCuts(), int icons = 3,
                       const std::string& resolution = "960X640");

} // namespace uiw

#endif

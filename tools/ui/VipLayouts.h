#ifndef VALTO_TOOLS_UI_VIPLAYOUTS_H
#define VALTO_TOOLS_UI_VIPLAYOUTS_H
// Layouts of the VIP windows and the gold mall, written from the toolkit's format with
// the widget names the windows look up:
//  - "ui/vipmain.ui" (root "vipmain"): the name, countdown and fixed texts, the reward
//    strip "flip_area_shouchong", the grade form "form_btn", the card description
//    "flip_area", the close, claim and level-up buttons;
//  - "ui/vipmain_btn.ui": one grade button ("icon1", "static_txt1", "static_txt2");
//  - "ui/itemsbar.ui": the empty container (OthersHeadLayouts' writer);
//  - "ui/vipmain.plist" with the selection frame "currency_warning.png";
//  - "ui/vipshop_UI.ui" (root "vipshop_UI"): the gold mall: close, recharge, gold and
//    bound-gold texts, title and rate line, the tab "lable_vipshop" with the boxes
//    "vipshop_btn_cydj_d1", "vipshop_btn_czbq_d1", "vipshop_btn_ljsc_d1", "fashion" over
//    pages holding the lists "flip_area_cydj", "flip_area_czbq", "flip_area_ljsc" and
//    "fashion_area", and the lists' up and down marks;
//  - "ui/vipshop_list.ui": one goods cell; "ui/vipshop_fashion.ui": one offer cell;
//  - "ui/vipshop.plist" with the six offer pictures.
// Names in `cuts.without` are left out, names in `cuts.asText` written as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

// Design sizes the tests read back.
const float kVipStripWidth = 600.f, kVipStripHeight = 74.f;
const float kVipInfoWidth = 300.f, kVipInfoHeight = 160.f;
const float kVipGradeWidth = 150.f, kVipGradeHeight = 101.f;

bool WriteVipMainLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteVipGradeButtonLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The layouts in "ui/<resolution>/" and the sheet in "ui/" (not loaded).
bool SaveVipAssets(const std::string& root, const LayoutCuts& mainCuts = LayoutCuts(),
                   const LayoutCuts& buttonCuts = LayoutCuts(), const std::string& resolution = "960X640");

const float kVipShopListHeight = 400.f;

bool WriteVipShopLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteVipShopCellLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteVipShopOfferLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The mall's layouts in "ui/<resolution>/" (with the container) and its sheet in "ui/".
bool SaveVipShopAssets(const std::string& root, const LayoutCuts& mainCuts = LayoutCuts(),
                       const LayoutCuts& cellCuts = LayoutCuts(), const std::string& resolution = "960X640");

} // namespace uiw

#endif

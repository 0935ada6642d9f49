#ifndef VALTO_TOOLS_UI_SHOPLAYOUTS_H
#define VALTO_TOOLS_UI_SHOPLAYOUTS_H

// The shop's and the recharge's windows, written with the widget names the panels bind
// (texts and buttons read "layout <name>" until a panel fills them):
//   "ui/buybackconfirm.ui" the sell and rebuy question "buybackconfirm": close
//                          "currency_btn_close_u21", cancel "currency_btn412", confirm
//                          "currency_btn411", option "currency_checkbox_grid11", texts
//                          "static_txt1", "2", "4", "5", "6"
//   "ui/vipshop_pay.ui"    the not-enough-gold tip "vipshop_pay": close
//                          "currency_btn_close_u1", option "currency_checkbox_grid11",
//                          recharge "currency_btn501", gold "static_txt_tsdjyb", texts
//                          "static_txt_bt", "static_txt_1", "static_txt_2", "static_txt_ts",
//                          "static_txt_3"
//   "ui/vipshop_gold.ui"   the gold-amount dialog "vipshop_gold": close
//                          "currency_btn_close_u21", buy "currency_btn411", add
//                          "batch_btn_add_u1", reduce "batch_btn_reduce_u1", box "edit_box",
//                          texts "static_txt1" to "static_txt3"
//   "ui/main_charge.ui"    the main-screen recharge button "main_charge": the button
//                          "currency_btn_down_u1"
//   "ui/pay.ui"            the product panel "pay": close "currency_btn_close_u1",
//                          products "currency_btn211" to "currency_btn216", labels
//                          "static_txt_601", "_300", "_600", "_1880", "_2880", "_6480",
//                          texts "static_txt_tzxx", "static_txt_cz"; its sheet "ui/pay.plist"
//   "ui/vipshop_good.ui"   the quick-buy "vipshop_good": icon "icon_wupin", close
//                          "currency_btn_close_d1", "currency_btn_reduce", "currency_btn_add",
//                          confirm "currency_btn_banner2_d1", cancel "currency_btn_banner2_d2",
//                          count "edit_box_num", texts "static_txt1" to "5",
//                          "static_txt_duidie", "static_txt_price", "static_txt_totalprice",
//                          pictures "currency_icon_yuanbao1", "2", "currency_icon_lijin1", "2"
//   "ui/shop.ui"           the NPC shop "shop": tab "lable" with the boxes "shop_btn_wuqi_d1",
//                          "_fangju_", "_shipin_", "_yaopin_", "_huigou_d1" and the pages
//                          "form_wuqi" ... "form_huigou", each holding its list "flip_area_wuqi"
//                          ... (333 x 400, five rows); title "static_txt", close
//                          "currency_btn_close_d1", scroll marks "currency_icon_up1", "_d1"
//   "ui/shop_kongbei.ui"   a list's content form "shop_kongbei"
//   "ui/shop_list.ui"      a goods or rebuy row "shop_list" (333 x 80): "icon", name
//                          "static_txt", "static_txt_price", "static_txt_num",
//                          "currency_icon_money11", button "currency_btn_banner3_d1", marks
//                          "currency_item_yellow1", "_blue1", "_wron1", "_lock1"
//   "ui/shop_good.ui"      the NPC shop's buy dialog "shop_good": the quick-buy's widgets
//                          without its currency pictures, and "currency_btn_max"
//   "ui/shop_good2.ui"     the sell confirmation "shop_good2": "icon", "static_txt",
//                          "static_txt_01", close "currency_btn_close_d1", sell
//                          "currency_btn_banner2_d1", keep "currency_btn_banner2_d2", the marks
//   "ui/activity_firstrecharge.ui" the first-recharge gift "firstrecharge_form": go
//                          "activity_btn_go_u1", claim "currency_btn211", close
//                          "currency_btn_close_u21", pet area "petsh_form", arrows
//                          "activity_icon_rightarrow1", "activity_icon_downarrow1", the icon
//                          row's anchor "currency_frame_071"; its sheet "ui/firstrecharge.plist"
//   "ui/rechargegift.ui"   the cumulative-recharge panel "rechargegift" for three levels: close
//                          "currency_btn_close_u1", go "currency_btn_go_d1", texts
//                          "static_txt1" to "static_txt11", level buttons "currency_btn211"
//                          to "213", row anchors "icon1_1" to "icon3_1" (icon3_1 for level 0)
// and the digit pictures "currency_no_1_0.png" to "_9.png" and the goods picture
// "item_1.png", added to the main sheet "ui/mainUI.plist" the hub loads.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kBuyBackConfirmLayout = "buybackconfirm.ui";
const char* const kGoldTipLayout = "vipshop_pay.ui";
const char* const kBuyGoldLayout = "vipshop_gold.ui";
const char* const kRechargeButtonLayout = "main_charge.ui";
const char* const kPayLayout = "pay.ui";
const char* const kQuickBuyLayout = "vipshop_good.ui";
const char* const kShopLayout = "shop.ui";
const char* const kShopContentLayout = "shop_kongbei.ui";
const char* const kShopRowLayout = "shop_list.ui";
const char* const kShopBuyLayout = "shop_good.ui";
const char* const kShopSellLayout = "shop_good2.ui";
const char* const kFirstRechargeLayout = "activity_firstrecharge.ui";
const char* const kMultiChargeLayout = "rechargegift.ui";

// One layout by its file name above into the root's "ui/960X640/"; false for another name.
bool SaveShopLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts = LayoutCuts());
// Every layout above and the digits in the main sheet (write it after the main sheet).
bool SaveShopAssets(const std::string& root);

} // namespace uiw

#endif

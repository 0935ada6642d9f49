#ifndef VALTO_TOOLS_UI_OPENSERVERLAYOUTS_H
#define VALTO_TOOLS_UI_OPENSERVERLAYOUTS_H

// Layouts of the activity panels, as the game reads them ("ui/960X640/<file>"); every text
// reads "layout:" + its name.
//
// "loop_pay1.ui" (the limited-buy dialog): cell place "currency_grid_11", name
//   "static_txt_mc", quantity box "static_txt_sz", buttons "currency_btn_close_u1",
//   "batch_btn_use_u1", "batch_btn_add_u1", "batch_btn_reduce_u1".
// "main_loop.ui" (the recurring activities' entry button): button "mainUI_btn_huodong_u1".
// "newevent_mounts.ui" (the mount-ranking tab): period "static_txt_shang_ny", countdown
//   "static_txt_shang_sysj"; per slot n = 1-3 icon "icon_d<n>", lock "currency_item_lock<n>",
//   count "static_txt_d<n>sz", get button "currency_btn41<n>", holder "static_txt_xwyd<n>";
//   captions "static_txt_xia_d1"-"_d3", "static_txt" 0x1F "_zhong_nrts", "static_txt_zhong_nr",
//   "static_txt_shang_sj", "static_txt_shang_by".
// "newevent_level.ui" (the top-level tab): period "static_txt_shang_ny", countdown
//   "static_txt_shang_sysj"; per slot n = 1-3 icon "icon_d<n>", count "static_txt_d<n>sz", get
//   button "currency_btn41<n>", captions "static_txt_xia_d<n>"; holders "static_txt_xwyd",
//   "static_txt_xwyd2", "static_txt_xwyd3"; the other captions as the mount-ranking tab's.
// "newevent_kingworld.ui" (the first-king tab): per slot n = 1-4 icon "icon_djk_<n>", marker
//   "currency_item_wron<n>", lock "currency_item_lock<n>", count "static_txt_gesz_<n>"; get
//   button "currency_btn412"; captions "static_txt_liji", "static_txt_ewjl", "static_txt_viplx",
//   "static_txt_hdnr", "static_txt_shang_ny", "static_txt_shang_sj", "static_txt_shang_by".
// "newevent.ui" (the open-server window, form "newevent"): "radio_group" holding the tabs
//   "currency_btn_banner4_u1"-"_u6" and nothing else, marks "currency_icon_tuijian1"-"6",
//   "btn_close", title "static_txt_bt", content form "form_neirong".
// "main_kaifu.ui" (the open-server HUD button): button "main_btn_kaifuhuodong_u1".
// "firstrecharge.ui" (the holiday panel, form "firstrecharge"): buttons "currency_btn_close_u21",
//   "activity_btn_go_u1", "currency_btn211"; arrow "activity_icon_downarrow1"; pet place
//   "form1"; texts "static_txt1", "static_txt2"; scroll area "flip_area1" with the marks
//   "currency_icon_left11" and "currency_icon_right1".
// "main_nextfirstrecharge.ui" (the holiday button): button "mainUI_btn_nextfirstrecharge".
// "loop.ui" (the recurring-activity panel, form "loop"): close "currency_btn_close_u1", title
//   "static_txt1", empty-list notice "static_txt2", "radiogroup" holding the main-type tabs
//   "currency_btn501"-"508", label scroll "flip_area1", page form "form1".
// "loop_btn.ui" (a category label): button "currency_btn411", marks "loop_tuijian1" and
//   "loop_yidacheng1".
// "newevent_czshl.ui" / "newevent_zqjjr.ui" (the recharge-gift / mount-advancement-day tabs):
//   period "static_txt_shang_ny", countdown "static_txt_shang_sysj", list "flip_area_xia_hd"
//   with marks "currency_icon_up1", "currency_icon_d1"; captions "static_txt_xia_wcqk",
//   "_xia_hdjl", "_xia_hdyq", "static_txt" 0x1F "_zhong_nrts", "static_txt_zhong_nr",
//   "static_txt_shang_sj", "static_txt_shang_by"; the recharge-gift one a recharge button
//   "currency_btn411".
// "newevent_czshl_list.ui" / "newevent_zqjjr_list.ui" (their rows): condition
//   "static_txt_czshl_list_01", claim "currency_btn411", per slot k = 1-4 "currency_grid_1<k>",
//   "icon_0<k>", "currency_item_wron<k>", "currency_item_lock<k>", "static_txt_0<k>"; the
//   recharge-gift row a hint "static_txt_ts".
// "itemsbar.ui" (the rows' container; the base package has its own): a form alone.
// "newevent_vip.ui" (the top-VIP tab): period, countdown, first reward place
//   "currency_grid_11", buttons "currency_btn411" (become VIP) and "currency_btn412" (claim),
//   seventeen captions, the boxes' form "form_xia".
// "main_tianjiangsq.ui" (the discount button): button "mainUI_tianjiangsq".
// "newlegend.ui" (the discount panel, form "newlegend"): title "static_txt1", close
//   "currency_btn_close_d21", tabs "currency_btn1"-"3", page form "form1".
// "newlegend_horesweapon.ui" (an offer's page): texts "static_txt1", "static_txt4", picture
//   "horseweapon_71", buy button "currency_btn711", reward place "icon1".
// "zone_pass_grid.ui" (a reward cell): icon "icon_tb", count "static_txt_11", marks
//   "currency_item_wron1" and "currency_item_lock1".
// The recurring activities' pages, each with a time-left text "static_txt1" and a title
// "static_txt2": "loop_form1_lingjiang.ui" (get award) and "loop_form3_duihuan.ui" (exchange)
//   with a list "flip_area1"; "loop_form2_goumai.ui" (limited buy, also "static_txt3") and
//   "loop_form2_tehuixiangou.ui" (material benefit) with a reward place "form1", a mark
//   "loop_yidacheng1" and a button "currency_btn411".
// "loop_form1_btn.ui" / "loop_form3_btn.ui" (their rows): text "static_txt1", reward place
//   "form1", button "currency_btn211", mark "loop_yidacheng1", amount "static_txt2".
// "baggrid.ui" (a bag-style reward cell): icon "icon", count "static_txt", marks
//   "currency_item_wron1", "currency_item_blue1", "currency_item_yellow1",
//   "currency_item_lock1", "currency_icon_minus1", "currency_icon_plus1".
// "loop_pay2.ui" (the batch convert dialog): as "loop_pay1.ui" with a maximum button
//   "currency_btn711".

#include <set>
#include <string>

namespace uiw {

const char* const kCycleBuyLayout = "loop_pay1.ui";
const char* const kRewardCellLayout = "zone_pass_grid.ui";
const char* const kCycleEntryLayout = "main_loop.ui";
const char* const kHorseRankLayout = "newevent_mounts.ui";
const char* const kFirstKingLayout = "newevent_kingworld.ui";
const char* const kTopLevelLayout = "newevent_level.ui";
const char* const kHubWindowLayout = "newevent.ui";
const char* const kHubButtonLayout = "main_kaifu.ui";
const char* const kHolidayLayout = "firstrecharge.ui";
const char* const kHolidayButtonLayout = "main_nextfirstrecharge.ui";
const char* const kCyclePanelLayout = "loop.ui";
const char* const kCycleLabelLayout = "loop_btn.ui";
const char* const kRechargeGiftLayout = "newevent_czshl.ui";
const char* const kRechargeGiftRowLayout = "newevent_czshl_list.ui";
const char* const kHorseUpDayLayout = "newevent_zqjjr.ui";
const char* const kHorseUpDayRowLayout = "newevent_zqjjr_list.ui";
const char* const kRewardListBarLayout = "itemsbar.ui";
const char* const kTopVipLayout = "newevent_vip.ui";
const char* const kDiscountButtonLayout = "main_tianjiangsq.ui";
const char* const kDiscountPanelLayout = "newlegend.ui";
const char* const kDiscountPageLayout = "newlegend_horesweapon.ui";
const char* const kCycleGetAwardLayout = "loop_form1_lingjiang.ui";
const char* const kCycleGetAwardRowLayout = "loop_form1_btn.ui";
const char* const kCycleBuyPageLayout = "loop_form2_goumai.ui";
const char* const kCycleMaterialLayout = "loop_form2_tehuixiangou.ui";
const char* const kCycleConvertLayout = "loop_form3_duihuan.ui";
const char* const kCycleConvertRowLayout = "loop_form3_btn.ui";
const char* const kBagCellLayout = "baggrid.ui";
const char* const kCycleBatchLayout = "loop_pay2.ui";

// One of them with the named widgets left out; false for an unknown file.
bool SaveOpenServerLayout(const std::string& root, const std::string& file,
                          const std::set<std::string>& without = std::set<std::string>());
// The dialogs, windows and buttons the dev server's package lacks (the reward cell has
// writers of its own there).
bool SaveOpenServerAssets(const std::string& root);
// The recurring activities' pages, their rows, the bag-style cell and the batch dialog.
bool SaveCyclePageLayouts(const std::string& root);

} // namespace uiw

#endif

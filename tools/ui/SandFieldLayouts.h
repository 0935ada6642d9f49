#ifndef VALTO_TOOLS_UI_SANDFIELDLAYOUTS_H
#define VALTO_TOOLS_UI_SANDFIELDLAYOUTS_H

// Layouts of the sand-field battle's windows ("ui/960X640/<file>"); every text reads
// "layout " + its name.
//
// "country_shachang_ask.ui" (the timed question): heading "static_txt1", lines
//   "static_txt2", "static_txt3", countdown "static_txt5", buttons
//   "currency_btn_banner4_u1" and "currency_btn_banner4_u2".
// "country_shachang_jiangpin.ui" (the reward window): confirm "currency_btn_banner4_u1",
//   icon area "form1" (300 x 160).
// "country_shachang_xinxi.ui" (the progress window): "static_txt1" ... "static_txt12".
// "country_shachang_qiuyuan.ui" (the help-request list): title "static_txt8", close
//   "currency_btn_close_u21", floor "static_txt9", labels "static_txt10" ... "static_txt14",
//   rows area "flip_area1" (400 x 200).
// "country_shachang_qiuyuan_btn.ui" (one of its rows, 400 x 40): "static_txt1" ...
//   "static_txt5", request button "currency_btn_carmine_u1".
// "country_shachang_zhiyuan.ui" (the inviter list): close "currency_btn_close_u21", agree
//   "currency_btn_banner4_u1", rows area "flip_area1" (300 x 160), reward "static_txt5",
//   "static_txt8", "static_txt10" ... "static_txt17".
// "country_shachang_zhiyuan_btn.ui" (one of its rows, 300 x 40): "static_txt1" ... "static_txt4".
// "itemsbar.ui": an empty form the rows go into.
// "mainUI_btn_qiuyuan.ui" (the invitation and minimised help button):
//   "mainUI_btn_qiuyuan1".
// "country_shachang.ui" (the country window's sand-field page, 900 x 520): boss list
//   "flip_area1" (200 x 240, five rows) with edge marks "currency_icon_up1", "currency_icon_d1"; boss
//   area "form_boss", hero area "form_wanjia" (200 x 300); reward strip "flip_area2";
//   defeated mark "shachangbaizhan_die1"; buttons "currency_btn_banner4_u1",
//   "currency_btn_banner4_u2", "currency_btn_carmine_u1", "currency_btn411"; texts
//   "static_txt1" ... "static_txt15".
// "country_shachang_btn.ui" (one battle of the list, 200 x 48): "currency_btn211".

#include <string>
#include <vector>

namespace uiw {

const char* const kSandFieldAskLayout = "country_shachang_ask.ui";
const char* const kSandFieldGiftsLayout = "country_shachang_jiangpin.ui";
const char* const kSandFieldProgressLayout = "country_shachang_xinxi.ui";
const char* const kSandFieldHelpButtonLayout = "mainUI_btn_qiuyuan.ui";
const char* const kSandFieldHelpListLayout = "country_shachang_qiuyuan.ui";
const char* const kSandFieldHelpRowLayout = "country_shachang_qiuyuan_btn.ui";
const char* const kSandFieldRowsLayout = "itemsbar.ui";
const char* const kSandFieldInvitersLayout = "country_shachang_zhiyuan.ui";
const char* const kSandFieldInviterRowLayout = "country_shachang_zhiyuan_btn.ui";
const char* const kSandFieldMainTabLayout = "country_shachang.ui";
const char* const kSandFieldBossRowLayout = "country_shachang_btn.ui";

std::vector<std::string> SandFieldLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveSandFieldLayout(const std::string& root, const std::string& file,
                         const std::vector<std::string>& omit = std::vector<std::string>());
// Every sand-field window under `root`; an "itemsbar.ui" already there is kept.
bool SaveSandFieldAssets(const std::string& root);

} // namespace uiw

#endif

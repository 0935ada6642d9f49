#ifndef VALTO_TOOLS_UI_FOURBEASTSLAYOUTS_H
#define VALTO_TOOLS_UI_FOURBEASTSLAYOUTS_H

// Layouts of the four-beasts dialogs with the widget names they look up:
//   "ui/silingfuti_jiangli.ui" (the reward window): texts "static_txt1" to "static_txt4",
//       the confirm button "currency_btn_banner4_u1";
//   "ui/hufu_tishi.ui" (the tip of a beast with bless value): the bar
//       "currency_frame_load1", the buttons "mounts_btn_jxjj_u1" (continue) and
//       "mounts_btn_shzs_u1" (cancel), texts "static_txt_1" to "static_txt_4", "static_txt5"
//       and "static_txt_wzxx".
//   "ui/silingfuti_main.ui" (the window): the close button "currency_btn_close_u1", the tab
//       group "form1" with the boxes "currency_btn501" to "currency_btn504", the help button
//       "currency_btn_bangzhu_d1", the page holder "form2" and the title "static_txt_biaoti";
//   "ui/silingfuti_shengshou.ui" (a beast's page): the beast's three images, texts
//       "static_txt1" to "static_txt22", plus signs "currency_icon_plus1" to "6", the bless bar
//       "currency_frame_load1" over "currency_frame_loadground1", stage icons "silingfuti_lock1"
//       to "7", the holders "form_skillicon" and "form_bjtexiao", and the four buttons
//       "currency_btn_banner4_d1", "_d2", "_u3" and "_u4";
//   "ui/silingfuti_skillicon.ui" (one skill icon): the icon "icon1".
// Names in `omit` are left out, so a test can build a window that lacks one.

#include <set>
#include <string>
#include <vector>

namespace uiw {

bool WriteFourBeastsRewardLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteFourBeastsTipLayout(const std::string& path, const std::vector<std::string>& omit = {});

bool WriteFourBeastsMainLayout(const std::string& path, const std::set<std::string>& omit = {});
bool WriteFourBeastsPageLayout(const std::string& path, const std::set<std::string>& omit = {});
bool WriteFourBeastsSkillIconLayout(const std::string& path);
// The window's three layouts under `root` and its sheets: "ui/silingfuti.plist" (the beasts'
// pictures, the stage icons, the bar) and "ui/sl_zhuanpan.plist" (the turning disc).
bool SaveFourBeastsWindow(const std::string& root);

// Both dialogs under `root` (layouts in "ui/960X640/"), and the bar's picture in the sheet
// "ui/silingfuti_tishi.plist".
bool SaveFourBeastsDialogs(const std::string& root);

} // namespace uiw

#endif

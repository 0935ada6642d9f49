#ifndef VALTO_TOOLS_UI_FOURBEASTSLAYOUTS_H
#define VALTO_TOOLS_UI_FOURBEASTSLAYOUTS_H

// Layouts of the four-beasts dialogs with the widget names they look up:
//   "ui/silingfuti_jiangli.ui" (the reward window): texts "static_txt1" to "static_txt4",
//       the confirm button "currency_btn_banner4_u1";
//   "ui/hufu_tishi.ui" (the tip of a beast with bless value): the bar
//       "currency_frame_load1", the buttons "mounts_btn_jxjj_u1" (continue) and
//       "mounts_btn_shzs_u1" (cancel), texts "static_txt_1" to "static_txt_4", "static_txt5"
//       and "static_txt_wzxx".
// Names in `omit` are left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

bool WriteFourBeastsRewardLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteFourBeastsTipLayout(const std::string& path, const std::vector<std::string>& omit = {});

// Both under `root` (layouts in "ui/960X640/"), and the bar's picture in the sheet
// "ui/silingfuti_tishi.plist".
bool SaveFourBeastsDialogs(const std::string& root);

} // namespace uiw

#endif

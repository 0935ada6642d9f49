#ifndef VALTO_TOOLS_UI_RANKINGLAYOUTS_H
#define VALTO_TOOLS_UI_RANKINGLAYOUTS_H

// Layouts of the ranking window and its detail panes, as the game reads them
// ("ui/960X640/<file>"); texts read "layout " + their name.
//   "top.ui": tabs "radio_group" (boxes "currency_btn_banner4_u1" ... "_u6"), list choice
//       "radio_group2" ("currency_btn_banner2_d1" top, "_d2" near), "btn_close", worship
//       "currency_btn_banner3_d1", figure icons "icon_horse", "icon_wq", "icon_nvwuqi",
//       "icon_player", hints "top_frame_weidakai1", "currency_frame_91", level
//       "static_txt_djsz", rows "form_110", worship digits "currency_no_2_01" ... "07",
//       "static_txt_left_num", labels "static_txt_1", "static_txt_dj", "static_txt_2", and the
//       middle forms "form_main_1" ... "form_main_3".
//   "top_select_list.ui" (one row, 100 x 123): "icon_tx", "static_txt_qu", "static_txt_mc",
//       "static_txt_dj", "top_frame_self1", place digits "currency_num3_01" ... "04".
//   "top_bangqi.ui", "top_jueseshuxing.ui", "top_zhandouli.ui", "top_lianzhan.ui",
//       "top_wugong.ui", "top_zhuangbei.ui" (slots "top_grid_011" ... "top_grid_101"): the
//       detail panes with the widgets they look up; the pet panes "top_meiren.ui",
//       "top_meirenshuxing.ui", the mount panes "top_zuoqizhuangbei.ui" (slots "top_grid_aj1",
//       "_dj1", "_js1", "_tt1"), "top_zuoqizengjiashuxing.ui", and their skill pane
//       "top_jinengtongyong.ui" with its 72 x 72 cell "top_jinengtongyong_grid.ui".
// Names in `omit` are left out, so a test can build a window that lacks one.

#include <set>
#include <string>
#include <vector>

namespace uiw {

std::vector<std::string> RankingLayoutFiles();
// One layout under `root` with the named widgets left out; false for an unknown file.
bool SaveRankingLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit = {});
// Skill ids whose "skill_60_<id>.png" frames "ui/top.plist" holds.
std::vector<int> RankingSkillFrames();
// Every layout and the sheet "ui/top.plist" (digit pictures, the selection marker, skill
// pictures); "ui/itemsbar.ui" and the mount sheet "ui/mounts.plist" unless another window
// wrote them.
bool SaveRankingAssets(const std::string& root);

} // namespace uiw

#endif

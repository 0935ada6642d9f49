#ifndef VALTO_TOOLS_UI_FRIENDLAYOUTS_H
#define VALTO_TOOLS_UI_FRIENDLAYOUTS_H

// Layouts of the friend windows, as the game reads them ("ui/960X640/<file>"); texts
// read "layout " + their name.
//
// "haoyou_main.ui" (the friend window): texts "static_name", "static_txt3", "static_dengji",
//   "static_txt1", "static_txt4", "static_txt2"; the list area "form_liebiao"; the radio
//   group "group" with the boxes "currency_labelframe111" ... "currency_labelframe114";
//   close "currency_btn_close_u1", the switches "currency_checkbox_grid11" (offline shown)
//   and "currency_checkbox_grid12" (position shared), add "currency_btn411".
// "haoyou_liebiao_btn.ui" (one friend row): texts "static_txt1" ... "static_txt4".
// "itemsbar.ui": the empty form the rows go into.
// "haoyou_chazhao.ui" (the search panel): buttons "currency_btn_close_u1", "currency_btn211",
//   "currency_btn411", "currency_btn412", "currency_btn212", "currency_btn213"; the list area
//   "flip_area", the edit box "edit_box", texts "static_txt", "static_txt1", "static_txt2",
//   the edge marks "currency_icon_u11" and "currency_icon_d11".
// "haoyou_chazhao_btn.ui" (one found player): texts "static_txt", "static_txt2".
// "haoyou_xiaoxi.ui" (the request notice): button "xiaoxi_btn", count "static_txt".
// "haoyou_yaoqing.ui" (the request answer): texts "static_txt1" ... "static_txt6",
//   buttons "currency_btn211" (add back), "currency_btn212" (dismiss), "currency_btn213" (view).

#include <set>
#include <string>
#include <vector>

namespace uiw {

const char* const kFriendMainLayout = "haoyou_main.ui";
const char* const kFriendRowLayout = "haoyou_liebiao_btn.ui";
const char* const kFriendRowsLayout = "itemsbar.ui";
const char* const kFriendSearchLayout = "haoyou_chazhao.ui";
const char* const kFriendFoundLayout = "haoyou_chazhao_btn.ui";
const char* const kFriendNoticeLayout = "haoyou_xiaoxi.ui";
const char* const kFriendAnswerLayout = "haoyou_yaoqing.ui";

std::vector<std::string> FriendLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveFriendLayout(const std::string& root, const std::string& file,
                      const std::set<std::string>& omit = std::set<std::string>());
// Every friend window under `root`.
bool SaveFriendAssets(const std::string& root);

} // namespace uiw

#endif

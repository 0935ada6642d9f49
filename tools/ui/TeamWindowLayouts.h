#ifndef VALTO_TOOLS_UI_TEAMWINDOWLAYOUTS_H
#define VALTO_TOOLS_UI_TEAMWINDOWLAYOUTS_H

// Layouts of the team window (its three tabs, the map lists and their rows, the member
// portrait) and of the invite panel, as the game reads them ("ui/960X640/<file>");
// every text and button reads "layout " + its name.
//
// "party.ui": root "form_party"; close "currency_btn_close_u1", title "static_txt_biaoti",
//   tab "lable_party" with the boxes "currency_btn501" .. "currency_btn503" and the pages
//   "form_wodeduiwu" (option area "form_dwcz", slots "form_cyzs01" .. "form_cyzs04", the
//   bonus widgets), "form_fujinduiwu" (holders "form_fjdwlb", "form_fjdwcz") and
//   "form_fujinwanjia" (holders "form_fjwjlb", "form_fjwjcz").
// "party_form.ui": heads "currency_frame_041" .. "045", arrows "currency_icon_u11" and
//   "currency_icon_d11", the list "flip_area_list" seven rows high.
// "party_container.ui": the row highlight "currency_btn21".
// "party_list.ui": one row, kTeamRowHeight high: texts "static_txt_01" .. "05", marks
//   "currency_icon_chat_vip31" .. "34".
// "party_new_icon.ui": icons "icon_nanjuese", "icon_nanwuqi", "icon_nvwuqi".
// "party_add.ui" (the invite panel): root "form_party_add"; buttons "currency_btn_close_u21",
//   "currency_btn211", "currency_btn212", heads "currency_frame_041", "currency_frame_042",
//   the list "flip_area_list", title "static_txt_bt", edge marks "currency_icon_u11",
//   "currency_icon_d11".
// "party_add_container.ui": the marker "currency_btn21".
// "party_add_list.ui": one row: "static_txt_01", "static_txt_02", "currency_icon_chat_vip31".

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kTeamWindowLayout = "party.ui";
const char* const kTeamListFormLayout = "party_form.ui";
const char* const kTeamContainerLayout = "party_container.ui";
const char* const kTeamRowLayout = "party_list.ui";
const char* const kTeamPortraitLayout = "party_new_icon.ui";
const char* const kTeamInviteLayout = "party_add.ui";
const char* const kTeamInviteContainerLayout = "party_add_container.ui";
const char* const kTeamInviteRowLayout = "party_add_list.ui";

const float kTeamRowHeight = 52.f;
const float kTeamListHeight = 7 * kTeamRowHeight;

std::vector<std::string> TeamWindowLayoutFiles();
// One of them with the cuts applied; false for an unknown file.
bool SaveTeamWindowLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts = LayoutCuts());
// Every layout of the window and the invite panel under `root`.
bool SaveTeamWindowAssets(const std::string& root);

} // namespace uiw

#endif

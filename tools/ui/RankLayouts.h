#ifndef VALTO_TOOLS_UI_RANKLAYOUTS_H
#define VALTO_TOOLS_UI_RANKLAYOUTS_H

// The army window's layouts, written from the toolkit's format with the widget names
// the military-rank panel and its notice look up:
//  - "ui/army.ui": the two tabs "myrank" and "dailyhonor", the rank texts, the eight
//    bonus texts, the pet icon and name, the title row "rankflip_area", the rank bar,
//    the list tabs "currency_btn413" / "currency_btn412", the VIP button
//    "currency_btn411", the close button, the task area "leftflip_area", the reward
//    area "flip_area", the daily texts and bar, the scroll marks and the fixed texts;
//  - "ui/itemsbar.ui": the empty container of a scroll area (OthersHeadLayouts' writer);
//  - "ui/army_lefttask.ui": a task row ("done", "currency_frame_91", "static_txt1" to
//    "static_txt4");
//  - "ui/army_myrank_form1.ui": a title cell ("icon");
//  - "ui/army_rightitem.ui": a reward row ("required_txt", "receive",
//    "army_icon_received1");
//  - "ui/task_taofa_reward.ui" as the notice reads it (the two buttons, "static_txt1"
//    to "static_txt4", the picture "task_frame_taofa11");
//  - "ui/army.plist" over "ui/army.pvr" with the frames the panel shows, the pet
//    pictures "pet_show/<n>.png.bt" and the item icon sheets.
// Names in `without` are left out and names in `asText` written as plain texts, in
// the layout of the file named by `file` only.

#include <set>
#include <string>
#include <vector>

namespace uiw {

struct RankLayoutCuts {
    std::string file;  // "army.ui", "army_lefttask.ui", ...; empty: none cut
    std::set<std::string> without;
    std::set<std::string> asText;
    float taskViewHeight = 0.f;  // "leftflip_area"'s height; 0: kArmyTaskViewHeight
};

// Design sizes the tests read back.
const float kArmyWidth = 900.f, kArmyHeight = 580.f;
const float kArmyTaskViewHeight = 360.f;   // "leftflip_area"
const float kArmyTitleViewHeight = 150.f;  // "rankflip_area"
const float kArmyRewardViewHeight = 400.f; // "flip_area"
const float kArmyOverTabX = 40.f, kArmyGoOnTabX = 200.f, kArmyTabY = 470.f;
const float kArmyTabWidth = 140.f, kArmyTabHeight = 44.f;

// Every frame of "ui/army.plist".
std::vector<std::string> ArmySheetFrames();

bool WriteArmyLayout(const std::string& path, const RankLayoutCuts& cuts = RankLayoutCuts());
bool WriteArmyTaskRowLayout(const std::string& path, const RankLayoutCuts& cuts = RankLayoutCuts());
bool WriteArmyTitleCellLayout(const std::string& path, const RankLayoutCuts& cuts = RankLayoutCuts());
bool WriteArmyRewardRowLayout(const std::string& path, const RankLayoutCuts& cuts = RankLayoutCuts());
bool WriteRankNoticeLayout(const std::string& path, const RankLayoutCuts& cuts = RankLayoutCuts());

// Everything above under an asset root, the layouts in "ui/<resolution>/". The item
// icon sheets stay out where the HUD's own sheets are written (the dev server).
bool SaveRankAssets(const std::string& root, const RankLayoutCuts& cuts = RankLayoutCuts(),
                    const std::string& resolution = "960X640", bool iconSheets = true);

} // namespace uiw

#endif

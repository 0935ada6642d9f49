#ifndef VALTO_TOOLS_UI_TASKLAYOUTS_H
#define VALTO_TOOLS_UI_TASKLAYOUTS_H

// The task window's layouts, written from the toolkit's format with the widget names
// its pages look up, and its three sprite sheets:
//  - "ui/task.ui" (root "task"): the close button, the tab "lable" with its three boxes
//    and pages (main story "juqing_form" with the chapter group "radio_group1", the
//    artifact icon "icon1", the scroll areas "flip_area1" and "flip_area3" and their edge
//    marks; "taofa_form" with "flip_area4" and "flip_area5"; "richang_form" with the daily
//    frame's texts, buttons, count bar, extra-reward slots and "flip_area6"), and the two
//    badge holders "form_tishi1" and "form_tishi2";
//  - the main detail "ui/task_renwu_lflip.ui", the list container "ui/itemsbar.ui", the
//    main row "ui/task_huadong_btn.ui";
//  - the conquer row "ui/task_taofa_huadong_btn.ui", detail "ui/task_taofa_lflip.ui" and
//    badge "ui/task_tishi2.ui";
//  - the daily detail "ui/task_richang_lflip.ui", badge "ui/task_tishi1.ui" (with "form1")
//    and reward grid "ui/zone_pass_grid.ui";
//  - "ui/task.plist", "ui/task_juqing.plist", "ui/task_taofa.plist" with every picture the
//    pages name, tiny frames of one texture each.
// A test leaves widgets out by layout file name (e.g. {"task.ui", {"lable"}}) or leaves a
// whole layout out.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace uiw {

// Sizes (design pixels).
const float kTaskListAreaHeight = 300.f;   // "flip_area1"
const float kTaskDetailAreaHeight = 400.f; // "flip_area3"
const float kTaskDetailHeight = 560.f;     // "ui/task_renwu_lflip.ui"
const float kTaoFaListAreaHeight = 340.f;  // "flip_area4"
const float kTaoFaDetailAreaHeight = 380.f; // "flip_area5"
const float kTaoFaDetailHeight = 520.f;    // "ui/task_taofa_lflip.ui"
const float kRiChangAreaHeight = 360.f;    // "flip_area6"
const float kRiChangDetailHeight = 480.f;  // "ui/task_richang_lflip.ui"
// Odd, so that on a high-density display the badge's row and grids have half-point widths.
const float kRiChangBadgeRowWidth = 301.f; // "form1" of "ui/task_tishi1.ui"
const float kPassGridWidth = 61.f;         // "ui/zone_pass_grid.ui"

struct TaskLayoutCuts {
    std::map<std::string, std::set<std::string>> without;  // layout file name -> widgets left out
    std::set<std::string> skip;                            // layout file names not written
};

// Every layout into the root's "ui/<resolution>/" folder.
bool WriteTaskLayouts(const std::string& root, const TaskLayoutCuts& cuts = TaskLayoutCuts(),
                      const std::string& resolution = "960X640");
// The three sheets under the root's "ui/" folder.
bool WriteTaskSheets(const std::string& root);
// Every frame name the pages set, by sheet.
std::vector<std::string> TaskSheetFrames(int sheet);

} // namespace uiw

#endif

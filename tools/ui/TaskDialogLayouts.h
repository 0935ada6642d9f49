#ifndef VALTO_TOOLS_UI_TASKDIALOGLAYOUTS_H
#define VALTO_TOOLS_UI_TASKDIALOGLAYOUTS_H

// The task dialogs' layouts, written from the toolkit's format with the widget names the
// dialogs look up (texts read "layout <name>" until a dialog fills them):
//   "ui/task_ask.ui"          request dialog "task_ask": "static_txt1", "static_txt2", OK
//                             "currency_btn_long_u1", close "currency_btn_close_u1"
//   "ui/task_taofa_ask.ui"    combine confirmation "task_taofa_ask": "static_txt1" to
//                             "static_txt5", OK and close
//   "ui/task_taofa_reward.ui" reward prompt "task_taofa_reward": "static_txt1" to
//                             "static_txt4", picture "task_frame_taofa11", OK and close
//   "ui/task_collect.ui"      gathering bar "task_collect": background picture
//                             "currency_frame_loadground1", bar "currency_frame_load1"
//   "ui/task_richang_onekey.ui" one-key panel "task_richang_onekey": "static_txt1",
//                             "static_txt2", close, bar "currency_frame_load1", list
//                             area "flip_area"
//   "ui/task_richang_onekey_huadong.ui" one-key entry: star pictures
//                             "currency_icon_fullstar1" to "5", "static_txt1" to "5"
//   "ui/itemsbar.ui"          the empty list container "itemsbar"
//   "ui/task.plist"           the sheet with the bars', pictures' and stars' frames
// Names in `omit` are left out, so a test can build a dialog that lacks one.

#include <string>
#include <vector>

namespace uiw {

const char* const kTaskAskLayout = "task_ask.ui";
const char* const kTaoFaAskLayout = "task_taofa_ask.ui";
const char* const kTaoFaRewardLayout = "task_taofa_reward.ui";
const char* const kTaskCollectLayout = "task_collect.ui";
const char* const kOneKeyLayout = "task_richang_onekey.ui";
const char* const kOneKeyEntryLayout = "task_richang_onekey_huadong.ui";
const char* const kTaskDialogSheet = "ui/task.plist";
// The bars' picture in the sheet.
const char* const kTaskBarFrame = "currency_frame_load.png";

// One layout, by its file name above, into `path`.
bool WriteTaskDialogLayout(const std::string& file, const std::string& path, const std::vector<std::string>& omit = {});
// The sheet ("ui/task.plist" and its texture) under an asset root.
// The frames of the dialogs' sheet, which the task window's own sheet also carries.
std::vector<std::string> TaskDialogSheetFrames();
bool WriteTaskDialogSheet(const std::string& root);
// Every layout above (in the root's "ui/<resolution>/" folder) but those in `skip`,
// "itemsbar.ui" included, and the sheet.
bool WriteTaskDialogAssets(const std::string& root, const std::vector<std::string>& skip = {},
                           const std::string& resolution = "960X640");

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_ACTIVITYHUBLAYOUTS_H
#define VALTO_TOOLS_UI_ACTIVITYHUBLAYOUTS_H

// Layouts of the activity pieces and the clock, written from the toolkit's format with
// the widget names the pieces look up: the activity hub "ui/exercise.ui" (frame, title,
// close button and its 24 entries) with its sheet "ui/exercise.plist" / "ui/exercise.pvr",
// the activity button "ui/main_activity.ui", the clock "ui/time.ui" and the low-memory
// notice "ui/neicunbuzu.ui". Each writer takes the full file path; names in `omit` are
// left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

// The names of the hub's entries, in the hub's table order.
extern const char* const kExerciseEntries[24];

// Where the activity button's form stands when loaded (design pixels).
const float kActivityBtnX = 850.f;
const float kActivityBtnY = 520.f;

bool WriteExerciseLayout(const std::string& path, const std::vector<std::string>& omit = {});
// The sheet's property list and its tiny image beside it: the entries' picture
// "exercise_btn_u.png" / "exercise_btn_d.png" and the open-server entry's later look
// "exercise_btn_huodongbinfen_u.png" / "exercise_btn_huodongbinfen_d.png".
bool WriteExerciseSheet(const std::string& plistPath);
bool WriteMainActivityLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteTimeLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteMemNoticeLayout(const std::string& path, const std::vector<std::string>& omit = {});

// All of the above: the layouts under root + "/ui/960X640/", the sheet under root + "/ui/".
bool SaveActivityHubAssets(const std::string& root);

} // namespace uiw

#endif

#ifndef VALTO_TOOLS_UI_OTHERSHEADLAYOUTS_H
#define VALTO_TOOLS_UI_OTHERSHEADLAYOUTS_H

// Layouts of the target portrait and the nearby list, written from the toolkit's format
// with the widget names the two pieces look up:
//   "ui/main_npchead.ui"          the portrait (three bars and texts, head icon, level,
//                                 name, close button, three type labels, out-of-view mark)
//   "ui/main_auxiliary.ui"        the nearby button
//   "ui/main_auxiliary_list.ui"   the list window: five texts, the tab with its two
//                                 buttons and one page per scroll area with its marks
//   "ui/itemsbar.ui"              an empty rows form
//   "ui/main_auxiliary_nr_1.ui"   a row of a player, monster or NPC
//   "ui/main_auxiliary_nr_2.ui"   a row of an item on the ground
// Each writer takes the full file path; widgets named in `without` are left out so a
// test can build a window that lacks one.

#include <set>
#include <string>

namespace uiw {

// Design sizes the tests read back.
const float kNearRowHeight = 69.f;
const float kNearAreaHeight = 345.f;
const float kNearButtonWidth = 80.f, kNearButtonHeight = 80.f;
// The list opens above the button, right-aligned: at the lower right, beside the row of
// round buttons over the skill grid, so that the whole list fits under the screen's top.
const float kNearButtonX = 880.f, kNearButtonY = 150.f;
const float kNearListWidth = 260.f, kNearListHeight = 400.f;

bool WriteNpcHeadLayout(const std::string& path, const std::set<std::string>& without = {});
bool WriteNearButtonLayout(const std::string& path, const std::set<std::string>& without = {});
bool WriteNearListLayout(const std::string& path, const std::set<std::string>& without = {});
bool WriteItemsBarLayout(const std::string& path);
bool WriteNearRowLayout(const std::string& path, const std::set<std::string>& without = {});
bool WriteNearItemRowLayout(const std::string& path, const std::set<std::string>& without = {});

// The pictures the layouts name (the bars' fill, the images), frames of the main-screen
// sheet the hub loads ("ui/mainUI.plist"); WriteOthersHeadSheet writes a property list
// of just these two with its tiny image beside it, for a test that loads it itself.
const char* const kOthersHeadBar = "mainUI_jindutiao_xueping.png";
const char* const kOthersHeadMark = "mainUI_btn_yuanxing_u.png";
bool WriteOthersHeadSheet(const std::string& plistPath);

// All six into `layoutDir` (the folder the game reads "ui/" layouts from).
bool WriteOthersHeadLayouts(const std::string& layoutDir);

} // namespace uiw

#endif

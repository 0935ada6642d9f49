#pragma once
// Layouts of the death and revive dialog, written from the toolkit's format with the
// widget names the dialog looks up:
//   "ui/revive.ui"            the dialog "revive": texts "title_txt", "choose_txt",
//       "beaten_txt", "beatntime_txt"; buttons "buy_btn", "rose_btn", "town_btn",
//       "rose2_btn"; the item slot form "form"; digit images "left_number", "right_number"
//   "ui/hintmap_huadong.ui"   the skill-revive overlay "hintmap_huadong"
//   "ui/revive.plist"         a sheet with the digits' and the rose's frames
// Names in `omit` are left out.

#include <string>
#include <vector>

namespace uiw {

// Where the dialog and its item slot stand (design pixels): at the lower left, so that
// its buttons stay clear of the unlock announcement's panel.
const float kReviveX = 20.f, kReviveY = 20.f;
const float kReviveSlotX = 40.f, kReviveSlotY = 150.f, kReviveSlotSide = 64.f;

bool WriteReviveDialog(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteReviveOverlay(const std::string& path);
// "currency_no_1_0.png" to "_9", "dragonnumber_1.png" to "_5", "currency_grid_min.png",
// "item_1100.png".
bool WriteReviveSheet(const std::string& plistPath);
// The dialog, the overlay (in an asset root's "ui/<resolution>/" folder) and the sheet.
bool WriteReviveAssets(const std::string& root, const std::string& resolution = "960X640");

} // namespace uiw

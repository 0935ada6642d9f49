#ifndef VALTO_TOOLS_UI_HUDPOPUPLAYOUTS_H
#define VALTO_TOOLS_UI_HUDPOPUPLAYOUTS_H

// Layouts and sheets of the HUD's popups, written from the toolkit's format with the
// widget names the pieces look up: the new-equipment popup "ui/newitem_zb.ui", the
// new-item popup "ui/newitem.ui" (with its sheet "ui/newitem.plist"), the level-up
// banner "ui/main_upgrade.ui" (sheet "ui/mainUI_shengji.plist"), the kill-streak and
// combo windows "ui/main_lianzhan.ui" and "ui/main_lianji.ui" (sheet
// "ui/mainUI_lianzhan.plist"), and the mask's empty container "ui/hintmap_huadong.ui"
// with its frame picture "ui/yindao_kecaozuo.pvr.ccz". Each layout writer takes the
// full file path; names in `omit` are left out, so a test can build a window that
// lacks one.

#include <string>
#include <vector>

namespace uiw {

// Sizes and places the tests read back (design pixels).
const float kNewEquipIconX = 40.f, kNewEquipIconY = 120.f, kNewEquipIconSide = 64.f;
const float kNewItemIconX = 30.f, kNewItemIconY = 90.f, kNewItemIconSide = 64.f;
const float kNewItemX = 600.f, kNewItemY = 100.f;
const float kBannerX = 330.f, kBannerY = 200.f, kBannerHeight = 120.f;
const float kBannerDigitWidth = 40.f;
const float kBannerDigitX[3] = {100.f, 140.f, 180.f};  // hundreds, tens, units
const float kStreakX = 700.f, kStreakY = 400.f, kComboX = 700.f, kComboY = 460.f;
const float kCounterHeight = 50.f;
const float kCounterIconX = 20.f, kCounterIconY = 10.f;
const int kCounterDigitWidth = 18;
const int kBannerDigitFrameWidth = 36;

bool WriteNewEquipLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteNewItemLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteLevelUpLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteKillStreakLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteBossComboLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteGuideMaskLayout(const std::string& path);

// Sheets with their tiny images beside them: the digit frames
// "currency_num_levelup_0.png" to "_9.png" (the counter's and the banner's sheets),
// and the popups' pictures.
bool WriteCounterSheet(const std::string& plistPath);
bool WriteLevelUpSheet(const std::string& plistPath);
bool WriteNewItemSheet(const std::string& plistPath);
// Item pictures "item_<id>.png" for the given ids (load it before showing those items).
bool WriteItemPictureSheet(const std::string& plistPath, const std::vector<int>& ids);
// The mask's frame picture (a CCZ-wrapped PVR header).
bool WriteGuideFrame(const std::string& path);

// Everything above under an asset root, the layouts in its "ui/<resolution>/" folder.
bool WriteHudPopupAssets(const std::string& root, const std::string& resolution = "960X640");

} // namespace uiw

#endif

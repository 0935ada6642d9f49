#ifndef VALTO_TOOLS_UI_HUDCONTROLLAYOUTS_H
#define VALTO_TOOLS_UI_HUDCONTROLLAYOUTS_H

// Layouts of the hero's control buttons of the HUD, written from the toolkit's format
// with the widget names the pieces look up: the fight-mode button "ui/main_pkbtn.ui",
// its list's title "ui/main_zhandoumoshi.ui" and entry "ui/main_zhandoumoshilist.ui",
// the shield "ui/main_neilidun.ui", the jump "ui/main_tiaoyue.ui", the auto-fight
// "ui/main_guajibtn.ui", the meditate "ui/main_dazuobtn.ui" and the mount button
// "ui/main_horse.ui"; plus the fight-mode sheet "ui/mainUI_pk.plist". Names in `omit`
// are left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Where the windows stand (design pixels) and the list's row step.
// (Below the player head, left of the row's first button, above the experience bar.)
const float kPKButtonX = 20.f, kPKButtonY = 490.f;
const float kPKTitleX = 20.f, kPKTitleY = 440.f;
const float kPKEntryHeight = 40.f;
const float kNeiLiDunX = 600.f, kNeiLiDunY = 20.f;
const float kTiaoyueX = 710.f, kTiaoyueY = 20.f;
const float kGuajiX = 600.f, kGuajiY = 150.f;
const float kDazuoX = 700.f, kDazuoY = 150.f;
const float kHorseX = 800.f, kHorseY = 150.f;

bool WritePKButtonLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WritePKTitleLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WritePKEntryLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteNeiLiDunLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteTiaoyueLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteGuajiLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteDazuoBtnLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteHorseLayout(const std::string& path, const std::vector<std::string>& omit = {});
// The fight-mode list's sheet (its texture "mainUI_pk.pvr" beside it): the three list
// icons and the peace icon.
bool WritePKSheet(const std::string& plistPath);

// The gauges' bars, frames of the HUD's main sheet.
const char* const kShieldBar = "mainUI_jindutiao_lan.png";
const char* const kJumpBar = "mainUI_jindutiao_huang.png";
// The HUD's main sheet "ui/mainUI.plist" (the hub loads it at its start): the row's
// pictures (HudRowFrames) with the two bars and the fight-mode button's images added,
// its texture "mainUI.pvr" beside it.
bool WriteHudMainSheet(const std::string& plistPath);

// Every layout above under `root` + "/ui/960X640/" (where the client reads layouts of
// its resolution) and the sheet as "ui/mainUI_pk.plist".
bool WriteHudControlAssets(const std::string& root);

} // namespace uiw

#endif
